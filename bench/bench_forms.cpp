// Benchmarks of the number forms: the plot's 15-column scientific field, the
// report's banded 12-column field, the fixed-point form, the integer field,
// and the exact decimal path they fall back on, each over a spread of values
// like a result table's (deflections, slopes, moments, shears, moduli, zeros).
// The counter `per_field` is the time of one field.
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "report_io/report_io.h"

namespace tavro {
namespace {

// Values of a result table: four decades either side of 1 for each sign,
// a few zeros and values that round into the next power of ten.
std::vector<double> Table_Values() {
  std::vector<double> v;
  double x = 1.234567890123e-6;
  for (int i = 0; i < 1024; ++i) {
    const double sign = (i % 3 == 0) ? -1.0 : 1.0;
    v.push_back(sign * x);
    x *= 1.0371;
    if (x > 1e9) x = 1.234567890123e-6;
  }
  for (int i = 0; i < 1024; i += 37) v[i] = 0.0;
  for (int i = 5; i < 1024; i += 41) v[i] = 9.9999999999;
  return v;
}

template <class Writer>
void Run_Fields(benchmark::State& state, int w, Writer write) {
  const std::vector<double> values = Table_Values();
  char buf[kMaxFieldWidth];
  for (auto _ : state) {
    for (double x : values) {
      write(buf, x, w);
      benchmark::DoNotOptimize(buf);
    }
  }
  state.counters["per_field"] = benchmark::Counter(
      static_cast<double>(state.iterations() * values.size()),
      benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_Plot_Field_E15_7(benchmark::State& state) {
  Run_Fields(state, 15, [](char* b, double x, int w) { Put_Sci(b, x, w, 7, '.'); });
}
BENCHMARK(BM_Plot_Field_E15_7);

void BM_Report_Real_Field_12(benchmark::State& state) {
  Run_Fields(state, 12, [](char* b, double x, int w) { Put_Real_Field(b, x, w, '.'); });
}
BENCHMARK(BM_Report_Real_Field_12);

void BM_Fixed_12_4(benchmark::State& state) {
  Run_Fields(state, 12, [](char* b, double x, int w) { Put_Fixed(b, x, w, 4, ','); });
}
BENCHMARK(BM_Fixed_12_4);

void BM_Int_Field_5(benchmark::State& state) {
  Run_Fields(state, 5, [](char* b, double x, int w) {
    Put_Int(b, static_cast<long long>(x * 1000.0) % 100000, w);
  });
}
BENCHMARK(BM_Int_Field_5);

// The exact decimal path alone, for comparison.
void BM_Exact_Plot_Field_E15_7(benchmark::State& state) {
  Run_Fields(state, 15, [](char*, double x, int w) {
    benchmark::DoNotOptimize(Exact_Sci(x, w, 7, '.'));
  });
}
BENCHMARK(BM_Exact_Plot_Field_E15_7);

void BM_Exact_Report_Real_Field_12(benchmark::State& state) {
  Run_Fields(state, 12, [](char*, double x, int w) {
    benchmark::DoNotOptimize(Exact_Real_Field(x, w, '.'));
  });
}
BENCHMARK(BM_Exact_Report_Real_Field_12);

}  // namespace
}  // namespace tavro
