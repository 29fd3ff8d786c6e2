// Timings of the engine's hot paths, each next to the C library call it should stay close to.
// Add new benchmarks as functions registered with BENCHMARK below.
#include <benchmark/benchmark.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "calc/extended/number_display.h"
#include "calc/extended/number_reading.h"
#include "window_model/base.h"
#include "window_model/memory_controls.h"

namespace {

using calvora::Extended;

// Typical distance texts and a 20-digit one; the C texts are the same numbers for strtold.
constexpr std::array<const char*, 3> kTexts = {"10", "14,85", "12345678901234567890"};
constexpr std::array<const char*, 3> kCTexts = {"10", "14.85", "12345678901234567890"};
constexpr std::array<const char*, 3> kTextNames = {"short", "decimal", "20_digits"};

void BM_ReadNumber(benchmark::State& state) {
  const std::string_view text = kTexts[state.range(0)];
  for (auto _ : state) benchmark::DoNotOptimize(calvora::ReadNumber(text, ","));
  state.SetLabel(kTextNames[state.range(0)]);
}
BENCHMARK(BM_ReadNumber)->DenseRange(0, 2);

void BM_Strtold(benchmark::State& state) {
  const char* text = kCTexts[state.range(0)];
  for (auto _ : state) benchmark::DoNotOptimize(std::strtold(text, nullptr));
  state.SetLabel(kTextNames[state.range(0)]);
}
BENCHMARK(BM_Strtold)->DenseRange(0, 2);

// Results as the calculation shows them: distances, a circle of confusion, a magnification.
constexpr std::array<Extended, 4> kValues = {14.880952380952380952L, 5.9929125L, 0.03L,
                                             0.0050251256281407035L};

void BM_FormatFixed43(benchmark::State& state) {
  const Extended value = kValues[state.range(0)];
  for (auto _ : state) benchmark::DoNotOptimize(calvora::FormatFixed(value, 4, 3, ","));
}
BENCHMARK(BM_FormatFixed43)->DenseRange(0, 3);

void BM_FormatFixed24(benchmark::State& state) {
  const Extended value = kValues[state.range(0)];
  for (auto _ : state) benchmark::DoNotOptimize(calvora::FormatFixed(value, 2, 4, ","));
}
BENCHMARK(BM_FormatFixed24)->DenseRange(0, 3);

void BM_FormatGeneral4(benchmark::State& state) {
  const Extended value = kValues[state.range(0)];
  for (auto _ : state) benchmark::DoNotOptimize(calvora::FormatGeneral(value, 4, ","));
}
BENCHMARK(BM_FormatGeneral4)->DenseRange(0, 3);

void BM_Snprintf17Le(benchmark::State& state) {
  const Extended value = kValues[state.range(0)];
  std::array<char, 48> text;
  for (auto _ : state) {
    benchmark::DoNotOptimize(std::snprintf(text.data(), text.size(), "%.17Le", value));
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_Snprintf17Le)->DenseRange(0, 3);

// A full calculation pass on the in-memory window, started as after a first start without
// settings; the second case has a distance that cannot be read (the inner region fails).
void BM_Calcul(benchmark::State& state) {
  calvora::MemoryControls controls;
  calvora::TBase base(controls);
  controls.setEvents(&base);
  base.FormCreate([](calvora::TBase& b) { b.InitValDef(); });
  controls.setEvents(nullptr);
  const bool unusable = state.range(0) == 1;
  if (unusable) controls.setText(calvora::Edit::Distance, "10.5");
  for (auto _ : state) {
    base.Calcul();
    benchmark::ClobberMemory();
  }
  state.SetLabel(unusable ? "unusable_distance" : "defaults");
}
BENCHMARK(BM_Calcul)->DenseRange(0, 1);

}  // namespace

BENCHMARK_MAIN();
