#include "shared/progression.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "shared/number_text.h"
#include "shared/state.h"

namespace velmora {

namespace {

// The check runs for every square of a run, at up to 101 × 101 numbers:
// writing each number's text costs milliseconds, so the rounding that
// numberText applies (15 significant digits, half to even on an exact tie,
// as the C library rounds) is worked out here in whole-number arithmetic.
__extension__ typedef unsigned __int128 Wide;

// A number rounded to 15 significant digits: sign · mantissa · 10^(exponent − 14),
// the mantissa a whole number from 10^14 up to below 10^15 (zero: all 0).
// Two numbers have the same text exactly when their rounded forms are equal.
struct RoundedForm {
  int sign = 0;
  int exponent = 0;
  std::uint64_t mantissa = 0;
  bool operator==(const RoundedForm&) const = default;
};

constexpr std::uint64_t kSmallestMantissa = 100000000000000ULL;  // 10^14
constexpr std::uint64_t kMantissaLimit = 1000000000000000ULL;    // 10^15

// The decades whose rounding fits the arithmetic below (128-bit products
// and quotients); numbers outside them are compared by their texts.
constexpr int kLowestDecade = -8;
constexpr int kHighestDecade = 36;

// The doubles nearest to 10^e, e = kLowestDecade … kHighestDecade + 1, as the
// compiler rounds the literals.
constexpr std::array<double, kHighestDecade - kLowestDecade + 2> kNearestPowersOfTen = {
    1e-8, 1e-7, 1e-6, 1e-5, 1e-4, 1e-3, 1e-2, 1e-1, 1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
    1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22, 1e23,
    1e24, 1e25, 1e26, 1e27, 1e28, 1e29, 1e30, 1e31, 1e32, 1e33, 1e34, 1e35, 1e36, 1e37};

double nearestPowerOfTen(int decade) { return kNearestPowersOfTen[decade - kLowestDecade]; }

// 10^p exactly, p = 0 … 24.
constexpr std::array<Wide, 25> kPowersOfTen = [] {
  std::array<Wide, 25> powers{};
  Wide power = 1;
  for (Wide& p : powers) {
    p = power;
    power *= 10;
  }
  return powers;
}();

// Without branches: whether a number rounds up is as good as random.
std::uint64_t roundHalfToEven(Wide quotient, bool aboveHalf, bool atHalf) {
  const auto q = static_cast<std::uint64_t>(quotient);
  const std::uint64_t up = static_cast<std::uint64_t>(aboveHalf) | (static_cast<std::uint64_t>(atHalf) & q);
  return q + (up & 1);
}

// magnitude / 10^(decade − 14) rounded half to even, exactly; magnitude a
// positive normal double with kLowestDecade ≤ decade ≤ kHighestDecade + 1
// and magnitude below 10^(decade + 2), so that the result stays below 10^16.
[[gnu::always_inline]] inline std::uint64_t roundedMantissa(double magnitude, int decade) {
  const auto bits = std::bit_cast<std::uint64_t>(magnitude);
  const std::uint64_t significand = (bits & ((std::uint64_t{1} << 52) - 1)) | (std::uint64_t{1} << 52);
  const int binaryExponent =
      static_cast<int>(bits >> 52) - 1075;  // magnitude = significand · 2^binaryExponent
  const int scale = 14 - decade;
  if (scale >= 0) {
    // One machine multiplication while the power of ten fits 64 bits.
    const Wide power = kPowersOfTen[scale];
    Wide numerator = 0;
    if ((power >> 64) == 0) {
      numerator = Wide{significand} * static_cast<std::uint64_t>(power);
    } else {
      numerator = Wide{significand} * power;
    }
    if (binaryExponent >= 0) return static_cast<std::uint64_t>(numerator << binaryExponent);
    const int shift = -binaryExponent;
    const Wide quotient = numerator >> shift;
    const Wide remainder = numerator - (quotient << shift);
    const Wide half = Wide{1} << (shift - 1);
    return roundHalfToEven(quotient, remainder > half, remainder == half);
  }
  Wide numerator = significand;
  Wide divisor = kPowersOfTen[-scale];
  if (binaryExponent >= 0) {
    numerator <<= binaryExponent;
  } else {
    divisor <<= -binaryExponent;
  }
  Wide quotient = 0;
  Wide remainder = 0;
  if ((numerator >> 64) == 0 && (divisor >> 64) == 0) {
    // The common case in one machine division.
    const auto n64 = static_cast<std::uint64_t>(numerator);
    const auto d64 = static_cast<std::uint64_t>(divisor);
    quotient = n64 / d64;
    remainder = n64 % d64;
  } else {
    quotient = numerator / divisor;
    remainder = numerator % divisor;
  }
  const Wide rest = divisor - remainder;
  return roundHalfToEven(quotient, remainder > rest, remainder == rest);
}

// Outside those decades: the same rounding in long double, where the
// platform's is the x87 one, with a 64-bit mantissa. Scaling to 15 digits then errs by a few
// units of 2^-64 of 10^15, about 10^-4; a scaled number clearly away from a
// rounding boundary (and from the ends of its decade) has a certain rounded
// form, and the rest is left to the texts. `scale` keeps the power of ten
// of the last decade, so that a run of numbers in one decade takes one
// division each.
struct WideScale {
  int decade = 0;
  long double power = 0;  // 10^(decade − 14); 0 while no decade is set
};

std::optional<RoundedForm> roundedFormInLongDouble(double x, WideScale& scale) {
  if constexpr (std::numeric_limits<long double>::digits != 64) {
    return std::nullopt;
  } else {
    if (!std::isfinite(x)) return std::nullopt;
    const long double magnitude = std::fabs(static_cast<long double>(x));
    constexpr auto kLow = static_cast<long double>(kSmallestMantissa);
    constexpr auto kHigh = static_cast<long double>(kMantissaLimit - 1);
    long double scaled = scale.power > 0 ? magnitude / scale.power : 0;
    if (!(scaled >= kLow && scaled < kHigh)) {
      scale.decade = static_cast<int>(std::floor(std::log10(magnitude)));
      scale.power = std::pow(10.0L, static_cast<long double>(scale.decade - 14));
      scaled = magnitude / scale.power;
      if (!(scaled >= kLow && scaled < kHigh)) return std::nullopt;
    }
    // The nearest whole number by adding and taking away 2^63, where the
    // spacing of long doubles is 1: a floor or a conversion to an integer
    // would change the x87 rounding mode for each number, at many times the
    // cost. It is below 10^15, so a double holds it exactly.
    const long double nearest = (scaled + 0x1p63L) - 0x1p63L;
    if (std::fabs(std::fabs(scaled - nearest) - 0.5L) < 0.01L) return std::nullopt;
    const auto mantissa = static_cast<std::uint64_t>(static_cast<double>(nearest));
    return RoundedForm{x < 0 ? -1 : 1, scale.decade, mantissa};
  }
}

// The rounded form of x, or nothing when x lies outside the decades that
// the arithmetic covers. `decade` is the caller's running guess, moved here
// to the largest e with |x| > the double nearest 10^e: then 10^e < |x|, and
// |x| < 10^(e + 2), so the true decade is e or e + 1.
[[gnu::always_inline]] inline std::optional<RoundedForm> roundedFormOf(double x, int& decade) {
  if (x == 0) return RoundedForm{};
  const double magnitude = std::fabs(x);
  if (!(magnitude > nearestPowerOfTen(kLowestDecade) && magnitude <= nearestPowerOfTen(kHighestDecade + 1))) {
    return std::nullopt;
  }
  while (decade < kHighestDecade && magnitude > nearestPowerOfTen(decade + 1)) ++decade;
  while (magnitude <= nearestPowerOfTen(decade)) --decade;
  int exponent = decade;
  std::uint64_t mantissa = roundedMantissa(magnitude, exponent);
  if (mantissa >= kMantissaLimit) {
    // The decade is one higher, or the number rounds up to the next power
    // of ten; rounding at the next decade tells which, and may itself
    // round up to the power of ten above.
    exponent += 1;
    mantissa = roundedMantissa(magnitude, exponent);
    if (mantissa == kMantissaLimit) {
      mantissa = kSmallestMantissa;
      exponent += 1;
    }
  }
  return RoundedForm{x < 0 ? -1 : 1, exponent, mantissa};
}

// Each number, as a double, lies within a few units in the last place of
// the largest magnitude from its exact value s + d·k, so neighbours are at
// least d less twice that error apart. When that is still wider than a
// 15-digit rounding cell at the largest magnitude (no cell of a smaller
// number is wider), no two neighbours can share a text. Only for magnitudes
// where the doubles are normal and these figures stay finite.
bool gapsWiderThanRoundingCells(double count, double d, double largest) {
  if (!(largest >= 1e-290 && largest <= 1e290)) return false;
  // Twice the bound of the two roundings of s + d·k, for safety.
  const double error = (d * (count - 1) + largest) * 0x1p-52;
  const double smallestGap = d - 2 * error;
  // The factor keeps the decade from being taken too low just below a
  // power of ten, where log10 may round up or down.
  const double decade = std::floor(std::log10(largest * (1 + 0x1p-40)));
  const double cellWidth = std::pow(10.0, decade - 14) * (1 + 0x1p-40);
  return smallestGap > cellWidth;
}

// For d > 0 the numbers s + d·k, as doubles, never decrease with k, and
// rounding to 15 digits keeps that order: all texts differ exactly when
// every two neighbours differ, which this scan tests, stopping at the first
// pair alike.
bool neighboursDistinct(int count, double s, double d) {
  int decade = 0;
  WideScale wideScale;
  auto formOf = [&](double x) {
    std::optional<RoundedForm> form = roundedFormOf(x, decade);
    if (!form) form = roundedFormInLongDouble(x, wideScale);
    return form;
  };
  double previous = s;
  std::optional<RoundedForm> previousForm = formOf(previous);
  // The text of the previous number, once written (where no rounded form
  // is certain).
  std::string previousText;
  for (int rank = 2; rank <= count; ++rank) {
    const double x = progressionNumber(s, d, rank);
    if (x == previous) return false;
    const std::optional<RoundedForm> form = formOf(x);
    if (form && previousForm) {
      if (*form == *previousForm) return false;
      previousText.clear();
    } else {
      if (previousText.empty()) previousText = numberText(previous);
      std::string text = numberText(x);
      if (text == previousText) return false;
      previousText = std::move(text);
    }
    previous = x;
    previousForm = form;
  }
  return true;
}

}  // namespace

bool numbersDistinctAsShown(int n, double s, double d) {
  const int count = n * n;
  if (count < 2) return true;
  if (!std::isfinite(s) || !std::isfinite(d)) return numberTextsAllDistinct(n, s, d);
  if (d == 0) return false;
  // The negated progression has the negated numbers, whose texts differ
  // where the texts of the numbers differ.
  if (d < 0) return numbersDistinctAsShown(n, -s, -d);
  const double last = progressionNumber(s, d, count);
  const double largest = std::max(std::fabs(s), std::fabs(last));
  if (gapsWiderThanRoundingCells(count, d, largest)) return true;
  return neighboursDistinct(count, s, d);
}

bool numberTextsAllDistinct(int n, double s, double d) {
  const int count = n * n;
  std::vector<std::string> texts;
  texts.reserve(static_cast<std::size_t>(std::max(count, 0)));
  for (int rank = 1; rank <= count; ++rank) texts.push_back(numberText(progressionNumber(s, d, rank)));
  std::sort(texts.begin(), texts.end());
  return std::adjacent_find(texts.begin(), texts.end()) == texts.end();
}

bool progressionDrawable(double n, double s, double d) {
  const double last = progressionNumber(s, d, n * n);
  return std::isfinite(s) && std::isfinite(last) && s < emptyCell && last < emptyCell;
}

const char* progressionRefusal(int n, double s, double d) {
  if (!progressionDrawable(n, s, d)) return kNumbersTooLarge;
  if (!numbersDistinctAsShown(n, s, d)) return kNumbersAlike;
  return nullptr;
}

int endsTextLength(double n, double s, double d) {
  const auto length = [](double x) { return static_cast<int>(numberText(x).size()); };
  return std::max(length(progressionNumber(s, d, n * n)), length(s));
}

}  // namespace velmora
