// The number boxes of the main page: they keep the derived figures current
// while the user types, and a run rewrites them as clean numbers when it
// starts.
#include <QCheckBox>

#include "engine/input_normalisation.h"
#include "window/velmora.h"
#include "window/window_text.h"

namespace velmora {

namespace {

void rewriteAsNumber(QLineEdit* box) { writeText(box, rewrittenNumberText(box->text().toStdString())); }

}  // namespace

void Velmora::text4_KeyUp(int /*keyCode*/, int /*shift*/) {
  startNumber = valueOf(text4);
  showMagicTotalAndLastNumber();
  layoutUpdate();
}

void Velmora::Text5_KeyUp(int /*keyCode*/, int /*shift*/) {
  // A distance of 0 (also an empty box or a lone minus) cannot make a square;
  // the distance in force stays until a run corrects the box.
  const double d = valueOf(Text5);
  if (d != 0) numberStep = d;
  showMagicTotalAndLastNumber();
  layoutUpdate();
}

void Velmora::Text1_Change() {
  computeNumberWidth();
  computeCellWidth();
  countSquaresPerPage();
  syncPrintCount(SyncForm::TypedCount);
}

void Velmora::Check12_Click() {
  if (!Check12->isChecked()) return;
  computeNumberWidth();
  computeCellWidth();
  countSquaresPerPage();
  syncPrintCount(SyncForm::FillPage);
}

void Velmora::clampRandomStartCount() {
  if (valueOf(Text7) < 1) writeText(Text7, "2");
}

void Velmora::normaliseInputBoxes() {
  // The print count first: its change handler cuts it to the page capacity
  // with the widths of the fields as they stand.
  rewriteAsNumber(Text1);
  writeNumber(Text2, squareSize);
  RunBoxTexts boxes{Text3->text().toStdString(), text4->text().toStdString(), Text5->text().toStdString()};
  normaliseRunBoxes(boxes, startNumber, numberStep);
  writeText(Text3, boxes.blanks);
  writeText(text4, boxes.start);
  writeText(Text5, boxes.distance);
}

void Velmora::readRunCounts() {
  if (valueOf(Text3) < 1) writeText(Text3, "1");
  blankCount = valueOf(Text3);
  squaresDone = 0;
  printTotal = valueOf(Text1);
}

}  // namespace velmora
