// readShapeOptions belongs to the option menus and the properties page; the
// batch run needs it at its start. Delete this file when the options group's
// own definition lands.
#include "window/velmora.h"

namespace velmora {

namespace {

// The level of one pair of boxes: 1 for its Only-Main box, 2 for its All box;
// a ticked box unticks its partner.
double pairLevel(QCheckBox* onlyMain, QCheckBox* all) {
  double level = PropertyLevel::Off;
  if (onlyMain->isChecked()) {
    all->setChecked(false);
    level = PropertyLevel::OnlyMain;
  }
  if (all->isChecked()) {
    onlyMain->setChecked(false);
    level = PropertyLevel::All;
  }
  return level;
}

}  // namespace

void Velmora::readShapeOptions() {
  crossDiagonalsProperty = PropertyLevel::Off;
  crossLinesProperty = PropertyLevel::Off;
  scatteredCrossDiagonalsProperty = PropertyLevel::Off;
  scatteredCrossLinesProperty = PropertyLevel::Off;
  if (squareSize != 5) return;
  crossDiagonalsProperty = pairLevel(Check4, Check5);
  crossLinesProperty = pairLevel(Check6, Check7);
  scatteredCrossDiagonalsProperty = pairLevel(Check8, Check9);
  scatteredCrossLinesProperty = pairLevel(Check10, Check11);
}

}  // namespace velmora
