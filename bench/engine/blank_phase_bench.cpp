// Time to turn one finished square into a puzzle, with an event hook that
// does nothing and blanks wanted 100000, so that the phase runs until no cell
// can be blanked. Each iteration builds a fresh square (not timed).
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/engine.h"
#include "windowless_engine.h"

namespace {

// Registers one benchmark per named case at program start, pairing an order of 5, 29 or 101 with
// the diagonal and shape properties to keep. The library then calls runBlankPhase with that case's
// setup. Each call makes its own engine, applies the settings once and reuses the engine in the
// loop, where a square must be built before its cells are blanked.
struct PhaseSetup {
  int n;
  bool mainLines;
  bool allDiagonals;
  velmora::PropertyLevel shapeLevel;  // all four shape families
};

void runBlankPhase(benchmark::State& state, PhaseSetup setup) {
  auto engine = std::make_unique<velmora::testing::WindowlessEngine>();
  // Seeded once per call, ahead of the loop: seeding inside it would restart the random sequence
  // for every square.
  engine->seedRandom(2026);
  // Even order 101 has only 10201 cells, so the wanted count can never be what ends the phase.
  engine->useSettings({.squareSize = setup.n,
                       .startNumber = 1,
                       .numberStep = 1,
                       .blankCount = 100000,
                       .difficultyLevel = velmora::DifficultyLevel::Challenging,
                       .mainLinesProperty = setup.mainLines,
                       .allDiagonalsProperty = setup.allDiagonals,
                       .crossDiagonalsProperty = setup.shapeLevel,
                       .scatteredCrossDiagonalsProperty = setup.shapeLevel,
                       .crossLinesProperty = setup.shapeLevel,
                       .scatteredCrossLinesProperty = setup.shapeLevel});
  double blanks = 0;
  for (auto _ : state) {
    state.PauseTiming();
    engine->buildCompleteSquare();
    state.ResumeTiming();
    engine->makePuzzleBlanks();
    blanks += engine->blanksMade();
    benchmark::DoNotOptimize(engine->puzzle()[1][1]);
  }
  // The sum is divided by the iterations: 12 and 14 blanks in two iterations show as 13.
  state.counters["blanks"] = benchmark::Counter(blanks, benchmark::Counter::kAvgIterations);
  state.SetLabel("one puzzle per iteration");
}

// Initialising this constant runs the lambda before main, so the cases are registered when the
// benchmarks start.
const bool registered = [] {
  const struct {
    const char* name;
    PhaseSetup setup;
  } cases[] = {
      {"BM_makePuzzleBlanks/5/start", {5, true, false, velmora::PropertyLevel::Off}},
      {"BM_makePuzzleBlanks/5/shapes", {5, true, true, velmora::PropertyLevel::All}},
      {"BM_makePuzzleBlanks/29/start", {29, true, false, velmora::PropertyLevel::Off}},
      {"BM_makePuzzleBlanks/29/alldiag", {29, true, true, velmora::PropertyLevel::Off}},
      {"BM_makePuzzleBlanks/101/start", {101, true, false, velmora::PropertyLevel::Off}},
      {"BM_makePuzzleBlanks/101/alldiag", {101, true, true, velmora::PropertyLevel::Off}},
  };
  for (const auto& c : cases) {
    // The setup is stored by value, so it outlives the local table.
    benchmark::RegisterBenchmark(c.name, runBlankPhase, c.setup)->Unit(benchmark::kMicrosecond);
  }
  return true;
}();

}  // namespace
