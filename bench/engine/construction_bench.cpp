// Time to build one complete square, with an event hook that does nothing.
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/engine.h"
#include "windowless_engine.h"

namespace {

void BM_buildCompleteSquare(benchmark::State& state) {
  auto engine = std::make_unique<velmora::testing::WindowlessEngine>();
  engine->seedRandom(12345);
  engine->useSettings({.squareSize = static_cast<int>(state.range(0)), .startNumber = 1, .numberStep = 1});
  for (auto _ : state) {
    engine->buildCompleteSquare();
    benchmark::DoNotOptimize(engine->answers()[1][1]);
  }
  state.SetLabel("one square per iteration");
}
BENCHMARK(BM_buildCompleteSquare)->Arg(5)->Arg(29)->Arg(101)->Unit(benchmark::kMicrosecond);

}  // namespace
