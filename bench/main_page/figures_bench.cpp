// The figures the main page recomputes on every key release in a number box
// or the size box.
#include <benchmark/benchmark.h>

#include "layout/number_widths.h"
#include "main_page/figures.h"

namespace velmora::figures {
namespace {

using layout::numberWidthOf;

// Whole numbers: the two ends decide.
void BM_NumberWidthWhole(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(numberWidthOf(101, 1, 1));
}
BENCHMARK(BM_NumberWidthWhole);

// A fractional distance at the largest drawn order: all 101² numbers written.
void BM_NumberWidthFractionScan(benchmark::State& state) {
  const double n = static_cast<double>(state.range(0));
  for (auto _ : state) benchmark::DoNotOptimize(numberWidthOf(n, 0.5, 0.25));
}
BENCHMARK(BM_NumberWidthFractionScan)->Arg(5)->Arg(29)->Arg(101)->Unit(benchmark::kMicrosecond);

// The prime test at the top of its range: about 46 000 trial divisions.
void BM_PrimeTestLargest(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(isPrimeSize(2147483647.0));
}
BENCHMARK(BM_PrimeTestLargest)->Unit(benchmark::kMicrosecond);

// Down from a number far above the tested range lands on the largest tested
// prime in one test.
void BM_ArrowStepFromHuge(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(steppedSize(9e99, false));
}
BENCHMARK(BM_ArrowStepFromHuge)->Unit(benchmark::kMicrosecond);

void BM_CountingTexts(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(countingTexts(97));
}
BENCHMARK(BM_CountingTexts)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace velmora::figures
