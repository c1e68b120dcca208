// The two step operations of every walk over a rule's line or figure. The
// walker owns the walk: it sets walkSteps, calls, raises walkSteps and wraps.
#include "engine/rule_geometry.h"

#include "engine/engine.h"

namespace velmora {

namespace {
// A figure step outside 0 … 4 names no cell of the figure.
bool isFigureStep(int step) { return step >= 0 && step <= geometry::kFigureArmSteps; }
}  // namespace

void VelmoraEngine::stepAlongSeedFigure() {
  if (!isFigureRule(refRule) || !isFigureStep(walkSteps)) return;
  const geometry::Offset o = geometry::figureStep(refRule, walkSteps);
  walkCol = refCol + o.col;
  walkRow = refRow + o.row;
}

void VelmoraEngine::stepAlongRule() {
  if (isLineRule(ruleCode)) {
    curCol = curCol + geometry::lineStep(ruleCode).col;
    curRow = curRow + geometry::lineStep(ruleCode).row;
    return;
  }
  if (!isFigureRule(ruleCode) || !isFigureStep(walkSteps)) return;
  const geometry::Offset o = geometry::figureStep(ruleCode, walkSteps);
  curCol = baseCol + o.col;
  curRow = baseRow + o.row;
}

}  // namespace velmora
