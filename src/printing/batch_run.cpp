// The batch run behind "Create "Complete" Magic Square(s)": squares built,
// turned into puzzles, laid out and printed page by page, with the answer
// sheet after the puzzle sheet in print mode 2, until the count is printed
// or the run is stopped.
#include "engine/layout_figures.h"
#include "window/velmora.h"

namespace velmora {

void Velmora::Command1_Click() {
  Check12->setVisible(false);
  readShapeOptions();
  mainsub1();
  if (!(printTotal >= 1)) return endBatchRun();
  // Numbers from 1E+200 up would pass for blank cells, and beyond the
  // double range they are no numbers at all: such a square cannot be drawn.
  if (!figures::progressionDrawable(squareSize, startNumber, numberStep)) {
    tellUser(QString::fromStdString(kNumbersTooLarge));
    runState = RunState::Stop;
    return endBatchRun();
  }
  // Without a printer the run would build and lay out pages for nothing:
  // the user hears why, and the run ends as a stopped one.
  QString problem;
  if (!sheetPrinter().ready(&problem)) {
    tellUser(problem);
    runState = RunState::Stop;
    return endBatchRun();
  }

  const bool bothSheets = printMode == PrintMode::Both;
  const bool fits = layout::squareFitsPage(*this);
  for (;;) {
    buildCompleteSquare();
    if (constructionStopped || runState == RunState::Stop) return endBatchRun();
    showAnswers = 0;
    if (printMode == PrintMode::Completed) {
      showsquare();
    } else {
      makePuzzleBlanks();
      if (runState == RunState::Stop) return endBatchRun();
      showsquare();
    }
    if (sheetRefused) return endBatchRun();
    if (bothSheets && fits) copyToPageBuffers();
    runState = RunState::Running;
    advanceLayoutCursor();

    const double n = squareSize;
    if (pageY + 18 * n > pageHeight || squaresDone + 1 == printTotal) {
      if (fits) printPage();
      if (sheetRefused) return endBatchRun();
      pageLayout.lastPageX = pageX;
      pageLayout.lastPageY = pageY;
      resetLayoutCursor();
      showAnswers = 1;
      if (bothSheets) {
        if (!fits) {
          showsquare();
        } else {
          drawAnswerPage();
          if (runState == RunState::Stop) return endBatchRun();
          printPage();
        }
        if (sheetRefused) return endBatchRun();
      }
      resetLayoutCursor();
    }

    squaresDone += 1;
    if (squaresDone == printTotal) return endBatchRun();
    showProgressCaption();
  }
}

void Velmora::advanceLayoutCursor() { layout::advanceLayoutCursor(*this); }

void Velmora::endBatchRun() {
  startNumber = baseStartNumber;
  batchRunActive = false;
  restoreTitleCaption();
  showMainPage(MainPageForm::BatchRun);
}

void Velmora::aprinting_Click() { runState = RunState::Stop; }

void Velmora::Form_KeyDown(int keyCode, int /*shift*/) {
  if (keyCode == 81) runState = RunState::Stop;
}

void Velmora::Command1_KeyDown(int keyCode, int /*shift*/) {
  if (keyCode == 81) runState = RunState::Stop;
}

}  // namespace velmora
