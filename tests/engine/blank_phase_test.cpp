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
void checkPuzzle(const VelmoraEngine& e, const PhaseSettings& s, BlankPhaseEnd end) {
  const int n = s.n;
  int blanks = 0;
  for (int col = 1; col <= n; ++col) {
    for (int row = 1; row <= n; ++row) {
      const double v = e.puzzle()[col][row];
      ASSERT_FALSE(isBlank(e.answers()[col][row]));
      if (!isBlank(v)) {
        ASSERT_EQ(v, e.answers()[col][row]) << col << "," << row;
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
            ASSERT_NE(e.puzzle()[c][r], v) << "line of " << col << "," << row;
          }
        }
      }
    }
  }
  EXPECT_EQ(blanks, e.blanksMade());
  EXPECT_LE(e.blanksMade(), e.settings().blankCount);
  // Either the count was met, or a scan found no cell.
  EXPECT_TRUE((end == BlankPhaseEnd::CountMet && e.blanksMade() == e.settings().blankCount) ||
              end == BlankPhaseEnd::NoCellLeft)
      << end;
  // The seed shows its number and its line or figure holds no blank.
  const PuzzleSeed seed = e.seed();
  const int refCol = seed.col;
  const int refRow = seed.row;
  EXPECT_EQ(e.puzzle()[refCol][refRow], e.answers()[refCol][refRow]);
  EXPECT_TRUE(ruleAllowed(codeOf(seed.rule), refCol, refRow, s));
  for (const auto& [c, r] : testsupport::ruleCells(codeOf(seed.rule), refCol, refRow, n)) {
    ASSERT_FALSE(isBlank(e.puzzle()[c][r])) << "seed line cell " << c << "," << r;
  }
  const testsupport::SolveResult solved = testsupport::propagate(e.puzzle(), n);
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
    blanks.push_back(blanksMade());
    flags.push_back(failedRules());
    if (calls == stopAt) {
      runStateValue = RunState::Stop;
      puzzleAtStop = puzzle();
    }
    if (calls == nextSquareAt) runStateValue = RunState::NextSquare;
    if (clearRunState && calls != stopAt && calls != nextSquareAt) runStateValue = RunState::Running;
  }
  bool recording = false;
  int calls = 0;
  int stopAt = -1;
  int nextSquareAt = -1;
  bool clearRunState = false;
  std::vector<RunState> states;
  std::vector<int> blanks;
  std::vector<RuleFlags> flags;
  Grid puzzleAtStop{};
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
  // The square and its puzzle; how the phase ended.
  static BlankPhaseEnd makePuzzle(VelmoraEngine& engine, const PhaseSettings& s, std::uint64_t seed) {
    buildSquare(engine, s, seed);
    return engine.makePuzzleBlanks();
  }
  // The square, then its phase with every event point recorded.
  BlankPhaseEnd recordPhase(std::uint64_t seed) {
    buildSquare(*e, settings, seed);
    e->recording = true;
    return e->makePuzzleBlanks();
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
        const BlankPhaseEnd end = makePuzzle(*e, s, seed);
        checkPuzzle(*e, s, end);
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
    const BlankPhaseEnd end = makePuzzle(*e, settings, seed);
    const int blanks = e->blanksMade();
    largest = std::max(largest, blanks);
    // The count is never reached: the phase ends through a scan that finds no cell.
    ASSERT_LT(blanks, 100);
    ASSERT_EQ(end, BlankPhaseEnd::NoCellLeft);
  }
  EXPECT_LE(largest, 12);
  EXPECT_GE(largest, 9);
}

TEST_F(BlankPhase, OneBlankWantedGivesExactlyOne) {
  settings.blanks = 1;
  for (std::uint64_t seed = 1; seed <= 20; ++seed) {
    const BlankPhaseEnd end = makePuzzle(*e, settings, seed);
    EXPECT_EQ(end, BlankPhaseEnd::CountMet);
    EXPECT_EQ(e->blanksMade(), 1);
    checkPuzzle(*e, settings, end);
  }
}

TEST_F(BlankPhase, ACountThatIsNotWholeIsNeverMet) {
  // 2.5 blanks wanted: the phase runs on until no cell can be blanked, and
  // makes the very puzzle that 100000 wanted makes.
  settings.blanks = 2.5;
  EXPECT_EQ(makePuzzle(*e, settings, 9), BlankPhaseEnd::NoCellLeft);
  const int blanks = e->blanksMade();
  auto manyWanted = std::make_unique<WindowlessEngine>();
  settings.blanks = 100000;
  EXPECT_GT(blanks, 2.5);
  makePuzzle(*manyWanted, settings, 9);
  EXPECT_EQ(manyWanted->blanksMade(), blanks);
  EXPECT_TRUE(e->puzzle() == manyWanted->puzzle());
}

TEST_F(BlankPhase, AStopRequestedAtAnEventPointEndsThePhaseThere) {
  settings.n = 29;
  settings.allDiagonals = 1;
  e->stopAt = 5;
  EXPECT_EQ(recordPhase(3), BlankPhaseEnd::Stopped);
  EXPECT_EQ(e->calls, 5);
  EXPECT_EQ(e->runStateValue, RunState::Stop);
  // Four passes ran, the fifth did not start: the first fixed the seed, and
  // nothing changed after the stop was seen.
  EXPECT_EQ(e->blanks[0], -1);
  EXPECT_EQ(e->blanks[1], 0);
  EXPECT_EQ(e->blanksMade(), e->blanks[4]);
  EXPECT_GE(e->blanksMade(), 0);
  EXPECT_LE(e->blanksMade(), 3);
  EXPECT_TRUE(e->puzzle() == e->puzzleAtStop);
  const PuzzleSeed seed = e->seed();
  ASSERT_NE(seed.rule, BlankRule::None);
  EXPECT_EQ(e->puzzle()[seed.col][seed.row], e->answers()[seed.col][seed.row]);
}

TEST_F(BlankPhase, AStopDuringTheScanPassIsSeenAtTheNextPass) {
  e->stopAt = 27;  // pass 26 is the first scan; its event point comes before it
  // Every event point puts the run state back, so that a random attempt
  // shows at the next one.
  e->clearRunState = true;
  EXPECT_EQ(recordPhase(3), BlankPhaseEnd::Stopped);
  EXPECT_EQ(e->calls, 27);
  // The scan ran and finished before the stop was seen: no random attempt
  // ran in pass 26, one did in each pass before it.
  EXPECT_EQ(e->states[26], RunState::Running);
  for (int k = 1; k < 26; ++k) EXPECT_EQ(e->states[k], RunState::Puzzle) << "pass " << k;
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
    const bool lastWasScan = k % static_cast<int>(n2 + 1) == 0;
    EXPECT_EQ(e->states[k], lastWasScan ? RunState::Running : RunState::Puzzle) << "pass " << k;
  }
  // The −7 of event point 3 was overwritten by the next random attempt.
  EXPECT_EQ(e->states[3], RunState::Puzzle);
}

TEST_F(BlankPhase, FailedFlagsOfTheShapesWaitForTheFirstAcceptedCell) {
  // A phase whose shapes must lie inside the square ends with the shape
  // placements that did not fit its candidates since its last blank marked
  // failed; the next phase starts from them.
  PhaseSettings shapes = settings;
  shapes.allDiagonals = true;
  for (PropertyLevel& level : shapes.levels) level = PropertyLevel::OnlyMain;
  ASSERT_EQ(makePuzzle(*e, shapes, 5), BlankPhaseEnd::NoCellLeft);
  const RuleFlags left = e->failedRules();
  int shapesLeftFailed = 0;
  for (int k = 5; k <= 24; ++k) shapesLeftFailed += left[k] ? 1 : 0;
  ASSERT_GT(shapesLeftFailed, 0);
  buildSquare(*e, settings, 5);
  e->recording = true;
  e->makePuzzleBlanks();
  for (int k = 1; k <= 4; ++k) EXPECT_EQ(e->flags[0][k], 0);
  for (int k = 5; k <= 24; ++k) EXPECT_EQ(e->flags[0][k], left[k]) << k;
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
  EXPECT_EQ(e->makePuzzleBlanks(), BlankPhaseEnd::CountMet);
  EXPECT_EQ(e->seed().col, 2);
  EXPECT_EQ(e->seed().row, 4);
  EXPECT_EQ(e->seed().rule, BlankRule::Column);
  EXPECT_EQ(e->puzzle()[2][4], e->answers()[2][4]);
  // The second attempt's draws are 0.5: it blanks (3, 3) by the
  // anti-diagonal, rule 3; the seed's column stays whole.
  EXPECT_EQ(random.taken(), 6u);
  EXPECT_EQ(e->blanksMade(), 1);
  EXPECT_EQ(e->puzzle()[3][3], blankMark(BlankRule::BrokenAntiDiagonal));
  for (int row = 1; row <= 5; ++row) EXPECT_FALSE(isBlank(e->puzzle()[2][row]));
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
  Grid puzzle{};
  testsupport::readGrid(c.grid, puzzle);
  e.useSettings({.squareSize = 5,
                 .mainLinesProperty = true,
                 .allDiagonalsProperty = false,
                 .crossLinesProperty = c.rule == 0 ? PropertyLevel::Off : PropertyLevel::All});
  // Seed at (1, 1), its row kept whole.
  e.placePuzzle(puzzle, {1, 1, BlankRule::Row});
  ScriptedRandom random({(c.startCol - 0.5) / 5, (c.startRow - 0.5) / 5});
  e.setRandomSource(&random);
  const bool found = e.scanForBlankCell();
  // The start is drawn once; every cell tried after it is the next in turn.
  EXPECT_EQ(random.taken(), 2u);
  Grid expected = puzzle;
  if (c.col == 0) {
    // Every cell was tried once, and the scan stopped back at its start.
    EXPECT_FALSE(found);
    EXPECT_EQ(e.puzzle(), expected);
    return;
  }
  EXPECT_TRUE(found);
  // The first cell that can be blanked, and no other.
  expected[c.col][c.row] = blankMark(ruleOfCode(c.rule));
  EXPECT_EQ(e.puzzle(), expected);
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
