// Run data of the p-y criteria and their passes over the layers.
#pragma once

#include "control/run_data_types.h"
#include "control/run_data_registry.h"

namespace tavro {

}  // namespace tavro
