// Complete squares: every prime order the runs accept, many random origins
// and direction pairs, checked with exact integer sums.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <set>
#include <vector>

#include "case_names.h"
#include "core/scripted_random.h"
#include "core/windowless_engine.h"
#include "engine/engine.h"
#include "shared/progression.h"

namespace velmora {
namespace {

using testing::WindowlessEngine;

std::vector<int> primeOrders() {
  std::vector<int> primes;
  for (int n = 5; n <= 101; ++n) {
    bool prime = true;
    for (int k = 2; k * k <= n; ++k) prime = prime && n % k != 0;
    if (prime) primes.push_back(n);
  }
  return primes;
}

void prepare(VelmoraEngine& e, int n, double s, double d, std::uint64_t seed) {
  e.seedRandom(seed);
  e.useSettings({.squareSize = n, .startNumber = s, .numberStep = d});
}

std::unique_ptr<WindowlessEngine> engineFor(int n, double s, double d, std::uint64_t seed) {
  auto e = std::make_unique<WindowlessEngine>();
  prepare(*e, n, s, d, seed);
  return e;
}

// An engine with "Choose Random Starting Number" ticked: the entered start
// and the count typed into the box. The room of the starts lies under the
// power of ten above the run's first and last number.
std::unique_ptr<WindowlessEngine> randomStartEngine(int n, double s, double d, const char* count,
                                                    std::uint64_t seed) {
  auto e = engineFor(n, s, d, seed);
  e->randomStartTickedValue = true;
  e->randomStartCountTextValue = count;
  return e;
}

// Sums of all rows, columns and broken diagonals of both directions, as exact
// integers; the square's numbers must be whole for this.
// The generator lines of a built square, read from its numbers: the first
// line holds the ranks 1 … n, the second the ranks 1, n + 1, 2n + 1, …,
// both through the origin, which holds rank 1. Each is a knight-step line,
// named by its direction code: 1 (+1, +2), 2 (−1, +2), 3 (+2, +1),
// 4 (−2, +1); 0 when no direction gives the line.
struct GeneratorLines {
  int origin[2] = {0, 0};
  int first = 0;
  int second = 0;
};

GeneratorLines generatorLinesOf(const VelmoraEngine& e, double s, double d) {
  const int n = e.settings().squareSize;
  auto rankAt = [&](int col, int row) { return std::llround((e.answers()[col][row] - s) / d) + 1; };
  GeneratorLines lines;
  for (int col = 1; col <= n; ++col) {
    for (int row = 1; row <= n; ++row) {
      if (rankAt(col, row) == 1) {
        lines.origin[0] = col;
        lines.origin[1] = row;
      }
    }
  }
  const int steps[5][2] = {{0, 0}, {1, 2}, {-1, 2}, {2, 1}, {-2, 1}};
  // The direction whose line through the origin holds exactly the ranks
  // that `onLine` accepts.
  auto directionOf = [&](auto onLine) {
    for (int code = 1; code <= 4; ++code) {
      bool all = true;
      for (int k = 0; k < n && all; ++k) {
        const int col = ((lines.origin[0] - 1 + k * steps[code][0]) % n + n) % n + 1;
        const int row = ((lines.origin[1] - 1 + k * steps[code][1]) % n + n) % n + 1;
        all = onLine(rankAt(col, row));
      }
      if (all) return code;
    }
    return 0;
  };
  lines.first = directionOf([n](long long rank) { return rank >= 1 && rank <= n; });
  lines.second = directionOf([n](long long rank) { return (rank - 1) % n == 0; });
  return lines;
}

void expectCompleteSquare(const VelmoraEngine& e, std::int64_t s, std::int64_t d) {
  const int n = e.settings().squareSize;
  const std::int64_t total = n * s + d * n * (static_cast<std::int64_t>(n) * n - 1) / 2;
  std::vector<std::int64_t> values;
  for (int c = 1; c <= n; ++c) {
    for (int r = 1; r <= n; ++r) {
      ASSERT_EQ(e.answers()[c][r], e.puzzle()[c][r]);
      values.push_back(static_cast<std::int64_t>(e.answers()[c][r]));
      ASSERT_EQ(static_cast<double>(values.back()), e.answers()[c][r]);
    }
  }
  std::sort(values.begin(), values.end());
  for (std::size_t k = 0; k < values.size(); ++k) {
    ASSERT_EQ(values[k], s + d * static_cast<std::int64_t>(k)) << "the numbers are not the progression";
  }
  for (int a = 1; a <= n; ++a) {
    std::int64_t row = 0, col = 0, down = 0, up = 0;
    for (int k = 0; k < n; ++k) {
      row += static_cast<std::int64_t>(e.answers()[1 + k][a]);
      col += static_cast<std::int64_t>(e.answers()[a][1 + k]);
      down += static_cast<std::int64_t>(e.answers()[1 + (a - 1 + k) % n][1 + k]);
      up += static_cast<std::int64_t>(e.answers()[1 + (a - 1 + n - k) % n][1 + k]);
    }
    ASSERT_EQ(row, total) << "row " << a;
    ASSERT_EQ(col, total) << "column " << a;
    ASSERT_EQ(down, total) << "broken main diagonal " << a;
    ASSERT_EQ(up, total) << "broken anti-diagonal " << a;
  }
}

class BuildCompleteSquare : public ::testing::TestWithParam<int> {};

TEST_P(BuildCompleteSquare, GivesACompleteSquareOfItsProgression) {
  struct Progression {
    std::int64_t s, d;
  };
  const Progression progressions[] = {{1, 1}, {-12, 1}, {100, 7}, {0, 3}};
  const int n = GetParam();
  const int seeds = n <= 29 ? 24 : 4;
  for (int k = 0; k < seeds; ++k) {
    const Progression p = progressions[k % 4];
    const std::uint64_t seed = 100 * static_cast<std::uint64_t>(n) + static_cast<std::uint64_t>(k);
    auto e = engineFor(n, static_cast<double>(p.s), static_cast<double>(p.d), seed);
    ASSERT_TRUE(e->buildCompleteSquare());
    SCOPED_TRACE(::testing::Message() << "seed " << seed);
    expectCompleteSquare(*e, p.s, p.d);
    // Both generator lines run through the origin, which holds the starting
    // number, in two different directions.
    const GeneratorLines lines = generatorLinesOf(*e, static_cast<double>(p.s), static_cast<double>(p.d));
    EXPECT_NE(lines.first, 0);
    EXPECT_NE(lines.second, 0);
    EXPECT_NE(lines.first, lines.second);
  }
}

INSTANTIATE_TEST_SUITE_P(PrimeOrders, BuildCompleteSquare, ::testing::ValuesIn(primeOrders()),
                         [](const auto& p) { return "order_" + std::to_string(p.param); });

TEST(BuildCompleteSquare, FractionalProgressionHoldsEveryNumberOnce) {
  auto e = engineFor(7, 0.5, 0.25, 99);
  e->buildCompleteSquare();
  std::set<double> values;
  double rowSum = 0;
  for (int c = 1; c <= 7; ++c) {
    rowSum += e->answers()[c][3];
    for (int r = 1; r <= 7; ++r) values.insert(e->answers()[c][r]);
  }
  ASSERT_EQ(values.size(), 49u);
  EXPECT_EQ(*values.begin(), 0.5);
  EXPECT_EQ(*values.rbegin(), 0.5 + 0.25 * 48);
  EXPECT_DOUBLE_EQ(rowSum, 7 * 0.5 + 0.25 * 7 * 48 / 2);
}

// The direction of each generator line, over many seeds.
struct DirectionsCase {
  const char* name;
  int n;
  std::set<int> directions;
};

void PrintTo(const DirectionsCase& c, std::ostream* os) { *os << c.name; }

class LineDirections : public ::testing::TestWithParam<DirectionsCase> {};

TEST_P(LineDirections, AreDrawnFromTheDirectionsOfTheOrder) {
  std::set<int> seen;
  for (std::uint64_t seed = 1; seed <= 200; ++seed) {
    auto e = engineFor(GetParam().n, 1, 1, seed);
    e->buildCompleteSquare();
    const GeneratorLines lines = generatorLinesOf(*e, 1, 1);
    seen.insert(lines.first);
    seen.insert(lines.second);
  }
  EXPECT_EQ(seen, GetParam().directions);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Orders, LineDirections, ::testing::Values(
    DirectionsCase{"order_5_takes_the_first_two", 5,  {1, 2}},
    DirectionsCase{"order_7_takes_all_four",      7,  {1, 2, 3, 4}},
    DirectionsCase{"order_11_takes_all_four",     11, {1, 2, 3, 4}}),
    test::CaseName());
// clang-format on

// A scripted sequence replays the construction draw by draw: origin column
// and row, line 1's direction, the digits of line 1 (with a redraw), line 2's
// direction (with a redraw of an equal one), the digits of line 2.
TEST(BuildCompleteSquare, ScriptedDrawsPlaceTheOriginAndTheLinesInDrawOrder) {
  // n = 5: randomIndex(5) = floor(draw*5)+1; randomIndex(2); randomIndex(4)+1 for digits.
  ScriptedRandom script({0.3, 0.9,                 // origin (2, 5)
                         0.1,                      // line 1 direction 1: (+1, +2)
                         0.0, 0.0, 0.3, 0.6, 0.9,  // digits 2, 2 (redrawn), 3, 4, 5
                         0.2, 0.7,                 // direction 1 again (redrawn), then 2: (-1, +2)
                         0.9, 0.6, 0.3, 0.0});     // digits 5, 4, 3, 2 -> 21, 16, 11, 6
  auto e = engineFor(5, 1, 1, 0);
  e->setRandomSource(&script);
  e->buildCompleteSquare();
  EXPECT_EQ(script.taken(), 14u);
  EXPECT_EQ(e->answers()[2][5], 1);
  // Line 1 from (2, 5) in steps (+1, +2): (3, 2), (4, 4), (5, 1), (1, 3).
  EXPECT_EQ(e->answers()[3][2], 2);
  EXPECT_EQ(e->answers()[4][4], 3);
  EXPECT_EQ(e->answers()[5][1], 4);
  EXPECT_EQ(e->answers()[1][3], 5);
  // Line 2 from (2, 5) in steps (-1, +2): (1, 2), (5, 4), (4, 1), (3, 3).
  EXPECT_EQ(e->answers()[1][2], 21);
  EXPECT_EQ(e->answers()[5][4], 16);
  EXPECT_EQ(e->answers()[4][1], 11);
  EXPECT_EQ(e->answers()[3][3], 6);
  expectCompleteSquare(*e, 1, 1);
}

// Requests a stop at the k-th event point.
class StoppingEngine : public WindowlessEngine {
 public:
  explicit StoppingEngine(int stopAt) : stopAt_(stopAt) {}
  void letEventsRun() override {
    if (++calls == stopAt_) runStateValue = RunState::Stop;
  }
  int calls = 0;

 private:
  int stopAt_;
};

TEST(BuildCompleteSquare, StopAtAnEventPointEndsAtOnceAndLeavesThePuzzleAlone) {
  // Event points: one per digit draw of the lines (redraws included), one per
  // pass of the fill (n² − n). Stop in the lines and in the fill.
  for (int stopAt : {1, 3, 40, 100}) {
    StoppingEngine e(stopAt);
    prepare(e, 11, 1, 1, 5);
    Grid puzzle{};
    puzzle[4][4] = 777;
    e.placePuzzle(puzzle);
    EXPECT_FALSE(e.buildCompleteSquare()) << stopAt;
    EXPECT_EQ(e.calls, stopAt) << "the construction went on after the stop";
    EXPECT_TRUE(e.puzzle() == puzzle);
    int empty = 0;
    for (int c = 1; c <= 11; ++c) {
      for (int r = 1; r <= 11; ++r) empty += e.answers()[c][r] == emptyCell;
    }
    EXPECT_GT(empty, 0);
  }
}

TEST(BuildCompleteSquare, EventPointsAreTheDigitDrawsAndTheFillPasses) {
  StoppingEngine e(-1);
  prepare(e, 13, 1, 1, 8);
  EXPECT_TRUE(e.buildCompleteSquare());
  // At least one draw per digit (2·(n − 1)), plus the n² − n passes.
  EXPECT_GE(e.calls, 2 * 12 + 13 * 12);
}

// --- random starting numbers ---

struct RandomStartCase {
  const char* name;
  int n;
  double s, d;
  std::int16_t digits;
  const char* count;
  double low, high;
  bool highSeen = true;  // false where the high end needs a draw of exactly 0
};

void PrintTo(const RandomStartCase& c, std::ostream* os) { *os << c.name; }

class RandomStart : public ::testing::TestWithParam<RandomStartCase> {};

TEST_P(RandomStart, DrawsWithinTheRoomOfTheNumberWidth) {
  const RandomStartCase& c = GetParam();
  // The width whose room the case's bounds were worked out for.
  ASSERT_EQ(endsTextLength(c.n, c.s, c.d), c.digits);
  auto e = randomStartEngine(c.n, c.s, c.d, c.count, 3);
  std::set<double> starts;
  for (int k = 0; k < 400; ++k) {
    e->buildCompleteSquare();
    const double start = e->squareStart();
    starts.insert(start);
    ASSERT_GE(start, c.low);
    ASSERT_LE(start, c.high);
    ASSERT_EQ(start, static_cast<double>(static_cast<std::int64_t>(start)));
    // The square's numbers follow its own start; the entered one stays.
    ASSERT_EQ(e->settings().startNumber, c.s);
    double lowest = e->answers()[1][1];
    for (int col = 1; col <= c.n; ++col) {
      for (int row = 1; row <= c.n; ++row) lowest = std::min(lowest, e->answers()[col][row]);
    }
    ASSERT_EQ(lowest, start);
  }
  EXPECT_EQ(*starts.begin(), c.low);
  if (c.highSeen) {
    EXPECT_EQ(*starts.rbegin(), c.high);
  }
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Cases, RandomStart, ::testing::Values(
    RandomStartCase{"TenOfTheFirst",        5, 1,  1, 2, "10",  1,  10},
    RandomStartCase{"CountNotBelowTheRoom", 5, 1,  1, 2, "100", 1,  73},
    RandomStartCase{"NoRoomLeft",           7, 51, 1, 2, "10",  50, 51, false},
    RandomStartCase{"NegativeStart",        5, -5, 1, 2, "10",  -5, 4},
    RandomStartCase{"FractionalCount",      5, 1,  1, 2, "3.5", 1,  4}),
    test::CaseName());
// clang-format on

TEST(RandomStart, LastNumberStaysBelowTheLimit) {
  auto e = randomStartEngine(5, 1, 1, "100", 4);
  for (int k = 0; k < 300; ++k) {
    e->buildCompleteSquare();
    EXPECT_LE(e->squareStart() + 24, 97);
  }
}

// The box is read at every square: unticked, it leaves the start as it
// stands and takes no draw for it; the entered start until a square draws
// one, and after that the start the square before drew.
TEST(RandomStart, UntickedBoxLeavesTheStartAlone) {
  auto e = randomStartEngine(5, 42, 1, "10", 6);
  ScriptedRandom draws({0.5, 0.5});
  e->setRandomSource(&draws);
  e->chooseRandomStartNumber();
  ASSERT_EQ(e->squareStart(), 47) << "42 + floor(0.5 × 10)";
  e->setRandomSource(nullptr);
  e->randomStartTickedValue = false;
  ScriptedRandom noStartDraws({});
  e->setRandomSource(&noStartDraws);
  e->chooseRandomStartNumber();
  EXPECT_EQ(noStartDraws.taken(), 0u);
  EXPECT_EQ(e->squareStart(), 47);
  e->setRandomSource(nullptr);
  ASSERT_TRUE(e->buildCompleteSquare());
  EXPECT_EQ(e->squareStart(), 47);
  expectCompleteSquare(*e, 47, 1);
  // A run hands its settings over afresh: its first square is on the entered
  // start again.
  e->useSettings(e->settings());
  ASSERT_TRUE(e->buildCompleteSquare());
  EXPECT_EQ(e->squareStart(), 42);
}

// The second draw, among the first `count` starting numbers, is taken only
// when the count is below the room left under the limit: 5 × 5 from 1 in
// steps of 1 leaves 100 − (1 + 25) = 74.
TEST(RandomStart, CountIsUsedOnlyBelowTheRoom) {
  const struct {
    const char* count;
    double start;
    std::size_t draws;
  } table[] = {
      {"73", 37, 2},  // 1 + floor(0.5 × 73), from the second draw
      {"74", 73, 1},  // the room itself: 1 + floor(0.999 × (74 − 1)), from the first
      {"75", 73, 1},
  };
  for (const auto& row : table) {
    auto e = randomStartEngine(5, 1, 1, row.count, 1);
    ScriptedRandom draws({0.999, 0.5});
    e->setRandomSource(&draws);
    e->chooseRandomStartNumber();
    EXPECT_EQ(e->squareStart(), row.start) << "count " << row.count;
    EXPECT_EQ(draws.taken(), row.draws) << "count " << row.count;
    e->setRandomSource(nullptr);
  }
}

// Numbers in exponent form or long fractions: the room lies under the power
// of ten above the numbers, so a random start stays at or above the entered
// number whatever the width of its text.
TEST(RandomStart, ExponentFormsAndLongFractionsStartAtOrAboveTheEnteredNumber) {
  const struct {
    double s, d;
  } table[] = {
      // clang-format off
      {1e20,              1e18},
      {1.5e20,            1},
      {-2e16,             1e14},
      {1e300,             1e298},
      {0.123456789012345, 0.1},
      {1.7e308,           1e300},
      // clang-format on
  };
  for (const auto& row : table) {
    auto e = randomStartEngine(5, row.s, row.d, "10", 4);
    for (int k = 0; k < 50; ++k) {
      e->buildCompleteSquare();
      const double start = e->squareStart();
      ASSERT_TRUE(std::isfinite(start)) << row.s;
      ASSERT_GE(start, row.s);
      ASSERT_LE(start, row.s + 9);
    }
  }
}

}  // namespace
}  // namespace velmora
