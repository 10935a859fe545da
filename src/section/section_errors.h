// Errors of the section computations that name the section being processed.
#pragma once

#include <string>
#include <string_view>

namespace tavro {

// "Pile section s" of the current section.
std::string Current_Section_Name();

// Input Data Error 93 naming the current section, the quantity and its value.
void Section_Bad_Value(std::string_view what, double value);

// Internal error 999 (a state the set-up never produces) naming the current
// section, written to the report and the runtime message file.
void Section_Internal_Error(std::string_view text);

}  // namespace tavro
