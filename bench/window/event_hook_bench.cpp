// One 101 × 101 batch square (construction and blank phase with every
// diagonal allowed, for a number of blanks wanted) through the window's own event hook: processing pending
// events at every event point, and at most once per millisecond.
#include <benchmark/benchmark.h>

#include <QApplication>

#include <chrono>
#include <memory>

#include "window/velmora.h"

namespace {

// The real window, counting how often the engine reached an event point.
class CountingWindow : public velmora::Velmora {
 public:
  void letEventsRun() override {
    ++points;
    Velmora::letEventsRun();
  }
  long points = 0;
};

void batchSquare(benchmark::State& state, std::chrono::nanoseconds slice) {
  auto window = std::make_unique<CountingWindow>();
  window->show();
  QApplication::processEvents();
  window->eventSlice = velmora::EventSlice(slice);
  velmora::VelmoraEngine& engine = window->engine();
  engine.seedRandom(101);
  velmora::RunSettings settings = window->settings();
  settings.squareSize = 101;
  settings.startNumber = 1;
  settings.numberStep = 1;
  settings.blankCount = static_cast<double>(state.range(0));
  settings.mainLinesProperty = true;
  settings.allDiagonalsProperty = true;
  engine.useSettings(settings);
  window->runState() = velmora::RunState::Running;
  for (auto _ : state) {
    engine.buildCompleteSquare();
    engine.makePuzzleBlanks();
    window->runState() = velmora::RunState::Running;
    benchmark::DoNotOptimize(engine.puzzle()[1][1]);
  }
  state.counters["event_points"] =
      benchmark::Counter(static_cast<double>(window->points), benchmark::Counter::kAvgIterations);
}

void BM_batchSquare101_eventsAtEveryPoint(benchmark::State& state) {
  batchSquare(state, std::chrono::nanoseconds(0));
}
void BM_batchSquare101_eventsOncePerMillisecond(benchmark::State& state) {
  batchSquare(state, std::chrono::milliseconds(1));
}

// The blanks wanted: the start-up 100, and every cell (the phase goes on
// until no cell can be blanked any more).
BENCHMARK(BM_batchSquare101_eventsAtEveryPoint)->Arg(100)->Arg(101 * 101)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_batchSquare101_eventsOncePerMillisecond)
    ->Arg(100)
    ->Arg(101 * 101)
    ->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
