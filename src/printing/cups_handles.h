// libcups's connections, IPP messages and destinations, closed and deleted
// when their owner goes.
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

// One destination, as cupsGetNamedDest gives it.
struct DestinationFree {
  void operator()(cups_dest_t* destination) const { cupsFreeDests(1, destination); }
};
using Destination = std::unique_ptr<cups_dest_t, DestinationFree>;

struct DestinationInfoFree {
  void operator()(cups_dinfo_t* info) const { cupsFreeDestInfo(info); }
};
using DestinationInfo = std::unique_ptr<cups_dinfo_t, DestinationInfoFree>;

}  // namespace velmora::cups
