// Internals of the finite-difference solution, shared with the tests.
#pragma once

namespace tavro {

// Solves the leading n x n part (n = 4 or 5) of SolverWork's head system by
// Gaussian elimination without row exchange. Where a pivot at step d falls
// below 1e-50, the system as given is solved again with row exchanges; only
// when that meets such a pivot too is runtime error 11 reported for step d,
// with the matrix as the elimination without exchanges left it, and false
// returned, leaving the solution unchanged.
bool Gauss_Eliminate_NoPivot(int n);

// The same with the largest pivot of each column (rows exchanged), for a head
// system whose rows may leave an unknown out; every pivot is tested.
bool Gauss_Eliminate_Pivoting(int n);

// Runtime error 11 block for a vanishing divisor at the given node (or
// elimination step), with the head system as it stands; records "RUN00011", 211.
void Report_Small_Pivot(int node, double pivot);

}  // namespace tavro
