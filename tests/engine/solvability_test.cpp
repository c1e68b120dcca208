#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "core/propagation_solver.h"
#include "core/scripted_random.h"
#include "core/windowless_engine.h"
#include "engine/literal_engine.h"

namespace velmora {
namespace {

using testing::LiteralEngine;
using testing::PhaseSettings;
using testing::WindowlessEngine;
using Entry = std::tuple<int, int, int>;  // column, row, rule

struct DependencyCase {
  const char* name;
  std::vector<std::string> grid;  // row 1 on top; digits and letters are blanks of that rule
  int col, row, rule;
  bool accepted;
  std::vector<Entry> queue;  // the queue as the walk leaves it (checked when given)
};

void PrintTo(const DependencyCase& c, std::ostream* os) { *os << c.name; }

// Both forms of the test: the engine's and the step-by-step reference.
enum class Form { Indexed, Literal };

class DependencyTest : public ::testing::TestWithParam<std::tuple<DependencyCase, Form>> {};

// Every cell of a square of order n blank but the candidate (col, row): the
// other cells of its column by their rows, all the rest by their columns.
// By its column, the candidate leads to every row, every row to every other
// column, so all n² − 1 blanks are queued, and the test accepts.
Grid allButOneBlank(int n, int col, int row) {
  Grid grid{};
  for (int c = 1; c <= n; ++c) {
    for (int r = 1; r <= n; ++r) grid[c][r] = blankMark(c == col ? BlankRule::Row : BlankRule::Column);
  }
  grid[col][row] = 7;
  return grid;
}

// The engine's form, which must also leave its puzzle as it was and its
// queue as the step-by-step walk does.
void testIndexedForm(const DependencyCase& c) {
  WindowlessEngine e;
  const int n = static_cast<int>(c.grid.size());
  // Leftovers of an earlier search must not matter: one of a larger order
  // that queued every cell but one.
  e.useSettings({.squareSize = 7});
  e.placePuzzle(allButOneBlank(7, 1, 1));
  ASSERT_TRUE(e.blankSolvable(1, 1, BlankRule::Column));
  ASSERT_EQ(e.searchQueue().tail, 7 * 7 - 1);
  e.useSettings({.squareSize = n});
  Grid puzzle{};
  testsupport::readGrid(c.grid, puzzle);
  e.placePuzzle(puzzle);
  EXPECT_EQ(e.blankSolvable(c.col, c.row, ruleOfCode(c.rule)), c.accepted);
  EXPECT_EQ(e.puzzle(), puzzle);
  const SearchQueue& q = e.searchQueue();
  std::vector<Entry> queue;
  for (int k = 1; k <= q.tail; ++k) queue.emplace_back(q.col[k], q.row[k], codeOf(q.rule[k]));
  EXPECT_EQ(queue, c.queue);
  for (int k = q.tail + 1; k <= n * n; ++k) {
    ASSERT_EQ(codeOf(q.rule[k]), -1) << "entry " << k;
    ASSERT_EQ(q.col[k], -1) << "entry " << k;
  }
  if (c.accepted) {
    // Marking the candidate keeps every blank solvable.
    e.setPuzzleCell(c.col, c.row, blankMark(ruleOfCode(c.rule)));
    EXPECT_TRUE(testsupport::propagate(e.puzzle(), n).allSolved());
  }
}

// The reference's form: the same verdict and the same queue.
void testLiteralForm(const DependencyCase& c) {
  PhaseSettings settings;
  settings.n = static_cast<int>(c.grid.size());
  ScriptedRandom noDraws({});
  LiteralEngine e(settings, noDraws);
  Grid grid{};
  testsupport::readGrid(c.grid, grid);
  e.setPuzzle(grid, {});
  EXPECT_EQ(e.testBlankSolvable(c.col, c.row, ruleOfCode(c.rule)), c.accepted);
  std::vector<Entry> queue;
  for (const auto& entry : e.queue()) queue.emplace_back(entry[0], entry[1], entry[2]);
  EXPECT_EQ(queue, c.queue);
  EXPECT_EQ(e.puzzle(), grid);
}

TEST_P(DependencyTest, DecidesAndLeavesTheQueueAsTheStepByStepWalk) {
  const auto& [c, form] = GetParam();
  if (form == Form::Indexed) {
    testIndexedForm(c);
  } else {
    testLiteralForm(c);
  }
}

const std::vector<std::string> kEmpty = {".....", ".....", ".....", ".....", "....."};

// clang-format off
const DependencyCase kDependencyCases[] = {
  {"NoBlankAtAll",                                      kEmpty,                                          2, 3, 1, true,  {}},
  {"BlankOfTheSameRowByItsRow",                         {".....", ".....", "...1.", ".....", "....."}, 2, 3, 1, false, {{4, 3, 1}}},
  {"BlankOfTheRowByItsColumn",                          {".....", ".....", "...2.", ".....", "....."}, 2, 3, 1, true,  {{4, 3, 2}}},
  {"ChainThroughColumnAndAntiDiagonal",                 {"...3.", ".....", "...2.", ".....", "....."}, 2, 3, 1, false, {{4, 3, 2}, {4, 1, 3}}},
  {"ChainEndsOnADiagonalThatMissesTheCandidate",        {"...4.", ".....", "...2.", ".....", "....."}, 2, 3, 1, true,  {{4, 3, 2}, {4, 1, 4}}},
  {"UnreachedBlankWhoseColumnHoldsTheCandidate",        {".2...", ".....", ".....", ".....", "....."}, 2, 3, 1, true,  {}},
  {"PlusOnTheCrossMissesTheCandidate",                  {".....", ".....", ".....", "...o.", "....."}, 3, 3, 5, true,  {{4, 4, 15}}},
  {"CrossCarriedByALowerRightEndCentresOnTheCandidate", {".....", ".....", ".....", "...i.", "....."}, 3, 3, 5, false, {{4, 4, 9}}},
  {"BlanksMetInWalkOrderFromTheCarrier",                {".....", ".....", "2.4.2", ".....", "....."}, 4, 3, 1, true,  {{5, 3, 2}, {1, 3, 2}, {3, 3, 4}}},
  {"BlankQueuedOnceThoughMetTwice",                     {".....", ".....", "..2..", ".....", "..3.1"}, 1, 1, 4, true,  {{3, 3, 2}, {5, 5, 1}, {3, 5, 3}}},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(FiveByFive, DependencyTest,
                         ::testing::Combine(::testing::ValuesIn(kDependencyCases),
                                            ::testing::Values(Form::Indexed, Form::Literal)),
                         [](const auto& p) {
                           return std::string(std::get<0>(p.param).name) +
                                  (std::get<1>(p.param) == Form::Indexed ? "_Indexed" : "_Literal");
                         });

// Order 101 with every cell but the candidate blank: the candidate's column
// leads to every row, every row to every other column, so all 101² − 1
// blanks are queued and the entry after them is still free. (The reference
// form looks every blank up among all queued ones: too slow to run here.)
TEST(FullSquareTest, QueuesEveryOtherCellAndAccepts) {
  WindowlessEngine e;
  const int n = 101;
  e.useSettings({.squareSize = n});
  e.placePuzzle(allButOneBlank(n, 51, 51));
  EXPECT_TRUE(e.blankSolvable(51, 51, ruleOfCode(2)));
  EXPECT_EQ(e.searchQueue().tail, n * n - 1);
  EXPECT_EQ(codeOf(e.searchQueue().rule[n * n]), -1);
  // By its row instead, the candidate reaches only column blanks, whose
  // columns miss it; the blanks of its own column are never reached.
  EXPECT_TRUE(e.blankSolvable(51, 51, ruleOfCode(1)));
  EXPECT_EQ(e.searchQueue().tail, n * (n - 1));
}

TEST(DependencyTest, AValueAboveTheMarksWithoutARuleEndsTheTest) {
  Grid grid{};
  testsupport::readGrid({".....", ".....", "...1.", ".....", "....."}, grid);
  grid[3][3] = 5e200;
  WindowlessEngine e;
  e.useSettings({.squareSize = 5});
  e.placePuzzle(grid);
  EXPECT_FALSE(e.blankSolvable(2, 3, ruleOfCode(1)));
  EXPECT_EQ(e.searchQueue().tail, 1);

  PhaseSettings settings;
  ScriptedRandom noDraws({});
  LiteralEngine literal(settings, noDraws);
  literal.setPuzzle(grid, {});
  EXPECT_FALSE(literal.testBlankSolvable(2, 3, BlankRule::Row));
  EXPECT_EQ(literal.queue().size(), 1u);
}

}  // namespace
}  // namespace velmora

namespace velmora {
namespace {

// A phase's own view: blanks made one by one inside one session of the
// engine, as the blank phase makes them.
class SessionEngine : public testing::WindowlessEngine {
 public:
  template <class Steps>
  void inSession(Steps steps) {
    IndexSession session(*this);
    steps();
  }
  void mark(int col, int row, double value) { setPuzzleCell(col, row, value); }
  bool test(int col, int row, int rule) { return blankSolvable(col, row, ruleOfCode(rule)); }
};

TEST(DependencyTestInAPhase, AChainBrokenByANewRuleNoLongerRejects) {
  SessionEngine e;
  e.useSettings({.squareSize = 5});
  Grid numbers{};
  for (int col = 1; col <= 5; ++col) {
    for (int row = 1; row <= 5; ++row) numbers[col][row] = col * 10 + row;
  }
  e.placePuzzle(numbers);
  e.inSession([&] {
    // (4, 3) by the cross-diagonal centred on it, which holds (3, 2), solved
    // by the anti-diagonal through the candidate (2, 3).
    e.mark(4, 3, blankMark(ruleOfCode(5)));
    e.mark(3, 2, blankMark(ruleOfCode(3)));
    EXPECT_EQ(e.test(2, 3, 1), 0);
    // A later shape marks (4, 3) again: its plus holds no blank.
    e.mark(4, 3, blankMark(ruleOfCode(15)));
    EXPECT_EQ(e.test(2, 3, 1), 1);
    e.mark(4, 3, blankMark(ruleOfCode(5)));
    EXPECT_EQ(e.test(2, 3, 1), 0);
    // A blank that shows its number again (the seed) breaks the chain too.
    e.mark(3, 2, 32);
    EXPECT_EQ(e.test(2, 3, 1), 1);
  });
}

}  // namespace
}  // namespace velmora
