/*
 * Checks the two conversions between doubles and text: numberText writes a number, numberValue
 * reads one back. Two tables pin exact results for chosen inputs, one for each direction, and
 * separate tests cover overflow and very long texts. Two random loops then join the directions,
 * feeding written text to the reader and writing the result again. Their generators have constant
 * seeds, so a failure comes back when the same build is run again.
 */
#include "shared/number_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <string>

#include "case_names.h"

namespace velmora {
namespace {

// One row of the writing table. The name becomes part of the test's name, so it must be unique
// within the table and hold only letters, digits and underscores.
struct TextCase {
  const char* name;
  double value;
  const char* text;
};

void PrintTo(const TextCase& c, std::ostream* os) { *os << c.name << ": " << c.text; }

class NumberTextTable : public ::testing::TestWithParam<TextCase> {};

// The table fixes fifteen significant digits: 0.1 + 0.2 is not exactly 0.3 as a double, yet it
// shows as "0.3". It also fixes where exponent form begins: 999999999999999 is written in full but
// 1e15 as "1E+15", and 0.0001 in full but 0.00001 as "1E-5".
TEST_P(NumberTextTable, WritesTheNumberAsTheProgramShowsIt) {
  EXPECT_EQ(numberText(GetParam().value), GetParam().text);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Cases, NumberTextTable, ::testing::Values(
    TextCase{"zero",                                 0,                     "0"},
    TextCase{"negative_zero_without_sign",           -0.0,                  "0"},
    TextCase{"whole",                                25,                    "25"},
    TextCase{"negative",                             -12,                   "-12"},
    TextCase{"half_with_leading_zero",               0.5,                   "0.5"},
    TextCase{"negative_quarter",                     -0.25,                 "-0.25"},
    TextCase{"two_decimals",                         6.25,                  "6.25"},
    TextCase{"sum_rounded_to_fifteen_digits",        0.1 + 0.2,             "0.3"},
    TextCase{"third_to_fifteen_digits",              1.0 / 3,               "0.333333333333333"},
    TextCase{"fifteen_digits_in_full",               999999999999999,       "999999999999999"},
    TextCase{"sixteen_digits_in_exponent_form",      1e15,                  "1E+15"},
    TextCase{"exponent_form_with_fraction",          1.5e20,                "1.5E+20"},
    TextCase{"negative_exponent_form",               -3.6288e18,            "-3.6288E+18"},
    TextCase{"rounded_up_into_exponent_form",        9.9999999999999999e14, "1E+15"},
    TextCase{"fraction_rounded_away",                123456789012345.6,     "123456789012346"},
    TextCase{"huge",                                 1e200,                 "1E+200"},
    TextCase{"four_decimal_places_in_full",          0.0001,                "0.0001"},
    TextCase{"five_decimal_places_in_exponent_form", 0.00001,               "1E-5"},
    TextCase{"negative_tiny_in_exponent_form",       -2.5e-7,               "-2.5E-7"},
    TextCase{"hundred_without_exponent",             100,                   "100"},
    TextCase{"fraction_of_thousands",                1234.5,                "1234.5"}),
    test::CaseName());
// clang-format on

struct ValueCase {
  const char* name;
  const char* text;
  double value;
};

// The quotes make blanks and the empty text visible in a failure message.
void PrintTo(const ValueCase& c, std::ostream* os) { *os << c.name << ": \"" << c.text << '"'; }

class NumberValueTable : public ::testing::TestWithParam<ValueCase> {};

// Reading stops at the first character that cannot continue the number, so "1.2.3" gives 1.2 and
// "12abc" gives 12. Blanks are skipped even between digits, an exponent without digits is dropped
// ("1e+" gives 1), and a text with no number gives 0.
TEST_P(NumberValueTable, ReadsTheNumberAtTheStart) {
  // An exact comparison, with no tolerance. Since -0.0 equals 0.0, the "-0" row accepts a zero of
  // either sign.
  EXPECT_EQ(numberValue(GetParam().text), GetParam().value) << '"' << GetParam().text << '"';
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Cases, NumberValueTable, ::testing::Values(
    ValueCase{"whole",                          "25",                 25},
    ValueCase{"negative",                       "-12",                -12},
    ValueCase{"fraction",                       "0.5",                0.5},
    ValueCase{"fraction_without_zero",          ".5",                 0.5},
    ValueCase{"negative_fraction_without_zero", "-.25",               -0.25},
    ValueCase{"blanks_between_digits",          "1 2 3",              123},
    ValueCase{"blanks_around_sign_and_point",   " - 4 . 5",           -4.5},
    ValueCase{"letters_after_the_number",       "12abc",              12},
    ValueCase{"letters_only",                   "abc",                0},
    ValueCase{"sign_only",                      "-",                  0},
    ValueCase{"empty",                          "",                   0},
    ValueCase{"point_only",                     ".",                  0},
    ValueCase{"small_e_exponent",               "1e5",                1e5},
    ValueCase{"exponent_with_plus",             "1E+15",              1e15},
    ValueCase{"negative_exponent",              "2.5E-3",             2.5e-3},
    ValueCase{"exponent_without_digits",        "1e",                 1},
    ValueCase{"exponent_sign_without_digits",   "1e+",                1},
    ValueCase{"decimal",                        "7.4",                7.4},
    ValueCase{"plus_sign",                      "+8",                 8},
    ValueCase{"second_point_ends_the_number",   "1.2.3",              1.2},
    ValueCase{"zero",                           "0",                  0},
    ValueCase{"negative_zero",                  "-0",                 0},
    ValueCase{"large_exponent",                 "9E+99",              9e99},
    ValueCase{"exponent_with_leading_zeros",    "1e0000000000000005", 1e5},
    ValueCase{"exponent_below_the_range",       "1e-999",             0},
    ValueCase{"fifteen_digits",                 "999999999999999",    999999999999999},
    ValueCase{"d_as_exponent",                  "3d2",                300}),
    test::CaseName());
// clang-format on

TEST(NumberValue, OutOfRangeGivesTheLargestFiniteNumber) {
  // Too large a number is held at the edge of the range instead of becoming infinity; too small a
  // one becomes 0, as the "1e-999" row shows.
  EXPECT_EQ(numberValue("1e999"), std::numeric_limits<double>::max());
  EXPECT_EQ(numberValue("-1e999"), -std::numeric_limits<double>::max());
}

TEST(NumberValue, VeryLongTextsEndAndReadTheirLeadingNumber) {
  // Three sevens followed by 100000 letters: the long tail must not change the 777 in front.
  EXPECT_EQ(numberValue(std::string(100000, '7').substr(0, 3) + std::string(100000, 'x')), 777);
  // 5000 nines lie far beyond the largest double, which has 309 digits before the point, so this
  // overflows through digits alone, without an exponent.
  EXPECT_TRUE(std::isfinite(numberValue(std::string(5000, '9'))));
  EXPECT_EQ(numberValue(std::string(100000, ' ') + "42"), 42);
}

// What numberText writes reads back as the number it shows.
TEST(NumberTextRoundTrip, TextReadsBackAsTheSameNumber) {
  std::mt19937_64 gen(7);
  std::uniform_real_distribution<double> mantissa(-10, 10);
  // With a mantissa below 10 in size, values stay under about 1e301, inside the range of a double.
  std::uniform_int_distribution<int> exponent(-30, 300);
  for (int i = 0; i < 20000; ++i) {
    const double x = mantissa(gen) * std::pow(10.0, exponent(gen));
    if (!std::isfinite(x)) continue;
    const std::string text = numberText(x);
    // Texts are compared, not doubles, because fifteen digits need not identify a double: 0.1 +
    // 0.2 is written "0.3", which reads back as a slightly different number.
    ASSERT_EQ(numberText(numberValue(text)), text) << x;
    // Rounding to fifteen digits moves a number by at most 5e-15 of its size, so 1e-14 leaves room
    // for that and little more.
    ASSERT_NEAR(numberValue(text), x, std::fabs(x) * 1e-14) << text;
  }
}

// A bounded random-text stand-in for the fuzzer that runs in every build.
TEST(NumberValue, RandomTextsNeverFail) {
  std::mt19937 gen(11);
  // Mostly characters that can belong to a number, so that many texts come close to being valid;
  // the blank, the tab and the letters x and a break them up.
  const std::string alphabet = "0123456789+-.eEdD xa\t";
  // The upper bound is inclusive, hence the minus one.
  std::uniform_int_distribution<std::size_t> pick(0, alphabet.size() - 1);
  // Length 0 is included, so the empty text is tried as well.
  std::uniform_int_distribution<int> length(0, 40);
  for (int i = 0; i < 20000; ++i) {
    std::string text;
    for (int k = length(gen); k > 0; --k) text += alphabet[pick(gen)];
    const double value = numberValue(text);
    ASSERT_FALSE(std::isnan(value)) << text;
    if (std::isfinite(value)) {
      // The value is written once before the comparison because a random text may hold more than
      // fifteen digits; from the first writing on, the text must stay the same.
      ASSERT_EQ(numberText(numberValue(numberText(value))), numberText(value)) << text;
    }
  }
}

}  // namespace
}  // namespace velmora
