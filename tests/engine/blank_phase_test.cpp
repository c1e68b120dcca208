#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "case_names.h"
#include "core/propagation_solver.h"
#include "core/scripted_random.h"
#include "core/windowless_engine.h"
#include "engine/engine.h"
#include "engine/phase_support.h"

namespace velmora::testing {
namespace {

bool shapeAllowed(int code, int col, int row, const PhaseSettings& s) {
  const PropertyLevel level = s.levels[(code - 5) / 5];
  if (level == PropertyLevel::Off) return false;
  if (level == PropertyLevel::All) return true;
  // Inside the square without wrapping: the cells of the shape placed far
  // from any edge of a large square, moved back.
  for (const auto& [c, r] : testsupport::ruleCells(code, col + 10, row + 10, 1000)) {
    if (c < 11 || c > 10 + s.n || r < 11 || r > 10 + s.n) return false;
  }
  return true;
}

bool ruleAllowed(int code, int col, int row, const PhaseSettings& s) {
  switch (code) {
    case 1:
    case 2:
      return s.mainLines;
    case 3:
      return s.allDiagonals || (s.mainLines && col == s.n - row + 1);
    case 4:
      return s.allDiagonals || (s.mainLines && col == row);
    default:
      return shapeAllowed(code, col, row, s);
  }
}

// Everything a finished puzzle must satisfy, whatever the draws were.
void checkPuzzle(const VelmoraEngine& e, const PhaseSettings& s) {
  const int n = s.n;
  int blanks = 0;
  for (int col = 1; col <= n; ++col) {
    for (int row = 1; row <= n; ++row) {
      const double v = e.puzzleGrid[col][row];
      ASSERT_FALSE(isBlank(e.answerGrid[col][row]));
      if (!isBlank(v)) {
        ASSERT_EQ(v, e.answerGrid[col][row]) << col << "," << row;
        continue;
      }
      ++blanks;
      const int code = codeOf(blankRuleOf(v));
      ASSERT_NE(code, 0);
      ASSERT_TRUE(ruleAllowed(code, col, row, s)) << "code " << code << " at " << col << "," << row;
      if (code <= 4) {
        // No line holds two blanks that it solves itself.
        for (const auto& [c, r] : testsupport::ruleCells(code, col, row, n)) {
          if (c != col || r != row) {
            ASSERT_NE(e.puzzleGrid[c][r], v) << "line of " << col << "," << row;
          }
        }
      }
    }
  }
  EXPECT_EQ(blanks, e.acceptedCells - 1);
  EXPECT_LE(e.acceptedCells - 1, e.settings().blankCount);
  // Either the count was met, or a scan found no cell (and reset the counter).
  EXPECT_TRUE(e.acceptedCells == e.settings().blankCount + 1 || e.attemptsSinceScan == 0);
  // The seed shows its number and its line or figure holds no blank.
  const int refCol = e.refCol;
  const int refRow = e.refRow;
  EXPECT_EQ(e.puzzleGrid[refCol][refRow], e.answerGrid[refCol][refRow]);
  EXPECT_TRUE(ruleAllowed(codeOf(e.refRule), refCol, refRow, s));
  for (const auto& [c, r] : testsupport::ruleCells(codeOf(e.refRule), refCol, refRow, n)) {
    ASSERT_FALSE(isBlank(e.puzzleGrid[c][r])) << "seed line cell " << c << "," << r;
  }
  const testsupport::SolveResult solved = testsupport::propagate(e.puzzleGrid, n);
  EXPECT_TRUE(solved.allSolved()) << solved.stuck.size() << " blanks cannot be worked out";
}

// An event hook that records what the phase looks like at each event point
// and can ask for a stop or a next square there.
class HookedEngine : public WindowlessEngine {
 public:
  void letEventsRun() override {
    if (!recording) return;  // the square's construction has event points too
    ++calls;
    states.push_back(runStateValue);
    counters.push_back(attemptsSinceScan);
    flags.push_back(ruleFailed);
    if (calls == stopAt) runStateValue = RunState::Stop;
    if (calls == nextSquareAt) runStateValue = RunState::NextSquare;
    if (clearRunState && calls != stopAt && calls != nextSquareAt) runStateValue = RunState::Running;
  }
  bool recording = false;
  int calls = 0;
  int stopAt = -1;
  int nextSquareAt = -1;
  bool clearRunState = false;
  std::vector<RunState> states;
  std::vector<int> counters;
  std::vector<std::array<bool, kRuleCount + 1>> flags;
};

// A complete square built from a seed with the settings, ready for its
// blank phase; the engine records the phase's event points once asked to.
class BlankPhase : public ::testing::Test {
 protected:
  static void buildSquare(VelmoraEngine& engine, const PhaseSettings& s, std::uint64_t seed) {
    applySettings(engine, s);
    engine.seedRandom(seed);
    engine.buildCompleteSquare();
  }
  // The square and its puzzle; the number of blanks made.
  static int makePuzzle(VelmoraEngine& engine, const PhaseSettings& s, std::uint64_t seed) {
    buildSquare(engine, s, seed);
    engine.makePuzzleBlanks();
    return static_cast<int>(engine.acceptedCells) - 1;
  }
  // The square, then its phase with every event point recorded.
  void recordPhase(std::uint64_t seed) {
    buildSquare(*e, settings, seed);
    e->recording = true;
    e->makePuzzleBlanks();
  }

  PhaseSettings settings;  // 5 × 5, rows, columns and main diagonals, Challenging, 100 wanted
  std::unique_ptr<HookedEngine> e = std::make_unique<HookedEngine>();
};

struct PropertyPlan {
  int n;
  int seeds;
};

class PuzzleProperties : public BlankPhase, public ::testing::WithParamInterface<PropertyPlan> {};

TEST_P(PuzzleProperties, HoldForEveryCombinationOfRulesLevelsAndDifficulty) {
  const PropertyPlan& p = GetParam();
  std::uint64_t seed = 500 + static_cast<std::uint64_t>(p.n);
  int runs = 0;
  for (double blanks : {100000.0, 7.0}) {
    for (const PhaseSettings& s : allSettings(p.n, blanks)) {
      for (int k = 0; k < p.seeds; ++k) {
        SCOPED_TRACE(describe(s, ++seed));
        makePuzzle(*e, s, seed);
        checkPuzzle(*e, s);
        if (HasFatalFailure()) return;
        ++runs;
      }
    }
  }
  EXPECT_GT(runs, 0);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Orders, PuzzleProperties, ::testing::Values(
    PropertyPlan{5,   3},
    PropertyPlan{7,   20},
    PropertyPlan{29,  3},
    PropertyPlan{101, 1}),
    [](const auto& p) { return "order_" + std::to_string(p.param.n); });
// clang-format on

TEST_F(BlankPhase, StartUpSettingsNeverGiveMoreThanTwelveBlanks) {
  int largest = 0;
  for (std::uint64_t seed = 1; seed <= 400; ++seed) {
    const int blanks = makePuzzle(*e, settings, seed);
    largest = std::max(largest, blanks);
    // The count is never reached: the phase ends through a scan that finds no cell.
    ASSERT_LT(blanks, 100);
    ASSERT_EQ(e->attemptsSinceScan, 0);
  }
  EXPECT_LE(largest, 12);
  EXPECT_GE(largest, 9);
}

TEST_F(BlankPhase, OneBlankWantedGivesExactlyOne) {
  settings.blanks = 1;
  for (std::uint64_t seed = 1; seed <= 20; ++seed) {
    EXPECT_EQ(makePuzzle(*e, settings, seed), 1);
    checkPuzzle(*e, settings);
  }
}

TEST_F(BlankPhase, ACountThatIsNotWholeIsNeverMet) {
  // 2.5 blanks wanted: the phase runs on until no cell can be blanked, and
  // makes the very puzzle that 100000 wanted makes.
  settings.blanks = 2.5;
  const int blanks = makePuzzle(*e, settings, 9);
  auto manyWanted = std::make_unique<WindowlessEngine>();
  settings.blanks = 100000;
  EXPECT_GT(blanks, 2.5);
  EXPECT_EQ(makePuzzle(*manyWanted, settings, 9), blanks);
  EXPECT_TRUE(e->puzzleGrid == manyWanted->puzzleGrid);
}

TEST_F(BlankPhase, AStopRequestedAtAnEventPointEndsThePhaseThere) {
  settings.n = 29;
  settings.allDiagonals = 1;
  e->stopAt = 5;
  recordPhase(3);
  EXPECT_EQ(e->calls, 5);
  EXPECT_EQ(e->runStateValue, RunState::Stop);
  EXPECT_EQ(e->attemptsSinceScan, 4);  // four passes ran, the fifth did not start
  EXPECT_LE(e->acceptedCells, 4);
  EXPECT_GE(e->acceptedCells, 1);
}

TEST_F(BlankPhase, AStopDuringTheScanPassIsSeenAtTheNextPass) {
  e->stopAt = 27;  // pass 26 is the first scan; its event point comes before it
  recordPhase(3);
  EXPECT_EQ(e->calls, 27);
  EXPECT_EQ(e->counters[26], 0);  // the scan ran and finished before the stop was seen
  EXPECT_EQ(e->runStateValue, RunState::Stop);
}

TEST_F(BlankPhase, EveryRandomAttemptSetsRunStateAndScansDoNot) {
  settings.allDiagonals = 1;
  e->clearRunState = true;
  e->nextSquareAt = 3;
  recordPhase(11);
  ASSERT_GT(e->calls, 60);
  const double n2 = 25;
  for (int k = 1; k < e->calls; ++k) {
    // Passes since the start or the last scan: the scan is pass n² + 1.
    EXPECT_EQ(e->counters[k], k % static_cast<int>(n2 + 1)) << "pass " << k;
    const bool lastWasScan = e->counters[k] == 0;
    EXPECT_EQ(e->states[k], lastWasScan ? RunState::Running : RunState::Puzzle) << "pass " << k;
  }
  // The −7 of event point 3 was overwritten by the next random attempt.
  EXPECT_EQ(e->states[3], RunState::Puzzle);
}

TEST_F(BlankPhase, FailedFlagsOfTheShapesWaitForTheFirstAcceptedCell) {
  buildSquare(*e, settings, 5);
  e->recording = true;
  e->ruleFailed.fill(1);
  e->makePuzzleBlanks();
  for (int k = 1; k <= 4; ++k) EXPECT_EQ(e->flags[0][k], 0);
  for (int k = 5; k <= 24; ++k) EXPECT_EQ(e->flags[0][k], 1);
  // The first attempt fixed the seed and cleared all 24.
  for (int k = 1; k <= 24; ++k) EXPECT_EQ(e->flags[1][k], 0);
}

TEST_F(BlankPhase, TheFirstAttemptFixesTheSeed) {
  settings.blanks = 1;
  buildSquare(*e, settings, 1);
  // Cell (2, 4), rule 2 (its column);
  // then the second attempt's cell and rule.
  ScriptedRandom random({0.3, 0.7, 0.3, 0.5, 0.5, 0.5});
  e->setRandomSource(&random);
  e->makePuzzleBlanks();
  EXPECT_EQ(e->refCol, 2);
  EXPECT_EQ(e->refRow, 4);
  EXPECT_EQ(e->refRule, BlankRule::Column);
  EXPECT_EQ(e->puzzleGrid[2][4], e->answerGrid[2][4]);
  // The second attempt's draws are 0.5: it blanks (3, 3) by the
  // anti-diagonal, rule 3; the seed's column stays whole.
  EXPECT_EQ(random.taken(), 6u);
  EXPECT_EQ(e->acceptedCells, 2);
  EXPECT_EQ(e->puzzleGrid[3][3], blankMark(BlankRule::BrokenAntiDiagonal));
  for (int row = 1; row <= 5; ++row) EXPECT_FALSE(isBlank(e->puzzleGrid[2][row]));
}

// --- the first-fit scan ---

struct ScanCase {
  const char* name;
  std::vector<std::string> grid;
  int startCol, startRow;
  int col, row;  // the cell that the scan blanks, 0 when none
  int rule;
};

void PrintTo(const ScanCase& c, std::ostream* os) { *os << c.name; }

class Scan : public ::testing::TestWithParam<ScanCase> {};

TEST_P(Scan, BlanksTheFirstCellThatCanBeBlankedFromItsRandomStart) {
  const ScanCase& c = GetParam();
  WindowlessEngine e;
  testsupport::readGrid(c.grid, e.puzzleGrid);
  e.useSettings({.squareSize = 5,
                 .mainLinesProperty = true,
                 .allDiagonalsProperty = false,
                 .crossLinesProperty = c.rule == 0 ? PropertyLevel::Off : PropertyLevel::All});
  // Seed at (1, 1), its row kept whole.
  e.refCol = 1;
  e.refRow = 1;
  e.refRule = BlankRule::Row;
  ScriptedRandom random({(c.startCol - 0.5) / 5, (c.startRow - 0.5) / 5});
  e.setRandomSource(&random);
  const Grid before = e.puzzleGrid;
  e.scanForBlankCell();
  EXPECT_EQ(e.prevCol, c.startCol);
  EXPECT_EQ(e.prevRow, c.startRow);
  if (c.col == 0) {
    EXPECT_FALSE(e.scanFoundCell);
    EXPECT_EQ(e.puzzleGrid, before);
    // Every cell was tried once, and the scan stopped back at its start.
    EXPECT_EQ(e.baseCol, c.startCol);
    EXPECT_EQ(e.baseRow, c.startRow);
    return;
  }
  EXPECT_TRUE(e.scanFoundCell);
  EXPECT_EQ(e.baseCol, c.col);
  EXPECT_EQ(e.baseRow, c.row);
  EXPECT_EQ(e.puzzleGrid[c.col][c.row], blankMark(ruleOfCode(c.rule)));
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(FiveByFive, Scan, ::testing::Values(
    ScanCase{"StartCellItself",                    {".....", ".....", ".....", ".....", "....."}, 4, 3, 4, 3, 1},
    ScanCase{"WrapsFromTheLastColumnToTheNextRow", {".....", ".....", "....4", ".....", "....."}, 5, 3, 1, 4, 1},
    ScanCase{"WrapsToRowOneAndSkipsTheSeedRow",    {".....", ".....", ".....", ".....", "....4"}, 5, 5, 1, 2, 1},
    ScanCase{"ColumnWhenTheRowHoldsItsMark",       {".....", "1....", ".....", ".....", "....."}, 3, 2, 3, 2, 2},
    ScanCase{"ShapesForACellOffBothDiagonals",     {".....", "1....", ".....", "..2..", "....."}, 3, 2, 3, 2, 15},
    ScanCase{"NoCellWhenEveryLineHoldsItsOwnMark", {".....", "1..2.", "21..2", ".21..", "3.214"}, 3, 3, 0, 0, 0}),
    test::CaseName());
// clang-format on

}  // namespace
}  // namespace velmora::testing
