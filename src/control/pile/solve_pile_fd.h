// Internals of the finite-difference solution, shared with the tests.
#pragma once

#include "control/pile/twice.h"
#include "control/run_data/run_data.h"

namespace tavro {

// How a head system was solved (Solve_Head_System).
enum class HeadSolve {
  kSolved,     // the solution is in SolverWork.HeadSolution
  kSingular,   // a pile that nothing holds: runtime error 11 reported
  kPivotLost,  // a pivot vanished in a system that has a solution
};

// Solves the leading n x n part (n = 4 or 5) of SolverWork's head system by
// Gaussian elimination, with row exchanges for the largest pivot of each
// column or, where exchange_rows is false, without them unless a pivot
// falls below 1e-50 or the solution is not finite (then the system as given
// is solved again with them). A pile that nothing holds (held false, see
// Pile_Held) is singular: runtime error 11 is reported for the step where
// the elimination (without exchanges unless exchange_rows) stopped or, where
// it did not, for its last pivot, with the matrix as it left it and the
// solution unchanged.
HeadSolve Solve_Head_System(int n, bool exchange_rows, bool held);

// Whether something holds the pile against a rigid translation and rotation
// in the rows a pass solves: a soil modulus above 0 at some node, a node held
// at its deflection, a head whose deflection and slope are both given, or one
// whose deflection is given under an axial thrust (which holds the rotation).
// The tip curves do not: they enter a pass only as loads from the last.
bool Pile_Held();

// The low parts of the node rows' springs and loads of the last solve
// (PileRows.S_Lo, L_Lo), formed once, where the measure first needs them:
// from the node arrays, which the rows were formed from.
void Form_Row_Low_Parts();

// The low parts the band's rows add to those of Form_Row_Low_Parts: the
// stiffnesses that are the product of the deck's E and I, the springs that
// are an elastic subgrade's k b (k linear in depth within its layer) and the
// head rows' stiffnesses (once a solve).
void Form_Band_Low_Parts();

// The digits of the last solve (refine_pile_solution.cpp).
enum class SolutionDigits {
  kHeld,       // its correction is below the printed digits: nothing changed
  kCorrected,  // taken with the recursion's corrections: deflections and change replaced
  kRefined,    // refined to them: the deflections and the largest change replaced
  kLost,       // they cannot be reached
  kSingular,   // a column of the band has no pivot (its node in PileRows.i_Lost_Node)
};

// Measures the solution in the node arrays against the rows the last solve
// recorded (PileRows) and refines it in twice double precision where its
// correction is not below 2E-7 of its largest deflection; an answer that
// holds its digits but whose correction exceeds kept_within (a length) is
// taken corrected (kCorrected) where `corrected` allows it, else refined
// (kRefined); a pass of zeros that the rows' own answer leaves below the
// measured deflections holds (Too_Small_To_Measure). An answer taken shows
// its hinges' stiffnesses again. from_zero solves the rows from zero
// deflections (a solve whose elimination met a vanishing pivot). Where the
// digits are lost, PileRows.Lost_Correction holds the largest correction
// over the nodes the answer still needs (HUGE_VAL where none could be
// formed) and Lost_Largest its largest deflection. Which passes are
// measured and what is kept is the case iteration's (Measure_The_Pass).
SolutionDigits Refine_Pile_Solution(bool from_zero, double kept_within = 1.0e308,
                                    bool corrected = true);

// The rounding of the solve's answer in the node arrays as the cheap
// measure finds it (the first correction the recursion's factors give for
// its residual), the answer left as it is; HUGE_VAL where that measure
// cannot form it, 0 for an answer of the whole band (refined already).
double Rounding_Of_The_Answer();

// The largest change of the answer in PileRows.Y_Solve, its head y(1) read
// as `head`, against the deflections before the solve (PileRows.Y_Before),
// as the back-substitution measures it, into PileAnalysisState's dYmax,
// i_Node_dYmax and Delta_dYmax (against the change of the solve before).
void Take_Largest_Change(double head);

// The deflection of node k (-1 .. N+1, the nodes above the head at -1 and
// 0) of the answer taken, in twice double precision where it is the refined
// one (PileRows.b_Answer_Refined), else its double.
inline Twice Answer_Deflection(int k) {
  const PileRows_t& pr = PileRows;
  const PileAnalysisState_t& st = PileAnalysisState;
  const int n1 = st.i_Number_of_Nodes;
  auto taken = [&](int j) -> double {
    if (j == -1) return st.Y_GhostM1;
    if (j == 0) return st.Y_Ghost0;
    return NodeArrays.Y_at_Node(j);
  };
  if (!pr.b_Answer_Refined) return {taken(k), 0};
  auto refined = [&](int j) -> Twice {
    const double hi = pr.Y_Solve(j);
    return hi == taken(j) ? Twice{hi, pr.Y_Solve_Lo(j)} : Twice{taken(j), 0};
  };
  if (k <= n1) return refined(k);
  // Below the tip the extrapolation the solve takes: no curvature at the tip.
  if (taken(k) != 2 * pr.Y_Solve(n1) - pr.Y_Solve(n1 - 1)) return {taken(k), 0};
  const Twice tip = refined(n1);
  return Add(Twice{2 * tip.hi, 2 * tip.lo}, Negate(refined(n1 - 1)));
}

// Runtime error 11 block for a vanishing divisor at the given node (or
// elimination step), with the head system as it stands; records "RUN00011", 211.
void Report_Small_Pivot(int node, double pivot);

}  // namespace tavro
