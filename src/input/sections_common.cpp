// Helpers shared by the block readers of the SECTIONS section.
#include <string>

#include "control/run_data/errors.h"
#include "input/sections_readers.h"
#include "report_io/report_io.h"

namespace tavro {

bool Read_Int_Line(int& v) {
  return Read_Values(v);
}

bool Read_Real_Line(double& v, double si_divisor) {
  if (!Read_Values(v)) return false;
  if (SI_Input()) v /= si_divisor;
  return true;
}

bool Read_Block_Keyword(KeywordLine& line) {
  return Read_Text_Line(line);
}

void Progress_Line(std::string_view text) {
  RunMsg().Line(std::string(text) + std::to_string(RunState.i_Current_Section));
}

void Write_Input_Error_99_Block(TextOut& f, const KeywordLine& line) {
  f.Empty(2);
  f.Line("***** Input Error No. 99 *****");
  f.Empty();
  f.Line("The following line is unrecognized or is out-of-order");
  f.Empty();
  f.Line(line.Full());
  f.Empty(2);
}

void Write_Input_Error_99_Block(const KeywordLine& line) {
  Write_Input_Error_99_Block(Report(), line);
  Write_Input_Error_99_Block(RunMsg(), line);
}

void Input_Error_95(std::string_view message) {
  Report().Empty();
  Report().Line(message);
  Raise_Input_Error(95);
}

bool Value_Refused(std::string_view what, double value) {
  return Value_Allowed(false, what, value);
}

}  // namespace tavro
