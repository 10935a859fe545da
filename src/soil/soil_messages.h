// Small text helpers shared by the soil model's messages and report blocks.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "control/run_data/run_data.h"
#include "report_io/line_forms.h"
#include "report_io/report_io.h"

namespace tavro::soil {

// Fixed-point number with d decimals in minimal width (the given separator).
std::string Fixed_Min(double x, int d, char sep = '.');
// Integer in minimal width.
inline std::string Int_Min(long long v) {
  return Format_Int(v, 0);
}
// A unit text without its trailing blanks.
template <int N>
std::string Unit(const FixedText<N>& t) {
  return t.Str();
}
// Length unit of messages (in / m / L).
std::string Length_Unit();

// Writes each text as one line ("" an empty line).
void Write_Lines(TextOut& f, std::initializer_list<std::string_view> lines);

// Length for a report line: feet in US customary runs (the value / 12), else as is.
double Report_Length_Large(double v);

}  // namespace tavro::soil
