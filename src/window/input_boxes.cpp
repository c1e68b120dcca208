// The number boxes of the main page: they keep the derived figures current
// while the user types, and a run rewrites them as clean numbers when it
// starts.
#include <QCheckBox>

#include "main_page/box_texts.h"
#include "window/velmora.h"
#include "window/window_text.h"

namespace velmora {

namespace {

void rewriteAsNumber(QLineEdit* box) { writeText(box, rewrittenNumberText(box->text().toStdString())); }

}  // namespace

void Velmora::startNumberKeyReleased(Qt::Key /*key*/, Qt::KeyboardModifiers /*modifiers*/) {
  settings_.startNumber = valueOf(startNumberBox);
  showMagicTotalAndLastNumber();
  layoutUpdate();
}

void Velmora::distanceKeyReleased(Qt::Key /*key*/, Qt::KeyboardModifiers /*modifiers*/) {
  // A distance of 0 (also an empty box or a lone minus) cannot make a square;
  // the distance in force stays until a run corrects the box.
  const double d = valueOf(distanceBox);
  if (d != 0) settings_.numberStep = d;
  showMagicTotalAndLastNumber();
  layoutUpdate();
}

void Velmora::printCountChanged() {
  cellWidth_ = mainPageCellWidth();
  countSquaresPerPage();
  syncPrintCount(SyncForm::TypedCount);
}

void Velmora::fillPageBoxClicked() {
  if (!fillPageBox->isChecked()) return;
  cellWidth_ = mainPageCellWidth();
  countSquaresPerPage();
  syncPrintCount(SyncForm::FillPage);
}

void Velmora::clampRandomStartCount() {
  if (valueOf(randomStartCountBox) < 1) writeText(randomStartCountBox, "2");
}

void Velmora::normaliseInputBoxes() {
  // The print count first: its change handler cuts it to the page capacity
  // of the settings as they stand, before the boxes below correct them.
  rewriteAsNumber(printCountBox);
  writeNumber(sizeBox, settings_.squareSize);
  RunBoxTexts boxes{blankCountBox->text().toStdString(), startNumberBox->text().toStdString(),
                    distanceBox->text().toStdString()};
  normaliseRunBoxes(boxes, settings_.startNumber, settings_.numberStep);
  writeText(blankCountBox, boxes.blanks);
  writeText(startNumberBox, boxes.start);
  writeText(distanceBox, boxes.distance);
}

void Velmora::readRunCounts(RunSettings& settings) {
  if (valueOf(blankCountBox) < 1) writeText(blankCountBox, "1");
  settings.blankCount = valueOf(blankCountBox);
  settings.printTotal = valueOf(printCountBox);
}

}  // namespace velmora
