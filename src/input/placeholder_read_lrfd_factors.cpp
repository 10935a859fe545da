// Placeholder until the LRFD factor input is built (listed in
// docs/ARCHITECTURE.md under "not yet built"): it refuses the section, so
// that no LRFD file is read with its data lines taken as keyword lines.
#include "control/run_data/errors.h"
#include "input/input_readers.h"

namespace tavro {

void Read_LRFD_Factors() {
  Input_Data_Error(
      93, {"Section \"LRFD FACTORS AND CASES\": LRFD input is not supported by this build.",
           "Please run the analysis without the LRFD sections."});
}

}  // namespace tavro
