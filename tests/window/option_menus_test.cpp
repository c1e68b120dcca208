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

// The ticks of Check2 … Check11 as ten characters, '1' ticked, '.' not.
std::string ticks(Velmora& w) {
  std::string out;
  for (CheckBox* box : {w.Check2, w.Check3, w.Check4, w.Check5, w.Check6, w.Check7, w.Check8, w.Check9,
                        w.Check10, w.Check11}) {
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
  EXPECT_TRUE(w().pboth->isChecked());
  EXPECT_FALSE(w().panswers->isChecked());
  EXPECT_FALSE(w().ppuzzles->isChecked());
  EXPECT_TRUE(w().highlighted->isChecked());
  EXPECT_FALSE(w().nhighlighted->isChecked());
  EXPECT_TRUE(w().challenging->isChecked());
  EXPECT_FALSE(w().easy->isChecked());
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
const std::vector<QAction* V::*> kPrintGroup = {&V::panswers, &V::ppuzzles, &V::pboth};
const std::vector<QAction* V::*> kHighlightGroup = {&V::highlighted, &V::nhighlighted};
const std::vector<QAction* V::*> kDifficultyGroup = {&V::easy, &V::challenging};
int printModeOf(const VelmoraState& s) { return static_cast<int>(s.printMode); }
int highlightOf(const VelmoraState& s) { return s.highlightAnswers ? 1 : 0; }
int difficultyOf(const VelmoraState& s) { return static_cast<int>(s.difficultyLevel); }

// clang-format off
INSTANTIATE_TEST_SUITE_P(Groups, RadioMenuTest, ::testing::Values(
    RadioCase{"panswers",     &V::panswers,     printModeOf, 0, kPrintGroup},
    RadioCase{"ppuzzles",     &V::ppuzzles,     printModeOf, 1, kPrintGroup},
    RadioCase{"pboth",        &V::pboth,        printModeOf, 2, kPrintGroup},
    RadioCase{"highlighted",  &V::highlighted,  highlightOf, 1, kHighlightGroup},
    RadioCase{"nhighlighted", &V::nhighlighted, highlightOf, 0, kHighlightGroup},
    RadioCase{"easy",         &V::easy,         difficultyOf, 1, kDifficultyGroup},
    RadioCase{"challenging",  &V::challenging,  difficultyOf, 3, kDifficultyGroup}),
    [](const auto& p) { return std::string(p.param.item); });
// clang-format on

TEST_F(OptionsTest, EasyChosenTwiceStaysChosen) {
  w().easy->trigger();
  w().easy->trigger();
  EXPECT_EQ(w().difficultyLevel, DifficultyLevel::Easy);
  EXPECT_TRUE(w().easy->isChecked());
  EXPECT_FALSE(w().challenging->isChecked());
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
  const char* ticks;  // Check2 … Check11 afterwards
  std::array<int, 6> fields;
};

void PrintTo(const BoxCase& c, std::ostream* os) { *os << c.name; }

// clang-format off
const BoxCase kBoxCases[] = {
  {"Check4",                             {4},           false, "1.1.......", {1, 0, 1, 0, 0, 0}},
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
    CheckBox* boxes[] = {w().Check2, w().Check3, w().Check4, w().Check5,  w().Check6,
                         w().Check7, w().Check8, w().Check9, w().Check10, w().Check11};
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
        return w().Check2_Click();
      case 3:
        return w().Check3_Click();
      case 4:
        return w().Check4_Click();
      case 5:
        return w().Check5_Click();
      case 6:
        return w().Check6_Click();
      case 7:
        return w().Check7_Click();
      case 8:
        return w().Check8_Click();
      case 9:
        return w().Check9_Click();
      case 10:
        return w().Check10_Click();
      case 11:
        return w().Check11_Click();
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
  w().chooseproperties->trigger();
  for (int number : c.clicks) userClicks(number, mode);
  if (c.pressDone) {
    if (mode == CodeTicks::RaiseHandlers) {
      clickWithMouse(w().Command6);
    } else {
      quietly([&] { w().Command6_Click(); });
    }
    EXPECT_TRUE(w().Command1->isVisible()) << "the main page is back";
    EXPECT_FALSE(w().Check2->isVisible());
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
  w().chooseproperties->trigger();
  clickWithMouse(w().Check6);
  clickWithMouse(w().Check9);
  clickWithMouse(w().Command6);
  ASSERT_EQ(w().crossLinesProperty, PropertyLevel::OnlyMain);

  w().sqr7->trigger();
  w().readShapeOptions();
  EXPECT_EQ(
      (std::array<PropertyLevel, 4>{w().crossDiagonalsProperty, w().crossLinesProperty,
                                    w().scatteredCrossDiagonalsProperty, w().scatteredCrossLinesProperty}),
      (std::array<PropertyLevel, 4>{}));
  EXPECT_EQ(ticks(w()), "1...1..1..") << "the boxes keep their ticks for a later run of order 5";

  w().sqr5->trigger();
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
  w().chooseproperties->trigger();
  for (QWidget* c : w().propertiesPageControls()) {
    EXPECT_TRUE(c->isVisible()) << c->objectName().toStdString();
  }
  for (QWidget* c : {static_cast<QWidget*>(w().Command1), static_cast<QWidget*>(w().Command2),
                     static_cast<QWidget*>(w().Command4), static_cast<QWidget*>(w().Check12),
                     static_cast<QWidget*>(w().Text2), static_cast<QWidget*>(w().Label11)}) {
    EXPECT_FALSE(c->isVisible()) << c->objectName().toStdString();
  }
  EXPECT_FALSE(w().chooseproperties->isEnabled());

  clickWithMouse(w().Command6);
  for (QWidget* c : w().propertiesPageControls()) {
    EXPECT_FALSE(c->isVisible()) << c->objectName().toStdString();
  }
  EXPECT_TRUE(w().Check12->isVisible());
  EXPECT_TRUE(w().chooseproperties->isEnabled());
}

TEST_F(OptionsTest, SettingsMenusWorkWhileThePageIsOpen) {
  w().chooseproperties->trigger();
  w().easy->trigger();
  w().ppuzzles->trigger();
  w().nhighlighted->trigger();
  EXPECT_EQ(w().difficultyLevel, DifficultyLevel::Easy);
  EXPECT_EQ(w().printMode, PrintMode::Puzzles);
  EXPECT_EQ(w().highlightAnswers, 0);
  EXPECT_TRUE(w().Check2->isVisible()) << "the page stays open";
  w().chooseproperties->trigger();  // disabled: nothing happens
  EXPECT_TRUE(w().Check2->isVisible());
  EXPECT_FALSE(w().Command1->isVisible());
}

TEST_F(OptionsTest, ThirteenChosenWhileThePageIsOpenThenDone) {
  w().chooseproperties->trigger();
  w().sqr13->trigger();
  EXPECT_FALSE(w().Label11->isVisible());
  clickWithMouse(w().Command6);
  EXPECT_EQ(textOf(w().Label11), "Magic Total = 1105");
  EXPECT_EQ(textOf(w().Label18), "Last number equals: 169");
  EXPECT_EQ(textOf(w().Label4), "How many (13 by 13) \"Complete\" Magic Squares are there?:");
  EXPECT_EQ(textOf(w().Text2), "13");
  EXPECT_EQ(textOf(w().Text1), "4") << "four squares of 13 fit one page";
  EXPECT_TRUE(w().Label11->isVisible());
  EXPECT_FALSE(w().Label19->isVisible());
  EXPECT_TRUE(w().Command4->isEnabled());
  EXPECT_TRUE(w().sqr13->isChecked());
  EXPECT_FALSE(w().sqr5->isChecked());
}

}  // namespace
}  // namespace velmora::test
