// The number boxes of the main page, typed key by key, and their
// normalisation when a run starts.
#include <gtest/gtest.h>

#include <QTest>

#include <string>

#include "case_names.h"
#include "gui_support.h"
#include "layout/number_widths.h"

namespace velmora::test {
namespace {

using InputBoxes = WindowTest;

// What a run does with the boxes when it starts, in its order.
void startRun(Velmora& v) {
  v.clampRandomStartCount();
  v.normaliseInputBoxes();
  v.showMagicTotalAndLastNumber();
  layout::computeNumberWidth(v, layout::WidthForm::Run, {v.randomStartTicked(), v.randomStartCountText()});
  layout::computeCellWidth(v);
  v.readRunCounts();
}

TEST_F(InputBoxes, StartingNumberFollowsEveryKey) {
  retype(w().startNumberBox, "");
  EXPECT_EQ(w().startNumber, 0);
  EXPECT_EQ(textOf(w().magicTotalLabel), "Magic Total = 60");
  type(w().startNumberBox, "-");
  EXPECT_EQ(w().startNumber, 0);
  type(w().startNumberBox, "5");
  EXPECT_EQ(textOf(w().startNumberBox), "-5");
  EXPECT_EQ(w().startNumber, -5);
  EXPECT_EQ(textOf(w().magicTotalLabel), "Magic Total = 35");
  EXPECT_EQ(textOf(w().lastNumberLabel), "Last number equals: 19");
  EXPECT_EQ(w().numberWidth, 3);
  EXPECT_EQ(w().cellWidth, 24);
  EXPECT_TRUE(w().practiceButton->isEnabled());
  // A start whose numbers need wider cells moves the fit test and the count.
  retype(w().startNumberBox, "100000000");
  EXPECT_EQ(w().cellWidth, 72);
  EXPECT_EQ(textOf(w().printCountBox), "5");
  EXPECT_TRUE(w().fillPageBox->isChecked());
}

TEST_F(InputBoxes, DistanceZeroIgnoredNegativeTakenUntilARunStarts) {
  retype(w().distanceBox, "0");
  EXPECT_EQ(w().numberStep, 1);
  EXPECT_EQ(textOf(w().lastNumberLabel), "Last number equals: 25");
  retype(w().distanceBox, "-3");
  EXPECT_EQ(w().numberStep, -3);
  EXPECT_EQ(textOf(w().lastNumberLabel), "Last number equals: -71");
  EXPECT_EQ(textOf(w().magicTotalLabel), "Magic Total = -175");
  startRun(w());
  EXPECT_EQ(textOf(w().distanceBox), "1");
  EXPECT_EQ(w().numberStep, 1);
  EXPECT_EQ(textOf(w().lastNumberLabel), "Last number equals: 25");
  EXPECT_EQ(textOf(w().magicTotalLabel), "Magic Total = 65");
}

TEST_F(InputBoxes, DistanceZeroInTheBoxBecomesOneAtRunStart) {
  retype(w().distanceBox, "0");
  startRun(w());
  EXPECT_EQ(textOf(w().distanceBox), "1");
  EXPECT_EQ(w().numberStep, 1);
}

TEST_F(InputBoxes, PrintCountIsCutToTheCapacity) {
  retype(w().printCountBox, "30");
  EXPECT_EQ(textOf(w().printCountBox), "25");
  EXPECT_TRUE(w().fillPageBox->isChecked());
  retype(w().printCountBox, "7");
  EXPECT_FALSE(w().fillPageBox->isChecked());
  retype(w().printCountBox, "25");
  EXPECT_TRUE(w().fillPageBox->isChecked());
}

struct RunStartCase {
  const char* name;
  TextBox* Velmora::*box;
  const char* typed;
  const char* after;
  double printTotal;  // -1: not looked at
  double blankCount;
};

class RunStartTable : public WindowTest, public ::testing::WithParamInterface<RunStartCase> {};

void PrintTo(const RunStartCase& c, std::ostream* os) { *os << c.name << ": \"" << c.typed << '"'; }

TEST_P(RunStartTable, RewritesTheBoxAndTakesItsCount) {
  const RunStartCase& c = GetParam();
  TextBox* box = w().*c.box;
  retype(box, QString::fromUtf8(c.typed));
  startRun(w());
  EXPECT_EQ(textOf(box), c.after);
  if (c.printTotal >= 0) {
    EXPECT_EQ(w().printTotal, c.printTotal);
  }
  if (c.blankCount >= 0) {
    EXPECT_EQ(w().blankCount, c.blankCount);
  }
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(PrintCount, RunStartTable, ::testing::Values(
    RunStartCase{"letters_become_0",       &Velmora::printCountBox, "abc", "0",   0,   100},
    RunStartCase{"fraction_stays",         &Velmora::printCountBox, "2.5", "2.5", 2.5, 100},
    RunStartCase{"trailing_blank_dropped", &Velmora::printCountBox, "12 ", "12",  12,  100}),
    test::CaseName());
INSTANTIATE_TEST_SUITE_P(BlankCount, RunStartTable, ::testing::Values(
    RunStartCase{"zero_becomes_1",             &Velmora::blankCountBox, "0",   "1",   -1, 1},
    RunStartCase{"negative_becomes_1",         &Velmora::blankCountBox, "-4",  "1",   -1, 1},
    RunStartCase{"fraction_below_1_becomes_1", &Velmora::blankCountBox, "0.5", "1",   -1, 1},
    RunStartCase{"letters_become_1",           &Velmora::blankCountBox, "abc", "1",   -1, 1},
    RunStartCase{"fraction_stays",             &Velmora::blankCountBox, "2.5", "2.5", -1, 2.5},
    RunStartCase{"leading_zeros_dropped",      &Velmora::blankCountBox, "007", "7",   -1, 7}),
    test::CaseName());
INSTANTIATE_TEST_SUITE_P(RandomStartCount, RunStartTable, ::testing::Values(
    RunStartCase{"zero_becomes_2",              &Velmora::randomStartCountBox, "0",    "2",    -1, -1},
    RunStartCase{"letters_become_2",            &Velmora::randomStartCountBox, "abc",  "2",    -1, -1},
    RunStartCase{"letters_after_a_number_stay", &Velmora::randomStartCountBox, "5abc", "5abc", -1, -1},
    RunStartCase{"negative_becomes_2",          &Velmora::randomStartCountBox, "-3",   "2",    -1, -1}),
    test::CaseName());
// clang-format on

TEST_F(InputBoxes, RunStartReadsTheBoxesIntoTheFields) {
  retype(w().startNumberBox, "7");
  retype(w().blankCountBox, "12");
  startRun(w());
  EXPECT_EQ(w().startNumber, 7);
  EXPECT_EQ(w().blankCount, 12);
  EXPECT_EQ(w().printTotal, 25);
  EXPECT_EQ(w().numberDigits, 2);
}

TEST_F(InputBoxes, SizeBoxShowsTheOrderInForceAtRunStart) {
  w().size11Item->trigger();
  retype(w().sizeBox, "12");
  EXPECT_EQ(w().squareSize, 11);
  startRun(w());
  EXPECT_EQ(textOf(w().sizeBox), "11");
}

TEST_F(InputBoxes, RandomStartBoxesReachTheEngine) {
  EXPECT_FALSE(w().randomStartTicked());
  w().randomStartBox->click();
  EXPECT_TRUE(w().randomStartTicked());
  retype(w().randomStartCountBox, "25");
  EXPECT_EQ(w().randomStartCountText(), "25");
}

TEST_F(InputBoxes, LengthLimitBindsTypingOnly) {
  retype(w().startNumberBox, "1234567890123");
  EXPECT_EQ(textOf(w().startNumberBox), "123456789");
  retype(w().sizeBox, "12345678");
  EXPECT_EQ(textOf(w().sizeBox), "123456");
  // Code may write a longer text, and it is kept whole.
  w().sizeBox->setText(QStringLiteral("1000003"));
  EXPECT_EQ(textOf(w().sizeBox), "1000003");
  // … but typing cannot lengthen it; deleting still works.
  w().sizeBox->setFocus();
  w().sizeBox->end(false);
  type(w().sizeBox, "9");
  EXPECT_EQ(textOf(w().sizeBox), "1000003");
  key(w().sizeBox, Qt::Key_Backspace);
  EXPECT_EQ(textOf(w().sizeBox), "100000");
  // printCountBox has no limit.
  retype(w().printCountBox, "");
  w().fillPageBox->setChecked(false);
  type(w().printCountBox, "0.000000000001");
  EXPECT_EQ(textOf(w().printCountBox), "0.000000000001");
}

}  // namespace
}  // namespace velmora::test
