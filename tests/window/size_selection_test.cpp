// The size box (typed, stepped with Up and Down) and the size menu.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QKeyEvent>

#include <string>
#include <vector>

#include "case_names.h"
#include "gui_support.h"

namespace velmora::test {
namespace {

using SizeSelection = WindowTest;

// The entry of the size menu that carries the mark, or "" when none does.
std::string tickedSize(Velmora& v) {
  // Stays empty when no entry is ticked, which then equals none of the expected texts.
  std::string ticked;
  const ControlsOf controls(v);
  for (QAction* a : {controls.size5Item(), controls.size7Item(), controls.size11Item(), controls.size13Item(),
                     controls.size17Item(), controls.size19Item(), controls.size23Item(),
                     controls.size29Item(), controls.largerSizeItem()}) {
    if (!a->isChecked()) continue;
    // Two ticks at once give a text such as "5 by 5,7 by 7", so comparing with one entry also
    // proves that the old mark was removed.
    if (!ticked.empty()) ticked.push_back(',');
    ticked.append(a->text().toStdString());
  }
  return ticked;
}

// The box is handled at each change, so the half-typed "1" is seen as a size of its own. It is not
// accepted and the 5 stays, until the "3" completes 13 and all the texts follow.
TEST_F(SizeSelection, TypingOneThenThreeSelectsThirteen) {
  retype(sizeBox(), "1");
  EXPECT_EQ(w().settings().squareSize, 5);
  EXPECT_EQ(tickedSize(w()), "5 by 5");
  type(sizeBox(), "3");
  EXPECT_EQ(w().settings().squareSize, 13);
  EXPECT_EQ(tickedSize(w()), "13 by 13");
  EXPECT_EQ(textOf(countingQuestionLabel()), "How many (13 by 13) \"Complete\" Magic Squares are there?:");
  EXPECT_EQ(textOf(lastNumberLabel()), "Last number equals: 169");
  // The print count is refilled as well: 4 is the page capacity the menu test below expects for
  // size 13.
  EXPECT_EQ(textOf(printCountBox()), "4");
}

// A number that is no prime stays in the box as typed, while the order, the mark and the total
// keep to the last accepted size: 5 · (1 + 25) / 2 = 65.
TEST_F(SizeSelection, CompositeSizesChangeNothing) {
  for (const char* typed : {"9", "15", "25"}) {
    retype(sizeBox(), QString::fromLatin1(typed));
    EXPECT_EQ(w().settings().squareSize, 5) << typed;
    EXPECT_EQ(tickedSize(w()), "5 by 5") << typed;
    EXPECT_EQ(textOf(magicTotalLabel()), "Magic Total = 65") << typed;
    EXPECT_EQ(textOf(sizeBox()), typed);
  }
}

// The text passes through "7", "7." and "7.4". Neither of the later two may replace the 7 or clear
// its mark, though the box goes on showing what was typed.
TEST_F(SizeSelection, SevenPointFourTypedKeyByKeyKeepsSeven) {
  retype(sizeBox(), "7");
  EXPECT_EQ(w().settings().squareSize, 7);
  type(sizeBox(), ".");
  EXPECT_EQ(w().settings().squareSize, 7);
  type(sizeBox(), "4");
  EXPECT_EQ(w().settings().squareSize, 7);
  EXPECT_EQ(textOf(sizeBox()), "7.4");
  EXPECT_EQ(tickedSize(w()), "7 by 7");
  // The arrows leave a number that is not whole alone.
  key(sizeBox(), Qt::Key_Up);
  EXPECT_EQ(textOf(sizeBox()), "7.4");
  EXPECT_EQ(w().settings().squareSize, 7);
}

// after is the text of the box and order the size in force. They can differ: Down from "2" leaves
// "2" in the box, while the order stays 5.
struct ArrowCase {
  const char* box;
  Qt::Key key;
  const char* after;
  double order;
  bool createEnabled;
  const char* ticked;
};

void PrintTo(const ArrowCase& c, std::ostream* os) {
  *os << c.box << (c.key == Qt::Key_Up ? " up" : " down");
}

class ArrowKeys : public WindowTest, public ::testing::WithParamInterface<ArrowCase> {};

// Typing is handled before the arrow, so a row starts from whatever the typed text left behind.
// From "6" the order is still 5, and Down moves the box to 5. The rows around 101 and 103 pin the
// limit of the Create button from both directions, and "9E+99" shows the largest value a step down
// arrives at.
TEST_P(ArrowKeys, StepToTheNextPrime) {
  const ArrowCase& c = GetParam();
  retype(sizeBox(), QString::fromLatin1(c.box));
  key(sizeBox(), c.key);
  EXPECT_EQ(textOf(sizeBox()), c.after);
  EXPECT_EQ(w().settings().squareSize, c.order);
  // Create depends on the size after the step, not on the typed one: 103 typed disables it, and
  // Down to 101 must enable it again.
  EXPECT_EQ(createButton()->isEnabled(), c.createEnabled);
  EXPECT_EQ(tickedSize(w()), c.ticked);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Cases, ArrowKeys, ::testing::Values(
    ArrowCase{"5",      Qt::Key_Up,   "7",          7,          true,  "7 by 7"},
    ArrowCase{"29",     Qt::Key_Up,   "31",         31,         true,  "Larger Size"},
    ArrowCase{"97",     Qt::Key_Up,   "101",        101,        true,  "Larger Size"},
    ArrowCase{"101",    Qt::Key_Up,   "103",        103,        false, "Larger Size"},
    ArrowCase{"103",    Qt::Key_Down, "101",        101,        true,  "Larger Size"},
    ArrowCase{"7",      Qt::Key_Down, "5",          5,          true,  "5 by 5"},
    ArrowCase{"6",      Qt::Key_Down, "5",          5,          true,  "5 by 5"},
    ArrowCase{"5",      Qt::Key_Down, "5",          5,          true,  "5 by 5"},
    ArrowCase{"2",      Qt::Key_Down, "2",          5,          true,  "5 by 5"},
    ArrowCase{"",       Qt::Key_Up,   "5",          5,          true,  "5 by 5"},
    ArrowCase{"0",      Qt::Key_Up,   "5",          5,          true,  "5 by 5"},
    ArrowCase{"2",      Qt::Key_Up,   "5",          5,          true,  "5 by 5"},
    ArrowCase{"-9E+99", Qt::Key_Up,   "5",          5,          true,  "5 by 5"},
    ArrowCase{"9E+99",  Qt::Key_Down, "2147483647", 2147483647, false, "Larger Size"},
    ArrowCase{"999983", Qt::Key_Up,   "1000003",    1000003,    false, "Larger Size"}),
    [](const auto& p) {
      // GoogleTest allows only letters, digits and underscores in these names, and they must be
      // unique. Texts such as "-9E+99" or "" cannot go in as they stand, and the direction tells
      // the two rows that start from "5" apart.
      return "from_" + nameOfText(p.param.box) + (p.param.key == Qt::Key_Up ? "_up" : "_down");
    });
// clang-format on

TEST_F(SizeSelection, UpFromNinetySevenShowsTheTooLargeTexts) {
  // 97 is the last prime before 101, and its count still names the size. The step to 101 replaces
  // the counts by the "too large" text and empties the next label; Create stays enabled although
  // practice is no longer offered.
  retype(sizeBox(), "97");
  EXPECT_NE(textOf(completeSquaresCountLabel()).find("(97 by 97)"), std::string::npos);
  key(sizeBox(), Qt::Key_Up);
  EXPECT_EQ(textOf(fundamentalSquaresLabel()), "The number of Squares is too large!");
  EXPECT_EQ(textOf(shiftedSquaresLabel()), "");
  EXPECT_TRUE(createButton()->isEnabled());
  EXPECT_FALSE(practiceButton()->isEnabled());
  // isHidden() reads the label's own flag and does not depend on whether the window is on screen.
  EXPECT_FALSE(largerThanPageLabel()->isHidden());
}

// 12 is no prime, so typing it changes only the box and the order remains what the menu or the
// last step had set. Up then gives 13 and Down gives 11, and both the box and the order take the
// result.
TEST_F(SizeSelection, StepsStartFromTheBoxNotTheOrder) {
  size11Item()->trigger();
  retype(sizeBox(), "12");
  EXPECT_EQ(w().settings().squareSize, 11);
  key(sizeBox(), Qt::Key_Up);
  EXPECT_EQ(textOf(sizeBox()), "13");
  EXPECT_EQ(w().settings().squareSize, 13);
  retype(sizeBox(), "12");
  key(sizeBox(), Qt::Key_Down);
  EXPECT_EQ(textOf(sizeBox()), "11");
  EXPECT_EQ(w().settings().squareSize, 11);
}

// capacity is how many squares fit on a page, from 25 at size 5 down to 1 from size 17 on. With
// the start number 1, each size of the menu up to 29 fits, so practice stays enabled and the
// warning hidden.
TEST_F(SizeSelection, MenuEntriesWriteTheBoxAndTickThemselves) {
  const struct {
    ControlLookup<QAction> entry;
    const char* order;
    double capacity;
  } table[] = {
      // clang-format off
      {&WindowControls::size5Item,  "5",  25},
      {&WindowControls::size7Item,  "7",  12},
      {&WindowControls::size11Item, "11", 4},
      {&WindowControls::size13Item, "13", 4},
      {&WindowControls::size17Item, "17", 1},
      {&WindowControls::size19Item, "19", 1},
      {&WindowControls::size23Item, "23", 1},
      {&WindowControls::size29Item, "29", 1},
      // clang-format on
  };
  for (const auto& row : table) {
    QAction* entry = (this->*row.entry)();
    // Triggering runs the handler at once, so the box, the mark and the capacity can be read
    // without waiting for events.
    entry->trigger();
    EXPECT_EQ(textOf(sizeBox()), row.order);
    EXPECT_EQ(tickedSize(w()), entry->text().toStdString());
    EXPECT_EQ(w().pageCapacity, row.capacity) << row.order;
    EXPECT_TRUE(practiceButton()->isEnabled()) << row.order;
    EXPECT_TRUE(largerThanPageLabel()->isHidden()) << row.order;
  }
  // A later arrow step starts from the order the menu wrote.
  size17Item()->trigger();
  key(sizeBox(), Qt::Key_Up);
  EXPECT_EQ(w().settings().squareSize, 19);
}

// Create has no handler of its own for coming back; choosing an allowed size in the menu has to
// undo what 103 did.
TEST_F(SizeSelection, MenuEnablesCreateAgain) {
  retype(sizeBox(), "103");
  EXPECT_FALSE(createButton()->isEnabled());
  size7Item()->trigger();
  EXPECT_TRUE(createButton()->isEnabled());
}

// The start-up texts for size 5 come from the window's description. After a visit to 7 they must
// be written anew, or the label would keep the 1555200 of the other size.
TEST_F(SizeSelection, FiveAfterSevenRestoresTheFixedTexts) {
  size7Item()->trigger();
  EXPECT_EQ(textOf(fundamentalSquaresLabel()), "There are 1555200 fundamental squares.");
  size5Item()->trigger();
  EXPECT_EQ(textOf(fundamentalSquaresLabel()), "There are 576 fundamental squares.");
  EXPECT_EQ(textOf(rotatedSquaresLabel()),
            "Each Square can also be rotated once to produce a second square: (14400 * 2 = 28800).");
}

}  // namespace
}  // namespace velmora::test

namespace velmora::test {
namespace {

// A held key sends press and release pairs marked as auto-repeat. None of them may step; only the
// release without the mark does, so holding the key moves from 5 to 7 and not further.
TEST_F(SizeSelection, HeldArrowStepsOnceWhenLetGo) {
  retype(sizeBox(), "5");
  for (int repeat = 0; repeat < 3; ++repeat) {
    // The last argument is the auto-repeat flag. It is false by default, as in the final release
    // below.
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Up, Qt::NoModifier, QString(), true);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Up, Qt::NoModifier, QString(), true);
    QApplication::sendEvent(sizeBox(), &press);
    QApplication::sendEvent(sizeBox(), &release);
  }
  EXPECT_EQ(textOf(sizeBox()), "5");
  QKeyEvent last(QEvent::KeyRelease, Qt::Key_Up, Qt::NoModifier);
  QApplication::sendEvent(sizeBox(), &last);
  EXPECT_EQ(textOf(sizeBox()), "7");
  EXPECT_EQ(w().settings().squareSize, 7);
}

}  // namespace
}  // namespace velmora::test
