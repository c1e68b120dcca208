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

CandidateRules VelmoraEngine::evaluateCandidateRules(int col, int row, const RuleFlags& failedBefore) {
  CandidateRules rules;
  rules.failed = failedBefore;
  evaluateCandidate(col, row, rules);
  return rules;
}

void VelmoraEngine::evaluateCandidate(int col, int row, CandidateRules& rules) {
  IndexSession session(*this);
  for (int k = 1; k <= kRuleCount; ++k) {
    rules.feasible[k] = false;
    rules.blankCount[k] = 0;
  }
  rules.bestBlankCount = 0;
  const int n = settings_.squareSize;
  if (settings_.mainLinesProperty) {
    measureRuleLine(BlankRule::Row, col, row, rules);
    measureRuleLine(BlankRule::Column, col, row, rules);
  }
  const bool antiApplies =
      (settings_.mainLinesProperty && col == n - row + 1) || settings_.allDiagonalsProperty;
  const bool mainApplies = (settings_.mainLinesProperty && col == row) || settings_.allDiagonalsProperty;
  if (antiApplies) {
    measureRuleLine(BlankRule::BrokenAntiDiagonal, col, row, rules);
  } else if (mainApplies) {
    rules.failed[codeOf(BlankRule::BrokenAntiDiagonal)] = true;
  }
  if (mainApplies) measureRuleLine(BlankRule::BrokenMainDiagonal, col, row, rules);
  for (const BlankRule group : kShapeGroups) {
    const PropertyLevel level = shapeLevelOf(group);
    // An unfit last placement is marked failed only among the scattered
    // cross-lines; the measure of every other group ends before it.
    const bool lastEndsWhenUnfit = group != BlankRule::ScatteredCrossLine;
    if (level != PropertyLevel::Off) measureShape(group, level, lastEndsWhenUnfit, col, row, rules);
  }
}

// Counts the line from the index instead of walking it: a line that holds
// its own mark cannot solve a second blank, and every other blank on it
// counts.
void VelmoraEngine::measureRuleLine(BlankRule rule, int col, int row, CandidateRules& rules) {
  const int line = blankIndex_.lineOf(rule, col, row);
  const std::size_t k = static_cast<std::size_t>(codeOf(rule));
  int lineBlankCount = 0;
  if (blankIndex_.ownMarksOn(rule, line) == 0) {
    lineBlankCount = blankIndex_.blanksOn(rule, line);
    rules.feasible[k] = true;
  }
  if (lineBlankCount >= rules.bestBlankCount && rules.feasible[k]) {
    rules.bestBlankCount = lineBlankCount;
    rules.blankCount[k] = rules.bestBlankCount;
  }
  if (!rules.feasible[k]) rules.failed[k] = true;
}

BlankRule VelmoraEngine::drawBlankRule(const CandidateRules& rules) {
  for (;;) {
    // Every group in play draws the ticket anew, over a range that reaches
    // its own two tickets.
    int ticket = randomIndex(kLineTickets);
    for (std::size_t g = 0; g < kShapeGroups.size(); ++g) {
      if (shapeLevelOf(kShapeGroups[g]) != PropertyLevel::Off) {
        ticket = randomIndex(kLineTickets + kTicketsPerShape * static_cast<int>(g + 1));
      }
    }
    BlankRule drawnRule = BlankRule::None;
    if (ticket > kLineTickets) {
      const std::size_t group = static_cast<std::size_t>((ticket - kLineTickets - 1) / kTicketsPerShape);
      drawnRule = nextRule(kShapeGroups[group], randomIndex(kPlacementsPerShape) - 1);
    } else {
      drawnRule = ruleOfCode(ticket);
    }
    const std::size_t k = static_cast<std::size_t>(codeOf(drawnRule));
    const bool mostBlanks = rules.blankCount[k] == rules.bestBlankCount;
    if (rules.feasible[k] && (mostBlanks || settings_.difficultyLevel != DifficultyLevel::Challenging)) {
      return drawnRule;
    }
  }
}

// Answers without stepping along the seed line: a seed line by its
// equation, a seed figure by its five cells.
bool VelmoraEngine::isOnSeedLine(int col, int row) const {
  const int n = settings_.squareSize;
  const int refCol = seed_.col;
  const int refRow = seed_.row;
  const BlankRule refRule = seed_.rule;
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

}  // namespace velmora
