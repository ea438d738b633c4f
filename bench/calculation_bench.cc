#include <benchmark/benchmark.h>

#include <string>

#include "calc/calculation.h"
#include "calc/number_conversion.h"

namespace {

void BM_RunCalculationTurnsKnown(benchmark::State& state) {
  for (auto _ : state) {
    benchmark::DoNotOptimize(
        coil::RunCalculation(coil::TurnsPrompt, "2", "3", "20"));
  }
}
BENCHMARK(BM_RunCalculationTurnsKnown);

void BM_RunCalculationInductanceKnown(benchmark::State& state) {
  for (auto _ : state) {
    benchmark::DoNotOptimize(
        coil::RunCalculation(coil::InductancePrompt, "1.25", "3.5", "10.7"));
  }
}
BENCHMARK(BM_RunCalculationInductanceKnown);

void BM_RunCalculationFailure(benchmark::State& state) {
  for (auto _ : state) {
    benchmark::DoNotOptimize(coil::RunCalculation("", "2", "3", "20"));
  }
}
BENCHMARK(BM_RunCalculationFailure);

// Fields of the given size: all digits (the longest number there is), and a
// short number followed by junk (where reading must stop at once). A decimal
// comma is read through a copy of the number, which must stay linear too.
template <char kSeparator>
void BM_ReadNumberDigits(benchmark::State& state) {
  const std::string text =
      std::string("0") + kSeparator +
      std::string(static_cast<std::size_t>(state.range(0)), '3');
  for (auto _ : state) benchmark::DoNotOptimize(coil::ReadNumber(text));
  state.SetBytesProcessed(state.iterations() *
                          static_cast<std::int64_t>(text.size()));
}
BENCHMARK_TEMPLATE(BM_ReadNumberDigits, '.')
    ->RangeMultiplier(16)
    ->Range(1 << 12, 1 << 20);
BENCHMARK_TEMPLATE(BM_ReadNumberDigits, ',')
    ->RangeMultiplier(16)
    ->Range(1 << 12, 1 << 20);

void BM_ReadNumberBlanks(benchmark::State& state) {
  const std::string text =
      std::string(static_cast<std::size_t>(state.range(0)), ' ') + "7";
  for (auto _ : state) benchmark::DoNotOptimize(coil::ReadNumber(text));
  state.SetBytesProcessed(state.iterations() *
                          static_cast<std::int64_t>(text.size()));
}
BENCHMARK(BM_ReadNumberBlanks)->Arg(1 << 20);

}  // namespace
