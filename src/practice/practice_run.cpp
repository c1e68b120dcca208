// The practice run: puzzles built one after another and shown as a board in
// the window, each waiting for its answers until it is solved, dropped for a
// new one, or the run is stopped.
#include <QAction>
#include <QCheckBox>
#include <QCoreApplication>
#include <QEventLoop>
#include <QMenu>

#include <algorithm>
#include <string>

#include "engine/layout_figures.h"
#include "shared/number_text.h"
#include "window/velmora.h"

namespace velmora {

namespace {

QString captionText(const std::string& text) { return QString::fromStdString(text); }

}  // namespace

void Velmora::practiceClicked() {
  fillPageBox->setVisible(false);
  readShapeOptions();
  clampRandomStartCount();
  practiceActive = true;
  savedPrintMode = printMode;
  printMode = PrintMode::Puzzles;
  correctCount = 0;
  incorrectCount = 0;
  squaresDone = 0;
  normaliseInputBoxes();
  showMagicTotalAndLastNumber();
  runState = RunState::Running;
  clearDrawing();
  computeNumberWidth(WidthForm::Run);
  computeCellWidth();
  // A negative distance typed into the box can make the square fit while
  // the distance the run uses (1) does not; such a board would be drawn in
  // page tiles that the clicks cannot follow.
  if (!page::squareFitsPage(squareSize, cellWidth)) {
    refusePractice();
    return;
  }
  // Numbers from 1E+200 up would pass for blank cells of the board, and
  // beyond the double range they are no numbers at all.
  if (!figures::progressionDrawable(squareSize, startNumber, numberStep)) {
    refusePractice();
    tellUser(QString::fromStdString(kNumbersTooLarge));
    return;
  }
  answerBox->resize(cellWidth + 1, page::kCellHeight);
  answerBox->setMaxChars(numberDigits);
  computeVisibleTile();
  readRunCounts();
  hideMainPage(MainPageForm::Practice);
  showRunMenu(RunMenuForm::Practice);
  maximiseWindow();
  resetLayoutCursor();
  baseStartNumber = startNumber;
  eventSlice.restart();
  playPracticeSquares();
  leavePractice();
}

void Velmora::refusePractice() {
  practiceActive = false;
  printMode = savedPrintMode;
  fillPageBox->setVisible(true);
  // The main page follows the corrected inputs, as after typing them: the
  // fit test disables the practice button and shows "(Larger than Page)".
  layoutUpdate();
}

void Velmora::playPracticeSquares() {
  for (;;) {
    chooseRandomStartNumber();
    showCreatingCaption();
    clearSquareGrid();
    clearPathRecords();
    placeGeneratorOrigin();
    layGeneratorLines();
    if (runState == RunState::Stop) return;
    fillFromGeneratorLines();
    if (runState == RunState::Stop) return;
    applyStartAndDistance();
    makePuzzleBlanks();
    if (runState == RunState::Stop) return;

    showAnswers = false;
    drawSquare();
    blanksLeft = stepCount;
    fitAnswerBoxToAnswers();
    // The blank phase may leave a cell of its own in the selection; a first
    // click on that cell must still open the box.
    currentCol = 0;
    currentRow = 0;
    previousCol = 0;
    showScoreCaption();
    refreshWindow();

    waitForAnswers();
    if (runState == RunState::Stop) return;

    closeAnswerBox();
    maximiseWindow();
    clearDrawing();
    resetLayoutCursor();
    if (runState != RunState::NextSquare) squaresDone = squaresDone + 1;
    runState = RunState::Running;
    showScoreCaption();
    refreshWindow();
  }
}

bool Velmora::answersWaitOver() const {
  return blanksLeft == 1 || runState == RunState::Stop || runState == RunState::NextSquare;
}

void Velmora::waitForAnswers() {
  // Each turn lets the pending events run. While nothing can end the wait
  // the turn sleeps until the next event arrives (a click, a key, a menu
  // item, a repaint), so a board waiting for its user costs no processor
  // time; every change that can end the wait is made by such an event.
  do {
    const QEventLoop::ProcessEventsFlags turn =
        answersWaitOver() ? QEventLoop::AllEvents : QEventLoop::WaitForMoreEvents;
    QCoreApplication::processEvents(turn);
    if (runState == RunState::Stop) return;
  } while (!answersWaitOver());
}

void Velmora::leavePractice() {
  // Clicks and keys made on the board since the last turn belong to it, not
  // to the main page's menus that come back below.
  eventSlice.restart();
  letEventsRun();
  startNumber = baseStartNumber;
  closeAnswerBox();
  practiceActive = false;
  printMode = savedPrintMode;
  restoreTitleCaption();
  showMainPage(MainPageForm::Practice);
}

QString Velmora::creatingCaption() const {
  const std::string n = numberText(squareSize);
  return captionText("Creating (" + n + " by " + n + ") Complete Magic Square (with blanks)");
}

void Velmora::showCreatingCaption() { setWindowTitle(creatingCaption()); }

void Velmora::showScoreCaption() {
  const std::string n = numberText(squareSize);
  setWindowTitle(captionText("Number of (" + n + " by " + n + ") Complete Magic Square(s) solved: " +
                             numberText(squaresDone) + " / Numbers correct: " + numberText(correctCount) +
                             " / Numbers incorrect: " + numberText(incorrectCount)));
}

void Velmora::refreshWindow() {
  maximiseWindow();
  show();
  raise();
  activateWindow();
  repaint();
}

void Velmora::fitAnswerBoxToAnswers() {
  const int n = squareSize;
  std::size_t longest = 0;
  for (int row = 1; row <= n; ++row) {
    for (int col = 1; col <= n; ++col) {
      longest = std::max(longest, numberText(answerGrid[col][row]).size());
    }
  }
  answerBox->setMaxChars(std::max(numberDigits, static_cast<int>(longest)));
}

}  // namespace velmora
