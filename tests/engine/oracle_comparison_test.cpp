// The engine's indexed blank phase against the step-by-step reference: same
// square, same draws, and after every pass the same fields; in between, the
// dependency test and the candidate evaluation of sampled cells compared
// decision by decision, flag by flag.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "engine/literal_engine.h"
#include "engine/phase_support.h"

namespace velmora::testing {
namespace {

std::uint64_t hashOf(const std::vector<double>& fields, const Grid& grid, double col, double row) {
  std::uint64_t h = 1469598103934665603ull;
  auto mix = [&h](double d) {
    std::uint64_t bits = 0;
    std::memcpy(&bits, &d, sizeof bits);
    h = (h ^ bits) * 1099511628211ull;
  };
  for (double d : fields) mix(d);
  if (col >= 1 && col <= 101 && row >= 1 && row <= 101) {
    mix(grid[static_cast<std::size_t>(col)][static_cast<std::size_t>(row)]);
  }
  return h;
}

class Recorder : public LiteralEngine {
 public:
  void letEventsRun() override {
    const std::vector<double> fields = phaseFields(*this);
    hashes.push_back(hashOf(fields, puzzleGrid, baseCol, baseRow));
    if (static_cast<long>(hashes.size()) - 1 == captureAt) captured = fields;
    if (sampleEvery > 0 && hashes.size() % static_cast<std::size_t>(sampleEvery) == 0) compareDecisions();
  }

  // Runs each form of a procedure from the same state and compares what
  // they leave; the state is put back afterwards.
  template <class Fast, class Literal>
  void compareForms(const char* what, Fast fast, Literal literal) {
    const VelmoraState saved = *this;
    const int written = queueWritten();
    fast();
    const std::vector<double> a = phaseFields(*this);
    const Grid gridAfter = puzzleGrid;
    static_cast<VelmoraState&>(*this) = saved;
    literal();
    const std::vector<double> b = phaseFields(*this);
    const bool gridSame = gridAfter == puzzleGrid;
    static_cast<VelmoraState&>(*this) = saved;
    queueWritten() = written;
    ++comparisons;
    if (a != b || !gridSame) {
      if (failures.size() < 5) {
        std::ostringstream out;
        out << what << " at " << saved.baseCol << "," << saved.baseRow << " rule " << saved.ruleCode << ": "
            << (gridSame ? firstDifference(a, b) : "grid");
        failures.push_back(out.str());
      }
    }
  }

  void compareDecisions() {
    const int n = squareSize;
    const int lastRule = n == 5 ? 24 : 4;
    const int heldCol = baseCol;
    const int heldRow = baseRow;
    const BlankRule heldRule = ruleCode;
    for (int s = 0; s < samples; ++s) {
      std::uniform_int_distribution<int> cell(1, n);
      std::uniform_int_distribution<int> rule(1, lastRule);
      baseCol = cell(pick);
      baseRow = cell(pick);
      ruleCode = ruleOfCode(rule(pick));
      if (isBlank(puzzleGrid[baseCol][baseRow])) continue;
      compareForms(
          "testBlankSolvable", [this] { testBlankSolvable(); }, [this] { literalTestBlankSolvable(); });
      compareForms(
          "evaluation", [this] { evaluateCandidateRules(); }, [this] { literalEvaluateCandidateRules(); });
      if (stepCount > 0) {
        compareForms(
            "dependencies", [this] { checkBlankDependencies(); },
            [this] { literalCheckBlankDependencies(); });
      }
    }
    baseCol = heldCol;
    baseRow = heldRow;
    ruleCode = heldRule;
  }

  std::vector<std::uint64_t> hashes;
  long captureAt = -1;
  std::vector<double> captured;
  int sampleEvery = 0;
  int samples = 0;
  std::mt19937 pick{7};
  long comparisons = 0;
  std::vector<std::string> failures;
};

struct Outcome {
  std::vector<std::uint64_t> hashes;
  std::vector<double> fields;
  std::vector<double> captured;
  Grid grid;
  std::vector<int> queue;
  std::uint64_t draws = 0;
  long comparisons = 0;
  std::vector<std::string> failures;
};

Outcome runPhase(const PhaseSettings& settings, std::uint64_t seed, bool literal, long captureAt,
                 int sampleEvery, int samples) {
  // One engine per form for all runs (they are large): every field back to
  // its start-up value, and the records emptied.
  static auto engines = std::make_pair(std::make_unique<Recorder>(), std::make_unique<Recorder>());
  static const auto fresh = std::make_unique<VelmoraState>();
  Recorder* e = literal ? engines.second.get() : engines.first.get();
  static_cast<VelmoraState&>(*e) = *fresh;
  e->captured.clear();
  e->failures.clear();
  e->comparisons = 0;
  e->captureAt = -1;
  e->sampleEvery = 0;
  e->pick.seed(7);
  applySettings(*e, settings);
  e->seedRandom(seed);
  e->buildCompleteSquare();
  e->hashes.clear();  // only the event points of the blank phase
  CountingRandom random(seed * 31 + 1);
  e->setRandomSource(&random);
  e->captureAt = captureAt;
  e->sampleEvery = literal ? 0 : sampleEvery;
  e->samples = samples;
  if (literal) {
    e->literalMakePuzzleBlanks();
  } else {
    e->makePuzzleBlanks();
  }
  e->setRandomSource(nullptr);
  Outcome o;
  o.hashes = std::move(e->hashes);
  o.fields = phaseFields(*e);
  o.captured = e->captured;
  o.grid = e->puzzleGrid;
  const int n = settings.n;
  for (int k = 1; k <= n * n; ++k) {
    o.queue.push_back(codeOf(e->queueRule[k]));
    o.queue.push_back(e->queueCol[k]);
    o.queue.push_back(e->queueRow[k]);
  }
  o.draws = random.taken;
  o.comparisons = e->comparisons;
  o.failures = e->failures;
  return o;
}

void compareSideBySide(const PhaseSettings& s, std::uint64_t seed, int sampleEvery, int samples) {
  SCOPED_TRACE(describe(s, seed));
  const Outcome fast = runPhase(s, seed, false, -1, sampleEvery, samples);
  const Outcome literal = runPhase(s, seed, true, -1, 0, 0);
  for (const std::string& f : fast.failures) ADD_FAILURE() << f;
  ASSERT_EQ(fast.hashes.size(), literal.hashes.size()) << "passes differ in number";
  for (std::size_t i = 0; i < fast.hashes.size(); ++i) {
    if (fast.hashes[i] != literal.hashes[i]) {
      const long at = static_cast<long>(i);
      const Outcome f = runPhase(s, seed, false, at, 0, 0);
      const Outcome l = runPhase(s, seed, true, at, 0, 0);
      FAIL() << "first difference before pass " << i << ": " << firstDifference(f.captured, l.captured);
    }
  }
  EXPECT_EQ(fast.fields, literal.fields) << firstDifference(fast.fields, literal.fields);
  EXPECT_TRUE(fast.grid == literal.grid);
  if (literal.fields[11] == 1) {
    EXPECT_EQ(fast.queue, literal.queue);  // after an accepted test
  }
  EXPECT_EQ(fast.draws, literal.draws);
}

struct OrderPlan {
  int n;
  int seeds;
  double blanks;
  int sampleEvery;
  int samples;
};

void PrintTo(const OrderPlan& p, std::ostream* os) { *os << "n" << p.n; }

class SideBySide : public ::testing::TestWithParam<OrderPlan> {};

TEST_P(SideBySide, IndexedAndLiteralFormsAgreeOnEveryPass) {
  const OrderPlan& p = GetParam();
  std::uint64_t seed = 1000 + static_cast<std::uint64_t>(p.n);
  for (const PhaseSettings& s : allSettings(p.n, p.blanks)) {
    for (int k = 0; k < p.seeds; ++k) {
      compareSideBySide(s, ++seed, p.sampleEvery, p.samples);
      if (HasFatalFailure()) return;
    }
  }
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Orders, SideBySide, ::testing::Values(
    OrderPlan{5,  2,  100000, 8,  1},
    OrderPlan{7,  10, 100000, 2,  4},
    OrderPlan{29, 2,  100000, 40, 6}),
    [](const auto& p) { return "order_" + std::to_string(p.param.n); });
// clang-format on

// At order 101 the reference form takes seconds per puzzle with every
// diagonal, so there the phase stops after a few hundred blanks; with rows,
// columns and main diagonals it runs to its end through the scans.
TEST(SideBySide101, IndexedAndLiteralFormsAgreeOnEveryPass) {
  std::uint64_t seed = 77;
  for (PhaseSettings s : allSettings(101, 100000)) {
    if (s.allDiagonals) s.blanks = 150;
    compareSideBySide(s, ++seed, 997, 3);
    if (HasFatalFailure()) return;
  }
}

// Deep into a full phase with every diagonal, where most tests are
// rejections found through the shorter search: sampled decisions of the
// indexed forms against the step-by-step forms.
TEST(SideBySide101, DecisionsDeepIntoAFullPhaseAgree) {
  for (DifficultyLevel difficulty : {DifficultyLevel::Easy, DifficultyLevel::Challenging}) {
    PhaseSettings s;
    s.n = 101;
    s.allDiagonals = true;
    s.difficulty = difficulty;
    s.blanks = 100000;
    const Outcome fast = runPhase(s, 4242, false, -1, 1500, 6);
    for (const std::string& f : fast.failures) ADD_FAILURE() << f;
    EXPECT_GT(fast.comparisons, 100);
  }
}

}  // namespace
}  // namespace velmora::testing
