/*
 * Turns a filled square into a puzzle by replacing cells, one per accepted pass, with marks that
 * name the rule solving them. makePuzzleBlanks alternates n * n random attempts with one scan of
 * the grid, until enough blanks are made, a stop is requested or a scan finds nothing. An attempt
 * measures the rules for one cell and draws among them, while the scan takes rules in a fixed
 * order. Past the first cell, both let walk follow the dependencies of the chosen rule and drop it
 * if they lead back to the cell. The methods pass their input through members, so the base cell,
 * and for walk also ruleCode_, must be set before a call.
 */
#include "engine/literal_engine.h"

#include <cmath>
#include <cstddef>

namespace velmora::testing {

namespace {

// Corrects by n once only, so v must lie between 1 - n and 2 * n. With n = 5, 7 becomes 2 and -3
// becomes 2.
int wrapInto(int v, int n) {
  if (v > n) return v - n;
  if (v < 1) return v + n;
  return v;
}

// The figure of every code 5 … 24, relative to the cell that carries it, in
// visiting order, step 4 the carrier itself (the step table of the rule
// lines and five-cell figures).
struct Step {
  int col;
  int row;
};
// Indexed by rule code, so the empty rows keep codes 0 to 4 in place. Offsets count from the
// carrier, not from the step before, and the closing {0, 0} brings a walk back to its start, which
// is how the loops know the figure is done. The order must be at least 5, or an offset of 4 would
// wrap onto the carrier and end the walk early.
constexpr Step kFigureSteps[25][5] = {
    {},
    {},
    {},
    {},
    {},
    {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}, {0, 0}},
    {{2, 0}, {2, 2}, {0, 2}, {1, 1}, {0, 0}},
    {{-2, 0}, {-2, 2}, {0, 2}, {-1, 1}, {0, 0}},
    {{0, -2}, {2, -2}, {2, 0}, {1, -1}, {0, 0}},
    {{0, -2}, {-2, -2}, {-2, 0}, {-1, -1}, {0, 0}},
    {{-2, -2}, {2, -2}, {2, 2}, {-2, 2}, {0, 0}},
    {{4, 0}, {4, 4}, {0, 4}, {2, 2}, {0, 0}},
    {{-4, 0}, {-4, 4}, {0, 4}, {-2, 2}, {0, 0}},
    {{0, -4}, {4, -4}, {4, 0}, {2, -2}, {0, 0}},
    {{0, -4}, {-4, -4}, {-4, 0}, {-2, -2}, {0, 0}},
    {{-1, 0}, {0, -1}, {1, 0}, {0, 1}, {0, 0}},
    {{0, 1}, {0, 2}, {-1, 1}, {1, 1}, {0, 0}},
    {{1, 0}, {2, 0}, {1, -1}, {1, 1}, {0, 0}},
    {{-1, 0}, {-2, 0}, {-1, -1}, {-1, 1}, {0, 0}},
    {{0, -1}, {0, -2}, {-1, -1}, {1, -1}, {0, 0}},
    {{-2, 0}, {0, -2}, {2, 0}, {0, 2}, {0, 0}},
    {{0, 2}, {0, 4}, {-2, 2}, {2, 2}, {0, 0}},
    {{2, 0}, {4, 0}, {2, -2}, {2, 2}, {0, 0}},
    {{-2, 0}, {-4, 0}, {-2, -2}, {-2, 2}, {0, 0}},
    {{0, -2}, {0, -4}, {-2, -2}, {2, -2}, {0, 0}},
};

bool isFigureCode(BlankRule rule) { return codeOf(rule) >= 5 && codeOf(rule) <= 24; }

}  // namespace

LiteralEngine::LiteralEngine(const PhaseSettings& settings, RandomSource& random)
    : settings_(settings), random_(random), n_(settings.n) {
  // Entries count from 1, so index 0 stays unused and index n * n + 1 is never written again after
  // this. That last one keeps its free mark and bounds every search for the end of the queue.
  const std::size_t entries = static_cast<std::size_t>(n_) * static_cast<std::size_t>(n_) + 2;
  queueCol_.assign(entries, -1);
  queueRow_.assign(entries, -1);
  queueRule_.assign(entries, kFreeQueueEntry);
}

// Takes exactly one draw; for a draw in [0, 1) the result is 1 to m. A draw of 0.5 with m = 5
// gives floor(2.5) + 1 = 3.
int LiteralEngine::randomIndex(int m) { return static_cast<int>(std::floor(random_.draw() * m)) + 1; }

// One step of a walk over the seed figure; nothing for a seed line, whose
// walker adds the unit step itself.
void LiteralEngine::stepAlongSeedFigure() {
  if (!isFigureCode(refRule_) || walkSteps_ < 0 || walkSteps_ > 4) return;
  const Step s = kFigureSteps[codeOf(refRule_)][walkSteps_];
  walkCol_ = refCol_ + s.col;
  walkRow_ = refRow_ + s.row;
}

// One step of a walk over the line or figure of the base cell.
void LiteralEngine::stepAlongRule() {
  // Lines move on from the current cell, so curCol_ and curRow_ must start at the base cell.
  // Figures ignore the current cell and take base plus the offset for walkSteps_, so there the
  // step count must be right. Wrapping into the grid is left to the caller.
  switch (ruleCode_) {
    case BlankRule::Row:
      curCol_ = curCol_ + 1;
      return;
    case BlankRule::Column:
      curRow_ = curRow_ + 1;
      return;
    case BlankRule::BrokenAntiDiagonal:
      curCol_ = curCol_ + 1;
      curRow_ = curRow_ - 1;
      return;
    case BlankRule::BrokenMainDiagonal:
      curCol_ = curCol_ + 1;
      curRow_ = curRow_ + 1;
      return;
    default:
      break;
  }
  if (!isFigureCode(ruleCode_) || walkSteps_ < 0 || walkSteps_ > 4) return;
  const Step s = kFigureSteps[codeOf(ruleCode_)][walkSteps_];
  curCol_ = baseCol_ + s.col;
  curRow_ = baseRow_ + s.row;
}

// Tests the cells without wrapping: a figure that would cross the edge does not fit. The rule must
// be a figure code, since the code indexes the table directly.
bool LiteralEngine::figureFits(BlankRule rule) const {
  for (const Step& s : kFigureSteps[codeOf(rule)]) {
    const int c = baseCol_ + s.col;
    const int r = baseRow_ + s.row;
    if (c < 1 || c > n_ || r < 1 || r > n_) return false;
  }
  return true;
}

void LiteralEngine::setPuzzle(const Grid& puzzle, Seed seed) {
  puzzleGrid_ = puzzle;
  refCol_ = seed.col;
  refRow_ = seed.row;
  refRule_ = seed.rule;
}

bool LiteralEngine::testBlankSolvable(int col, int row, BlankRule rule) {
  baseCol_ = col;
  baseRow_ = row;
  ruleCode_ = rule;
  walk(false);
  return blankOk_;
}

bool LiteralEngine::checkBlankDependencies(int col, int row, BlankRule rule) {
  baseCol_ = col;
  baseRow_ = row;
  ruleCode_ = rule;
  walk(true);
  return blankOk_;
}

// Following an entry only moves queueHead_ and removes nothing, so entries already followed are
// listed too.
std::vector<std::array<int, 3>> LiteralEngine::queue() const {
  std::vector<std::array<int, 3>> entries;
  for (int k = 1; k <= queueTail_; ++k) {
    const auto i = static_cast<std::size_t>(k);
    entries.push_back({queueCol_[i], queueRow_[i], codeOf(queueRule_[i])});
  }
  return entries;
}

// The dependency walk; seedLineFirst is the random attempt's form, which
// holds the candidate in prevCol/prevRow, refuses a cell of the seed line
// and counts its figure steps in walkSteps2.
void LiteralEngine::walk(bool seedLineFirst) {
  const int n = n_;
  blankOk_ = false;
  if (seedLineFirst) {
    prevCol_ = baseCol_;
    prevRow_ = baseRow_;
  }
  heldCol_ = baseCol_;
  heldRow_ = baseRow_;
  curCol_ = baseCol_;
  curRow_ = baseRow_;
  for (int k = 1; k <= n * n; ++k) {
    const auto i = static_cast<std::size_t>(k);
    queueRule_[i] = kFreeQueueEntry;
    queueCol_[i] = -1;
    queueRow_[i] = -1;
  }
  queueTail_ = 0;
  queueHead_ = 0;
  walkSteps_ = 0;
  if (seedLineFirst) walkSteps2_ = 0;
  // Every exit goes through here, because the walk moves the base cell from blank to blank and
  // callers then write their mark at the base cell. ruleCode_ is not put back: it holds the rule
  // followed last, so callers keep the candidate's rule elsewhere.
  auto restore = [&] {
    baseCol_ = heldCol_;
    baseRow_ = heldRow_;
    curCol_ = baseCol_;
    curRow_ = baseRow_;
    walkSteps_ = 0;
  };
  if (seedLineFirst && isOnSeedLine(heldCol_, heldRow_)) return restore();
  for (;;) {
    if (seedLineFirst) {
      // isOnSeedLine has just used walkSteps_ for its own count, leaving 5 after a full figure.
      // Loading the separate count here makes the candidate's figure start at step 0.
      walkSteps_ = walkSteps2_;
      stepAlongRule();
      walkSteps2_ = walkSteps2_ + 1;
    } else {
      stepAlongRule();
      walkSteps_ = walkSteps_ + 1;
    }
    curCol_ = wrapInto(curCol_, n);
    curRow_ = wrapInto(curRow_, n);
    // Back at the base cell, the line or figure is complete and the next queued blank becomes the
    // base. A free entry at the head means that all dependencies were followed without meeting the
    // candidate, the only way to succeed.
    if (curCol_ == baseCol_ && curRow_ == baseRow_) {
      if (seedLineFirst) {
        walkSteps2_ = 0;
      } else {
        walkSteps_ = 0;
      }
      queueHead_ = queueHead_ + 1;
      const auto head = static_cast<std::size_t>(queueHead_);
      if (codeOf(queueRule_[head]) < 0) {
        blankOk_ = true;
        return restore();
      }
      baseCol_ = queueCol_[head];
      baseRow_ = queueRow_[head];
      curCol_ = baseCol_;
      curRow_ = baseRow_;
      ruleCode_ = queueRule_[head];
    }
    const bool onCandidate = curCol_ == heldCol_ && curRow_ == heldRow_;
    // The candidate would depend on itself. With n = 5, take candidate (2,1) by row: blank (4,1),
    // solved by column, leads to (4,3), solved by row, which leads to (2,3), solved by column.
    // Column 2 then reaches (2,1), and the rule is refused with blankOk_ still false.
    if (onCandidate && !(baseCol_ == heldCol_ && baseRow_ == heldRow_)) return restore();
    if (isBlank(puzzleGrid_[curCol_][curRow_]) && !(curCol_ == baseCol_ && curRow_ == baseRow_)) {
      bool queued = false;
      // Queueing each cell once keeps the queue within n * n entries and lets the walk end when
      // blanks depend on each other in a ring that misses the candidate.
      for (std::size_t scan = 1; codeOf(queueRule_[scan]) >= 0; ++scan) {
        if (queueCol_[scan] == curCol_ && queueRow_[scan] == curRow_) {
          queued = true;
          break;
        }
      }
      const BlankRule rule = blankRuleOf(puzzleGrid_[curCol_][curRow_]);
      if (!queued && rule != BlankRule::None) {
        queueTail_ = queueTail_ + 1;
        const auto tail = static_cast<std::size_t>(queueTail_);
        queueCol_[tail] = curCol_;
        queueRow_[tail] = curRow_;
        queueRule_[tail] = rule;
      }
    }
  }
}

// The seed cell itself counts as on the line. Overwrites walkSteps_, so a walk in progress must
// not rely on that field across this call.
bool LiteralEngine::isOnSeedLine(int col, int row) {
  walkCol_ = refCol_;
  walkRow_ = refRow_;
  walkSteps_ = 0;
  for (;;) {
    if (walkCol_ == col && walkRow_ == row) return true;
    if (refRule_ == BlankRule::Row) walkCol_ = walkCol_ + 1;
    if (refRule_ == BlankRule::Column) walkRow_ = walkRow_ + 1;
    if (refRule_ == BlankRule::BrokenAntiDiagonal) {
      walkCol_ = walkCol_ + 1;
      walkRow_ = walkRow_ - 1;
    }
    if (refRule_ == BlankRule::BrokenMainDiagonal) {
      walkCol_ = walkCol_ + 1;
      walkRow_ = walkRow_ + 1;
    }
    stepAlongSeedFigure();
    walkSteps_ = walkSteps_ + 1;
    walkCol_ = wrapInto(walkCol_, n_);
    walkRow_ = wrapInto(walkRow_, n_);
    if (walkCol_ == refCol_ && walkRow_ == refRow_) return false;
  }
}

// The bookkeeping after one rule of the evaluation, the same for lines and
// shapes: a usable rule with the most blanks so far keeps its count.
void LiteralEngine::keepCount(std::size_t k) {
  // Counts below the best so far stay 0, and earlier, smaller ones stay as stored, so only rules
  // with the highest count equal bestBlankCount_ at the end. Rules with 3, 5 and 4 blanks store 3,
  // 5 and 0, with a best of 5.
  if (lineBlankCount_ >= bestBlankCount_ && ruleFeasible_[k]) {
    bestBlankCount_ = lineBlankCount_;
    ruleBlankCount_[k] = bestBlankCount_;
  }
}

void LiteralEngine::measureRuleLine(BlankRule rule) {
  const int n = n_;
  const double mark = blankMark(rule);
  const auto k = static_cast<std::size_t>(codeOf(rule));
  bool complete = true;
  auto examine = [&] {
    const double v = puzzleGrid_[curCol_][curRow_];
    // A line may hold only one blank solved by the same rule, so meeting the rule's own mark makes
    // the rule unusable for this cell.
    if (v == mark) return false;
    if (isBlank(v)) lineBlankCount_ = lineBlankCount_ + 1;
    return true;
  };
  if (rule == BlankRule::Row || rule == BlankRule::Column) {
    for (int t = 1; t <= n; ++t) {
      curCol_ = rule == BlankRule::Row ? t : baseCol_;
      curRow_ = rule == BlankRule::Row ? baseRow_ : t;
      if (!examine()) {
        complete = false;
        break;
      }
    }
  } else {
    // Both diagonals are walked with the row falling, the column rising for one and falling for
    // the other. The base cell is left out, which changes no count because tryRandomCell has
    // already turned away blank cells.
    const int dc = rule == BlankRule::BrokenAntiDiagonal ? 1 : -1;
    curCol_ = baseCol_;
    curRow_ = baseRow_;
    for (;;) {
      curCol_ = wrapInto(curCol_ + dc, n);
      curRow_ = wrapInto(curRow_ - 1, n);
      if (curCol_ == baseCol_ && curRow_ == baseRow_) break;
      if (!examine()) {
        complete = false;
        break;
      }
    }
  }
  if (complete) ruleFeasible_[k] = true;
  keepCount(k);
  if (!ruleFeasible_[k]) ruleFailed_[k] = true;
  lineBlankCount_ = 0;
}

// Walks the placement of a figure rule carried by the base cell, the
// candidate first: true when a cell holds the rule's own mark, which ends
// the walk; every other blank met before adds to lineBlankCount when asked.
bool LiteralEngine::placementHoldsOwnMark(BlankRule rule, bool countBlanks) {
  bool own = false;
  // stepAlongRule reads its rule from ruleCode_, so the field is borrowed for this walk and given
  // back at the end.
  const BlankRule heldRule = ruleCode_;
  ruleCode_ = rule;
  curCol_ = baseCol_;
  curRow_ = baseRow_;
  walkSteps_ = 0;
  do {
    const double v = puzzleGrid_[curCol_][curRow_];
    if (v == blankMark(rule)) {
      own = true;
      break;
    }
    if (countBlanks && isBlank(v)) lineBlankCount_ = lineBlankCount_ + 1;
    stepAlongRule();
    walkSteps_ = walkSteps_ + 1;
    curCol_ = wrapInto(curCol_, n_);
    curRow_ = wrapInto(curRow_, n_);
  } while (!(curCol_ == baseCol_ && curRow_ == baseRow_));
  ruleCode_ = heldRule;
  return own;
}

void LiteralEngine::measureShape(BlankRule first, PropertyLevel level, bool lastEndsWhenUnfit) {
  for (int placement = 0; placement < 5; ++placement) {
    const BlankRule rule = nextRule(first, placement);
    const auto k = static_cast<std::size_t>(codeOf(rule));
    if (level != PropertyLevel::All && !figureFits(rule)) {
      // Leaves before the failed flag is set, so this placement keeps the flag it had. Other
      // placements that do not fit are marked as failed below.
      if (placement == 4 && lastEndsWhenUnfit) return;
    } else {
      if (!placementHoldsOwnMark(rule, true)) ruleFeasible_[k] = true;
      keepCount(k);
    }
    if (!ruleFeasible_[k]) ruleFailed_[k] = true;
    lineBlankCount_ = 0;
  }
}

void LiteralEngine::evaluateCandidateRules() {
  const int n = n_;
  // Feasibility and counts belong to one cell and start afresh, whereas ruleFailed_ carries over
  // from cell to cell until one is accepted or every rule has failed.
  for (int k = 1; k <= kRuleCount; ++k) {
    ruleFeasible_[static_cast<std::size_t>(k)] = false;
    ruleBlankCount_[static_cast<std::size_t>(k)] = 0;
  }
  lineBlankCount_ = 0;
  bestBlankCount_ = 0;
  const bool lines = settings_.mainLines;
  const bool diagonals = settings_.allDiagonals;
  if (lines) {
    measureRuleLine(BlankRule::Row);
    measureRuleLine(BlankRule::Column);
  }
  // Without allDiagonals only the two main diagonals count, and only for cells on them. With n =
  // 5, cell (2,4) is on the anti-diagonal, as 5 - 4 + 1 = 2.
  const bool anti = (lines && baseCol_ == n - baseRow_ + 1) || diagonals;
  const bool main = (lines && baseCol_ == baseRow_) || diagonals;
  if (anti) {
    measureRuleLine(BlankRule::BrokenAntiDiagonal);
  } else if (main) {
    ruleFailed_[3] = true;
    lineBlankCount_ = 0;
  }
  if (main) measureRuleLine(BlankRule::BrokenMainDiagonal);
  const PropertyLevel* levels = settings_.levels;  // cross-diagonals, scattered, cross-lines, scattered
  if (levels[0] != PropertyLevel::Off) measureShape(BlankRule::CrossDiagonal, levels[0], true);
  if (levels[1] != PropertyLevel::Off) measureShape(BlankRule::ScatteredCrossDiagonal, levels[1], true);
  if (levels[2] != PropertyLevel::Off) measureShape(BlankRule::CrossLine, levels[2], true);
  if (levels[3] != PropertyLevel::Off) measureShape(BlankRule::ScatteredCrossLine, levels[3], false);
}

void LiteralEngine::drawBlankRule() {
  // Repeats until a usable rule comes up, so at least one must be feasible; tryRandomCell checks
  // that first.
  for (;;) {
    int value = randomIndex(4);
    const int ranges[4] = {6, 8, 10, 12};
    for (int family = 0; family < 4; ++family) {
      // Each family switched on takes a further draw that replaces the value before, so the number
      // of draws depends on the settings and the last such family sets the range.
      if (settings_.levels[family] != PropertyLevel::Off) value = randomIndex(ranges[family]);
    }
    int code = value;
    // Values 1 to 4 are the line codes themselves, and each pair above stands for a family of
    // five, whose placement takes one more draw. A 9 followed by a 3 gives code 17. A value of a
    // family that is off is never feasible and is drawn again.
    if (value == 5 || value == 6) code = randomIndex(5) + 4;
    if (value == 7 || value == 8) code = randomIndex(5) + 9;
    if (value == 9 || value == 10) code = randomIndex(5) + 14;
    if (value == 11 || value == 12) code = randomIndex(5) + 19;
    drawnRule_ = ruleOfCode(code);
    const auto k = static_cast<std::size_t>(code);
    if (ruleFeasible_[k] &&
        (ruleBlankCount_[k] == bestBlankCount_ || settings_.difficulty != DifficultyLevel::Challenging)) {
      return;
    }
  }
}

void LiteralEngine::tryRandomCell() {
  randomCellAccepted_ = false;
  auto allFailed = [this] {
    for (int k = 1; k <= kRuleCount; ++k) {
      if (!ruleFailed_[static_cast<std::size_t>(k)]) return false;
    }
    return true;
  };
  auto clearFailed = [this] {
    for (int k = 1; k <= kRuleCount; ++k) ruleFailed_[static_cast<std::size_t>(k)] = false;
  };
  if (allFailed()) clearFailed();
  baseCol_ = randomIndex(n_);
  baseRow_ = randomIndex(n_);
  if (isBlank(puzzleGrid_[baseCol_][baseRow_])) return;
  evaluateCandidateRules();
  bool any = false;
  for (int k = 1; k <= kRuleCount; ++k) any = any || ruleFeasible_[static_cast<std::size_t>(k)];
  if (!any || allFailed()) return;
  drawBlankRule();
  // The first accepted cell becomes the seed: there are no blanks to depend on yet and no seed
  // line to avoid, so it needs no walk.
  if (stepCount_ != 0) {
    ruleCode_ = drawnRule_;
    walk(true);
    if (!blankOk_) {
      ruleFailed_[static_cast<std::size_t>(codeOf(drawnRule_))] = true;
      return;
    }
  }
  puzzleGrid_[baseCol_][baseRow_] = blankMark(drawnRule_);
  accepted_.push_back({baseCol_, baseRow_, drawnRule_});
  clearFailed();
  if (stepCount_ == 0) {
    // The seed shows its number again, and its rule lives on only in refRule_ and in the accepted
    // list.
    puzzleGrid_[baseCol_][baseRow_] = answerGrid_[baseCol_][baseRow_];
    refRule_ = drawnRule_;
    refCol_ = baseCol_;
    refRow_ = baseRow_;
  }
  randomCellAccepted_ = true;
}

// Marks the cell with the first placement that passes, but does not add it to accepted_. The
// caller does that once, after all families have had their turn.
void LiteralEngine::firstFitShape(BlankRule first, PropertyLevel level) {
  for (int placement = 0; placement < 5; ++placement) {
    const BlankRule rule = nextRule(first, placement);
    if (level != PropertyLevel::All && !figureFits(rule)) continue;
    if (placementHoldsOwnMark(rule, false)) continue;
    ruleCode_ = rule;
    walk(false);
    if (blankOk_) {
      puzzleGrid_[baseCol_][baseRow_] = blankMark(rule);
      shapeRuleApplied_ = true;
      return;
    }
  }
}

void LiteralEngine::scanForBlankCell() {
  const int n = n_;
  scanFoundCell_ = false;
  baseCol_ = randomIndex(n);
  baseRow_ = randomIndex(n);
  // Remembers where the scan began, so that it ends after one full round. The scan must use
  // walk(false), since walk(true) overwrites these two fields; the seed line is therefore checked
  // separately in tryCell.
  prevCol_ = baseCol_;
  prevRow_ = baseRow_;
  auto lineHoldsOwn = [&](BlankRule rule) {
    if (rule == BlankRule::Row || rule == BlankRule::Column) {
      for (int t = 1; t <= n; ++t) {
        const double v = rule == BlankRule::Row ? puzzleGrid_[t][baseRow_] : puzzleGrid_[baseCol_][t];
        if (v == blankMark(rule)) return true;
      }
      return false;
    }
    int c = baseCol_;
    int r = baseRow_;
    do {
      if (puzzleGrid_[c][r] == blankMark(rule)) return true;
      c = wrapInto(c + (rule == BlankRule::BrokenAntiDiagonal ? 1 : -1), n);
      r = wrapInto(r - 1, n);
    } while (!(c == baseCol_ && r == baseRow_));
    return false;
  };
  auto lineRule = [&](BlankRule rule) {
    if (lineHoldsOwn(rule)) return false;
    ruleCode_ = rule;
    walk(false);
    if (!blankOk_) return false;
    puzzleGrid_[baseCol_][baseRow_] = blankMark(rule);
    accepted_.push_back({baseCol_, baseRow_, rule});
    return true;
  };
  const bool lines = settings_.mainLines;
  const bool diagonals = settings_.allDiagonals;
  auto tryCell = [&] {
    if (isOnSeedLine(baseCol_, baseRow_)) return false;
    if (isBlank(puzzleGrid_[baseCol_][baseRow_])) return false;
    if (lines && (lineRule(BlankRule::Row) || lineRule(BlankRule::Column))) return true;
    if (((lines && baseCol_ == n - baseRow_ + 1) || diagonals) && lineRule(BlankRule::BrokenAntiDiagonal)) {
      return true;
    }
    if (((lines && baseCol_ == baseRow_) || diagonals) && lineRule(BlankRule::BrokenMainDiagonal))
      return true;
    shapeRuleApplied_ = false;
    const BlankRule groups[4] = {BlankRule::CrossDiagonal, BlankRule::ScatteredCrossDiagonal,
                                 BlankRule::CrossLine, BlankRule::ScatteredCrossLine};
    for (int family = 0; family < 4; ++family) {
      if (settings_.levels[family] != PropertyLevel::Off)
        firstFitShape(groups[family], settings_.levels[family]);
    }
    if (shapeRuleApplied_) {
      // A later shape may have marked the cell again; its mark stands.
      accepted_.push_back({baseCol_, baseRow_, blankRuleOf(puzzleGrid_[baseCol_][baseRow_])});
      return true;
    }
    shapeRuleApplied_ = false;
    return false;
  };
  for (;;) {
    if (tryCell()) {
      scanFoundCell_ = true;
      return;
    }
    baseCol_ = baseCol_ + 1;
    if (baseCol_ > n) {
      baseCol_ = 1;
      baseRow_ = baseRow_ + 1;
      if (baseRow_ > n) baseRow_ = 1;
    }
    if (baseCol_ == prevCol_ && baseRow_ == prevRow_) return;
  }
}

void LiteralEngine::makePuzzleBlanks(const Grid& answers) {
  const int n = n_;
  answerGrid_ = answers;
  puzzleGrid_ = answers;
  accepted_.clear();
  stopRequested_ = false;
  for (int k = 1; k <= 4; ++k) ruleFailed_[static_cast<std::size_t>(k)] = false;
  stepCount_ = 0;
  blanksLeft_ = 0;
  for (;;) {
    if (onEventPoint) onEventPoint();
    if (stopRequested_) return;
    blanksLeft_ = blanksLeft_ + 1;
    // Despite its name, blanksLeft_ counts passes since the last scan, whether accepted or not.
    // With n = 5, passes 1 to 25 are random attempts and pass 26 is a scan, after which the count
    // restarts.
    if (blanksLeft_ > n * n) {
      blanksLeft_ = 0;
      scanForBlankCell();
      if (!scanFoundCell_) return;
    } else {
      tryRandomCell();
      if (!randomCellAccepted_) continue;
    }
    stepCount_ = stepCount_ + 1;
    // The seed is the first step but no blank, hence the 1: a setting of 3 blanks ends the phase
    // at step 4.
    if (stepCount_ == settings_.blanks + 1) return;
  }
}

}  // namespace velmora::testing
