// The nonlinear moment-curvature analysis of one section: the force
// integration over the slices, the neutral-axis search, the section moment,
// the nominal capacity and elasto-plastic curve, and the report blocks and
// plot records of the curves. All of it works on the working record EI_Vars.
#pragma once

#include "control/run_data/run_data.h"

namespace tavro {

// ---- Force integration -------------------------------------------------------
// Total axial force of the section at the trial neutral-axis depth c (below
// the compression edge) for the curvature of the current point, left in
// rd_TotalAxialForce with the slice stresses, per-slice forces and the
// cracked and yielded flags of that strain state.
void Compute_Axial_Thrust_Force(double& depth);

// Part forces of the last evaluation's stresses.
void Compute_Concrete_Force();  // both concrete zones of kinds 12 and 13
void Compute_Rebar_Force();
void Compute_Casing_Force();
void Compute_Core_Force();
void Compute_Concrete_Force_Inside_Core();
void Compute_HPile_Force();

// ---- Moments of the section parts about mid-depth -----------------------------
void Compute_Concrete_Moment();
void Compute_Concrete_Core_Moment();
void Compute_Rebar_Moment();
void Compute_Casing_Moment();
void Compute_Steel_Pipe_Moment();
void Compute_Core_Moment();
void Compute_HPile_Moment();

// ---- Neutral axis and section moment ------------------------------------------
// Newton search on the depth c at which the section carries SectionThrust(t)
// at the current point's curvature. Success: MC_NeutralAxis(i_curve, t) and
// rd_Neutral_Axis_Depth hold c. Failure: ErrorStatus = 216 (no message), the
// caller clears it and ends the curve.
void Find_Neutral_Axis(int& t);

// Moment, secant stiffness and extreme-fibre strains of the current point
// from the state the search left.
void Compute_Section_Moment(int& t);

// Bending stiffness at the moment Mt on the first n points of thrust t of the
// working tables: E(1) for n = 1, 0 for n < 1.
void Interpolate_EI_At_Moment(int& t, double Mt, double& EI,
                              const TrackedArray2<double, kMaxCurvePoints, kMaxThrusts>& moments,
                              const TrackedArray2<double, kMaxCurvePoints, kMaxThrusts>& stiffnesses,
                              int n);

// ---- Capacities ------------------------------------------------------------------
// Nominal moment capacity and its strain of thrust t; may record warning 355.
void Compute_Nominal_Moment_Capacity(int t);
// Equivalent elasto-plastic curve of thrust t; ib_MC_EP_Made(t) tells
// whether it was made (not without a yield point).
void Compute_ElastoPlastic_Curve(int t);

// ---- Report blocks and plot records --------------------------------------------
void Report_Concrete_Properties();
void Report_Run_Message_Definitions();
void Report_Moment_Curvature_Heading(int table);
void Write_Moment_Curvature_Columns(int table);
void Store_Component_Maxima();

// Thrust-list blocks of the three analysis roads and the thrust table.
void Report_EI_Only_Thrusts(bool dropped);
void Report_LRFD_Thrusts();
void Report_Conventional_Thrusts();
void Report_Thrust_Table();
// Table rows of the curve of thrust t.
void Report_Moment_Curvature_Rows(int t);
// Warning text of a curve that used all its points.
void Report_Full_Curve_Warning(int t);
// Elasto-plastic table of thrust t and its summary lines.
void Report_ElastoPlastic_Block(int t);
// In its place, the line that says no elasto-plastic curve was formed because
// the curve has no yield point (for prestressed sections, no cracking point).
void Report_No_ElastoPlastic_Curve();
// Plot records of the stored curves of thrust t of section s.
void Plot_Stored_Curve(int s, int t);
void Plot_ElastoPlastic_Curve(int s, int t);
// Nominal capacity summary of section s (with the factored tables of a
// concrete section).
void Report_Nominal_Capacity_Summary(int s);

}  // namespace tavro
