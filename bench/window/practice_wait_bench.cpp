// The practice board waiting for its user: processor time spent per second
// of waiting, with the wait as the practice run does it (sleeping until the
// next event) and, for comparison, a wait that polls the event queue.
#include <benchmark/benchmark.h>

#include <QAction>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

#include <ctime>
#include <functional>

#include "window/velmora.h"
#include "window_controls_of.h"

namespace {

double processCpuSeconds() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

bool boardWaits(velmora::Velmora& w) {
  return w.practice().active() && w.runState() == velmora::RunState::Puzzle &&
         w.windowTitle().toStdString() != w.practice().creatingCaption();
}

// One practice run per iteration, its board left alone for a fifth of a
// second. The counter holds the processor time of the idle stretch alone.
void BM_practiceBoardIdle(benchmark::State& state) {
  velmora::Velmora w;
  w.show();
  w.activateWindow();
  QCoreApplication::processEvents();
  double cpu = 0;
  double wall = 0;
  for (auto _ : state) {
    std::function<void()> look;
    look = [&] {
      if (!boardWaits(w)) {
        QTimer::singleShot(5, look);
        return;
      }
      const double cpuStart = processCpuSeconds();
      auto clock = std::make_shared<QElapsedTimer>();
      clock->start();
      QTimer::singleShot(200, [&, cpuStart, clock] {
        cpu += processCpuSeconds() - cpuStart;
        wall += static_cast<double>(clock->nsecsElapsed()) * 1e-9;
        velmora::bench::controlsOf(w).quitPlayingItem()->trigger();
      });
    };
    QTimer::singleShot(5, look);
    velmora::bench::controlsOf(w).practiceButton()->click();
  }
  state.counters["cpu_ms_per_idle_s"] = wall > 0 ? 1000 * cpu / wall : 0;
}

// The same stretch of waiting in a loop that lets pending events run with no
// pause between turns.
void BM_pollingWaitIdle(benchmark::State& state) {
  double cpu = 0;
  double wall = 0;
  for (auto _ : state) {
    const double cpuStart = processCpuSeconds();
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < 200) QCoreApplication::processEvents(QEventLoop::AllEvents);
    cpu += processCpuSeconds() - cpuStart;
    wall += static_cast<double>(clock.nsecsElapsed()) * 1e-9;
  }
  state.counters["cpu_ms_per_idle_s"] = wall > 0 ? 1000 * cpu / wall : 0;
}

BENCHMARK(BM_practiceBoardIdle)->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_pollingWaitIdle)->Iterations(5)->Unit(benchmark::kMillisecond);

}  // namespace
