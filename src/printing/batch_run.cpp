// The batch run behind "Create "Complete" Magic Square(s)": squares built,
// turned into puzzles, laid out and printed page by page, with the answer
// sheet after the puzzle sheet in print mode 2, until the count is printed
// or the run is stopped.
#include <cmath>

#include "engine/layout_figures.h"
#include "window/velmora.h"

namespace velmora {

void Velmora::createSquaresClicked() {
  fillPageBox->setVisible(false);
  readShapeOptions();
  prepareBatchRun();
  if (!(printTotal >= 1)) return endBatchRun();
  // Numbers from 1E+200 up would pass for blank cells, and beyond the
  // double range they are no numbers at all: such a square cannot be drawn.
  if (!figures::progressionDrawable(squareSize, startNumber, numberStep)) {
    runEndMessage = QString::fromStdString(kNumbersTooLarge);
    runState = RunState::Stop;
    return endBatchRun();
  }
  // Without a printer the run would build and lay out pages for nothing:
  // the run ends as a stopped one and the user hears why.
  QString problem;
  if (!sheetPrinter().ready(&problem)) {
    runEndMessage = problem;
    runState = RunState::Stop;
    return endBatchRun();
  }

  const bool bothSheets = printMode == PrintMode::Both;
  const bool fits = layout::squareFitsPage(*this);
  sheetsOfRun = countSheetsOfRun();
  for (;;) {
    buildCompleteSquare();
    if (constructionStopped || runState == RunState::Stop) return endBatchRun();
    showAnswers = false;
    if (printMode == PrintMode::Completed) {
      drawSquare();
    } else {
      makePuzzleBlanks();
      if (runState == RunState::Stop) return endBatchRun();
      drawSquare();
    }
    if (runState == RunState::Stop) return endBatchRun();
    if (bothSheets && fits) copyToPageBuffers();
    runState = RunState::Running;
    advanceLayoutCursor();

    if (layout::pageFull(*this) || squaresDone + 1 == printTotal) {
      if (fits) {
        sendSheet();
        if (runState == RunState::Stop) return endBatchRun();
      }
      pageLayout.lastPageX = pageX;
      pageLayout.lastPageY = pageY;
      resetLayoutCursor();
      showAnswers = true;
      if (bothSheets) {
        if (!fits) {
          drawSquare();
        } else {
          drawAnswerPage();
          if (runState == RunState::Stop) return endBatchRun();
          sendSheet();
        }
        if (runState == RunState::Stop) return endBatchRun();
      }
      resetLayoutCursor();
    }

    squaresDone += 1;
    if (squaresDone == printTotal) return endBatchRun();
    showProgressCaption();
  }
}

int Velmora::countSheetsOfRun() const {
  const int perPage = printMode == PrintMode::Both ? 2 : 1;
  if (!layout::squareFitsPage(*this)) {
    const int across = (squareSize + tileCols - 1) / tileCols;
    const int down = (squareSize + tileRows - 1) / tileRows;
    return static_cast<int>(printTotal) * across * down * perPage;
  }
  const int capacity = page::countSquaresOnPage(squareSize, cellWidth).capacity;
  return static_cast<int>(std::ceil(printTotal / capacity)) * perPage;
}

void Velmora::sendSheet() {
  printPage();
  // A sheet keeps the printer busy for tens of milliseconds and a square
  // larger than the page makes dozens of them: between two sheets the
  // window repaints, and a stop or a close is taken at once.
  letEventsRun();
}

void Velmora::advanceLayoutCursor() { layout::advanceLayoutCursor(*this); }

void Velmora::endBatchRun() {
  // Clicks and keys made while the run screen was up, during a sheet or after
  // the last event point, belong to that screen: they run now, before the
  // main page's menus take the place of the run menu.
  eventSlice.restart();
  letEventsRun();
  startNumber = baseStartNumber;
  batchRunActive = false;
  restoreTitleCaption();
  showMainPage(MainPageForm::BatchRun);
  // The user is told why a run ended early once the main page is back.
  if (!runEndMessage.isEmpty()) {
    const QString message = runEndMessage;
    runEndMessage.clear();
    tellUser(message);
  }
}

void Velmora::abortPrintingChosen() { runState = RunState::Stop; }

void Velmora::windowKeyPressed(int keyCode, int /*shift*/) {
  if (keyCode == key::kQ) runState = RunState::Stop;
}

void Velmora::createButtonKeyPressed(int keyCode, int /*shift*/) {
  if (keyCode == key::kQ) runState = RunState::Stop;
}

}  // namespace velmora
