// How often a long operation really lets pending events run. The engine calls
// its event hook at every step (tens of thousands of times for one large
// square), and asking an empty event queue costs far more than the step; the
// window's hook asks only when a slice of time has passed since it last did,
// so events still run within that slice.
#pragma once

#include <chrono>

namespace velmora {

class EventSlice {
 public:
  using Clock = std::chrono::steady_clock;
  using Now = Clock::time_point (*)();

  explicit EventSlice(Clock::duration slice = std::chrono::milliseconds(1), Now now = &Clock::now)
      : slice_(slice), now_(now) {}

  // True when pending events should run now: on the first call and then once
  // the slice has passed since the last true.
  bool due() {
    const Clock::time_point t = now_();
    if (started_ && t - last_ < slice_) return false;
    started_ = true;
    last_ = t;
    return true;
  }

  // The next call is due at once (a run starts, or a wait begins).
  void restart() { started_ = false; }

 private:
  Clock::duration slice_;
  Now now_;
  Clock::time_point last_{};
  bool started_ = false;
};

}  // namespace velmora
