// Geometry of the 24 blank rules: the unit steps of the four lines and the
// five cells of every figure, relative to the cell that carries the code.
// Shared by the step operations, the shape rules and the dependency index.
#pragma once

#include <array>
#include <cstddef>

#include "shared/state.h"

namespace velmora::geometry {

struct Offset {
  int col;
  int row;
};

// Unit steps of the lines, by code 1 … 4 (entry 0 unused).
inline constexpr std::array<Offset, 5> kLineSteps = {Offset{0, 0}, Offset{1, 0}, Offset{0, 1}, Offset{1, -1},
                                                     Offset{1, 1}};

constexpr Offset lineStep(BlankRule rule) { return kLineSteps[static_cast<std::size_t>(codeOf(rule))]; }

// The figure cells of codes 5 … 24 in visiting order, steps 0 … 4; step 4 is
// always the carrier itself. Entries 0 … 4 are unused.
inline constexpr std::array<std::array<Offset, 5>, 25> kFigures = {{
    {},
    {},
    {},
    {},
    {},
    // cross-diagonal: centre, upper-left, upper-right, lower-left, lower-right end
    {{{-1, -1}, {1, -1}, {1, 1}, {-1, 1}, {0, 0}}},
    {{{2, 0}, {2, 2}, {0, 2}, {1, 1}, {0, 0}}},
    {{{-2, 0}, {-2, 2}, {0, 2}, {-1, 1}, {0, 0}}},
    {{{0, -2}, {2, -2}, {2, 0}, {1, -1}, {0, 0}}},
    {{{0, -2}, {-2, -2}, {-2, 0}, {-1, -1}, {0, 0}}},
    // scattered cross-diagonal
    {{{-2, -2}, {2, -2}, {2, 2}, {-2, 2}, {0, 0}}},
    {{{4, 0}, {4, 4}, {0, 4}, {2, 2}, {0, 0}}},
    {{{-4, 0}, {-4, 4}, {0, 4}, {-2, 2}, {0, 0}}},
    {{{0, -4}, {4, -4}, {4, 0}, {2, -2}, {0, 0}}},
    {{{0, -4}, {-4, -4}, {-4, 0}, {-2, -2}, {0, 0}}},
    // cross-line: centre, top, left, right, bottom end
    {{{-1, 0}, {0, -1}, {1, 0}, {0, 1}, {0, 0}}},
    {{{0, 1}, {0, 2}, {-1, 1}, {1, 1}, {0, 0}}},
    {{{1, 0}, {2, 0}, {1, -1}, {1, 1}, {0, 0}}},
    {{{-1, 0}, {-2, 0}, {-1, -1}, {-1, 1}, {0, 0}}},
    {{{0, -1}, {0, -2}, {-1, -1}, {1, -1}, {0, 0}}},
    // scattered cross-line
    {{{-2, 0}, {0, -2}, {2, 0}, {0, 2}, {0, 0}}},
    {{{0, 2}, {0, 4}, {-2, 2}, {2, 2}, {0, 0}}},
    {{{2, 0}, {4, 0}, {2, -2}, {2, 2}, {0, 0}}},
    {{{-2, 0}, {-4, 0}, {-2, -2}, {-2, 2}, {0, 0}}},
    {{{0, -2}, {0, -4}, {-2, -2}, {2, -2}, {0, 0}}},
}};

// The cell of a figure at step 0 … 4, relative to the cell carrying the code.
constexpr Offset figureStep(BlankRule rule, int step) {
  return kFigures[static_cast<std::size_t>(codeOf(rule))][static_cast<std::size_t>(step)];
}

// The four figure cells other than the carrier are steps 0 … 3.
inline constexpr int kFigureArmSteps = 4;

// One correction per coordinate suffices: offsets lie within ±4 and n ≥ 5.
constexpr int wrap(int v, int n) { return v > n ? v - n : (v < 1 ? v + n : v); }

// A figure placement lies inside the square without wrapping.
constexpr bool figureFits(BlankRule rule, int col, int row, int n) {
  for (const Offset& o : kFigures[static_cast<std::size_t>(codeOf(rule))]) {
    const int c = col + o.col;
    const int r = row + o.row;
    if (c < 1 || c > n || r < 1 || r > n) return false;
  }
  return true;
}

}  // namespace velmora::geometry
