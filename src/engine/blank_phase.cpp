// The blank phase: turns a finished square into a puzzle, one blank at a
// time. Passes are random attempts, and after every n² of them a first-fit
// scan; the first accepted cell is the seed, whose line is never blanked.
#include "engine/engine.h"

namespace velmora {

void VelmoraEngine::markBlank(BlankRule rule) { setPuzzleCell(baseCol, baseRow, blankMark(rule)); }

void VelmoraEngine::makePuzzleBlanks() {
  IndexSession session(*this);
  const int n = settings_.squareSize;
  for (const BlankRule line : kLineRules) ruleFailed[codeOf(line)] = false;
  acceptedCells = 0;
  attemptsSinceScan = 0;
  for (;;) {
    host_.letEventsRun();
    if (host_.runState() == RunState::Stop) return;
    attemptsSinceScan = attemptsSinceScan + 1;
    if (attemptsSinceScan > n * n) {
      attemptsSinceScan = 0;
      scanForBlankCell();
      if (!scanFoundCell) return;
    } else {
      tryRandomCell();
      if (!randomCellAccepted) continue;
    }
    acceptedCells = acceptedCells + 1;
    if (acceptedCells == settings_.blankCount + 1) return;
  }
}

void VelmoraEngine::tryRandomCell() {
  IndexSession session(*this);
  randomCellAccepted = false;
  auto allFailed = [this] {
    for (int k = 1; k <= kRuleCount; ++k) {
      if (!ruleFailed[k]) return false;
    }
    return true;
  };
  auto clearFailed = [this] {
    for (int k = 1; k <= kRuleCount; ++k) ruleFailed[k] = false;
  };
  if (allFailed()) clearFailed();
  const int n = settings_.squareSize;
  baseCol = randomIndex(n);
  baseRow = randomIndex(n);
  host_.runState() = RunState::Puzzle;
  const int col = baseCol;
  const int row = baseRow;
  if (isBlank(puzzleGrid[col][row])) return;
  evaluateCandidateRules();
  bool anyUsable = false;
  for (int k = 1; k <= kRuleCount; ++k) anyUsable = anyUsable || ruleFeasible[k];
  if (!anyUsable) return;
  if (allFailed()) return;
  drawBlankRule();
  if (acceptedCells != 0) {
    ruleCode = drawnRule;
    checkBlankDependencies();
    if (!blankOk) {
      ruleFailed[codeOf(drawnRule)] = true;
      return;
    }
  }
  markBlank(drawnRule);
  clearFailed();
  if (acceptedCells == 0) {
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
  const int n = settings_.squareSize;
  baseCol = randomIndex(n);
  baseRow = randomIndex(n);
  prevCol = baseCol;
  prevRow = baseRow;
  // The first rule that can solve the cell and passes the test blanks it.
  auto lineRule = [this](BlankRule rule) {
    if (blankIndex_.ownMarksOn(rule, blankIndex_.lineOf(rule, baseCol, baseRow)) != 0) return false;
    ruleCode = rule;
    testBlankSolvable();
    if (!blankOk) return false;
    markBlank(rule);
    return true;
  };
  auto tryCell = [&] {
    if (isOnSeedLine(baseCol, baseRow)) return false;
    if (isBlank(puzzleGrid[baseCol][baseRow])) return false;
    if (settings_.mainLinesProperty) {
      if (lineRule(BlankRule::Row)) return true;
      if (lineRule(BlankRule::Column)) return true;
    }
    if ((settings_.mainLinesProperty && baseCol == n - baseRow + 1) || settings_.allDiagonalsProperty) {
      if (lineRule(BlankRule::BrokenAntiDiagonal)) return true;
    }
    if ((settings_.mainLinesProperty && baseCol == baseRow) || settings_.allDiagonalsProperty) {
      if (lineRule(BlankRule::BrokenMainDiagonal)) return true;
    }
    shapeRuleApplied = false;
    if (settings_.crossDiagonalsProperty != PropertyLevel::Off) fitCrossDiagonal();
    if (settings_.scatteredCrossDiagonalsProperty != PropertyLevel::Off) fitScatteredCrossDiagonal();
    if (settings_.crossLinesProperty != PropertyLevel::Off) fitCrossLine();
    if (settings_.scatteredCrossLinesProperty != PropertyLevel::Off) fitScatteredCrossLine();
    if (shapeRuleApplied) return true;
    shapeRuleApplied = false;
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
