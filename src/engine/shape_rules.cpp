// The five-cell shape rules of 5 × 5 puzzles. First fit (the scan): the
// first placement of a shape that holds no own mark and passes the
// solvability test blanks the candidate. Evaluate-all (the random attempt):
// every placement is measured for the rule draw.
#include "engine/engine.h"
#include "engine/rule_geometry.h"

namespace velmora {

BlankRule VelmoraEngine::fitShapeRule(BlankRule group, int col, int row) {
  return firstFitShape(group, shapeLevelOf(group), col, row);
}

CandidateRules VelmoraEngine::measureShapeRules(BlankRule group, int col, int row, CandidateRules rules) {
  measureShape(group, shapeLevelOf(group), group != BlankRule::ScatteredCrossLine, col, row, rules);
  return rules;
}

// Placements are tried in code order and the first that passes wins, so the result involves no
// draw here.
BlankRule VelmoraEngine::firstFitShape(BlankRule first, PropertyLevel level, int col, int row) {
  const int n = settings_.squareSize;
  for (int placement = 0; placement < kPlacementsPerShape; ++placement) {
    const BlankRule rule = nextRule(first, placement);
    // Below PropertyLevel::All a figure may not wrap: code 11 reaches four cells right and down,
    // so on 5 × 5 it fits only at column 1, row 1.
    if (level != PropertyLevel::All && !geometry::figureFits(rule, col, row, n)) continue;
    // Own-mark test over the placement, the candidate first.
    bool ownMark = false;
    int c = col;
    int r = row;
    // The loop needs no bound of its own: step 4 has offset 0, 0 and returns to the candidate.
    // Steps 0 … 3 cannot end it early, as nonzero offsets within ±4 never wrap onto the start when
    // n ≥ 5.
    for (int step = 0;; ++step) {
      if (puzzleGrid_[c][r] == blankMark(rule)) {
        ownMark = true;
        break;
      }
      const geometry::Offset o = geometry::figureStep(rule, step);
      c = geometry::wrap(col + o.col, n);
      r = geometry::wrap(row + o.row, n);
      if (c == col && r == row) break;
    }
    if (ownMark) continue;
    // Tested only once no cell of the figure bears this rule's mark; the grid changes only on
    // acceptance.
    if (blankSolvable(col, row, rule)) {
      setPuzzleCell(col, row, blankMark(rule));
      return rule;
    }
  }
  return BlankRule::None;
}

void VelmoraEngine::measureShape(BlankRule first, PropertyLevel level, bool lastEndsWhenUnfit, int col,
                                 int row, CandidateRules& rules) {
  const int n = settings_.squareSize;
  for (int placement = 0; placement < kPlacementsPerShape; ++placement) {
    const BlankRule rule = nextRule(first, placement);
    const std::size_t k = static_cast<std::size_t>(codeOf(rule));
    if (level != PropertyLevel::All && !geometry::figureFits(rule, col, row, n)) {
      // Returning here skips the failed mark below, so the last placement's flag stays as it came
      // in; other unfit placements fall through and are marked.
      if (placement == kPlacementsPerShape - 1 && lastEndsWhenUnfit) return;
    } else {
      bool ownMark = false;
      int lineBlankCount = 0;
      int c = col;
      int r = row;
      for (int step = 0;; ++step) {
        const double value = puzzleGrid_[c][r];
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
      if (!ownMark) rules.feasible[k] = true;
      // Ties are stored too, lower counts are not: counts 2, 1, 3 from a best of 0 store 2 and 3
      // and leave the best at 3. Entries stored earlier may therefore lie below the final best.
      if (lineBlankCount >= rules.bestBlankCount && rules.feasible[k]) {
        rules.bestBlankCount = lineBlankCount;
        rules.blankCount[k] = rules.bestBlankCount;
      }
    }
    // Flags are only ever set here, so failures from earlier attempts survive a placement that is
    // feasible now.
    if (!rules.feasible[k]) rules.failed[k] = true;
  }
}

}  // namespace velmora
