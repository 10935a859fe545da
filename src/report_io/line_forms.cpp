/*
 * Builds the report's shared value lines by sending the padded label, the value field and then the
 * unit with the line end to the one Report() stream, so other text put there between these steps
 * would land inside the line.
 */
#include "report_io/line_forms.h"

#include <algorithm>

#include "report_io/report_io.h"

namespace tavro {

namespace {

std::string_view Trimmed_Unit(std::string_view unit) {
  const std::size_t end = unit.find_last_not_of(' ');
  // An empty or all-blank unit gives npos here, and End_Value_Line then writes no separating
  // blank.
  return end == std::string_view::npos ? std::string_view() : unit.substr(0, end + 1);
}

}  // namespace

std::string Tab(std::string_view text, int col) {
  std::string s(text);
  // The text fills columns 1 to col - 1: with col 5, "ab" gets two blanks. A col of 1 or less
  // gives an empty string.
  s.resize(static_cast<std::size_t>(std::max(col - 1, 0)), ' ');
  return s;
}

std::string Value_Label(std::string_view label) {
  std::string s(label);
  if (s.size() < kValueLabelColumns) s.resize(kValueLabelColumns, ' ');
  s += "= ";
  return s;
}

void Put_Value_Label(std::string_view label) {
  Report().Put(Value_Label(label));
}

void End_Value_Line(std::string_view unit) {
  const std::string_view u = Trimmed_Unit(unit);
  if (!u.empty()) {
    Report().Put(" ");
    Report().Put(u);
  }
  Report().EndLine();
}

void Value_Line(std::string_view label, double value, std::string_view unit) {
  Put_Value_Label(label);
  Write_Real_Field(value, kValueWidth);
  End_Value_Line(unit);
}

void Value_Line(std::string_view label, std::string_view value, std::string_view unit) {
  Put_Value_Label(label);
  Report().Put(value);
  End_Value_Line(unit);
}

void Value_Fixed(std::string_view label, double value, int d, std::string_view unit) {
  Put_Value_Label(label);
  Report().Fixed(value, kValueWidth, d);
  End_Value_Line(unit);
}

void Value_Int(std::string_view label, long long value, int w, std::string_view unit) {
  Put_Value_Label(label);
  Report().Int(value, w);
  End_Value_Line(unit);
}

}  // namespace tavro
