// An independent solver for puzzles made by the engine: it knows the lines and
// five-cell shapes of the 24 blank rules from their centres and arms, and solves,
// over and over, any blank whose own line or shape holds no other unsolved
// blank. A puzzle is solvable without circular reasoning exactly when this
// solves every blank.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "shared/state.h"

namespace velmora::testsupport {

using Cell = std::pair<int, int>;  // (column, row), each 1 … n

// Every cell of the line or shape of a rule code carried by a cell, the
// carrier included, wrapped into 1 … n.
std::vector<Cell> ruleCells(int code, int col, int row, int n);

struct SolveResult {
  int blanks = 0;
  int solved = 0;
  // Blanks that no rule could solve, in row order; empty when all solved.
  std::vector<Cell> stuck;
  bool allSolved() const { return solved == blanks; }
};

// Solves the blanks of a puzzle (cells 1 … n) by their own rules.
SolveResult propagate(const Grid& puzzle, int n);

// Grids in tests: one line of n characters per row, top row first. '.' is
// a number; a letter is a blank of rule 1 … 24 ('a' = 1 … 'x' = 24, so the
// letter's place in the alphabet is the code), a digit 1 … 9 the same rule.
void readGrid(const std::vector<std::string>& rows, Grid& grid);

}  // namespace velmora::testsupport
