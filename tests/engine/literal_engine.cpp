/*
 * Blanks the cells of a finished square one at a time, giving each blank a mark for the rule by
 * which it can be worked out. A pass picks a random cell, or after enough passes scans the square
 * in order, and asks which rules still have a line without a blank of their own. The chosen rule
 * is then accepted only if a breadth-first walk over the blanks it depends on does not lead back
 * to the cell itself. The base, cur and ruleCode fields carry the cell, the walker and the rule
 * between these steps, so callers set them before a walk.
 */
#include "engine/literal_engine.h"

#include "engine/rule_geometry.h"

namespace velmora::testing {

namespace {
// Corrects by n at most once, so v must lie within one square of the range 1 to n. With n = 5, 6
// becomes 1, 0 becomes 5 and -2 becomes 3.
int wrapInto(int v, int n) {
  if (v > n) return v - n;
  if (v < 1) return v + n;
  return v;
}
}  // namespace

// Follows the line of ruleCode from the base cell and queues each blank met there with its own
// rule, then follows the queued cells in turn. The result is left in blankOk. With variant set, a
// cell on the seed line is rejected first, and the start cell is noted in prevCol and prevRow
// instead of currentCol and currentRow.
void LiteralEngine::literalWalk(bool variant) {
  const int n = squareSize;
  blankOk = false;
  if (variant) {
    prevCol = baseCol;
    prevRow = baseRow;
  } else {
    currentCol = baseCol;
    currentRow = baseRow;
  }
  const int heldCol = baseCol;
  const int heldRow = baseRow;
  curCol = baseCol;
  curRow = baseRow;
  for (queueIndex = 1; queueIndex <= n * n; queueIndex = queueIndex + 1) {
    queueRule[queueIndex] = kFreeQueueEntry;
    queueCol[queueIndex] = -1;
    queueRow[queueIndex] = -1;
  }
  queueTail = 0;
  queueHead = 0;
  walkSteps = 0;
  if (variant) walkSteps2 = 0;
  if (variant && literalIsOnSeedLine(heldCol, heldRow)) goto restore;
  for (;;) {
    if (variant) {
      // The variant counts in walkSteps2 and copies it before each step, because stepAlongRule
      // takes the step number of a figure from walkSteps.
      walkSteps = walkSteps2;
      stepAlongRule();
      walkSteps2 = walkSteps2 + 1;
    } else {
      stepAlongRule();
      walkSteps = walkSteps + 1;
    }
    curCol = wrapInto(curCol, n);
    curRow = wrapInto(curRow, n);
    if (curCol == baseCol && curRow == baseRow) {
      if (variant) {
        walkSteps2 = 0;
      } else {
        walkSteps = 0;
      }
      // Back on the carrier, its line is finished. Entries start at 1, so the head moves before it
      // is read; a negative code there means that no blank is left to follow and the start cell
      // was never reached.
      queueHead = queueHead + 1;
      if (codeOf(queueRule[queueHead]) < 0) {
        blankOk = true;
        goto restore;
      }
      baseCol = queueCol[queueHead];
      baseRow = queueRow[queueHead];
      curCol = baseCol;
      curRow = baseRow;
      ruleCode = queueRule[queueHead];
    }
    // Meeting the start cell from another carrier means that some blank needs it, directly or
    // through others, so the two would depend on each other. blankOk is still false here.
    if (curCol == heldCol && curRow == heldRow && !(baseCol == heldCol && baseRow == heldRow)) goto restore;
    if (isBlank(puzzleGrid[curCol][curRow]) && !(curCol == baseCol && curRow == baseRow)) {
      bool queued = false;
      // Each cell is queued once, however many lines cross it; without this search, blanks that
      // depend on one another would keep the walk going forever.
      for (queueScan = 1; codeOf(queueRule[queueScan]) >= 0; queueScan = queueScan + 1) {
        if (queueCol[queueScan] == curCol && queueRow[queueScan] == curRow) {
          queued = true;
          break;
        }
      }
      const BlankRule rule = blankRuleOf(puzzleGrid[curCol][curRow]);
      if (!queued && rule != BlankRule::None) {
        queueTail = queueTail + 1;
        queueCol[queueTail] = curCol;
        queueRow[queueTail] = curRow;
        queueRule[queueTail] = rule;
      }
    }
  }
// The caller writes its mark at the base cell, so that cell is put back on every exit. ruleCode is
// not: it keeps the rule of the last carrier followed.
restore:
  baseCol = heldCol;
  baseRow = heldRow;
  curCol = baseCol;
  curRow = baseRow;
  walkSteps = 0;
}

// Walks the seed's line from the seed cell itself, which therefore counts as on it. The four line
// rules step here and figures in stepAlongSeedFigure. It overwrites walkSteps.
bool LiteralEngine::literalIsOnSeedLine(int col, int row) {
  const int n = squareSize;
  walkCol = refCol;
  walkRow = refRow;
  walkSteps = 0;
  for (;;) {
    if (walkCol == col && walkRow == row) return true;
    if (refRule == BlankRule::Row) walkCol = walkCol + 1;
    if (refRule == BlankRule::Column) walkRow = walkRow + 1;
    if (refRule == BlankRule::BrokenAntiDiagonal) {
      walkCol = walkCol + 1;
      walkRow = walkRow - 1;
    }
    if (refRule == BlankRule::BrokenMainDiagonal) {
      walkCol = walkCol + 1;
      walkRow = walkRow + 1;
    }
    stepAlongSeedFigure();
    walkSteps = walkSteps + 1;
    walkCol = wrapInto(walkCol, n);
    walkRow = wrapInto(walkRow, n);
    if (walkCol == refCol && walkRow == refRow) return false;
  }
}

// A rule is feasible if no cell examined already carries its mark; blanks of other rules are only
// counted. ruleFeasible must be false on entry, since only success is written to it.
void LiteralEngine::literalMeasureRuleLine(BlankRule rule) {
  const int n = squareSize;
  const double mark = blankMark(rule);
  const int k = codeOf(rule);
  bool complete = true;
  auto examine = [&] {
    const double v = puzzleGrid[curCol][curRow];
    if (v == mark) return false;
    if (isBlank(v)) lineBlankCount = lineBlankCount + 1;
    return true;
  };
  if (rule == BlankRule::Row || rule == BlankRule::Column) {
    for (int t = 1; t <= n; ++t) {
      curCol = rule == BlankRule::Row ? t : baseCol;
      curRow = rule == BlankRule::Row ? baseRow : t;
      if (!examine()) {
        complete = false;
        break;
      }
    }
  } else {
    const int dc = rule == BlankRule::BrokenAntiDiagonal ? 1 : -1;
    curCol = baseCol;
    curRow = baseRow;
    for (;;) {
      curCol = wrapInto(curCol + dc, n);
      curRow = wrapInto(curRow - 1, n);
      if (curCol == baseCol && curRow == baseRow) break;
      if (!examine()) {
        complete = false;
        break;
      }
    }
  }
  if (complete) ruleFeasible[k] = true;
  // The count is stored only if it reaches the best so far, so the order of the calls matters. A
  // row with 2 other blanks stores 2; a column with 1 after it stays feasible but keeps count 0.
  if (lineBlankCount >= bestBlankCount && ruleFeasible[k]) {
    bestBlankCount = lineBlankCount;
    ruleBlankCount[k] = bestBlankCount;
  }
  if (!ruleFeasible[k]) ruleFailed[k] = true;
  lineBlankCount = 0;
}

void LiteralEngine::literalEvaluateCandidateRules() {
  const int n = squareSize;
  // ruleFailed is not reset with these, as failures add up over several cells until
  // literalTryRandomCell clears them.
  for (int k = 1; k <= kRuleCount; ++k) {
    ruleFeasible[k] = false;
    ruleBlankCount[k] = 0;
  }
  lineBlankCount = 0;
  bestBlankCount = 0;
  if (mainLinesProperty) {
    literalMeasureRuleLine(BlankRule::Row);
    literalMeasureRuleLine(BlankRule::Column);
  }
  // The main anti-diagonal holds the cells whose column and row add up to n + 1, such as (2, 4)
  // for n = 5.
  const bool anti = (mainLinesProperty && baseCol == n - baseRow + 1) || allDiagonalsProperty;
  const bool main = (mainLinesProperty && baseCol == baseRow) || allDiagonalsProperty;
  if (anti) {
    literalMeasureRuleLine(BlankRule::BrokenAntiDiagonal);
  } else if (main) {
    ruleFailed[codeOf(BlankRule::BrokenAntiDiagonal)] = true;
    lineBlankCount = 0;
  }
  if (main) literalMeasureRuleLine(BlankRule::BrokenMainDiagonal);
  if (crossDiagonalsProperty != PropertyLevel::Off) measureCrossDiagonals();
  if (scatteredCrossDiagonalsProperty != PropertyLevel::Off) measureScatteredCrossDiagonals();
  if (crossLinesProperty != PropertyLevel::Off) measureCrossLines();
  if (scatteredCrossLinesProperty != PropertyLevel::Off) measureScatteredCrossLines();
}

void LiteralEngine::literalTryRandomCell() {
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
  baseCol = randomIndex(squareSize);
  baseRow = randomIndex(squareSize);
  runState = RunState::Puzzle;
  if (isBlank(puzzleGrid[baseCol][baseRow])) return;
  literalEvaluateCandidateRules();
  bool any = false;
  for (int k = 1; k <= kRuleCount; ++k) any = any || ruleFeasible[k];
  if (!any || allFailed()) return;
  drawBlankRule();
  if (stepCount != 0) {
    // The walk follows ruleCode, not drawnRule, so the drawn rule has to be copied first. A
    // rejection rules out this rule alone for the coming cells.
    ruleCode = drawnRule;
    literalCheckBlankDependencies();
    if (!blankOk) {
      ruleFailed[codeOf(drawnRule)] = true;
      return;
    }
  }
  puzzleGrid[baseCol][baseRow] = blankMark(drawnRule);
  clearFailed();
  // The first accepted cell becomes the seed: it shows its number again, and its rule and position
  // define the line that later blanks must stay off.
  if (stepCount == 0) {
    puzzleGrid[baseCol][baseRow] = answerGrid[baseCol][baseRow];
    refRule = drawnRule;
    refCol = baseCol;
    refRow = baseRow;
  }
  randomCellAccepted = true;
}

void LiteralEngine::literalFirstFitShape(BlankRule first, PropertyLevel level) {
  const int n = squareSize;
  for (BlankRule k = first; k != nextRule(first, kPlacementsPerShape); k = nextRule(k)) {
    // Below level All, a placement counts only if its figure lies inside the square without
    // wrapping.
    if (level != PropertyLevel::All && !geometry::figureFits(k, baseCol, baseRow, n)) continue;
    bool own = false;
    curCol = baseCol;
    curRow = baseRow;
    walkSteps = 0;
    do {
      if (puzzleGrid[curCol][curRow] == blankMark(k)) {
        own = true;
        break;
      }
      // stepAlongRule reads ruleCode, so k is lent to it for one step; a placement dropped for its
      // own mark thus leaves ruleCode as it was.
      const BlankRule savedRule = ruleCode;
      ruleCode = k;
      stepAlongRule();
      ruleCode = savedRule;
      walkSteps = walkSteps + 1;
      curCol = wrapInto(curCol, n);
      curRow = wrapInto(curRow, n);
    } while (!(curCol == baseCol && curRow == baseRow));
    if (own) continue;
    ruleCode = k;
    literalTestBlankSolvable();
    if (blankOk) {
      puzzleGrid[baseCol][baseRow] = blankMark(k);
      shapeRuleApplied = true;
      return;
    }
  }
}

void LiteralEngine::literalScanForBlankCell() {
  const int n = squareSize;
  scanFoundCell = false;
  baseCol = randomIndex(n);
  baseRow = randomIndex(n);
  // Remembers where the scan began. The solvable test used below leaves these two fields alone,
  // whereas the dependency check would overwrite them and lose the stopping point.
  prevCol = baseCol;
  prevRow = baseRow;
  auto lineHoldsOwn = [&](BlankRule rule) {
    if (rule == BlankRule::Row || rule == BlankRule::Column) {
      for (int t = 1; t <= n; ++t) {
        const double v = rule == BlankRule::Row ? puzzleGrid[t][baseRow] : puzzleGrid[baseCol][t];
        if (v == blankMark(rule)) return true;
      }
      return false;
    }
    int c = baseCol;
    int r = baseRow;
    do {
      if (puzzleGrid[c][r] == blankMark(rule)) return true;
      c = wrapInto(c + (rule == BlankRule::BrokenAntiDiagonal ? 1 : -1), n);
      r = wrapInto(r - 1, n);
    } while (!(c == baseCol && r == baseRow));
    return false;
  };
  auto lineRule = [&](BlankRule rule) {
    if (lineHoldsOwn(rule)) return false;
    ruleCode = rule;
    literalTestBlankSolvable();
    if (!blankOk) return false;
    puzzleGrid[baseCol][baseRow] = blankMark(rule);
    return true;
  };
  auto tryCell = [&] {
    // literalTestBlankSolvable does not look at the seed line, so it is checked here.
    if (literalIsOnSeedLine(baseCol, baseRow)) return false;
    if (isBlank(puzzleGrid[baseCol][baseRow])) return false;
    if (mainLinesProperty && (lineRule(BlankRule::Row) || lineRule(BlankRule::Column))) return true;
    if (((mainLinesProperty && baseCol == n - baseRow + 1) || allDiagonalsProperty) &&
        lineRule(BlankRule::BrokenAntiDiagonal)) {
      return true;
    }
    if (((mainLinesProperty && baseCol == baseRow) || allDiagonalsProperty) &&
        lineRule(BlankRule::BrokenMainDiagonal))
      return true;
    shapeRuleApplied = false;
    if (crossDiagonalsProperty != PropertyLevel::Off) {
      literalFirstFitShape(BlankRule::CrossDiagonal, crossDiagonalsProperty);
    }
    if (scatteredCrossDiagonalsProperty != PropertyLevel::Off) {
      literalFirstFitShape(BlankRule::ScatteredCrossDiagonal, scatteredCrossDiagonalsProperty);
    }
    if (crossLinesProperty != PropertyLevel::Off)
      literalFirstFitShape(BlankRule::CrossLine, crossLinesProperty);
    if (scatteredCrossLinesProperty != PropertyLevel::Off) {
      literalFirstFitShape(BlankRule::ScatteredCrossLine, scatteredCrossLinesProperty);
    }
    if (shapeRuleApplied) return true;
    shapeRuleApplied = false;
    return false;
  };
  for (;;) {
    if (tryCell()) {
      scanFoundCell = true;
      return;
    }
    // Goes along the row, then to the next, and wraps to row 1. For n = 5 a start at (4, 5)
    // continues with (5, 5) and (1, 1) and ends after (3, 5).
    baseCol = baseCol + 1;
    if (baseCol > n) {
      baseCol = 1;
      baseRow = baseRow + 1;
      if (baseRow > n) baseRow = 1;
    }
    if (baseCol == prevCol && baseRow == prevRow) return;
  }
}

void LiteralEngine::literalMakePuzzleBlanks() {
  const int n = squareSize;
  for (int k = 1; k <= 4; ++k) ruleFailed[k] = false;
  stepCount = 0;
  blanksLeft = 0;
  for (;;) {
    letEventsRun();
    // Has to come before the next attempt, because literalTryRandomCell sets runState back to
    // Puzzle.
    if (runState == RunState::Stop) return;
    // Counts passes since the last scan, accepted or not. For n = 5, 25 random passes are followed
    // by one scan, and a scan that finds nothing ends the phase.
    blanksLeft = blanksLeft + 1;
    if (blanksLeft > n * n) {
      blanksLeft = 0;
      literalScanForBlankCell();
      if (!scanFoundCell) return;
    } else {
      literalTryRandomCell();
      if (!randomCellAccepted) continue;
    }
    stepCount = stepCount + 1;
    // One more than blankCount, because the seed is counted as a step but shows its number.
    if (stepCount == blankCount + 1) return;
  }
}

}  // namespace velmora::testing
