// An index of the blanks of the puzzle by line, kept beside the grid while a
// blank phase runs so that a dependency test follows only blanks and a
// candidate evaluation counts a line without walking it. The puzzle grid stays the
// one truth: the index is rebuilt from it and told of every change.
#pragma once

#include <array>
#include <cstddef>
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
  // The line of a line rule through a cell, as 0 … n − 1.
  int lineOf(BlankRule rule, int col, int row) const { return line_[at(rule)][col][row]; }
  // Where a cell lies along the lines of a rule: its column, for columns its
  // row.
  static int positionOf(BlankRule rule, int col, int row) { return rule == BlankRule::Column ? row : col; }
  // The rule of a blank cell (None for a cell that holds no blank mark).
  BlankRule ruleAt(int col, int row) const { return rule_[col][row]; }

  // Blanks of any rule on a line, and how many carry the line's own mark.
  int blanksOn(BlankRule rule, int line) const { return count_[at(rule)][line]; }
  int ownMarksOn(BlankRule rule, int line) const { return own_[at(rule)][line]; }
  // The positions of the blanks on a line, in increasing order, and their
  // cells in the same order.
  const std::uint8_t* positions(BlankRule rule, int line) const { return pos_[at(rule)][line].data(); }
  const CellRef* cells(BlankRule rule, int line) const { return cells_[at(rule)][line].data(); }

 private:
  static std::size_t at(BlankRule rule) { return static_cast<std::size_t>(codeOf(rule)); }
  void insert(BlankRule rule, int line, int position, CellRef cell);
  void erase(BlankRule rule, int line, int position);

  int n_ = 0;
  std::array<std::array<std::array<std::uint8_t, kGridBound>, kGridBound>, 5> line_{};
  std::array<std::array<BlankRule, kGridBound>, kGridBound> rule_{};
  std::array<std::array<std::int16_t, kMaxOrder>, 5> count_{};
  std::array<std::array<std::int16_t, kMaxOrder>, 5> own_{};
  std::array<std::array<std::array<std::uint8_t, kMaxOrder>, kMaxOrder>, 5> pos_{};
  std::array<std::array<std::array<CellRef, kMaxOrder>, kMaxOrder>, 5> cells_{};
};

}  // namespace velmora
