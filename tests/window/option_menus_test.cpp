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
  // The order of this list is the order of the characters, so position 0 is mainLinesBox and
  // position 2 is onlyMainCrossDiagonalsBox: with just those two ticked the result is
  // "1.1.......". Reordering the list changes the meaning of the expected strings in the tests
  // below.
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
  // Turning the levels into numbers puts the whole option state into one array, so a single
  // comparison shows all six values when it fails. In the expected rows a level reads 0 for Off, 1
  // for OnlyMain and 2 for All.
  return {w.mainLinesProperty,
          w.allDiagonalsProperty,
          static_cast<int>(w.crossDiagonalsProperty),
          static_cast<int>(w.crossLinesProperty),
          static_cast<int>(w.scatteredCrossDiagonalsProperty),
          static_cast<int>(w.scatteredCrossLinesProperty)};
}

// The ASSERT inside leaves this helper only, not the test that called it, so a caller goes on
// after a failed check although the test is already marked as failed. The helper must return void
// for ASSERT to compile.
void clickWithMouse(QWidget* widget) {
  // Checked before the click so that a widget on a hidden page fails here under its own name,
  // instead of showing up later as a puzzling difference in ticks.
  ASSERT_TRUE(widget->isVisible() && widget->isEnabled()) << widget->objectName().toStdString();
  // The point is given in the widget's own coordinates, which is why rect() is used and not
  // geometry(), whose origin is that of the parent.
  QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center());
}

// Marks and fields are checked side by side because they are separate state: a menu item can carry
// the mark while the field behind it holds something else. Several later tests build on this
// starting point, mainLinesBox ticked and the other nine boxes clear.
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
  // Becomes the last part of the test's name, so it may hold only letters, digits and underscores
  // and must be unique within the suite.
  const char* item;
  // A pointer to member, because the table of cases is built without a window; the test resolves
  // it against its own window with w().*action.
  QAction* Velmora::*action;
  // The field the item sets, read as a number, and its value once chosen.
  int (*field)(const VelmoraState&);
  int value;
  // The group must contain the action of the case itself, or the expected string built from it
  // would have no '1' at all.
  std::vector<QAction * Velmora::*> group;  // every item of the group, this one included
};

// Without this overload GoogleTest would describe a failing parameter by its raw bytes.
void PrintTo(const RadioCase& c, std::ostream* os) { *os << c.item; }

class RadioMenuTest : public WindowTest, public ::testing::WithParamInterface<RadioCase> {};

// Same notation as ticks(), one character for each item in the order of the group, so two marks at
// once or none at all show up as clearly as a wrong one.
std::string marks(Velmora& w, const std::vector<QAction * Velmora::*>& group) {
  std::string out;
  for (QAction* Velmora::*item : group) out += (w.*item)->isChecked() ? '1' : '.';
  return out;
}

// Reaches the item from each of the other items in turn and triggers it twice each time. For
// print_completed the field goes 1, 0, 0 by way of printPuzzlesItem and then 2, 0, 0 by way of
// printBothItem, and the marks must read "1.." after each of the four choices of the item.
TEST_P(RadioMenuTest, ChosenOnceAndTwiceAfterEveryOtherItem) {
  const RadioCase& c = GetParam();
  std::string wanted;
  for (QAction* Velmora::*item : c.group) wanted += item == c.action ? '1' : '.';
  for (QAction* Velmora::*other : c.group) {
    // Starting from the item itself would leave the field at the wanted value already, and the
    // check that follows would fail.
    if (other == c.action) continue;
    (w().*other)->trigger();
    // An ASSERT because the comparisons below prove nothing if the field holds the wanted value
    // before the item is chosen.
    ASSERT_NE(c.field(w()), c.value) << "choosing another item leaves another value";
    (w().*c.action)->trigger();
    EXPECT_EQ(c.field(w()), c.value);
    EXPECT_EQ(marks(w(), c.group), wanted);
    (w().*c.action)->trigger();
    EXPECT_EQ(c.field(w()), c.value);
    // Triggering a checkable action that belongs to no exclusive group would toggle its mark off
    // again, and the string would then have no '1'.
    EXPECT_EQ(marks(w(), c.group), wanted) << "chosen twice, the mark stays";
  }
}

using V = Velmora;
// The order within each group is the order of the characters from marks(); for this one "..1"
// means that printBothItem carries the mark.
const std::vector<QAction* V::*> kPrintGroup = {&V::printCompletedItem, &V::printPuzzlesItem,
                                                &V::printBothItem};
const std::vector<QAction* V::*> kHighlightGroup = {&V::highlightYesItem, &V::highlightNoItem};
const std::vector<QAction* V::*> kDifficultyGroup = {&V::easyItem, &V::challengingItem};
// The three readers give fields of different types one signature, so that a single table and test
// body can serve all the groups. They take the state by its base type, and the test passes the
// window itself.
int printModeOf(const VelmoraState& s) { return static_cast<int>(s.printMode); }
int highlightOf(const VelmoraState& s) { return s.highlightAnswers ? 1 : 0; }
// The two difficulty values are not neighbours: the cases below expect 1 for easyItem and 3 for
// challengingItem.
int difficultyOf(const VelmoraState& s) { return static_cast<int>(s.difficultyLevel); }

// clang-format off
INSTANTIATE_TEST_SUITE_P(Groups, RadioMenuTest, ::testing::Values(
    RadioCase{"print_completed", &V::printCompletedItem, printModeOf,  0, kPrintGroup},
    RadioCase{"print_puzzles",   &V::printPuzzlesItem,   printModeOf,  1, kPrintGroup},
    RadioCase{"print_both",      &V::printBothItem,      printModeOf,  2, kPrintGroup},
    RadioCase{"highlight_yes",   &V::highlightYesItem,   highlightOf,  1, kHighlightGroup},
    RadioCase{"highlight_no",    &V::highlightNoItem,    highlightOf,  0, kHighlightGroup},
    RadioCase{"easy",            &V::easyItem,           difficultyOf, 1, kDifficultyGroup},
    RadioCase{"challenging",     &V::challengingItem,    difficultyOf, 3, kDifficultyGroup}),
    [](const auto& p) { return std::string(p.param.item); });
// clang-format on

TEST_F(OptionsTest, EasyChosenTwiceStaysChosen) {
  // Unlike the parameterised test, this one triggers no other item first: it goes straight from
  // the start-up choice, Challenging, to Easy and then to Easy again.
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

// The ten boxes of the page, in the order of the ticks below.
enum PageBox {
  // The values count up from 0 and serve as indexes into the array in box(), so MainLines is 0 and
  // AllScatteredCrossLines is 9. A new box has to take the same place here, in box() and in
  // ticks().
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
// Lists the enumerators because an enum can't be looped over. quietly() walks this list, so a box
// left out of it would still raise its handler in the silent mode.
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

// One row is a series of clicks on the freshly opened page, an optional press of Done, and the
// state expected at the end. Each row begins from the start-up state, "1.........", which is why a
// single click on MainLines unticks it.
struct BoxCase {
  const char* name;
  // A box named twice is ticked and then unticked, provided no click in between has changed it.
  std::vector<PageBox> clicks;  // in order
  // Done changes the result when both line boxes are clear: after unticking MainLines the row ends
  // at "1........." and field 1 with Done, but at ".........." and field 0 without it. With
  // AllDiagonals ticked, MainLines stays off.
  bool pressDone;
  // In the row four_pairs_apart, "1.1..11..1" has ticks at positions 2, 5, 6 and 9, which
  // correspond to the levels 1, 2, 1 and 2 at the end of its fields.
  const char* ticks;  // mainLinesBox … allScatteredCrossLinesBox afterwards
  std::array<int, 6> fields;
};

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
  CheckBox* box(PageBox b) {
    // The order must follow PageBox exactly, since the enumerator is the index. A swap would click
    // one box and run the handler of another in the silent mode.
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
    return boxes[b];
  }

  // Runs a handler with every box of the page quiet, so that ticks written
  // by the handler raise nothing.
  template <typename Handler>
  void quietly(const Handler& handler) {
    // Each blocker silences its box on construction and puts the earlier state back when the
    // vector is destroyed at the end of this function, so nothing stays blocked for the next step
    // of the test.
    std::vector<std::unique_ptr<QSignalBlocker>> quiet;
    for (const PageBox b : kPageBoxes) quiet.push_back(std::make_unique<QSignalBlocker>(box(b)));
    // The blockers hold back signals, not calls: the handler still runs and can change ticks, but
    // no other handler follows from that. It must therefore set all the fields it is responsible
    // for by itself.
    handler();
  }

  // The click handler of a box.
  void runHandler(PageBox b) {
    // There is no default branch, so a compiler that checks enum switches can report an enumerator
    // added without its handler. Returning the calls is allowed because both sides are void.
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

  // Both modes must end in the same ticks and fields. With OnlyMainCrossDiagonals ticked, a user
  // click on AllCrossDiagonals has to leave "1..1......" and level 2, whether or not clearing the
  // first box raises its handler.
  void userClicks(PageBox b, CodeTicks mode) {
    if (mode == CodeTicks::RaiseHandlers) {
      // The real path: the button toggles itself and its signal reaches the window, so neither
      // toggle() nor the handler may be called here as well.
      clickWithMouse(box(b));
      return;
    }
    // With the boxes blocked, the toggle cannot reach the window through a signal, so the handler
    // is called by hand, once for each click.
    quietly([&] {
      // The tick has to change before the handler runs, because on a real click the handler also
      // finds the box in its new state.
      box(b)->toggle();
      runHandler(b);
    });
  }
};

class CheckBoxTest : public PageBoxes,
                     public ::testing::WithParamInterface<std::tuple<BoxCase, CodeTicks>> {};

// Runs each of the 18 rows in both modes, which makes 36 tests.
TEST_P(CheckBoxTest, ClicksLeaveTheseTicksAndFields) {
  const auto& [c, mode] = GetParam();
  // The page has to be open first, since clickWithMouse() refuses a box that is not visible.
  w().choosePropertiesItem->trigger();
  for (const PageBox b : c.clicks) userClicks(b, mode);
  if (c.pressDone) {
    if (mode == CodeTicks::RaiseHandlers) {
      clickWithMouse(w().doneButton);
    } else {
      // Done may tick mainLinesBox again by code. With the boxes quiet no handler follows that
      // tick, so the field has to come back to 1 through Done's own work.
      quietly([&] { w().propertiesDoneClicked(); });
    }
    EXPECT_TRUE(w().createButton->isVisible()) << "the main page is back";
    EXPECT_FALSE(w().mainLinesBox->isVisible());
  }
  // Also valid after Done, when the page is hidden: a check box keeps its tick while it is not
  // shown.
  EXPECT_EQ(ticks(w()), c.ticks);
  EXPECT_EQ(fields(w()), c.fields);
}

INSTANTIATE_TEST_SUITE_P(Clicks, CheckBoxTest,
                         ::testing::Combine(::testing::ValuesIn(kBoxCases),
                                            ::testing::Values(CodeTicks::RaiseHandlers, CodeTicks::Silent)),
                         [](const auto& p) {
                           // The mode is part of the name because each row occurs twice and test
                           // names must differ, as in main_lines_unticked_silent and
                           // main_lines_unticked_raised.
                           return std::string(std::get<0>(p.param).name) +
                                  (std::get<1>(p.param) == CodeTicks::Silent ? "_silent" : "_raised");
                         });

// --- the shape levels a run reads ---

class ReadShapeOptionsTest : public PageBoxes, public ::testing::WithParamInterface<CodeTicks> {};

TEST_P(ReadShapeOptionsTest, OnlyMainBoxWinsWhenBothBoxesOfAPairAreTicked) {
  // Both boxes of a pair ticked can only come from code; the read keeps the
  // Only-Main box, whether or not unticking the other raises its handler.
  const CodeTicks mode = GetParam();
  // The set-up is quiet in both modes. If the handlers ran here, ticking the second box of a pair
  // would clear the first, and the state under test could not arise.
  quietly([&] {
    // Two of the four pairs are used; the other two stay clear and must come out as level 0.
    for (const PageBox b :
         {OnlyMainCrossDiagonals, AllCrossDiagonals, OnlyMainScatteredCrossLines, AllScatteredCrossLines}) {
      box(b)->setChecked(true);
    }
  });
  // In this mode the boxes are live during the read, so a tick it clears can run a click handler
  // halfway through. The levels must still end at 1 and not fall back to 0.
  if (mode == CodeTicks::RaiseHandlers) {
    w().readShapeOptions();
  } else {
    quietly([&] { w().readShapeOptions(); });
  }
  // Positions 2 and 8 remain, the Only-Main boxes of the two pairs; their All partners at 3 and 9
  // have been cleared.
  EXPECT_EQ(ticks(w()), "1.1.....1.");
  EXPECT_EQ(fields(w()), (std::array<int, 6>{1, 0, 1, 0, 0, 1}));
}

INSTANTIATE_TEST_SUITE_P(BothModes, ReadShapeOptionsTest,
                         ::testing::Values(CodeTicks::RaiseHandlers, CodeTicks::Silent), [](const auto& p) {
                           return std::string(p.param == CodeTicks::Silent ? "silent" : "raised");
                         });

TEST_F(OptionsTest, ShapeLevelsAreReadOnlyForOrderFive) {
  w().choosePropertiesItem->trigger();
  clickWithMouse(w().onlyMainCrossLinesBox);
  clickWithMouse(w().allScatteredCrossDiagonalsBox);
  clickWithMouse(w().doneButton);
  // An ASSERT because the check for zero levels after the change of size would mean nothing if no
  // level had been set before it.
  ASSERT_EQ(w().crossLinesProperty, PropertyLevel::OnlyMain);

  w().size7Item->trigger();
  w().readShapeOptions();
  // The empty braces give four levels of value 0, which is Off. The read has to write them, since
  // the clicks above left two of the levels set.
  EXPECT_EQ(
      (std::array<PropertyLevel, 4>{w().crossDiagonalsProperty, w().crossLinesProperty,
                                    w().scatteredCrossDiagonalsProperty, w().scatteredCrossLinesProperty}),
      (std::array<PropertyLevel, 4>{}));
  EXPECT_EQ(ticks(w()), "1...1..1..") << "the boxes keep their ticks for a later run of order 5";

  // No box is clicked again: the levels return purely from the ticks kept through the read at
  // order 7.
  w().size5Item->trigger();
  w().readShapeOptions();
  EXPECT_EQ(w().crossLinesProperty, PropertyLevel::OnlyMain);
  EXPECT_EQ(w().scatteredCrossDiagonalsProperty, PropertyLevel::All);
  EXPECT_EQ(w().crossDiagonalsProperty, PropertyLevel::Off);
  EXPECT_EQ(w().scatteredCrossLinesProperty, PropertyLevel::Off);
  EXPECT_EQ(ticks(w()), "1...1..1..");
}

// Writes the fields behind the back of the boxes, which stay at "1.........". The read must
// overwrite both levels with Off.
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
  // The casts give the braced list one common element type; pointers to different widget classes
  // would not form a list.
  for (QWidget* c : {static_cast<QWidget*>(w().createButton), static_cast<QWidget*>(w().infoButton),
                     static_cast<QWidget*>(w().practiceButton), static_cast<QWidget*>(w().fillPageBox),
                     static_cast<QWidget*>(w().sizeBox), static_cast<QWidget*>(w().magicTotalLabel)}) {
    EXPECT_FALSE(c->isVisible()) << c->objectName().toStdString();
  }
  // While the page is open its own menu item is disabled, so the page cannot be opened a second
  // time on top of itself.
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
  // The page takes none of these settings over: each of the three menu choices must reach its
  // field at once, without waiting for Done.
  EXPECT_EQ(w().highlightAnswers, 0);
  EXPECT_TRUE(w().mainLinesBox->isVisible()) << "the page stays open";
  w().choosePropertiesItem->trigger();  // disabled: nothing happens
  EXPECT_TRUE(w().mainLinesBox->isVisible());
  EXPECT_FALSE(w().createButton->isVisible());
}

TEST_F(OptionsTest, ThirteenChosenWhileThePageIsOpenThenDone) {
  w().choosePropertiesItem->trigger();
  w().size13Item->trigger();
  // Choosing a size works out new texts for the main page, but its labels must stay hidden until
  // Done brings that page back.
  EXPECT_FALSE(w().magicTotalLabel->isVisible());
  clickWithMouse(w().doneButton);
  // The numbers 1 to 169 add up to 169 * 170 / 2 = 14365, and shared over 13 rows that is 1105.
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
