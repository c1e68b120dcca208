// The number boxes of the main page: they keep the derived figures current
// while the user types, and a run rewrites them as clean numbers when it
// starts.
#include <QCheckBox>

#include "window/velmora.h"
#include "window/window_text.h"

namespace velmora {

namespace {

void rewriteAsNumber(QLineEdit* box) { writeNumber(box, valueOf(box)); }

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
  rewriteAsNumber(Text1);
  writeNumber(Text2, squareSize);
  rewriteAsNumber(Text3);
  rewriteAsNumber(text4);
  rewriteAsNumber(Text5);
  if (valueOf(Text5) == 0) writeText(Text5, "1");
  if (valueOf(Text3) == 0) writeText(Text3, "1");
  startNumber = valueOf(text4);
  if (numberStep <= 0 && valueOf(Text5) <= 0) writeText(Text5, "1");
  if (valueOf(Text5) > 0) numberStep = valueOf(Text5);
}

void Velmora::readRunCounts() {
  if (valueOf(Text3) < 1) writeText(Text3, "1");
  blankCount = valueOf(Text3);
  squaresDone = 0;
  printTotal = valueOf(Text1);
}

}  // namespace velmora
