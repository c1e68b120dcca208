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

// Walks the line or figure of a code from its carrier the way every walker
// of the engine does: a line by its unit step from wherever the walker
// stands, a figure by the cell of each step from the carrier; each cell
// wrapped, column then row, until back on the carrier.
Cells walk(int n, int code, int col, int row) {
  const BlankRule rule = ruleOfCode(code);
  int c = col;
  int r = row;
  Cells cells;
  for (int step = 0; step <= n; ++step) {
    if (isLineRule(rule)) {
      c += geometry::lineStep(rule).col;
      r += geometry::lineStep(rule).row;
    } else {
      c = col + geometry::figureStep(rule, step).col;
      r = row + geometry::figureStep(rule, step).row;
    }
    c = geometry::wrap(c, n);
    r = geometry::wrap(r, n);
    cells.emplace_back(c, r);
    if (c == col && r == row) break;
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
  EXPECT_EQ(walk(c.n, c.code, c.col, c.row), c.cells);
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
  EXPECT_EQ(walk(5, 9, 1, 1), (Cells{{1, 4}, {4, 4}, {4, 1}, {5, 5}, {1, 1}}));
}

TEST(RuleWalk, EveryCodeMatchesItsShapeBuiltFromCentreAndArms) {
  // The solver's geometry is built from each shape's centre and arm ends,
  // not from the engine's table.
  for (int n : {5, 7, 11}) {
    for (int code = 1; code <= 24; ++code) {
      for (int col = 1; col <= n; ++col) {
        for (int row = 1; row <= n; ++row) {
          Cells walked = walk(n, code, col, row);
          Cells shape = testsupport::ruleCells(code, col, row, n);
          std::sort(walked.begin(), walked.end());
          std::sort(shape.begin(), shape.end());
          ASSERT_EQ(walked, shape) << "n " << n << " code " << code << " at " << col << "," << row;
        }
      }
    }
  }
}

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
