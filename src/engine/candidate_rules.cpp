// The candidate of a random attempt: which rules could solve it and how many
// blanks their lines and figures hold, the weighted draw of one rule, and the
// dependency test of the drawn rule with the seed line in front.
#include "engine/engine.h"
#include "engine/rule_geometry.h"

namespace velmora {

namespace {
int cellIndex(double v) { return static_cast<int>(v); }
}  // namespace

void VelmoraEngine::evaluateCandidateRules() {
  IndexSession session(*this);
  for (int k = 1; k <= kRuleCount; ++k) {
    ruleFeasible[k] = 0;
    ruleBlankCount[k] = 0;
  }
  lineBlankCount = 0;
  bestBlankCount = 0;
  const double n = squareSize;
  if (mainLinesProperty == 1) {
    measureRuleLine(1);
    measureRuleLine(2);
  }
  const bool antiApplies =
      (mainLinesProperty == 1 && baseCol == n - baseRow + 1) || allDiagonalsProperty != 0;
  const bool mainApplies = (mainLinesProperty == 1 && baseCol == baseRow) || allDiagonalsProperty != 0;
  if (antiApplies) {
    measureRuleLine(3);
  } else if (mainApplies) {
    ruleFailed[3] = 1;
    lineBlankCount = 0;
  }
  if (mainApplies) measureRuleLine(4);
  if (crossDiagonalsProperty != 0) d2scross();
  if (scatteredCrossDiagonalsProperty != 0) d2scross2();
  if (crossLinesProperty != 0) d2scline();
  if (scatteredCrossLinesProperty != 0) d2scline2();
}

// Counts the line from the index instead of walking it; the cursor ends where
// the walk would: after the last cell of the walk, or on the first cell
// holding the line's own mark, which ends the walk.
void VelmoraEngine::measureRuleLine(int rule) {
  if (!geometry::isLineRule(rule)) return;  // the figures are measured by the shape rules
  IndexSession session(*this);
  const int n = cellIndex(squareSize);
  const int col = cellIndex(baseCol);
  const int row = cellIndex(baseRow);
  const int line = blankIndex_.lineOf(rule, col, row);
  if (blankIndex_.ownMarksOn(rule, line) > 0) {
    // The walk's order: rows and columns from their first cell, the
    // anti-diagonal by rising columns and the main diagonal by falling
    // columns, both starting next to the candidate.
    const int count = blankIndex_.blanksOn(rule, line);
    const std::uint8_t* positions = blankIndex_.positions(rule, line);
    const CellRef* cells = blankIndex_.cells(rule, line);
    const int here = BlankIndex::positionOf(rule, col, row);
    int best = 0;
    int bestDistance = n + 1;
    for (int i = 0; i < count; ++i) {
      if (puzzleGrid[cells[i].col][cells[i].row] != blankMark(rule)) continue;
      int distance = positions[i];
      if (rule == 3) distance = ((positions[i] - here - 1) % n + n) % n;
      if (rule == 4) distance = ((here - positions[i] - 1) % n + n) % n;
      if (distance < bestDistance) {
        bestDistance = distance;
        best = i;
      }
    }
    curCol = cells[best].col;
    curRow = cells[best].row;
  } else {
    lineBlankCount = lineBlankCount + blankIndex_.blanksOn(rule, line);
    ruleFeasible[rule] = 1;
    curCol = rule == 1 ? n : col;
    curRow = rule == 2 ? n : row;
  }
  if (lineBlankCount >= bestBlankCount && ruleFeasible[rule] == 1) {
    bestBlankCount = lineBlankCount;
    ruleBlankCount[rule] = bestBlankCount;
  }
  if (ruleFeasible[rule] != 1) ruleFailed[rule] = 1;
  lineBlankCount = 0;
}

void VelmoraEngine::drawBlankRule() {
  for (;;) {
    drawnRule = randomIndex(4);
    if (crossDiagonalsProperty != 0) drawnRule = randomIndex(6);
    if (scatteredCrossDiagonalsProperty != 0) drawnRule = randomIndex(8);
    if (crossLinesProperty != 0) drawnRule = randomIndex(10);
    if (scatteredCrossLinesProperty != 0) drawnRule = randomIndex(12);
    if (drawnRule == 5 || drawnRule == 6) {
      drawnRule = randomIndex(5) + 4;
    } else if (drawnRule == 7 || drawnRule == 8) {
      drawnRule = randomIndex(5) + 9;
    } else if (drawnRule == 9 || drawnRule == 10) {
      drawnRule = randomIndex(5) + 14;
    } else if (drawnRule == 11 || drawnRule == 12) {
      drawnRule = randomIndex(5) + 19;
    }
    const int k = cellIndex(drawnRule);
    if (ruleFeasible[k] == 1 && (ruleBlankCount[k] == bestBlankCount || difficultyLevel < 3)) return;
  }
}

// Answers without stepping along the seed line; the cursor and the step count
// end as the step-by-step walk leaves them.
bool VelmoraEngine::isOnSeedLine(double col, double row) {
  const double n = squareSize;
  walkCol = refCol;
  walkRow = refRow;
  walkSteps = 0;
  if (walkCol == col && walkRow == row) return true;
  const int code = refRule >= 1 && refRule <= 24 && refRule == static_cast<double>(cellIndex(refRule))
                       ? cellIndex(refRule)
                       : 0;
  if (geometry::isLineRule(code)) {
    const int ni = cellIndex(n);
    const int c = cellIndex(col);
    const int r = cellIndex(row);
    const int rc = cellIndex(refCol);
    const int rr = cellIndex(refRow);
    bool onLine = false;
    if (code == 1) onLine = r == rr;
    if (code == 2) onLine = c == rc;
    if (code == 3) onLine = ((c + r - rc - rr) % ni + ni) % ni == 0;
    if (code == 4) onLine = ((c - r - rc + rr) % ni + ni) % ni == 0;
    if (onLine) {
      const int along = code == 2 ? r - rr : c - rc;
      walkCol = col;
      walkRow = row;
      walkSteps = (along % ni + ni) % ni;
      return true;
    }
    walkSteps = n;
    return false;
  }
  if (geometry::isFigureRule(code)) {
    for (int s = 0; s < 4; ++s) {
      const geometry::Offset o = geometry::kFigure[code][s];
      walkCol = geometry::wrap(refCol + o.col, n);
      walkRow = geometry::wrap(refRow + o.row, n);
      walkSteps = s + 1;
      if (walkCol == col && walkRow == row) return true;
    }
    walkCol = refCol;
    walkRow = refRow;
    walkSteps = 5;
    return false;
  }
  walkSteps = 1;
  return false;
}

void VelmoraEngine::checkBlankDependencies() {
  IndexSession session(*this);
  dependencyWalk(true);
}

}  // namespace velmora
