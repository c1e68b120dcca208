/*
 * Runs a practice session that blocks inside its own start call by feeding it queued steps from a
 * zero-interval timer. Each tick offers the front step, which stays queued until it returns true,
 * so steps are carried out strictly in the order they were queued. Steps decide whether it is
 * their turn from the window caption and the run state, then act through clicks and keys at
 * positions worked out from the current layout. Queue the steps before calling practise(), since
 * that call returns only when the run is over.
 */
#include "practice_fixture.h"

#include <QAction>
#include <QTest>

#include "window/event_slice.h"

#include "shared/number_text.h"

namespace velmora::test {

void PracticeTest::SetUp() {
  WindowTest::SetUp();
  // Every event point of a build processes events, so that a step can act
  // between any two steps of the engine.
  w().eventSlice = EventSlice(EventSlice::Clock::duration::zero());
  // Connected only after the base set-up, so captions begins with the first title change from here
  // on.
  QObject::connect(&w(), &QWidget::windowTitleChanged, &w(), [this](const QString& t) { captions << t; });
}

void PracticeTest::whenWaiting(std::function<void()> act) {
  then([this, act] {
    if (!waiting()) return false;
    act();
    return true;
  });
}

void PracticeTest::practise(int timeLimitMs) {
  practise([this] { QTest::mouseClick(practiceButton(), Qt::LeftButton); }, timeLimitMs);
}

void PracticeTest::practise(const std::function<void()>& start, int timeLimitMs) {
  QTimer driver;
  driver.setInterval(0);
  QElapsedTimer clock;
  bool timedOut = false;
  QObject::connect(&driver, &QTimer::timeout, [&] {
    // A step may itself process events and let the timer fire again; without this guard the front
    // step would be entered a second time while still running.
    if (inStep_) return;
    if (clock.elapsed() > timeLimitMs) {
      timedOut = true;
      // Emptying the queue leaves the time limit as the reported failure, and Stop makes the
      // blocked start() return.
      steps_.clear();
      w().runState() = RunState::Stop;
      return;
    }
    if (steps_.empty()) return;
    inStep_ = true;
    const bool done = steps_.front()();
    inStep_ = false;
    if (done && !steps_.empty()) steps_.pop_front();
  });
  clock.start();
  driver.start();
  start();
  driver.stop();
  EXPECT_FALSE(timedOut) << "the practice run was still going after " << timeLimitMs << " ms";
  EXPECT_TRUE(steps_.empty()) << steps_.size() << " steps were never done";
  EXPECT_FALSE(w().practice().active());
  // Leftover steps must not leak into a second practise() in the same test.
  steps_.clear();
}

QString PracticeTest::creatingCaption() {
  const QString n = QString::fromStdString(numberText(w().settings().squareSize));
  return QStringLiteral("Creating (%1 by %1) Complete Magic Square (with blanks)").arg(n);
}

QString PracticeTest::scoreCaption(int solved, int correct, int incorrect) {
  const QString n = QString::fromStdString(numberText(w().settings().squareSize));
  return QStringLiteral(
             "Number of (%1 by %1) Complete Magic Square(s) solved: %2 / Numbers correct: %3 / "
             "Numbers incorrect: %4")
      .arg(n)
      .arg(solved)
      .arg(correct)
      .arg(incorrect);
}

bool PracticeTest::waiting() {
  // The state is already Puzzle while blanks are still being made, so only the caption tells a
  // finished board from one under construction.
  return w().practice().active() && w().runState() == RunState::Puzzle &&
         w().windowTitle() != creatingCaption();
}

bool PracticeTest::building() { return w().practice().active() && w().windowTitle() == creatingCaption(); }

std::vector<Cell> PracticeTest::blankCells() {
  std::vector<Cell> cells;
  const int n = w().practice().settings().squareSize;
  // Row by row with indices from 1, so the first entry is the leftmost blank of the topmost row
  // that has one.
  for (int row = 1; row <= n; ++row) {
    for (int col = 1; col <= n; ++col) {
      if (isBlank(w().engine().puzzle()[col][row])) cells.push_back({col, row});
    }
  }
  return cells;
}

Cell PracticeTest::blankWithAnswer(double answer) {
  for (const Cell c : blankCells()) {
    if (w().engine().answers()[c.col][c.row] == answer) return c;
  }
  return {};
}

QPoint PracticeTest::cellCorner(Cell c) {
  return {static_cast<int>(page::kMargin + (c.col - 1) * w().practice().squareLayout().cellWidth),
          static_cast<int>(page::kMargin + (c.row - 1) * 18)};
}

QPoint PracticeTest::cellCentre(Cell c) {
  return cellCorner(c) + QPoint(static_cast<int>(w().practice().squareLayout().cellWidth) / 2, 9);
}

void PracticeTest::clickAt(QPoint p) { clickClientAt(p); }

void PracticeTest::enter(const QString& text) {
  // The keys go to whatever has the focus, so a blank must have been clicked first.
  typeIntoFocus(text);
  keyIntoFocus(Qt::Key_Return);
}

void PracticeTest::answerEveryBlank() {
  // The list is taken once, before the first answer, so filling cells does not disturb the loop.
  for (const Cell c : blankCells()) {
    clickCell(c);
    enter(QString::fromStdString(numberText(w().engine().answers()[c.col][c.row])));
  }
}

bool PracticeTest::boxOpenAt(Cell c) {
  return answerBox()->isVisible() && answerBox()->isEnabled() && answerBox()->pos() == cellCorner(c);
}

// This is a reference to the live list; a test comparing before and after has to copy it.
const std::vector<DrawnPrimitive>& PracticeTest::drawn() { return w().clientDrawing.drawing().primitives(); }

}  // namespace velmora::test
