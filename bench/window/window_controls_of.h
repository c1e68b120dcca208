// The window's controls for the window benchmarks, looked up by their object
// names as the tests look them up (tests/support/window_controls.h).
#pragma once

#include <QObject>

#include <cstdio>
#include <string>

#include "window/velmora.h"
#include "window_controls.h"

namespace velmora::bench {

// A control the window lacks ends the benchmark program, which says which
// one on standard error.
class ControlsOf final : public test::WindowControls {
 public:
  explicit ControlsOf(const Velmora& window) : window_(window) {}

 protected:
  const QObject& controlsWindow() const override { return window_; }
  void reportMissingControl(const std::string& what) const override {
    std::fprintf(stderr, "%s\n", what.c_str());
  }

 private:
  const Velmora& window_;
};

inline ControlsOf controlsOf(const Velmora& window) { return ControlsOf(window); }

}  // namespace velmora::bench
