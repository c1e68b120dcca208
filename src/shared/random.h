// The program's one source of uniform draws in [0, 1). It is seeded once at
// start-up from the time of day; tests put a scripted source in its place.
#pragma once

#include <cstdint>
#include <random>

namespace velmora {

class RandomSource {
 public:
  virtual ~RandomSource() = default;
  virtual double draw() = 0;
};

// A 64-bit Mersenne twister; each draw takes the top 53 bits, so every draw is
// an exact multiple of 2^-53 below 1 (never 1 itself).
class MersenneRandom final : public RandomSource {
 public:
  explicit MersenneRandom(std::uint64_t seed = 0) : engine_(seed) {}
  void seed(std::uint64_t value) { engine_.seed(value); }
  double draw() override;

 private:
  std::mt19937_64 engine_;
};

// The seed of start-up: the seconds since midnight with their fraction, in
// the local time of day, turned into the generator's 64-bit seed.
std::uint64_t timeOfDaySeed();

}  // namespace velmora
