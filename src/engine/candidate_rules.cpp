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
      return settings_.crossDiagonalsProperty;
    case BlankRule::ScatteredCrossDiagonal:
      return settings_.scatteredCrossDiagonalsProperty;
    case BlankRule::CrossLine:
      return settings_.crossLinesProperty;
    case BlankRule::ScatteredCrossLine:
      return settings_.scatteredCrossLinesProperty;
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
  const int n = settings_.squareSize;
  if (settings_.mainLinesProperty) {
    measureRuleLine(BlankRule::Row);
    measureRuleLine(BlankRule::Column);
  }
  const bool antiApplies =
      (settings_.mainLinesProperty && baseCol == n - baseRow + 1) || settings_.allDiagonalsProperty;
  const bool mainApplies =
      (settings_.mainLinesProperty && baseCol == baseRow) || settings_.allDiagonalsProperty;
  if (antiApplies) {
    measureRuleLine(BlankRule::BrokenAntiDiagonal);
  } else if (mainApplies) {
    ruleFailed[codeOf(BlankRule::BrokenAntiDiagonal)] = true;
    lineBlankCount = 0;
  }
  if (mainApplies) measureRuleLine(BlankRule::BrokenMainDiagonal);
  if (settings_.crossDiagonalsProperty != PropertyLevel::Off) measureCrossDiagonals();
  if (settings_.scatteredCrossDiagonalsProperty != PropertyLevel::Off) measureScatteredCrossDiagonals();
  if (settings_.crossLinesProperty != PropertyLevel::Off) measureCrossLines();
  if (settings_.scatteredCrossLinesProperty != PropertyLevel::Off) measureScatteredCrossLines();
}

// Counts the line from the index instead of walking it: a line that holds
// its own mark cannot solve a second blank, and every other blank on it
// counts.
void VelmoraEngine::measureRuleLine(BlankRule rule) {
  if (!isLineRule(rule)) return;  // the figures are measured by the shape rules
  IndexSession session(*this);
  const int line = blankIndex_.lineOf(rule, baseCol, baseRow);
  const std::size_t k = static_cast<std::size_t>(codeOf(rule));
  if (blankIndex_.ownMarksOn(rule, line) == 0) {
    lineBlankCount = lineBlankCount + blankIndex_.blanksOn(rule, line);
    ruleFeasible[k] = true;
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
    if (ruleFeasible[k] && (mostBlanks || settings_.difficultyLevel != DifficultyLevel::Challenging)) return;
  }
}

// Answers without stepping along the seed line: a seed line by its
// equation, a seed figure by its five cells.
bool VelmoraEngine::isOnSeedLine(int col, int row) const {
  const int n = settings_.squareSize;
  if (refCol == col && refRow == row) return true;
  switch (refRule) {
    case BlankRule::Row:
      return row == refRow;
    case BlankRule::Column:
      return col == refCol;
    case BlankRule::BrokenAntiDiagonal:
      return ((col + row - refCol - refRow) % n + n) % n == 0;
    case BlankRule::BrokenMainDiagonal:
      return ((col - row - refCol + refRow) % n + n) % n == 0;
    default:
      break;
  }
  if (!isFigureRule(refRule)) return false;
  for (int s = 0; s < geometry::kFigureArmSteps; ++s) {
    const geometry::Offset o = geometry::figureStep(refRule, s);
    if (geometry::wrap(refCol + o.col, n) == col && geometry::wrap(refRow + o.row, n) == row) return true;
  }
  return false;
}

void VelmoraEngine::checkBlankDependencies() {
  IndexSession session(*this);
  dependencyWalk(true);
}

}  // namespace velmora
