// The practice run drives itself from inside the click on "Practice Solving
// Squares" and returns only when it ends. A test therefore writes down what
// the user does as steps before the click; a timer offers the front step at
// every turn of the run's event points, and a step that is done is dropped.
#pragma once

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QPoint>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "gui_support.h"
#include "layout/drawing_surface.h"

namespace velmora::test {

struct Cell {
  int col = 0;
  int row = 0;
  bool operator==(const Cell&) const = default;
};

class PracticeTest : public WindowTest {
 protected:
  void SetUp() override;

  // A step returns true when it has done its part; false keeps it at the
  // front for the next turn.
  using Step = std::function<bool()>;
  void then(Step step) { steps_.push_back(std::move(step)); }
  // Runs act once, at the first turn at which a puzzle waits for answers.
  void whenWaiting(std::function<void()> act);
  // Clicks "Practice Solving Squares" and returns when the practice run has
  // ended. Steps left undone, or a run still going after the time limit,
  // fail the test (the run is then stopped).
  void practise(int timeLimitMs = 20000);
  // The same, with the run started by `start` (a key, say) instead of the
  // click.
  void practise(const std::function<void()>& start, int timeLimitMs = 20000);

  // A puzzle is on the board and waits for answers.
  bool waiting();
  // A square is being built (its caption is shown).
  bool building();
  QString creatingCaption();
  QString scoreCaption(int solved, int correct, int incorrect);

  std::vector<Cell> blankCells();
  // The blank cell whose answer is `answer`, or {0, 0} when that number is
  // not blank on this board.
  Cell blankWithAnswer(double answer);
  QPoint cellCentre(Cell c);
  QPoint cellCorner(Cell c);
  void clickAt(QPoint p);
  void clickCell(Cell c) { clickAt(cellCentre(c)); }
  // Types into the answer box and presses Enter.
  void enter(const QString& text);
  // Puts the right answer into every open blank of the board.
  void answerEveryBlank();
  bool boxOpenAt(Cell c);

  // The window's drawing, in drawing units.
  const std::vector<DrawnPrimitive>& drawn();

  // Every caption the window showed, in order.
  QStringList captions;

 private:
  std::deque<Step> steps_;
  bool inStep_ = false;
};

}  // namespace velmora::test
