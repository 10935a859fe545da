// Run data of the pile response: the node-to-section map and the working arrays of the solver.
#pragma once

#include "control/run_data_types.h"
#include "control/run_data_registry.h"

namespace tavro {

}  // namespace tavro
