/*
 * Puts the current section's name in front of input and internal errors before handing them to the
 * shared error routines. The name is built from RunState at the time of the call, so the section
 * index must be current.
 */
#include "section/section_errors.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "control/run_data/errors.h"
#include "control/run_data/run_data.h"
#include "report_io/report_io.h"

namespace tavro {

std::string Current_Section_Name() {
  return Pile_Section_Name(RunState.i_Current_Section);
}

void Section_Bad_Value(std::string_view what, double value) {
  Input_Error_Bad_Value(Current_Section_Name(), what, value);
}

void Section_Bad_Value_As_Read(std::string_view what, double value) {
  std::string text = Bad_Value_Text(value);
  // Each pass tests the text before lengthening it. Seventeen digits always restore a double, so
  // the last text needs no test; infinities and NaN keep their first text.
  for (int digits = 11; std::isfinite(value) && digits <= 17; ++digits) {
    if (std::strtod(text.c_str(), nullptr) == value) break;
    char buf[40];
    std::snprintf(buf, sizeof buf, "%.*g", digits, value);
    text = buf;
  }
  Input_Error_Bad_Value(Current_Section_Name(), what, std::string_view(text));
}

void Section_Internal_Error(std::string_view text) {
  Raise_Internal_Error_Line(Current_Section_Name() + ": " + std::string(text));
}

}  // namespace tavro
