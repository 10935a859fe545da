// The common end of every call: end status, warnings, run times, files closed.
#pragma once

#include <cstdint>
#include <string_view>

namespace tavro {

double Wall_Clock_Seconds();

// Writes the end status and the warning summary, the run times, closes the
// four files and returns the result code of the call.
std::int32_t End_Of_Run();

// Closes whichever of the four files are open.
void Close_Run_Files();

}  // namespace tavro
