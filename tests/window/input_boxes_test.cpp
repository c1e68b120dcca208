// The number boxes of the main page, typed key by key, and their
// normalisation when a run starts.
#include <gtest/gtest.h>

#include <QTest>

#include <string>

#include "case_names.h"
#include "gui_support.h"

namespace velmora::test {
namespace {

using InputBoxes = WindowTest;

// What a run does with the boxes when it starts, in its order.
void startRun(Velmora& v) {
  v.clampRandomStartCount();
  v.normaliseInputBoxes();
  v.showMagicTotalAndLastNumber();
  v.computeNumberWidth(Velmora::WidthForm::Run);
  v.computeCellWidth();
  v.readRunCounts();
}

TEST_F(InputBoxes, StartingNumberFollowsEveryKey) {
  retype(w().text4, "");
  EXPECT_EQ(w().startNumber, 0);
  EXPECT_EQ(textOf(w().Label11), "Magic Total = 60");
  type(w().text4, "-");
  EXPECT_EQ(w().startNumber, 0);
  type(w().text4, "5");
  EXPECT_EQ(textOf(w().text4), "-5");
  EXPECT_EQ(w().startNumber, -5);
  EXPECT_EQ(textOf(w().Label11), "Magic Total = 35");
  EXPECT_EQ(textOf(w().Label18), "Last number equals: 19");
  EXPECT_EQ(w().numberWidth, 3);
  EXPECT_EQ(w().cellWidth, 24);
  EXPECT_TRUE(w().Command4->isEnabled());
  // A start whose numbers need wider cells moves the fit test and the count.
  retype(w().text4, "100000000");
  EXPECT_EQ(w().cellWidth, 72);
  EXPECT_EQ(textOf(w().Text1), "5");
  EXPECT_TRUE(w().Check12->isChecked());
}

TEST_F(InputBoxes, DistanceZeroIgnoredNegativeTakenUntilARunStarts) {
  retype(w().Text5, "0");
  EXPECT_EQ(w().numberStep, 1);
  EXPECT_EQ(textOf(w().Label18), "Last number equals: 25");
  retype(w().Text5, "-3");
  EXPECT_EQ(w().numberStep, -3);
  EXPECT_EQ(textOf(w().Label18), "Last number equals: -71");
  EXPECT_EQ(textOf(w().Label11), "Magic Total = -175");
  startRun(w());
  EXPECT_EQ(textOf(w().Text5), "1");
  EXPECT_EQ(w().numberStep, 1);
  EXPECT_EQ(textOf(w().Label18), "Last number equals: 25");
  EXPECT_EQ(textOf(w().Label11), "Magic Total = 65");
}

TEST_F(InputBoxes, DistanceZeroInTheBoxBecomesOneAtRunStart) {
  retype(w().Text5, "0");
  startRun(w());
  EXPECT_EQ(textOf(w().Text5), "1");
  EXPECT_EQ(w().numberStep, 1);
}

TEST_F(InputBoxes, PrintCountIsCutToTheCapacity) {
  retype(w().Text1, "30");
  EXPECT_EQ(textOf(w().Text1), "25");
  EXPECT_TRUE(w().Check12->isChecked());
  retype(w().Text1, "7");
  EXPECT_FALSE(w().Check12->isChecked());
  retype(w().Text1, "25");
  EXPECT_TRUE(w().Check12->isChecked());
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
    RunStartCase{"letters_become_0",       &Velmora::Text1, "abc", "0",   0,   100},
    RunStartCase{"fraction_stays",         &Velmora::Text1, "2.5", "2.5", 2.5, 100},
    RunStartCase{"trailing_blank_dropped", &Velmora::Text1, "12 ", "12",  12,  100}),
    test::CaseName());
INSTANTIATE_TEST_SUITE_P(BlankCount, RunStartTable, ::testing::Values(
    RunStartCase{"zero_becomes_1",             &Velmora::Text3, "0",   "1",   -1, 1},
    RunStartCase{"negative_becomes_1",         &Velmora::Text3, "-4",  "1",   -1, 1},
    RunStartCase{"fraction_below_1_becomes_1", &Velmora::Text3, "0.5", "1",   -1, 1},
    RunStartCase{"letters_become_1",           &Velmora::Text3, "abc", "1",   -1, 1},
    RunStartCase{"fraction_stays",             &Velmora::Text3, "2.5", "2.5", -1, 2.5},
    RunStartCase{"leading_zeros_dropped",      &Velmora::Text3, "007", "7",   -1, 7}),
    test::CaseName());
INSTANTIATE_TEST_SUITE_P(RandomStartCount, RunStartTable, ::testing::Values(
    RunStartCase{"zero_becomes_2",              &Velmora::Text7, "0",    "2",    -1, -1},
    RunStartCase{"letters_become_2",            &Velmora::Text7, "abc",  "2",    -1, -1},
    RunStartCase{"letters_after_a_number_stay", &Velmora::Text7, "5abc", "5abc", -1, -1},
    RunStartCase{"negative_becomes_2",          &Velmora::Text7, "-3",   "2",    -1, -1}),
    test::CaseName());
// clang-format on

TEST_F(InputBoxes, RunStartReadsTheBoxesIntoTheFields) {
  retype(w().text4, "7");
  retype(w().Text3, "12");
  startRun(w());
  EXPECT_EQ(w().startNumber, 7);
  EXPECT_EQ(w().blankCount, 12);
  EXPECT_EQ(w().printTotal, 25);
  EXPECT_EQ(w().squaresDone, 0);
  EXPECT_EQ(w().numberDigits, 2);
}

TEST_F(InputBoxes, SizeBoxShowsTheOrderInForceAtRunStart) {
  w().sqr11->trigger();
  retype(w().Text2, "12");
  EXPECT_EQ(w().squareSize, 11);
  startRun(w());
  EXPECT_EQ(textOf(w().Text2), "11");
}

TEST_F(InputBoxes, RandomStartBoxesReachTheEngine) {
  EXPECT_FALSE(w().randomStartTicked());
  w().Check1->click();
  EXPECT_TRUE(w().randomStartTicked());
  retype(w().Text7, "25");
  EXPECT_EQ(w().randomStartCountText(), "25");
}

TEST_F(InputBoxes, LengthLimitBindsTypingOnly) {
  retype(w().text4, "1234567890123");
  EXPECT_EQ(textOf(w().text4), "123456789");
  retype(w().Text2, "12345678");
  EXPECT_EQ(textOf(w().Text2), "123456");
  // Code may write a longer text, and it is kept whole.
  w().Text2->setText(QStringLiteral("1000003"));
  EXPECT_EQ(textOf(w().Text2), "1000003");
  // … but typing cannot lengthen it; deleting still works.
  w().Text2->setFocus();
  w().Text2->end(false);
  type(w().Text2, "9");
  EXPECT_EQ(textOf(w().Text2), "1000003");
  key(w().Text2, Qt::Key_Backspace);
  EXPECT_EQ(textOf(w().Text2), "100000");
  // Text1 has no limit.
  retype(w().Text1, "");
  w().Check12->setChecked(false);
  type(w().Text1, "0.000000000001");
  EXPECT_EQ(textOf(w().Text1), "0.000000000001");
}

}  // namespace
}  // namespace velmora::test
