/*
 * Writes labelled values of a pile-head condition to the report, one finished line for each call.
 * The functions keep no state: numbers go through Fixed or Sci in a common field width, and the
 * unit names are read from UnitLabels at the time of the call, so the labels must be set before.
 */
#include "report/head_condition_lines.h"

#include <string>

#include "control/run_data/run_data.h"
#include "report/echo.h"
#include "report_io/report_io.h"

namespace tavro {

namespace {

constexpr int kField = 15;

std::string Force() { return std::string(UnitLabels.c_Unit_Force.Trimmed()); }
std::string Length() { return std::string(UnitLabels.c_Unit_Length.Trimmed()); }
// The parts are trimmed before joining, so padded unit texts leave no gaps.
std::string Moment_Unit() {
  return Length() + std::string(UnitLabels.c_Dash.Trimmed()) + Force();
}

}  // namespace

void Head_Shear_Line(double shear) {
  Report().Line("Shear      = " + Fixed(shear, kField, 0) + " " + Force());
}
void Head_Moment_Line(double moment) {
  Report().Line("Moment     = " + Fixed(moment, kField, 0) + " " + Moment_Unit());
}
void Head_Slope_Line(double slope) {
  Report().Line("Slope      = " + Fixed(slope, kField, 5));
}
void Head_Restraint_Line(double restraint) {
  Report().Line("Rot. Rest. = " + Sci(restraint, kField, 7) + " " + Moment_Unit() + "/Radian");
}
void Head_Deflection_Line(double deflection) {
  Report().Line("Deflection = " + Fixed(deflection, kField, 5) + " " + Length());
}
void Axial_Load_Line(double thrust) {
  Report().Line("Axial Load = " + Fixed(thrust, kField, 0) + " " + Force());
}

}  // namespace tavro
