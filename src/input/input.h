// The input data reader.
#pragma once

namespace tavro {

// Reads the keyword sections of the input file (positioned at its second line)
// into the run data; errors go through the run status.
void Read_Input_Data();

}  // namespace tavro
