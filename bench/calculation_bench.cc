#include <benchmark/benchmark.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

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

// The writer alone, for the numbers a results box shows: a typical
// inductance of sixteen digits, a whole number of turns, a short wire
// diameter, and the two forms past the fixed one's range.
void BM_NumberText(benchmark::State& state, double x) {
  for (auto _ : state) benchmark::DoNotOptimize(coil::NumberText(x));
}
BENCHMARK_CAPTURE(BM_NumberText, inductance, 4.102564102564102);
BENCHMARK_CAPTURE(BM_NumberText, turns, 100000.0);
BENCHMARK_CAPTURE(BM_NumberText, wire, 1.5);
BENCHMARK_CAPTURE(BM_NumberText, large, 1.2345678901234568e20);
BENCHMARK_CAPTURE(BM_NumberText, subnormal, 2.5e-320);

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

// A field of digit groups of the given length in characters, «0 000 … 001»
// (reads 1): every group is looked at once and the number reaches from_chars
// as a plain copy, so the time per byte must stay flat from four thousand
// characters to a million, 200,000 among them, with a one-byte separator and
// a three-byte one alike.
void BM_ReadNumberGroups(benchmark::State& state, std::string_view separator) {
  const auto groups = (static_cast<std::size_t>(state.range(0)) - 1) / 4;
  std::string text = "0";
  for (std::size_t i = 1; i < groups; ++i) {
    text += separator;
    text += "000";
  }
  text += separator;
  text += "001";
  if (coil::ReadNumber(text) != 1.0) {
    state.SkipWithError("the field of groups does not read as 1");
    return;
  }
  for (auto _ : state) benchmark::DoNotOptimize(coil::ReadNumber(text));
  state.SetBytesProcessed(state.iterations() *
                          static_cast<std::int64_t>(text.size()));
}
BENCHMARK_CAPTURE(BM_ReadNumberGroups, space, " ")
    ->Arg(1 << 12)
    ->Arg(1 << 16)
    ->Arg(200000)
    ->Arg(1 << 20);
BENCHMARK_CAPTURE(BM_ReadNumberGroups, narrow_no_break_space, "\xE2\x80\xAF")
    ->Arg(1 << 12)
    ->Arg(1 << 16)
    ->Arg(200000)
    ->Arg(1 << 20);

}  // namespace
