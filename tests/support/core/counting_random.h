// The engine's own generator, seeded, with the draws taken from it counted:
// two runs that should draw alike can be held to the same count.
#pragma once

#include <cstdint>

#include "shared/random.h"

namespace velmora::testing {

class CountingRandom final : public RandomSource {
 public:
  explicit CountingRandom(std::uint64_t seed) : random_(seed) {}
  double draw() override {
    ++taken;
    return random_.draw();
  }
  std::uint64_t taken = 0;

 private:
  MersenneRandom random_;
};

}  // namespace velmora::testing
