// Benchmarks of the moment-curvature tables of one section: a 36 in drilled
// shaft with 20 bars and a 24 in steel pipe, each at 10 thrusts on the 100
// slices of the section. The time of a curve point is reported as the
// counter "per_point".
#include <benchmark/benchmark.h>

#include "control/run_data/run_data.h"
#include "control/run_data/units.h"
#include "report_io/report_io.h"
#include "section/section.h"
#include "support/mc_sections.h"

namespace tavro {
namespace {

constexpr int kThrusts = 10;

void Set_Run(double thrust_step) {
  Reset_To_Fresh_Process_State();
  for (TextOut* f : {&Report(), &RunMsg(), &Plot()}) f->SetFallback(nullptr);  // discard output
  RunOptions.IUNITS = i_Units_USCS;
  int units = i_Units_USCS;
  Set_Unit_Labels(units);
  RunOptions.i_Analysis_Type = i_Type_Full_Analysis;
  PileSections.i_Number_of_Sections = 1;
  RunState.i_Current_Section = 1;
  MPhiTables.i_Number_of_Thrusts = kThrusts;
  for (int t = 1; t <= kThrusts; ++t) MPhiTables.rd_Axial_Thrust(t) = (t - 1) * thrust_step;
}

void Drilled_Shaft() {
  Set_Run(200);  // 0 to 1800 kips, up to 0.4 Pn
  test::Set_Drilled_Shaft_36(PileSection(1));
}

void Steel_Pipe() {
  Set_Run(100);  // 0 to 900 kips, up to 0.5 Pn
  test::Set_Steel_Pipe_24(PileSection(1));
}

void Run_Section(benchmark::State& state, void (*set_up)()) {
  long points = 0;
  for (auto _ : state) {
    state.PauseTiming();
    set_up();
    state.ResumeTiming();
    Process_Pile_Section();
    state.PauseTiming();
    points = 0;
    for (int t = 1; t <= kThrusts; ++t) points += EI_Vars.i_MC_NumPoints(t);
    state.ResumeTiming();
  }
  if (RunState.ErrorStatus != 0 || EI_Vars.i_NumSectionThrusts != kThrusts) {
    state.SkipWithError("the section was not analysed at every thrust");
  }
  state.counters["points"] = static_cast<double>(points);
  state.counters["per_point"] = benchmark::Counter(
      static_cast<double>(points), benchmark::Counter::kIsIterationInvariantRate |
                                       benchmark::Counter::kInvert);
}

void BM_Drilled_Shaft_Curves(benchmark::State& state) {
  Run_Section(state, Drilled_Shaft);
}
BENCHMARK(BM_Drilled_Shaft_Curves)->Unit(benchmark::kMillisecond);

void BM_Steel_Pipe_Curves(benchmark::State& state) {
  Run_Section(state, Steel_Pipe);
}
BENCHMARK(BM_Steel_Pipe_Curves)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tavro
