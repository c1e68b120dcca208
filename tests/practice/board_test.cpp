// The practice board: which clicks open the answer box, how entries are
// judged and counted, and where a right answer is drawn.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QTest>

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "case_names.h"
#include "core/counting_random.h"
#include "core/scripted_random.h"
#include "practice_fixture.h"
#include "shared/number_text.h"
#include "shared/random.h"

namespace velmora::test {
namespace {

// Draws that build one known 5 × 5 puzzle with a single blank: origin (1, 1),
// first generator line by (+1, +2) with the digits 2, 3, 4, 5, second line by
// (−1, +2); the seed is cell (5, 5) on its row, then cell (2, 3) becomes the
// one blank, solved by its row. With starting number 6 the blank's answer
// is 7. The list is given twice, for a second square just like the first.
std::vector<double> knownPuzzleDraws() {
  const std::vector<double> one = {0.0, 0.0,              // origin
                                   0.0,                   // first direction
                                   0.0, 0.25, 0.5, 0.75,  // digits 2, 3, 4, 5
                                   0.5,                   // second direction
                                   0.0, 0.25, 0.5, 0.75,  // digits of the second line
                                   0.8, 0.8,  0.0,        // seed (5, 5), rule row
                                   0.2, 0.4,  0.0};       // blank (2, 3), rule row
  std::vector<double> draws = one;
  draws.insert(draws.end(), one.begin(), one.end());
  return draws;
}

class KnownPuzzle : public PracticeTest {
 protected:
  void SetUp() override {
    PracticeTest::SetUp();
    retype(startNumberBox(), QStringLiteral("6"));
    retype(blankCountBox(), QStringLiteral("1"));
    w().engine().setRandomSource(&draws_);
  }
  void TearDown() override {
    w().engine().setRandomSource(nullptr);
    PracticeTest::TearDown();
  }
  ScriptedRandom draws_{knownPuzzleDraws()};
};

TEST_F(KnownPuzzle, RightAnswerIsDrawnInPrintFormThreeUnitsLeftOfTheCellsNumber) {
  whenWaiting([this] {
    ASSERT_EQ(blankCells(), (std::vector<Cell>{{2, 3}}));
    ASSERT_EQ(w().engine().answers()[2][3], 7);
    // The square's own numbers stand at (cell left + 2, cell top + 3).
    const DrawnPrimitive firstNumber{DrawnPrimitive::Kind::Text,
                                     10,
                                     11,
                                     10,
                                     11,
                                     DrawColour::Black,
                                     numberText(w().engine().answers()[1][1])};
    EXPECT_NE(std::find(drawn().begin(), drawn().end(), firstNumber), drawn().end());
    const std::size_t before = drawn().size();
    clickCell({2, 3});
    ASSERT_TRUE(boxOpenAt({2, 3}));
    enter(QStringLiteral("7"));
    ASSERT_EQ(drawn().size(), before + 2);
    EXPECT_EQ(drawn()[before],
              (DrawnPrimitive{DrawnPrimitive::Kind::Box, 31, 47, 31, 47, DrawColour::White, ""}));
    EXPECT_EQ(drawn()[before + 1].kind, DrawnPrimitive::Kind::Text);
    EXPECT_EQ(drawn()[before + 1].x1, 31);
    EXPECT_EQ(drawn()[before + 1].y1, 47);
    EXPECT_EQ(drawn()[before + 1].text, " 7 ");
    EXPECT_EQ(w().engine().puzzle()[2][3], 7);
    EXPECT_FALSE(answerBox()->isVisible());
    EXPECT_EQ(w().practice().openBlanks(), 0);
  });
  // The last blank answered ends the square: the next one is built and
  // waits, counted in the caption.
  whenWaiting([this] {
    EXPECT_EQ(w().windowTitle(), scoreCaption(1, 1, 0));
    EXPECT_EQ(blankCells(), (std::vector<Cell>{{2, 3}}));
    quitPlayingItem()->trigger();
  });
  practise();
  const QStringList expected = {creatingCaption(),        scoreCaption(0, 0, 0), scoreCaption(0, 1, 0),
                                scoreCaption(1, 1, 0),    creatingCaption(),     scoreCaption(1, 1, 0),
                                QStringLiteral("Velmora")};
  EXPECT_EQ(captions, expected);
}

class SeededBoard : public PracticeTest {
 protected:
  void SetUp() override {
    PracticeTest::SetUp();
    w().engine().setRandomSource(&draws_);
  }
  void TearDown() override {
    w().engine().setRandomSource(nullptr);
    PracticeTest::TearDown();
  }
  // What the engine has done so far, from which its build goes on: the
  // square, the puzzle, the blanks made and the draws taken.
  struct EngineWork {
    Grid square{};
    Grid puzzle{};
    int blanks = 0;
    std::uint64_t draws = 0;
    bool operator==(const EngineWork&) const = default;
  };
  EngineWork engineWork() {
    const VelmoraEngine& v = w().engine();
    return {v.answers(), v.puzzle(), v.blanksMade(), draws_.taken};
  }
  testing::CountingRandom draws_{20261218};
};

TEST_F(SeededBoard, AnswerBoxIsSizedForTheCellsAndTheNumbers) {
  whenWaiting([this] {
    // Numbers 1 … 25: two characters, cells of 24.
    EXPECT_EQ(answerBox()->maxChars(), 2);
    EXPECT_EQ(answerBox()->size(), QSize(25, 18));
    quitPlayingItem()->trigger();
  });
  practise();
}

TEST_F(SeededBoard, ClicksBesideTheBoardChangeNothing) {
  whenWaiting([this] {
    const std::vector<Cell> blanks = blankCells();
    ASSERT_GE(blanks.size(), 2U);
    const Cell open = blanks[0];
    clickCell(open);
    ASSERT_TRUE(boxOpenAt(open));
    typeIntoFocus(QStringLiteral("1"));
    // The board covers x 8 … 127 and y 8 … 97 (five cells of 24 × 18).
    const QPoint outside[] = {{7, 50}, {60, 7}, {128, 50}, {60, 98}, {7, 7}, {128, 98}, {400, 300}};
    for (const QPoint p : outside) {
      clickAt(p);
      EXPECT_EQ(w().practice().selectedCol(), open.col) << p.x() << "," << p.y();
      EXPECT_EQ(w().practice().selectedRow(), open.row) << p.x() << "," << p.y();
      EXPECT_TRUE(boxOpenAt(open)) << p.x() << "," << p.y();
      EXPECT_TRUE(answerBox()->hasFocus()) << p.x() << "," << p.y();
      EXPECT_EQ(answerBox()->text(), QStringLiteral("1"));
    }
    // The edges themselves belong to the board.
    clickAt({8, 8});
    EXPECT_EQ(w().practice().selectedCol(), 1);
    EXPECT_EQ(w().practice().selectedRow(), 1);
    clickAt({127, 97});
    EXPECT_EQ(w().practice().selectedCol(), 5);
    EXPECT_EQ(w().practice().selectedRow(), 5);
    quitPlayingItem()->trigger();
  });
  practise();
}

TEST_F(SeededBoard, ClickOnTheOpenCellKeepsTheTextAndAnotherBlankMovesAndEmptiesTheBox) {
  whenWaiting([this] {
    const std::vector<Cell> blanks = blankCells();
    ASSERT_GE(blanks.size(), 2U);
    clickCell(blanks[0]);
    typeIntoFocus(QStringLiteral("9"));
    clickCell(blanks[0]);
    EXPECT_TRUE(boxOpenAt(blanks[0]));
    EXPECT_TRUE(answerBox()->hasFocus());
    EXPECT_EQ(answerBox()->text(), QStringLiteral("9"));
    clickCell(blanks[1]);
    EXPECT_TRUE(boxOpenAt(blanks[1]));
    EXPECT_EQ(answerBox()->text(), QString());
    EXPECT_TRUE(answerBox()->hasFocus());
    EXPECT_EQ(w().practice().incorrectCount(), 0);
    quitPlayingItem()->trigger();
  });
  practise();
}

// The open box covers its own cell, so a click on the selected cell reaches
// the board when the selection is a filled cell beside the box: it does
// nothing, and what was typed stays.
TEST_F(SeededBoard, ClickOnTheSelectedCellBesideTheOpenBoxKeepsTheEntry) {
  whenWaiting([this] {
    const Cell blank = blankCells().at(0);
    Cell filled{1, 1};
    while (isBlank(w().engine().puzzle()[filled.col][filled.row])) ++filled.col;
    clickCell(blank);
    clickCell(filled);
    typeIntoFocus(QStringLiteral("9"));
    clickCell(filled);
    EXPECT_EQ(w().practice().selectedCol(), filled.col);
    EXPECT_EQ(w().practice().selectedRow(), filled.row);
    EXPECT_TRUE(boxOpenAt(blank));
    EXPECT_TRUE(answerBox()->hasFocus());
    EXPECT_EQ(answerBox()->text(), QStringLiteral("9"));
    quitPlayingItem()->trigger();
  });
  practise();
}

TEST_F(SeededBoard, EntryAnswersTheBlankUnderTheBoxAfterAClickOnAFilledCell) {
  whenWaiting([this] {
    const Cell blank = blankCells().at(0);
    Cell filled{1, 1};
    while (isBlank(w().engine().puzzle()[filled.col][filled.row])) ++filled.col;
    clickCell(blank);
    clickCell(filled);
    EXPECT_EQ(w().practice().selectedCol(), filled.col);
    EXPECT_TRUE(boxOpenAt(blank));
    EXPECT_TRUE(answerBox()->hasFocus());
    const std::size_t blanksBefore = blankCells().size();
    enter(QString::fromStdString(numberText(w().engine().answers()[blank.col][blank.row])));
    EXPECT_EQ(w().engine().puzzle()[blank.col][blank.row], w().engine().answers()[blank.col][blank.row]);
    EXPECT_EQ(blankCells().size(), blanksBefore - 1);
    EXPECT_EQ(w().practice().correctCount(), 1);
    quitPlayingItem()->trigger();
  });
  practise();
}

TEST_F(SeededBoard, ClicksWhileASquareIsBuiltNeverOpenTheBox) {
  int clicks = 0;
  // At the blank phase's event points: the run already stands at 2 and
  // blanks exist, but the square is still being built.
  then([this, &clicks] {
    if (!building() || w().runState() != RunState::Puzzle || blankCells().empty()) return false;
    // Every cell, the blank ones included.
    for (int row = 1; row <= 5; ++row) {
      for (int col = 1; col <= 5; ++col) {
        const EngineWork before = engineWork();
        clickCell({col, row});
        ++clicks;
        EXPECT_EQ(w().practice().selectedCol(), col);
        EXPECT_EQ(w().practice().selectedRow(), row);
        EXPECT_FALSE(answerBox()->isVisible());
        // The build goes on from where it stood after this event point.
        EXPECT_TRUE(engineWork() == before);
      }
    }
    return true;
  });
  whenWaiting([this] {
    EXPECT_FALSE(answerBox()->isVisible());
    // The selection was cleared when the board was drawn, so a first click
    // on any blank opens the box.
    const Cell c = blankCells().at(0);
    clickCell(c);
    EXPECT_TRUE(boxOpenAt(c));
    quitPlayingItem()->trigger();
  });
  practise();
  EXPECT_GT(clicks, 0);
}

// A click that does not move the box leaves it the keyboard: what is typed
// next is judged for the cell under the box.
TEST_F(SeededBoard, KeysTypedAfterAClickBesideTheBoardOrOnAFilledCellAreJudged) {
  whenWaiting([this] {
    std::vector<Cell> blanks = blankCells();
    ASSERT_GE(blanks.size(), 2U);
    Cell filled{1, 1};
    while (isBlank(w().engine().puzzle()[filled.col][filled.row])) ++filled.col;
    const QPoint elsewhere[] = {{300, 200}, cellCentre(filled)};
    for (std::size_t k = 0; k < std::size(elsewhere); ++k) {
      const Cell c = blanks[k];
      clickCell(c);
      ASSERT_TRUE(boxOpenAt(c));
      clickAt(elsewhere[k]);
      EXPECT_TRUE(answerBox()->hasFocus())
          << "after a click at " << elsewhere[k].x() << "," << elsewhere[k].y();
      enter(QString::fromStdString(numberText(w().engine().answers()[c.col][c.row])));
      EXPECT_EQ(w().engine().puzzle()[c.col][c.row], w().engine().answers()[c.col][c.row]);
      EXPECT_EQ(w().practice().correctCount(), static_cast<int>(k + 1));
    }
    EXPECT_TRUE(w().practice().active()) << "a typed key ended practice";
    quitPlayingItem()->trigger();
  });
  practise();
}

// Tab and Backtab in the open box keep the focus in the box, the only
// control of the board; a right answer then closes it and the window takes
// the keyboard again, where Q ends practice.
TEST_F(SeededBoard, TabKeepsTheFocusInTheOpenBoxAndQAfterwardsEndsPractice) {
  whenWaiting([this] {
    const Cell c = blankCells().at(0);
    clickCell(c);
    typeIntoFocus(QStringLiteral("1"));
    keyIntoFocus(Qt::Key_Tab);
    EXPECT_TRUE(answerBox()->hasFocus());
    keyIntoFocus(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_TRUE(answerBox()->hasFocus());
    EXPECT_EQ(answerBox()->text(), QStringLiteral("1"));
    answerBox()->clear();
    enter(QString::fromStdString(numberText(w().engine().answers()[c.col][c.row])));
    EXPECT_FALSE(answerBox()->isVisible());
    EXPECT_EQ(QApplication::focusWidget(), &w());
    keyIntoFocus(Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), &w()) << "Tab left the board for a control of no page";
    keyIntoFocus(Qt::Key_Q);
  });
  practise();
  EXPECT_EQ(w().practice().correctCount(), 1);
}

// An entry over a blank with a given answer, on a board of the numbers
// −12 … 12 (so every answer below exists once).
struct EntryCase {
  const char* name;
  double answer;
  const char* entry;
  bool right;
  bool counted;  // a wrong entry counted as incorrect
};

class Entries : public SeededBoard, public ::testing::WithParamInterface<EntryCase> {};

TEST_P(Entries, AreJudgedAndCounted) {
  const EntryCase e = GetParam();
  retype(startNumberBox(), QStringLiteral("-12"));
  bool judged = false;
  then([this, e, &judged] {
    if (!waiting()) return false;
    const Cell c = blankWithAnswer(e.answer);
    if (c == Cell{}) {
      newSquareItem()->trigger();  // not blank on this board: the next one
      return false;
    }
    clickCell(c);
    const std::vector<DrawnPrimitive> before = drawn();
    enter(QString::fromUtf8(e.entry));
    judged = true;
    EXPECT_EQ(w().practice().correctCount(), e.right ? 1 : 0);
    EXPECT_EQ(w().practice().incorrectCount(), e.counted ? 1 : 0);
    EXPECT_EQ(w().windowTitle(), scoreCaption(0, e.right ? 1 : 0, e.counted ? 1 : 0));
    EXPECT_EQ(answerBox()->text(), QString());
    if (e.right) {
      EXPECT_FALSE(answerBox()->isVisible());
      EXPECT_EQ(w().engine().puzzle()[c.col][c.row], e.answer);
      EXPECT_EQ(drawn().size(), before.size() + 2);
      // The numbers from 0 up stand 3 units right of the negative ones.
      const QPoint corner = cellCorner(c);
      const double x = corner.x() + (e.answer >= 0 ? 3 : 0) - 1;
      EXPECT_EQ(drawn().back().x1, x);
      EXPECT_EQ(drawn().back().y1, corner.y() + 3);
      const std::string text = numberText(e.answer);
      EXPECT_EQ(drawn().back().text, (e.answer >= 0 ? " " + text : text) + " ");
    } else {
      EXPECT_TRUE(boxOpenAt(c));
      EXPECT_TRUE(isBlank(w().engine().puzzle()[c.col][c.row]));
      EXPECT_EQ(drawn(), before);
    }
    quitPlayingItem()->trigger();
    return true;
  });
  practise();
  EXPECT_TRUE(judged);
}

INSTANTIATE_TEST_SUITE_P(Practice, Entries,
                         ::testing::Values(EntryCase{"ZeroOverFive", 5, "0", false, true},
                                           EntryCase{"DoubleZeroOverFive", 5, "00", false, false},
                                           EntryCase{"ZeroPointZeroOverFive", 5, "0.0", false, false},
                                           EntryCase{"LettersOverFive", 5, "abc", false, false},
                                           EntryCase{"SevenOverZero", 0, "7", false, true},
                                           EntryCase{"ZeroOverZero", 0, "0", true, false},
                                           EntryCase{"MinusTwelve", -12, "-12", true, false},
                                           EntryCase{"FiveAmongNegatives", 5, "5", true, false}),
                         CaseName());

TEST_F(SeededBoard, EnterOnAnEmptyBoxIsNotJudged) {
  retype(startNumberBox(), QStringLiteral("-12"));
  then([this] {
    if (!waiting()) return false;
    const Cell c = blankWithAnswer(0);
    if (c == Cell{}) {
      newSquareItem()->trigger();
      return false;
    }
    clickCell(c);
    keyIntoFocus(Qt::Key_Return);
    EXPECT_TRUE(boxOpenAt(c));
    EXPECT_TRUE(isBlank(w().engine().puzzle()[c.col][c.row]));
    EXPECT_EQ(w().practice().correctCount(), 0);
    EXPECT_EQ(w().practice().incorrectCount(), 0);
    quitPlayingItem()->trigger();
    return true;
  });
  practise();
}

TEST_F(SeededBoard, FractionalNumberIsAnsweredAsTheCellShowsIt) {
  // 0.1 + k × 0.1 is not always the double nearest to the number its text
  // shows; 0.1 + 2 × 0.1 is 0.30000000000000004.
  retype(startNumberBox(), QStringLiteral("0.1"));
  retype(distanceBox(), QStringLiteral("0.1"));
  then([this] {
    if (!waiting()) return false;
    Cell inexact{};
    for (const Cell c : blankCells()) {
      const double a = w().engine().answers()[c.col][c.row];
      if (numberValue(numberText(a)) != a) inexact = c;
    }
    if (inexact == Cell{}) {
      newSquareItem()->trigger();
      return false;
    }
    clickCell(inexact);
    enter(QString::fromStdString(numberText(w().engine().answers()[inexact.col][inexact.row])));
    EXPECT_EQ(w().practice().correctCount(), 1);
    EXPECT_FALSE(isBlank(w().engine().puzzle()[inexact.col][inexact.row]));
    quitPlayingItem()->trigger();
    return true;
  });
  practise();
}

TEST_F(SeededBoard, AnswerBoxTakesTheLongestAnswerOfTheSquare) {
  // 0.5 in steps of 0.25 runs up to 6.5 with answers such as 6.25: four
  // characters against three for the first and last number.
  retype(startNumberBox(), QStringLiteral("0.5"));
  retype(distanceBox(), QStringLiteral("0.25"));
  then([this] {
    if (!waiting()) return false;
    EXPECT_EQ(answerBox()->maxChars(), 4);
    EXPECT_EQ(answerBox()->width(), static_cast<int>(w().practice().squareLayout().cellWidth) + 1);
    EXPECT_EQ(answerBox()->height(), 18);
    const Cell c = blankWithAnswer(6.25);
    if (c == Cell{}) {
      newSquareItem()->trigger();
      return false;
    }
    clickCell(c);
    enter(QStringLiteral("6.25"));
    EXPECT_EQ(w().practice().correctCount(), 1);
    quitPlayingItem()->trigger();
    return true;
  });
  practise();
}

}  // namespace
}  // namespace velmora::test
