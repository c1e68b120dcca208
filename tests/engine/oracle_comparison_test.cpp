// The engine's blank phase against the step-by-step reference, compared on
// what a phase produces: from the same square and the same draws, the same
// event points, with the same number of draws taken before each; the same
// blanks, made in the same passes and order, with the same rules; the same
// puzzle in the end. In between, at sampled event points, both dependency
// tests of sampled cells and rules are asked of both forms on the engine's
// puzzle of the moment and must give the same verdict.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "core/windowless_engine.h"
#include "engine/literal_engine.h"
#include "engine/phase_support.h"

namespace velmora::testing {
namespace {

// What one form of the phase did: per event point the draws taken before
// it, and the blanks made since the event point before.
struct PhaseRecord {
  std::vector<std::uint64_t> drawsAtEventPoint;
  std::vector<std::vector<MadeBlank>> madeBefore;  // one list per event point, and one for the end
  Grid puzzle{};
  int blanksMade = 0;
  std::uint64_t draws = 0;
};

// Follows a puzzle under construction from event point to event point: the
// cells that became blank since the last one, row by row.
class BlankDiff {
 public:
  explicit BlankDiff(int n) : n_(n) {}
  void start(const Grid& grid) { last_ = grid; }
  std::vector<MadeBlank> since(const Grid& grid) {
    std::vector<MadeBlank> made;
    for (int row = 1; row <= n_; ++row) {
      for (int col = 1; col <= n_; ++col) {
        if (grid[col][row] == last_[col][row]) continue;
        if (isBlank(grid[col][row])) made.push_back({col, row, blankRuleOf(grid[col][row])});
        last_[col][row] = grid[col][row];
      }
    }
    return made;
  }

 private:
  int n_;
  Grid last_{};
};

// The engine as it is built today, its event hook recorded.
class EngineUnderTest : public WindowlessEngine {
 public:
  std::function<void()> onEventPoint;
  void letEventsRun() override {
    if (onEventPoint) onEventPoint();
  }

  // The verdicts of the two dependency tests on the engine's puzzle of the
  // moment; they leave nothing that the phase goes on from.
  bool verdict(int col, int row, BlankRule rule, bool seedLineFirst) {
    return seedLineFirst ? blankSolvableOffSeedLine(col, row, rule) : blankSolvable(col, row, rule);
  }
};

struct Sampling {
  int every = 0;  // event points between samples; 0: none
  int samples = 0;
};

std::unique_ptr<EngineUnderTest>& sharedEngine() {
  // One engine at a time (it is large), a fresh one for every case.
  static auto engine = std::make_unique<EngineUnderTest>();
  return engine;
}

// A finished square of the settings' order, built by a fresh engine from a
// seed.
Grid squareFor(const PhaseSettings& settings, std::uint64_t seed) {
  sharedEngine() = std::make_unique<EngineUnderTest>();
  EngineUnderTest& e = *sharedEngine();
  applySettings(e, settings);
  e.seedRandom(seed);
  e.buildCompleteSquare();
  return e.answers();
}

PhaseRecord runLiteral(const PhaseSettings& settings, const Grid& square, std::uint64_t drawSeed,
                       Seed* seedOut) {
  CountingRandom random(drawSeed);
  auto literal = std::make_unique<LiteralEngine>(settings, random);
  PhaseRecord record;
  BlankDiff diff(settings.n);
  diff.start(square);
  literal->onEventPoint = [&] {
    record.drawsAtEventPoint.push_back(random.taken);
    record.madeBefore.push_back(diff.since(literal->puzzle()));
  };
  literal->makePuzzleBlanks(square);
  record.madeBefore.push_back(diff.since(literal->puzzle()));
  record.puzzle = literal->puzzle();
  record.blanksMade = literal->blanksMade();
  record.draws = random.taken;
  if (seedOut != nullptr) *seedOut = literal->seed();
  return record;
}

PhaseRecord runEngine(const PhaseSettings& settings, const Grid& square, std::uint64_t drawSeed, Seed seed,
                      Sampling sampling, std::vector<std::string>& disagreements) {
  EngineUnderTest& e = *sharedEngine();
  applySettings(e, settings);
  e.placeSquare(square);
  CountingRandom random(drawSeed);
  e.setRandomSource(&random);
  std::mt19937 pick(7);
  PhaseRecord record;
  BlankDiff diff(settings.n);
  diff.start(square);
  CountingRandom unused(0);
  LiteralEngine judge(settings, unused);
  e.onEventPoint = [&] {
    record.drawsAtEventPoint.push_back(random.taken);
    record.madeBefore.push_back(diff.since(e.puzzle()));
    const std::size_t point = record.drawsAtEventPoint.size();
    // The seed is fixed by the first pass; sampling starts after it.
    if (sampling.every == 0 || point < 2 || point % static_cast<std::size_t>(sampling.every) != 0) return;
    judge.setPuzzle(e.puzzle(), seed);
    const int n = settings.n;
    std::uniform_int_distribution<int> cell(1, n);
    std::uniform_int_distribution<int> code(1, n == 5 ? 24 : 4);
    for (int s = 0; s < sampling.samples; ++s) {
      const int col = cell(pick);
      const int row = cell(pick);
      const BlankRule rule = ruleOfCode(code(pick));
      if (isBlank(e.puzzle()[col][row])) continue;
      for (const bool seedLineFirst : {false, true}) {
        const bool fast = e.verdict(col, row, rule, seedLineFirst);
        const bool literal = seedLineFirst ? judge.checkBlankDependencies(col, row, rule)
                                           : judge.testBlankSolvable(col, row, rule);
        if (fast != literal && disagreements.size() < 5) {
          std::ostringstream out;
          out << (seedLineFirst ? "blankSolvableOffSeedLine" : "blankSolvable") << " at event point " << point
              << ", cell " << col << "," << row << " rule " << rule << ": engine " << fast << ", reference "
              << literal;
          disagreements.push_back(out.str());
        }
      }
    }
  };
  e.makePuzzleBlanks();
  e.onEventPoint = nullptr;
  e.setRandomSource(nullptr);
  record.madeBefore.push_back(diff.since(e.puzzle()));
  record.puzzle = e.puzzle();
  record.blanksMade = e.blanksMade();
  record.draws = random.taken;
  return record;
}

std::string describeBlanks(const std::vector<MadeBlank>& blanks) {
  std::ostringstream out;
  for (const MadeBlank& b : blanks) out << " (" << b.col << "," << b.row << " " << b.rule << ")";
  return blanks.empty() ? std::string(" none") : out.str();
}

void compareSideBySide(const PhaseSettings& s, std::uint64_t seed, Sampling sampling) {
  SCOPED_TRACE(describe(s, seed));
  const Grid square = squareFor(s, seed);
  const std::uint64_t drawSeed = seed * 31 + 1;
  Seed puzzleSeed;
  const PhaseRecord literal = runLiteral(s, square, drawSeed, &puzzleSeed);
  std::vector<std::string> disagreements;
  const PhaseRecord fast = runEngine(s, square, drawSeed, puzzleSeed, sampling, disagreements);
  for (const std::string& d : disagreements) ADD_FAILURE() << d;

  const std::size_t points = std::min(fast.drawsAtEventPoint.size(), literal.drawsAtEventPoint.size());
  for (std::size_t i = 0; i < points; ++i) {
    ASSERT_EQ(fast.drawsAtEventPoint[i], literal.drawsAtEventPoint[i])
        << "draws taken before event point " << i;
    ASSERT_EQ(fast.madeBefore[i], literal.madeBefore[i])
        << "blanks made before event point " << i << ": engine" << describeBlanks(fast.madeBefore[i])
        << ", reference" << describeBlanks(literal.madeBefore[i]);
  }
  ASSERT_EQ(fast.drawsAtEventPoint.size(), literal.drawsAtEventPoint.size()) << "event points";
  EXPECT_EQ(fast.madeBefore.back(), literal.madeBefore.back()) << "blanks made in the last pass";
  EXPECT_TRUE(fast.puzzle == literal.puzzle) << "the puzzles differ";
  EXPECT_EQ(fast.blanksMade, literal.blanksMade);
  EXPECT_EQ(fast.draws, literal.draws);
}

struct OrderPlan {
  int n;
  int seeds;
  double blanks;
  Sampling sampling;
};

void PrintTo(const OrderPlan& p, std::ostream* os) { *os << "n" << p.n; }

class SideBySide : public ::testing::TestWithParam<OrderPlan> {};

TEST_P(SideBySide, EngineAndReferenceMakeTheSamePuzzleThroughTheSamePasses) {
  const OrderPlan& p = GetParam();
  std::uint64_t seed = 1000 + static_cast<std::uint64_t>(p.n);
  for (const PhaseSettings& s : allSettings(p.n, p.blanks)) {
    for (int k = 0; k < p.seeds; ++k) {
      compareSideBySide(s, ++seed, p.sampling);
      if (HasFatalFailure()) return;
    }
  }
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Orders, SideBySide, ::testing::Values(
    OrderPlan{5,  2,  100000, {8,  1}},
    OrderPlan{7,  10, 100000, {2,  4}},
    OrderPlan{29, 2,  100000, {40, 6}}),
    [](const auto& p) { return "order_" + std::to_string(p.param.n); });
// clang-format on

// At order 101 the reference takes seconds per puzzle with every diagonal,
// so there the phase stops after a few hundred blanks; with rows, columns
// and main diagonals it runs to its end through the scans.
TEST(SideBySide101, EngineAndReferenceMakeTheSamePuzzleThroughTheSamePasses) {
  std::uint64_t seed = 77;
  for (PhaseSettings s : allSettings(101, 100000)) {
    if (s.allDiagonals) s.blanks = 150;
    compareSideBySide(s, ++seed, {997, 3});
    if (HasFatalFailure()) return;
  }
}

// Deep into a full phase with every diagonal, where most tests are
// rejections found through the engine's shorter search: sampled verdicts of
// the engine's tests against the reference's on the puzzle of the moment.
TEST(SideBySide101, VerdictsDeepIntoAFullPhaseAgree) {
  for (DifficultyLevel difficulty : {DifficultyLevel::Easy, DifficultyLevel::Challenging}) {
    PhaseSettings s;
    s.n = 101;
    s.allDiagonals = true;
    s.difficulty = difficulty;
    s.blanks = 100000;
    SCOPED_TRACE(describe(s, 4242));
    const Grid square = squareFor(s, 4242);
    Seed puzzleSeed;
    {
      // The seed of this puzzle, from the reference's first pass.
      PhaseSettings first = s;
      first.blanks = 1;
      runLiteral(first, square, 4242 * 31 + 1, &puzzleSeed);
    }
    std::vector<std::string> disagreements;
    const PhaseRecord fast = runEngine(s, square, 4242 * 31 + 1, puzzleSeed, {1500, 6}, disagreements);
    for (const std::string& d : disagreements) ADD_FAILURE() << d;
    EXPECT_GT(fast.drawsAtEventPoint.size(), 1500u * 20) << "too short a phase to sample deep into it";
    EXPECT_GT(fast.blanksMade, 300);
  }
}

}  // namespace
}  // namespace velmora::testing
