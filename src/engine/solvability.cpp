// The solvability test: a candidate may become a blank only when no chain of
// dependencies through the blanks of the puzzle leads back to it. A blank
// depends on the other blanks of its own line or figure.
//
// The full walk visits the same carriers, queues the same blanks in the same
// order and stops at the same cell as a walk that steps over every cell of
// every line; it only jumps from blank to blank along a line, with the help
// of the blank index, so its cost follows the blanks involved rather than
// the order of the square.
//
// While a phase builds its puzzle, most tests are rejections, and those are
// found by a shorter search (dependency levels, and the rejections already
// found): the answer is the same, since it does not depend on the order in
// which blanks are visited, but the queue then holds that shorter search.
// Every accepted test runs the full walk and leaves the queue exactly as the
// step-by-step walk does.
#include "engine/engine.h"
#include "engine/rule_geometry.h"

namespace velmora {

VelmoraEngine::IndexSession::IndexSession(VelmoraEngine& engine)
    : engine_(engine), opened_(!engine.blankIndexLive_) {
  if (!opened_) return;
  const int n = engine_.settings_.squareSize;
  engine_.blankIndex_.rebuild(engine_.puzzleGrid_, n);
  engine_.blankIndexLive_ = true;
  // The queue may hold anything from outside the phase: the first search
  // clears all n² entries, later ones only what the search before wrote.
  engine_.queue_.written = n * n;
  engine_.blanksNow_ = 0;
  engine_.figureBlanksNow_ = 0;
  for (int row = 1; row <= n; ++row) {
    for (int col = 1; col <= n; ++col) {
      const double v = engine_.puzzleGrid_[col][row];
      if (!isBlank(v)) continue;
      ++engine_.blanksNow_;
      if (v >= blankMark(BlankRule::CrossDiagonal)) ++engine_.figureBlanksNow_;
    }
  }
  // Levels are built up blank by blank; a grid that already holds blanks
  // (a test of one puzzle) is searched in full instead.
  engine_.levelsValid_ = engine_.blanksNow_ == 0;
  engine_.forgetRejections();
}

void VelmoraEngine::forgetRejections() {
  if (++rejectionEpoch_ == 0) {
    for (auto& column : rejectedEpoch_) column.fill(0);
    rejectionEpoch_ = 1;
  }
}

VelmoraEngine::IndexSession::~IndexSession() {
  if (opened_) engine_.blankIndexLive_ = false;
}

void VelmoraEngine::setPuzzleCell(int col, int row, double value) {
  const double old = puzzleGrid_[col][row];
  puzzleGrid_[col][row] = value;
  if (!blankIndexLive_) return;
  blankIndex_.update(col, row, old, value);
  // A blank taken away, or one that changes its rule, may break a chain.
  if (isBlank(old)) forgetRejections();
  if (isBlank(old)) {
    --blanksNow_;
    if (old >= blankMark(BlankRule::CrossDiagonal)) --figureBlanksNow_;
  }
  if (isBlank(value)) {
    ++blanksNow_;
    if (value >= blankMark(BlankRule::CrossDiagonal)) ++figureBlanksNow_;
    if (levelsValid_) raiseLevels(col, row, isBlank(old));
  }
}

bool VelmoraEngine::blankSolvable(int col, int row, BlankRule rule) {
  IndexSession session(*this);
  return dependencyWalk(col, row, rule, false);
}

bool VelmoraEngine::blankSolvableOffSeedLine(int col, int row, BlankRule rule) {
  IndexSession session(*this);
  return dependencyWalk(col, row, rule, true);
}

bool VelmoraEngine::dependencyWalk(int candCol, int candRow, BlankRule candRule, bool seedLineFirst) {
  const int n = settings_.squareSize;
  SearchQueue& queue = queue_;

  // Every entry that an earlier search may have written becomes free again;
  // the rest of entries 1 … n² are free already.
  for (int k = 1; k <= queue.written; ++k) {
    queue.rule[k] = kFreeQueueEntry;
    queue.col[k] = -1;
    queue.row[k] = -1;
  }
  queue.tail = 0;

  int tail = 0;
  int head = 0;
  auto finish = [&] {
    queue.tail = tail;
    queue.written = tail;
  };

  if (seedLineFirst && isOnSeedLine(candCol, candRow)) {
    finish();
    return false;
  }

  if (++searchNumber_ == 0) {
    for (auto& column : queuedIn_) column.fill(0);
    searchNumber_ = 1;
  }

  // A blank met on the walk: queued once, in the order in which it is met.
  auto meet = [&](int col, int row) {
    if (queuedIn_[col][row] == searchNumber_) return;
    const BlankRule rule = blankIndex_.ruleAt(col, row);
    // A value that is no blank mark names no rule to follow: it is not queued.
    if (rule == BlankRule::None) return;
    ++tail;
    queue.col[tail] = col;
    queue.row[tail] = row;
    queue.rule[tail] = rule;
    queuedIn_[col][row] = searchNumber_;
  };

  if (levelsValid_) {
    const BlankRule rule = candRule;
    const std::uint32_t bit = std::uint32_t{1} << codeOf(rule);
    std::uint32_t& rejected = rejectedRules_[candCol][candRow];
    if (rejectedEpoch_[candCol][candRow] != rejectionEpoch_) {
      rejectedEpoch_[candCol][candRow] = rejectionEpoch_;
      rejected = 0;
    }
    if ((rejected & bit) != 0) {
      finish();
      return false;
    }
    if (rejectThroughLevels(candCol, candRow, rule, tail)) {
      rejected |= bit;
      finish();
      return false;
    }
    // Not rejected: the full walk below accepts, and fills the queue in the
    // order of a step-by-step walk.
    for (int k = 1; k <= tail; ++k) {
      queue.rule[k] = kFreeQueueEntry;
      queue.col[k] = -1;
      queue.row[k] = -1;
    }
    tail = 0;
    if (++searchNumber_ == 0) {
      for (auto& column : queuedIn_) column.fill(0);
      searchNumber_ = 1;
    }
  }

  int carrierCol = candCol;
  int carrierRow = candRow;
  BlankRule rule = candRule;
  bool solvable = false;
  for (;;) {
    const bool carrierIsCandidate = head == 0;
    // Steps from the carrier at which the walker would stand on the
    // candidate; 0 when it never does on this walk.
    int stepsToCandidate = 0;
    if (isLineRule(rule)) {
      const int line = blankIndex_.lineOf(rule, carrierCol, carrierRow);
      const int start = BlankIndex::positionOf(rule, carrierCol, carrierRow);
      if (!carrierIsCandidate && blankIndex_.lineOf(rule, candCol, candRow) == line) {
        const int to = BlankIndex::positionOf(rule, candCol, candRow);
        stepsToCandidate = ((to - start - 1) % n + n) % n + 1;
      }
      const int count = blankIndex_.blanksOn(rule, line);
      const std::uint8_t* positions = blankIndex_.positions(rule, line);
      const CellRef* cells = blankIndex_.cells(rule, line);
      int first = 0;
      while (first < count && positions[first] <= start) ++first;
      if (first == count) first = 0;
      for (int i = 0, k = first; i < count; ++i, k = k + 1 == count ? 0 : k + 1) {
        const int position = positions[k];
        if (position == start) continue;
        const int steps = position > start ? position - start : position - start + n;
        if (stepsToCandidate != 0 && steps >= stepsToCandidate) break;
        meet(cells[k].col, cells[k].row);
      }
    } else if (isFigureRule(rule)) {
      for (int step = 0; step < geometry::kFigureArmSteps; ++step) {
        const geometry::Offset o = geometry::figureStep(rule, step);
        const int col = geometry::wrap(carrierCol + o.col, n);
        const int row = geometry::wrap(carrierRow + o.row, n);
        if (!carrierIsCandidate && col == candCol && row == candRow) {
          stepsToCandidate = step + 1;
          break;
        }
        if (isBlank(puzzleGrid_[col][row])) meet(col, row);
      }
    }
    // A chain of dependencies leads back to the candidate.
    if (stepsToCandidate != 0) break;
    ++head;
    if (head > tail) {
      solvable = true;
      break;
    }
    carrierCol = queue.col[head];
    carrierRow = queue.row[head];
    rule = queue.rule[head];
  }
  finish();
  return solvable;
}

}  // namespace velmora
