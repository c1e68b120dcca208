// The practice run: its captions and counts, the run menu, what it restores
// when it ends, the page-fit check, the idle wait and closing the window.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QMenu>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <functional>
#include <vector>

#include "kept_sheets.h"
#include "practice_fixture.h"
#include "shared/number_text.h"

namespace velmora::test {
namespace {

// The fixed seed makes each test here build the same squares on every run, so expectations about
// particular blanks or random starts are repeatable.
class PracticeRun : public PracticeTest {
 protected:
  void SetUp() override {
    PracticeTest::SetUp();
    w().engine().seedRandom(7);
  }
};

TEST_F(PracticeRun, CaptionsCountRightAndWrongEntries) {
  whenWaiting([this] {
    EXPECT_EQ(w().windowTitle(), scoreCaption(0, 0, 0));
    const Cell c = blankCells().at(0);
    const double answer = w().engine().answers()[c.col][c.row];
    clickCell(c);
    // One and two above the answer are both wrong. A wrong entry leaves the box open and emptied,
    // so the following entries need no further click on the cell.
    enter(QString::fromStdString(numberText(answer + 1)));
    EXPECT_EQ(w().windowTitle(), scoreCaption(0, 0, 1));
    enter(QString::fromStdString(numberText(answer + 2)));
    EXPECT_EQ(w().windowTitle(), scoreCaption(0, 0, 2));
    enter(QString::fromStdString(numberText(answer)));
    EXPECT_EQ(w().windowTitle(), scoreCaption(0, 1, 2));
    quitPlayingItem()->trigger();
  });
  practise();
  ASSERT_FALSE(captions.isEmpty());
  EXPECT_EQ(captions.first(), QStringLiteral("Creating (5 by 5) Complete Magic Square (with blanks)"));
  EXPECT_TRUE(captions.contains(QStringLiteral(
      "Number of (5 by 5) Complete Magic Square(s) solved: 0 / Numbers correct: 1 / Numbers incorrect: 2")));
}

// One wrong and one right entry are made before the square is dropped, so both counts are nonzero
// and a reset of either would show in the next caption. The solved count has to stay at 0.
TEST_F(PracticeRun, NewSquareDropsTheSquareUncountedAndKeepsTheCounts) {
  whenWaiting([this] {
    const Cell c = blankCells().at(0);
    clickCell(c);
    enter(QString::fromStdString(numberText(w().engine().answers()[c.col][c.row] + 1)));
    const Cell d = blankCells().at(1);
    clickCell(d);
    enter(QString::fromStdString(numberText(w().engine().answers()[d.col][d.row])));
    newSquareItem()->trigger();
  });
  whenWaiting([this] {
    // A fresh board: nothing answered on it, nothing solved.
    EXPECT_EQ(w().windowTitle(), scoreCaption(0, 1, 1));
    EXPECT_EQ(w().practice().openBlanks(), static_cast<int>(blankCells().size()));
    EXPECT_FALSE(answerBox()->isVisible());
    quitPlayingItem()->trigger();
  });
  practise();
  // One building caption for the dropped square and one for its replacement.
  EXPECT_EQ(captions.count(creatingCaption()), 2);
}

TEST_F(PracticeRun, StartOverZeroesTheThreeCountsAndBuildsANewSquare) {
  // Filling the last blank completes the square, so the next step meets a second board with the
  // solved count at 1.
  whenWaiting([this] { answerEveryBlank(); });
  whenWaiting([this] {
    EXPECT_EQ(w().practice().squaresSolved(), 1);
    const Cell c = blankCells().at(0);
    clickCell(c);
    // With a solved square, its right answers and now a wrong entry, all three counts are above
    // zero before Start Over has to clear them.
    enter(QString::fromStdString(numberText(w().engine().answers()[c.col][c.row] + 1)));
    EXPECT_EQ(w().practice().incorrectCount(), 1);
    startOverItem()->trigger();
  });
  whenWaiting([this] {
    EXPECT_EQ(w().windowTitle(), scoreCaption(0, 0, 0));
    quitPlayingItem()->trigger();
  });
  practise();
  // Three builds: the first square, the one that follows the solved square, and the one made by
  // Start Over.
  EXPECT_EQ(captions.count(creatingCaption()), 3);
}

// The step acts while the building caption is still shown. A score caption or any drawn primitive
// afterwards would mean that the run had gone on to present the puzzle.
TEST_F(PracticeRun, QuitWhileASquareIsBuiltEndsBeforeThePuzzleIsDrawn) {
  then([this] {
    if (!building()) return false;
    quitPlayingItem()->trigger();
    return true;
  });
  practise();
  EXPECT_EQ(w().windowTitle(), QStringLiteral("Velmora"));
  const QStringList expected = {creatingCaption(), QStringLiteral("Velmora")};
  EXPECT_EQ(captions, expected);
  EXPECT_TRUE(drawn().empty());
  EXPECT_TRUE(practiceButton()->isVisible());
}

TEST_F(PracticeRun, NewSquareWhileASquareIsBuiltHasNoEffectOnThatSquare) {
  then([this] {
    // Building with the state already at Puzzle is the phase in which the blanks are made, later
    // than the point where the previous test quits.
    if (!building() || w().runState() != RunState::Puzzle) return false;
    newSquareItem()->trigger();
    return true;
  });
  whenWaiting([this] {
    // A single building caption shows that the request neither restarted the build nor was kept to
    // replace the finished board.
    EXPECT_EQ(captions.count(creatingCaption()), 1);
    quitPlayingItem()->trigger();
  });
  practise();
}

class PrintModes : public PracticeRun, public ::testing::WithParamInterface<PrintMode> {};

// Two squares are practised with a random start, and each is checked by the same look function.
// The entered start of 3 must survive in the settings, while each square takes its own start from
// the engine.
TEST_P(PrintModes, PracticeShowsPuzzlesPrintsNothingAndRestoresModeAndStart) {
  // Stands in for the printer and records the sheets, so anything printed during practice would be
  // found in it.
  KeptSheets sheets;
  w().setSheetPrinter(&sheets);
  w().mainPageSettings().printMode = GetParam();
  randomStartBox()->setChecked(true);
  retype(startNumberBox(), QStringLiteral("3"));
  retype(randomStartCountBox(), QStringLiteral("1000"));
  std::vector<double> starts;
  auto look = [this, &starts] {
    // The board shows a puzzle whatever the menu's print mode, which stays.
    EXPECT_EQ(w().settings().printMode, GetParam());
    EXPECT_FALSE(blankCells().empty());
    EXPECT_EQ(w().practice().settings().startNumber, 3);
    starts.push_back(w().engine().squareStart());
    // The board holds the numbers from the square's own start.
    double smallest = w().engine().answers()[1][1];
    for (int row = 1; row <= 5; ++row) {
      for (int col = 1; col <= 5; ++col) smallest = std::min(smallest, w().engine().answers()[col][row]);
    }
    EXPECT_EQ(smallest, w().engine().squareStart());
  };
  // Capturing locals by reference is fine here because practise() returns only after the steps
  // have run or been dropped.
  whenWaiting([&] {
    look();
    newSquareItem()->trigger();
  });
  whenWaiting([&] {
    look();
    quitPlayingItem()->trigger();
  });
  practise();
  // The window must let go of the recorder before this local object is destroyed.
  w().setSheetPrinter(nullptr);
  EXPECT_TRUE(sheets.sheets.empty());
  EXPECT_EQ(w().settings().printMode, GetParam());
  EXPECT_EQ(w().settings().startNumber, 3);
  // What the user sees next: the figures of the entered start, 3 … 27.
  retype(distanceBox(), QStringLiteral("1"));
  // The 25 numbers 3 … 27 add up to 375, which spread over five rows gives 75 for each.
  EXPECT_EQ(textOf(magicTotalLabel()), "Magic Total = 75");
  EXPECT_EQ(textOf(lastNumberLabel()), "Last number equals: 27");
  ASSERT_EQ(starts.size(), 2U);
  for (const double s : starts) EXPECT_GE(s, 3);
  // Drawn from 1000 starts: two squares with the same start are unlikely
  // enough for a fixed seed to show the draw.
  EXPECT_NE(starts[0], starts[1]);
}

INSTANTIATE_TEST_SUITE_P(Practice, PrintModes, ::testing::Values(PrintMode::Completed, PrintMode::Both),
                         [](const ::testing::TestParamInfo<PrintMode>& p) {
                           return std::string(p.param == PrintMode::Both ? "after_print_mode_both"
                                                                         : "after_print_mode_completed");
                         });

TEST_F(PracticeRun, QKeyOnTheWindowEndsPractice) {
  whenWaiting([this] {
    EXPECT_TRUE(w().isMaximized());
    // Sent straight to the window with no answer box open, so the key is not taken as part of an
    // entry.
    QTest::keyClick(&w(), 'q');
  });
  practise();
  EXPECT_EQ(w().windowTitle(), QStringLiteral("Velmora"));
  EXPECT_TRUE(practiceButton()->isVisible());
}

// Practice left with Q gives the keyboard back to "Practice Solving
// Squares", its focus frame drawn, so that Space, the key of the button one
// just used, starts practice again rather than a batch run.
TEST_F(PracticeRun, KeyboardIsBackOnThePracticeButtonWhereSpaceStartsPracticeAgain) {
  KeptSheets printer;
  w().setSheetPrinter(&printer);
  whenWaiting([this] { keyIntoFocus(Qt::Key_Q); });
  practise();
  // The first run was started with the mouse, so the focus frame seen here comes from the way
  // practice ended.
  EXPECT_TRUE(keyboardFocusShownOn(practiceButton()));
  bool practisedAgain = false;
  whenWaiting([this, &practisedAgain] {
    practisedAgain = true;
    keyIntoFocus(Qt::Key_Q);
  });
  // The second run is started by the key alone: Space goes to the focused widget, which makes this
  // a check of where the focus really is.
  practise([this] { keyIntoFocus(Qt::Key_Space); });
  EXPECT_TRUE(practisedAgain);
  EXPECT_EQ(printer.attempts, 0) << "Space started a batch run";
  EXPECT_TRUE(keyboardFocusShownOn(practiceButton()));
}

struct ButtonsCase {
  bool createEnabledBefore;
};

// Runs once with the create button enabled and once with it disabled, because practice hides that
// button and must bring it back in the state it had. The practice button, in contrast, has to be
// enabled in both cases.
class ButtonsAfterPractice : public PracticeRun, public ::testing::WithParamInterface<ButtonsCase> {};

TEST_P(ButtonsAfterPractice, CreateKeepsItsStateAndPracticeIsEnabled) {
  createButton()->setEnabled(GetParam().createEnabledBefore);
  whenWaiting([this] {
    EXPECT_FALSE(createButton()->isVisible());
    EXPECT_FALSE(practiceButton()->isVisible());
    EXPECT_TRUE(newSquareItem()->isVisible());
    EXPECT_TRUE(startOverItem()->isVisible());
    EXPECT_TRUE(quitPlayingItem()->isVisible());
    EXPECT_FALSE(abortPrintingItem()->isVisible());
    EXPECT_TRUE(runMenu()->menuAction()->isVisible());
    // The run menu and the size menu trade places: only one of them is visible during practice,
    // and the other one afterwards.
    EXPECT_FALSE(sizeMenu()->menuAction()->isVisible());
    quitPlayingItem()->trigger();
  });
  practise();
  EXPECT_TRUE(createButton()->isVisible());
  EXPECT_EQ(createButton()->isEnabled(), GetParam().createEnabledBefore);
  EXPECT_TRUE(practiceButton()->isVisible());
  EXPECT_TRUE(practiceButton()->isEnabled());
  EXPECT_FALSE(largerThanPageLabel()->isVisible());
  EXPECT_TRUE(fillPageBox()->isVisible());
  EXPECT_FALSE(runMenu()->menuAction()->isVisible());
  EXPECT_TRUE(sizeMenu()->menuAction()->isVisible());
  EXPECT_FALSE(answerBox()->isVisible());
  EXPECT_FALSE(answerBox()->isEnabled());
}

INSTANTIATE_TEST_SUITE_P(Practice, ButtonsAfterPractice,
                         ::testing::Values(ButtonsCase{true}, ButtonsCase{false}),
                         [](const ::testing::TestParamInfo<ButtonsCase>& p) {
                           return std::string(p.param.createEnabledBefore ? "create_enabled_before"
                                                                          : "create_disabled_before");
                         });

// The page-fit check has to be made again after the run has replaced the distance. The button
// starts out enabled because the descending numbers fit, and the click must then return without a
// run and leave the main page showing.
TEST_F(PracticeRun, SquareThatStopsFittingOnceTheDistanceIsCorrectedIsNotPractised) {
  // 841 down to 1 in steps of −1 fits in cells of 24; the run's distance 1
  // gives 841 … 1681, cells of 32, 936 units wide.
  size29Item()->trigger();
  retype(startNumberBox(), QStringLiteral("841"));
  retype(distanceBox(), QStringLiteral("-1"));
  ASSERT_TRUE(practiceButton()->isEnabled());
  const PrintMode printMode = w().settings().printMode;
  // Clicked directly instead of through practise(), since no run is expected and there are no
  // steps to offer.
  QTest::mouseClick(practiceButton(), Qt::LeftButton);
  EXPECT_FALSE(w().practice().active());
  EXPECT_EQ(w().settings().printMode, printMode);
  EXPECT_EQ(distanceBox()->text(), QStringLiteral("1"));
  EXPECT_EQ(w().settings().numberStep, 1);
  EXPECT_FALSE(practiceButton()->isEnabled());
  EXPECT_TRUE(largerThanPageLabel()->isVisible());
  EXPECT_TRUE(createButton()->isVisible());
  EXPECT_TRUE(fillPageBox()->isVisible());
  EXPECT_EQ(w().windowTitle(), QStringLiteral("Velmora"));
  // Not even a building caption appeared, so the refusal came before any square was begun.
  EXPECT_TRUE(captions.isEmpty());
}

// With 29 × 29 cells the numbers reach 841, three digits, and the cells keep their width of 24.
TEST_F(PracticeRun, LargestSquareThatFitsIsPractised) {
  size29Item()->trigger();
  whenWaiting([this] {
    EXPECT_EQ(w().practice().settings().squareSize, 29);
    EXPECT_EQ(w().practice().squareLayout().cellWidth, 24);
    const Cell c = blankCells().at(0);
    clickCell(c);
    EXPECT_TRUE(boxOpenAt(c));
    quitPlayingItem()->trigger();
  });
  // The larger square has 841 cells instead of 25 and events are processed at every event point of
  // the build, hence the longer limit.
  practise(60000);
}

double processCpuSeconds() {
  timespec t{};
  // Counts processor time used by the whole process, not elapsed time, so a sleeping wait adds
  // almost nothing.
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

TEST_F(PracticeRun, IdleWaitSleepsUntilTheNextEvent) {
  // No repeating driver here: it would wake the wait itself. One timer
  // looks for the waiting board, a second ends the idle second.
  double cpuStart = 0;
  // Stays negative unless the measurement finishes, which is how a run that ended without ever
  // waiting is told apart from one that used no time.
  double cpuSpent = -1;
  QElapsedTimer wall;
  qint64 wallSpent = 0;
  std::function<void()> look;
  look = [&] {
    // Looks again every 50 ms while the square is built. Once the board waits, no further look is
    // scheduled, so this polling does not enter the measurement.
    if (!waiting()) {
      QTimer::singleShot(50, look);
      return;
    }
    cpuStart = processCpuSeconds();
    wall.start();
    QTimer::singleShot(1000, [&] {
      cpuSpent = processCpuSeconds() - cpuStart;
      wallSpent = wall.elapsed();
      // Ends the run, which lets the blocked mouse click below return; until then the locals
      // captured by reference stay alive.
      quitPlayingItem()->trigger();
    });
  };
  QTimer::singleShot(50, look);
  QTest::mouseClick(practiceButton(), Qt::LeftButton);
  ASSERT_GE(cpuSpent, 0) << "the board never waited";
  // The limit is a quarter of the elapsed time: for a wait of 1000 ms, less than 250 ms of
  // processor time.
  RecordProperty("idle_cpu_ms", static_cast<int>(cpuSpent * 1000));
  std::fprintf(stderr, "idle wait: %.1f ms of processor time in %lld ms\n", cpuSpent * 1000,
               static_cast<long long>(wallSpent));
  // A wait that polls keeps one core busy for the whole second.
  EXPECT_LT(cpuSpent, 0.25 * static_cast<double>(wallSpent) / 1000);
}

// In a child process with the real ending: the practice run, waiting for
// answers, never continues once the window is closed.
void closeWhileWaiting() {
  // The exit code tells the outcomes apart: 0 when closing ends the program, 3 when the run is
  // still going two seconds after the close, 4 when the practice click returns, and 5 when the
  // window never became active.
  Velmora window;
  window.show();
  window.activateWindow();
  if (!QTest::qWaitForWindowActive(&window)) std::exit(5);
  std::function<void()> look;
  look = [&] {
    // Without the fixture the waiting board is recognised by the start of its score caption, which
    // the building caption does not share.
    if (window.practice().active() && window.runState() == RunState::Puzzle &&
        window.windowTitle().startsWith(QStringLiteral("Number of"))) {
      // As the platform delivers a close: an event that the wait runs.
      QCoreApplication::postEvent(&window, new QCloseEvent);
      // This timer can fire only if events are still being processed after the close, so reaching
      // it proves that the program did not end.
      QTimer::singleShot(2000, [] {
        std::fprintf(stderr, "the practice run continued\n");
        std::exit(3);
      });
      return;
    }
    QTimer::singleShot(10, look);
  };
  QTimer::singleShot(10, look);
  // The click blocks for as long as the run lasts; look does its work from timers inside that
  // call.
  controlsOf(window).practiceButton()->click();
  std::exit(4);
}

TEST(PracticeClosingDeathTest, ClosingTheWindowWhileWaitingEndsTheProgram) {
  // In this style the child starts the test program afresh and runs only this test, instead of
  // continuing from a fork of a process that already has Qt running.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(closeWhileWaiting(), ::testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace velmora::test
