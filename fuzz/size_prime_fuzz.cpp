// The size box reads any text the user types or pastes: its prime test must
// agree with plain trial division for every number it reads, and an arrow
// step must end on the neighbouring accepted prime (or stay put) without
// stalling, whatever the box holds.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "main_page/figures.h"
#include "shared/number_text.h"

namespace {

using velmora::figures::isPrimeSize;
using velmora::figures::kLargestTestedSize;
using velmora::figures::steppedSize;

// The primes up to the square root of the largest tested size, by a sieve:
// trial division by them alone decides every tested size.
const std::vector<std::int64_t>& smallPrimes() {
  static const std::vector<std::int64_t> primes = [] {
    constexpr std::int64_t limit = 46341;  // > sqrt(2^31 - 1)
    std::vector<bool> composite(limit + 1, false);
    std::vector<std::int64_t> found;
    for (std::int64_t p = 2; p <= limit; ++p) {
      if (composite[static_cast<std::size_t>(p)]) continue;
      found.push_back(p);
      for (std::int64_t m = p * p; m <= limit; m += p) composite[static_cast<std::size_t>(m)] = true;
    }
    return found;
  }();
  return primes;
}

bool referencePrime(double x) {
  if (!std::isfinite(x) || std::floor(x) != x || x < 5 || x > kLargestTestedSize) return false;
  const auto v = static_cast<std::int64_t>(x);
  for (const std::int64_t p : smallPrimes()) {
    if (p * p > v) break;
    if (v % p == 0) return false;
  }
  return true;
}

void checkNumber(double x) {
  const bool prime = isPrimeSize(x);
  if (prime != referencePrime(x)) std::abort();

  for (const bool up : {true, false}) {
    const double next = steppedSize(x, up);
    if (next == x || (std::isnan(next) && std::isnan(x))) {
      // Staying put is right only where no step applies.
      const bool whole = std::isfinite(x) && std::floor(x) == x;
      const bool stuck = !whole || (up ? x >= kLargestTestedSize : x <= 5);
      if (!stuck) std::abort();
      continue;
    }
    if (!referencePrime(next)) std::abort();
    if (up ? !(next > x) : !(next < x)) std::abort();
    // No accepted prime is skipped. Gaps between primes below 2^31 are under
    // 300, so the walk back is short; only numbers far above the tested
    // range (stepping down to its largest prime) would make it long.
    const double from = up ? std::max(x, 4.0) : std::min(x, kLargestTestedSize + 1);
    for (double between = up ? next - 1 : next + 1; up ? between > from : between < from;
         between += up ? -1 : 1) {
      if (referencePrime(between)) std::abort();
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // The box's text as typed or pasted.
  checkNumber(velmora::numberValue(std::string_view(reinterpret_cast<const char*>(data), size)));
  // Any double at all, through its bits: infinities, NaN, fractions, the
  // edges of the tested range.
  if (size >= sizeof(double)) {
    double x = 0;
    __builtin_memcpy(&x, data, sizeof x);
    checkNumber(x);
  }
  // Numbers near the top of the tested range, where the divisions are
  // longest (slow under the sanitizers, so only for longer inputs).
  if (size >= sizeof(double) + sizeof(std::uint32_t)) {
    std::uint32_t low = 0;
    __builtin_memcpy(&low, data + sizeof(double), sizeof low);
    checkNumber(kLargestTestedSize - static_cast<double>(low % 4096));
  }
  return 0;
}
