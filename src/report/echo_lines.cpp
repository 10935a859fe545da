/*
 * Turns numbers and text lines into the forms the input echo writes. The number forms hand over to
 * Format_Fixed, Format_Sci and Format_Int, and those that follow the report's decimal mode ask
 * Report() for its separator at every call. The list forms pass their lines one by one to Report()
 * or RunMsg().
 */
#include <string>

#include "control/run_data/errors.h"
#include "report/echo.h"
#include "report_io/report_io.h"

namespace tavro {

namespace {
std::string Trim_Left(std::string s) {
  // A text of blanks alone has no first non-blank and comes back empty.
  const auto p = s.find_first_not_of(' ');
  return p == std::string::npos ? std::string() : s.substr(p);
}
}  // namespace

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

}  // namespace tavro
