// The input data reader.
#pragma once

namespace tavro {

// Reads the keyword sections of the input file (positioned at its second line)
// into the run data; errors go through the run status.
void Read_Input_Data();

// False, after Input Data Error 81 or 75, when a full analysis lacks the
// IterationsLimit or MaxDeflectionLimit block in the options of the input
// last read.
bool Analysis_Limits_Given();

}  // namespace tavro
