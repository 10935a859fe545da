/*
 * Formats numbers, units and lines for the soil model's messages and reports.
 */
#include "soil/soil_messages.h"

#include "report_io/unit_factors.h"

namespace tavro::soil {

std::string Fixed_Min(double x, int d, char sep) {
  // Formats into a wide field, then strips the leading blanks.
  std::string s = Format_Fixed(x, 40, d, sep);
  const std::size_t i = s.find_first_not_of(' ');
  return i == std::string::npos ? s : s.substr(i);
}

std::string Length_Unit() {
  return Unit(UnitLabels.c_Unit_Length);
}

void Write_Lines(TextOut& f, std::initializer_list<std::string_view> lines) {
  for (std::string_view l : lines) f.Line(l);
}

double Report_Length_Large(double v) {
  // Only US customary lengths change: 120 in becomes 10 ft.
  return RunOptions.IUNITS == i_Units_USCS ? v / kInchesPerFoot : v;
}

}  // namespace tavro::soil
