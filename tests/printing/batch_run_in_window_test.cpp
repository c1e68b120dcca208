// The batch run in the real window: the sheets it sends to a printer of the
// test's own, its caption, Q and "Abort printing", the printer's messages and
// closing the window during a run.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QSignalBlocker>

#include <memory>

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QStringList>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "case_names.h"
#include "drawing_reading.h"
#include "gui_support.h"
#include "kept_sheets.h"
#include "shared/number_text.h"
#include "square_checks.h"
#include "window/velmora.h"

namespace velmora {
namespace {

using test::textsOf;

// One square found on a sheet: its place, the text of every cell (empty for a
// blank) and which cells have a grey interior, row by row.
struct SheetSquare {
  int x = 0;
  int y = 0;
  std::vector<std::string> cells;
  std::vector<bool> grey;
};

// The squares of order n on a sheet, found by their white areas.
std::vector<SheetSquare> squaresOn(const Drawing& sheet, int n, int cellWidth) {
  std::vector<SheetSquare> found;
  for (const DrawnPrimitive& p : test::boxesOf(sheet, DrawColour::White)) {
    if (p.x2 - p.x1 != n * cellWidth || p.y2 - p.y1 != 18 * n) continue;
    SheetSquare sq{p.x1, p.y1, test::squareTexts(sheet, p.x1, p.y1, n, n, cellWidth),
                   std::vector<bool>(static_cast<std::size_t>(n * n), false)};
    for (const DrawnPrimitive& g : test::boxesOf(sheet, DrawColour::LightGrey)) {
      if (g.x2 - g.x1 != cellWidth - 2) continue;  // only cell interiors, not points
      const int c = (g.x1 - p.x1) / cellWidth;
      const int r = (g.y1 - p.y1) / 18;
      if (g.x1 < p.x1 || g.y1 < p.y1 || c >= n || r >= n) continue;
      sq.grey[static_cast<std::size_t>(r * n + c)] = true;
    }
    found.push_back(std::move(sq));
  }
  return found;
}

// Every row, column and broken diagonal of both directions adds up to the
// magic total, and the numbers are 1 … n² once each.
void expectCompleteSquareOfOneToNSquared(const std::vector<std::string>& cells, int n) {
  std::vector<double> v;
  for (const std::string& c : cells) v.push_back(std::stod(c));
  ASSERT_FALSE(v.empty());
  EXPECT_EQ(*std::min_element(v.begin(), v.end()), 1);
  EXPECT_EQ(test::completeSquareProblem(v, n, 1), "");
}

std::vector<std::pair<int, int>> placesOf(const std::vector<SheetSquare>& squares) {
  std::vector<std::pair<int, int>> places;
  for (const SheetSquare& s : squares) places.emplace_back(s.x, s.y);
  return places;
}

std::vector<std::pair<int, int>> gridPlaces(const std::vector<int>& xs, const std::vector<int>& ys,
                                            std::size_t count) {
  std::vector<std::pair<int, int>> places;
  for (int y : ys) {
    for (int x : xs) {
      if (places.size() < count) places.emplace_back(x, y);
    }
  }
  return places;
}

class BatchRun : public test::WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    w().setSheetPrinter(&printer);
    w().messageHook = [this](const QString& text) { messages << text; };
    // Every event point processes events, so that what a test schedules
    // happens at the first event point where its condition holds.
    w().eventSlice = EventSlice(std::chrono::nanoseconds(0));
    w().engine().seedRandom(20261218);
  }

  // Clicks Create; `atEventPoint` runs whenever the run lets events run.
  // Where the run's layout cursor stood at its first event point is kept:
  // nothing is laid out before it, so the run's first square goes there.
  void run(const std::function<void()>& atEventPoint = {}) {
    QTimer timer;
    timer.setInterval(0);
    firstPlaceOfRun.reset();
    QObject::connect(&timer, &QTimer::timeout, [this] {
      if (!firstPlaceOfRun && w().batchRun().active()) firstPlaceOfRun = w().batchRun().layoutCursor();
    });
    if (atEventPoint) QObject::connect(&timer, &QTimer::timeout, atEventPoint);
    timer.start();
    QTest::mouseClick(createButton(), Qt::LeftButton);
    timer.stop();
  }

  void expectMainPageBack() {
    EXPECT_TRUE(test::mainPageIsBack(w()));
    EXPECT_TRUE(createButton()->isVisible());
    EXPECT_TRUE(createButton()->isEnabled());
    EXPECT_TRUE(fillPageBox()->isVisible());
    EXPECT_TRUE(printCountBox()->isVisible());
    // Whatever the run before it left, a run lays its squares out from the
    // margin.
    ASSERT_TRUE(firstPlaceOfRun.has_value()) << "the run let no events run";
    EXPECT_EQ(firstPlaceOfRun->x, 8);
    EXPECT_EQ(firstPlaceOfRun->y, 8);
    // The main page keeps the entered start, the one its box shows; a random
    // start was the square's own.
    EXPECT_EQ(w().settings().startNumber, numberValue(startNumberBox()->text().toStdString()));
  }

  // A fresh window's grids are empty until a run builds its first square.
  bool noSquareBuilt() {
    for (int r = 1; r <= 5; ++r) {
      for (int c = 1; c <= 5; ++c) {
        if (w().engine().answers()[c][r] != 0 || w().engine().puzzle()[c][r] != 0) return false;
      }
    }
    return true;
  }

  test::KeptSheets printer;
  QStringList messages;
  std::optional<page::Place> firstPlaceOfRun;
};

TEST_F(BatchRun, DefaultsPrintAPuzzleSheetOfTwentyFiveThenTheirAnswersInTheSamePlaces) {
  QStringList captions;
  run([&] {
    if (captions.isEmpty() || captions.back() != w().windowTitle()) captions << w().windowTitle();
  });

  ASSERT_EQ(printer.sheets.size(), 2u);
  const std::vector<SheetSquare> puzzles = squaresOn(printer.sheets[0], 5, 24);
  const std::vector<SheetSquare> answers = squaresOn(printer.sheets[1], 5, 24);
  const auto places = gridPlaces({8, 152, 296, 440, 584}, {8, 116, 224, 332, 440}, 25);
  EXPECT_EQ(placesOf(puzzles), places);
  EXPECT_EQ(placesOf(answers), places);
  ASSERT_EQ(answers.size(), 25u);
  int blanks = 0;
  for (std::size_t i = 0; i < 25; ++i) {
    SCOPED_TRACE("square " + std::to_string(i + 1));
    expectCompleteSquareOfOneToNSquared(answers[i].cells, 5);
    for (std::size_t k = 0; k < 25; ++k) {
      EXPECT_FALSE(puzzles[i].grey[k]) << "no grey on a puzzle sheet";
      const bool blank = puzzles[i].cells[k].empty();
      EXPECT_EQ(answers[i].grey[k], blank) << "cell " << k;
      if (!blank) {
        EXPECT_EQ(puzzles[i].cells[k], answers[i].cells[k]);
      }
      blanks += blank ? 1 : 0;
    }
  }
  EXPECT_GT(blanks, 25) << "the puzzles have blanks";

  QStringList expected;
  for (int left = 25; left >= 1; --left) {
    expected << QStringLiteral(
                    "Creating (5 by 5) Complete Magic Square(s): %1 out of 25 puzzles and answers left to "
                    "print.")
                    .arg(left);
  }
  EXPECT_EQ(captions, expected);
  expectMainPageBack();
  EXPECT_EQ(w().batchRun().squaresPrinted(), 25);
  EXPECT_EQ(w().runState(), RunState::Running);
  EXPECT_TRUE(messages.isEmpty());
}

struct ModeCase {
  const char* name;
  PrintMode printMode;
  const char* count;
  std::size_t squares;
  bool blanks;
  std::size_t sheets;
};

void PrintTo(const ModeCase& c, std::ostream* os) { *os << c.name; }

class PrintModes : public BatchRun, public ::testing::WithParamInterface<ModeCase> {};

TEST_P(PrintModes, PrintTheChosenSheetsOnly) {
  const ModeCase& m = GetParam();
  w().mainPageSettings().printMode = m.printMode;
  retype(printCountBox(), QString::fromLatin1(m.count));
  run();
  ASSERT_EQ(printer.sheets.size(), m.sheets);
  const std::vector<SheetSquare> squares = squaresOn(printer.sheets[0], 5, 24);
  EXPECT_EQ(placesOf(squares), gridPlaces({8, 152, 296, 440, 584}, {8, 116, 224, 332, 440}, m.squares));
  bool anyBlank = false;
  for (const SheetSquare& s : squares) {
    for (std::size_t k = 0; k < 25; ++k) {
      anyBlank = anyBlank || s.cells[k].empty();
      EXPECT_FALSE(s.grey[k]);
    }
    if (!m.blanks) expectCompleteSquareOfOneToNSquared(s.cells, 5);
  }
  EXPECT_EQ(anyBlank, m.blanks);
  EXPECT_EQ(w().batchRun().squaresPrinted(), static_cast<int>(m.squares));
  expectMainPageBack();
}

INSTANTIATE_TEST_SUITE_P(
    Modes, PrintModes,
    ::testing::Values(ModeCase{"seven_puzzles_in_mode_1", PrintMode::Puzzles, "7", 7, true, 1},
                      ModeCase{"finished_squares_in_mode_0", PrintMode::Completed, "25", 25, false, 1},
                      ModeCase{"a_fraction_prints_its_whole_part", PrintMode::Both, "2.5", 2, true, 2}),
    test::CaseName());

TEST_F(BatchRun, OneThirtySevenSquarePrintsFourPuzzleTilesThenFourAnswerTiles) {
  retype(sizeBox(), QStringLiteral("37"));
  ASSERT_EQ(w().settings().squareSize, 37);
  retype(printCountBox(), QStringLiteral("1"));
  run();

  ASSERT_EQ(printer.sheets.size(), 8u);
  const std::vector<std::string> labels{"1,1", "2,1", "1,2", "2,2"};
  const std::vector<std::pair<int, int>> tileSizes{{23, 29}, {14, 29}, {23, 8}, {14, 8}};
  for (std::size_t k = 0; k < 8; ++k) {
    SCOPED_TRACE("sheet " + std::to_string(k + 1));
    const std::vector<test::PlacedText> texts = textsOf(printer.sheets[k]);
    ASSERT_FALSE(texts.empty());
    EXPECT_EQ(texts.front(), (test::PlacedText{750, 8, labels[k % 4]}));
    const auto [cols, rows] = tileSizes[k % 4];
    const std::vector<std::string> puzzle = test::squareTexts(printer.sheets[k % 4], 8, 8, cols, rows, 32);
    const std::vector<std::string> answer =
        test::squareTexts(printer.sheets[4 + k % 4], 8, 8, cols, rows, 32);
    if (k >= 4) {
      EXPECT_EQ(texts.size(), static_cast<std::size_t>(1 + cols * rows)) << "the label and every answer";
      std::size_t grey = 0;
      for (const DrawnPrimitive& g : test::boxesOf(printer.sheets[k], DrawColour::LightGrey)) {
        grey += g.x2 - g.x1 == 30 ? 1 : 0;
      }
      std::size_t blanks = 0;
      for (std::size_t c = 0; c < puzzle.size(); ++c) {
        blanks += puzzle[c].empty() ? 1 : 0;
        if (!puzzle[c].empty()) {
          EXPECT_EQ(puzzle[c], answer[c]);
        }
        EXPECT_FALSE(answer[c].empty());
      }
      EXPECT_EQ(grey, blanks) << "every former blank is shaded on its answer tile";
    }
  }
  EXPECT_EQ(w().batchRun().squareLayout().tileCols, 23);
  EXPECT_EQ(w().batchRun().squareLayout().tileRows, 29);
  expectMainPageBack();
}

TEST_F(BatchRun, AbortWhileTheTenthSquareIsBlankedPrintsNothing) {
  run([&] {
    if (w().batchRun().squaresPrinted() == 9 && w().runState() == RunState::Puzzle)
      abortPrintingItem()->trigger();
  });
  EXPECT_TRUE(printer.sheets.empty());
  EXPECT_EQ(w().batchRun().squaresPrinted(), 9);
  EXPECT_EQ(w().runState(), RunState::Stop);
  expectMainPageBack();
}

TEST_F(BatchRun, AStopWhileTheAnswerSheetIsDrawnSendsOnlyThePuzzleSheet) {
  run([&] {
    if (printer.sheets.size() == 1) abortPrintingItem()->trigger();
  });
  EXPECT_EQ(printer.sheets.size(), 1u);
  EXPECT_EQ(w().batchRun().squaresPrinted(), 24);
  expectMainPageBack();
}

struct KeyCase {
  const char* name;
  Qt::Key key;
  Qt::KeyboardModifiers modifiers;
  bool stops;
};

void PrintTo(const KeyCase& c, std::ostream* os) { *os << c.name; }

class KeyDuringRun : public BatchRun, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(KeyDuringRun, OnlyQInEitherCaseStopsTheRun) {
  bool sent = false;
  run([&] {
    if (sent || w().batchRun().squaresPrinted() != 3) return;
    sent = true;
    QTest::keyClick(&w(), GetParam().key, GetParam().modifiers);
  });
  ASSERT_TRUE(sent);
  if (GetParam().stops) {
    EXPECT_TRUE(printer.sheets.empty());
    EXPECT_EQ(w().batchRun().squaresPrinted(), 3);
  } else {
    EXPECT_EQ(printer.sheets.size(), 2u);
    EXPECT_EQ(w().batchRun().squaresPrinted(), 25);
  }
  expectMainPageBack();
}

INSTANTIATE_TEST_SUITE_P(Keys, KeyDuringRun,
                         ::testing::Values(KeyCase{"small_q", Qt::Key_Q, Qt::NoModifier, true},
                                           KeyCase{"capital_Q", Qt::Key_Q, Qt::ShiftModifier, true},
                                           KeyCase{"a", Qt::Key_A, Qt::NoModifier, false},
                                           KeyCase{"capital_W", Qt::Key_W, Qt::ShiftModifier, false}),
                         test::CaseName());

TEST_F(BatchRun, QTypedWhereverTheFocusIsDuringARunStopsIt) {
  bool sent = false;
  QString focusName;
  run([&] {
    if (sent || w().batchRun().squaresPrinted() != 3) return;
    sent = true;
    QWidget* focus = QApplication::focusWidget();
    focusName = focus != nullptr ? focus->objectName() : QStringLiteral("(none)");
    QTest::keyClick(focus != nullptr ? focus : &w(), Qt::Key_Q);
  });
  ASSERT_TRUE(sent);
  EXPECT_EQ(w().runState(), RunState::Stop) << "focus was on " << focusName.toStdString();
  EXPECT_TRUE(printer.sheets.empty());
}

TEST_F(BatchRun, QOnTheCreateButtonOfTheMainPageLeavesNoTraceOnTheNextRun) {
  createButton()->setFocus();
  QTest::keyClick(createButton(), Qt::Key_Q);
  EXPECT_EQ(w().runState(), RunState::Stop);
  retype(printCountBox(), QStringLiteral("3"));
  run();
  EXPECT_EQ(printer.sheets.size(), 2u);
  EXPECT_EQ(w().batchRun().squaresPrinted(), 3);
}

// After a run, ended or stopped, the keyboard is back on Create with its
// focus frame drawn, and Space there starts the next run.
TEST_F(BatchRun, KeyboardIsBackOnCreateWhereSpaceStartsTheNextRun) {
  retype(printCountBox(), QStringLiteral("1"));
  run();
  ASSERT_EQ(printer.sheets.size(), 2u);
  EXPECT_TRUE(test::keyboardFocusShownOn(createButton()));
  keyIntoFocus(Qt::Key_Space);
  EXPECT_EQ(printer.sheets.size(), 4u) << "Space did not start a run";
  EXPECT_TRUE(test::keyboardFocusShownOn(createButton()));

  retype(printCountBox(), QStringLiteral("25"));
  bool stopped = false;
  run([&] {
    if (stopped || w().batchRun().squaresPrinted() != 3) return;
    stopped = true;
    keyIntoFocus(Qt::Key_Q);
  });
  ASSERT_TRUE(stopped);
  EXPECT_EQ(printer.sheets.size(), 4u);
  EXPECT_TRUE(test::keyboardFocusShownOn(createButton()));
}

// Where a run leaves the keyboard, on Create, Q is the button's own key: it
// asks for a stop, which the next run does not see.
TEST_F(BatchRun, QOnCreateAfterARunIsTheButtonsStopRequest) {
  retype(printCountBox(), QStringLiteral("1"));
  run();
  ASSERT_EQ(QApplication::focusWidget(), createButton());
  EXPECT_EQ(w().runState(), RunState::Running);
  keyIntoFocus(Qt::Key_Q);
  EXPECT_EQ(w().runState(), RunState::Stop);
  keyIntoFocus(Qt::Key_Space);
  EXPECT_EQ(printer.sheets.size(), 4u);
}

// A run stopped while its squares have starts of their own gives the
// entered start back: after the next keystroke in a number box the main page
// shows the figures of the boxes, not those of the stopped square.
TEST_F(BatchRun, StoppedRandomStartRunLeavesTheFiguresOfTheEnteredStart) {
  clickClientAt(randomStartBox()->geometry().center());
  ASSERT_TRUE(randomStartBox()->isChecked());
  retype(randomStartCountBox(), QStringLiteral("50"));
  double startOfStoppedSquare = 0;
  bool stopped = false;
  run([&] {
    if (stopped || w().batchRun().squaresPrinted() != 3) return;
    stopped = true;
    startOfStoppedSquare = w().engine().squareStart();
    keyIntoFocus(Qt::Key_Q);
  });
  ASSERT_TRUE(stopped);
  ASSERT_NE(startOfStoppedSquare, 1) << "the seed drew the entered start; the test shows nothing";
  EXPECT_TRUE(printer.sheets.empty());
  retype(distanceBox(), QStringLiteral("1"));
  EXPECT_EQ(test::textOf(magicTotalLabel()), "Magic Total = 65");
  EXPECT_EQ(test::textOf(lastNumberLabel()), "Last number equals: 25");
}

TEST_F(BatchRun, ReadsTheFiveByFiveShapeRulesFromTheirBoxesAtTheStart) {
  retype(printCountBox(), QStringLiteral("1"));
  onlyMainCrossDiagonalsBox()->setChecked(true);
  {
    // Both boxes of a pair ticked (the pair handlers never leave it so):
    // the Only-Main box wins.
    const QSignalBlocker quiet(allCrossDiagonalsBox());
    allCrossDiagonalsBox()->setChecked(true);
  }
  onlyMainCrossLinesBox()->setChecked(true);
  allScatteredCrossLinesBox()->setChecked(true);
  run();
  EXPECT_EQ(w().batchRun().settings().crossDiagonalsProperty, PropertyLevel::OnlyMain);
  EXPECT_FALSE(allCrossDiagonalsBox()->isChecked());
  EXPECT_EQ(w().batchRun().settings().crossLinesProperty, PropertyLevel::OnlyMain);
  EXPECT_EQ(w().batchRun().settings().scatteredCrossDiagonalsProperty, PropertyLevel::Off);
  EXPECT_EQ(w().batchRun().settings().scatteredCrossLinesProperty, PropertyLevel::All);

  retype(sizeBox(), QStringLiteral("7"));
  run();
  EXPECT_EQ(w().batchRun().settings().crossLinesProperty, PropertyLevel::Off)
      << "shape rules act on 5 × 5 squares only";
  EXPECT_EQ(w().batchRun().settings().scatteredCrossLinesProperty, PropertyLevel::Off);
  EXPECT_TRUE(onlyMainCrossLinesBox()->isChecked()) << "the boxes keep their ticks for a later 5 × 5 run";
}

TEST_F(BatchRun, CountsBelowOneStartNoRun) {
  for (const char* count : {"0", "-3", "0.5"}) {
    SCOPED_TRACE(count);
    retype(printCountBox(), QString::fromLatin1(count));
    run();
    EXPECT_TRUE(printer.sheets.empty());
    EXPECT_EQ(w().batchRun().squaresPrinted(), 0);
    EXPECT_TRUE(noSquareBuilt()) << "no square is built";
    EXPECT_TRUE(messages.isEmpty());
    expectMainPageBack();
  }
}

TEST_F(BatchRun, WithoutAPrinterTheUserIsToldOnceAndTheRunEndsStopped) {
  printer.available = false;
  bool mainPageBackWhenTold = false;
  w().messageHook = [&](const QString& text) {
    messages << text;
    mainPageBackWhenTold = static_cast<bool>(test::mainPageIsBack(w()));
  };
  run();
  EXPECT_EQ(messages.size(), 1);
  EXPECT_TRUE(messages.front().contains(QStringLiteral("no printer")));
  EXPECT_TRUE(mainPageBackWhenTold) << "the run ends first, then the user is told";
  EXPECT_TRUE(noSquareBuilt()) << "no square is built";
  EXPECT_EQ(w().batchRun().squaresPrinted(), 0);
  EXPECT_EQ(w().runState(), RunState::Stop);
  expectMainPageBack();
}

TEST_F(BatchRun, ARefusedSheetIsReportedOnceAndNothingMoreIsSent) {
  for (const char* size : {"5", "37"}) {
    SCOPED_TRACE(size);
    // A printer that is there but takes no sheet, and says nothing of why.
    test::KeptSheets refusing;
    refusing.failFromSheet = 1;
    refusing.failure.clear();
    w().setSheetPrinter(&refusing);
    messages.clear();
    retype(sizeBox(), QString::fromLatin1(size));
    retype(printCountBox(), QStringLiteral("25"));
    run();
    EXPECT_EQ(refusing.attempts, 1);
    EXPECT_EQ(messages.size(), 1);
    EXPECT_EQ(w().runState(), RunState::Stop);
    expectMainPageBack();
  }
}

TEST_F(BatchRun, ASheetThatFailsMidRunIsNamedWithItsNumberOnceTheRunHasEnded) {
  // clang-format off
  const struct { const char* size; const char* count; int failing; const char* told; } table[] = {
    {"5",  "25", 2, "Sheet 2 of 2 could not be printed"},
    {"5",  "3",  1, "Sheet 1 of 2 could not be printed"},
    {"37", "1",  3, "Sheet 3 of 8 could not be printed"},
  };
  // clang-format on
  for (const auto& row : table) {
    SCOPED_TRACE(row.told);
    // The printer takes the first sheets and then fails, as one does whose
    // print system goes away in the middle of a run.
    test::KeptSheets failing;
    failing.failFromSheet = row.failing;
    failing.failure = QStringLiteral("The print system went away.");
    w().setSheetPrinter(&failing);
    messages.clear();
    bool mainPageBackWhenTold = false;
    w().messageHook = [&](const QString& text) {
      messages << text;
      mainPageBackWhenTold = static_cast<bool>(test::mainPageIsBack(w()));
    };
    retype(sizeBox(), QString::fromLatin1(row.size));
    retype(printCountBox(), QString::fromLatin1(row.count));
    run();
    EXPECT_EQ(failing.attempts, row.failing) << "no sheet is sent after the failed one";
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages.front().startsWith(QString::fromLatin1(row.told))) << messages.front().toStdString();
    EXPECT_TRUE(messages.front().contains(failing.failure)) << "the printer's own reason";
    EXPECT_TRUE(messages.front().contains(QStringLiteral("The rest of the run was stopped.")));
    EXPECT_TRUE(mainPageBackWhenTold) << "the run ends first, then the user is told";
    expectMainPageBack();
  }
}

// Closing the window ends the program at once, from inside the run: the
// process exits with nothing sent for the page being laid out.
TEST(BatchRunClose, ClosingTheWindowDuringARunEndsTheProgramThere) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  class ReportingPrinter final : public SheetPrinter {
   public:
    PrintOutcome chooseRunPrinter(const WaitPoint&, QString*) override { return PrintOutcome::Done; }
    PrintOutcome printSheet(const Drawing&, QWidget*, const WaitPoint&, QString*) override {
      std::fprintf(stderr, "SHEET SENT\n");
      return PrintOutcome::Done;
    }
  };
  const auto closeDuringThirdSquare = [] {
    auto owned = std::make_unique<Velmora>();
    Velmora& window = *owned;
    window.show();
    // Without a window manager (Xvfb) nothing activates a shown window.
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    ReportingPrinter printer;
    window.setSheetPrinter(&printer);
    window.eventSlice = EventSlice(std::chrono::nanoseconds(0));
    QTimer timer;
    timer.setInterval(0);
    QObject::connect(&timer, &QTimer::timeout, [&] {
      if (window.batchRun().squaresPrinted() == 2) {
        std::fprintf(stderr, "CLOSING\n");
        window.close();
      }
    });
    timer.start();
    QTest::mouseClick(test::controlsOf(window).createButton(), Qt::LeftButton);
    std::fprintf(stderr, "RUN RETURNED\n");
  };
  EXPECT_EXIT(
      closeDuringThirdSquare(), ::testing::ExitedWithCode(0),
      ::testing::AllOf(::testing::HasSubstr("CLOSING"), ::testing::Not(::testing::HasSubstr("SHEET SENT")),
                       ::testing::Not(::testing::HasSubstr("RUN RETURNED"))));
}

}  // namespace
}  // namespace velmora
