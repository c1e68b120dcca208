// The figures of the main page that follow from the size, the starting number
// and the distance, and the cell width that its fit test and page capacity
// follow.
#include <QCheckBox>

#include <algorithm>
#include <cmath>

#include "layout/number_widths.h"
#include "layout/page_geometry.h"
#include "main_page/figures.h"
#include "shared/number_text.h"
#include "window/velmora.h"
#include "window/window_text.h"

namespace velmora {

void Velmora::showMagicTotalAndLastNumber() {
  const double n = settings_.squareSize;
  // A total or last number beyond the double range (a typed start or
  // distance near it) has no number to show: it is very large too, not
  // "Infinity" or "NaN".
  const double total = figures::magicTotal(n, settings_.startNumber, settings_.numberStep);
  const std::string totalText = numberText(total);
  writeText(magicTotalLabel, std::isfinite(total) && totalText.size() <= 11
                                 ? "Magic Total = " + totalText
                                 : std::string("Magic Total is {very large!}"));
  const double lastValue = figures::lastNumber(n, settings_.startNumber, settings_.numberStep);
  const std::string last = numberText(lastValue);
  writeText(lastNumberLabel, std::isfinite(lastValue) && last.size() <= 7
                                 ? "Last number equals: " + last
                                 : std::string("Last number is {very large!}"));
}

void Velmora::applyPageFitTest(FitForm form) {
  if (page::squareFitsPage(settings_.squareSize, cellWidth_)) {
    practiceButton->setEnabled(true);
    largerThanPageLabel->setVisible(false);
    return;
  }
  practiceButton->setEnabled(false);
  // The size menu also works on the side pages, where the warning has no
  // place; their return to the main page runs the test again.
  if (form == FitForm::Plain || !practiceButton->isHidden()) largerThanPageLabel->setVisible(true);
}

void Velmora::countSquaresPerPage() {
  // The count walks the places of a page on a cursor of its own: the run's
  // layout cursor is set afresh when a run starts.
  pageCapacity = page::countSquaresOnPage(settings_.squareSize, cellWidth_).capacity;
}

void Velmora::syncPrintCount(SyncForm form) {
  // Writing printCountBox or fillPageBox may run their handlers nested in these steps;
  // they count the same capacity, so each step reads the box afresh.
  const double c = pageCapacity;
  switch (form) {
    case SyncForm::TypedCount:
      if (valueOf(printCountBox) > c) writeNumber(printCountBox, c);
      if (valueOf(printCountBox) == c) fillPageBox->setChecked(true);
      if (valueOf(printCountBox) < c) fillPageBox->setChecked(false);
      break;
    case SyncForm::SizeStartDistance:
      if (valueOf(printCountBox) > c || fillPageBox->isChecked()) writeNumber(printCountBox, c);
      if (valueOf(printCountBox) == c) fillPageBox->setChecked(true);
      break;
    case SyncForm::FillPage:
      writeNumber(printCountBox, c);
      break;
  }
}

void Velmora::showCountingTexts() {
  const figures::CountingTexts t = figures::countingTexts(settings_.squareSize);
  writeText(countingQuestionLabel, t.question);
  writeText(fundamentalSquaresLabel, t.fundamentalSquares);
  writeText(shiftedSquaresLabel, t.shiftedSquares);
  writeText(rotatedSquaresLabel, t.rotatedSquares);
  writeText(completeSquaresCountLabel, t.completeSquares);
}

int Velmora::mainPageCellWidth() const {
  return layout::mainPageCellWidth(settings_.squareSize, settings_.startNumber, settings_.numberStep);
}

void Velmora::layoutUpdate(FitForm form) {
  cellWidth_ = mainPageCellWidth();
  applyPageFitTest(form);
  countSquaresPerPage();
  syncPrintCount(SyncForm::SizeStartDistance);
}

}  // namespace velmora
