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
  // The wrapper lets a free function reach the controls by the same names that the fixtures use,
  // so helpers outside a test class can read them.
  const ControlsOf controls(w);
  for (CheckBox* box :
       {controls.mainLinesBox(), controls.allDiagonalsBox(), controls.onlyMainCrossDiagonalsBox(),
        controls.allCrossDiagonalsBox(), controls.onlyMainCrossLinesBox(), controls.allCrossLinesBox(),
        controls.onlyMainScatteredCrossDiagonalsBox(), controls.allScatteredCrossDiagonalsBox(),
        controls.onlyMainScatteredCrossLinesBox(), controls.allScatteredCrossLinesBox()}) {
    // The position in the string is the position in the list above, which has to stay the order of
    // PageBox. "1..1......" therefore reads as boxes 0 and 3, MainLines and AllCrossDiagonals.
    out += box->isChecked() ? '1' : '.';
  }
  return out;
}

// mainLinesProperty, allDiagonalsProperty and the four shape levels, in the
// order cross-diagonals, cross-lines, scattered cross-diagonals, scattered
// cross-lines.
std::array<int, 6> fields(const Velmora& w) {
  // The two line properties already convert to int, while the levels are enums and need the casts.
  // One array of numbers lets a test compare all six fields at once, so a click that changes a
  // neighbouring field by mistake shows up too.
  return {w.settings().mainLinesProperty,
          w.settings().allDiagonalsProperty,
          static_cast<int>(w.settings().crossDiagonalsProperty),
          static_cast<int>(w.settings().crossLinesProperty),
          static_cast<int>(w.settings().scatteredCrossDiagonalsProperty),
          static_cast<int>(w.settings().scatteredCrossLinesProperty)};
}

// A failed ASSERT leaves only this helper, without clicking. The calling test goes on, and its own
// expectations then run against the state before the click.
void clickWithMouse(QWidget* widget) {
  ASSERT_TRUE(widget->isVisible() && widget->isEnabled()) << widget->objectName().toStdString();
  // The position is in the widget's own coordinates, which is what rect() gives. A widget of 100
  // by 20 is clicked at (49, 9), wherever it lies in the window.
  QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center());
}

// Nothing is clicked here. The marks in the menus and the fields of the settings are checked
// separately, because a run reads the fields while the user sees the marks, and the two could
// start out different. The other tests in this file build on these defaults.
TEST_F(OptionsTest, StartUpTicksTheDefaultsAndSetsTheirFields) {
  EXPECT_TRUE(printBothItem()->isChecked());
  EXPECT_FALSE(printCompletedItem()->isChecked());
  EXPECT_FALSE(printPuzzlesItem()->isChecked());
  EXPECT_TRUE(highlightYesItem()->isChecked());
  EXPECT_FALSE(highlightNoItem()->isChecked());
  EXPECT_TRUE(challengingItem()->isChecked());
  EXPECT_FALSE(easyItem()->isChecked());
  EXPECT_EQ(ticks(w()), "1.........");
  EXPECT_EQ(w().settings().printMode, PrintMode::Both);
  EXPECT_TRUE(w().settings().highlightAnswers);
  EXPECT_EQ(w().settings().difficultyLevel, DifficultyLevel::Challenging);
  EXPECT_EQ(fields(w()), (std::array<int, 6>{1, 0, 0, 0, 0, 0}));
}

// --- radio menus ---

struct RadioCase {
  // Doubles as the name of the test instance, so it has to be unique in the list and hold only
  // letters, digits and underscores.
  const char* item;
  // A pointer to a member function, not to an action. The cases are built without a window, and
  // the lookup is made later on the window of the running test.
  ControlLookup<QAction> action;
  // The field the item sets, read as a number, and its value once chosen.
  int (*field)(const RunSettings&);
  // Compared with the result of field, so it is the number behind the enum and not the position in
  // the menu: challenging is the second item of its group but has the value 3.
  int value;
  // The order also fixes which character of marks() belongs to which item.
  std::vector<ControlLookup<QAction>> group;  // every item of the group, this one included
};

// GoogleTest finds this overload through the namespace of RadioCase. Without it a failure would
// print the parameter as raw bytes.
void PrintTo(const RadioCase& c, std::ostream* os) { *os << c.item; }

// WindowTest brings the window and its controls, the parameter interface brings GetParam(). Each
// case runs as a test of its own with a fresh fixture object.
class RadioMenuTest : public WindowTest, public ::testing::WithParamInterface<RadioCase> {};

// One character for each item in group order, '1' for a checked one. Comparing the whole string
// shows a second mark left behind as well as a missing one.
std::string marks(Velmora& w, const std::vector<ControlLookup<QAction>>& group) {
  std::string out;
  for (ControlLookup<QAction> item : group) out += (controlsOf(w).*item)()->isChecked() ? '1' : '.';
  return out;
}

// Reaches the item from each other item of its group, so the result can't depend on the start-up
// choice. For print_completed that makes two rounds, from print_puzzles and from print_both, and
// each must end with the marks "1..".
TEST_P(RadioMenuTest, ChosenOnceAndTwiceAfterEveryOtherItem) {
  const RadioCase& c = GetParam();
  std::string wanted;
  // Exactly one '1' comes out as long as the action is in its own group and listed there once. For
  // print_puzzles the string is ".1.".
  for (ControlLookup<QAction> item : c.group) wanted += item == c.action ? '1' : '.';
  for (ControlLookup<QAction> other : c.group) {
    // Starting from the item itself would leave nothing to change, and the check of the differing
    // value below would fail.
    if (other == c.action) continue;
    (this->*other)()->trigger();
    // Guards the checks that follow: if the field already held the wanted value, they would pass
    // even when choosing the item did nothing. As an ASSERT it ends the test body here.
    ASSERT_NE(c.field(w().settings()), c.value) << "choosing another item leaves another value";
    (this->*c.action)()->trigger();
    EXPECT_EQ(c.field(w().settings()), c.value);
    EXPECT_EQ(marks(w(), c.group), wanted);
    (this->*c.action)()->trigger();
    EXPECT_EQ(c.field(w().settings()), c.value);
    // Triggering a checkable action that is already checked would untick it if it stood alone.
    // Only in an exclusive group does the mark stay, and that is what the second trigger tests.
    EXPECT_EQ(marks(w(), c.group), wanted) << "chosen twice, the mark stays";
  }
}

using C = WindowControls;
// Each case takes its own copy of its group. A new menu item has to be added here as well as to
// the cases, or its mark goes unchecked in the cases of its neighbours.
const std::vector<ControlLookup<QAction>> kPrintGroup = {&C::printCompletedItem, &C::printPuzzlesItem,
                                                         &C::printBothItem};
const std::vector<ControlLookup<QAction>> kHighlightGroup = {&C::highlightYesItem, &C::highlightNoItem};
const std::vector<ControlLookup<QAction>> kDifficultyGroup = {&C::easyItem, &C::challengingItem};
// The three readers turn fields of different types into int, so that one function pointer type in
// RadioCase serves all the groups.
int printModeOf(const RunSettings& s) { return static_cast<int>(s.printMode); }
int highlightOf(const RunSettings& s) { return s.highlightAnswers ? 1 : 0; }
// The numbers are those of the enum and have a gap between the two items: 1 for easy and 3 for
// challenging.
int difficultyOf(const RunSettings& s) { return static_cast<int>(s.difficultyLevel); }

// clang-format off
INSTANTIATE_TEST_SUITE_P(Groups, RadioMenuTest, ::testing::Values(
    RadioCase{"print_completed", &C::printCompletedItem, printModeOf,  0, kPrintGroup},
    RadioCase{"print_puzzles",   &C::printPuzzlesItem,   printModeOf,  1, kPrintGroup},
    RadioCase{"print_both",      &C::printBothItem,      printModeOf,  2, kPrintGroup},
    RadioCase{"highlight_yes",   &C::highlightYesItem,   highlightOf,  1, kHighlightGroup},
    RadioCase{"highlight_no",    &C::highlightNoItem,    highlightOf,  0, kHighlightGroup},
    RadioCase{"easy",            &C::easyItem,           difficultyOf, 1, kDifficultyGroup},
    RadioCase{"challenging",     &C::challengingItem,    difficultyOf, 3, kDifficultyGroup}),
    [](const auto& p) { return std::string(p.param.item); });
// clang-format on

TEST_F(OptionsTest, EasyChosenTwiceStaysChosen) {
  // The window starts with Challenging, so the first trigger makes the change and the second meets
  // an item that is already checked.
  easyItem()->trigger();
  easyItem()->trigger();
  EXPECT_EQ(w().settings().difficultyLevel, DifficultyLevel::Easy);
  EXPECT_TRUE(easyItem()->isChecked());
  EXPECT_FALSE(challengingItem()->isChecked());
}

// --- the check boxes of the properties page ---

// How the platform reports a tick written by code: like a click (the real
// window), or not at all (every box quiet while a handler runs).
enum class CodeTicks { RaiseHandlers, Silent };
// Also used when the mode is printed as a part of the tuple parameter of CheckBoxTest.
void PrintTo(CodeTicks mode, std::ostream* os) { *os << (mode == CodeTicks::Silent ? "silent" : "raised"); }

// The ten boxes of the page, in the order of the ticks below.
enum PageBox {
  // The enumerators count from 0 and serve as indexes into the array in box(), so a new one has to
  // go in at the same place in that array, in kPageBoxes and in ticks().
  MainLines,
  AllDiagonals,
  OnlyMainCrossDiagonals,
  AllCrossDiagonals,
  OnlyMainCrossLines,
  AllCrossLines,
  OnlyMainScatteredCrossDiagonals,
  AllScatteredCrossDiagonals,
  OnlyMainScatteredCrossLines,
  AllScatteredCrossLines,
};
// An enum can't be looped over, so this list stands in for it. A box left out would keep its
// signals in quietly(), and its handler could run in the middle of a silent case.
constexpr PageBox kPageBoxes[] = {MainLines,
                                  AllDiagonals,
                                  OnlyMainCrossDiagonals,
                                  AllCrossDiagonals,
                                  OnlyMainCrossLines,
                                  AllCrossLines,
                                  OnlyMainScatteredCrossDiagonals,
                                  AllScatteredCrossDiagonals,
                                  OnlyMainScatteredCrossLines,
                                  AllScatteredCrossLines};

// One row of the table: clicks on a fresh window and what must remain. As the page starts with
// "1.........", the first character is '1' unless a case clicks MainLines. Clicking
// OnlyMainCrossDiagonals and then AllCrossDiagonals must give "1..1......" and the level 2: the
// second tick takes the first one away.
struct BoxCase {
  const char* name;
  // Each entry flips its box, so the same box twice leaves it unticked. AllCrossDiagonals clicked
  // twice brings its level from 2 back to 0.
  std::vector<PageBox> clicks;  // in order
  // "Done" may change ticks itself. With both line boxes unticked it must leave mainLinesBox
  // ticked again, "1........." with the field at 1, but with allDiagonalsBox ticked the result
  // stays ".1........".
  bool pressDone;
  const char* ticks;  // mainLinesBox … allScatteredCrossLinesBox afterwards
  // In the order of fields(): two line properties as 0 or 1, then four levels where 0 stands for
  // neither box of the pair, 1 for the Only-Main box and 2 for the All box.
  std::array<int, 6> fields;
};

// Prints the short name only, since the clicks and results can be looked up in the table under it.
void PrintTo(const BoxCase& c, std::ostream* os) { *os << c.name; }

// clang-format off
const BoxCase kBoxCases[] = {
  {"only_main_cross_diagonals",                           {OnlyMainCrossDiagonals},                          false, "1.1.......", {1, 0, 1, 0, 0, 0}},
  {"all_cross_diagonals_while_only_main_ticked",          {OnlyMainCrossDiagonals, AllCrossDiagonals},       false, "1..1......", {1, 0, 2, 0, 0, 0}},
  {"all_cross_diagonals_then_unticked",                   {OnlyMainCrossDiagonals, AllCrossDiagonals,
                                                           AllCrossDiagonals},                               false, "1.........", {1, 0, 0, 0, 0, 0}},
  {"only_main_cross_diagonals_while_all_ticked",          {AllCrossDiagonals, OnlyMainCrossDiagonals},       false, "1.1.......", {1, 0, 1, 0, 0, 0}},
  {"all_cross_lines_while_only_main_ticked",              {OnlyMainCrossLines, AllCrossLines},               false, "1....1....", {1, 0, 0, 2, 0, 0}},
  {"only_main_cross_lines_while_all_ticked",              {AllCrossLines, OnlyMainCrossLines},               false, "1...1.....", {1, 0, 0, 1, 0, 0}},
  {"all_scattered_cross_diagonals_while_only_main_ticked", {OnlyMainScatteredCrossDiagonals,
                                                           AllScatteredCrossDiagonals},                      false, "1......1..", {1, 0, 0, 0, 2, 0}},
  {"only_main_scattered_cross_diagonals_while_all_ticked", {AllScatteredCrossDiagonals,
                                                           OnlyMainScatteredCrossDiagonals},                 false, "1.....1...", {1, 0, 0, 0, 1, 0}},
  {"all_scattered_cross_lines_while_only_main_ticked",    {OnlyMainScatteredCrossLines,
                                                           AllScatteredCrossLines},                          false, "1........1", {1, 0, 0, 0, 0, 2}},
  {"only_main_scattered_cross_lines_while_all_ticked",    {AllScatteredCrossLines,
                                                           OnlyMainScatteredCrossLines},                     false, "1.......1.", {1, 0, 0, 0, 0, 1}},
  {"only_main_scattered_cross_lines_unticked",            {OnlyMainScatteredCrossLines,
                                                           OnlyMainScatteredCrossLines},                     false, "1.........", {1, 0, 0, 0, 0, 0}},
  {"four_pairs_apart",                                    {OnlyMainCrossDiagonals, AllCrossLines,
                                                           OnlyMainScatteredCrossDiagonals,
                                                           AllScatteredCrossLines},                          false, "1.1..11..1", {1, 0, 1, 2, 1, 2}},
  {"main_lines_unticked",                                 {MainLines},                                       false, "..........", {0, 0, 0, 0, 0, 0}},
  {"all_diagonals_ticked",                                {AllDiagonals},                                    false, "11........", {1, 1, 0, 0, 0, 0}},
  {"both_line_boxes_are_independent",                     {AllDiagonals, MainLines, AllDiagonals},           false, "..........", {0, 0, 0, 0, 0, 0}},
  {"main_lines_unticked_then_done",                       {MainLines},                                       true,  "1.........", {1, 0, 0, 0, 0, 0}},
  {"all_diagonals_ticked_main_lines_unticked_then_done",  {AllDiagonals, MainLines},                         true,  ".1........", {0, 1, 0, 0, 0, 0}},
  {"done_keeps_the_shape_ticks",                          {AllCrossDiagonals, OnlyMainScatteredCrossLines},  true,  "1..1....1.", {1, 0, 2, 0, 0, 1}},
};
// clang-format on

// The ten boxes of the page, clicked as the user does under either platform
// behaviour.
class PageBoxes : public WindowTest {
 protected:
  // Turns the enumerator into the control of the current window. The array is filled at each call,
  // so nothing is kept from one test's window to the next.
  CheckBox* box(PageBox b) {
    CheckBox* boxes[] = {mainLinesBox(),
                         allDiagonalsBox(),
                         onlyMainCrossDiagonalsBox(),
                         allCrossDiagonalsBox(),
                         onlyMainCrossLinesBox(),
                         allCrossLinesBox(),
                         onlyMainScatteredCrossDiagonalsBox(),
                         allScatteredCrossDiagonalsBox(),
                         onlyMainScatteredCrossLinesBox(),
                         allScatteredCrossLinesBox()};
    return boxes[b];
  }

  // Runs a handler with every box of the page quiet, so that ticks written
  // by the handler raise nothing.
  template <typename Handler>
  void quietly(const Handler& handler) {
    // A blocker ends its effect when it is destroyed, so all of them must live until the handler
    // has returned. The vector holds them to the end of the function and then gives each box its
    // earlier signal state back, even if the handler throws.
    std::vector<std::unique_ptr<QSignalBlocker>> quiet;
    // Only the signals are held back. The boxes still change their ticks, which is why the results
    // can be read from them afterwards.
    for (const PageBox b : kPageBoxes) quiet.push_back(std::make_unique<QSignalBlocker>(box(b)));
    handler();
  }

  // The click handler of a box.
  void runHandler(PageBox b) {
    // Every enumerator has its case and there is no default, so a compiler that checks enum
    // switches can point out a box added later.
    switch (b) {
      case MainLines:
        return w().mainLinesBoxClicked();
      case AllDiagonals:
        return w().allDiagonalsBoxClicked();
      case OnlyMainCrossDiagonals:
        return w().onlyMainCrossDiagonalsBoxClicked();
      case AllCrossDiagonals:
        return w().allCrossDiagonalsBoxClicked();
      case OnlyMainCrossLines:
        return w().onlyMainCrossLinesBoxClicked();
      case AllCrossLines:
        return w().allCrossLinesBoxClicked();
      case OnlyMainScatteredCrossDiagonals:
        return w().onlyMainScatteredCrossDiagonalsBoxClicked();
      case AllScatteredCrossDiagonals:
        return w().allScatteredCrossDiagonalsBoxClicked();
      case OnlyMainScatteredCrossLines:
        return w().onlyMainScatteredCrossLinesBoxClicked();
      case AllScatteredCrossLines:
        return w().allScatteredCrossLinesBoxClicked();
    }
  }

  // The one place where the two platform behaviours differ for a click. Both ways must lead to the
  // same ticks and fields, so the cases hold a single expected result for both.
  void userClicks(PageBox b, CodeTicks mode) {
    if (mode == CodeTicks::RaiseHandlers) {
      // A real click needs the properties page to be open, because the helper refuses a hidden or
      // disabled box.
      clickWithMouse(box(b));
      return;
    }
    quietly([&] {
      // The tick has to flip before the handler runs, as it does in a real click, since a handler
      // that looks at its box must find the new state. The blocked signals mean that the handler
      // doesn't start by itself, hence the direct call after it.
      box(b)->toggle();
      runHandler(b);
    });
  }
};

// The tuple pairs each row with each mode, so the 18 rows become 36 tests.
class CheckBoxTest : public PageBoxes,
                     public ::testing::WithParamInterface<std::tuple<BoxCase, CodeTicks>> {};

TEST_P(CheckBoxTest, ClicksLeaveTheseTicksAndFields) {
  const auto& [c, mode] = GetParam();
  // Opens the page first: without it the first mouse click would fail on a hidden box.
  choosePropertiesItem()->trigger();
  // For four_pairs_apart the clicks fall on boxes 2, 5, 6 and 9. They belong to four different
  // pairs, so none unticks another and the result is "1.1..11..1" with the levels 1, 2, 1, 2.
  for (const PageBox b : c.clicks) userClicks(b, mode);
  if (c.pressDone) {
    if (mode == CodeTicks::RaiseHandlers) {
      clickWithMouse(doneButton());
    } else {
      // "Done" can tick a box from code, so its handler too has to run with the boxes quiet in
      // this mode.
      quietly([&] { w().propertiesDoneClicked(); });
    }
    EXPECT_TRUE(createButton()->isVisible()) << "the main page is back";
    EXPECT_FALSE(mainLinesBox()->isVisible());
  }
  // Ticks and fields are both compared, because a handler could untick the partner box and still
  // leave the old level in the settings, or the other way round.
  EXPECT_EQ(ticks(w()), c.ticks);
  EXPECT_EQ(fields(w()), c.fields);
}

INSTANTIATE_TEST_SUITE_P(Clicks, CheckBoxTest,
                         ::testing::Combine(::testing::ValuesIn(kBoxCases),
                                            ::testing::Values(CodeTicks::RaiseHandlers, CodeTicks::Silent)),
                         [](const auto& p) {
                           // The suffix keeps the names unique, as both modes share the name of
                           // the row: four_pairs_apart_raised and four_pairs_apart_silent.
                           return std::string(std::get<0>(p.param).name) +
                                  (std::get<1>(p.param) == CodeTicks::Silent ? "_silent" : "_raised");
                         });

// --- the shape levels a run reads ---

class ReadShapeOptionsTest : public PageBoxes, public ::testing::WithParamInterface<CodeTicks> {};

// Starts from "1.11....11", with two pairs doubly ticked and two pairs empty, and expects
// "1.1.....1." after the read.
TEST_P(ReadShapeOptionsTest, OnlyMainBoxWinsWhenBothBoxesOfAPairAreTicked) {
  // Both boxes of a pair ticked can only come from code; the read keeps the
  // Only-Main box, whether or not unticking the other raises its handler.
  const CodeTicks mode = GetParam();
  // The ticks are set quietly in both modes. Otherwise the handler of the second box could untick
  // the first, and the double tick would never come about.
  quietly([&] {
    for (const PageBox b :
         {OnlyMainCrossDiagonals, AllCrossDiagonals, OnlyMainScatteredCrossLines, AllScatteredCrossLines}) {
      box(b)->setChecked(true);
    }
  });
  if (mode == CodeTicks::RaiseHandlers) {
    // The boxes are live again here, so a tick that the read takes away may start a click handler
    // before the read is over. The result must be the same.
    w().readShapeOptions();
  } else {
    quietly([&] { w().readShapeOptions(); });
  }
  EXPECT_EQ(ticks(w()), "1.1.....1.");
  EXPECT_EQ(fields(w()), (std::array<int, 6>{1, 0, 1, 0, 0, 1}));
}

INSTANTIATE_TEST_SUITE_P(BothModes, ReadShapeOptionsTest,
                         ::testing::Values(CodeTicks::RaiseHandlers, CodeTicks::Silent), [](const auto& p) {
                           return std::string(p.param == CodeTicks::Silent ? "silent" : "raised");
                         });

TEST_F(OptionsTest, ShapeLevelsAreReadOnlyForOrderFive) {
  choosePropertiesItem()->trigger();
  clickWithMouse(onlyMainCrossLinesBox());
  clickWithMouse(allScatteredCrossDiagonalsBox());
  clickWithMouse(doneButton());
  // Makes sure that a level really is set before the size changes. Without it the comparison with
  // empty levels below could pass for the wrong reason.
  ASSERT_EQ(w().settings().crossLinesProperty, PropertyLevel::OnlyMain);

  size7Item()->trigger();
  w().readShapeOptions();
  const RunSettings& s = w().settings();
  // The empty braces set all four levels to 0, which is Off. For order 7 the read must clear the
  // fields even though two boxes are still ticked.
  EXPECT_EQ((std::array<PropertyLevel, 4>{s.crossDiagonalsProperty, s.crossLinesProperty,
                                          s.scatteredCrossDiagonalsProperty, s.scatteredCrossLinesProperty}),
            (std::array<PropertyLevel, 4>{}));
  EXPECT_EQ(ticks(w()), "1...1..1..") << "the boxes keep their ticks for a later run of order 5";

  // Back at order 5 the same ticks count again: box 4 gives OnlyMain for the cross-lines and box 7
  // gives All for the scattered cross-diagonals.
  size5Item()->trigger();
  w().readShapeOptions();
  EXPECT_EQ(w().settings().crossLinesProperty, PropertyLevel::OnlyMain);
  EXPECT_EQ(w().settings().scatteredCrossDiagonalsProperty, PropertyLevel::All);
  EXPECT_EQ(w().settings().crossDiagonalsProperty, PropertyLevel::Off);
  EXPECT_EQ(w().settings().scatteredCrossLinesProperty, PropertyLevel::Off);
  EXPECT_EQ(ticks(w()), "1...1..1..");
}

TEST_F(OptionsTest, ShapeLevelsFollowTheBoxesNotEarlierFields) {
  // A level left over from elsewhere does not survive the read.
  w().mainPageSettings().crossDiagonalsProperty = PropertyLevel::All;
  // No shape box is ticked here, so both levels disagree with the page. The read has to write all
  // four levels, the Off ones too, and not just those with a tick.
  w().mainPageSettings().scatteredCrossLinesProperty = PropertyLevel::OnlyMain;
  w().readShapeOptions();
  EXPECT_EQ(fields(w()), (std::array<int, 6>{1, 0, 0, 0, 0, 0}));
}

// --- the page itself ---

TEST_F(OptionsTest, PropertiesPageShowsItsControlsAndHidesTheMainPage) {
  choosePropertiesItem()->trigger();
  for (QWidget* c : propertiesPageControls(w())) {
    EXPECT_TRUE(c->isVisible()) << c->objectName().toStdString();
  }
  // The casts give the list one element type. The controls are of different classes, and a braced
  // list in a range-for can't find their common base by itself.
  for (QWidget* c : {static_cast<QWidget*>(createButton()), static_cast<QWidget*>(infoButton()),
                     static_cast<QWidget*>(practiceButton()), static_cast<QWidget*>(fillPageBox()),
                     static_cast<QWidget*>(sizeBox()), static_cast<QWidget*>(magicTotalLabel())}) {
    EXPECT_FALSE(c->isVisible()) << c->objectName().toStdString();
  }
  // While the page is open its menu item is disabled, so the page can't be opened a second time on
  // top of itself.
  EXPECT_FALSE(choosePropertiesItem()->isEnabled());

  clickWithMouse(doneButton());
  for (QWidget* c : propertiesPageControls(w())) {
    EXPECT_FALSE(c->isVisible()) << c->objectName().toStdString();
  }
  EXPECT_TRUE(fillPageBox()->isVisible());
  EXPECT_TRUE(choosePropertiesItem()->isEnabled());
}

TEST_F(OptionsTest, SettingsMenusWorkWhileThePageIsOpen) {
  choosePropertiesItem()->trigger();
  // Each of the three choices differs from its start-up value, so every expectation below shows a
  // change made while the page was open.
  easyItem()->trigger();
  printPuzzlesItem()->trigger();
  highlightNoItem()->trigger();
  EXPECT_EQ(w().settings().difficultyLevel, DifficultyLevel::Easy);
  EXPECT_EQ(w().settings().printMode, PrintMode::Puzzles);
  EXPECT_EQ(w().settings().highlightAnswers, 0);
  EXPECT_TRUE(mainLinesBox()->isVisible()) << "the page stays open";
  choosePropertiesItem()->trigger();  // disabled: nothing happens
  EXPECT_TRUE(mainLinesBox()->isVisible());
  EXPECT_FALSE(createButton()->isVisible());
}

TEST_F(OptionsTest, ThirteenChosenWhileThePageIsOpenThenDone) {
  choosePropertiesItem()->trigger();
  size13Item()->trigger();
  // Choosing a size must not bring up a label of the hidden main page. It appears only once "Done"
  // has switched back.
  EXPECT_FALSE(magicTotalLabel()->isVisible());
  clickWithMouse(doneButton());
  // The numbers run from 1 to 13 * 13 = 169, so each line adds up to 13 * (169 + 1) / 2 = 1105.
  EXPECT_EQ(textOf(magicTotalLabel()), "Magic Total = 1105");
  EXPECT_EQ(textOf(lastNumberLabel()), "Last number equals: 169");
  EXPECT_EQ(textOf(countingQuestionLabel()), "How many (13 by 13) \"Complete\" Magic Squares are there?:");
  EXPECT_EQ(textOf(sizeBox()), "13");
  EXPECT_EQ(textOf(printCountBox()), "4") << "four squares of 13 fit one page";
  EXPECT_TRUE(magicTotalLabel()->isVisible());
  EXPECT_FALSE(largerThanPageLabel()->isVisible());
  EXPECT_TRUE(practiceButton()->isEnabled());
  EXPECT_TRUE(size13Item()->isChecked());
  EXPECT_FALSE(size5Item()->isChecked());
}

}  // namespace
}  // namespace velmora::test
