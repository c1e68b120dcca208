// The blank phase: turns a finished square into a puzzle, one blank at a
// time. Passes are random attempts, and after every n² of them a first-fit
// scan; the first accepted cell is the seed, whose line is never blanked.
#include "engine/engine.h"

namespace velmora {

void VelmoraEngine::markBlank(int col, int row, BlankRule rule) { setPuzzleCell(col, row, blankMark(rule)); }

BlankPhaseEnd VelmoraEngine::makePuzzleBlanks() {
  IndexSession session(*this);
  const int n = settings_.squareSize;
  for (const BlankRule line : kLineRules) candidate_.failed[codeOf(line)] = false;
  progress_.acceptedCells = 0;
  progress_.attemptsSinceScan = 0;
  for (;;) {
    host_.letEventsRun();
    if (host_.runState() == RunState::Stop) return BlankPhaseEnd::Stopped;
    progress_.attemptsSinceScan = progress_.attemptsSinceScan + 1;
    if (progress_.attemptsSinceScan > n * n) {
      progress_.attemptsSinceScan = 0;
      if (!scanForBlankCell()) return BlankPhaseEnd::NoCellLeft;
    } else {
      if (!tryRandomCell()) continue;
    }
    progress_.acceptedCells = progress_.acceptedCells + 1;
    if (progress_.acceptedCells == settings_.blankCount + 1) return BlankPhaseEnd::CountMet;
  }
}

// One random attempt: a random cell and a drawn rule; true when it made a
// blank (or, first of all, the seed).
bool VelmoraEngine::tryRandomCell() {
  IndexSession session(*this);
  CandidateRules& rules = candidate_;
  auto allFailed = [&rules] {
    for (int k = 1; k <= kRuleCount; ++k) {
      if (!rules.failed[k]) return false;
    }
    return true;
  };
  auto clearFailed = [&rules] {
    for (int k = 1; k <= kRuleCount; ++k) rules.failed[k] = false;
  };
  if (allFailed()) clearFailed();
  const int n = settings_.squareSize;
  const int col = randomIndex(n);
  const int row = randomIndex(n);
  host_.runState() = RunState::Puzzle;
  if (isBlank(puzzleGrid_[col][row])) return false;
  evaluateCandidate(col, row, rules);
  bool anyUsable = false;
  for (int k = 1; k <= kRuleCount; ++k) anyUsable = anyUsable || rules.feasible[k];
  if (!anyUsable) return false;
  if (allFailed()) return false;
  const BlankRule drawnRule = drawBlankRule(rules);
  if (progress_.acceptedCells != 0) {
    if (!dependencyWalk(col, row, drawnRule, true)) {
      rules.failed[codeOf(drawnRule)] = true;
      return false;
    }
  }
  markBlank(col, row, drawnRule);
  clearFailed();
  if (progress_.acceptedCells == 0) {
    // The seed keeps its number; its rule fixes the line that stays whole.
    setPuzzleCell(col, row, answerGrid_[col][row]);
    seed_ = {col, row, drawnRule};
  }
  return true;
}

bool VelmoraEngine::scanForBlankCell() {
  IndexSession session(*this);
  const int n = settings_.squareSize;
  int col = randomIndex(n);
  int row = randomIndex(n);
  const int startCol = col;
  const int startRow = row;
  // The first rule that can solve the cell and passes the test blanks it.
  auto lineRule = [&](BlankRule rule) {
    if (blankIndex_.ownMarksOn(rule, blankIndex_.lineOf(rule, col, row)) != 0) return false;
    if (!dependencyWalk(col, row, rule, false)) return false;
    markBlank(col, row, rule);
    return true;
  };
  auto tryCell = [&] {
    if (isOnSeedLine(col, row)) return false;
    if (isBlank(puzzleGrid_[col][row])) return false;
    if (settings_.mainLinesProperty) {
      if (lineRule(BlankRule::Row)) return true;
      if (lineRule(BlankRule::Column)) return true;
    }
    if ((settings_.mainLinesProperty && col == n - row + 1) || settings_.allDiagonalsProperty) {
      if (lineRule(BlankRule::BrokenAntiDiagonal)) return true;
    }
    if ((settings_.mainLinesProperty && col == row) || settings_.allDiagonalsProperty) {
      if (lineRule(BlankRule::BrokenMainDiagonal)) return true;
    }
    // Every group in play is tried, a later one marking the cell again.
    bool shapeRuleApplied = false;
    for (const BlankRule group : kShapeGroups) {
      const PropertyLevel level = shapeLevelOf(group);
      if (level == PropertyLevel::Off) continue;
      if (firstFitShape(group, level, col, row) != BlankRule::None) shapeRuleApplied = true;
    }
    return shapeRuleApplied;
  };
  for (;;) {
    if (tryCell()) return true;
    col = col + 1;
    if (col > n) {
      col = 1;
      row = row + 1;
      if (row > n) row = 1;
    }
    if (col == startCol && row == startRow) return false;
  }
}

}  // namespace velmora
