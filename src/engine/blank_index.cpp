/*
 * Keeps, for each line of each rule in kLineRules, a list of its blank cells sorted by position,
 * and a count of the blanks that carry that rule's own mark. A rebuild numbers the lines, empties
 * the lists and passes every cell through update, which calls insert and erase. Later changes need
 * update with the true old value, or lists and counts drift from the grid.
 */
#include "engine/blank_index.h"

namespace velmora {

void BlankIndex::rebuild(const Grid& grid, int n) {
  n_ = n;
  for (int col = 1; col <= n; ++col) {
    for (int row = 1; row <= n; ++row) {
      line_[at(BlankRule::Row)][col][row] = static_cast<std::uint8_t>(row - 1);
      line_[at(BlankRule::Column)][col][row] = static_cast<std::uint8_t>(col - 1);
      line_[at(BlankRule::BrokenAntiDiagonal)][col][row] = static_cast<std::uint8_t>((col + row) % n);
      // The remainder of a negative number is negative in C++, hence the added n: with n = 5,
      // column 1, row 3 gives -2, then 3.
      line_[at(BlankRule::BrokenMainDiagonal)][col][row] =
          static_cast<std::uint8_t>(((col - row) % n + n) % n);
      rule_[col][row] = BlankRule::None;
    }
  }
  for (const BlankRule rule : kLineRules) {
    for (int line = 0; line < n; ++line) {
      // Old entries may stay, since insert and erase read only below the count.
      count_[at(rule)][line] = 0;
      own_[at(rule)][line] = 0;
    }
  }
  // Row by row, column by column: every list fills in increasing position.
  for (int row = 1; row <= n; ++row) {
    for (int col = 1; col <= n; ++col) update(col, row, 0, grid[col][row]);
  }
}

void BlankIndex::update(int col, int row, double oldValue, double newValue) {
  const bool wasBlank = isBlank(oldValue);
  const bool nowBlank = isBlank(newValue);
  rule_[col][row] = nowBlank ? blankRuleOf(newValue) : BlankRule::None;
  const CellRef cell{static_cast<std::int16_t>(col), static_cast<std::int16_t>(row)};
  for (const BlankRule rule : kLineRules) {
    const int line = lineOf(rule, col, row);
    const int position = positionOf(rule, col, row);
    if (wasBlank && !nowBlank) erase(rule, line, position);
    if (!wasBlank && nowBlank) insert(rule, line, position, cell);
    // A blank that changes its mark stays listed, but moves between the own counts.
    if (oldValue == blankMark(rule)) --own_[at(rule)][line];
    if (newValue == blankMark(rule)) ++own_[at(rule)][line];
  }
}

void BlankIndex::insert(BlankRule rule, int line, int position, CellRef cell) {
  auto& list = pos_[at(rule)][line];
  auto& cells = cells_[at(rule)][line];
  int k = count_[at(rule)][line];
  // Inserting 3 into 2, 5 shifts 5 up and gives 2, 3, 5.
  while (k > 0 && list[k - 1] > position) {
    list[k] = list[k - 1];
    cells[k] = cells[k - 1];
    --k;
  }
  list[k] = static_cast<std::uint8_t>(position);
  cells[k] = cell;
  ++count_[at(rule)][line];
}

void BlankIndex::erase(BlankRule rule, int line, int position) {
  auto& list = pos_[at(rule)][line];
  auto& cells = cells_[at(rule)][line];
  const int count = count_[at(rule)][line];
  int k = 0;
  while (k < count && list[k] != position) ++k;
  if (k == count) return;
  for (; k + 1 < count; ++k) {
    list[k] = list[k + 1];
    cells[k] = cells[k + 1];
  }
  --count_[at(rule)][line];
}

}  // namespace velmora
