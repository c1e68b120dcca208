#include "engine/blank_index.h"

namespace velmora {

void BlankIndex::rebuild(const Grid& grid, int n) {
  n_ = n;
  for (int col = 1; col <= n; ++col) {
    for (int row = 1; row <= n; ++row) {
      line_[1][col][row] = static_cast<std::uint8_t>(row - 1);
      line_[2][col][row] = static_cast<std::uint8_t>(col - 1);
      line_[3][col][row] = static_cast<std::uint8_t>((col + row) % n);
      line_[4][col][row] = static_cast<std::uint8_t>(((col - row) % n + n) % n);
      rule_[col][row] = 0;
    }
  }
  for (int code = 1; code <= 4; ++code) {
    for (int line = 0; line < n; ++line) {
      count_[code][line] = 0;
      own_[code][line] = 0;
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
  rule_[col][row] = static_cast<std::uint8_t>(nowBlank ? blankRuleOf(newValue) : 0);
  const CellRef cell{static_cast<std::int16_t>(col), static_cast<std::int16_t>(row)};
  for (int code = 1; code <= 4; ++code) {
    const int line = lineOf(code, col, row);
    const int position = positionOf(code, col, row);
    if (wasBlank && !nowBlank) erase(code, line, position);
    if (!wasBlank && nowBlank) insert(code, line, position, cell);
    if (oldValue == blankMark(code)) --own_[code][line];
    if (newValue == blankMark(code)) ++own_[code][line];
  }
}

void BlankIndex::insert(int code, int line, int position, CellRef cell) {
  auto& list = pos_[code][line];
  auto& cells = cells_[code][line];
  int k = count_[code][line];
  while (k > 0 && list[k - 1] > position) {
    list[k] = list[k - 1];
    cells[k] = cells[k - 1];
    --k;
  }
  list[k] = static_cast<std::uint8_t>(position);
  cells[k] = cell;
  ++count_[code][line];
}

void BlankIndex::erase(int code, int line, int position) {
  auto& list = pos_[code][line];
  auto& cells = cells_[code][line];
  const int count = count_[code][line];
  int k = 0;
  while (k < count && list[k] != position) ++k;
  if (k == count) return;
  for (; k + 1 < count; ++k) {
    list[k] = list[k + 1];
    cells[k] = cells[k + 1];
  }
  --count_[code][line];
}

}  // namespace velmora
