// A scripted source of draws for tests: a fixed list replayed in order.
#pragma once

#include <cstddef>
#include <stdexcept>
#include <vector>

#include "shared/random.h"

namespace velmora {

// Replays a fixed list of draws and counts how many were taken, so that a
// test can check the order of the draws. A draw past the end of the list
// fails the test at once, with the number of draws the list held: code that
// keeps drawing would otherwise loop for ever on a repeated value.
class ScriptedRandom final : public RandomSource {
 public:
  // What happens after the failure is recorded. Throwing ends the test with
  // the rest of the program going on; it is not safe where the draw is taken
  // inside a Qt event handler, so the GUI test programs end at once instead.
  enum class WhenOutOfDraws { Throw, AbortProgram };
  static void setWhenOutOfDraws(WhenOutOfDraws action);

  // Thrown (in Throw mode) by the draw after the last.
  class OutOfDraws : public std::logic_error {
    using std::logic_error::logic_error;
  };

  explicit ScriptedRandom(std::vector<double> draws) : draws_(std::move(draws)) {}
  double draw() override;
  std::size_t taken() const { return taken_; }

 private:
  std::vector<double> draws_;
  std::size_t taken_ = 0;
};

}  // namespace velmora
