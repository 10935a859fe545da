// Section readers of the input data file, called by the keyword loop
// (Read_Input_Data). Each reads its own data lines, writes its progress
// lines and records its errors; the loop tests the status after each.
#pragma once

#include <initializer_list>
#include <string_view>

#include "input/tokenizer.h"

namespace tavro {

void Read_Title();
void Read_Options();
void Read_Axial_Thrust_Loads();
void Read_Axial_Thrust_Loading();
void Read_Soil_Layers();
void Read_Tip_Shear();
void Read_Tip_Moment();
void Read_Side_Resistance();
void Read_Pile_Batter_And_Slope();
void Read_PY_Modifiers();
void Read_LRFD_Loads();
void Read_LRFD_Factors();
void Read_Pile_Head_Loading();
void Read_Soil_Movements();
void Read_PY_Output_Depths();
void Read_Foundation_Stiffness();
void Read_Pushover_Controls();
void Read_Buckling_Controls();

// Builds the list of axial thrusts of the moment-curvature tables at the END line.
void Assemble_Axial_Thrusts();
// The same list from the AXIAL THRUST values alone (ComputeInteraction).
void Assemble_Input_Axial_Thrusts();

// Number of thrusts the AXIAL THRUST sections have read in this call of the
// reader (0 when neither was read); reset when the reader starts.
int& Axial_Thrusts_Read_This_Call();

// Starts the options of an input: a full analysis unless a "ComputeEIOnly YES"
// line comes, and neither iteration nor deflection limit given yet.
void Start_Options_Of_Input();

// Input Error 99 for an unrecognized or out-of-order line: the block with
// the whole 256-character line, to the report and the runtime message file.
void Input_Error_99(const KeywordLine& line);

// Where an error block goes, in order.
enum class ErrorTarget { ReportThenRunMsg, RunMsgThenReport, ReportOnly };
// Writes the given lines ("" an empty line) to the target files.
void Write_Error_Lines(ErrorTarget target, std::initializer_list<std::string_view> lines);

}  // namespace tavro
