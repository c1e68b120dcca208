// The practice board: a click selects a cell and opens the answer box over a
// blank one, Enter judges the typed number, and the run menu asks for the
// next square or the end of practice. These handlers run at the practice
// run's event points, also between the steps of building a square, so they
// work on position values of their own and never on the engine's cursors.
#include <string>

#include "layout/page_geometry.h"
#include "layout/square_drawing.h"
#include "practice/practice_run.h"
#include "shared/number_text.h"

namespace velmora {

namespace {

using page::kCellHeight;
// A right answer is written three units left of where the square's own
// numbers stand, with a blank on either side.
constexpr int kAnswerTextInsetX = -1;
constexpr int kAnswerTextInsetY = 3;
constexpr int kBesideNegativesShift = 3;

}  // namespace

int PracticeRun::cellLeft(int col) const {
  return static_cast<int>(boardPlace_.x) + (col - 1) * layout_.cellWidth;
}

int PracticeRun::cellTop(int row) const { return static_cast<int>(boardPlace_.y) + (row - 1) * kCellHeight; }

void PracticeRun::boardPressed(double x, double y) {
  if (!active_) return;
  previousCol_ = selectedCol_;
  const int previousRow = selectedRow_;

  const int n = settings_.squareSize;
  int hitCol = 0;
  int hitRow = 0;
  for (int row = 1; row <= n && hitCol == 0; ++row) {
    const int top = cellTop(row);
    const int bottom = cellTop(row + 1);
    for (int col = 1; col <= n; ++col) {
      const int left = cellLeft(col);
      const int right = cellLeft(col + 1);
      if (x >= left && x < right && y >= top && y < bottom) {
        hitCol = col;
        hitRow = row;
        break;
      }
    }
  }
  if (hitCol == 0) return;
  if (hitCol == previousCol_ && hitRow == previousRow) return;

  selectedCol_ = hitCol;
  selectedRow_ = hitRow;
  // While a square is built, or once New Square or a stop has been asked
  // for, the board takes no answers.
  const bool waitingForAnswers = phase_ == Phase::WaitingForAnswers && window_.runState() == RunState::Puzzle;
  if (waitingForAnswers && isBlank(engine_.puzzle()[hitCol][hitRow])) openAnswerBox(hitCol, hitRow);
}

void PracticeRun::openAnswerBox(int col, int row) {
  answerBoxCol_ = col;
  answerBoxRow_ = row;
  window_.openAnswerBox(cellLeft(col), cellTop(row));
}

void PracticeRun::answerEntered() {
  VelmoraEngine& e = engine_;
  const std::string text = window_.answerBoxText();
  // An empty box holds no answer yet; Enter on it is not judged (it would
  // read as 0 and fill a cell whose answer is 0 unasked).
  if (text.find_first_not_of(' ') == std::string::npos) return;

  const int col = answerBoxCol_;
  const int row = answerBoxRow_;
  if (col < 1 || row < 1) return;
  const double entry = numberValue(text);
  const double answer = e.answers()[col][row];
  // The user can only type what the cell would show: a number of a
  // fractional progression is compared as its text reads back, so that
  // 0.1 + 2 × 0.1 is answered with 0.3.
  const double shown = numberValue(numberText(answer));
  if (entry != shown) {
    if (text == "0" || entry != 0) {
      incorrectCount_ = incorrectCount_ + 1;
      showScoreCaption();
      window_.refreshWindow();
    }
    window_.clearAnswerBox();
    return;
  }

  e.setPuzzleCell(col, row, answer);
  drawAnswer(col, row, answer);
  window_.closeAnswerBox();
  window_.clearAnswerBox();
  correctCount_ = correctCount_ + 1;
  showScoreCaption();
  window_.refreshWindow();
  openBlanks_ = openBlanks_ - 1;
}

void PracticeRun::drawAnswer(int col, int row, double answer) {
  int x = cellLeft(col) + kAnswerTextInsetX;
  const int y = cellTop(row) + kAnswerTextInsetY;
  const bool negatives =
      layout::squareHoldsNegatives(settings_.squareSize, engine_.squareStart(), settings_.numberStep);
  if (negatives && answer >= 0) x = x + kBesideNegativesShift;
  DrawingSurface& surface = window_.drawing();
  surface.fillBox(x, y, x, y, DrawColour::White);
  // The print form: a blank where a minus would stand, and one after.
  std::string printForm = answer >= 0 ? std::string(" ") : std::string();
  printForm.append(numberText(answer));
  printForm.push_back(' ');
  surface.writeText(printForm);
}

void PracticeRun::newSquareChosen() { window_.runState() = RunState::NextSquare; }

void PracticeRun::startOverChosen() {
  window_.runState() = RunState::NextSquare;
  correctCount_ = 0;
  incorrectCount_ = 0;
  squaresSolved_ = 0;
}

void PracticeRun::quitPlayingChosen() { window_.runState() = RunState::Stop; }

}  // namespace velmora
