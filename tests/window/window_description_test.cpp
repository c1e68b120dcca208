// The window at start-up against the window description: every control's
// place, text, colours, length limit and state, the menu bar with its check
// marks, the tab order and the focus.
#include <gtest/gtest.h>

#include <functional>

#include <QAction>
#include <QApplication>
#include <QFontInfo>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPalette>
#include <QTest>

#include <string>
#include <vector>

#include "gui_support.h"
#include "printing/drawing_font.h"
#include "window/window_description.h"

namespace velmora::test {
namespace {

struct Expected {
  const char* name;
  const char* text;
  int x, y, w, h;
  int colour;  // 0xRRGGBB, or -1 for the window's background
  int textColour;
  int maxLength;
  bool visible, enabled;
};

constexpr int N = -1;

// Written out from the window description, independently of the table the
// window is built from.
const Expected kExpected[] = {
    {"Label20", "Allow how many random starting numbers?", 48, 24, 209, 17, 0xFF8000, N, 0, true, true},
    {"Text7", "10", 256, 24, 33, 19, N, N, 9, true, true},
    {"Check1", "Choose Random Starting Number", 48, 56, 145, 25, 0x00FF00, N, 0, true, true},
    {"Label2", "Size of Square (Prime Number):", 248, 56, 153, 17, 0x80FFFF, N, 0, true, true},
    {"Text2", "5", 400, 56, 33, 19, N, N, 6, true, true},
    {"Label1", "Print how many squares?", 248, 88, 129, 17, 0x00FF00, N, 0, true, true},
    {"Text1", "25", 376, 88, 33, 19, N, N, 0, true, true},
    {"Check12", "Fill Page", 448, 88, 81, 17, 0xFF8000, N, 0, true, true},
    {"Label9", "Starting Number:", 48, 112, 89, 17, 0x00FF00, N, 0, true, true},
    {"text4", "1", 136, 112, 33, 19, N, N, 9, true, true},
    {"Command1", "Create \"Complete\" Magic Square(s)", 272, 128, 113, 49, N, N, 0, true, true},
    {"Label10", "Distance Between Numbers:", 48, 144, 145, 17, 0x00FF00, N, 0, true, true},
    {"Text5", "1", 192, 144, 33, 19, N, N, 9, true, true},
    {"Label18", "Last number equals: 25", 48, 176, 145, 17, 0x80FF80, N, 0, true, true},
    {"Label4", "How many (5 by 5) \"Complete\" Magic Squares are there?: ", 400, 128, 353, 17, 0x00FFFF, N, 0,
     true, true},
    {"Label3", "There are 576 fundamental squares.", 400, 144, 353, 17, 0xFFFFFF, 0x000000, 0, true, true},
    {"Label5", "Each Square yields 25 other squares by row and column shift: (576 * 25 = 14400).", 400, 160,
     353, 33, 0xFFFFFF, 0x000000, 0, true, true},
    {"Label6", "Each Square can also be rotated once to produce a second square: (14400 * 2 = 28800).", 400,
     192, 353, 33, 0xFFFFFF, N, 0, true, true},
    {"Label7", "Therefore, there are exactly 28800 \"Complete\" Magic Squares of (5 by 5). ", 400, 224, 353,
     33, 0xFFFFFF, N, 0, true, true},
    {"Label8", "Leave how many blanks?", 208, 216, 129, 17, 0x00FFFF, N, 0, true, true},
    {"Text3", "100", 336, 216, 33, 19, N, N, 0, true, true},
    {"Command2", "Info on \"Complete\" Magic Squares", 208, 256, 105, 41, N, N, 0, true, true},
    {"Label11", "Magic Total = 65", 400, 272, 137, 17, 0x00FF00, N, 0, true, true},
    {"Command4", "Practice Solving Squares", 208, 312, 121, 33, N, N, 0, true, true},
    {"Label19", "(Larger than Page)", 208, 352, 121, 17, N, 0x0000FF, 0, false, true},
    {"Label22", "Properties for Magic Squares:", 16, 8, 145, 17, 0xFF00FF, N, 0, false, true},
    {"Check2", "Include Main Diagonals and Lines", 16, 48, 121, 25, 0x00FF00, N, 0, false, true},
    {"Check3", "Include All Diagonals", 16, 96, 121, 25, 0x00FF00, N, 0, false, true},
    {"Command6", "Done", 232, 96, 57, 25, N, N, 0, false, true},
    {"Label21", "Properties for \"5 by 5\" Magic Squares:", 16, 192, 185, 17, 0xFF00FF, N, 0, false, true},
    {"Check4", "Include Only Main Cross-Diagonals", 16, 240, 121, 25, 0x00FF00, N, 0, false, true},
    {"Check5", "Include All Cross-Diagonals", 16, 280, 121, 25, 0x00FF00, N, 0, false, true},
    {"Check6", "Include Only Main Cross-lines", 168, 240, 121, 25, 0x00FF00, N, 0, false, true},
    {"Check7", "Include All Cross-Lines", 168, 280, 121, 25, 0x00FF00, N, 0, false, true},
    {"Check8", "Include Only Main Scattered-Cross-Diagonals", 320, 240, 145, 25, 0x00FF00, N, 0, false, true},
    {"Check9", "Include All Scattered-Cross-Diagonals", 320, 280, 145, 25, 0x00FF00, N, 0, false, true},
    {"Check10", "Include Only Main Scattered-Cross-Lines", 504, 240, 145, 25, 0x00FF00, N, 0, false, true},
    {"Check11", "Include All Scattered-Cross-Lines", 504, 280, 145, 25, 0x00FF00, N, 0, false, true},
    {"Picture3", "", 8, 352, 129, 97, N, N, 0, false, true},
    {"Picture6", "", 160, 352, 129, 97, N, N, 0, false, true},
    {"Picture5", "", 320, 352, 129, 97, N, N, 0, false, true},
    {"Picture4", "", 504, 352, 129, 97, N, N, 0, false, true},
    {"Label12", "What is a Magic Square?", 8, 8, 185, 17, 0x00FFFF, N, 0, false, true},
    {"Label13",
     "A magic square is a square consisting of a set of numbers (all different) such that the sum of every "
     "row, "
     "column, and main diagonal is the same.",
     8, 32, 193, 65, 0xFFFFFF, N, 0, false, true},
    {"Label14", "What is a \"Complete\" Magic Square?", 8, 128, 185, 17, 0x00FFFF, N, 0, false, true},
    {"Command3", "Back to Main Page", 224, 128, 121, 33, N, N, 0, false, false},
    {"Label16", "         Major Diagonal", 224, 184, 121, 17, 0x00FF00, N, 0, false, true},
    {"Label17", "         Minor Diagonal", 416, 184, 121, 17, 0x00FF00, N, 0, false, true},
    {"Picture1", "", 224, 216, 129, 97, 0xFFFFFF, N, 0, false, true},
    {"Picture2", "", 416, 216, 129, 97, N, N, 0, false, true},
    {"Text6", "", 208, 8, 25, 19, N, N, 3, false, false},
    {"Text34", "", 824, 8, 25, 19, N, N, 0, true, true},
    {"Text35", "", 848, 8, 25, 19, N, N, 0, true, true},
};

QColor rgb(int c) { return QColor((c >> 16) & 0xFF, (c >> 8) & 0xFF, c & 0xFF); }

using WindowDescriptionTest = WindowTest;

TEST_F(WindowDescriptionTest, EveryControlAsDescribed) {
  for (const Expected& e : kExpected) {
    SCOPED_TRACE(e.name);
    auto* c = w().clientArea->findChild<QWidget*>(QString::fromLatin1(e.name));
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->parentWidget(), w().clientArea);
    EXPECT_EQ(c->geometry(), QRect(e.x, e.y, e.w, e.h));
    EXPECT_EQ(textOf(c), e.text);
    EXPECT_EQ(!c->isHidden(), e.visible);
    EXPECT_EQ(c->isEnabled(), e.enabled);
    if (e.colour != N) {
      EXPECT_TRUE(c->autoFillBackground());
      EXPECT_EQ(c->palette().color(c->backgroundRole()), rgb(e.colour));
    }
    if (e.textColour != N) {
      EXPECT_EQ(c->palette().color(c->foregroundRole()), rgb(e.textColour));
    }
    if (auto* box = qobject_cast<TextBox*>(c)) {
      EXPECT_EQ(box->maxChars(), e.maxLength);
    }
  }
  // The table the window is built from has exactly these controls.
  EXPECT_EQ(windowControls().size(), std::size(kExpected) + 1);  // + Label15, checked below
}

TEST_F(WindowDescriptionTest, LongInformationTextIsWhole) {
  const std::string text = w().Label15->text().toStdString();
  EXPECT_EQ(text.size(), 555u);
  EXPECT_NE(text.find("creates),  has"), std::string::npos);
  EXPECT_EQ(text.back(), ' ');
  EXPECT_EQ(w().Label15->geometry(), QRect(8, 152, 193, 201));
  EXPECT_TRUE(w().Label15->isHidden());
}

TEST_F(WindowDescriptionTest, TicksAtStart) {
  EXPECT_FALSE(w().Check1->isChecked());
  EXPECT_TRUE(w().Check12->isChecked());
  EXPECT_TRUE(w().Check2->isChecked());
  for (CheckBox* c : {w().Check3, w().Check4, w().Check5, w().Check6, w().Check7, w().Check8, w().Check9,
                      w().Check10, w().Check11}) {
    EXPECT_FALSE(c->isChecked()) << c->objectName().toStdString();
  }
}

std::vector<std::string> visibleBarMenus(QMenuBar* bar) {
  std::vector<std::string> names;
  for (QAction* a : bar->actions()) {
    if (a->isVisible()) names.push_back(a->text().toStdString());
  }
  return names;
}

TEST_F(WindowDescriptionTest, MenuTreeWithTicks) {
  EXPECT_EQ(visibleBarMenus(w().menuBar()),
            (std::vector<std::string>{"Options", "Print Options", "Puzzle-mode", "Size of Square"}));
  // The hidden one is the run menu.
  EXPECT_FALSE(w().options1->menuAction()->isVisible());
  EXPECT_TRUE(w().options2->menuAction()->isVisible());

  struct Item {
    QMenu* menu;
    std::vector<std::string> texts;
    std::vector<bool> ticks;
  };
  const Item items[] = {
      {w().options2, {"Quit"}, {false}},
      {w().options1,
       {"Abort printing", "New Square", "Start Over", "Quit playing"},
       {false, false, false, false}},
      {w().printoptions,
       {"Print only completed Squares", "Print only Puzzles", "Print both Puzzles and Answers",
        "Highlight Answers?"},
       {false, false, true, false}},
      {w().answers, {"Yes", "No"}, {true, false}},
      {w().puzzlemode, {"Difficulty", "Choose Magic Square Properties"}, {false, false}},
      {w().difficulty, {"Easy", "Challenging"}, {false, true}},
      {w().size,
       {"5 by 5", "7 by 7", "11 by 11", "13 by 13", "17 by 17", "19 by 19", "23 by 23", "29 by 29",
        "Larger Size"},
       {true, false, false, false, false, false, false, false, false}},
  };
  for (const Item& item : items) {
    SCOPED_TRACE(item.menu->title().toStdString());
    const QList<QAction*> actions = item.menu->actions();
    ASSERT_EQ(actions.size(), static_cast<qsizetype>(item.texts.size()));
    for (qsizetype i = 0; i < actions.size(); ++i) {
      EXPECT_EQ(actions[i]->text().toStdString(), item.texts[i]);
      EXPECT_EQ(actions[i]->isChecked(), item.ticks[i]) << item.texts[i];
      EXPECT_TRUE(actions[i]->isVisible());
      EXPECT_TRUE(actions[i]->isEnabled());
    }
  }
  EXPECT_EQ(w().printoptions->actions().at(3), w().answers->menuAction());
  EXPECT_EQ(w().puzzlemode->actions().at(0), w().difficulty->menuAction());
  EXPECT_EQ(w().printoptions->title(), "Print Options");
}

TEST_F(WindowDescriptionTest, ChoosingAnItemLeavesItsMarkToTheHandler) {
  // "Larger Size" has no handler: choosing it changes nothing, not even its
  // own mark; a size entry's mark is set by its handler.
  w().larger->trigger();
  EXPECT_FALSE(w().larger->isChecked());
  EXPECT_TRUE(w().sqr5->isChecked());
  w().sqr5->trigger();
  EXPECT_TRUE(w().sqr5->isChecked());
}

TEST_F(WindowDescriptionTest, StartUpState) {
  EXPECT_EQ(w().windowTitle(), "Velmora");
  EXPECT_TRUE(w().isMaximized());
  EXPECT_EQ(QApplication::focusWidget(), w().Text34);
  EXPECT_EQ(w().difficultyLevel, DifficultyLevel::Challenging);
  EXPECT_EQ(w().mainLinesProperty, 1);
  EXPECT_EQ(w().allDiagonalsProperty, 0);
  EXPECT_EQ(w().crossDiagonalsProperty, 0);
  EXPECT_EQ(w().crossLinesProperty, 0);
  EXPECT_EQ(w().scatteredCrossDiagonalsProperty, 0);
  EXPECT_EQ(w().scatteredCrossLinesProperty, 0);
  EXPECT_EQ(w().practiceActive, 0);
  EXPECT_EQ(w().highlightAnswers, 1);
  EXPECT_EQ(w().pageWidth, 753);
  EXPECT_EQ(w().pageHeight, 530);
  EXPECT_EQ(w().squareSize, 5);
  EXPECT_EQ(w().startNumber, 1);
  EXPECT_EQ(w().numberStep, 1);
  EXPECT_EQ(w().printTotal, 20);
  EXPECT_EQ(w().squaresDone, 0);
  EXPECT_EQ(w().printMode, PrintMode::Both);
  EXPECT_EQ(w().blankCount, 100);
  EXPECT_EQ(w().runState, 0);
  // Nothing has computed the widths yet.
  EXPECT_EQ(w().numberWidth, 0);
  EXPECT_EQ(w().cellWidth, 0);
}

TEST_F(WindowDescriptionTest, ClientAreaInTheNormalState) {
  w().showNormal();
  QApplication::processEvents();
  EXPECT_EQ(w().clientArea->size(), QSize(792, 403));
  EXPECT_EQ(w().clientArea->y(), w().menuBar()->height());
}

TEST_F(WindowDescriptionTest, TabOrderFromTheFocusAtStart) {
  // Following the chain from Text(34) visits the visible, enabled controls
  // of the main page in the described order.
  const char* order[] = {"Text34", "Text35", "Command1", "Command2", "Command4", "Text2",  "Text1",
                         "Text3",  "text4",  "Text5",    "Check1",   "Text7",    "Check12"};
  QWidget* current = w().Text34;
  for (const char* name : order) {
    ASSERT_NE(current, nullptr);
    EXPECT_EQ(current->objectName().toStdString(), name);
    do {
      current = current->nextInFocusChain();
    } while (current != w().Text34 &&
             (current->parentWidget() != w().clientArea || !current->isVisibleTo(w().clientArea) ||
              !current->isEnabled() || current->focusPolicy() == Qt::NoFocus));
  }
  EXPECT_EQ(current, w().Text34);
}

TEST_F(WindowDescriptionTest, ClosingEndsTheProgramOnEveryPage) {
  // A real close event on the main page, the information page and the
  // properties page, each opened as the user opens it.
  const std::function<void()> openPage[] = {[] {},
                                            [this] { QTest::mouseClick(w().Command2, Qt::LeftButton); },
                                            [this] {
                                              w().Command3->click();
                                              w().chooseproperties->trigger();
                                            }};
  int calls = 0;
  for (const auto& open : openPage) {
    open();
    w().show();
    w().close();
    EXPECT_EQ(w().endProgramCalls, ++calls);
  }
  EXPECT_TRUE(w().Check2->isVisible() || w().Check2->isVisibleTo(w().clientArea))
      << "the last close came from the properties page";
  int cancel = 0;
  w().Form_Unload(cancel);
  EXPECT_EQ(cancel, 0) << "closing never asks to stay open";
  EXPECT_EQ(w().endProgramCalls, ++calls);
  w().Command6_Click();
  w().quit->trigger();
  EXPECT_EQ(w().endProgramCalls, ++calls);
  w().Form_Terminate();
  EXPECT_EQ(w().endProgramCalls, ++calls);
}

TEST_F(WindowDescriptionTest, ControlsUseTheLoadedScalableFace) {
  const QFontInfo control(w().Label20->font());
  EXPECT_EQ(control.family(), "Liberation Sans Narrow");
  EXPECT_DOUBLE_EQ(w().Label20->font().pointSizeF(), 8.25);
  EXPECT_DOUBLE_EQ(drawingFont().pointSizeF(), 9.75);
  EXPECT_EQ(QFontInfo(drawingFont()).family(), "Liberation Sans Narrow");
}

}  // namespace
}  // namespace velmora::test

namespace velmora::test {
namespace {

TEST_F(WindowDescriptionTest, StartUpSeedsTheGenerator) {
  // An engine nobody seeded draws its fixed first value; the window was
  // seeded from the time of day when it was activated.
  VelmoraEngine unseeded;
  EXPECT_NE(w().randomDraw(), unseeded.randomDraw());
}

}  // namespace
}  // namespace velmora::test
