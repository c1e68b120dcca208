// The arithmetic behind the figures of the main page: magic total, last
// number, the counting texts and the prime test and arrow steps of the size
// box (the number and cell widths and the page fit are the layout's,
// layout/number_widths.h and layout/page_geometry.h). Pure functions of
// their arguments; the window feeds them its settings and writes the results
// into its labels.
#pragma once

#include <string>

namespace velmora::figures {

// The last number of the progression, s + d·(n·n − 1), evaluated as n·n,
// minus 1, times d, plus s.
double lastNumber(double n, double s, double d);

// The magic total n·s + d·n·(n² − 1)/2, the sum of every row, column and
// diagonal.
double magicTotal(double n, double s, double d);

// The five lines of the main page's count of complete squares, from the
// question down to the total.
struct CountingTexts {
  std::string question, fundamentalSquares, shiftedSquares, rotatedSquares, completeSquares;
};

// How many complete squares of order n there are, as the five texts of the
// main page: fixed for 5, computed from ((n − 1)!)² below 101, "too large"
// from 101 up.
CountingTexts countingTexts(double n);

// The largest number the prime test divides: the divisions work on 32-bit
// whole numbers.
inline constexpr double kLargestTestedSize = 2147483647.0;

// A whole number of at least 5 that no number from ⌊√x⌋ down to 2 divides.
// Numbers above kLargestTestedSize, fractions, infinities and NaN are not
// prime.
bool isPrimeSize(double x);

// The arrow step of the size box from the number x: the next accepted prime
// above (up) or below (down). Returns x itself when no step applies: down at
// 5 or below, a number that is not whole, or up from the largest tested
// prime on. Every path is bounded.
double steppedSize(double x, bool up);

}  // namespace velmora::figures
