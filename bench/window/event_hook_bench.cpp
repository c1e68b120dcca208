// One large batch square through an event hook that processes pending window
// events: at every event point, and only once per millisecond.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QCoreApplication>

#include <memory>

#include "engine/engine.h"
#include "engine/event_slice.h"

namespace {

class EveryPointEngine : public velmora::VelmoraEngine {
 public:
  void letEventsRun() override {
    ++points;
    QCoreApplication::processEvents();
  }
  long points = 0;
};

class SlicedEngine : public velmora::VelmoraEngine {
 public:
  void letEventsRun() override {
    ++points;
    if (slice.due()) QCoreApplication::processEvents();
  }
  velmora::EventSlice slice;
  long points = 0;
};

template <class Engine>
void buildSquare(benchmark::State& state) {
  auto engine = std::make_unique<Engine>();
  engine->seedRandom(4242);
  engine->squareSize = static_cast<double>(state.range(0));
  engine->startNumber = 1;
  engine->numberStep = 1;
  for (auto _ : state) {
    engine->buildCompleteSquare();
    benchmark::DoNotOptimize(engine->answerGrid[1][1]);
  }
  state.counters["event_points"] =
      benchmark::Counter(static_cast<double>(engine->points), benchmark::Counter::kAvgIterations);
}

void BM_buildSquare_processEventsAtEveryPoint(benchmark::State& state) {
  buildSquare<EveryPointEngine>(state);
}
void BM_buildSquare_processEventsOncePerMillisecond(benchmark::State& state) {
  buildSquare<SlicedEngine>(state);
}

BENCHMARK(BM_buildSquare_processEventsAtEveryPoint)->Arg(101)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_buildSquare_processEventsOncePerMillisecond)->Arg(101)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
