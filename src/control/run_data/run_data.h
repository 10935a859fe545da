// The run data: every process-wide record of the run. Include this header to
// reach any record by name (RunState.ErrorStatus, NodeArrays.Y_at_Node(n), ...).
#pragma once

#include "control/run_data/run_data_types.h"
#include "control/run_data/run_data_registry.h"
#include "control/run_data/run_data_control.h"
#include "control/run_data/run_data_input.h"
#include "control/run_data/run_data_soil.h"
#include "control/run_data/run_data_pile_section.h"
#include "control/run_data/run_data_py.h"
#include "control/run_data/run_data_section.h"
#include "control/run_data/run_data_nodes.h"
#include "control/run_data/run_data_report.h"
