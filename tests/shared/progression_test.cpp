#include "shared/progression.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>

#include "case_names.h"
#include "shared/number_text.h"

namespace velmora {
namespace {

// The fast check against its definition, all n² texts written and compared,
// at the edges of the bound, of the whole-number rounding and of numberText.
struct ProgressionCase {
  const char* name;
  int n;
  double start;
  double distance;
  bool distinct;
};

void PrintTo(const ProgressionCase& c, std::ostream* os) { *os << c.name; }

class NumbersDistinctAsShownTable : public ::testing::TestWithParam<ProgressionCase> {};

TEST_P(NumbersDistinctAsShownTable, AgreesWithTheTextsOfAllNumbers) {
  const ProgressionCase& c = GetParam();
  EXPECT_EQ(numberTextsAllDistinct(c.n, c.start, c.distance), c.distinct) << "the texts themselves";
  EXPECT_EQ(numbersDistinctAsShown(c.n, c.start, c.distance), c.distinct);
}

constexpr double kInfinity = std::numeric_limits<double>::infinity();

// clang-format off
INSTANTIATE_TEST_SUITE_P(Cases, NumbersDistinctAsShownTable, ::testing::Values(
    // Every number "1E+16"; three texts for 25 numbers; "-1E+20" 25 times.
    ProgressionCase{"sixteen_digit_start_in_steps_of_one",          5,   1e16,                  1,        false},
    ProgressionCase{"nine_digit_start_in_tiny_steps",               5,   123456789,             1e-7,     false},
    ProgressionCase{"huge_negative_start",                          5,   -1e20,                 1,        false},
    // Whole numbers: fifteen digits in full, then steps of one below the
    // last digit shown (10) from 1E+15 up.
    ProgressionCase{"whole_numbers_up_to_fifteen_nines",            101, 999999999989799,       1,        true},
    ProgressionCase{"fifteen_digit_numbers_in_steps_of_one",        101, 9e14,                  1,        true},
    ProgressionCase{"whole_numbers_across_1E15",                    5,   999999999999990,       1,        false},
    ProgressionCase{"above_1E15_in_steps_of_the_last_digit",        101, 1e15,                  10,       true},
    ProgressionCase{"above_1E15_in_steps_of_five",                  5,   1e15,                  5,        false},
    // Ties round half to even: ...05 and ...15 and ...25 become ...0, ...2, ...2.
    ProgressionCase{"ties_in_steps_of_ten",                         5,   1000000000000005,      10,       false},
    // A distance a hair wider than the last digit, lost in the rounding to whole numbers.
    ProgressionCase{"ties_in_steps_a_hair_above_ten",               5,   6810000000000005,      10.000000001000002, false},
    ProgressionCase{"ties_in_steps_of_twenty",                      5,   1000000000000005,      20,       true},
    // Across 1E+16 the last digit shown is worth 100: ...150 and ...250 both end in ...2.
    ProgressionCase{"ties_across_a_power_of_ten",                   5,   9999999999999750,      100,      false},
    // Decades crossed: the last shown digit is worth ten times more above 1000000.
    ProgressionCase{"only_the_last_two_written_as_a_million",       5,   999999.99999996519,    1.5e-9,   false},
    ProgressionCase{"rounding_up_to_a_million",                     5,   999999.9999999995,     1e-9,     false},
    ProgressionCase{"a_million_crossed_in_steps_of_the_digit_above", 5,  999999.99999998,       1e-8,     true},
    ProgressionCase{"a_million_crossed_in_steps_of_the_digit_below", 7,  999999.99999998,       1e-9,     false},
    ProgressionCase{"from_minus_a_million_up_in_steps_of_the_digit_below", 5, -1000000,         1e-9,     true},
    ProgressionCase{"up_to_a_million_from_below",                   5,   -1000000.0000000001,   1e-8,     true},
    // A distance of exactly the last shown digit, where only the rounding
    // of each number decides.
    ProgressionCase{"thousand_in_steps_of_the_last_shown_digit",    101, 1000,                  1e-11,    true},
    ProgressionCase{"thousand_in_steps_just_below_it",              101, 1000,                  0.9e-11,  false},
    ProgressionCase{"fraction_of_nine_digits_in_steps_of_the_last", 101, 123456789.5,           1e-6,     true},
    ProgressionCase{"fraction_of_nine_digits_in_half_steps",        101, 123456789.5,           5e-7,     false},
    ProgressionCase{"rounding_errors_putting_two_in_one_digit",     5,   1000.000000000005,     1e-11,    false},
    ProgressionCase{"the_same_from_a_start_of_1024",                5,   1024.000000000005,     1e-11,    true},
    // Negatives and progressions across zero.
    ProgressionCase{"quarters_across_zero",                         11,  -0.5,                  0.25,     true},
    ProgressionCase{"tiny_steps_across_zero",                       101, -5e-13,                1e-16,    true},
    ProgressionCase{"negative_numbers_in_steps_of_the_last_digit",  101, -123456789.5,          1e-6,     true},
    ProgressionCase{"negative_numbers_in_half_steps",               101, -123456789.5,          5e-7,     false},
    // Magnitudes beyond the whole-number arithmetic, rounded in long double.
    ProgressionCase{"tiny_numbers_in_steps_of_the_last_digit",      5,   1e-20,                 1e-34,    true},
    ProgressionCase{"tiny_numbers_in_smaller_steps",                5,   1e-20,                 5e-35,    false},
    ProgressionCase{"huge_numbers_in_steps_of_the_last_digit",      5,   1e300,                 1e286,    true},
    ProgressionCase{"huge_numbers_in_smaller_steps",                5,   1e300,                 5e285,    false},
    // Half a digit off the last digit shown: every number a near tie, left
    // to its text.
    ProgressionCase{"huge_numbers_half_a_digit_off",                5,   1.000000000000005e300, 1e286,    false},
    ProgressionCase{"huge_negative_numbers_half_a_digit_off",       5,   -1.000000000000005e300, 1e286,   true},
    ProgressionCase{"huge_negative_numbers_all_near_ties",          101, -1.0000000000000056e300, 1e286,  true},
    ProgressionCase{"at_the_top_of_the_whole_number_decades",       101, 1e37,                  1e23,     true},
    ProgressionCase{"just_above_them",                              5,   9.9999999999999e37,    1e24,     true},
    ProgressionCase{"across_their_top",                             5,   9.99999999999999e37,   5e23,     false},
    ProgressionCase{"at_the_bottom_of_them",                        5,   1.0000000000001e-8,    1e-22,    true},
    ProgressionCase{"across_their_bottom",                          5,   9.99999999999995e-9,   1e-23,    false},
    // Distances that no run uses, and numbers that are no numbers.
    ProgressionCase{"negative_distance",                            11,  0.5,                   -0.25,    true},
    ProgressionCase{"negative_distance_too_small_to_show",          5,   1e16,                  -1,       false},
    ProgressionCase{"no_distance",                                  5,   1,                     0,        false},
    ProgressionCase{"one_number",                                   1,   1,                     0,        true},
    ProgressionCase{"infinite_start",                               5,   kInfinity,             1,        false},
    ProgressionCase{"numbers_beyond_the_double_range",              5,   1e308,                 1e308,    false}),
    test::CaseName());
// clang-format on

// A bounded random comparison in every build (the fuzzer goes further):
// distances around the last shown digit of the start, from half of it to a
// few times it, and starts just below a power of ten, around zero, at ties
// and below zero.
TEST(NumbersDistinctAsShown, AgreesWithTheTextsOfAllNumbersForRandomProgressions) {
  std::mt19937_64 gen(17);
  constexpr int kOrders[] = {5, 7, 11};
  constexpr double kDistanceFactors[] = {0.5, 0.999999999, 1, 1, 1.0000000001, 1.5, 2, 10};
  int alike = 0;
  int cases = 0;
  for (int i = 0; i < 6000; ++i) {
    const int n = kOrders[gen() % 3];
    const int count = n * n;
    const int decade = static_cast<int>(gen() % 70) - 25;
    double distance = std::pow(10.0, decade - 14) * kDistanceFactors[gen() % 8];
    if (gen() % 3 == 0) distance = std::nextafter(distance, gen() % 2 == 0 ? 0.0 : kInfinity);
    double start = 0;
    switch (gen() % 4) {
      case 0:  // up to and across a power of ten
        start = std::pow(10.0, decade + 1) - distance * static_cast<double>(gen() % count);
        break;
      case 1:  // across zero
        start = -distance * static_cast<double>(gen() % count);
        break;
      case 2:  // whole numbers ending in 5
        start = std::round(std::pow(10.0, decade) * (1 + static_cast<double>(gen() % 1000) / 100)) + 5;
        break;
      default:  // below zero, near a power of ten
        start = -std::pow(10.0, decade + 1) - distance * static_cast<double>(gen() % count) / 2;
        break;
    }
    const bool expected = numberTextsAllDistinct(n, start, distance);
    ASSERT_EQ(numbersDistinctAsShown(n, start, distance), expected)
        << "n " << n << ", start " << numberText(start) << " (" << start << "), distance " << distance;
    alike += expected ? 0 : 1;
    ++cases;
  }
  // Both answers were met often, so neither path went untried.
  EXPECT_GT(alike, cases / 5);
  EXPECT_LT(alike, cases * 4 / 5);
}

// The number of a rank is the engine's formula, bit for bit.
TEST(ProgressionNumber, IsTheStartPlusTheDistanceTimesTheRankLessOne) {
  EXPECT_EQ(progressionNumber(1, 1, 1), 1);
  EXPECT_EQ(progressionNumber(1, 1, 25), 25);
  EXPECT_EQ(progressionNumber(-5, 0.25, 3), -4.5);
  // 0.2 × 3 rounds up, and so does the sum.
  EXPECT_EQ(progressionNumber(0.1, 0.2, 4), 0.7000000000000001);
}

}  // namespace
}  // namespace velmora
