#include "engine/literal_engine.h"

#include "engine/rule_geometry.h"

namespace velmora::testing {

namespace {
int at(double v) { return static_cast<int>(v); }
double wrapInto(double v, double n) {
  if (v > n) return v - n;
  if (v < 1) return v + n;
  return v;
}
}  // namespace

void LiteralEngine::literalWalk(bool variant) {
  const double n = squareSize;
  blankOk = 0;
  if (variant) {
    prevCol = baseCol;
    prevRow = baseRow;
  } else {
    currentCol = baseCol;
    currentRow = baseRow;
  }
  const double heldCol = baseCol;
  const double heldRow = baseRow;
  curCol = baseCol;
  curRow = baseRow;
  for (queueIndex = 1; queueIndex <= n * n; queueIndex = queueIndex + 1) {
    queueRule[at(queueIndex)] = -1;
    queueCol[at(queueIndex)] = -1;
    queueRow[at(queueIndex)] = -1;
  }
  queueTail = 0;
  queueHead = 0;
  walkSteps = 0;
  if (variant) walkSteps2 = 0;
  if (variant && literalIsOnSeedLine(heldCol, heldRow)) goto restore;
  for (;;) {
    if (variant) {
      walkSteps = walkSteps2;
      findline2();
      walkSteps2 = walkSteps2 + 1;
    } else {
      findline2();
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
      queueHead = queueHead + 1;
      if (queueRule[at(queueHead)] < 0) {
        blankOk = 1;
        goto restore;
      }
      baseCol = queueCol[at(queueHead)];
      baseRow = queueRow[at(queueHead)];
      curCol = baseCol;
      curRow = baseRow;
      ruleCode = queueRule[at(queueHead)];
    }
    if (curCol == heldCol && curRow == heldRow && !(baseCol == heldCol && baseRow == heldRow)) goto restore;
    if (isBlank(puzzleGrid[at(curCol)][at(curRow)]) && !(curCol == baseCol && curRow == baseRow)) {
      bool queued = false;
      for (queueScan = 1; queueRule[at(queueScan)] >= 0; queueScan = queueScan + 1) {
        if (queueCol[at(queueScan)] == curCol && queueRow[at(queueScan)] == curRow) {
          queued = true;
          break;
        }
      }
      const int rule = blankRuleOf(puzzleGrid[at(curCol)][at(curRow)]);
      if (!queued && rule != 0) {
        queueTail = queueTail + 1;
        queueCol[at(queueTail)] = curCol;
        queueRow[at(queueTail)] = curRow;
        queueRule[at(queueTail)] = static_cast<std::int16_t>(rule);
      }
    }
  }
restore:
  baseCol = heldCol;
  baseRow = heldRow;
  curCol = baseCol;
  curRow = baseRow;
  walkSteps = 0;
}

bool LiteralEngine::literalIsOnSeedLine(double col, double row) {
  const double n = squareSize;
  walkCol = refCol;
  walkRow = refRow;
  walkSteps = 0;
  for (;;) {
    if (walkCol == col && walkRow == row) return true;
    if (refRule == 1) walkCol = walkCol + 1;
    if (refRule == 2) walkRow = walkRow + 1;
    if (refRule == 3) {
      walkCol = walkCol + 1;
      walkRow = walkRow - 1;
    }
    if (refRule == 4) {
      walkCol = walkCol + 1;
      walkRow = walkRow + 1;
    }
    findline1();
    walkSteps = walkSteps + 1;
    walkCol = wrapInto(walkCol, n);
    walkRow = wrapInto(walkRow, n);
    if (walkCol == refCol && walkRow == refRow) return false;
  }
}

void LiteralEngine::literalMeasureRuleLine(int rule) {
  const double n = squareSize;
  const double mark = blankMark(rule);
  bool complete = true;
  auto examine = [&] {
    const double v = puzzleGrid[at(curCol)][at(curRow)];
    if (v == mark) return false;
    if (isBlank(v)) lineBlankCount = lineBlankCount + 1;
    return true;
  };
  if (rule == 1 || rule == 2) {
    for (double t = 1; t <= n; ++t) {
      curCol = rule == 1 ? t : baseCol;
      curRow = rule == 1 ? baseRow : t;
      if (!examine()) {
        complete = false;
        break;
      }
    }
  } else {
    const double dc = rule == 3 ? 1 : -1;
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
  if (complete) ruleFeasible[rule] = 1;
  if (lineBlankCount >= bestBlankCount && ruleFeasible[rule] == 1) {
    bestBlankCount = lineBlankCount;
    ruleBlankCount[rule] = bestBlankCount;
  }
  if (ruleFeasible[rule] != 1) ruleFailed[rule] = 1;
  lineBlankCount = 0;
}

void LiteralEngine::literalEvaluateCandidateRules() {
  const double n = squareSize;
  for (int k = 1; k <= kRuleCount; ++k) {
    ruleFeasible[k] = 0;
    ruleBlankCount[k] = 0;
  }
  lineBlankCount = 0;
  bestBlankCount = 0;
  if (mainLinesProperty == 1) {
    literalMeasureRuleLine(1);
    literalMeasureRuleLine(2);
  }
  const bool anti = (mainLinesProperty == 1 && baseCol == n - baseRow + 1) || allDiagonalsProperty != 0;
  const bool main = (mainLinesProperty == 1 && baseCol == baseRow) || allDiagonalsProperty != 0;
  if (anti) {
    literalMeasureRuleLine(3);
  } else if (main) {
    ruleFailed[3] = 1;
    lineBlankCount = 0;
  }
  if (main) literalMeasureRuleLine(4);
  if (crossDiagonalsProperty != 0) d2scross();
  if (scatteredCrossDiagonalsProperty != 0) d2scross2();
  if (crossLinesProperty != 0) d2scline();
  if (scatteredCrossLinesProperty != 0) d2scline2();
}

void LiteralEngine::literalTryRandomCell() {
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
  baseCol = randomIndex(squareSize);
  baseRow = randomIndex(squareSize);
  runState = RunState::Puzzle;
  if (isBlank(puzzleGrid[at(baseCol)][at(baseRow)])) return;
  literalEvaluateCandidateRules();
  bool any = false;
  for (int k = 1; k <= kRuleCount; ++k) any = any || ruleFeasible[k] != 0;
  if (!any || allFailed()) return;
  drawBlankRule();
  if (stepCount != 0) {
    ruleCode = drawnRule;
    literalCheckBlankDependencies();
    if (blankOk != 1) {
      ruleFailed[at(drawnRule)] = 1;
      return;
    }
  }
  puzzleGrid[at(baseCol)][at(baseRow)] = blankMark(at(drawnRule));
  clearFailed();
  if (stepCount == 0) {
    puzzleGrid[at(baseCol)][at(baseRow)] = answerGrid[at(baseCol)][at(baseRow)];
    refRule = drawnRule;
    refCol = baseCol;
    refRow = baseRow;
  }
  randomCellAccepted = true;
}

void LiteralEngine::literalFirstFitShape(int firstCode, double level) {
  const double n = squareSize;
  for (int k = firstCode; k < firstCode + 5; ++k) {
    if (level != PropertyLevel::All && !geometry::figureFits(k, at(baseCol), at(baseRow), at(n))) continue;
    bool own = false;
    curCol = baseCol;
    curRow = baseRow;
    walkSteps = 0;
    do {
      if (puzzleGrid[at(curCol)][at(curRow)] == blankMark(k)) {
        own = true;
        break;
      }
      const double savedRule = ruleCode;
      ruleCode = k;
      findline2();
      ruleCode = savedRule;
      walkSteps = walkSteps + 1;
      curCol = wrapInto(curCol, n);
      curRow = wrapInto(curRow, n);
    } while (!(curCol == baseCol && curRow == baseRow));
    if (own) continue;
    ruleCode = k;
    literalMakeblanks();
    if (blankOk == 1) {
      puzzleGrid[at(baseCol)][at(baseRow)] = blankMark(k);
      shapeRuleApplied = 1;
      return;
    }
  }
}

void LiteralEngine::literalScanForBlankCell() {
  const double n = squareSize;
  scanFoundCell = false;
  baseCol = randomIndex(n);
  baseRow = randomIndex(n);
  prevCol = baseCol;
  prevRow = baseRow;
  auto lineHoldsOwn = [&](int rule) {
    if (rule == 1 || rule == 2) {
      for (int t = 1; t <= at(n); ++t) {
        const double v = rule == 1 ? puzzleGrid[t][at(baseRow)] : puzzleGrid[at(baseCol)][t];
        if (v == blankMark(rule)) return true;
      }
      return false;
    }
    double c = baseCol;
    double r = baseRow;
    do {
      if (puzzleGrid[at(c)][at(r)] == blankMark(rule)) return true;
      c = wrapInto(c + (rule == 3 ? 1 : -1), n);
      r = wrapInto(r - 1, n);
    } while (!(c == baseCol && r == baseRow));
    return false;
  };
  auto lineRule = [&](int rule) {
    if (lineHoldsOwn(rule)) return false;
    ruleCode = rule;
    literalMakeblanks();
    if (blankOk != 1) return false;
    puzzleGrid[at(baseCol)][at(baseRow)] = blankMark(rule);
    return true;
  };
  auto tryCell = [&] {
    if (literalIsOnSeedLine(baseCol, baseRow)) return false;
    if (isBlank(puzzleGrid[at(baseCol)][at(baseRow)])) return false;
    if (mainLinesProperty == 1 && (lineRule(1) || lineRule(2))) return true;
    if (((mainLinesProperty == 1 && baseCol == n - baseRow + 1) || allDiagonalsProperty != 0) &&
        lineRule(3)) {
      return true;
    }
    if (((mainLinesProperty == 1 && baseCol == baseRow) || allDiagonalsProperty != 0) && lineRule(4))
      return true;
    shapeRuleApplied = 0;
    if (crossDiagonalsProperty != 0) literalFirstFitShape(5, crossDiagonalsProperty);
    if (scatteredCrossDiagonalsProperty != 0) literalFirstFitShape(10, scatteredCrossDiagonalsProperty);
    if (crossLinesProperty != 0) literalFirstFitShape(15, crossLinesProperty);
    if (scatteredCrossLinesProperty != 0) literalFirstFitShape(20, scatteredCrossLinesProperty);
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

void LiteralEngine::literalMakePuzzleBlanks() {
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
      literalScanForBlankCell();
      if (!scanFoundCell) return;
    } else {
      literalTryRandomCell();
      if (!randomCellAccepted) continue;
    }
    stepCount = stepCount + 1;
    if (stepCount == blankCount + 1) return;
  }
}

}  // namespace velmora::testing
