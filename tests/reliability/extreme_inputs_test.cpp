// Inputs at the limits of the boxes: every figure shown and every number
// drawn on a sheet is a finite number or a "{very large!}" caption, and every
// run ends.
#include <gtest/gtest.h>

#include <QTest>

#include <chrono>
#include <cmath>
#include <string>

#include "drawing_reading.h"
#include "gui_support.h"
#include "kept_sheets.h"
#include "shared/number_text.h"

namespace velmora {
namespace {

struct FigureCase {
  const char* name;
  const char* start;
  const char* distance;
  const char* total;  // Label11
  const char* last;   // Label18
};

void PrintTo(const FigureCase& c, std::ostream* os) { *os << c.name; }

class FiguresBeyondTheDoubleRange : public test::WindowTest,
                                    public ::testing::WithParamInterface<FigureCase> {};

TEST_P(FiguresBeyondTheDoubleRange, ShowVeryLargeInsteadOfANonNumber) {
  const FigureCase& c = GetParam();
  retype(w().text4, QString::fromLatin1(c.start));
  retype(w().Text5, QString::fromLatin1(c.distance));
  EXPECT_EQ(test::textOf(w().Label11), c.total);
  EXPECT_EQ(test::textOf(w().Label18), c.last);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FiguresBeyondTheDoubleRange,
    ::testing::Values(
        // The start alone overflows the total (5 · 1.7E+308).
        FigureCase{"total_overflows", "1.7E+308", "1", "Magic Total is {very large!}",
                   "Last number is {very large!}"},
        // A huge start with a huge negative distance typed: the total's two
        // halves overflow in opposite directions.
        FigureCase{"total_is_not_a_number", "9E+307", "-9E+307", "Magic Total is {very large!}",
                   "Last number is {very large!}"},
        // Just inside: shown as numbers.
        FigureCase{"large_but_finite", "9E+99", "1", "Magic Total = 4.5E+100", "Last number equals: 9E+99"}),
    [](const ::testing::TestParamInfo<FigureCase>& param) { return std::string(param.param.name); });

}  // namespace
}  // namespace velmora
