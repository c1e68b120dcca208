#include "main_page/figures.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "shared/number_text.h"
#include "shared/progression.h"
#include "shared/state.h"

namespace velmora::figures {

namespace {

bool isWhole(double x) { return std::isfinite(x) && std::floor(x) == x; }

}  // namespace

double lastNumber(double n, double s, double d) { return (n * n - 1) * d + s; }

double magicTotal(double n, double s, double d) {
  // n·(n² − 1)/2 is whole for every odd order, so for whole inputs this is
  // exact as far as doubles are; and unlike a sum of large terms that cancel,
  // a small total of small numbers (0.06 for a distance of 0.001) keeps its
  // digits.
  return n * s + d * (n * (n * n - 1) / 2);
}

CountingTexts countingTexts(double n) {
  CountingTexts t;
  const std::string q = "\"";
  if (n == 5) {
    t.question = "How many (5 by 5) " + q + "Complete" + q + " Magic Squares are there?:";
    t.fundamentalSquares = "There are 576 fundamental squares.";
    t.shiftedSquares = "Each Square yields 25 other squares by row and column shift: (576 * 25 = 14400).";
    t.rotatedSquares =
        "Each Square can also be rotated once to produce a second square: (14400 * 2 = 28800).";
    t.completeSquares =
        "Therefore, there are exactly 28800 " + q + "Complete" + q + " Magic Squares of (5 by 5).";
    return t;
  }
  const std::string k = numberText(n);
  t.question = "How many (" + k + " by " + k + ") " + q + "Complete" + q + " Magic Squares are there?:";
  if (n >= 101) {
    t.fundamentalSquares = "The number of Squares is too large!";
    return t;
  }
  // ((n − 1)!)², the factorial taken by a falling factor.
  double product = n - 1;
  double factor = n - 2;
  do {
    product = product * factor;
    factor = factor - 1;
  } while (!(factor < 2));
  const double x = product * product;
  const std::string fundamental = numberText(3 * x);
  const std::string shifts = numberText(n * n);
  const std::string shifted = numberText((3 * n * n) * x);
  const std::string total = numberText((12 * n * n) * x);
  t.fundamentalSquares = "There are " + fundamental + " fundamental squares.";
  t.shiftedSquares = "Each Square yields " + shifts + " other squares by row and column shift: (" +
                     fundamental + " * " + shifts + " = " + shifted + ").";
  t.rotatedSquares = "Each Square can also be rotated three times to produce three more squares: (" +
                     shifted + " * 4 = " + total + ").";
  t.completeSquares = "Therefore, there are exactly " + total + " " + q + "Complete" + q +
                      " Magic Squares of (" + k + " by " + k + ").";
  return t;
}

bool isPrimeSize(double x) {
  if (!isWhole(x) || x < 5 || x > kLargestTestedSize) return false;
  const auto value = static_cast<std::int64_t>(x);
  auto divisor = static_cast<std::int64_t>(std::floor(std::sqrt(x)));
  while (divisor * divisor > value) --divisor;
  while ((divisor + 1) * (divisor + 1) <= value) ++divisor;
  for (; divisor >= 2; --divisor) {
    if (value % divisor == 0) break;
  }
  return divisor < 2;
}

double steppedSize(double x, bool up) {
  if (!isWhole(x)) return x;
  if (up) {
    // Every number below 5 steps to 5, the smallest accepted prime; above the
    // largest tested prime nothing would ever be accepted.
    if (x < 5) return 5;
    if (x >= kLargestTestedSize) return x;
    double next = x + 1;
    while (!isPrimeSize(next)) next = next + 1;
    return next;
  }
  if (!(x > 5)) return x;
  // Every number above the tested range counts as not prime, so the step
  // down from there lands on the largest tested prime.
  double next = std::min(x, kLargestTestedSize + 1) - 1;
  while (!isPrimeSize(next)) next = next - 1;
  return next;
}

}  // namespace velmora::figures
