// The blank phase: turns a finished square into a puzzle, one blank at a
// time. Passes are random attempts, and after every n² of them a first-fit
// scan; the first accepted cell is the seed, whose line is never blanked.
#include "engine/engine.h"

namespace velmora {

namespace {
int cellIndex(double v) { return static_cast<int>(v); }
}  // namespace

void VelmoraEngine::markBlank(int rule) {
  setPuzzleCell(cellIndex(baseCol), cellIndex(baseRow), blankMark(rule));
}

void VelmoraEngine::makePuzzleBlanks() {
  IndexSession session(*this);
  const double n = squareSize;
  for (int k = 1; k <= 4; ++k) ruleFailed[k] = 0;
  stepCount = 0;
  blanksLeft = 0;
  for (;;) {
    letEventsRun();
    if (runState == RunState::Stop) return;
    blanksLeft = blanksLeft + 1;
    if (blanksLeft > n * n) {
      blanksLeft = 0;
      scanForBlankCell();
      if (!scanFoundCell) return;
    } else {
      tryRandomCell();
      if (!randomCellAccepted) continue;
    }
    stepCount = stepCount + 1;
    if (stepCount == blankCount + 1) return;
  }
}

void VelmoraEngine::tryRandomCell() {
  IndexSession session(*this);
  randomCellAccepted = false;
  auto allFailed = [this] {
    for (int k = 1; k <= kRuleCount; ++k) {
      if (ruleFailed[k] != 1) return false;
    }
    return true;
  };
  auto clearFailed = [this] {
    for (int k = 1; k <= kRuleCount; ++k) ruleFailed[k] = 0;
  };
  if (allFailed()) clearFailed();
  const double n = squareSize;
  baseCol = randomIndex(n);
  baseRow = randomIndex(n);
  runState = RunState::Puzzle;
  const int col = cellIndex(baseCol);
  const int row = cellIndex(baseRow);
  if (isBlank(puzzleGrid[col][row])) return;
  evaluateCandidateRules();
  bool anyUsable = false;
  for (int k = 1; k <= kRuleCount; ++k) anyUsable = anyUsable || ruleFeasible[k] != 0;
  if (!anyUsable) return;
  if (allFailed()) return;
  drawBlankRule();
  if (stepCount != 0) {
    ruleCode = drawnRule;
    checkBlankDependencies();
    if (blankOk != 1) {
      ruleFailed[cellIndex(drawnRule)] = 1;
      return;
    }
  }
  markBlank(cellIndex(drawnRule));
  clearFailed();
  if (stepCount == 0) {
    // The seed keeps its number; its rule fixes the line that stays whole.
    setPuzzleCell(col, row, answerGrid[col][row]);
    refRule = drawnRule;
    refCol = baseCol;
    refRow = baseRow;
  }
  randomCellAccepted = true;
}

void VelmoraEngine::scanForBlankCell() {
  IndexSession session(*this);
  scanFoundCell = false;
  const double n = squareSize;
  baseCol = randomIndex(n);
  baseRow = randomIndex(n);
  prevCol = baseCol;
  prevRow = baseRow;
  // The first rule that can solve the cell and passes the test blanks it.
  auto lineRule = [this](int rule) {
    const int col = cellIndex(baseCol);
    const int row = cellIndex(baseRow);
    if (blankIndex_.ownMarksOn(rule, blankIndex_.lineOf(rule, col, row)) != 0) return false;
    ruleCode = rule;
    makeblanks();
    if (blankOk != 1) return false;
    markBlank(rule);
    return true;
  };
  auto tryCell = [&] {
    if (isOnSeedLine(baseCol, baseRow)) return false;
    if (isBlank(puzzleGrid[cellIndex(baseCol)][cellIndex(baseRow)])) return false;
    if (mainLinesProperty == 1) {
      if (lineRule(1)) return true;
      if (lineRule(2)) return true;
    }
    if ((mainLinesProperty == 1 && baseCol == n - baseRow + 1) || allDiagonalsProperty != 0) {
      if (lineRule(3)) return true;
    }
    if ((mainLinesProperty == 1 && baseCol == baseRow) || allDiagonalsProperty != 0) {
      if (lineRule(4)) return true;
    }
    shapeRuleApplied = 0;
    if (crossDiagonalsProperty != 0) d1scross();
    if (scatteredCrossDiagonalsProperty != 0) d1scross2();
    if (crossLinesProperty != 0) d1scline();
    if (scatteredCrossLinesProperty != 0) d1scline2();
    if (shapeRuleApplied == 1) return true;
    shapeRuleApplied = 0;
    return false;
  };
  for (;;) {
    if (tryCell()) {
      scanFoundCell = true;
      return;
    }
    baseCol = baseCol + 1;
    if (baseCol > n) {
      baseCol = 1;
      baseRow = baseRow + 1;
      if (baseRow > n) baseRow = 1;
    }
    if (baseCol == prevCol && baseRow == prevRow) return;
  }
}

}  // namespace velmora
