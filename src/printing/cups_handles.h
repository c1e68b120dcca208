// libcups's connections and IPP messages, closed and deleted when their
// owner goes.
#pragma once

#include <cups/cups.h>

#include <memory>

namespace velmora::cups {

struct ConnectionClose {
  void operator()(http_t* http) const { httpClose(http); }
};
using Connection = std::unique_ptr<http_t, ConnectionClose>;

struct MessageDelete {
  void operator()(ipp_t* message) const { ippDelete(message); }
};
using Message = std::unique_ptr<ipp_t, MessageDelete>;

}  // namespace velmora::cups
