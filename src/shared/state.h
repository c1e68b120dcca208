// The grids, rules and enumerations that every layer shares.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <iosfwd>

namespace velmora {

// Grids are indexed (column, row), both 0 … 103; only 1 … n is used.
inline constexpr int kGridBound = 104;
// The smallest order of a complete square; the largest a batch run accepts,
// and so the length of the search queue.
inline constexpr int kSmallestOrder = 5;
inline constexpr int kMaxOrder = 101;
inline constexpr int kQueueLength = kMaxOrder * kMaxOrder + 1;
inline constexpr int kRuleCount = 24;

using Grid = std::array<std::array<double, kGridBound>, kGridBound>;

// An unfilled cell of the square while it is built.
inline constexpr double emptyCell = 1e200;

// The value of a blank cell that rule k solves: 10^(199+k), exact as the
// compiler's correctly rounded literal.
inline constexpr std::array<double, kRuleCount + 1> kBlankMarks = {
    0.0,   1e200, 1e201, 1e202, 1e203, 1e204, 1e205, 1e206, 1e207, 1e208, 1e209, 1e210, 1e211,
    1e212, 1e213, 1e214, 1e215, 1e216, 1e217, 1e218, 1e219, 1e220, 1e221, 1e222, 1e223};

// The line or five-cell figure that solves a blank. Within each shape group
// the five codes are the placements of the shape that hold the blank: the
// blank is the centre, then an arm end (for the X shapes the upper-left,
// upper-right, lower-left or lower-right one, for the plus shapes the top,
// left, right or bottom one). Codes 5 … 24 serve 5 × 5 squares only.
enum class BlankRule : std::int8_t {
  None = 0,
  Row = 1,
  Column = 2,
  BrokenAntiDiagonal = 3,
  BrokenMainDiagonal = 4,
  CrossDiagonal = 5,  // an X of five cells, arms one cell long
  CrossDiagonalUpperLeft,
  CrossDiagonalUpperRight,
  CrossDiagonalLowerLeft,
  CrossDiagonalLowerRight,
  ScatteredCrossDiagonal = 10,  // the X with arms two cells long
  ScatteredCrossDiagonalUpperLeft,
  ScatteredCrossDiagonalUpperRight,
  ScatteredCrossDiagonalLowerLeft,
  ScatteredCrossDiagonalLowerRight,
  CrossLine = 15,  // a plus of five cells
  CrossLineTop,
  CrossLineLeft,
  CrossLineRight,
  CrossLineBottom,
  ScatteredCrossLine = 20,  // the plus with arms two cells long
  ScatteredCrossLineTop,
  ScatteredCrossLineLeft,
  ScatteredCrossLineRight,
  ScatteredCrossLineBottom,
};

// The four lines, and the first rule of each group of five-cell shapes, in
// the order in which the blank phase takes them.
inline constexpr std::array<BlankRule, 4> kLineRules = {
    BlankRule::Row, BlankRule::Column, BlankRule::BrokenAntiDiagonal, BlankRule::BrokenMainDiagonal};
inline constexpr std::array<BlankRule, 4> kShapeGroups = {
    BlankRule::CrossDiagonal, BlankRule::ScatteredCrossDiagonal, BlankRule::CrossLine,
    BlankRule::ScatteredCrossLine};
// The placements of a shape that hold a given cell, one code each.
inline constexpr int kPlacementsPerShape = 5;

// A search queue entry that holds no blank.
inline constexpr BlankRule kFreeQueueEntry = static_cast<BlankRule>(-1);

constexpr int codeOf(BlankRule rule) { return static_cast<int>(rule); }
// The rule of a code 1 … 24; None for anything else.
constexpr BlankRule ruleOfCode(int code) {
  return code >= 1 && code <= kRuleCount ? static_cast<BlankRule>(code) : BlankRule::None;
}
constexpr bool isLineRule(BlankRule rule) { return codeOf(rule) >= 1 && codeOf(rule) <= 4; }
constexpr bool isFigureRule(BlankRule rule) { return codeOf(rule) >= 5 && codeOf(rule) <= kRuleCount; }
// The rule k placements further on in the same order of codes.
constexpr BlankRule nextRule(BlankRule rule, int k = 1) { return static_cast<BlankRule>(codeOf(rule) + k); }

constexpr double blankMark(BlankRule rule) { return kBlankMarks.at(static_cast<std::size_t>(codeOf(rule))); }

// A puzzle cell is blank from 1E+200 up; which rule solves it is read only by
// an exact match with one of the 24 marks.
constexpr bool isBlank(double cell) { return cell >= emptyCell; }

// None when the cell holds no exact blank mark.
constexpr BlankRule blankRuleOf(double cell) {
  for (std::size_t k = 1; k < kBlankMarks.size(); ++k) {
    if (cell == kBlankMarks[k]) return static_cast<BlankRule>(k);
  }
  return BlankRule::None;
}

// The interrupt field through which handlers that run at event points talk to
// a running operation.
enum class RunState : std::int8_t {
  Running = 0,
  Puzzle = 2,  // a puzzle is being blanked or waits for answers
  Stop = -1,
  NextSquare = -7,
};

// How a batch run's request to its printer ended: done, failed (the problem
// told in words for the user), or given up because the run was stopped while
// the request waited for the print system.
enum class PrintOutcome : std::int8_t {
  Done = 0,
  Failed = 1,
  Stopped = 2,
};

enum class PrintMode : std::int8_t {
  Completed = 0,  // "Print only completed Squares"
  Puzzles = 1,    // "Print only Puzzles"
  Both = 2,       // "Print both Puzzles and Answers"
};

// How the blank phase picks among the rules that could solve a cell.
enum class DifficultyLevel : std::int8_t {
  Easy = 1,         // any of them
  Challenging = 3,  // one whose line or figure holds the most blanks
};

// The level of one group of five-cell shape rules.
enum class PropertyLevel : std::int8_t {
  Off = 0,
  OnlyMain = 1,  // the shape must lie inside the square
  All = 2,       // the shape may wrap around the edges
};

// Names for messages and test output ("Stop", "Both", …).
std::ostream& operator<<(std::ostream& os, BlankRule rule);
std::ostream& operator<<(std::ostream& os, RunState state);
std::ostream& operator<<(std::ostream& os, PrintMode mode);
std::ostream& operator<<(std::ostream& os, DifficultyLevel level);
std::ostream& operator<<(std::ostream& os, PropertyLevel level);

}  // namespace velmora
