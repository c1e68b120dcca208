// Batch runs and single sheets through the real printer path: the window's
// run, the sheet rendered at the printer's resolution and handed to CUPS.
// Only under scripts/with-print-queue (its PDF queue as the default
// printer), so that no benchmark ever sends sheets to a real printer:
//
//   scripts/with-print-queue ./build/release/bench/velmora_window_bench --benchmark_filter=Printer
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QString>

#include <memory>

#include "layout/page_geometry.h"
#include "layout/square_drawing.h"
#include "printing/sheet_printer.h"
#include "window/velmora.h"
#include "window_controls_of.h"

namespace {

bool pdfQueueIsTheDefault(benchmark::State& state) {
  if (qEnvironmentVariableIsEmpty("VELMORA_PDF_DIR") ||
      velmora::SystemSheetPrinter().chooseRunPrinter({}, nullptr) != velmora::PrintOutcome::Done) {
    state.SkipWithError("run under scripts/with-print-queue");
    return false;
  }
  return true;
}

// The window as at start-up, with a size and a count of squares typed.
void setUpRun(velmora::Velmora& window, const QString& size, const QString& count) {
  window.show();
  QApplication::processEvents();
  if (!window.activated) window.applyStartUpValues();
  window.engine().seedRandom(5);
  velmora::bench::controlsOf(window).sizeBox()->setText(size);
  window.sizeKeyReleased(Qt::Key_unknown, Qt::NoModifier);
  velmora::bench::controlsOf(window).printCountBox()->setText(count);
}

// A whole run as the user starts it, timed from the click until the main
// page is back (every sheet handed to the queue).
void runToPrinter(benchmark::State& state, const QString& size, const QString& count) {
  if (!pdfQueueIsTheDefault(state)) return;
  velmora::Velmora window;
  setUpRun(window, size, count);
  long sheets = 0;
  for (auto _ : state) {
    window.createSquaresClicked();
    sheets += window.batchRun().squaresPrinted() == window.batchRun().settings().printTotal ? 1 : 0;
  }
  if (sheets != state.iterations()) state.SkipWithError("a run did not end normally");
}

void BM_defaultBatchRunToPrinter(benchmark::State& state) {
  runToPrinter(state, QStringLiteral("5"), QStringLiteral("25"));
}
BENCHMARK(BM_defaultBatchRunToPrinter)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_batchRun101BothSheetsToPrinter(benchmark::State& state) {
  runToPrinter(state, QStringLiteral("101"), QStringLiteral("1"));
}
BENCHMARK(BM_batchRun101BothSheetsToPrinter)->Unit(benchmark::kMillisecond)->Iterations(1);

// Q pressed while the tiles of a 101 × 101 square print (print mode 2, 48
// sheets in all): the time from the key to the main page back, and the
// sheets still sent after it (counter sheets_after_q).
class StoppingAfterSheet final : public velmora::SheetPrinter {
 public:
  StoppingAfterSheet(velmora::Velmora& window, int sheet) : window_(window), sheet_(sheet) {}
  velmora::PrintOutcome chooseRunPrinter(const WaitPoint& wait, QString* problem) override {
    return system_.chooseRunPrinter(wait, problem);
  }
  velmora::PrintOutcome printSheet(const velmora::Drawing& drawing, QWidget* client, const WaitPoint& wait,
                                   QString* problem) override {
    const velmora::PrintOutcome sent = system_.printSheet(drawing, client, wait, problem);
    if (++sheets == sheet_) {
      QWidget* focus = QApplication::focusWidget();
      QCoreApplication::postEvent(
          focus != nullptr ? focus : &window_,
          new QKeyEvent(QEvent::KeyPress, Qt::Key_Q, Qt::NoModifier, QStringLiteral("q")));
      pressed.start();
    }
    return sent;
  }
  int sheets = 0;
  QElapsedTimer pressed;

 private:
  velmora::SystemSheetPrinter system_{QStringLiteral("Velmora benchmark stop")};
  velmora::Velmora& window_;
  int sheet_;
};

void BM_stopDuringTileSheetsToMainPage(benchmark::State& state) {
  if (!pdfQueueIsTheDefault(state)) return;
  velmora::Velmora window;
  setUpRun(window, QStringLiteral("101"), QStringLiteral("1"));
  constexpr int kQAfterSheet = 3;
  double after = 0;
  for (auto _ : state) {
    StoppingAfterSheet printer(window, kQAfterSheet);
    window.setSheetPrinter(&printer);
    window.createSquaresClicked();
    if (!printer.pressed.isValid()) {
      state.SkipWithError("the run ended before Q was pressed");
      break;
    }
    state.SetIterationTime(static_cast<double>(printer.pressed.nsecsElapsed()) * 1e-9);
    after += printer.sheets - kQAfterSheet;
    window.setSheetPrinter(nullptr);
    if (window.runState() != velmora::RunState::Stop) state.SkipWithError("Q did not stop the run");
  }
  state.counters["sheets_after_q"] = benchmark::Counter(after, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_stopDuringTileSheetsToMainPage)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);

// One full sheet of 25 answer squares: rendered and sent.
void BM_sendOneSheetToPrinter(benchmark::State& state) {
  if (!pdfQueueIsTheDefault(state)) return;
  // The two grids of the squares, on the heap: each is over 80 kB.
  struct Grids {
    velmora::Grid answers{};
    velmora::Grid puzzle{};
  };
  auto grids = std::make_unique<Grids>();
  const velmora::layout::SquareLayout squareLayout = velmora::layout::squareLayoutFor(5, 24);
  velmora::page::Place cursor;
  velmora::Drawing sheet;
  for (int k = 0; k < 25; ++k) {
    for (int r = 1; r <= 5; ++r) {
      for (int c = 1; c <= 5; ++c) {
        grids->answers[c][r] = (r - 1) * 5 + c;
        grids->puzzle[c][r] =
            (c + r + k) % 3 == 0 ? velmora::blankMark(velmora::BlankRule::Row) : grids->answers[c][r];
      }
    }
    const velmora::layout::DrawnSquare square{grids->answers, grids->puzzle,
                                              velmora::layout::squareHoldsNegatives(5, 1, 1), true};
    velmora::layout::drawSquare(squareLayout, square, cursor, velmora::layout::SquareView::Answers, sheet,
                                [] { return true; });
    cursor.advance(5, 24);
  }
  velmora::SystemSheetPrinter printer(QStringLiteral("Velmora benchmark sheet"));
  QString problem;
  if (printer.chooseRunPrinter({}, &problem) != velmora::PrintOutcome::Done) {
    state.SkipWithError(problem.toStdString().c_str());
    return;
  }
  for (auto _ : state) {
    if (printer.printSheet(sheet, nullptr, {}, &problem) != velmora::PrintOutcome::Done) {
      state.SkipWithError(problem.toStdString().c_str());
    }
  }
}
BENCHMARK(BM_sendOneSheetToPrinter)->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace
