#include "engine/blank_index.h"

namespace velmora {

int BlankIndex::lineOf(int code, int col, int row) const {
  switch (code) {
    case 1:
      return row - 1;
    case 2:
      return col - 1;
    case 3:
      return (col + row) % n_;
    default:
      return ((col - row) % n_ + n_) % n_;
  }
}

void BlankIndex::cellAt(int code, int line, int position, int& col, int& row) const {
  switch (code) {
    case 1:
      col = position;
      row = line + 1;
      return;
    case 2:
      col = line + 1;
      row = position;
      return;
    case 3:
      col = position;
      row = wrapIndex(line - position);
      return;
    default:
      col = position;
      row = wrapIndex(position - line);
      return;
  }
}

void BlankIndex::rebuild(const Grid& grid, int n) {
  n_ = n;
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
  for (int code = 1; code <= 4; ++code) {
    const int line = lineOf(code, col, row);
    const int position = positionOf(code, col, row);
    if (wasBlank && !nowBlank) erase(code, line, position);
    if (!wasBlank && nowBlank) insert(code, line, position);
    if (oldValue == blankMark(code)) --own_[code][line];
    if (newValue == blankMark(code)) ++own_[code][line];
  }
}

void BlankIndex::insert(int code, int line, int position) {
  auto& list = pos_[code][line];
  int k = count_[code][line];
  while (k > 0 && list[k - 1] > position) {
    list[k] = list[k - 1];
    --k;
  }
  list[k] = static_cast<std::uint8_t>(position);
  ++count_[code][line];
}

void BlankIndex::erase(int code, int line, int position) {
  auto& list = pos_[code][line];
  const int count = count_[code][line];
  int k = 0;
  while (k < count && list[k] != position) ++k;
  if (k == count) return;
  for (; k + 1 < count; ++k) list[k] = list[k + 1];
  --count_[code][line];
}

}  // namespace velmora
