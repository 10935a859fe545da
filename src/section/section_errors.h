// Errors of the section computations that name the section being processed.
#pragma once

#include <string>
#include <string_view>

namespace tavro {

// "SECTIONS, section s": the current section as every message names it, the
// reader's and the set-up's alike.
std::string Current_Section_Name();

// Input Data Error 93 naming the current section, the quantity and its value.
void Section_Bad_Value(std::string_view what, double value);

// The same, the value named in ten digits or the fewest more that read back
// to it (a value read as written, one double off a bound).
void Section_Bad_Value_As_Read(std::string_view what, double value);

// Internal error 999 (a state the set-up never produces) naming the current
// section, written to the report and the runtime message file.
void Section_Internal_Error(std::string_view text);

}  // namespace tavro
