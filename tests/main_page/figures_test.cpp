/*
 * Checks the figures worked out from an order, a start and a distance: magic total, last number,
 * number width and the texts that count the squares, as well as the prime test and the stepping
 * between primes. Most expectations are fixed values in tables; the total and the width are also
 * compared with an independent calculation over a range of inputs. The functions are called with
 * plain values and share no state, so the tests can run in any order.
 */
#include "main_page/figures.h"
#include "layout/number_widths.h"
#include "layout/page_geometry.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "case_names.h"
#include "shared/number_text.h"

namespace velmora::figures {
namespace {

using layout::NumberWidth;
using layout::numberWidthOf;

TEST(MagicTotalAndLastNumber, FollowTheirClosedFormsFromStartUpToLargeOrders) {
  // The numbers 1 to 25 add up to 325, and a fifth of that is the total of one row: 65.
  EXPECT_EQ(magicTotal(5, 1, 1), 65);
  EXPECT_EQ(lastNumber(5, 1, 1), 25);
  EXPECT_EQ(lastNumber(29, 1, 1), 841);
  EXPECT_EQ(magicTotal(29, 1, 1), 29 * (841 + 1) / 2);
  // n·s + d·n·(n² − 1)/2 for a start, a distance and an order of each kind.
  for (double n : {5.0, 7.0, 11.0, 101.0}) {
    for (double s : {-100.0, 0.0, 3.0, 1000.0}) {
      for (double d : {1.0, 2.0, 10.0}) {
        // The two ways of calculating may round differently, so they are compared with
        // GoogleTest's small tolerance instead of exactly.
        EXPECT_DOUBLE_EQ(magicTotal(n, s, d), n * s + d * n * (n * n - 1) / 2) << n << " " << s << " " << d;
      }
    }
  }
}

// Small distances give small totals, written as such: no large terms that
// cancel leave their rounding error in the digits shown.
TEST(MagicTotalAndLastNumber, SmallTotalsKeepTheirDigits) {
  // clang-format off
  const struct { double n, s, d; const char* text; } table[] = {
    {5, 0, 0.001, "0.06"},
    {5, 0, 1e-20, "6E-19"},
    {5, 0, 1e-15, "6E-14"},
    {7, 0.5, 0.1, "20.3"},
    {5, -0.012, 0.001, "0"},
  };
  // clang-format on
  for (const auto& row : table) {
    // The text is compared, not the value, so a rounding error that reaches the shown digits
    // fails. For 7, 0.5 and 0.1 the total is 3.5 + 0.1·168 = 20.3; for a start of −0.012 the parts
    // −0.06 and 0.06 must give a plain "0".
    EXPECT_EQ(numberText(magicTotal(row.n, row.s, row.d)), row.text) << row.n << " " << row.s << " " << row.d;
  }
}

struct WidthCase {
  const char* name;
  double n, s, d;
  // ends is the longer text of the first and last number; width adds room for the sign shift and
  // for longer numbers in between. From −5 to 19 both ends have 2 characters, but 19 moves over by
  // a sign, so width is 3. From −100 to 140 the shifted 140 needs 4, no more than "-100".
  double ends, width, cell;
};

void PrintTo(const WidthCase& c, std::ostream* os) { *os << c.name; }

class NumberWidthTable : public ::testing::TestWithParam<WidthCase> {};

TEST_P(NumberWidthTable, CountsTheLongestNumberAndSizesTheCell) {
  const WidthCase& c = GetParam();
  const NumberWidth w = numberWidthOf(c.n, c.s, c.d);
  EXPECT_EQ(w.endsWidth, c.ends);
  EXPECT_EQ(w.width, c.width);
  // In this table a cell takes 8 per character but is never below 24: widths 2 and 3 both give 24,
  // 4 gives 32 and 9 gives 72.
  EXPECT_EQ(page::cellWidthFor(w.width), c.cell);
}

// A fraction inside the progression can be longer than both ends: 0.5 … 6.5
// in steps of 0.25 holds 0.75 and 6.25, −1.5 … 4.5 holds −1.25 (5 characters).
// clang-format off
INSTANTIATE_TEST_SUITE_P(Cases, NumberWidthTable, ::testing::Values(
    WidthCase{"start_up",                            5,   1,         1,    2, 2, 24},
    WidthCase{"order_29_ends_at_841",                29,  1,         1,    3, 3, 24},
    WidthCase{"nine_digit_start",                    5,   123456789, 1,    9, 9, 72},
    WidthCase{"sign_of_minus_5_adds_one",            5,   -5,        1,    2, 3, 24},
    WidthCase{"positive_end_140_shorter",            5,   -100,      10,   4, 4, 32},
    WidthCase{"no_positive_end",                     5,   -50,       1,    3, 3, 24},
    WidthCase{"zero_is_not_positive",                5,   -24,       1,    3, 3, 24},
    WidthCase{"four_digits_from_1000",               5,   1000,      1,    4, 4, 32},
    WidthCase{"order_37_ends_at_1369",               37,  1,         1,    4, 4, 32},
    WidthCase{"order_101_ends_at_10201",             101, 1,         1,    5, 5, 40},
    WidthCase{"inner_quarter_longer_than_the_ends",  5,   0.5,       0.25, 3, 4, 32},
    WidthCase{"inner_negative_quarter_longest",      5,   -1.5,      0.25, 4, 5, 40},
    WidthCase{"tenths_widest_at_the_ends",           5,   0.1,       0.1,  3, 3, 24}),
    test::CaseName());
// clang-format on

TEST(NumberWidth, WholeNumbersNeedNoScan) {
  // For whole numbers an inner number is never longer than the longer end, so
  // the scan must agree with the ends wherever it is skipped.
  for (double n : {5.0, 7.0, 11.0}) {
    // The starts run from −130 to 130 and include 0, giving progressions that are all negative,
    // all positive or cross zero.
    for (double s = -130; s <= 130; s += 13) {
      for (double d : {1.0, 3.0, 7.0}) {
        double longest = 0;
        for (int k = 0; k < n * n; ++k) {
          // Measures all n² numbers as text, minus signs included, as a reference that does not
          // rely on the ends.
          longest = std::max(longest, static_cast<double>(numberText(s + d * k).size()));
        }
        // Compared before the sign shift is added, since the reference knows only the texts
        // themselves.
        EXPECT_EQ(numberWidthOf(n, s, d).widthBeforeSign, longest) << n << " " << s << " " << d;
      }
    }
  }
}

TEST(NumberWidth, OrdersAboveTheRunsUseTheEnds) {
  // Never drawn; the width must come back at once for any typed order.
  const NumberWidth w = numberWidthOf(999983, 0.5, 0.25);
  EXPECT_EQ(w.widthBeforeSign, w.endsWidth);
}

TEST(CountingTexts, FiveGivesTheFixedTexts) {
  const CountingTexts t = countingTexts(5);
  // The figures build on one another: (4!)² = 576, times 25 shifts is 14400, times 2 for the
  // single rotation is 28800.
  EXPECT_EQ(t.question, "How many (5 by 5) \"Complete\" Magic Squares are there?:");
  EXPECT_EQ(t.fundamentalSquares, "There are 576 fundamental squares.");
  EXPECT_EQ(t.shiftedSquares,
            "Each Square yields 25 other squares by row and column shift: (576 * 25 = 14400).");
  EXPECT_EQ(t.rotatedSquares,
            "Each Square can also be rotated once to produce a second square: (14400 * 2 = 28800).");
  EXPECT_EQ(t.completeSquares, "Therefore, there are exactly 28800 \"Complete\" Magic Squares of (5 by 5).");
}

TEST(CountingTexts, SevenIsWrittenOutInFull) {
  // X = (6!)² = 518400.
  const CountingTexts t = countingTexts(7);
  EXPECT_EQ(t.question, "How many (7 by 7) \"Complete\" Magic Squares are there?:");
  // Three times X, a factor that order 5 does not have: 3·518400 = 1555200. Then times 49, and
  // times 4 because three rotations are counted besides the square itself.
  EXPECT_EQ(t.fundamentalSquares, "There are 1555200 fundamental squares.");
  EXPECT_EQ(t.shiftedSquares,
            "Each Square yields 49 other squares by row and column shift: (1555200 * 49 = 76204800).");
  EXPECT_EQ(t.rotatedSquares,
            "Each Square can also be rotated three times to produce three more squares: (76204800 * 4 = "
            "304819200).");
  EXPECT_EQ(t.completeSquares,
            "Therefore, there are exactly 304819200 \"Complete\" Magic Squares of (7 by 7).");
}

TEST(CountingTexts, ElevenGoesIntoExponentForm) {
  const CountingTexts t = countingTexts(11);
  // 3·(10!)² has 14 digits and is written in full; the next product has 16 and switches to
  // exponent form, and the sentence after it repeats that form.
  EXPECT_EQ(t.fundamentalSquares, "There are 39504568320000 fundamental squares.");
  EXPECT_EQ(t.shiftedSquares,
            "Each Square yields 121 other squares by row and column shift: (39504568320000 * 121 = "
            "4.78005276672E+15).");
  EXPECT_EQ(
      t.rotatedSquares,
      "Each Square can also be rotated three times to produce three more squares: (4.78005276672E+15 * 4 "
      "= 1.912021106688E+16).");
}

TEST(CountingTexts, NinetySevenComputedFromOneHundredOneTooLarge) {
  const CountingTexts t97 = countingTexts(97);
  // Only the exponent is checked, not the digits. For 97 the result still fits a double, whose
  // limit is about 1.8E+308; for 101, (100!)² alone is near 8.7E+315.
  EXPECT_NE(t97.completeSquares.find("E+305"), std::string::npos) << t97.completeSquares;
  EXPECT_NE(t97.completeSquares.find("(97 by 97)."), std::string::npos);
  for (double n : {101.0, 103.0, 1009.0}) {
    const CountingTexts t = countingTexts(n);
    const std::string k = numberText(n);
    EXPECT_EQ(t.question, "How many (" + k + " by " + k + ") \"Complete\" Magic Squares are there?:");
    EXPECT_EQ(t.fundamentalSquares, "The number of Squares is too large!");
    EXPECT_EQ(t.shiftedSquares, "");
    EXPECT_EQ(t.rotatedSquares, "");
    EXPECT_EQ(t.completeSquares, "");
  }
}

TEST(PrimeTest, AcceptsOnlyWholePrimesFromFive) {
  // 2147483647 is both a prime and the largest size accepted.
  for (double x : {5.0, 7.0, 11.0, 13.0, 29.0, 31.0, 97.0, 101.0, 103.0, 999983.0, 2147483647.0}) {
    EXPECT_TRUE(isPrimeSize(x)) << x;
  }
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  // 2 and 3 are primes but too small, and 2147483659 is a prime but too large. Squares of primes
  // such as 49, 121 and 961 catch a divisor search that ends one step early.
  for (double x : {0.0,   1.0, 2.0,  3.0,      4.0,          6.0,          9.0,  15.0, 25.0, 49.0, 121.0,
                   961.0, 7.4, -7.0, 999999.0, 2147483648.0, 2147483659.0, 1e99, nan,  inf,  -inf}) {
    EXPECT_FALSE(isPrimeSize(x)) << x;
  }
  EXPECT_TRUE(isPrimeSize(13));
}

TEST(ArrowStep, StepsToTheNextPrimeUpOrDown) {
  const struct {
    double from;
    bool up;
    double to;
  } table[] = {
      // clang-format off
      {5,            true,  7},
      {29,           true,  31},
      {97,           true,  101},
      {101,          true,  103},
      {103,          false, 101},
      {7,            false, 5},
      {6,            false, 5},
      {5,            false, 5},
      {2,            false, 2},
      {0,            true,  5},
      {2,            true,  5},
      {-3,           true,  5},
      {-1e99,        true,  5},
      {12,           true,  13},
      {12,           false, 11},
      {7.4,          true,  7.4},
      {7.4,          false, 7.4},
      {2147483647,   true,  2147483647},
      {9e99,         false, 2147483647},
      {2147483648.0, false, 2147483647},
      {999983,       true,  1000003},
      // clang-format on
  };
  // A fraction stays as it is, and so does a size with no accepted prime in the chosen direction:
  // 5 and 2 going down, 2147483647 going up. Values below five step up to 5, and values beyond the
  // largest size step down to it.
  for (const auto& row : table) {
    EXPECT_EQ(steppedSize(row.from, row.up), row.to) << row.from << (row.up ? " up" : " down");
  }
}

}  // namespace
}  // namespace velmora::figures
