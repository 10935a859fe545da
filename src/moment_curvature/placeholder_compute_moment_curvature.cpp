// Placeholder until the nonlinear moment-curvature analysis is built (listed
// in docs/ARCHITECTURE.md under "not yet built"): it stores no table and ends
// the run with internal error 999 naming the section type.
#include <string>

#include "control/run_data/errors.h"
#include "control/run_data/run_data.h"
#include "moment_curvature/moment_curvature.h"
#include "report_io/report_io.h"

namespace tavro {

void Compute_Moment_Curvature(int& /*mode*/) {
  const int s = RunState.i_Current_Section;
  const std::string text = "Section " + Format_Int(s) + " of section type " +
                           Format_Int(PileSection(s).SectionType) +
                           ": nonlinear moment-curvature analysis is not available in this build";
  Report().Empty(2);
  Report().Line("**** Internal Error ****");
  Report().Line(text);
  RunMsg().Line("**** Internal Error ****");
  RunMsg().Line(text);
  Record_Error("RUN00999", 999);
}

}  // namespace tavro
