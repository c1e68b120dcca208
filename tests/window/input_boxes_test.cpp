// The number boxes of the main page, typed key by key, and their
// normalisation when a run starts.
#include <gtest/gtest.h>

#include <QTest>

#include <string>

#include "case_names.h"
#include "gui_support.h"
#include "layout/number_widths.h"
#include "shared/progression.h"

namespace velmora::test {
namespace {

using InputBoxes = WindowTest;

// What a run does with the boxes when it starts, in its order; the settings
// it reads.
RunSettings startRun(Velmora& v) {
  // The order matters: the boxes are put right first, then the labels are written from the
  // corrected values, and the counts are read last. Reading them earlier would take a blank count
  // of 0 where the run must use 1. The result is a copy, so later typing in the window does not
  // change it.
  v.clampRandomStartCount();
  v.normaliseInputBoxes();
  v.showMagicTotalAndLastNumber();
  RunSettings settings = v.settings();
  v.readRunCounts(settings);
  return settings;
}

// An empty box and a lone minus sign both count as 0, which leaves a total of 5 · 0 + 60 = 60.
// type() adds to what is there, so the 5 after the minus makes −5, and the total falls by 25 to
// 35.
TEST_F(InputBoxes, StartingNumberFollowsEveryKey) {
  retype(startNumberBox(), "");
  EXPECT_EQ(w().settings().startNumber, 0);
  EXPECT_EQ(textOf(magicTotalLabel()), "Magic Total = 60");
  type(startNumberBox(), "-");
  EXPECT_EQ(w().settings().startNumber, 0);
  type(startNumberBox(), "5");
  EXPECT_EQ(textOf(startNumberBox()), "-5");
  EXPECT_EQ(w().settings().startNumber, -5);
  EXPECT_EQ(textOf(magicTotalLabel()), "Magic Total = 35");
  EXPECT_EQ(textOf(lastNumberLabel()), "Last number equals: 19");
  const RunSettings& s = w().settings();
  EXPECT_EQ(layout::numberWidthOf(s.squareSize, s.startNumber, s.numberStep).width, 3);
  EXPECT_EQ(w().cellWidth(), 24);
  EXPECT_TRUE(practiceButton()->isEnabled());
  // A start whose numbers need wider cells moves the fit test and the count.
  retype(startNumberBox(), "100000000");
  // Nine digits need 9 · 8 = 72 pixels, which leaves room for 5 squares, and the ticked count
  // follows without a further call.
  EXPECT_EQ(w().cellWidth(), 72);
  EXPECT_EQ(textOf(printCountBox()), "5");
  EXPECT_TRUE(fillPageBox()->isChecked());
}

// A typed 0 leaves the previous distance of 1 in force. A negative one is used for the figures at
// once, 1 − 24 · 3 = −71 and 5 − 60 · 3 = −175, and only the run start turns it into 1, in the box
// and in the setting.
TEST_F(InputBoxes, DistanceZeroIgnoredNegativeTakenUntilARunStarts) {
  retype(distanceBox(), "0");
  EXPECT_EQ(w().settings().numberStep, 1);
  EXPECT_EQ(textOf(lastNumberLabel()), "Last number equals: 25");
  retype(distanceBox(), "-3");
  EXPECT_EQ(w().settings().numberStep, -3);
  EXPECT_EQ(textOf(lastNumberLabel()), "Last number equals: -71");
  EXPECT_EQ(textOf(magicTotalLabel()), "Magic Total = -175");
  startRun(w());
  EXPECT_EQ(textOf(distanceBox()), "1");
  EXPECT_EQ(w().settings().numberStep, 1);
  EXPECT_EQ(textOf(lastNumberLabel()), "Last number equals: 25");
  EXPECT_EQ(textOf(magicTotalLabel()), "Magic Total = 65");
}

// The setting was 1 all along, as the 0 was ignored. What the run start has to mend is the text in
// the box.
TEST_F(InputBoxes, DistanceZeroInTheBoxBecomesOneAtRunStart) {
  retype(distanceBox(), "0");
  startRun(w());
  EXPECT_EQ(textOf(distanceBox()), "1");
  EXPECT_EQ(w().settings().numberStep, 1);
}

// A count above the capacity is cut while typing and ends up ticked. Typing exactly the capacity
// sets the tick as well, without a click on it.
TEST_F(InputBoxes, PrintCountIsCutToTheCapacity) {
  retype(printCountBox(), "30");
  EXPECT_EQ(textOf(printCountBox()), "25");
  EXPECT_TRUE(fillPageBox()->isChecked());
  retype(printCountBox(), "7");
  EXPECT_FALSE(fillPageBox()->isChecked());
  retype(printCountBox(), "25");
  EXPECT_TRUE(fillPageBox()->isChecked());
}

struct RunStartCase {
  const char* name;
  // A pointer to a member function, called on the fixture in the test body. The rows are built
  // before a window exists, so they can name a box but not hold one.
  ControlLookup<TextBox> box;
  const char* typed;
  const char* after;
  // The marker is negative because 0 is a real expectation: letters in the print count give 0.
  // blankCount uses −1 in the same way, and its 100 in the print-count rows is what the untouched
  // box yields.
  double printTotal;  // -1: not looked at
  double blankCount;
};

class RunStartTable : public WindowTest, public ::testing::WithParamInterface<RunStartCase> {};

void PrintTo(const RunStartCase& c, std::ostream* os) { *os << c.name << ": \"" << c.typed << '"'; }

TEST_P(RunStartTable, RewritesTheBoxAndTakesItsCount) {
  const RunStartCase& c = GetParam();
  TextBox* box = (this->*c.box)();
  retype(box, QString::fromUtf8(c.typed));
  const RunSettings run = startRun(w());
  EXPECT_EQ(textOf(box), c.after);
  if (c.printTotal >= 0) {
    EXPECT_EQ(run.printTotal, c.printTotal);
  }
  if (c.blankCount >= 0) {
    EXPECT_EQ(run.blankCount, c.blankCount);
  }
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(PrintCount, RunStartTable, ::testing::Values(
    RunStartCase{"letters_become_0",       &WindowControls::printCountBox, "abc", "0",   0,   100},
    RunStartCase{"fraction_stays",         &WindowControls::printCountBox, "2.5", "2.5", 2.5, 100},
    RunStartCase{"trailing_blank_dropped", &WindowControls::printCountBox, "12 ", "12",  12,  100}),
    test::CaseName());
// Values below 1 become 1, but 2.5 is kept, so the count is not rounded. 007 shows that the box is
// rewritten from the number and not left as typed.
INSTANTIATE_TEST_SUITE_P(BlankCount, RunStartTable, ::testing::Values(
    RunStartCase{"zero_becomes_1",             &WindowControls::blankCountBox, "0",   "1",   -1, 1},
    RunStartCase{"negative_becomes_1",         &WindowControls::blankCountBox, "-4",  "1",   -1, 1},
    RunStartCase{"fraction_below_1_becomes_1", &WindowControls::blankCountBox, "0.5", "1",   -1, 1},
    RunStartCase{"letters_become_1",           &WindowControls::blankCountBox, "abc", "1",   -1, 1},
    RunStartCase{"fraction_stays",             &WindowControls::blankCountBox, "2.5", "2.5", -1, 2.5},
    RunStartCase{"leading_zeros_dropped",      &WindowControls::blankCountBox, "007", "7",   -1, 7}),
    test::CaseName());
// Both counts are −1, so only the text of the box is checked. 5abc stays as typed because it
// begins with a usable number, while abc has none and becomes 2.
INSTANTIATE_TEST_SUITE_P(RandomStartCount, RunStartTable, ::testing::Values(
    RunStartCase{"zero_becomes_2",              &WindowControls::randomStartCountBox, "0",    "2",    -1, -1},
    RunStartCase{"letters_become_2",            &WindowControls::randomStartCountBox, "abc",  "2",    -1, -1},
    RunStartCase{"letters_after_a_number_stay", &WindowControls::randomStartCountBox, "5abc", "5abc", -1, -1},
    RunStartCase{"negative_becomes_2",          &WindowControls::randomStartCountBox, "-3",   "2",    -1, -1}),
    test::CaseName());
// clang-format on

TEST_F(InputBoxes, RunStartReadsTheBoxesIntoTheFields) {
  retype(startNumberBox(), "7");
  retype(blankCountBox(), "12");
  const RunSettings run = startRun(w());
  EXPECT_EQ(run.startNumber, 7);
  EXPECT_EQ(run.blankCount, 12);
  EXPECT_EQ(run.printTotal, 25);
  // The numbers run from 7 to 7 + 24 = 31, so the longer end has two digits.
  EXPECT_EQ(endsTextLength(run.squareSize, run.startNumber, run.numberStep), 2);
}

// The typed 12 is not taken as an order: the setting stays at 11 while the box still shows 12,
// until the run start writes the order in force back.
TEST_F(InputBoxes, SizeBoxShowsTheOrderInForceAtRunStart) {
  size11Item()->trigger();
  retype(sizeBox(), "12");
  EXPECT_EQ(w().settings().squareSize, 11);
  startRun(w());
  EXPECT_EQ(textOf(sizeBox()), "11");
}

TEST_F(InputBoxes, RandomStartBoxesReachTheEngine) {
  EXPECT_FALSE(w().randomStartInputs().ticked);
  randomStartBox()->click();
  EXPECT_TRUE(w().randomStartInputs().ticked);
  retype(randomStartCountBox(), "25");
  // The count is handed on as text, not as a number.
  EXPECT_EQ(w().randomStartInputs().countText, "25");
}

TEST_F(InputBoxes, LengthLimitBindsTypingOnly) {
  retype(startNumberBox(), "1234567890123");
  EXPECT_EQ(textOf(startNumberBox()), "123456789");
  retype(sizeBox(), "12345678");
  EXPECT_EQ(textOf(sizeBox()), "123456");
  // Code may write a longer text, and it is kept whole.
  sizeBox()->setText(QStringLiteral("1000003"));
  EXPECT_EQ(textOf(sizeBox()), "1000003");
  // … but typing cannot lengthen it; deleting still works.
  sizeBox()->setFocus();
  // Puts the cursor at the end with nothing selected. A selection would be replaced by the typed
  // 9, and the text would then not grow.
  sizeBox()->end(false);
  type(sizeBox(), "9");
  EXPECT_EQ(textOf(sizeBox()), "1000003");
  key(sizeBox(), Qt::Key_Backspace);
  EXPECT_EQ(textOf(sizeBox()), "100000");
  // printCountBox has no limit.
  retype(printCountBox(), "");
  fillPageBox()->setChecked(false);
  type(printCountBox(), "0.000000000001");
  EXPECT_EQ(textOf(printCountBox()), "0.000000000001");
}

}  // namespace
}  // namespace velmora::test
