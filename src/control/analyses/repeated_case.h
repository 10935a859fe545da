// One special pile-head case of the repeated analyses, prepared from a clean
// state and iterated to convergence; nothing is written to the report.
#pragma once

namespace tavro {

struct RepeatedCase {
  int load_type = 0;  // pile-head load type 1-5
  double condition1 = 0, condition2 = 0;  // its two head values
  double axial_load = 0;                  // axial thrust on the head (lb or kN)
  int dist_load_profile = -1;   // distributed-load profile of the nodal loads (-1: none)
  bool side_resistance = false;  // side-resistance couples computed on this grid
  int soil_move_profile = 0;     // profile under UseSoilMovement ALL (ONE uses profile 0)
  int first_deflection_limit_iteration = 11;  // the deflection limit applies from here
  bool initial_py_pass = false;  // a p-y pass at the start deflections before the first solve
};

enum class RepeatedCaseEnd { kConverged, kDeflectionLimit, kNotANumber, kIterationLimit, kRunError };

struct RepeatedCaseOutcome {
  RepeatedCaseEnd end = RepeatedCaseEnd::kRunError;
  int iterations = 0;  // iteration that ended the case (the limit + 1 when it ran out)
};

// Sets the case up on the run's nodes and the current pile length (grid,
// maps, nodal load terms cleared and rebuilt, soil movement, start moduli,
// rock pre-pass, head condition, start stiffness) and iterates it.
RepeatedCaseOutcome Solve_Repeated_Case(const RepeatedCase& c);

}  // namespace tavro
