// Run data of the report writers: table layouts and the kept per-case results.
#pragma once

#include "control/run_data_types.h"
#include "control/run_data_registry.h"

namespace tavro {

}  // namespace tavro
