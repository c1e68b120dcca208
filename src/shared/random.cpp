/*
 * Scales generator output to a fraction and packs the local clock into a seed.
 */
#include "shared/random.h"

#include <bit>
#include <chrono>
#include <ctime>

namespace velmora {

double MersenneRandom::draw() { return static_cast<double>(engine_() >> 11) * 0x1.0p-53; }

std::uint64_t timeOfDaySeed() {
  using namespace std::chrono;
  const auto now = system_clock::now();
  const std::time_t whole = system_clock::to_time_t(now);
  std::tm local{};
  localtime_r(&whole, &local);
  const double fraction = duration<double>(now - system_clock::from_time_t(whole)).count();
  const double seconds = local.tm_hour * 3600.0 + local.tm_min * 60.0 + local.tm_sec + fraction;
  // The double's bit pattern is the seed, not its rounded value, so starts within the same second
  // still differ by their fraction.
  return std::bit_cast<std::uint64_t>(seconds);
}

}  // namespace velmora
