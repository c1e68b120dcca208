// Dependency levels of the blanks of a puzzle under construction. A blank
// depends on the other blanks of its own line or figure; as long as the
// puzzle stays free of circular dependencies, every blank can stand higher
// than everything it depends on. A new blank is placed above its line's
// blanks, and the blanks that now depend on it are lifted above it in turn.
#include <algorithm>

#include "engine/engine.h"
#include "engine/rule_geometry.h"

namespace velmora {

namespace {

// Far above any chain of blanks that a square of the largest order can hold.
constexpr std::int32_t kLevelLimit = 4 * kQueueLength;

template <class Stamps>
std::uint32_t nextStamp(std::uint32_t& counter, Stamps& a, Stamps& b) {
  if (++counter == 0) {
    for (auto& column : a) column.fill(0);
    for (auto& column : b) column.fill(0);
    counter = 1;
  }
  return counter;
}
}  // namespace

int VelmoraEngine::blanksOfRule(BlankRule rule, int col, int row, CellRef* out) const {
  int count = 0;
  if (isLineRule(rule)) {
    const int line = blankIndex_.lineOf(rule, col, row);
    const int here = BlankIndex::positionOf(rule, col, row);
    const int blanks = blankIndex_.blanksOn(rule, line);
    const std::uint8_t* positions = blankIndex_.positions(rule, line);
    const CellRef* cells = blankIndex_.cells(rule, line);
    for (int i = 0; i < blanks; ++i) {
      if (positions[i] != here) out[count++] = cells[i];
    }
  } else if (isFigureRule(rule)) {
    const int n = blankIndex_.order();
    for (int step = 0; step < geometry::kFigureArmSteps; ++step) {
      const geometry::Offset o = geometry::figureStep(rule, step);
      const int c = geometry::wrap(col + o.col, n);
      const int r = geometry::wrap(row + o.row, n);
      if (isBlank(puzzleGrid_[c][r]))
        out[count++] = CellRef{static_cast<std::int16_t>(c), static_cast<std::int16_t>(r)};
    }
  }
  return count;
}

int VelmoraEngine::blanksHolding(int col, int row, CellRef* out) const {
  int count = 0;
  for (const BlankRule rule : kLineRules) {
    const int line = blankIndex_.lineOf(rule, col, row);
    if (blankIndex_.ownMarksOn(rule, line) == 0) continue;
    const int here = BlankIndex::positionOf(rule, col, row);
    const int blanks = blankIndex_.blanksOn(rule, line);
    const std::uint8_t* positions = blankIndex_.positions(rule, line);
    const CellRef* cells = blankIndex_.cells(rule, line);
    for (int i = 0; i < blanks; ++i) {
      if (positions[i] != here && blankIndex_.ruleAt(cells[i].col, cells[i].row) == rule)
        out[count++] = cells[i];
    }
  }
  if (figureBlanksNow_ > 0) {
    // A figure blank holds the cell when the cell is one of its four steps.
    const int n = blankIndex_.order();
    for (BlankRule rule = BlankRule::CrossDiagonal; isFigureRule(rule); rule = nextRule(rule)) {
      for (int step = 0; step < geometry::kFigureArmSteps; ++step) {
        const geometry::Offset o = geometry::figureStep(rule, step);
        const int c = geometry::wrap(col - o.col, n);
        const int r = geometry::wrap(row - o.row, n);
        if (blankIndex_.ruleAt(c, r) == rule) {
          out[count++] = CellRef{static_cast<std::int16_t>(c), static_cast<std::int16_t>(r)};
        }
      }
    }
  }
  return count;
}

void VelmoraEngine::raiseLevels(int col, int row, bool wasBlank) {
  const BlankRule rule = blankIndex_.ruleAt(col, row);
  if (rule == BlankRule::None) {
    // Not a blank of any rule: nothing to keep levels for any more.
    levelsValid_ = false;
    return;
  }
  std::array<CellRef, 4 * kMaxOrder + 80> near{};
  std::int32_t required = 1;
  const int below = blanksOfRule(rule, col, row, near.data());
  for (int i = 0; i < below; ++i) required = std::max(required, level_[near[i].col][near[i].row] + 1);
  level_[col][row] = wasBlank ? std::max(level_[col][row], required) : required;

  const std::uint32_t stamp = nextStamp(levelStamp_, holdsCandidate_, stacked_);
  int top = 0;
  levelWork_[top++] = CellRef{static_cast<std::int16_t>(col), static_cast<std::int16_t>(row)};
  stacked_[col][row] = stamp;
  while (top > 0) {
    const CellRef cell = levelWork_[--top];
    stacked_[cell.col][cell.row] = 0;
    const std::int32_t height = level_[cell.col][cell.row];
    const int above = blanksHolding(cell.col, cell.row, near.data());
    for (int i = 0; i < above; ++i) {
      std::int32_t& other = level_[near[i].col][near[i].row];
      if (other > height) continue;
      other = height + 1;
      if (other > kLevelLimit) {
        // Only a circular dependency lifts a blank this high.
        levelsValid_ = false;
        return;
      }
      if (stacked_[near[i].col][near[i].row] != stamp) {
        stacked_[near[i].col][near[i].row] = stamp;
        levelWork_[top++] = near[i];
      }
    }
  }
}

bool VelmoraEngine::rejectThroughLevels(int candCol, int candRow, BlankRule candidateRule, int& tail) {
  std::array<CellRef, 4 * kMaxOrder + 80> near{};
  const int holders = blanksHolding(candCol, candRow, near.data());
  if (holders == 0) return false;
  const std::uint32_t stamp = nextStamp(levelStamp_, holdsCandidate_, stacked_);
  std::int32_t lowest = level_[near[0].col][near[0].row];
  for (int i = 0; i < holders; ++i) {
    holdsCandidate_[near[i].col][near[i].row] = stamp;
    lowest = std::min(lowest, level_[near[i].col][near[i].row]);
  }
  if (++searchNumber_ == 0) {
    for (auto& column : queuedIn_) column.fill(0);
    searchNumber_ = 1;
  }
  const std::uint32_t search = searchNumber_;

  // Follows a blank met on a line or figure; true when its own line or
  // figure holds the candidate, which closes the chain.
  auto follow = [&](CellRef cell) {
    if (queuedIn_[cell.col][cell.row] == search) return false;
    queuedIn_[cell.col][cell.row] = search;
    const bool closes = holdsCandidate_[cell.col][cell.row] == stamp;
    // A chain only descends: from here no holder of the candidate is reached.
    if (!closes && level_[cell.col][cell.row] <= lowest) return false;
    const BlankRule rule = blankIndex_.ruleAt(cell.col, cell.row);
    if (rule == BlankRule::None) return false;
    ++tail;
    queue_.col[tail] = cell.col;
    queue_.row[tail] = cell.row;
    queue_.rule[tail] = rule;
    return closes;
  };

  std::array<CellRef, kMaxOrder> line{};
  int count = blanksOfRule(candidateRule, candCol, candRow, line.data());
  for (int i = 0; i < count; ++i) {
    if (follow(line[i])) return true;
  }
  for (int head = 1; head <= tail; ++head) {
    count = blanksOfRule(queue_.rule[head], queue_.col[head], queue_.row[head], line.data());
    for (int i = 0; i < count; ++i) {
      if (follow(line[i])) return true;
    }
  }
  return false;
}

}  // namespace velmora
