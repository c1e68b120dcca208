#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/propagation_solver.h"
#include "engine/engine.h"

namespace velmora {
namespace {

const std::vector<std::string> kEmpty = {".....", ".....", ".....", ".....", "....."};

void setUp(VelmoraEngine& e, const std::vector<std::string>& grid, int col, int row) {
  e.squareSize = static_cast<double>(grid.size());
  testsupport::readGrid(grid, e.puzzleGrid);
  e.baseCol = col;
  e.baseRow = row;
}

// --- first fit ---

TEST(FirstFitShapes, OnlyFittingPlacementsAreTriedAtLevelOne) {
  VelmoraEngine e;
  setUp(e, kEmpty, 1, 1);
  e.crossDiagonalsProperty = PropertyLevel::OnlyMain;
  e.scatteredCrossDiagonalsProperty = PropertyLevel::OnlyMain;
  e.crossLinesProperty = PropertyLevel::OnlyMain;
  e.scatteredCrossLinesProperty = PropertyLevel::OnlyMain;
  e.d1scline();
  e.d1scline2();
  EXPECT_FALSE(isBlank(e.puzzleGrid[1][1]));
  EXPECT_EQ(e.shapeRuleApplied, 0);
  e.d1scross();
  EXPECT_EQ(e.puzzleGrid[1][1], blankMark(6));
  EXPECT_EQ(e.shapeRuleApplied, 1);
  e.d1scross2();
  EXPECT_EQ(e.puzzleGrid[1][1], blankMark(11));
  EXPECT_EQ(e.baseCol, 1);
  EXPECT_EQ(e.baseRow, 1);
}

TEST(FirstFitShapes, AnOwnMarkOnTheOnlyFittingPlacementLeavesTheCellAlone) {
  VelmoraEngine e;
  setUp(e, {".....", ".....", "..f..", ".....", "....."}, 1, 1);  // (3, 3) holds code 6
  e.crossDiagonalsProperty = PropertyLevel::OnlyMain;
  e.d1scross();
  EXPECT_FALSE(isBlank(e.puzzleGrid[1][1]));
  EXPECT_EQ(e.shapeRuleApplied, 0);
}

TEST(FirstFitShapes, PlacementsWithTheirOwnMarkAreSkippedWithoutATest) {
  VelmoraEngine e;
  setUp(e, {".....", ".e...", ".....", ".....", "....f"}, 3, 3);  // (2, 2) code 5, (5, 5) code 6
  e.crossDiagonalsProperty = PropertyLevel::All;
  e.ruleCode = 0;
  e.d1scross();
  EXPECT_EQ(e.puzzleGrid[3][3], blankMark(7));
  EXPECT_EQ(e.ruleCode, 7);  // one test only, for code 7
}

TEST(FirstFitShapes, TakesThePlacementAfterTheRejectedOnes) {
  VelmoraEngine e;
  // (2, 2) and (4, 4) solved by the main diagonal through (3, 3): codes 5 and
  // 6 hold one of them and are rejected; code 7 holds neither.
  setUp(e, {".....", ".4...", ".....", "...4.", "....."}, 3, 3);
  e.crossDiagonalsProperty = PropertyLevel::All;
  e.d1scross();
  EXPECT_EQ(e.puzzleGrid[3][3], blankMark(7));
  EXPECT_EQ(e.shapeRuleApplied, 1);
}

TEST(FirstFitShapes, EveryPlacementRejectedLeavesEverythingAsItWas) {
  VelmoraEngine e;
  setUp(e, {".....", ".4.3.", ".....", ".3.4.", "....."}, 3, 3);
  const Grid before = e.puzzleGrid;
  e.crossDiagonalsProperty = PropertyLevel::All;
  e.d1scross();
  EXPECT_EQ(e.puzzleGrid, before);
  EXPECT_EQ(e.shapeRuleApplied, 0);
}

TEST(FirstFitShapes, ALaterShapeMarksTheCellAgain) {
  VelmoraEngine e;
  setUp(e, kEmpty, 3, 3);
  e.scatteredCrossDiagonalsProperty = PropertyLevel::All;
  e.crossLinesProperty = PropertyLevel::All;
  e.d1scross2();
  EXPECT_EQ(e.puzzleGrid[3][3], blankMark(10));
  e.puzzleGrid[3][3] = blankMark(10);
  e.d1scline();
  EXPECT_EQ(e.puzzleGrid[3][3], blankMark(15));
}

TEST(FirstFitShapes, WrapsThePlacementAtLevelTwo) {
  // Code 5 at (1, 1): (5, 5), (2, 5), (2, 2), (5, 2) with it. An own mark at
  // (5, 5) pushes the choice to code 6.
  VelmoraEngine e;
  setUp(e, {".....", ".....", ".....", ".....", "....e"}, 1, 1);
  e.crossDiagonalsProperty = PropertyLevel::All;
  e.d1scross();
  EXPECT_EQ(e.puzzleGrid[1][1], blankMark(6));
}

// --- evaluate all ---

struct Measured {
  double feasible[25];
  double count[25];
  double failed[25];
};

Measured measuredOf(const VelmoraEngine& e) {
  Measured m{};
  for (int k = 1; k <= 24; ++k) {
    m.feasible[k] = e.ruleFeasible[k];
    m.count[k] = e.ruleBlankCount[k];
    m.failed[k] = e.ruleFailed[k];
  }
  return m;
}

TEST(EvaluateAllShapes, LevelOneAtACornerMeasuresOnlyTheFittingPlacement) {
  VelmoraEngine e;
  setUp(e, kEmpty, 1, 1);
  e.crossDiagonalsProperty = PropertyLevel::OnlyMain;
  e.scatteredCrossLinesProperty = PropertyLevel::OnlyMain;
  e.d2scross();
  EXPECT_EQ(e.ruleFeasible[6], 1);
  for (int k : {5, 7, 8}) {
    EXPECT_EQ(e.ruleFailed[k], 1) << k;
    EXPECT_EQ(e.ruleFeasible[k], 0) << k;
  }
  EXPECT_EQ(e.ruleFailed[9], 0);  // the last placement does not fit: the procedure ends
  e.ruleFailed[9] = 1;
  e.d2scross();
  EXPECT_EQ(e.ruleFailed[9], 1);
  e.d2scline2();
  for (int k = 20; k <= 24; ++k) EXPECT_EQ(e.ruleFailed[k], 1) << k;
  EXPECT_EQ(e.lineBlankCount, 0);
}

TEST(EvaluateAllShapes, TiesStoreTheCountAndLowerCountsDoNot) {
  VelmoraEngine e;
  setUp(e, {".....", ".a...", ".....", "...o.", "....a"}, 3, 3);
  e.crossDiagonalsProperty = PropertyLevel::All;
  e.d2scross();
  const Measured m = measuredOf(e);
  const double counts[] = {2, 2, 0, 0, 0};
  for (int k = 5; k <= 9; ++k) {
    EXPECT_EQ(m.feasible[k], 1) << k;
    EXPECT_EQ(m.count[k], counts[k - 5]) << k;
    EXPECT_EQ(m.failed[k], 0) << k;
  }
  EXPECT_EQ(e.bestBlankCount, 2);
  EXPECT_EQ(e.lineBlankCount, 0);
}

TEST(EvaluateAllShapes, AnOwnMarkMakesAPlacementUnusable) {
  VelmoraEngine e;
  setUp(e, {".....", "...e.", ".....", ".....", "....."}, 3, 3);  // (4, 2) code 5
  e.crossDiagonalsProperty = PropertyLevel::All;
  e.d2scross();
  EXPECT_EQ(e.ruleFeasible[5], 0);
  EXPECT_EQ(e.ruleBlankCount[5], 0);
  EXPECT_EQ(e.ruleFailed[5], 1);
  EXPECT_EQ(e.ruleFeasible[6], 1);

  VelmoraEngine f;
  setUp(f, {"i....", ".....", ".....", ".....", "....."}, 3, 3);  // (1, 1) code 9
  f.crossDiagonalsProperty = PropertyLevel::All;
  f.d2scross();
  EXPECT_EQ(f.ruleFeasible[9], 0);
  EXPECT_EQ(f.ruleFailed[9], 1);
}

TEST(EvaluateAllShapes, TheBestCountCarriedInFromTheLineRulesHolds) {
  // Three blanks on the code 5 placement of (3, 3), fewer on the others.
  VelmoraEngine e;
  setUp(e, {".....", ".a.a.", ".....", ".a...", "....."}, 3, 3);
  e.crossDiagonalsProperty = PropertyLevel::All;
  e.bestBlankCount = 3;
  e.d2scross();
  EXPECT_EQ(e.ruleBlankCount[5], 3);
  for (int k = 6; k <= 9; ++k) EXPECT_EQ(e.ruleBlankCount[k], 0) << k;
  EXPECT_EQ(e.bestBlankCount, 3);
  e.bestBlankCount = 4;
  e.ruleBlankCount[5] = 0;
  e.d2scross();
  EXPECT_EQ(e.ruleBlankCount[5], 0);
  EXPECT_EQ(e.bestBlankCount, 4);
}

TEST(EvaluateAllShapes, EachShapeCountsFromZero) {
  // (4, 3) lies on the cross-line placements 15 … 19 of (3, 3) that hold
  // it, and on none of the scattered ones.
  VelmoraEngine e;
  setUp(e, {".....", ".....", "...a.", ".....", "....."}, 3, 3);
  e.crossLinesProperty = PropertyLevel::All;
  e.scatteredCrossLinesProperty = PropertyLevel::All;
  e.d2scline();
  e.d2scline2();
  EXPECT_EQ(e.ruleBlankCount[15], 1);
  EXPECT_EQ(e.bestBlankCount, 1);
  EXPECT_EQ(e.ruleBlankCount[20], 0);
  EXPECT_EQ(e.ruleFeasible[20], 1);
}

}  // namespace
}  // namespace velmora
