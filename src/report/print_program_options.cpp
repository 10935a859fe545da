// Echo of the program options; also repairs a convergence tolerance that is not positive.
#include <cmath>
#include <string>

#include "control/run_data/units.h"
#include "report/echo.h"
#include "report_io/report_io.h"

namespace tavro {

namespace {
// Both constants are the same distance: 0.000001 inch times 0.0254 meters per inch is 2.54e-8
// meters. The reset messages at the end of Print_Program_Options spell out these values and must
// change with them.
constexpr double kDefaultToleranceUS = 1e-6;     // inches
constexpr double kDefaultToleranceSI = 2.54e-8;  // meters

// This serves the options for which the report states both the chosen and the unchosen case, so
// that exactly one line appears for each.
void On_Off(bool on, const char* on_text, const char* off_text) {
  Report().Line(on ? on_text : off_text);
}
}  // namespace

// A run that computes bending properties only gets the computation type, the units and a short
// list of output options. The controls, loading and analysis options are printed for the other
// analysis types.
void Print_Program_Options() {
  const auto& f = OptionFlags;
  // The reference is not const because the convergence tolerance may be replaced at the end.
  auto& o = RunOptions;
  const bool full = o.i_Analysis_Type != i_Type_EI_Only;
  const bool ei_only = o.i_Analysis_Type == i_Type_EI_Only;
  const std::string len = U(UnitLabels.c_Unit_Length);

  Print_Section_Heading("Program Options and Settings");
  Report().Line("Computational Options:");
  // The conventional line needs both other choices to be off. LRFD and bending properties only are
  // tested separately, so both of their lines can appear together.
  if (!f.b_UseLRFD && !ei_only) Report().Line(" - Conventional Analysis");
  if (f.b_UseLRFD) Report().Line(" - Use Load and Resistance Factors (LRFD) in computations");
  if (ei_only) Report().Line(" - Compute nonlinear bending properties of pile only");

  Report().Line("Engineering Units Used for Data Input and Computations:");
  if (o.IUNITS == i_Units_USCS) {
    Report().Line(" - US Customary System Units (pounds, feet, inches)");
    Report().Empty();
  } else if (o.IUNITS == i_Units_SI) {
    Report().Line(" - International System Units (kilonewtons, meters, millimeters)");
    Report().Empty();
  } else {
    Report().Line(" - Generic units (no Units line): no unit conversion is made;");
    Report().Line("   forces are in F and lengths in L");
    Report().Empty();
  }

  if (full) {
    Report().Line("Analysis Control Options:");
    Value_Int(" - Maximum number of iterations allowed", o.i_IterationsLimit);
    // The tolerance is printed as entered, before the reset at the end of the routine, so a 0 is
    // visible here. Scientific form is needed because 0.000001 would read 0.0000 with four
    // decimals.
    Report().Line(Value_Label(" - Deflection tolerance for convergence") +
                  Sci(o.rd_ConvergenceTolerance, 12, 4) + " " + len);
    Report().Line(Value_Label(" - Maximum allowable deflection") +
                  Fixed(o.rd_MaxDeflectionLimit, 12, 4) + " " + len);
    Value_Int(" - Number of pile increments", o.NumberPileIncrements);
    Report().Empty();

    Report().Line("Loading Type and Number of Cycles of Loading:");
    if (f.b_Loading_Cyclic) {
      Report().Line(" - Cyclic loading specified");
      const double n = PileAnalysisState.NumberOfCycles;
      // The number of cycles is a double, and converting one that is NaN, infinite or too large to
      // an integer is undefined, so it is checked before the cast. A value of 250.9 prints as 250,
      // while 3000000000 fails the limit and is printed by Fixed without decimals.
      const bool convertible = std::isfinite(n) && std::fabs(n) < 2147483647.0;
      Report().Line(
          Value_Label(" - Number of cycles of loading") +
          (convertible ? Format_Int(static_cast<long long>(std::trunc(n)), 12) : Fixed(n, 12, 0)) +
          " cycles ");
    } else {
      Report().Line(" - Static loading specified");
    }
    Report().Empty();

    On_Off(f.b_UsePYModifiers, " - Analysis uses p-y modification factors for p-y curves",
           " - Use of p-y modification factors for p-y curves not selected");
    if (f.b_UseLayeringCorrection) {
      Report().Line(" - Analysis uses layering correction (Method of Georgiadis)");
      // The note appears when the flag is off: the flag being set means that the correction also
      // applies below soil of the same type.
      if (!f.b_UseinSoilsofSameType) {
        Report().Line(" - Layering correction is not computed if soil above is of same type");
      }
    } else {
      Report().Line(" - Use of layering correction not selected");
    }
    if (f.b_UseDistributedLoading_ONE) {
      Report().Line(" - Analysis includes loading by one distributed lateral load acting on pile");
    }
    if (f.b_UseDistributedLoading_ALL) {
      Report().Line(
          " - Analysis includes loading by multiple distributed lateral loads acting on pile");
    }
    // The two load flags have a line each, and this line appears only when neither is set, so the
    // report always says something about distributed loads. Soil movements follow the same pattern
    // below.
    if (!f.b_UseDistributedLoading_ONE && !f.b_UseDistributedLoading_ALL) {
      Report().Line(" - No distributed lateral loads are entered");
    }
    if (f.b_UseSoilMovement_ONE) {
      Report().Line(
          " - Analysis includes loading by one lateral soil movement profile acting on pile");
    }
    if (f.b_UseSoilMovement_ALL) {
      Report().Line(
          " - Analysis includes loading by multiple lateral soil movement profiles acting on pile");
    }
    if (!f.b_UseSoilMovement_ONE && !f.b_UseSoilMovement_ALL) {
      Report().Line(" - Loading by lateral soil movements acting on pile not selected");
    }
    On_Off(f.b_UseTipShear, " - Analysis includes tip shear resistance for short pile or shaft",
           " - Input of shear resistance at the pile tip not selected");
    On_Off(f.b_UseTipMoment, " - Analysis includes tip moment resistance for short pile or shaft",
           " - Input of moment resistance at the pile tip not selected");
    On_Off(f.b_UseSideResistanceMoment,
           " - Analysis includes side resistance moment for short pile or shaft",
           " - Input of side resistance moment along pile not selected");
    On_Off(f.b_ComputeKmatrix, " - Compute pile-head foundation stiffness matrix  ",
           " - Computation of pile-head foundation stiffness matrix not selected");
    On_Off(f.b_ComputePushover, " - Compute push-over analysis of pile for specified deflections",
           " - Push-over analysis of pile not selected");
    On_Off(f.b_ComputePileBuckling, " - Compute buckling analysis of pile for specified loading",
           " - Buckling analysis of pile not selected");
    Report().Empty();
  }

  Report().Line("Output Options:");
  // Only the exact text COMMA selects decimal commas; anything else is reported as decimal points.
  On_Off(RunFiles.c_Decimal_Mode == "COMMA",
         " - Output files use decimal commas to denote decimal symbols.",
         " - Output files use decimal points to denote decimal symbols.");
  // Pile response tables, the printing increment and p-y curves do not apply to a run that
  // computes bending properties only, so their options are left out for it.
  if (full) {
    if (f.b_PrintSummaryOnly) {
      Report().Line(
          " - Report only summary tables of pile-head deflection, maximum bending moment,");
      Report().Line("   and maximum shear force in output report file.");
    } else {
      Report().Line(" - Values of pile-head deflection, bending moment, shear force, and ");
      Report().Line("   soil reaction are printed for full length of pile.");
      // The increment is listed only in this branch, because it sets the spacing of the
      // full-length output that a summary report does not contain.
      Report().Line(Value_Label(" - Printing Increment (nodal spacing of output points)") +
                    Int_Min(PileAnalysisState.i_Print_Increment));
    }
    // PrintPYCurves is also written by Print_PY_Output_Depths, which clears it and sets it again
    // for accepted depths. This line therefore shows the value it has at the time of the call.
    On_Off(f.PrintPYCurves != 0, " - p-y curves computed and reported at user-specified depths",
           " - No p-y curves to be computed and reported for user-specified depths");
  }
  if (f.b_PrintNarrowReport) {
    Report().Line(" - Print using narrow report formats");
    Report().Line("   (Note: Some output information is omitted from the narrow report formats)");
  } else {
    Report().Line(" - Print using wide report formats");
  }

  // Negative tolerances are reset as well as 0. This test stands outside the block for full
  // analyses, so the repair is made for every analysis type.
  if (o.rd_ConvergenceTolerance <= 0) {
    if (o.IUNITS == i_Units_USCS) {
      // The replacement is in inches here and in meters in the other branch, to agree with the
      // length unit in which the tolerance is held.
      Replace_For_This_Call(o.rd_ConvergenceTolerance, kDefaultToleranceUS);
      Report().Line("(Specified convergence tolerance of 0 reset by program to 0.000001 inches)");
    } else {
      Replace_For_This_Call(o.rd_ConvergenceTolerance, kDefaultToleranceSI);
      Report().Line("(Specified convergence tolerance of 0 reset by program to 2.54E-08 meters)");
    }
    Report().Empty();
  }
  Report().Empty(3);
}

}  // namespace tavro
