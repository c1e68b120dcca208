// The five-cell shape rules of 5 × 5 puzzles. First fit (the scan): the
// first placement of a shape that holds no own mark and passes the
// solvability test blanks the candidate. Evaluate-all (the random attempt):
// every placement is measured for the rule draw.
#include "engine/engine.h"
#include "engine/rule_geometry.h"

namespace velmora {

namespace {
int cellIndex(double v) { return static_cast<int>(v); }
}  // namespace

void VelmoraEngine::d1scross() { firstFitShape(5, crossDiagonalsProperty); }
void VelmoraEngine::d1scross2() { firstFitShape(10, scatteredCrossDiagonalsProperty); }
void VelmoraEngine::d1scline() { firstFitShape(15, crossLinesProperty); }
void VelmoraEngine::d1scline2() { firstFitShape(20, scatteredCrossLinesProperty); }

void VelmoraEngine::d2scross() { measureShape(5, crossDiagonalsProperty, true); }
void VelmoraEngine::d2scross2() { measureShape(10, scatteredCrossDiagonalsProperty, true); }
void VelmoraEngine::d2scline() { measureShape(15, crossLinesProperty, true); }
void VelmoraEngine::d2scline2() { measureShape(20, scatteredCrossLinesProperty, false); }

void VelmoraEngine::firstFitShape(int firstCode, double level) {
  const int n = cellIndex(squareSize);
  const int col = cellIndex(baseCol);
  const int row = cellIndex(baseRow);
  for (int k = firstCode; k < firstCode + 5; ++k) {
    if (level != PropertyLevel::All && !geometry::figureFits(k, col, row, n)) continue;
    // Own-mark test over the placement, the candidate first.
    bool ownMark = false;
    curCol = baseCol;
    curRow = baseRow;
    walkSteps = 0;
    for (;;) {
      if (puzzleGrid[cellIndex(curCol)][cellIndex(curRow)] == blankMark(k)) {
        ownMark = true;
        break;
      }
      const geometry::Offset o = geometry::kFigure[k][cellIndex(walkSteps)];
      curCol = geometry::wrap(baseCol + o.col, squareSize);
      curRow = geometry::wrap(baseRow + o.row, squareSize);
      walkSteps = walkSteps + 1;
      if (curCol == baseCol && curRow == baseRow) break;
    }
    if (ownMark) continue;
    ruleCode = k;
    makeblanks();
    if (blankOk == 1) {
      setPuzzleCell(col, row, blankMark(k));
      shapeRuleApplied = 1;
      return;
    }
  }
}

void VelmoraEngine::measureShape(int firstCode, double level, bool lastEndsWhenUnfit) {
  const int n = cellIndex(squareSize);
  const int col = cellIndex(baseCol);
  const int row = cellIndex(baseRow);
  const int lastCode = firstCode + 4;
  for (int k = firstCode; k <= lastCode; ++k) {
    if (level != PropertyLevel::All && !geometry::figureFits(k, col, row, n)) {
      if (k == lastCode && lastEndsWhenUnfit) return;
    } else {
      bool ownMark = false;
      curCol = baseCol;
      curRow = baseRow;
      walkSteps = 0;
      for (;;) {
        const double value = puzzleGrid[cellIndex(curCol)][cellIndex(curRow)];
        if (value == blankMark(k)) {
          ownMark = true;
          break;
        }
        if (isBlank(value)) lineBlankCount = lineBlankCount + 1;
        const geometry::Offset o = geometry::kFigure[k][cellIndex(walkSteps)];
        curCol = geometry::wrap(baseCol + o.col, squareSize);
        curRow = geometry::wrap(baseRow + o.row, squareSize);
        walkSteps = walkSteps + 1;
        if (curCol == baseCol && curRow == baseRow) break;
      }
      if (!ownMark) ruleFeasible[k] = 1;
      if (lineBlankCount >= bestBlankCount && ruleFeasible[k] == 1) {
        bestBlankCount = lineBlankCount;
        ruleBlankCount[k] = bestBlankCount;
      }
    }
    if (ruleFeasible[k] != 1) ruleFailed[k] = 1;
    lineBlankCount = 0;
  }
}

}  // namespace velmora
