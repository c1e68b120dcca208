#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "case_names.h"
#include "core/propagation_solver.h"
#include "core/scripted_random.h"
#include "core/windowless_engine.h"
#include "engine/literal_engine.h"

namespace velmora {
namespace {

using testing::LiteralEngine;
using testing::WindowlessEngine;

// Rows, columns and the main diagonals at Challenging, as at start-up.
RunSettings startUpRules(int n) {
  return {.squareSize = n,
          .difficultyLevel = DifficultyLevel::Challenging,
          .mainLinesProperty = true,
          .allDiagonalsProperty = false};
}

// A 5 × 5 engine with a puzzle grid written as five rows, and a seed.
void setUp(VelmoraEngine& e, const std::vector<std::string>& grid, PuzzleSeed seed = {}) {
  e.useSettings(startUpRules(static_cast<int>(grid.size())));
  Grid puzzle{};
  testsupport::readGrid(grid, puzzle);
  e.placePuzzle(puzzle, seed);
}

TEST(CandidateEvaluation, ARowWithItsOwnMarkCannotSolveASecondBlank) {
  WindowlessEngine e;
  setUp(e, {".....", ".....", "1...2", ".....", "....."});
  const CandidateRules rules = e.evaluateCandidateRules(2, 3);
  EXPECT_EQ(rules.feasible[1], 0);
  EXPECT_EQ(rules.failed[1], 1);
  EXPECT_EQ(rules.feasible[2], 1);
  EXPECT_EQ(rules.failed[2], 0);
  // The blank of another code in row 3 is not counted for the column.
  EXPECT_EQ(rules.bestBlankCount, 0);
  // Nothing of one evaluation is counted into the next.
  const CandidateRules again = e.evaluateCandidateRules(2, 3, rules.failed);
  EXPECT_EQ(again.feasible, rules.feasible);
  EXPECT_EQ(again.blankCount, rules.blankCount);
  EXPECT_EQ(again.failed, rules.failed);
  EXPECT_EQ(again.bestBlankCount, rules.bestBlankCount);
}

TEST(CandidateEvaluation, BlanksOfOtherCodesOnALineAreCounted) {
  WindowlessEngine e;
  setUp(e, {".3...", ".....", "2.4.b", ".....", "....."});
  const CandidateRules rules = e.evaluateCandidateRules(2, 3);
  EXPECT_EQ(rules.feasible[1], 1);
  EXPECT_EQ(rules.blankCount[1], 3);
  EXPECT_EQ(rules.feasible[2], 1);
  EXPECT_EQ(rules.blankCount[2], 0);  // one blank, below the row's three
  EXPECT_EQ(rules.bestBlankCount, 3);
}

struct DiagonalFlagCase {
  const char* name;
  int col, row;
  double failed3, failed4;  // after, with both preset to 0 and 1 in turn
  bool measures4;
};

// GoogleTest finds this overload by argument-dependent lookup and prints the case name in failure
// messages in place of the raw bytes of the struct.
void PrintTo(const DiagonalFlagCase& c, std::ostream* os) { *os << c.name; }

class DiagonalFlags : public ::testing::TestWithParam<DiagonalFlagCase> {};

TEST_P(DiagonalFlags, FollowWhichDiagonalRuleApplies) {
  const DiagonalFlagCase& c = GetParam();
  for (double preset : {0.0, 1.0}) {
    WindowlessEngine e;
    setUp(e, {".....", ".....", ".....", ".....", "....."});
    RuleFlags failed{};
    failed[3] = preset != 0;
    failed[4] = preset != 0;
    const CandidateRules rules = e.evaluateCandidateRules(c.col, c.row, failed);
    EXPECT_EQ(rules.failed[3], c.failed3 < 0 ? preset : c.failed3);
    EXPECT_EQ(rules.failed[4], c.failed4 < 0 ? preset : c.failed4);
    EXPECT_EQ(rules.feasible[4], c.measures4 ? 1 : 0);
  }
}

// −1: left as it was.
// clang-format off
INSTANTIATE_TEST_SUITE_P(AllDiagonalsOff, DiagonalFlags, ::testing::Values(
    DiagonalFlagCase{"MainDiagonalOnly", 2, 2, 1,  -1, true},
    DiagonalFlagCase{"AntiDiagonalOnly", 1, 5, -1, -1, false},
    DiagonalFlagCase{"Neither",          2, 3, -1, -1, false},
    DiagonalFlagCase{"Both",             3, 3, -1, -1, true}),
    test::CaseName());
// clang-format on

TEST(CandidateEvaluation, RowsAndColumnsOffLeaveTheirFlags) {
  WindowlessEngine e;
  setUp(e, {"1....", ".....", ".....", ".....", "....."});
  RunSettings diagonalsOnly = e.settings();
  diagonalsOnly.mainLinesProperty = false;
  diagonalsOnly.allDiagonalsProperty = true;
  e.useSettings(diagonalsOnly);
  RuleFlags failed{};
  failed[1] = false;
  failed[2] = true;
  const CandidateRules rules = e.evaluateCandidateRules(3, 1, failed);
  EXPECT_EQ(rules.failed[1], 0);
  EXPECT_EQ(rules.failed[2], 1);
  EXPECT_EQ(rules.feasible[1], 0);
  EXPECT_EQ(rules.feasible[3], 1);
  EXPECT_EQ(rules.feasible[4], 1);
}

// --- the rule draw ---

struct DrawCase {
  const char* name;
  // In the order cross-diagonals, scattered cross-diagonals, cross-lines, scattered cross-lines.
  // Each non-zero entry costs one leading draw in a trial, before the draw of the value.
  int levels[4];
  std::vector<double> draws;
  int rule;
  // Checked besides the rule, since an extra or missing draw would shift every later choice of a
  // scripted or seeded run.
  std::size_t taken;
};

void PrintTo(const DrawCase& c, std::ostream* os) { *os << c.name; }

class RuleDraw : public ::testing::TestWithParam<DrawCase> {};

// Every rule usable and equally counted: the first trial always passes, so
// the drawn code follows the table of values and second draws.
TEST_P(RuleDraw, TurnsTheDrawsIntoTheRuleOfTheTable) {
  const DrawCase& c = GetParam();
  WindowlessEngine e;
  ScriptedRandom random(c.draws);
  e.setRandomSource(&random);
  e.useSettings({.difficultyLevel = DifficultyLevel::Challenging,
                 .crossDiagonalsProperty = static_cast<PropertyLevel>(c.levels[0]),
                 .scatteredCrossDiagonalsProperty = static_cast<PropertyLevel>(c.levels[1]),
                 .crossLinesProperty = static_cast<PropertyLevel>(c.levels[2]),
                 .scatteredCrossLinesProperty = static_cast<PropertyLevel>(c.levels[3])});
  CandidateRules rules;
  for (int k = 1; k <= 24; ++k) rules.feasible[k] = true;
  EXPECT_EQ(codeOf(e.drawBlankRule(rules)), c.rule);
  EXPECT_EQ(random.taken(), c.taken);
}

// Draws for randomIndex(m) = v: (v − 0.5) / m.
constexpr double pick(int v, int m) { return (v - 0.5) / m; }

// clang-format off
INSTANTIATE_TEST_SUITE_P(Table, RuleDraw, ::testing::Values(
    DrawCase{"LinesOnly",                               {0, 0, 0, 0}, {pick(3, 4)},                           3,  1},
    DrawCase{"AllFamiliesLastDrawStandsLine",           {1, 2, 1, 2}, {0.99, 0.99, 0.99, 0.99, pick(4, 12)},  4,  5},
    DrawCase{"AllFamiliesCrossDiagonal",                {2, 2, 2, 2}, {0, 0, 0, 0, pick(6, 12), pick(2, 5)},  6,  6},
    DrawCase{"AllFamiliesScatteredCrossDiagonal",       {2, 2, 2, 2}, {0, 0, 0, 0, pick(7, 12), pick(5, 5)},  14, 6},
    DrawCase{"AllFamiliesCrossLine",                    {2, 2, 2, 2}, {0, 0, 0, 0, pick(10, 12), pick(1, 5)}, 15, 6},
    DrawCase{"AllFamiliesScatteredCrossLine",           {2, 2, 2, 2}, {0, 0, 0, 0, pick(11, 12), pick(3, 5)}, 22, 6},
    DrawCase{"CrossDiagonalsOnlyRangeSix",              {1, 0, 0, 0}, {0.99, pick(5, 6), pick(5, 5)},         9,  3},
    DrawCase{"CrossLinesAndScatteredDiagonalsRangeTen", {0, 2, 1, 0}, {0, 0, pick(8, 10), pick(1, 5)},        10, 4}),
    test::CaseName());
// clang-format on

TEST(RuleDraw, ValuesOfFamiliesThatAreOffOnlyCostATrial) {
  // Only the cross-lines on: range 10. Value 6 leads to a cross-diagonal
  // code, never usable; the next trial draws afresh and takes rule 2.
  WindowlessEngine e;
  ScriptedRandom random({0.1, pick(6, 10), pick(3, 5), 0.1, pick(2, 10)});
  e.setRandomSource(&random);
  e.useSettings({.difficultyLevel = DifficultyLevel::Easy, .crossLinesProperty = PropertyLevel::All});
  CandidateRules rules;
  for (int k : {1, 2, 3, 4, 15, 16, 17, 18, 19}) rules.feasible[k] = true;
  EXPECT_EQ(e.drawBlankRule(rules), BlankRule::Column);
  EXPECT_EQ(random.taken(), 5u);
}

TEST(RuleDraw, ChallengingTakesOnlyARuleWithTheHighestCount) {
  // Row with three blanks, column with one; nothing else usable.
  WindowlessEngine e;
  setUp(e, {".3...", ".....", "2.4.b", ".....", "....."});
  const CandidateRules rules = e.evaluateCandidateRules(2, 3);
  ScriptedRandom random({pick(2, 4), pick(4, 4), pick(3, 4), pick(2, 4), pick(1, 4)});
  e.setRandomSource(&random);
  EXPECT_EQ(codeOf(e.drawBlankRule(rules)), 1);
  EXPECT_EQ(random.taken(), 5u);
  // At Easy the column is taken at once.
  RunSettings easy = e.settings();
  easy.difficultyLevel = DifficultyLevel::Easy;
  e.useSettings(easy);
  ScriptedRandom easyDraws({pick(2, 4)});
  e.setRandomSource(&easyDraws);
  EXPECT_EQ(codeOf(e.drawBlankRule(rules)), 2);
}

TEST(RuleDraw, ChallengingTakesEitherOfTwoEqualHighestCounts) {
  WindowlessEngine e;
  setUp(e, {".4...", ".....", "2....", ".....", "....."});
  const CandidateRules rules = e.evaluateCandidateRules(2, 3);
  ASSERT_EQ(rules.bestBlankCount, 1);
  for (int rule : {1, 2}) {
    ScriptedRandom random({pick(rule, 4)});
    e.setRandomSource(&random);
    EXPECT_EQ(codeOf(e.drawBlankRule(rules)), rule);
    EXPECT_EQ(random.taken(), 1u);
  }
}

// --- the seed line ---

TEST(SeedLine, AnswersAsTheStepByStepWalk) {
  for (int n : {5, 7}) {
    WindowlessEngine fast;
    fast.useSettings({.squareSize = n});
    testing::PhaseSettings settings;
    settings.n = n;
    ScriptedRandom noDraws({});
    LiteralEngine literal(settings, noDraws);
    const int lastRule = n == 5 ? 24 : 4;
    for (int rule = 1; rule <= lastRule; ++rule) {
      for (int refCol = 1; refCol <= n; ++refCol) {
        for (int refRow = 1; refRow <= n; ++refRow) {
          fast.placePuzzle(Grid{}, {refCol, refRow, ruleOfCode(rule)});
          literal.setPuzzle(Grid{}, {refCol, refRow, ruleOfCode(rule)});
          const auto seedLine = testsupport::ruleCells(rule, refCol, refRow, n);
          for (int col = 1; col <= n; ++col) {
            for (int row = 1; row <= n; ++row) {
              const bool expected =
                  std::find(seedLine.begin(), seedLine.end(), testsupport::Cell{col, row}) != seedLine.end();
              ASSERT_EQ(fast.isOnSeedLine(col, row), expected)
                  << "rule " << rule << " seed " << refCol << "," << refRow << " cell " << col << "," << row;
              ASSERT_EQ(literal.isOnSeedLine(col, row), expected);
            }
          }
        }
      }
    }
  }
}

TEST(CheckBlankDependencies, RefusesACandidateOnTheSeedLineWhateverTheRule) {
  for (int rule = 1; rule <= 24; ++rule) {
    WindowlessEngine e;
    // The seed's broken main diagonal: (2, 1), (3, 2), (4, 3), (5, 4), (1, 5).
    setUp(e, {".....", ".....", ".....", ".....", "....."}, {2, 1, BlankRule::BrokenMainDiagonal});
    EXPECT_FALSE(e.blankSolvableOffSeedLine(5, 4, ruleOfCode(rule))) << "rule " << rule;
    // The scan's test, which leaves the seed line to the scan, accepts it.
    EXPECT_TRUE(e.blankSolvable(5, 4, ruleOfCode(rule))) << "rule " << rule;
  }
}

TEST(CheckBlankDependencies, PassesALineWithoutBlanksAndKeepsTheCandidate) {
  WindowlessEngine e;
  setUp(e, {"..1..", ".....", ".....", "..2..", "....."}, {1, 1, BlankRule::Row});
  const Grid before = e.puzzle();
  EXPECT_TRUE(e.blankSolvableOffSeedLine(2, 3, BlankRule::Row));
  // The test leaves the puzzle to the phase, which marks the candidate.
  EXPECT_EQ(e.puzzle(), before);
  // And the same chain that blankSolvable rejects is rejected here too.
  e.setPuzzleCell(4, 3, blankMark(BlankRule::Row));
  EXPECT_FALSE(e.blankSolvable(2, 3, BlankRule::Row));
  EXPECT_FALSE(e.blankSolvableOffSeedLine(2, 3, BlankRule::Row));
}

}  // namespace
}  // namespace velmora
