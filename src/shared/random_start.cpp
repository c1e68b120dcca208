#include "shared/random_start.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace velmora {

double randomStartRoom(int n, double base, double d, int digits) {
  // The limit is the next power of ten above the run's numbers. While they
  // are written digit for digit (below 1E+15, at most 14 characters) that is
  // 10^digits. A text in exponent form, or a long fraction, has a character
  // count that says nothing about its magnitude ("1.5E+20" has 7), so there
  // the limit is the power of ten above the larger of the two ends; beyond
  // the double range it stays at the largest finite number.
  const double last = base + d * (static_cast<double>(n) * n - 1);
  const double magnitude = std::max(std::fabs(base), std::fabs(last));
  double p = 0;
  if (digits < 15 && magnitude < 1e15) {
    p = std::pow(10.0, digits);
  } else {
    p = magnitude > 0 ? std::pow(10.0, std::floor(std::log10(magnitude)) + 1) : 1;
    if (!std::isfinite(p)) p = std::numeric_limits<double>::max();
  }
  return p - (base + d * n * n);
}

RandomStartRange randomStartRange(int n, double base, double d, int digits, double count) {
  const double span = randomStartRoom(n, base, d, digits);
  // The start is base + floor(draw × x), draw in [0, 1): x is the count when
  // it is below the room, else the room less one.
  const double x = count < span ? count : span - 1;
  RandomStartRange range;
  range.low = base + std::min(0.0, std::floor(x));
  range.high = base + std::max(0.0, std::ceil(x) - 1);
  return range;
}

}  // namespace velmora
