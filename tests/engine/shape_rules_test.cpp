#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "case_names.h"
#include "core/propagation_solver.h"
#include "core/windowless_engine.h"
#include "engine/engine.h"

namespace velmora {
namespace {

const std::vector<std::string> kEmpty = {".....", ".....", ".....", ".....", "....."};

using testing::WindowlessEngine;

// The engine on a puzzle grid written as rows, with the shape levels of
// `levels` and no line rules.
void setUp(VelmoraEngine& e, const std::vector<std::string>& grid, RunSettings levels) {
  levels.squareSize = static_cast<int>(grid.size());
  e.useSettings(levels);
  Grid puzzle{};
  testsupport::readGrid(grid, puzzle);
  e.placePuzzle(puzzle);
}

// --- first fit ---

TEST(FirstFitShapes, OnlyFittingPlacementsAreTriedAtLevelOne) {
  WindowlessEngine e;
  setUp(e, kEmpty,
        {.crossDiagonalsProperty = PropertyLevel::OnlyMain,
         .scatteredCrossDiagonalsProperty = PropertyLevel::OnlyMain,
         .crossLinesProperty = PropertyLevel::OnlyMain,
         .scatteredCrossLinesProperty = PropertyLevel::OnlyMain});
  Grid expected = e.puzzle();
  EXPECT_EQ(e.fitShapeRule(BlankRule::CrossLine, 1, 1), BlankRule::None);
  EXPECT_EQ(e.fitShapeRule(BlankRule::ScatteredCrossLine, 1, 1), BlankRule::None);
  EXPECT_FALSE(isBlank(e.puzzle()[1][1]));
  EXPECT_EQ(codeOf(e.fitShapeRule(BlankRule::CrossDiagonal, 1, 1)), 6);
  EXPECT_EQ(e.puzzle()[1][1], blankMark(ruleOfCode(6)));
  EXPECT_EQ(codeOf(e.fitShapeRule(BlankRule::ScatteredCrossDiagonal, 1, 1)), 11);
  EXPECT_EQ(e.puzzle()[1][1], blankMark(ruleOfCode(11)));
  // Only the candidate was marked.
  expected[1][1] = blankMark(ruleOfCode(11));
  EXPECT_EQ(e.puzzle(), expected);
}

TEST(FirstFitShapes, ALaterShapeMarksTheCellAgain) {
  WindowlessEngine e;
  setUp(e, kEmpty,
        {.scatteredCrossDiagonalsProperty = PropertyLevel::All, .crossLinesProperty = PropertyLevel::All});
  e.fitShapeRule(BlankRule::ScatteredCrossDiagonal, 3, 3);
  EXPECT_EQ(e.puzzle()[3][3], blankMark(ruleOfCode(10)));
  e.setPuzzleCell(3, 3, blankMark(ruleOfCode(10)));
  e.fitShapeRule(BlankRule::CrossLine, 3, 3);
  EXPECT_EQ(e.puzzle()[3][3], blankMark(ruleOfCode(15)));
}

// The cross-diagonal placements of one carrier, tried in code order 5 … 9:
// one with its own mark is skipped untested, one that fails the solvability
// test is rejected, and the first that passes blanks the carrier. At level 2
// a placement may wrap around the edges of the square.
struct FirstFitCase {
  const char* name;
  std::vector<std::string> grid;
  int col, row;
  PropertyLevel level;
  int code;  // the mark the carrier gets, 0: none
};

void PrintTo(const FirstFitCase& c, std::ostream* os) { *os << c.name; }

class FirstFitCrossDiagonals : public ::testing::TestWithParam<FirstFitCase> {};

TEST_P(FirstFitCrossDiagonals, BlankTheCarrierByTheFirstUsablePlacement) {
  const FirstFitCase& c = GetParam();
  WindowlessEngine e;
  setUp(e, c.grid, {.crossDiagonalsProperty = c.level});
  Grid expected = e.puzzle();
  if (c.code != 0) expected[c.col][c.row] = blankMark(ruleOfCode(c.code));
  // The accepted placement, or None.
  EXPECT_EQ(codeOf(e.fitShapeRule(BlankRule::CrossDiagonal, c.col, c.row)), c.code);
  EXPECT_EQ(e.puzzle(), expected);
}

constexpr PropertyLevel OnlyMain = PropertyLevel::OnlyMain;
constexpr PropertyLevel All = PropertyLevel::All;

// Blanks are written as the letter of their code ('a' is 1, 'e' 5, 'f' 6) or as its digit.
// clang-format off
INSTANTIATE_TEST_SUITE_P(Cases, FirstFitCrossDiagonals, ::testing::Values(
    // At (1, 1) only code 6 fits; (3, 3) holds its own mark.
    FirstFitCase{"own_mark_on_the_only_fitting_placement",  {".....", ".....", "..f..", ".....", "....."}, 1, 1, OnlyMain, 0},
    // (2, 2) holds code 5's mark, (5, 5) code 6's: code 7 is the first tested.
    FirstFitCase{"placements_with_their_own_mark_untested", {".....", ".e...", ".....", ".....", "....f"}, 3, 3, All,      7},
    // (2, 2) and (4, 4), solved by the main diagonal through (3, 3): codes 5
    // and 6 hold one of them and are rejected; code 7 holds neither.
    FirstFitCase{"takes_the_placement_after_the_rejected",  {".....", ".4...", ".....", "...4.", "....."}, 3, 3, All,      7},
    FirstFitCase{"every_placement_rejected",                {".....", ".4.3.", ".....", ".3.4.", "....."}, 3, 3, All,      0},
    // Code 5 at (1, 1) wraps onto (5, 5), (2, 5), (2, 2) and (5, 2).
    FirstFitCase{"wrapped_centre_placement_first",          {".....", ".....", ".....", ".....", "....."}, 1, 1, All,      5},
    // Code 5's mark on its wrapped cell (5, 5), code 6's on (3, 3): code 7
    // wraps onto (5, 1), (5, 3) and (5, 2).
    FirstFitCase{"own_mark_found_on_a_wrapped_cell",        {".....", ".....", "..f..", ".....", "....e"}, 1, 1, All,      7}),
    test::CaseName());
// clang-format on

// --- evaluate all ---

TEST(EvaluateAllShapes, LevelOneAtACornerMeasuresOnlyTheFittingPlacement) {
  WindowlessEngine e;
  setUp(e, kEmpty,
        {.crossDiagonalsProperty = PropertyLevel::OnlyMain,
         .scatteredCrossLinesProperty = PropertyLevel::OnlyMain});
  CandidateRules rules = e.measureShapeRules(BlankRule::CrossDiagonal, 1, 1, {});
  EXPECT_EQ(rules.feasible[6], 1);
  for (int k : {5, 7, 8}) {
    EXPECT_EQ(rules.failed[k], 1) << k;
    EXPECT_EQ(rules.feasible[k], 0) << k;
  }
  EXPECT_EQ(rules.failed[9], 0);  // the last placement does not fit: the procedure ends
  rules.failed[9] = true;
  rules = e.measureShapeRules(BlankRule::CrossDiagonal, 1, 1, rules);
  EXPECT_EQ(rules.failed[9], 1);
  rules = e.measureShapeRules(BlankRule::ScatteredCrossLine, 1, 1, rules);
  for (int k = 20; k <= 24; ++k) EXPECT_EQ(rules.failed[k], 1) << k;
  // No blank anywhere: nothing counted, however often measured.
  for (int k = 1; k <= kRuleCount; ++k) EXPECT_EQ(rules.blankCount[k], 0) << k;
  EXPECT_EQ(rules.bestBlankCount, 0);
}

// Every placement of the cross-diagonal at level two usable: the blanks on
// each (codes 5 … 9) and the most of them.
struct MeasureCase {
  const char* name;
  std::vector<std::string> grid;
  int col, row;
  std::array<int, kPlacementsPerShape> counts;
  int best;
};

void PrintTo(const MeasureCase& c, std::ostream* os) { *os << c.name; }

class MeasureCrossDiagonals : public ::testing::TestWithParam<MeasureCase> {};

TEST_P(MeasureCrossDiagonals, CountTheBlanksOfEveryPlacement) {
  const MeasureCase& c = GetParam();
  WindowlessEngine e;
  setUp(e, c.grid, {.crossDiagonalsProperty = PropertyLevel::All});
  const CandidateRules rules = e.measureShapeRules(BlankRule::CrossDiagonal, c.col, c.row, {});
  for (int k = 5; k <= 9; ++k) {
    EXPECT_TRUE(rules.feasible[k]) << k;
    EXPECT_FALSE(rules.failed[k]) << k;
    EXPECT_EQ(rules.blankCount[k], c.counts[k - 5]) << k;
  }
  EXPECT_EQ(rules.bestBlankCount, c.best);
  // Each placement counts from zero: the counts stay those of a first measure.
  const CandidateRules again = e.measureShapeRules(BlankRule::CrossDiagonal, c.col, c.row, {});
  EXPECT_EQ(again.blankCount, rules.blankCount);
  EXPECT_EQ(again.bestBlankCount, rules.bestBlankCount);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(LevelTwo, MeasureCrossDiagonals, ::testing::Values(
    // At (1, 1) four of the five placements wrap around the edges; the blank
    // at (5, 5) lies on those of codes 5 and 9.
    MeasureCase{"placements_that_wrap",                   {".....", ".....", ".....", ".....", "....a"}, 1, 1, {1, 0, 0, 0, 1}, 1},
    // A tie stores the count; a lower count after the best does not.
    MeasureCase{"ties_store_the_count_lower_ones_do_not", {".....", ".a...", ".....", "...o.", "....a"}, 3, 3, {2, 2, 0, 0, 0}, 2}),
    test::CaseName());
// clang-format on

TEST(EvaluateAllShapes, AnOwnMarkMakesAPlacementUnusable) {
  WindowlessEngine e;
  setUp(e, {".....", "...e.", ".....", ".....", "....."},  // (4, 2) code 5
        {.crossDiagonalsProperty = PropertyLevel::All});
  const CandidateRules rules = e.measureShapeRules(BlankRule::CrossDiagonal, 3, 3, {});
  EXPECT_EQ(rules.feasible[5], 0);
  EXPECT_EQ(rules.blankCount[5], 0);
  EXPECT_EQ(rules.failed[5], 1);
  EXPECT_EQ(rules.feasible[6], 1);

  WindowlessEngine f;
  setUp(f, {"i....", ".....", ".....", ".....", "....."},  // (1, 1) code 9
        {.crossDiagonalsProperty = PropertyLevel::All});
  const CandidateRules other = f.measureShapeRules(BlankRule::CrossDiagonal, 3, 3, {});
  EXPECT_EQ(other.feasible[9], 0);
  EXPECT_EQ(other.failed[9], 1);
}

TEST(EvaluateAllShapes, TheBestCountCarriedInFromTheLineRulesHolds) {
  // Three blanks on the code 5 placement of (3, 3), fewer on the others.
  WindowlessEngine e;
  setUp(e, {".....", ".a.a.", ".....", ".a...", "....."}, {.crossDiagonalsProperty = PropertyLevel::All});
  CandidateRules rules;
  rules.bestBlankCount = 3;
  rules = e.measureShapeRules(BlankRule::CrossDiagonal, 3, 3, rules);
  EXPECT_EQ(rules.blankCount[5], 3);
  for (int k = 6; k <= 9; ++k) EXPECT_EQ(rules.blankCount[k], 0) << k;
  EXPECT_EQ(rules.bestBlankCount, 3);
  rules.bestBlankCount = 4;
  rules.blankCount[5] = 0;
  rules = e.measureShapeRules(BlankRule::CrossDiagonal, 3, 3, rules);
  EXPECT_EQ(rules.blankCount[5], 0);
  EXPECT_EQ(rules.bestBlankCount, 4);
}

TEST(EvaluateAllShapes, EachShapeCountsFromZero) {
  // (4, 3) lies on the cross-line placements 15 … 19 of (3, 3) that hold
  // it, and on none of the scattered ones.
  WindowlessEngine e;
  setUp(e, {".....", ".....", "...a.", ".....", "....."},
        {.crossLinesProperty = PropertyLevel::All, .scatteredCrossLinesProperty = PropertyLevel::All});
  CandidateRules rules = e.measureShapeRules(BlankRule::CrossLine, 3, 3, {});
  rules = e.measureShapeRules(BlankRule::ScatteredCrossLine, 3, 3, rules);
  EXPECT_EQ(rules.blankCount[15], 1);
  EXPECT_EQ(rules.bestBlankCount, 1);
  EXPECT_EQ(rules.blankCount[20], 0);
  EXPECT_EQ(rules.feasible[20], 1);
}

}  // namespace
}  // namespace velmora
