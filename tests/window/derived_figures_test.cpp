// The figures of the main page through the window: labels, widths, fit test,
// capacity, counting texts and the print-count synchronisation.
#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>
#include <QSignalBlocker>

#include <string>

#include "case_names.h"
#include "core/scripted_random.h"
#include "gui_support.h"
#include "layout/number_widths.h"
#include "layout/page_geometry.h"
#include "shared/number_text.h"
#include "shared/progression.h"

namespace velmora::test {
namespace {

// One row of the table: the order n, the starting number s and the distance d go in, the remaining
// fields are what the window must show. The row start_up, for example, gives a last number of 1 +
// 24 · 1 = 25 and a total of 5 · 1 + 60 · 1 = 65, since the 25 numbers of a square of order 5 are
// spread over five rows.
struct FigureCase {
  const char* name;
  int n;
  double s, d;
  const char* magicLabel;
  const char* lastLabel;
  // numberWidth counts characters, cellWidth pixels. Up to three characters share the cell of 24
  // pixels, beyond that a character adds 8: 4 gives 32, 9 gives 72. With a negative start the sign
  // counts as an extra place, so −5 … 19 has width 3.
  int numberWidth, cellWidth;
  bool fits;
  int capacity;
};

void PrintTo(const FigureCase& c, std::ostream* os) { *os << c.name; }

class DerivedFigures : public WindowTest, public ::testing::WithParamInterface<FigureCase> {};

// The settings are assigned directly, not typed, so the test itself calls for the labels and then
// for the layout before it looks at either. The rows sit on both sides of each switch: a total of
// 11 characters is written out and one of 12 is {very large!}, while the last number is still
// written with 7 characters and no longer with 9.
TEST_P(DerivedFigures, LabelsWidthsFitAndCapacityFollowTheSquare) {
  const FigureCase& c = GetParam();
  w().mainPageSettings().squareSize = c.n;
  w().mainPageSettings().startNumber = c.s;
  w().mainPageSettings().numberStep = c.d;
  w().showMagicTotalAndLastNumber();
  w().layoutUpdate();
  EXPECT_EQ(textOf(magicTotalLabel()), c.magicLabel);
  EXPECT_EQ(textOf(lastNumberLabel()), c.lastLabel);
  // This width comes straight from the row, without the window. In inner_fraction_longest it is 4
  // although both ends, 0.5 and 6.5, have three characters, because numbers in between such as
  // 0.75 are longer.
  EXPECT_EQ(layout::numberWidthOf(c.n, c.s, c.d).width, c.numberWidth);
  EXPECT_EQ(w().cellWidth(), c.cellWidth);
  EXPECT_EQ(practiceButton()->isEnabled(), c.fits);
  // isHidden() asks for the label's own state, so the answer does not depend on whether its
  // parents are on screen.
  EXPECT_EQ(!largerThanPageLabel()->isHidden(), !c.fits);
  EXPECT_EQ(w().pageCapacity, c.capacity);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Cases, DerivedFigures, ::testing::Values(
    FigureCase{"start_up",                    5,  1,         1,    "Magic Total = 65",             "Last number equals: 25",       2,  24, true,  25},
    FigureCase{"order_29",                    29, 1,         1,    "Magic Total = 12209",          "Last number equals: 841",      3,  24, true,  1},
    FigureCase{"order_31",                    31, 1,         1,    "Magic Total = 14911",          "Last number equals: 961",      3,  24, false, 1},
    FigureCase{"nine_digit_start",            5,  123456789, 1,    "Magic Total = 617284005",      "Last number is {very large!}", 9,  72, true,  5},
    FigureCase{"seven_character_last_number", 5,  1234500,   1,    "Magic Total = 6172560",        "Last number equals: 1234524",  7,  56, true,  10},
    FigureCase{"total_of_11_characters",      5,  2e9,       1,    "Magic Total = 10000000060",    "Last number is {very large!}", 10, 80, true,  5},
    FigureCase{"total_of_12_characters",      5,  2e10,      1,    "Magic Total is {very large!}", "Last number is {very large!}", 11, 88, true,  5},
    FigureCase{"minus_five",                  5,  -5,        1,    "Magic Total = 35",             "Last number equals: 19",       3,  24, true,  25},
    FigureCase{"minus_hundred_by_ten",        5,  -100,      10,   "Magic Total = 100",            "Last number equals: 140",      4,  32, true,  20},
    FigureCase{"both_ends_negative",          5,  -50,       1,    "Magic Total = -190",           "Last number equals: -26",      3,  24, true,  25},
    FigureCase{"inner_fraction_longest",      5,  0.5,       0.25, "Magic Total = 17.5",           "Last number equals: 6.5",      4,  32, true,  20},
    FigureCase{"thousand_at_29",              29, 1000,      1,    "Magic Total = 41180",          "Last number equals: 1840",     4,  32, false, 1},
    FigureCase{"thousandths_from_zero",       5,  0,         1e-3, "Magic Total = 0.06",           "Last number equals: 0.024",    5,  40, true,  15},
    FigureCase{"distance_of_1E_minus_20",     5,  0,         1e-20, "Magic Total = 6E-19",         "Last number equals: 2.4E-19",  7,  56, true,  10},
    FigureCase{"distance_of_1E_minus_15",     5,  0,         1e-15, "Magic Total = 6E-14",         "Last number equals: 2.4E-14",  7,  56, true,  10}),
    test::CaseName());
// clang-format on

TEST_F(WindowTest, RunFormKeepsTheDigitsWithoutTheSign) {
  // digits is the longer text of the two ends without a sign, width the room a cell needs. They
  // part in two rows: −5 … 19 has 2 digits but width 3 for the sign, and 0.5 … 6.5 has 3 at its
  // ends but width 4 for numbers like 0.75.
  const struct {
    double s, d;
    int digits, width;
  } table[] = {
      // clang-format off
      {-5,   1,    2, 3},
      {1000, 1,    4, 4},
      {0.5,  0.25, 3, 4},
      {1,    1,    2, 2},
      // clang-format on
  };
  // The settings of a run that started before: the main page's figures
  // must leave what the engine builds from alone.
  RunSettings runBefore = w().settings();
  // The 7 is a marker: no row of the table starts there, so if the layout wrote a main-page start
  // into the engine, the last check of the loop would see it.
  runBefore.startNumber = 7;
  w().engine().useSettings(runBefore);
  for (const auto& row : table) {
    w().mainPageSettings().startNumber = row.s;
    w().mainPageSettings().numberStep = row.d;
    const RunSettings& s = w().settings();
    EXPECT_EQ(endsTextLength(s.squareSize, s.startNumber, s.numberStep), row.digits) << row.s;
    EXPECT_EQ(layout::numberWidthOf(s.squareSize, s.startNumber, s.numberStep).width, row.width) << row.s;
    // The random start is not ticked here, so the width for a run has to equal the plain width of
    // the row's own numbers.
    EXPECT_EQ(layout::runCellWidth(s.squareSize, s.startNumber, s.numberStep, w().randomStartInputs()),
              page::cellWidthFor(row.width))
        << row.s;
    w().layoutUpdate();
    EXPECT_EQ(w().engine().settings().startNumber, 7) << "the layout form leaves the run's settings alone";
  }
}

// Random starts shift a fractional progression by whole steps: every square a
// run can draw must fit the cells the run sized at its start.
TEST_F(WindowTest, RunFormSizesCellsForEveryRandomStartOfAFractionalProgression) {
  const struct {
    int n;
    double s, d;
    const char* count;
  } table[] = {
      // clang-format off
      {5, 0.5,  0.25, "1000"},
      {5, 0.5,  0.25, "10"},
      {7, -3.5, 0.5,  "100000"},
      {5, 1,    0.1,  "50"},
      // clang-format on
  };
  for (const auto& row : table) {
    SCOPED_TRACE(row.count);
    w().mainPageSettings().squareSize = row.n;
    w().mainPageSettings().startNumber = row.s;
    w().mainPageSettings().numberStep = row.d;
    // The tick and the count are set in the boxes because randomStartInputs() reports what the
    // boxes hold. The count stays text up to that point.
    randomStartBox()->setChecked(true);
    randomStartCountBox()->setText(QString::fromLatin1(row.count));
    // The width is taken once, before a start is drawn, and then held against the squares of all
    // three draws below.
    const int cellWidth = layout::runCellWidth(row.n, row.s, row.d, w().randomStartInputs());
    w().engine().useSettings(w().settings());
    // The lowest draw, the middle one and one just below 1, so that both ends of the range of
    // starts are reached.
    for (const double draw : {0.0, 0.5, 0.9999999}) {
      ScriptedRandom draws({draw, draw});
      w().engine().setRandomSource(&draws);
      w().engine().chooseRandomStartNumber();
      // The scripted source lives only for this pass of the loop, so the engine must let go of its
      // pointer before the pass ends.
      w().engine().setRandomSource(nullptr);
      // The n² numbers of the square, from the drawn start upwards. Each is measured, not just the
      // two ends, because with a fraction as distance an inner number can be the longest.
      for (int k = 0; k < row.n * row.n; ++k) {
        const std::string text = numberText(w().engine().squareStart() + row.d * k);
        ASSERT_LE(page::cellWidthFor(static_cast<int>(text.size())), cellWidth)
            << text << " from the start " << numberText(w().engine().squareStart());
      }
    }
  }
}

// Each block sets the order and calls showCountingTexts() itself, as an assignment to the settings
// writes no label. For order 7 the complete count is 196 times the fundamental one, 4 · 49:
// 1555200 · 196 = 304819200.
TEST_F(WindowTest, CountingTextsFollowTheOrder) {
  w().mainPageSettings().squareSize = 7;
  w().showCountingTexts();
  EXPECT_EQ(textOf(countingQuestionLabel()), "How many (7 by 7) \"Complete\" Magic Squares are there?:");
  EXPECT_EQ(textOf(fundamentalSquaresLabel()), "There are 1555200 fundamental squares.");
  EXPECT_EQ(textOf(completeSquaresCountLabel()),
            "Therefore, there are exactly 304819200 \"Complete\" Magic Squares of (7 by 7).");

  w().mainPageSettings().squareSize = 11;
  w().showCountingTexts();
  EXPECT_NE(textOf(shiftedSquaresLabel()).find("= 4.78005276672E+15)."), std::string::npos)
      << textOf(shiftedSquaresLabel());

  // The last order with figures in this test: about 1E+305 still fits a double, whose largest
  // value is near 1.8E+308.
  w().mainPageSettings().squareSize = 97;
  w().showCountingTexts();
  EXPECT_NE(textOf(completeSquaresCountLabel()).find("E+305"), std::string::npos);

  // Once the count is too large, the first label says so and the three that build on it are
  // emptied, so that no figures of order 97 stay behind.
  for (int n : {101, 103}) {
    w().mainPageSettings().squareSize = n;
    w().showCountingTexts();
    EXPECT_EQ(textOf(fundamentalSquaresLabel()), "The number of Squares is too large!");
    EXPECT_EQ(textOf(shiftedSquaresLabel()), "");
    EXPECT_EQ(textOf(rotatedSquaresLabel()), "");
    EXPECT_EQ(textOf(completeSquaresCountLabel()), "");
  }
  // Going back to a small order must replace the message with figures again.
  w().mainPageSettings().squareSize = 5;
  w().showCountingTexts();
  EXPECT_EQ(textOf(fundamentalSquaresLabel()), "There are 576 fundamental squares.");
  EXPECT_EQ(textOf(countingQuestionLabel()), "How many (5 by 5) \"Complete\" Magic Squares are there?:");
}

// Taking the tick off leaves the number alone, and setting it writes the capacity, which is 25 at
// start-up, so the count is the same after both clicks.
TEST_F(WindowTest, FillPageClickedOffAndOnKeepsTheCount) {
  fillPageBox()->click();
  EXPECT_FALSE(fillPageBox()->isChecked());
  EXPECT_EQ(textOf(printCountBox()), "25");
  fillPageBox()->click();
  EXPECT_TRUE(fillPageBox()->isChecked());
  EXPECT_EQ(textOf(printCountBox()), "25");
}

// While the tick is set, a new order writes its own capacity into the box. That write must not
// take the tick off, as a smaller count typed by the user does.
TEST_F(WindowTest, FillPageFollowsTheCapacity) {
  size7Item()->trigger();
  EXPECT_EQ(textOf(printCountBox()), "12");
  EXPECT_TRUE(fillPageBox()->isChecked());
  size5Item()->trigger();
  EXPECT_EQ(textOf(printCountBox()), "25");
  EXPECT_TRUE(fillPageBox()->isChecked());
}

// 10 is below the 12 squares of order 7 and stays. Order 11 has room for 4, so the count is cut,
// and a count equal to the capacity brings the tick back.
TEST_F(WindowTest, SmallerCountStaysUntilTheCapacityCutsIt) {
  retype(printCountBox(), "10");
  EXPECT_FALSE(fillPageBox()->isChecked());
  size7Item()->trigger();
  EXPECT_EQ(textOf(printCountBox()), "10");
  EXPECT_FALSE(fillPageBox()->isChecked());
  size11Item()->trigger();
  EXPECT_EQ(textOf(printCountBox()), "4");
  EXPECT_TRUE(fillPageBox()->isChecked());
}

TEST_F(WindowTest, FillPageTickedByCodeGivesTheSameCount) {
  // Writing the tick from code runs the same handler as a click.
  retype(printCountBox(), "3");
  EXPECT_FALSE(fillPageBox()->isChecked());
  fillPageBox()->setChecked(true);
  EXPECT_EQ(textOf(printCountBox()), "25");
  EXPECT_TRUE(fillPageBox()->isChecked());
}

// The fit test still runs while a side page is open: 1000 … 1840 needs cells of 32 pixels and the
// button goes off at once. Only the warning waits, because it belongs to the main page, and
// appears on the return there.
TEST_F(WindowTest, MenuFitTestLeavesTheWarningOffTheSidePages) {
  retype(startNumberBox(), "1000");
  w().hideMainPage(Velmora::MainPageForm::SidePage);
  w().showInfoPage();
  size29Item()->trigger();
  EXPECT_EQ(w().cellWidth(), 32);
  EXPECT_FALSE(practiceButton()->isEnabled());
  EXPECT_TRUE(largerThanPageLabel()->isHidden());
  w().hideInfoPage();
  w().showMainPage(Velmora::MainPageForm::Return);
  EXPECT_FALSE(largerThanPageLabel()->isHidden());
  EXPECT_FALSE(practiceButton()->isEnabled());
  EXPECT_EQ(textOf(lastNumberLabel()), "Last number equals: 1840");
}

TEST_F(WindowTest, MenuFitTestShowsTheWarningOnTheMainPage) {
  retype(startNumberBox(), "1000");
  size29Item()->trigger();
  EXPECT_FALSE(largerThanPageLabel()->isHidden());
  // With cells of 32 pixels order 23 takes 23 · 32 = 736 and fits, while order 29 would take 928.
  size23Item()->trigger();
  EXPECT_TRUE(largerThanPageLabel()->isHidden());
  EXPECT_TRUE(practiceButton()->isEnabled());
}

}  // namespace
}  // namespace velmora::test

namespace velmora::test {
namespace {

// Writes made by code to the print-count box and "Fill Page" may or may not
// raise their handlers; the counts and ticks come out the same either way.
class CodeWrites : public WindowTest, public ::testing::WithParamInterface<bool> {
 protected:
  // Runs one action, with the signals of both boxes blocked when the parameter is true. The
  // blockers end with their block, so signals flow again before the next expect(). Other boxes
  // keep raising theirs, which is why typing a starting number works in both forms.
  template <typename Step>
  void step(Step&& s) {
    if (GetParam()) {
      const QSignalBlocker quietCount(printCountBox());
      const QSignalBlocker quietTick(fillPageBox());
      s();
    } else {
      s();
    }
  }
  void expect(const char* count, bool ticked) {
    EXPECT_EQ(textOf(printCountBox()), count);
    EXPECT_EQ(fillPageBox()->isChecked(), ticked);
  }
};

// The first count is typed outside step() because it stands for the user, whose typing has to take
// the tick off. After that the capacities are 12, 4, 25 and 20, and the count changes only where
// it is ticked or too large.
TEST_P(CodeWrites, LeaveTheSameCountAndTick) {
  retype(printCountBox(), "10");
  expect("10", false);
  step([&] { size7Item()->trigger(); });
  expect("10", false);
  step([&] { size11Item()->trigger(); });
  expect("4", true);
  step([&] { size5Item()->trigger(); });
  expect("25", true);
  step([&] { retype(startNumberBox(), "1000"); });
  expect("20", true);
  step([&] { fillPageBox()->click(); });
  expect("20", false);
  // The tick was just taken off, but 20 is more than the 9 that fit, so the cut to the capacity
  // sets it again.
  step([&] { retype(sizeBox(), "7"); });  // 1000 … 1048 in cells of 32: three rows of three
  expect("9", true);
}

// True blocks the signals, so it is named Silent.
INSTANTIATE_TEST_SUITE_P(RaisedOrNot, CodeWrites, ::testing::Bool(),
                         [](const auto& p) { return std::string(p.param ? "Silent" : "Raised"); });

}  // namespace
}  // namespace velmora::test
