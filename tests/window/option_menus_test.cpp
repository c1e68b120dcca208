// The option menus and the properties page against the real window: the
// radio groups, the line and shape check boxes (clicked by the mouse, and
// again as on a platform that reports no tick written by code), "Done", and
// the shape levels that a run reads.
#include <gtest/gtest.h>

#include <QAction>
#include <QSignalBlocker>
#include <QTest>

#include <array>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "gui_support.h"

namespace velmora::test {
namespace {

using OptionsTest = WindowTest;

// The ticks of mainLinesBox … allScatteredCrossLinesBox as ten characters, '1' ticked, '.' not.
std::string ticks(Velmora& w) {
  std::string out;
  for (CheckBox* box :
       {w.mainLinesBox, w.allDiagonalsBox, w.onlyMainCrossDiagonalsBox, w.allCrossDiagonalsBox,
        w.onlyMainCrossLinesBox, w.allCrossLinesBox, w.onlyMainScatteredCrossDiagonalsBox,
        w.allScatteredCrossDiagonalsBox, w.onlyMainScatteredCrossLinesBox, w.allScatteredCrossLinesBox}) {
    out += box->isChecked() ? '1' : '.';
  }
  return out;
}

// mainLinesProperty, allDiagonalsProperty and the four shape levels, in the
// order cross-diagonals, cross-lines, scattered cross-diagonals, scattered
// cross-lines.
std::array<int, 6> fields(const Velmora& w) {
  return {w.mainLinesProperty,
          w.allDiagonalsProperty,
          static_cast<int>(w.crossDiagonalsProperty),
          static_cast<int>(w.crossLinesProperty),
          static_cast<int>(w.scatteredCrossDiagonalsProperty),
          static_cast<int>(w.scatteredCrossLinesProperty)};
}

void clickWithMouse(QWidget* widget) {
  ASSERT_TRUE(widget->isVisible() && widget->isEnabled()) << widget->objectName().toStdString();
  QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center());
}

TEST_F(OptionsTest, StartUpTicksTheDefaultsAndSetsTheirFields) {
  EXPECT_TRUE(w().printBothItem->isChecked());
  EXPECT_FALSE(w().printCompletedItem->isChecked());
  EXPECT_FALSE(w().printPuzzlesItem->isChecked());
  EXPECT_TRUE(w().highlightYesItem->isChecked());
  EXPECT_FALSE(w().highlightNoItem->isChecked());
  EXPECT_TRUE(w().challengingItem->isChecked());
  EXPECT_FALSE(w().easyItem->isChecked());
  EXPECT_EQ(ticks(w()), "1.........");
  EXPECT_EQ(w().printMode, PrintMode::Both);
  EXPECT_TRUE(w().highlightAnswers);
  EXPECT_EQ(w().difficultyLevel, DifficultyLevel::Challenging);
  EXPECT_EQ(fields(w()), (std::array<int, 6>{1, 0, 0, 0, 0, 0}));
}

// --- radio menus ---

struct RadioCase {
  const char* item;
  QAction* Velmora::*action;
  // The field the item sets, read as a number, and its value once chosen.
  int (*field)(const VelmoraState&);
  int value;
  std::vector<QAction * Velmora::*> group;  // every item of the group, this one included
};

void PrintTo(const RadioCase& c, std::ostream* os) { *os << c.item; }

class RadioMenuTest : public WindowTest, public ::testing::WithParamInterface<RadioCase> {};

std::string marks(Velmora& w, const std::vector<QAction * Velmora::*>& group) {
  std::string out;
  for (QAction* Velmora::*item : group) out += (w.*item)->isChecked() ? '1' : '.';
  return out;
}

TEST_P(RadioMenuTest, ChosenOnceAndTwiceAfterEveryOtherItem) {
  const RadioCase& c = GetParam();
  std::string wanted;
  for (QAction* Velmora::*item : c.group) wanted += item == c.action ? '1' : '.';
  for (QAction* Velmora::*other : c.group) {
    if (other == c.action) continue;
    (w().*other)->trigger();
    ASSERT_NE(c.field(w()), c.value) << "choosing another item leaves another value";
    (w().*c.action)->trigger();
    EXPECT_EQ(c.field(w()), c.value);
    EXPECT_EQ(marks(w(), c.group), wanted);
    (w().*c.action)->trigger();
    EXPECT_EQ(c.field(w()), c.value);
    EXPECT_EQ(marks(w(), c.group), wanted) << "chosen twice, the mark stays";
  }
}

using V = Velmora;
const std::vector<QAction* V::*> kPrintGroup = {&V::printCompletedItem, &V::printPuzzlesItem,
                                                &V::printBothItem};
const std::vector<QAction* V::*> kHighlightGroup = {&V::highlightYesItem, &V::highlightNoItem};
const std::vector<QAction* V::*> kDifficultyGroup = {&V::easyItem, &V::challengingItem};
int printModeOf(const VelmoraState& s) { return static_cast<int>(s.printMode); }
int highlightOf(const VelmoraState& s) { return s.highlightAnswers ? 1 : 0; }
int difficultyOf(const VelmoraState& s) { return static_cast<int>(s.difficultyLevel); }

// clang-format off
INSTANTIATE_TEST_SUITE_P(Groups, RadioMenuTest, ::testing::Values(
    RadioCase{"printCompletedItem",     &V::printCompletedItem,     printModeOf, 0, kPrintGroup},
    RadioCase{"printPuzzlesItem",     &V::printPuzzlesItem,     printModeOf, 1, kPrintGroup},
    RadioCase{"printBothItem",        &V::printBothItem,        printModeOf, 2, kPrintGroup},
    RadioCase{"highlighted",  &V::highlightYesItem,  highlightOf, 1, kHighlightGroup},
    RadioCase{"highlightNoItem", &V::highlightNoItem, highlightOf, 0, kHighlightGroup},
    RadioCase{"easy",         &V::easyItem,         difficultyOf, 1, kDifficultyGroup},
    RadioCase{"challenging",  &V::challengingItem,  difficultyOf, 3, kDifficultyGroup}),
    [](const auto& p) { return std::string(p.param.item); });
// clang-format on

TEST_F(OptionsTest, EasyChosenTwiceStaysChosen) {
  w().easyItem->trigger();
  w().easyItem->trigger();
  EXPECT_EQ(w().difficultyLevel, DifficultyLevel::Easy);
  EXPECT_TRUE(w().easyItem->isChecked());
  EXPECT_FALSE(w().challengingItem->isChecked());
}

// --- the check boxes of the properties page ---

// How the platform reports a tick written by code: like a click (the real
// window), or not at all (every box quiet while a handler runs).
enum class CodeTicks { RaiseHandlers, Silent };
void PrintTo(CodeTicks mode, std::ostream* os) { *os << (mode == CodeTicks::Silent ? "silent" : "raised"); }

struct BoxCase {
  const char* name;
  std::vector<int> clicks;  // box numbers 2 … 11, in order
  bool pressDone;
  const char* ticks;  // mainLinesBox … allScatteredCrossLinesBox afterwards
  std::array<int, 6> fields;
};

void PrintTo(const BoxCase& c, std::ostream* os) { *os << c.name; }

// clang-format off
const BoxCase kBoxCases[] = {
  {"onlyMainCrossDiagonalsBox",                             {4},           false, "1.1.......", {1, 0, 1, 0, 0, 0}},
  {"Check5WhileCheck4Ticked",            {4, 5},        false, "1..1......", {1, 0, 2, 0, 0, 0}},
  {"Check5ThenUnticked",                 {4, 5, 5},     false, "1.........", {1, 0, 0, 0, 0, 0}},
  {"Check4WhileCheck5Ticked",            {5, 4},        false, "1.1.......", {1, 0, 1, 0, 0, 0}},
  {"Check7WhileCheck6Ticked",            {6, 7},        false, "1....1....", {1, 0, 0, 2, 0, 0}},
  {"Check6WhileCheck7Ticked",            {7, 6},        false, "1...1.....", {1, 0, 0, 1, 0, 0}},
  {"Check9WhileCheck8Ticked",            {8, 9},        false, "1......1..", {1, 0, 0, 0, 2, 0}},
  {"Check8WhileCheck9Ticked",            {9, 8},        false, "1.....1...", {1, 0, 0, 0, 1, 0}},
  {"Check11WhileCheck10Ticked",          {10, 11},      false, "1........1", {1, 0, 0, 0, 0, 2}},
  {"Check10WhileCheck11Ticked",          {11, 10},      false, "1.......1.", {1, 0, 0, 0, 0, 1}},
  {"Check10Unticked",                    {10, 10},      false, "1.........", {1, 0, 0, 0, 0, 0}},
  {"FourPairsApart",                     {4, 7, 8, 11}, false, "1.1..11..1", {1, 0, 1, 2, 1, 2}},
  {"Check2Unticked",                     {2},           false, "..........", {0, 0, 0, 0, 0, 0}},
  {"Check3Ticked",                       {3},           false, "11........", {1, 1, 0, 0, 0, 0}},
  {"BothLineBoxesAreIndependent",        {3, 2, 3},     false, "..........", {0, 0, 0, 0, 0, 0}},
  {"Check2UntickedThenDone",             {2},           true,  "1.........", {1, 0, 0, 0, 0, 0}},
  {"Check3TickedCheck2UntickedThenDone", {3, 2},        true,  ".1........", {0, 1, 0, 0, 0, 0}},
  {"DoneKeepsTheShapeTicks",             {5, 10},       true,  "1..1....1.", {1, 0, 2, 0, 0, 1}},
};
// clang-format on

// The ten boxes of the page, clicked as the user does under either platform
// behaviour.
class PageBoxes : public WindowTest {
 protected:
  CheckBox* box(int number) {
    CheckBox* boxes[] = {w().mainLinesBox,
                         w().allDiagonalsBox,
                         w().onlyMainCrossDiagonalsBox,
                         w().allCrossDiagonalsBox,
                         w().onlyMainCrossLinesBox,
                         w().allCrossLinesBox,
                         w().onlyMainScatteredCrossDiagonalsBox,
                         w().allScatteredCrossDiagonalsBox,
                         w().onlyMainScatteredCrossLinesBox,
                         w().allScatteredCrossLinesBox};
    return boxes[number - 2];
  }

  // Runs a handler with every box of the page quiet, so that ticks written
  // by the handler raise nothing.
  template <typename Handler>
  void quietly(const Handler& handler) {
    std::vector<std::unique_ptr<QSignalBlocker>> quiet;
    for (int n = 2; n <= 11; ++n) quiet.push_back(std::make_unique<QSignalBlocker>(box(n)));
    handler();
  }

  // The click handler of box Check<number>.
  void runHandler(int number) {
    switch (number) {
      case 2:
        return w().mainLinesBoxClicked();
      case 3:
        return w().allDiagonalsBoxClicked();
      case 4:
        return w().onlyMainCrossDiagonalsBoxClicked();
      case 5:
        return w().allCrossDiagonalsBoxClicked();
      case 6:
        return w().onlyMainCrossLinesBoxClicked();
      case 7:
        return w().allCrossLinesBoxClicked();
      case 8:
        return w().onlyMainScatteredCrossDiagonalsBoxClicked();
      case 9:
        return w().allScatteredCrossDiagonalsBoxClicked();
      case 10:
        return w().onlyMainScatteredCrossLinesBoxClicked();
      case 11:
        return w().allScatteredCrossLinesBoxClicked();
      default:
        FAIL() << "no box Check" << number;
    }
  }

  void userClicks(int number, CodeTicks mode) {
    if (mode == CodeTicks::RaiseHandlers) {
      clickWithMouse(box(number));
      return;
    }
    quietly([&] {
      box(number)->toggle();
      runHandler(number);
    });
  }
};

class CheckBoxTest : public PageBoxes,
                     public ::testing::WithParamInterface<std::tuple<BoxCase, CodeTicks>> {};

TEST_P(CheckBoxTest, ClicksLeaveTheseTicksAndFields) {
  const auto& [c, mode] = GetParam();
  w().choosePropertiesItem->trigger();
  for (int number : c.clicks) userClicks(number, mode);
  if (c.pressDone) {
    if (mode == CodeTicks::RaiseHandlers) {
      clickWithMouse(w().doneButton);
    } else {
      quietly([&] { w().propertiesDoneClicked(); });
    }
    EXPECT_TRUE(w().createButton->isVisible()) << "the main page is back";
    EXPECT_FALSE(w().mainLinesBox->isVisible());
  }
  EXPECT_EQ(ticks(w()), c.ticks);
  EXPECT_EQ(fields(w()), c.fields);
}

INSTANTIATE_TEST_SUITE_P(Clicks, CheckBoxTest,
                         ::testing::Combine(::testing::ValuesIn(kBoxCases),
                                            ::testing::Values(CodeTicks::RaiseHandlers, CodeTicks::Silent)),
                         [](const auto& p) {
                           return std::string(std::get<0>(p.param).name) +
                                  (std::get<1>(p.param) == CodeTicks::Silent ? "_Silent" : "_Raised");
                         });

// --- the shape levels a run reads ---

class ReadShapeOptionsTest : public PageBoxes, public ::testing::WithParamInterface<CodeTicks> {};

TEST_P(ReadShapeOptionsTest, OnlyMainBoxWinsWhenBothBoxesOfAPairAreTicked) {
  // Both boxes of a pair ticked can only come from code; the read keeps the
  // Only-Main box, whether or not unticking the other raises its handler.
  const CodeTicks mode = GetParam();
  quietly([&] {
    for (int n : {4, 5, 10, 11}) box(n)->setChecked(true);
  });
  if (mode == CodeTicks::RaiseHandlers) {
    w().readShapeOptions();
  } else {
    quietly([&] { w().readShapeOptions(); });
  }
  EXPECT_EQ(ticks(w()), "1.1.....1.");
  EXPECT_EQ(fields(w()), (std::array<int, 6>{1, 0, 1, 0, 0, 1}));
}

INSTANTIATE_TEST_SUITE_P(BothModes, ReadShapeOptionsTest,
                         ::testing::Values(CodeTicks::RaiseHandlers, CodeTicks::Silent), [](const auto& p) {
                           return std::string(p.param == CodeTicks::Silent ? "Silent" : "Raised");
                         });

TEST_F(OptionsTest, ShapeLevelsAreReadOnlyForOrderFive) {
  w().choosePropertiesItem->trigger();
  clickWithMouse(w().onlyMainCrossLinesBox);
  clickWithMouse(w().allScatteredCrossDiagonalsBox);
  clickWithMouse(w().doneButton);
  ASSERT_EQ(w().crossLinesProperty, PropertyLevel::OnlyMain);

  w().size7Item->trigger();
  w().readShapeOptions();
  EXPECT_EQ(
      (std::array<PropertyLevel, 4>{w().crossDiagonalsProperty, w().crossLinesProperty,
                                    w().scatteredCrossDiagonalsProperty, w().scatteredCrossLinesProperty}),
      (std::array<PropertyLevel, 4>{}));
  EXPECT_EQ(ticks(w()), "1...1..1..") << "the boxes keep their ticks for a later run of order 5";

  w().size5Item->trigger();
  w().readShapeOptions();
  EXPECT_EQ(w().crossLinesProperty, PropertyLevel::OnlyMain);
  EXPECT_EQ(w().scatteredCrossDiagonalsProperty, PropertyLevel::All);
  EXPECT_EQ(w().crossDiagonalsProperty, PropertyLevel::Off);
  EXPECT_EQ(w().scatteredCrossLinesProperty, PropertyLevel::Off);
  EXPECT_EQ(ticks(w()), "1...1..1..");
}

TEST_F(OptionsTest, ShapeLevelsFollowTheBoxesNotEarlierFields) {
  // A level left over from elsewhere does not survive the read.
  w().crossDiagonalsProperty = PropertyLevel::All;
  w().scatteredCrossLinesProperty = PropertyLevel::OnlyMain;
  w().readShapeOptions();
  EXPECT_EQ(fields(w()), (std::array<int, 6>{1, 0, 0, 0, 0, 0}));
}

// --- the page itself ---

TEST_F(OptionsTest, PropertiesPageShowsItsControlsAndHidesTheMainPage) {
  w().choosePropertiesItem->trigger();
  for (QWidget* c : propertiesPageControls(w())) {
    EXPECT_TRUE(c->isVisible()) << c->objectName().toStdString();
  }
  for (QWidget* c : {static_cast<QWidget*>(w().createButton), static_cast<QWidget*>(w().infoButton),
                     static_cast<QWidget*>(w().practiceButton), static_cast<QWidget*>(w().fillPageBox),
                     static_cast<QWidget*>(w().sizeBox), static_cast<QWidget*>(w().magicTotalLabel)}) {
    EXPECT_FALSE(c->isVisible()) << c->objectName().toStdString();
  }
  EXPECT_FALSE(w().choosePropertiesItem->isEnabled());

  clickWithMouse(w().doneButton);
  for (QWidget* c : propertiesPageControls(w())) {
    EXPECT_FALSE(c->isVisible()) << c->objectName().toStdString();
  }
  EXPECT_TRUE(w().fillPageBox->isVisible());
  EXPECT_TRUE(w().choosePropertiesItem->isEnabled());
}

TEST_F(OptionsTest, SettingsMenusWorkWhileThePageIsOpen) {
  w().choosePropertiesItem->trigger();
  w().easyItem->trigger();
  w().printPuzzlesItem->trigger();
  w().highlightNoItem->trigger();
  EXPECT_EQ(w().difficultyLevel, DifficultyLevel::Easy);
  EXPECT_EQ(w().printMode, PrintMode::Puzzles);
  EXPECT_EQ(w().highlightAnswers, 0);
  EXPECT_TRUE(w().mainLinesBox->isVisible()) << "the page stays open";
  w().choosePropertiesItem->trigger();  // disabled: nothing happens
  EXPECT_TRUE(w().mainLinesBox->isVisible());
  EXPECT_FALSE(w().createButton->isVisible());
}

TEST_F(OptionsTest, ThirteenChosenWhileThePageIsOpenThenDone) {
  w().choosePropertiesItem->trigger();
  w().size13Item->trigger();
  EXPECT_FALSE(w().magicTotalLabel->isVisible());
  clickWithMouse(w().doneButton);
  EXPECT_EQ(textOf(w().magicTotalLabel), "Magic Total = 1105");
  EXPECT_EQ(textOf(w().lastNumberLabel), "Last number equals: 169");
  EXPECT_EQ(textOf(w().countingQuestionLabel), "How many (13 by 13) \"Complete\" Magic Squares are there?:");
  EXPECT_EQ(textOf(w().sizeBox), "13");
  EXPECT_EQ(textOf(w().printCountBox), "4") << "four squares of 13 fit one page";
  EXPECT_TRUE(w().magicTotalLabel->isVisible());
  EXPECT_FALSE(w().largerThanPageLabel->isVisible());
  EXPECT_TRUE(w().practiceButton->isEnabled());
  EXPECT_TRUE(w().size13Item->isChecked());
  EXPECT_FALSE(w().size5Item->isChecked());
}

}  // namespace
}  // namespace velmora::test
