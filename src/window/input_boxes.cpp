// The number boxes of the main page: they keep the derived figures current
// while the user types, and a run rewrites them as clean numbers when it
// starts.
#include <QCheckBox>

#include "layout/number_widths.h"
#include "main_page/box_texts.h"
#include "window/velmora.h"
#include "window/window_text.h"

namespace velmora {

namespace {

void rewriteAsNumber(QLineEdit* box) { writeText(box, rewrittenNumberText(box->text().toStdString())); }

}  // namespace

void Velmora::startNumberKeyReleased(Qt::Key /*key*/, Qt::KeyboardModifiers /*modifiers*/) {
  startNumber = valueOf(startNumberBox);
  showMagicTotalAndLastNumber();
  layoutUpdate();
}

void Velmora::distanceKeyReleased(Qt::Key /*key*/, Qt::KeyboardModifiers /*modifiers*/) {
  // A distance of 0 (also an empty box or a lone minus) cannot make a square;
  // the distance in force stays until a run corrects the box.
  const double d = valueOf(distanceBox);
  if (d != 0) numberStep = d;
  showMagicTotalAndLastNumber();
  layoutUpdate();
}

void Velmora::printCountChanged() {
  layout::computeNumberWidth(*this);
  layout::computeCellWidth(*this);
  countSquaresPerPage();
  syncPrintCount(SyncForm::TypedCount);
}

void Velmora::fillPageBoxClicked() {
  if (!fillPageBox->isChecked()) return;
  layout::computeNumberWidth(*this);
  layout::computeCellWidth(*this);
  countSquaresPerPage();
  syncPrintCount(SyncForm::FillPage);
}

void Velmora::clampRandomStartCount() {
  if (valueOf(randomStartCountBox) < 1) writeText(randomStartCountBox, "2");
}

void Velmora::normaliseInputBoxes() {
  // The print count first: its change handler cuts it to the page capacity
  // with the widths of the fields as they stand.
  rewriteAsNumber(printCountBox);
  writeNumber(sizeBox, squareSize);
  RunBoxTexts boxes{blankCountBox->text().toStdString(), startNumberBox->text().toStdString(),
                    distanceBox->text().toStdString()};
  normaliseRunBoxes(boxes, startNumber, numberStep);
  writeText(blankCountBox, boxes.blanks);
  writeText(startNumberBox, boxes.start);
  writeText(distanceBox, boxes.distance);
}

void Velmora::readRunCounts() {
  if (valueOf(blankCountBox) < 1) writeText(blankCountBox, "1");
  blankCount = valueOf(blankCountBox);
  printTotal = valueOf(printCountBox);
}

}  // namespace velmora
