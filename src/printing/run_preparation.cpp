// The start of a batch run: the main page becomes the run screen, and every
// field the run reads before its first square is set.
#include <QString>

#include <cmath>

#include "window/velmora.h"

namespace velmora {

void Velmora::prepareBatchRun() {
  practiceActive = false;
  clampRandomStartCount();
  normaliseInputBoxes();
  runState = RunState::Running;
  showMagicTotalAndLastNumber();
  clearDrawing();
  computeNumberWidth(WidthForm::Run);
  computeCellWidth();
  computeVisibleTile();
  readRunCounts();
  // A count that the count of printed squares can never meet (a fraction)
  // would keep the run printing pages until it is stopped: the run prints
  // the whole part of it, and a count below 1 starts no run at all.
  printTotal = std::floor(printTotal);
  showProgressCaption();
  batchRunActive = true;
  hideMainPage(MainPageForm::BatchRun);
  showRunMenu(RunMenuForm::Printing);
  maximiseWindow();
  resetLayoutCursor();
  baseStartNumber = startNumber;
  sheetRefused = false;
  sheetsSent = 0;
  sheetsOfRun = 0;
  runEndMessage.clear();
  eventSlice.restart();
}

void Velmora::showProgressCaption() {
  setWindowTitle(QString::fromStdString(layout::progressCaption(*this)));
}

void Velmora::computeVisibleTile() { layout::computeVisibleTile(*this); }

void Velmora::resetLayoutCursor() { layout::resetLayoutCursor(*this); }

}  // namespace velmora
