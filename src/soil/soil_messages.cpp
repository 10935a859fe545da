#include "soil/soil_messages.h"

namespace tavro::soil {

std::string Fixed_Min(double x, int d, char sep) {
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

void Value_Line(std::string_view label, std::string_view value12, std::string_view unit) {
  std::string line(label);
  if (line.size() < 55) line.append(55 - line.size(), ' ');
  line += "= ";
  line += value12;
  if (!unit.empty()) {
    line += ' ';
    line += unit;
  }
  Report().Line(line);
}

void Value_Fixed(std::string_view label, double v, int d, std::string_view unit) {
  Value_Line(label, Format_Fixed(v, 12, d, Report().Sep()), unit);
}

void Value_Int(std::string_view label, long long v, int w, std::string_view unit) {
  Value_Line(label, Format_Int(v, w), unit);
}

double Report_Length_Large(double v) {
  return RunOptions.IUNITS == i_Units_USCS ? v / 12.0 : v;
}

}  // namespace tavro::soil
