// The arithmetic behind the figures of the main page: magic total, last
// number, number and cell widths, the page fit, the page capacity, the
// counting texts and the prime test of the size box. Pure functions of their
// arguments; the window's procedures feed them the shared fields and write
// the results back into fields and labels.
#pragma once

#include <string>

namespace velmora::figures {

// The last number of the progression, s + d·(n·n − 1), evaluated as n·n,
// minus 1, times d, plus s.
double lastNumber(double n, double s, double d);

// The magic total n·s + d·n·(n² − 1)/2, the sum of every row, column and
// diagonal.
double magicTotal(double n, double s, double d);

// True when a square of the progression can be built and drawn: every
// number s + d·(r − 1) stays finite and below the value that marks a blank
// cell (1E+200), so no number could pass for a blank. With d > 0 (as every
// run has it) the last number is the largest.
bool progressionDrawable(double n, double s, double d);

struct NumberWidth {
  // Characters of the longer of the texts of the first and the last number.
  double endsWidth = 0;
  // Characters of the longest text of any number of the progression, before
  // the extra character for a sign.
  double widthBeforeSign = 0;
  // widthBeforeSign plus one when the numbers cross zero and the positive end
  // is at least as long as the negative one.
  double width = 0;
};

// Widths of the numbers s, s + d, …, s + d·(n² − 1). A fractional start or
// distance can make a number inside the progression longer than both ends
// (0.5 in steps of 0.25 holds 0.75 and 6.25), so such progressions are
// scanned number by number up to the largest order a run draws; whole
// numbers below 1E+15 are widest at an end, and larger orders are never drawn,
// so there the ends decide.
NumberWidth numberWidthOf(double n, double s, double d);

// 24, or 8 per character when the widest number needs more than 3.
double cellWidthFor(double numberWidth);

// A square fits the page when n·cellWidth + 8 ≤ pageWidth and 18·n + 8 ≤
// pageHeight (8 the margin, 18 the row height).
bool squareFitsPage(double n, double cellWidth, double pageWidth, double pageHeight);

struct PageCount {
  double capacity = 1;
  // The last place tried by the walk (the layout cursor is left there).
  double x = 8;
  double y = 8;
};

// Walks the places of n × n squares on a page as the batch run lays them out:
// squares one cell width apart, rows of squares 18 apart.
PageCount countSquaresOnPage(double n, double cellWidth, double pageWidth, double pageHeight);

struct CountingTexts {
  std::string label4, label3, label5, label6, label7;
  // The last value of the falling factor of (n − 1)! (0 when not computed).
  double factorialCounter = 0;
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
// prime. lastDivisor, when given, receives the divisor the test ended on
// (1 for a prime).
bool isPrimeSize(double x, double* lastDivisor = nullptr);

// The arrow step of the size box from the number x: the next accepted prime
// above (up) or below (down). Returns x itself when no step applies: down at
// 5 or below, a number that is not whole, or up from the largest tested
// prime on. Every path is bounded.
double steppedSize(double x, bool up);

}  // namespace velmora::figures
