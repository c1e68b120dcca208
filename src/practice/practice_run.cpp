#include "practice/practice_run.h"

#include <algorithm>
#include <cstddef>

#include "engine/run_numbers.h"
#include "layout/number_widths.h"
#include "layout/page_geometry.h"
#include "shared/number_text.h"
#include "shared/progression.h"

namespace velmora {

void PracticeRun::run() {
  if (!prepare()) return;
  playSquares();
  leave();
}

bool PracticeRun::prepare() {
  active_ = true;
  correctCount_ = 0;
  incorrectCount_ = 0;
  squaresSolved_ = 0;
  settings_ = window_.readRunSettings();
  window_.runState() = RunState::Running;
  window_.drawing().clearDrawing();
  const RunSettings& s = settings_;
  const RandomStartInputs randomStart = window_.randomStartInputs();
  layout_ = layout::squareLayoutFor(
      s.squareSize, layout::runCellWidth(s.squareSize, s.startNumber, s.numberStep, randomStart));
  numberDigits_ = endsTextLength(s.squareSize, s.startNumber, s.numberStep);
  // A negative distance typed into the box can make the square fit while
  // the distance the run uses (1) does not; such a board would be drawn in
  // page tiles that the clicks cannot follow. Numbers from 1E+200 up would
  // pass for blank cells of the board, beyond the double range they are no
  // numbers at all, and numbers written alike would make blanks with more
  // than one right answer.
  const bool fits = layout_.fitsPage();
  const char* refusal = fits ? runNumbersRefusal(settings_, randomStart) : nullptr;
  if (!fits || refusal != nullptr) {
    active_ = false;
    window_.keepMainPage();
    if (refusal != nullptr) window_.tellUser(refusal);
    return false;
  }
  window_.sizeAnswerBox(layout_.cellWidth + 1, page::kCellHeight, numberDigits_);
  window_.readRunCounts(settings_);
  engine_.useSettings(settings_);
  window_.showPracticeScreen();
  window_.maximiseWindow();
  endMessage_.clear();
  return true;
}

void PracticeRun::playSquares() {
  VelmoraEngine& e = engine_;
  RunState& runState = window_.runState();
  for (;;) {
    const bool built = e.buildCompleteSquare([this] {
      if (const char* refusal = squareNumbersRefusal(engine_)) {
        endMessage_ = refusal;
        window_.runState() = RunState::Stop;
        return false;
      }
      window_.setCaption(creatingCaption());
      return true;
    });
    if (!built || runState == RunState::Stop) return;
    e.makePuzzleBlanks();
    if (runState == RunState::Stop) return;

    // The board fits the page: it is drawn whole, with no page to print.
    const layout::DrawnSquare board{
        e.answers(), e.puzzle(),
        layout::squareHoldsNegatives(settings_.squareSize, e.squareStart(), settings_.numberStep), false};
    layout::drawSquare(layout_, board, boardPlace_, layout::SquareView::Puzzle, window_.drawing(),
                       [] { return true; });
    openBlanks_ = e.blanksMade();
    fitAnswerBoxToAnswers();
    // Clicks made while the square was built may have moved the selection; a
    // first click on that cell must still open the box.
    selectedCol_ = 0;
    selectedRow_ = 0;
    previousCol_ = 0;
    showScoreCaption();
    window_.refreshWindow();

    phase_ = Phase::WaitingForAnswers;
    waitForAnswers();
    phase_ = Phase::Building;
    if (runState == RunState::Stop) return;

    window_.closeAnswerBox();
    window_.maximiseWindow();
    window_.drawing().clearDrawing();
    if (runState != RunState::NextSquare) squaresSolved_ = squaresSolved_ + 1;
    runState = RunState::Running;
    showScoreCaption();
    window_.refreshWindow();
  }
}

bool PracticeRun::answersWaitOver() const {
  const RunState runState = window_.runState();
  return openBlanks_ == 0 || runState == RunState::Stop || runState == RunState::NextSquare;
}

void PracticeRun::waitForAnswers() {
  // Each turn lets the pending events run. While nothing can end the wait
  // the turn sleeps until the next event arrives (a click, a key, a menu
  // item, a repaint), so a board waiting for its user costs no processor
  // time; every change that can end the wait is made by such an event.
  do {
    window_.waitForEvents(!answersWaitOver());
    if (window_.runState() == RunState::Stop) return;
  } while (!answersWaitOver());
}

void PracticeRun::leave() {
  // Clicks and keys made on the board since the last turn belong to it, not
  // to the main page's menus that come back below.
  window_.letPendingEventsRun();
  window_.closeAnswerBox();
  active_ = false;
  window_.restoreTitleCaption();
  window_.showMainPageAfterPractice();
  // A square refused on its random start: the user is told once the main
  // page is back.
  if (!endMessage_.empty()) {
    const std::string message = endMessage_;
    endMessage_.clear();
    window_.tellUser(message);
  }
}

std::string PracticeRun::creatingCaption() const {
  const std::string n = numberText(settings_.squareSize);
  return "Creating (" + n + " by " + n + ") Complete Magic Square (with blanks)";
}

std::string PracticeRun::scoreCaption() const {
  const std::string n = numberText(settings_.squareSize);
  return "Number of (" + n + " by " + n + ") Complete Magic Square(s) solved: " + numberText(squaresSolved_) +
         " / Numbers correct: " + numberText(correctCount_) +
         " / Numbers incorrect: " + numberText(incorrectCount_);
}

void PracticeRun::showScoreCaption() { window_.setCaption(scoreCaption()); }

void PracticeRun::fitAnswerBoxToAnswers() {
  const VelmoraEngine& e = engine_;
  std::size_t longest = 0;
  for (int row = 1; row <= settings_.squareSize; ++row) {
    for (int col = 1; col <= settings_.squareSize; ++col) {
      longest = std::max(longest, numberText(e.answers()[col][row]).size());
    }
  }
  window_.setAnswerBoxMaxChars(std::max(numberDigits_, static_cast<int>(longest)));
}

}  // namespace velmora
