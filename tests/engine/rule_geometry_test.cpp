#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "case_names.h"
#include "core/propagation_solver.h"
#include "engine/engine.h"
#include "engine/rule_geometry.h"

namespace velmora {
namespace {

using Cells = std::vector<std::pair<int, int>>;

// Walks the line or figure of a code from its carrier the way every caller
// does: one step, raise walkSteps, wrap column then row, until back.
Cells walk(VelmoraEngine& e, int n, int code, int col, int row) {
  e.squareSize = n;
  e.ruleCode = ruleOfCode(code);
  e.baseCol = col;
  e.baseRow = row;
  e.curCol = col;
  e.curRow = row;
  e.walkSteps = 0;
  Cells cells;
  for (int guard = 0; guard <= n; ++guard) {
    e.stepAlongRule();
    e.walkSteps = e.walkSteps + 1;
    e.curCol = geometry::wrap(e.curCol, e.squareSize);
    e.curRow = geometry::wrap(e.curRow, e.squareSize);
    cells.emplace_back(static_cast<int>(e.curCol), static_cast<int>(e.curRow));
    if (e.curCol == col && e.curRow == row) break;
  }
  return cells;
}

struct WalkCase {
  const char* name;
  int n;
  int code;
  int col;
  int row;
  Cells cells;
};

void PrintTo(const WalkCase& c, std::ostream* os) { *os << c.name; }

class RuleWalk : public ::testing::TestWithParam<WalkCase> {};

TEST_P(RuleWalk, VisitsTheCellsOfTheRuleInOrderAndEndsOnTheCarrier) {
  const WalkCase& c = GetParam();
  VelmoraEngine e;
  EXPECT_EQ(walk(e, c.n, c.code, c.col, c.row), c.cells);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Examples, RuleWalk, ::testing::Values(
    WalkCase{"AntiDiagonalFromTopLeft",            5, 3,  1, 1, {{2, 5}, {3, 4}, {4, 3}, {5, 2}, {1, 1}}},
    WalkCase{"MainDiagonalOfSeven",                7, 4,  3, 3, {{4, 4}, {5, 5}, {6, 6}, {7, 7}, {1, 1}, {2, 2}, {3, 3}}},
    WalkCase{"CrossDiagonalCentreAtCorner",        5, 5,  1, 1, {{5, 5}, {2, 5}, {2, 2}, {5, 2}, {1, 1}}},
    WalkCase{"ScatteredCrossDiagonalUpperLeftEnd", 5, 11, 5, 5, {{4, 5}, {4, 4}, {5, 4}, {2, 2}, {5, 5}}},
    WalkCase{"RowWrapsPastTheLastColumn",          5, 1,  4, 2, {{5, 2}, {1, 2}, {2, 2}, {3, 2}, {4, 2}}},
    WalkCase{"ColumnWrapsPastTheLastRow",          5, 2,  3, 5, {{3, 1}, {3, 2}, {3, 3}, {3, 4}, {3, 5}}},
    WalkCase{"CrossLineBottomEndWrapsTheRow",      5, 19, 1, 1, {{1, 5}, {1, 4}, {5, 5}, {2, 5}, {1, 1}}},
    WalkCase{"ScatteredCrossLineRightEnd",         7, 23, 2, 4, {{7, 4}, {5, 4}, {7, 2}, {7, 6}, {2, 4}}}),
    test::CaseName());
// clang-format on

TEST(RuleWalk, WrapsTheColumnBeforeTheRow) {
  // Code 9 from (1, 1): step 1 is (−1, −1) unwrapped, both coordinates
  // corrected by one n each.
  VelmoraEngine e;
  EXPECT_EQ(walk(e, 5, 9, 1, 1), (Cells{{1, 4}, {4, 4}, {4, 1}, {5, 5}, {1, 1}}));
}

TEST(RuleWalk, EveryCodeMatchesItsShapeBuiltFromCentreAndArms) {
  // The solver's geometry is built from each shape's centre and arm ends,
  // not from the engine's table.
  VelmoraEngine e;
  for (int n : {5, 7, 11}) {
    for (int code = 1; code <= 24; ++code) {
      for (int col = 1; col <= n; ++col) {
        for (int row = 1; row <= n; ++row) {
          Cells walked = walk(e, n, code, col, row);
          Cells shape = testsupport::ruleCells(code, col, row, n);
          std::sort(walked.begin(), walked.end());
          std::sort(shape.begin(), shape.end());
          ASSERT_EQ(walked, shape) << "n " << n << " code " << code << " at " << col << "," << row;
        }
      }
    }
  }
}

TEST(StepOperations, LineCodesStepFromWhereverTheWalkerStands) {
  VelmoraEngine e;
  e.ruleCode = ruleOfCode(2);
  e.baseCol = 1;
  e.baseRow = 1;
  e.curCol = 3;
  e.curRow = 4;
  for (int steps : {0, 3, 7, -1}) {
    e.walkSteps = steps;
    e.stepAlongRule();
  }
  EXPECT_EQ(e.curCol, 3);
  EXPECT_EQ(e.curRow, 8);  // unwrapped: the walker wraps, not the step
  EXPECT_EQ(e.walkSteps, -1);
}

TEST(StepOperations, FigureStepsAreTakenFromTheCarrierUnwrapped) {
  VelmoraEngine e;
  e.ruleCode = ruleOfCode(14);
  e.baseCol = 2;
  e.baseRow = 3;
  e.walkSteps = 1;
  e.stepAlongRule();
  EXPECT_EQ(e.curCol, -2);
  EXPECT_EQ(e.curRow, -1);
  e.refRule = ruleOfCode(14);
  e.refCol = 2;
  e.refRow = 3;
  e.walkSteps = 3;
  e.stepAlongSeedFigure();
  EXPECT_EQ(e.walkCol, 0);
  EXPECT_EQ(e.walkRow, 1);
}

// stepAlongSeedFigure steps through figures only, stepAlongRule through lines too; both
// take figure steps 0 … 4 of codes 5 … 24 only.
struct NoChangeCase {
  const char* name;
  int rule;  // a code outside 1 … 24 as well, as a field could hold it
  int steps;
};

void PrintTo(const NoChangeCase& c, std::ostream* os) { *os << c.name; }

class StepOutsideItsRange : public ::testing::TestWithParam<NoChangeCase> {};

TEST_P(StepOutsideItsRange, ChangesNothing) {
  VelmoraEngine e;
  e.refRule = static_cast<BlankRule>(GetParam().rule);
  e.ruleCode = static_cast<BlankRule>(GetParam().rule);
  e.walkSteps = GetParam().steps;
  e.refCol = 3;
  e.refRow = 3;
  e.baseCol = 3;
  e.baseRow = 3;
  e.walkCol = 9;
  e.walkRow = 8;
  e.stepAlongSeedFigure();
  EXPECT_EQ(e.walkCol, 9);
  EXPECT_EQ(e.walkRow, 8);
  if (GetParam().rule > 4 || GetParam().rule < 1) {
    e.curCol = 7;
    e.curRow = 6;
    e.stepAlongRule();
    EXPECT_EQ(e.curCol, 7);
    EXPECT_EQ(e.curRow, 6);
  }
  EXPECT_EQ(e.walkSteps, GetParam().steps);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Cases, StepOutsideItsRange, ::testing::Values(
    NoChangeCase{"row_in_the_figure_walk", 1, 0},
    NoChangeCase{"column_in_the_figure_walk", 2, 2},
    NoChangeCase{"anti_diagonal_in_the_figure_walk", 3, 1},
    NoChangeCase{"main_diagonal_in_the_figure_walk", 4, 4},
    NoChangeCase{"figure_step_after_the_carrier", 5, 5},
    NoChangeCase{"negative_figure_step", 12, -1},
    NoChangeCase{"no_rule", 0, 1},
    NoChangeCase{"code_after_the_last_rule", 25, 1}),
    test::CaseName());
// clang-format on

// Where a placement fits inside the square without wrapping, as ranges of
// the candidate's column and row (n written as 0, n − k as −k).
struct FitRow {
  int code;
  int colFrom, colTo, rowFrom, rowTo;
};

TEST(PlacementFit, FollowsTheRangesOfEveryCode) {
  const FitRow table[] = {
      // clang-format off
      {5,  2, -1, 2, -1},
      {6,  1, -2, 1, -2},
      {7,  3, 0,  1, -2},
      {8,  1, -2, 3, 0},
      {9,  3, 0,  3, 0},
      {10, 3, -2, 3, -2},
      {11, 1, -4, 1, -4},
      {12, 5, 0,  1, -4},
      {13, 1, -4, 5, 0},
      {14, 5, 0,  5, 0},
      {15, 2, -1, 2, -1},
      {16, 2, -1, 1, -2},
      {17, 1, -2, 2, -1},
      {18, 3, 0,  2, -1},
      {19, 2, -1, 3, 0},
      {20, 3, -2, 3, -2},
      {21, 3, -2, 1, -4},
      {22, 1, -4, 3, -2},
      {23, 5, 0,  3, -2},
      {24, 3, -2, 5, 0},
      // clang-format on
  };
  for (int n : {5, 7}) {
    auto bound = [n](int v) { return v <= 0 ? n + v : v; };
    for (const FitRow& f : table) {
      for (int col = 1; col <= n; ++col) {
        for (int row = 1; row <= n; ++row) {
          const bool expected = col >= bound(f.colFrom) && col <= bound(f.colTo) && row >= bound(f.rowFrom) &&
                                row <= bound(f.rowTo);
          EXPECT_EQ(geometry::figureFits(ruleOfCode(f.code), col, row, n), expected)
              << "code " << f.code << " at " << col << "," << row << " n " << n;
        }
      }
    }
  }
}

}  // namespace
}  // namespace velmora
