// The input data reader.
#pragma once

#include <string_view>
#include <vector>

namespace tavro {

// Reads the keyword sections of the input file (positioned at its second line)
// into the run data; errors go through the run status.
void Read_Input_Data();

// False, after Input Data Error 81, 75 or 93, when a full analysis lacks the
// IterationsLimit, MaxDeflectionLimit or NumberPileIncrements block in the
// options of the input last read.
bool Analysis_Limits_Given();

// The keyword lines of the sections, in the order the reader tests them
// ("END" last); docs/INPUT.md lists them in this order.
std::vector<std::string_view> Input_Keywords();

}  // namespace tavro
