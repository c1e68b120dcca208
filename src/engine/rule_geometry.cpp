// The two step operations of every walk over a rule's line or figure. The
// walker owns the walk: it sets walkSteps, calls, raises walkSteps and wraps.
#include "engine/rule_geometry.h"
#include "engine/engine.h"

namespace velmora {

namespace {
// The code as a table index, or 0 when the field holds no rule code.
int codeIndex(double code) {
  if (code >= 1 && code <= 24 && code == static_cast<double>(static_cast<int>(code))) {
    return static_cast<int>(code);
  }
  return 0;
}

// The figure step as a table index, or -1 outside 0 … 4.
int stepIndex(double step) {
  if (step >= 0 && step <= 4 && step == static_cast<double>(static_cast<int>(step))) {
    return static_cast<int>(step);
  }
  return -1;
}
}  // namespace

void VelmoraEngine::findline1() {
  const int code = codeIndex(refRule);
  const int step = stepIndex(walkSteps);
  if (!geometry::isFigureRule(code) || step < 0) return;
  const geometry::Offset o = geometry::kFigure[code][step];
  walkCol = refCol + o.col;
  walkRow = refRow + o.row;
}

void VelmoraEngine::findline2() {
  const int code = codeIndex(ruleCode);
  if (geometry::isLineRule(code)) {
    curCol = curCol + geometry::kLineStep[code].col;
    curRow = curRow + geometry::kLineStep[code].row;
    return;
  }
  const int step = stepIndex(walkSteps);
  if (!geometry::isFigureRule(code) || step < 0) return;
  const geometry::Offset o = geometry::kFigure[code][step];
  curCol = baseCol + o.col;
  curRow = baseRow + o.row;
}

}  // namespace velmora
