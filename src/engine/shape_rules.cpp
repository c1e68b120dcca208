// The five-cell shape rules of 5 × 5 puzzles. First fit (the scan): the
// first placement of a shape that holds no own mark and passes the
// solvability test blanks the candidate. Evaluate-all (the random attempt):
// every placement is measured for the rule draw.
#include "engine/engine.h"
#include "engine/rule_geometry.h"

namespace velmora {

void VelmoraEngine::fitCrossDiagonal() {
  firstFitShape(BlankRule::CrossDiagonal, settings_.crossDiagonalsProperty);
}
void VelmoraEngine::fitScatteredCrossDiagonal() {
  firstFitShape(BlankRule::ScatteredCrossDiagonal, settings_.scatteredCrossDiagonalsProperty);
}
void VelmoraEngine::fitCrossLine() { firstFitShape(BlankRule::CrossLine, settings_.crossLinesProperty); }
void VelmoraEngine::fitScatteredCrossLine() {
  firstFitShape(BlankRule::ScatteredCrossLine, settings_.scatteredCrossLinesProperty);
}

void VelmoraEngine::measureCrossDiagonals() {
  measureShape(BlankRule::CrossDiagonal, settings_.crossDiagonalsProperty, true);
}
void VelmoraEngine::measureScatteredCrossDiagonals() {
  measureShape(BlankRule::ScatteredCrossDiagonal, settings_.scatteredCrossDiagonalsProperty, true);
}
void VelmoraEngine::measureCrossLines() {
  measureShape(BlankRule::CrossLine, settings_.crossLinesProperty, true);
}
void VelmoraEngine::measureScatteredCrossLines() {
  measureShape(BlankRule::ScatteredCrossLine, settings_.scatteredCrossLinesProperty, false);
}

void VelmoraEngine::firstFitShape(BlankRule first, PropertyLevel level) {
  const int n = settings_.squareSize;
  const int col = baseCol;
  const int row = baseRow;
  for (int placement = 0; placement < kPlacementsPerShape; ++placement) {
    const BlankRule rule = nextRule(first, placement);
    if (level != PropertyLevel::All && !geometry::figureFits(rule, col, row, n)) continue;
    // Own-mark test over the placement, the candidate first.
    bool ownMark = false;
    int c = col;
    int r = row;
    for (int step = 0;; ++step) {
      if (puzzleGrid[c][r] == blankMark(rule)) {
        ownMark = true;
        break;
      }
      const geometry::Offset o = geometry::figureStep(rule, step);
      c = geometry::wrap(col + o.col, n);
      r = geometry::wrap(row + o.row, n);
      if (c == col && r == row) break;
    }
    if (ownMark) continue;
    ruleCode = rule;
    testBlankSolvable();
    if (blankOk) {
      setPuzzleCell(col, row, blankMark(rule));
      shapeRuleApplied = true;
      return;
    }
  }
}

void VelmoraEngine::measureShape(BlankRule first, PropertyLevel level, bool lastEndsWhenUnfit) {
  const int n = settings_.squareSize;
  const int col = baseCol;
  const int row = baseRow;
  for (int placement = 0; placement < kPlacementsPerShape; ++placement) {
    const BlankRule rule = nextRule(first, placement);
    const std::size_t k = static_cast<std::size_t>(codeOf(rule));
    if (level != PropertyLevel::All && !geometry::figureFits(rule, col, row, n)) {
      if (placement == kPlacementsPerShape - 1 && lastEndsWhenUnfit) return;
    } else {
      bool ownMark = false;
      int c = col;
      int r = row;
      for (int step = 0;; ++step) {
        const double value = puzzleGrid[c][r];
        if (value == blankMark(rule)) {
          ownMark = true;
          break;
        }
        if (isBlank(value)) lineBlankCount = lineBlankCount + 1;
        const geometry::Offset o = geometry::figureStep(rule, step);
        c = geometry::wrap(col + o.col, n);
        r = geometry::wrap(row + o.row, n);
        if (c == col && r == row) break;
      }
      if (!ownMark) ruleFeasible[k] = true;
      if (lineBlankCount >= bestBlankCount && ruleFeasible[k]) {
        bestBlankCount = lineBlankCount;
        ruleBlankCount[k] = bestBlankCount;
      }
    }
    if (!ruleFeasible[k]) ruleFailed[k] = true;
    lineBlankCount = 0;
  }
}

}  // namespace velmora
