// Set-up of a special case from a clean state and its iteration.
#include "control/analyses/repeated_case.h"

#include <cmath>

#include "control/pile/pile.h"
#include "control/run_data/errors.h"
#include "control/run_data/run_data.h"
#include "report_io/unit_factors.h"
#include "soil/soil.h"

namespace tavro {

namespace {

// Prepares one pile-head case in the run's global state and iterates it to an end. Prepare
// rebuilds grid, loads, start moduli, head condition and stiffness there, and the loop in
// Solve_Repeated_Case then alternates a deflection solve, the end tests, a p-y pass and, for a
// full analysis, a stiffness update. The steps hand their data on through PileAnalysisState,
// NodeArrays and LoadCaseState rather than arguments, so their order matters. An error in any step
// leaves the outcome at its default, kRunError.
constexpr double kStartSoilModulus = 50000.0;  // a node below ground before the first pass
// Passes 1 to 5 are never accepted as converged, however small their change in deflection.
constexpr int kFirstAcceptedIteration = 6;

double Axial_Load_In_Table_Units() {
  const double p = PileAnalysisState.AxialLoad;
  // Only USCS input is rescaled: 100,000 lb becomes 100 kips, while a thrust in kN passes
  // unchanged.
  return RunOptions.IUNITS == i_Units_USCS ? p / kPoundsPerKip : p;
}

// The layers whose criterion asks for a pre-pass in every case (vuggy
// limestone), computed once before the iteration.
void Vuggy_Limestone_Pre_Pass() {
  const int layers = std::min(SoilProfile.i_Number_of_Layers, kMaxLayers);
  for (int L = 1; L <= layers; ++L) {
    if (SoilLayerIndex.i_TopNodeInLayer(L) == 0) continue;
    const PYCriterion_t* crit = Find_PY_Criterion(L);
    if (crit == nullptr || crit->pre_pass != PYPrePass::kEveryCase) continue;
    // The layer's node range and a single direction go into shared state before the generator is
    // called, since the call itself passes only layer and mode.
    PileAnalysisState.i_Layer_Top_Node = SoilLayerIndex.i_TopNodeInLayer(L);
    PileAnalysisState.i_Layer_Bottom_Node = SoilLayerIndex.i_BottomNodeInLayer(L);
    PYDirection.i_PY_Direction = 0;
    PYDirection.i_PY_Num_Directions = 1;
    int layer = L;
    crit->generator(layer, PYPassMode::kSolve);
    if (Failed()) return;
  }
}

void Set_Head(const RepeatedCase& c) {
  PileAnalysisState_t& st = PileAnalysisState;
  st.i_BC_Type = c.load_type;
  st.AxialLoad = c.axial_load;
  st.TipShear = 0;
  // The type decides which two head fields are written: type 4 stores condition1 in BC_TopY and
  // condition2 in BC_TopM. The other fields keep what an earlier case left in them.
  switch (c.load_type) {
    case 1: st.BC_TopV = c.condition1, st.BC_TopM = c.condition2; break;
    case 2: st.BC_TopV = c.condition1, st.BC_TopS = c.condition2; break;
    case 3: st.BC_TopV = c.condition1, st.BC_TopR = c.condition2; break;
    case 4: st.BC_TopY = c.condition1, st.BC_TopM = c.condition2; break;
    case 5: st.BC_TopY = c.condition1, st.BC_TopS = c.condition2; break;
    default: break;
  }
}

// Returns false as soon as a step has raised an error. The increment count must not be zero on
// entry, as it divides the pile length.
bool Prepare(const RepeatedCase& c) {
  PileAnalysisState_t& st = PileAnalysisState;
  NodeArrays_t& na = NodeArrays;
  LoadCaseState_t& cs = LoadCaseState;
  const int n_incr = RunOptions.NumberPileIncrements;
  const int n1 = n_incr + 1;
  st.i_Number_of_Nodes = n1;
  st.IncrementLength = PileSections.PileLength / n_incr;
  cs.i_EI_Change_Counter = 0;

  // No term of an earlier case survives into this one.
  na.Load_at_Node.Fill(0.0);
  na.DistLoad_at_Node.Fill(0.0);
  na.SideRes1_at_Node.Fill(0.0);
  na.SideRes1S_at_Node.Fill(0.0);
  NodeLoadTerms.SoilMoveLoad_at_Node.Fill(0.0);
  SoilProfile.YSoil_at_Node.Fill(0.0);

  const double cb = std::cos(SoilProfile.BatterAngle);
  for (int n = 1; n <= n1; ++n) na.X_at_Node(n) = (n - 1) * st.IncrementLength;
  // Sets the last node to the exact pile length, which the multiplication above may miss by
  // rounding.
  na.X_at_Node(n1) = PileSections.PileLength;
  const bool lrfd = OptionFlags.b_UseLRFD;
  for (int n = 1; n <= n1; ++n) {
    na.XV_at_Node(n) = na.X_at_Node(n) * cb;
    // Under LRFD the distributed loads come from Compute_LRFD_Distributed_Loads further down;
    // profile -1 leaves the zeros filled in above.
    if (!lrfd && c.dist_load_profile >= 0) {
      na.DistLoad_at_Node(n) = fn_DistLoad_at_Node(na.X_at_Node(n), c.dist_load_profile);
    }
    Pile_Properties_at_Depth_X(na.X_at_Node(n));
    na.EI_at_Node(n) = na.EIInitial_at_Node(n) = st.PileEI_at_X;
  }
  Assign_Nodes_To_Sections(n1);
  Assign_Nodes_To_Layers(n1);
  if (lrfd) Compute_LRFD_Distributed_Loads();
  if (c.side_resistance) Compute_Side_Resistance_Moments();

  if (OptionFlags.b_UseSoilMovement_ONE && SoilLayerIndex.i_SoilMove_Num_Points(0) > 1) {
    Assign_Soil_Movement_To_Nodes(n1, 0);
  }
  if (OptionFlags.b_UseSoilMovement_ALL && c.soil_move_profile >= 0 &&
      c.soil_move_profile <= kMaxSoilMoveProfiles &&
      SoilLayerIndex.i_SoilMove_Num_Points(c.soil_move_profile) > 1) {
    // Runs after the single-profile assignment, and like it needs a profile of more than one
    // point.
    Assign_Soil_Movement_To_Nodes(n1, c.soil_move_profile);
  }

  na.Y_at_Node.Fill(1, kNodeResultSlots, 0.0);
  st.Y_Ghost0 = st.Y_GhostM1 = 0;
  Compose_Node_Loads();
  for (int n = 1; n <= n1; ++n) {
    // With the ground surface at 5, a node at 4.5 gets 0 and a node at exactly 5 gets the start
    // modulus.
    na.Es_at_Node(n) = st.XGroundSurface > na.XV_at_Node(n) ? 0.0 : kStartSoilModulus;
  }
  Vuggy_Limestone_Pre_Pass();
  if (Failed()) return false;
  if (c.initial_py_pass) {
    int first = 1;
    Compute_PY_For_All_Layers(first);
    if (Failed()) return false;
  }
  // Must precede the stiffness block, which reads the AxialLoad stored here.
  Set_Head(c);
  if (RunOptions.i_Analysis_Type >= i_Type_Full_Analysis) {
    cs.Z_Axial_Table = Axial_Load_In_Table_Units();
    cs.i_Thrust_Interval = Thrust_Interval(cs.Z_Axial_Table);
    Update_Nodal_EI(cs.i_Thrust_Interval, cs.Z_Axial_Table);
    if (Failed()) return false;
  }
  return true;
}

}  // namespace

RepeatedCaseOutcome Solve_Repeated_Case(const RepeatedCase& c) {
  RepeatedCaseOutcome out;
  if (!Prepare(c)) return out;
  PileAnalysisState_t& st = PileAnalysisState;
  LoadCaseState_t& cs = LoadCaseState;
  NodeResults_t& res = NodeResults;
  const int lim = RunOptions.i_IterationsLimit;
  for (int i = 1; i <= lim; ++i) {
    out.iterations = i;
    // Cleared on each pass so that no maximum of an earlier pass carries over.
    res.rd_Max_Moment = res.rd_Max_Combined_Stress = res.rd_Max_Shear = 0;
    Solve_Pile_Deflections(i);
    if (Failed()) return out;
    const double y1 = NodeArrays.Y_at_Node(1);
    // Tested first because comparisons with not-a-number are false: neither test below would end
    // the case.
    if (!std::isfinite(y1) || !std::isfinite(st.dYmax)) {
      out.end = RepeatedCaseEnd::kNotANumber;
      return out;
    }
    if (std::fabs(st.dYmax) <= RunOptions.rd_ConvergenceTolerance && i >= kFirstAcceptedIteration &&
        cs.i_EI_Change_Counter <= RunState.i_EI_Change_Limit) {
      out.end = RepeatedCaseEnd::kConverged;
      return out;
    }
    // Comes after the convergence test, so a converged pass counts as converged even when its head
    // deflection exceeds the limit.
    if (i >= c.first_deflection_limit_iteration &&
        std::fabs(y1) >= RunOptions.rd_MaxDeflectionLimit) {
      out.end = RepeatedCaseEnd::kDeflectionLimit;
      return out;
    }
    PYDirection.i_PY_Direction = 0;
    PYDirection.i_PY_Num_Directions = 1;
    int iteration = i;
    Compute_PY_For_All_Layers(iteration);
    if (Failed()) return out;
    if (RunOptions.i_Analysis_Type >= i_Type_Full_Analysis) {
      cs.Z_Axial_Table = Axial_Load_In_Table_Units();
      cs.i_Thrust_Interval = Thrust_Interval(cs.Z_Axial_Table);
      // Keeps the stiffnesses before the update replaces them; damping follows once both sets
      // exist.
      Save_Nodal_EI();
      Update_Nodal_EI(cs.i_Thrust_Interval, cs.Z_Axial_Table);
      if (Failed()) return out;
      Damp_Nodal_EI(i, cs.i_EI_Change_Counter, cs.Z_Axial_Table);
    }
  }
  // Reached only when no pass ended the case: a limit of 500 gives 501.
  out.iterations = lim + 1;
  out.end = RepeatedCaseEnd::kIterationLimit;
  return out;
}

}  // namespace tavro
