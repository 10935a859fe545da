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

void Input_Error_95(std::string_view option) {
  constexpr int kUnrecognisedOption = 1;  // the wording of error 95 for a section option
  Raise_Input_Error(95, {option}, kUnrecognisedOption);
}

bool Value_Refused(std::string_view what, double value) {
  return Value_Allowed(false, what, value);
}

}  // namespace tavro
