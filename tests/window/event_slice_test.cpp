/*
 * Drives a slice of one millisecond with a clock the test moves by hand, so the due moments are
 * exact and no real time passes.
 */
#include "window/event_slice.h"

#include <gtest/gtest.h>

#include <chrono>
#include <vector>

namespace velmora {
namespace {

using std::chrono::microseconds;

EventSlice::Clock::time_point fakeTime;
EventSlice::Clock::time_point fakeNow() { return fakeTime; }

TEST(EventSlice, LetsEventsRunAtMostOncePerSliceAndAtOnceAtTheStart) {
  fakeTime = EventSlice::Clock::time_point(std::chrono::seconds(100));
  EventSlice slice(std::chrono::milliseconds(1), &fakeNow);
  std::vector<int> dueAt;
  for (int us = 0; us <= 3500; us += 250) {
    fakeTime = EventSlice::Clock::time_point(std::chrono::seconds(100)) + microseconds(us);
    if (slice.due()) dueAt.push_back(us);
  }
  EXPECT_EQ(dueAt, (std::vector<int>{0, 1000, 2000, 3000}));

  // The clock stands still from here on, so only the restart can make the slice due.
  slice.restart();
  EXPECT_TRUE(slice.due()) << "due at once after a restart";
  EXPECT_FALSE(slice.due());
}

}  // namespace
}  // namespace velmora
