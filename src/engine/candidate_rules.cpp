// The candidate of a random attempt: which rules could solve it and how many
// blanks their lines and figures hold, the weighted draw of one rule, and the
// dependency test of the drawn rule with the seed line in front.
#include <cstddef>

#include "engine/engine.h"
#include "engine/rule_geometry.h"

namespace velmora {

namespace {
// The rule draw: one ticket for each line, two for each shape group up to
// the last group in play; a group's ticket is followed by the draw of one of
// its placements.
constexpr int kLineTickets = static_cast<int>(kLineRules.size());
constexpr int kTicketsPerShape = 2;
}  // namespace

PropertyLevel VelmoraEngine::shapeLevelOf(BlankRule group) const {
  switch (group) {
    case BlankRule::CrossDiagonal:
      return crossDiagonalsProperty;
    case BlankRule::ScatteredCrossDiagonal:
      return scatteredCrossDiagonalsProperty;
    case BlankRule::CrossLine:
      return crossLinesProperty;
    case BlankRule::ScatteredCrossLine:
      return scatteredCrossLinesProperty;
    default:
      return PropertyLevel::Off;
  }
}

void VelmoraEngine::evaluateCandidateRules() {
  IndexSession session(*this);
  for (int k = 1; k <= kRuleCount; ++k) {
    ruleFeasible[k] = false;
    ruleBlankCount[k] = 0;
  }
  lineBlankCount = 0;
  bestBlankCount = 0;
  const int n = squareSize;
  if (mainLinesProperty) {
    measureRuleLine(BlankRule::Row);
    measureRuleLine(BlankRule::Column);
  }
  const bool antiApplies = (mainLinesProperty && baseCol == n - baseRow + 1) || allDiagonalsProperty;
  const bool mainApplies = (mainLinesProperty && baseCol == baseRow) || allDiagonalsProperty;
  if (antiApplies) {
    measureRuleLine(BlankRule::BrokenAntiDiagonal);
  } else if (mainApplies) {
    ruleFailed[codeOf(BlankRule::BrokenAntiDiagonal)] = true;
    lineBlankCount = 0;
  }
  if (mainApplies) measureRuleLine(BlankRule::BrokenMainDiagonal);
  if (crossDiagonalsProperty != PropertyLevel::Off) measureCrossDiagonals();
  if (scatteredCrossDiagonalsProperty != PropertyLevel::Off) measureScatteredCrossDiagonals();
  if (crossLinesProperty != PropertyLevel::Off) measureCrossLines();
  if (scatteredCrossLinesProperty != PropertyLevel::Off) measureScatteredCrossLines();
}

// Counts the line from the index instead of walking it; the cursor ends where
// the walk would: after the last cell of the walk, or on the first cell
// holding the line's own mark, which ends the walk.
void VelmoraEngine::measureRuleLine(BlankRule rule) {
  if (!isLineRule(rule)) return;  // the figures are measured by the shape rules
  IndexSession session(*this);
  const int n = squareSize;
  const int col = baseCol;
  const int row = baseRow;
  const int line = blankIndex_.lineOf(rule, col, row);
  const std::size_t k = static_cast<std::size_t>(codeOf(rule));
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
      if (rule == BlankRule::BrokenAntiDiagonal) distance = ((positions[i] - here - 1) % n + n) % n;
      if (rule == BlankRule::BrokenMainDiagonal) distance = ((here - positions[i] - 1) % n + n) % n;
      if (distance < bestDistance) {
        bestDistance = distance;
        best = i;
      }
    }
    curCol = cells[best].col;
    curRow = cells[best].row;
  } else {
    lineBlankCount = lineBlankCount + blankIndex_.blanksOn(rule, line);
    ruleFeasible[k] = true;
    curCol = rule == BlankRule::Row ? n : col;
    curRow = rule == BlankRule::Column ? n : row;
  }
  if (lineBlankCount >= bestBlankCount && ruleFeasible[k]) {
    bestBlankCount = lineBlankCount;
    ruleBlankCount[k] = bestBlankCount;
  }
  if (!ruleFeasible[k]) ruleFailed[k] = true;
  lineBlankCount = 0;
}

void VelmoraEngine::drawBlankRule() {
  for (;;) {
    // Every group in play draws the ticket anew, over a range that reaches
    // its own two tickets.
    int ticket = randomIndex(kLineTickets);
    for (std::size_t g = 0; g < kShapeGroups.size(); ++g) {
      if (shapeLevelOf(kShapeGroups[g]) != PropertyLevel::Off) {
        ticket = randomIndex(kLineTickets + kTicketsPerShape * static_cast<int>(g + 1));
      }
    }
    if (ticket > kLineTickets) {
      const std::size_t group = static_cast<std::size_t>((ticket - kLineTickets - 1) / kTicketsPerShape);
      drawnRule = nextRule(kShapeGroups[group], randomIndex(kPlacementsPerShape) - 1);
    } else {
      drawnRule = ruleOfCode(ticket);
    }
    const std::size_t k = static_cast<std::size_t>(codeOf(drawnRule));
    const bool mostBlanks = ruleBlankCount[k] == bestBlankCount;
    if (ruleFeasible[k] && (mostBlanks || difficultyLevel != DifficultyLevel::Challenging)) return;
  }
}

// Answers without stepping along the seed line; the cursor and the step count
// end as the step-by-step walk leaves them.
bool VelmoraEngine::isOnSeedLine(int col, int row) {
  const int n = squareSize;
  walkCol = refCol;
  walkRow = refRow;
  walkSteps = 0;
  if (walkCol == col && walkRow == row) return true;
  if (isLineRule(refRule)) {
    bool onLine = false;
    switch (refRule) {
      case BlankRule::Row:
        onLine = row == refRow;
        break;
      case BlankRule::Column:
        onLine = col == refCol;
        break;
      case BlankRule::BrokenAntiDiagonal:
        onLine = ((col + row - refCol - refRow) % n + n) % n == 0;
        break;
      default:
        onLine = ((col - row - refCol + refRow) % n + n) % n == 0;
        break;
    }
    if (onLine) {
      const int along = refRule == BlankRule::Column ? row - refRow : col - refCol;
      walkCol = col;
      walkRow = row;
      walkSteps = (along % n + n) % n;
      return true;
    }
    walkSteps = n;
    return false;
  }
  if (isFigureRule(refRule)) {
    for (int s = 0; s < geometry::kFigureArmSteps; ++s) {
      const geometry::Offset o = geometry::figureStep(refRule, s);
      walkCol = geometry::wrap(refCol + o.col, n);
      walkRow = geometry::wrap(refRow + o.row, n);
      walkSteps = s + 1;
      if (walkCol == col && walkRow == row) return true;
    }
    walkCol = refCol;
    walkRow = refRow;
    walkSteps = geometry::kFigureArmSteps + 1;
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
