// An index of the blanks of puzzleGrid by line, kept beside the grid while a
// blank phase runs so that a dependency test follows only blanks and a
// candidate evaluation counts a line without walking it. puzzleGrid stays the
// one truth: the index is rebuilt from it and told of every change.
#pragma once

#include <array>
#include <cstdint>

#include "shared/state.h"

namespace velmora {

class BlankIndex {
 public:
  // Reads every cell 1 … n of the grid.
  void rebuild(const Grid& grid, int n);
  // A cell of the grid changes from oldValue to newValue.
  void update(int col, int row, double oldValue, double newValue);

  int order() const { return n_; }
  // The line of code 1 … 4 through a cell, as 0 … n − 1.
  int lineOf(int code, int col, int row) const;
  // Where a cell lies along lines of a code: its column, for columns its row.
  static int positionOf(int code, int col, int row) { return code == 2 ? row : col; }
  // The cell of a line at a position.
  void cellAt(int code, int line, int position, int& col, int& row) const;

  // Blanks of any code on a line, and how many carry the line's own mark.
  int blanksOn(int code, int line) const { return count_[code][line]; }
  int ownMarksOn(int code, int line) const { return own_[code][line]; }
  // The positions of the blanks on a line, in increasing order.
  const std::uint8_t* positions(int code, int line) const { return pos_[code][line].data(); }

 private:
  void insert(int code, int line, int position);
  void erase(int code, int line, int position);
  int wrapIndex(int v) const { return ((v - 1) % n_ + n_) % n_ + 1; }

  int n_ = 0;
  std::array<std::array<std::int16_t, kMaxOrder>, 5> count_{};
  std::array<std::array<std::int16_t, kMaxOrder>, 5> own_{};
  std::array<std::array<std::array<std::uint8_t, kMaxOrder>, kMaxOrder>, 5> pos_{};
};

}  // namespace velmora
