// The test of whether a square's numbers can be told apart, which each run
// makes at its start and for every square, at the largest order.
#include <benchmark/benchmark.h>

#include "shared/progression.h"

namespace velmora {
namespace {

// Distances far above the last digit shown: the bound on the gaps decides.
void BM_NumbersDistinctByTheBound(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  for (auto _ : state) benchmark::DoNotOptimize(numbersDistinctAsShown(n, 1, 1));
}
BENCHMARK(BM_NumbersDistinctByTheBound)->Arg(5)->Arg(101)->Unit(benchmark::kMicrosecond);

// A distance of exactly the last digit shown: every number rounded, none
// alike, so the scan runs to the end (fractions: products and shifts).
void BM_NumbersDistinctByAFullScan(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  for (auto _ : state) benchmark::DoNotOptimize(numbersDistinctAsShown(n, 123456789.5, 1e-6));
}
BENCHMARK(BM_NumbersDistinctByAFullScan)->Arg(5)->Arg(101)->Unit(benchmark::kMicrosecond);

// The same above 1E+15, where each number is divided by a power of ten.
void BM_NumbersDistinctByAFullScanOfHugeWholeNumbers(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  for (auto _ : state) benchmark::DoNotOptimize(numbersDistinctAsShown(n, 1e17, 1000));
}
BENCHMARK(BM_NumbersDistinctByAFullScanOfHugeWholeNumbers)->Arg(101)->Unit(benchmark::kMicrosecond);

// Beyond the decades of the whole-number arithmetic: rounded in long double.
void BM_NumbersDistinctInLongDouble(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  for (auto _ : state) benchmark::DoNotOptimize(numbersDistinctAsShown(n, 1e300, 1e286));
}
BENCHMARK(BM_NumbersDistinctInLongDouble)->Arg(101)->Unit(benchmark::kMicrosecond);

// There, every number half a digit off the last digit shown: each one too
// near a tie for long double, so all texts are written.
void BM_NumbersDistinctByTheirTexts(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  for (auto _ : state) benchmark::DoNotOptimize(numbersDistinctAsShown(n, -1.0000000000000056e300, 1e286));
}
BENCHMARK(BM_NumbersDistinctByTheirTexts)->Arg(101)->Unit(benchmark::kMicrosecond);

// Numbers alike: the scan ends at the first pair.
void BM_NumbersAlikeFoundAtOnce(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  for (auto _ : state) benchmark::DoNotOptimize(numbersDistinctAsShown(n, 1e16, 1));
}
BENCHMARK(BM_NumbersAlikeFoundAtOnce)->Arg(101)->Unit(benchmark::kMicrosecond);

// For contrast: all n² texts written, sorted and compared.
void BM_NumberTextsAllCompared(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  for (auto _ : state) benchmark::DoNotOptimize(numberTextsAllDistinct(n, 123456789.5, 1e-6));
}
BENCHMARK(BM_NumberTextsAllCompared)->Arg(5)->Arg(101)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace velmora
