// Benchmarks of the finite-difference solution (one solve for N increments)
// and of one converged load case of an elastic pile on linear springs.
#include <benchmark/benchmark.h>

#include <cmath>

#include "control/analyses/analyses.h"
#include "control/case_pile.h"
#include "control/pile/pile.h"
#include "control/pile/solve_pile_fd.h"
#include "control/closed_form.h"
#include "control/run_data/run_data.h"
#include "report_io/report_io.h"

namespace tavro {
namespace {

constexpr double kEI = 1.0e10, kEs = 1000.0, kV = 10000.0;

// A long uniform pile of n increments, free head under shear.
void Set_Pile(int n) {
  Reset_To_Fresh_Process_State();
  const double length = 10.0 / closed_form::Beta(kEs, kEI);
  PileAnalysisState.i_Number_of_Nodes = n + 1;
  PileAnalysisState.IncrementLength = length / n;
  PileSections.PileLength = length;
  for (int k = 1; k <= n + 1; ++k) {
    NodeArrays.X_at_Node(k) = (k - 1) * length / n;
    NodeArrays.EI_at_Node(k) = kEI;
    NodeArrays.Es_at_Node(k) = kEs;
  }
  PileAnalysisState.i_BC_Type = 1;
  PileAnalysisState.BC_TopV = kV;
}

void BM_Solve(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  Set_Pile(n);
  int iteration = 1;
  for (auto _ : state) {
    Solve_Pile_Deflections(iteration);
    // A copy: DoNotOptimize may write its operand back.
    double y_head = NodeArrays.Y_at_Node(1);
    benchmark::DoNotOptimize(y_head);
    iteration = 2;
  }
  const double exact = 2 * kV * closed_form::Beta(kEs, kEI) / kEs;
  if (RunState.ErrorStatus != 0 || !(std::fabs(NodeArrays.Y_at_Node(1) - exact) < 0.05 * exact)) {
    state.SkipWithError("solution differs from the closed form");
  }
  state.SetComplexityN(n + 1);
}
BENCHMARK(BM_Solve)->Arg(50)->Arg(100)->Arg(250)->Arg(500)->Complexity(benchmark::oN);

// The check of a solved pass at 500 increments: the residual of every row in
// twice double precision, the band's elimination with its test of the rigid
// motions and one correction (the answer holds its digits, so nothing is
// refined), against one solve above.
void BM_Check_Solve_500(benchmark::State& state) {
  Set_Pile(500);
  Solve_Pile_Deflections(1);
  SolutionDigits digits = SolutionDigits::kLost;
  for (auto _ : state) {
    digits = Refine_Pile_Solution(false);
    benchmark::DoNotOptimize(digits);
  }
  if (digits != SolutionDigits::kHeld) state.SkipWithError("the solve did not hold its digits");
}
BENCHMARK(BM_Check_Solve_500);

// One load case of an elastic pile with 500 increments on the start modulus,
// iterated to convergence (six iterations) through the whole loop.
void BM_Converged_Load_Case(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    Reset_To_Fresh_Process_State();
    for (TextOut* f : {&Report(), &RunMsg(), &Plot()}) f->SetFallback(nullptr);  // discard output
    test::Set_Elastic_Case_Pile();
    RunOptions.NumberPileIncrements = 500;
    LoadCases.i_Number_of_Load_Cases = RunState.i_Number_of_Cases_Run = 1;
    LoadCases.i_Load_Type(1) = 1;
    LoadCases.rd_Load_Condition1(1) = 1000;
    LoadCases.b_Run_Analysis(1) = true;
    state.ResumeTiming();
    Run_Load_Cases();
  }
  if (RunState.i_Cases_Converged != 1) state.SkipWithError("the load case did not converge");
}
BENCHMARK(BM_Converged_Load_Case)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tavro
