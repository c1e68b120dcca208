// The engine without a window, for tests and benchmarks: a host whose event
// points do nothing unless a test overrides them, whose run state and
// random-start inputs are plain fields, and an engine that is its own host.
#pragma once

#include <string>

#include "engine/engine.h"

namespace velmora::testing {

class WindowlessHost : public virtual EngineHost {
 public:
  void letEventsRun() override {}
  RunState& runState() override { return runStateValue; }
  RandomStartInputs randomStartInputs() const override {
    return {randomStartTickedValue, randomStartCountTextValue};
  }

  RunState runStateValue = RunState::Running;
  bool randomStartTickedValue = false;
  std::string randomStartCountTextValue = "10";
};

class WindowlessEngine : public WindowlessHost, public VelmoraEngine {
 public:
  WindowlessEngine() : VelmoraEngine(static_cast<EngineHost&>(*this)) {}
};

}  // namespace velmora::testing
