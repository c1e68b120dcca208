// The practice run behind "Practice Solving Squares": puzzles built one after
// another and shown as a board in the window, each waiting for its answers
// until it is solved, dropped for a new one, or the run is stopped; and the
// board's handlers: a click selects a cell and opens the answer box over a
// blank one, Enter judges the typed number, the run menu asks for the next
// square or the end. Free of any window toolkit: what the run needs of the
// window is the interface below, which also gives the engine its event
// points (EngineHost).
#pragma once

#include <string>

#include "engine/engine.h"
#include "layout/drawing_surface.h"
#include "layout/page_geometry.h"
#include "layout/square_drawing.h"

namespace velmora {

// What a practice run needs of the window: the engine's host, and more.
class PracticeWindow : public virtual EngineHost {
 public:
  // Every pending event runs now, however often the event points let them.
  virtual void letPendingEventsRun() = 0;
  // One turn of the wait for answers: pending events run; when `sleep` is
  // set and none is pending, the turn waits for the next one.
  virtual void waitForEvents(bool sleep) = 0;
  virtual void setCaption(const std::string& caption) = 0;
  // The settings of the main page as a run reads them when it starts (see
  // BatchRunWindow::readRunSettings), and the counts of the run.
  virtual RunSettings readRunSettings() = 0;
  virtual void readRunCounts(RunSettings& settings) = 0;
  // Practice cannot start: the main page stays, "Fill Page" shown again and
  // its figures those of the corrected inputs.
  virtual void keepMainPage() = 0;
  // The main page gives way to the board, whose menu offers "New Square",
  // "Start Over" and "Quit playing"; the window takes the keyboard for Q.
  virtual void showPracticeScreen() = 0;
  // The title caption back and the drawing cleared; then the main page and
  // its menus.
  virtual void restoreTitleCaption() = 0;
  virtual void showMainPageAfterPractice() = 0;
  virtual void maximiseWindow() = 0;
  // Maximised, repainted at once and in front as the active window.
  virtual void refreshWindow() = 0;
  virtual DrawingSurface& drawing() = 0;
  virtual void tellUser(const std::string& text) = 0;

  // The answer box: its size and the most characters the user can type; at
  // a place of the board (its top left corner), emptied, shown and holding
  // the keyboard; hidden and disabled.
  virtual void sizeAnswerBox(int width, int height, int maxChars) = 0;
  virtual void setAnswerBoxMaxChars(int maxChars) = 0;
  virtual void openAnswerBox(int x, int y) = 0;
  virtual void closeAnswerBox() = 0;
  virtual std::string answerBoxText() const = 0;
  virtual void clearAnswerBox() = 0;
};

class PracticeRun {
 public:
  PracticeRun(VelmoraEngine& engine, PracticeWindow& window) : engine_(engine), window_(window) {}

  // The whole practice run; returns when it has ended.
  void run();
  // From the start of a run to its end, or to its refusal.
  bool active() const { return active_; }
  // The settings the run reads when it starts, and the layout of its board.
  const RunSettings& settings() const { return settings_; }
  const layout::SquareLayout& squareLayout() const { return layout_; }

  // The board's handlers, while the run lets events run. A press of a mouse
  // button at (x, y) of the window's drawing; Enter in the answer box; the
  // run menu's items.
  void boardPressed(double x, double y);
  void answerEntered();
  void newSquareChosen();
  void startOverChosen();
  void quitPlayingChosen();

  // The caption while a square is built.
  std::string creatingCaption() const;
  std::string scoreCaption() const;

  // The blank cell under the open answer box. An Enter judges the entry
  // against this cell, also after a click has moved the selection to a
  // filled cell, so every judged entry answers a blank.
  int answerBoxCol() const { return answerBoxCol_; }
  int answerBoxRow() const { return answerBoxRow_; }
  // The score: squares solved, numbers entered right and wrong.
  int squaresSolved() const { return squaresSolved_; }
  int correctCount() const { return correctCount_; }
  int incorrectCount() const { return incorrectCount_; }
  // The blanks of the board not yet answered; the square is solved at 0.
  int openBlanks() const { return openBlanks_; }
  // The cell of the latest click on the board (0, 0: none since the board
  // was drawn).
  int selectedCol() const { return selectedCol_; }
  int selectedRow() const { return selectedRow_; }

 private:
  // Practice is refused when the square, with the inputs as the run really
  // uses them, does not fit the page (the board must be one block at the
  // margin) or its numbers cannot be drawn or told apart.
  bool prepare();
  // The squares of a practice run, one after another, until a stop request.
  void playSquares();
  void waitForAnswers();
  // The wait for answers is over: solved, next square, or stop.
  bool answersWaitOver() const;
  void leave();
  void showScoreCaption();
  // The answer box takes at least the longest answer of the square.
  void fitAnswerBoxToAnswers();
  void openAnswerBox(int col, int row);
  // Writes a right answer into its cell of the board.
  void drawAnswer(int col, int row, double answer);
  // The board's cell at (col, row): its top left corner.
  int cellLeft(int col) const;
  int cellTop(int row) const;

  VelmoraEngine& engine_;
  PracticeWindow& window_;
  bool active_ = false;
  RunSettings settings_;
  layout::SquareLayout layout_;
  // The characters of the first and last number of the entered progression,
  // which the answer box holds at least.
  int numberDigits_ = 0;
  // The board stands at the top left margin.
  page::Place boardPlace_;
  // A square is built (its board takes no answers), or its board waits for
  // answers.
  enum class Phase { Building, WaitingForAnswers };
  Phase phase_ = Phase::Building;
  int openBlanks_ = 0;
  int squaresSolved_ = 0;
  int correctCount_ = 0;
  int incorrectCount_ = 0;
  int selectedCol_ = 0;
  int selectedRow_ = 0;
  // The column of the selection before the latest board click.
  int previousCol_ = 0;
  int answerBoxCol_ = 0;
  int answerBoxRow_ = 0;
  // What the user is told once the run has ended early (empty: nothing).
  std::string endMessage_;
};

}  // namespace velmora
