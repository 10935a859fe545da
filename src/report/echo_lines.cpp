#include <algorithm>
#include <string>

#include "control/run_data/errors.h"
#include "report/echo.h"
#include "report_io/report_io.h"

namespace tavro {

namespace {
constexpr int kValueColumn = 56;  // column of "= " on a value line

std::string Trim_Left(std::string s) {
  const auto p = s.find_first_not_of(' ');
  return p == std::string::npos ? std::string() : s.substr(p);
}
}  // namespace

std::string Tab(std::string_view text, int col) {
  std::string s(text);
  s.resize(static_cast<std::size_t>(std::max(col - 1, 0)), ' ');
  return s;
}

void Value_Line(std::string_view label, double value, std::string_view unit) {
  Report().Put(Tab(label, kValueColumn) + "= ");
  Write_Real_Field(value, 12);
  std::string u(unit);
  while (!u.empty() && u.back() == ' ') u.pop_back();
  if (!u.empty()) Report().Put(" " + u);
  End_Report_Line();
}

void Int_Value_Line(std::string_view label, long long value) {
  Report().Line(Tab(label, kValueColumn) + "= " + Format_Int(value, 12));
}

void Text_Value_Line(std::string_view label, std::string_view text) {
  Report().Line(Tab(label, kValueColumn) + "= " + std::string(text));
}

std::string Fixed_Min(double x, int d) {
  return Trim_Left(Format_Fixed(x, 40, d, Report().Sep()));
}
std::string Fixed15_Point(double x, int d) {
  return Trim_Left(Format_Fixed(x, 15, d, '.'));
}
std::string Int_Min(long long v) {
  return Format_Int(v, 0);
}
std::string Fixed(double x, int w, int d) {
  return Format_Fixed(x, w, d, Report().Sep());
}
std::string Sci(double x, int w, int d) {
  return Format_Sci(x, w, d, Report().Sep());
}

void Lines_To_Report(std::initializer_list<std::string_view> lines) {
  for (std::string_view l : lines) Report().Line(l);
}

void Lines_To_RunMsg(std::initializer_list<std::string_view> lines) {
  for (std::string_view l : lines) RunMsg().Line(l);
}

void Lines_To_RunMsg_Then_Report(std::initializer_list<std::string_view> lines) {
  Lines_To_RunMsg(lines);
  Lines_To_Report(lines);
}

void Lines_To_Report_Then_RunMsg(std::initializer_list<std::string_view> lines) {
  Lines_To_Report(lines);
  Lines_To_RunMsg(lines);
}

void Record_Input_Error(int n) {
  Raise_Input_Error(n);
}

std::string_view Layer_Criterion_Name(int layer) {
  const int code = SoilLayerIndex.i_SoilLayer_py_Type(layer);
  if (code < 1 || code > kMaxSoilCriterionCodes) return {};
  return SoilCriterionNames.c_Soil_Criterion_Name(code).Trimmed();
}

}  // namespace tavro
