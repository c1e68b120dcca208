// The practice board: a click selects a cell and opens the answer box over a
// blank one, Enter judges the typed number, and the run menu asks for the
// next square or the end of practice. These handlers run at the practice
// run's event points, also between the steps of building a square, so they
// work on position values of their own and never on the engine's cursors.
#include <QString>

#include <string>

#include "engine/square_layout.h"
#include "shared/number_text.h"
#include "window/velmora.h"

namespace velmora {

namespace {

using page::kCellHeight;
// A right answer is written three units left of where the square's own
// numbers stand, with a blank on either side.
constexpr int kAnswerTextInsetX = -1;
constexpr int kAnswerTextInsetY = 3;
constexpr int kBesideNegativesShift = 3;

}  // namespace

void Velmora::windowMousePressed(int /*button*/, int /*shift*/, double x, double y) {
  if (!practiceActive) return;
  previousCol = currentCol;
  const int previousRow = currentRow;

  const int n = squareSize;
  int hitCol = 0;
  int hitRow = 0;
  for (int row = 1; row <= n && hitCol == 0; ++row) {
    const int top = pageY + (row - 1) * kCellHeight;
    const int bottom = pageY + row * kCellHeight;
    for (int col = 1; col <= n; ++col) {
      const int left = pageX + (col - 1) * cellWidth;
      const int right = pageX + col * cellWidth;
      if (x >= left && x < right && y >= top && y < bottom) {
        hitCol = col;
        hitRow = row;
        break;
      }
    }
  }
  if (hitCol == 0) return;
  if (hitCol == previousCol && hitRow == previousRow) return;

  currentCol = hitCol;
  currentRow = hitRow;
  const bool waitingForAnswers = windowTitle() != creatingCaption() && runState == RunState::Puzzle;
  if (waitingForAnswers && isBlank(puzzleGrid[hitCol][hitRow])) openAnswerBox(hitCol, hitRow);
}

void Velmora::openAnswerBox(int col, int row) {
  answerBoxCol = col;
  answerBoxRow = row;
  answerBox->setText(QString());
  answerBox->move(pageX + (col - 1) * cellWidth, pageY + (row - 1) * kCellHeight);
  answerBox->setVisible(true);
  answerBox->setEnabled(true);
  answerBox->setFocus(Qt::MouseFocusReason);
}

void Velmora::closeAnswerBox() {
  // The keyboard goes back to the window, where Q ends practice, rather
  // than on along the tab order to a box of no page.
  if (answerBox->hasFocus()) focusRunScreen();
  answerBox->setEnabled(false);
  answerBox->setVisible(false);
}

void Velmora::answerBoxKeyPressed(int keyCode, int /*shift*/) {
  if (keyCode != key::kEnter) return;
  const std::string text = answerBox->text().toStdString();
  // An empty box holds no answer yet; Enter on it is not judged (it would
  // read as 0 and fill a cell whose answer is 0 unasked).
  if (text.find_first_not_of(' ') == std::string::npos) return;

  const int col = answerBoxCol;
  const int row = answerBoxRow;
  if (col < 1 || row < 1) return;
  const double entry = numberValue(text);
  const double answer = answerGrid[col][row];
  // The user can only type what the cell would show: a number of a
  // fractional progression is compared as its text reads back, so that
  // 0.1 + 2 × 0.1 is answered with 0.3.
  const double shown = numberValue(numberText(answer));
  if (entry != shown) {
    if (text == "0" || entry != 0) {
      incorrectCount = incorrectCount + 1;
      showScoreCaption();
      refreshWindow();
    }
    answerBox->setText(QString());
    return;
  }

  puzzleGrid[col][row] = answer;
  drawAnswer(col, row, answer);
  closeAnswerBox();
  answerBox->setText(QString());
  correctCount = correctCount + 1;
  showScoreCaption();
  refreshWindow();
  blanksLeft = blanksLeft - 1;
}

void Velmora::drawAnswer(int col, int row, double answer) {
  int x = pageX + (col - 1) * cellWidth + kAnswerTextInsetX;
  const int y = pageY + (row - 1) * kCellHeight + kAnswerTextInsetY;
  if (layout::squareHoldsNegatives(*this) && answer >= 0) x = x + kBesideNegativesShift;
  DrawingSurface& surface = drawingSurface();
  surface.fillBox(x, y, x, y, DrawColour::White);
  // The print form: a blank where a minus would stand, and one after.
  std::string printForm = answer >= 0 ? std::string(" ") : std::string();
  printForm.append(numberText(answer));
  printForm.push_back(' ');
  surface.writeText(printForm);
}

void Velmora::newSquareChosen() { runState = RunState::NextSquare; }

void Velmora::startOverChosen() {
  runState = RunState::NextSquare;
  correctCount = 0;
  incorrectCount = 0;
  squaresDone = 0;
}

void Velmora::quitPlayingChosen() { runState = RunState::Stop; }

}  // namespace velmora
