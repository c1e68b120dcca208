// An index of the blanks of puzzleGrid by line, kept beside the grid while a
// blank phase runs so that a dependency test follows only blanks and a
// candidate evaluation counts a line without walking it. puzzleGrid stays the
// one truth: the index is rebuilt from it and told of every change.
#pragma once

#include <array>
#include <cstdint>

#include "shared/state.h"

namespace velmora {

struct CellRef {
  std::int16_t col;
  std::int16_t row;
};

class BlankIndex {
 public:
  // Reads every cell 1 … n of the grid.
  void rebuild(const Grid& grid, int n);
  // A cell of the grid changes from oldValue to newValue.
  void update(int col, int row, double oldValue, double newValue);

  int order() const { return n_; }
  // The line of code 1 … 4 through a cell, as 0 … n − 1.
  int lineOf(int code, int col, int row) const { return line_[code][col][row]; }
  // Where a cell lies along lines of a code: its column, for columns its row.
  static int positionOf(int code, int col, int row) { return code == 2 ? row : col; }
  // The rule of a blank cell (0 for a cell that holds no blank mark).
  int ruleAt(int col, int row) const { return rule_[col][row]; }

  // Blanks of any code on a line, and how many carry the line's own mark.
  int blanksOn(int code, int line) const { return count_[code][line]; }
  int ownMarksOn(int code, int line) const { return own_[code][line]; }
  // The positions of the blanks on a line, in increasing order, and their
  // cells in the same order.
  const std::uint8_t* positions(int code, int line) const { return pos_[code][line].data(); }
  const CellRef* cells(int code, int line) const { return cells_[code][line].data(); }

 private:
  void insert(int code, int line, int position, CellRef cell);
  void erase(int code, int line, int position);

  int n_ = 0;
  std::array<std::array<std::array<std::uint8_t, kGridBound>, kGridBound>, 5> line_{};
  std::array<std::array<std::uint8_t, kGridBound>, kGridBound> rule_{};
  std::array<std::array<std::int16_t, kMaxOrder>, 5> count_{};
  std::array<std::array<std::int16_t, kMaxOrder>, 5> own_{};
  std::array<std::array<std::array<std::uint8_t, kMaxOrder>, kMaxOrder>, 5> pos_{};
  std::array<std::array<std::array<CellRef, kMaxOrder>, kMaxOrder>, 5> cells_{};
};

}  // namespace velmora
