#include "shared/number_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <string>

namespace velmora {
namespace {

struct TextCase {
  double value;
  const char* text;
};

void PrintTo(const TextCase& c, std::ostream* os) { *os << c.text; }

class NumberTextTable : public ::testing::TestWithParam<TextCase> {};

TEST_P(NumberTextTable, WritesTheNumberAsTheProgramShowsIt) {
  EXPECT_EQ(numberText(GetParam().value), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, NumberTextTable,
    ::testing::Values(TextCase{0, "0"}, TextCase{-0.0, "0"}, TextCase{25, "25"}, TextCase{-12, "-12"},
                      TextCase{0.5, "0.5"}, TextCase{-0.25, "-0.25"}, TextCase{6.25, "6.25"},
                      TextCase{0.1 + 0.2, "0.3"}, TextCase{1.0 / 3, "0.333333333333333"},
                      TextCase{999999999999999, "999999999999999"}, TextCase{1e15, "1E+15"},
                      TextCase{1.5e20, "1.5E+20"}, TextCase{-3.6288e18, "-3.6288E+18"},
                      TextCase{9.9999999999999999e14, "1E+15"},
                      TextCase{123456789012345.6, "123456789012346"}, TextCase{1e200, "1E+200"},
                      TextCase{0.0001, "0.0001"}, TextCase{0.00001, "1E-5"}, TextCase{-2.5e-7, "-2.5E-7"},
                      TextCase{100, "100"}, TextCase{1234.5, "1234.5"}));

struct ValueCase {
  const char* text;
  double value;
};

void PrintTo(const ValueCase& c, std::ostream* os) { *os << '"' << c.text << '"'; }

class NumberValueTable : public ::testing::TestWithParam<ValueCase> {};

TEST_P(NumberValueTable, ReadsTheNumberAtTheStart) {
  EXPECT_EQ(numberValue(GetParam().text), GetParam().value) << '"' << GetParam().text << '"';
}

INSTANTIATE_TEST_SUITE_P(
    Cases, NumberValueTable,
    ::testing::Values(ValueCase{"25", 25}, ValueCase{"-12", -12}, ValueCase{"0.5", 0.5}, ValueCase{".5", 0.5},
                      ValueCase{"-.25", -0.25}, ValueCase{"1 2 3", 123}, ValueCase{" - 4 . 5", -4.5},
                      ValueCase{"12abc", 12}, ValueCase{"abc", 0}, ValueCase{"-", 0}, ValueCase{"", 0},
                      ValueCase{".", 0}, ValueCase{"1e5", 1e5}, ValueCase{"1E+15", 1e15},
                      ValueCase{"2.5E-3", 2.5e-3}, ValueCase{"1e", 1}, ValueCase{"1e+", 1},
                      ValueCase{"7.4", 7.4}, ValueCase{"+8", 8}, ValueCase{"1.2.3", 1.2}, ValueCase{"0", 0},
                      ValueCase{"-0", 0}, ValueCase{"9E+99", 9e99}, ValueCase{"1e0000000000000005", 1e5},
                      ValueCase{"1e-999", 0}, ValueCase{"999999999999999", 999999999999999},
                      ValueCase{"3d2", 300}));

TEST(NumberValue, OutOfRangeGivesTheLargestFiniteNumber) {
  EXPECT_EQ(numberValue("1e999"), std::numeric_limits<double>::max());
  EXPECT_EQ(numberValue("-1e999"), -std::numeric_limits<double>::max());
}

TEST(NumberValue, VeryLongTextsEndAndReadTheirLeadingNumber) {
  EXPECT_EQ(numberValue(std::string(100000, '7').substr(0, 3) + std::string(100000, 'x')), 777);
  EXPECT_TRUE(std::isfinite(numberValue(std::string(5000, '9'))));
  EXPECT_EQ(numberValue(std::string(100000, ' ') + "42"), 42);
}

// What numberText writes reads back as the number it shows.
TEST(NumberTextRoundTrip, TextReadsBackAsTheSameNumber) {
  std::mt19937_64 gen(7);
  std::uniform_real_distribution<double> mantissa(-10, 10);
  std::uniform_int_distribution<int> exponent(-30, 300);
  for (int i = 0; i < 20000; ++i) {
    const double x = mantissa(gen) * std::pow(10.0, exponent(gen));
    if (!std::isfinite(x)) continue;
    const std::string text = numberText(x);
    ASSERT_EQ(numberText(numberValue(text)), text) << x;
    ASSERT_NEAR(numberValue(text), x, std::fabs(x) * 1e-14) << text;
  }
}

// A bounded random-text stand-in for the fuzzer that runs in every build.
TEST(NumberValue, RandomTextsNeverFail) {
  std::mt19937 gen(11);
  const std::string alphabet = "0123456789+-.eEdD xa\t";
  std::uniform_int_distribution<std::size_t> pick(0, alphabet.size() - 1);
  std::uniform_int_distribution<int> length(0, 40);
  for (int i = 0; i < 20000; ++i) {
    std::string text;
    for (int k = length(gen); k > 0; --k) text += alphabet[pick(gen)];
    const double value = numberValue(text);
    ASSERT_FALSE(std::isnan(value)) << text;
    if (std::isfinite(value)) {
      ASSERT_EQ(numberText(numberValue(numberText(value))), numberText(value)) << text;
    }
  }
}

}  // namespace
}  // namespace velmora
