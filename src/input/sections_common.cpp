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

bool H_Shape_Valid(double bf, double d, double tf, double tw, std::string_view shape) {
  const double as_read = SI_Input() ? kSI_Length : 1.0;  // SI lengths are stored in metres
  const std::string of = " of the " + std::string(shape);
  const struct {
    bool ok;
    std::string what;
    double value;
  } checks[] = {
      {bf > 0, "the flange width" + of + " (it must be greater than 0)", bf},
      {d > 0, "the depth" + of + " (it must be greater than 0)", d},
      {tf > 0, "the flange thickness" + of + " (it must be greater than 0)", tf},
      {tw > 0, "the web thickness" + of + " (it must be greater than 0)", tw},
      // Flanges that meet leave no web, and a slit in the outline that the
      // slicing takes for a gap.
      {2 * tf < d,
       "the flange thickness" + of + " (two flanges as thick as its depth leave no web)", tf},
      {tw <= bf, "the web thickness" + of + " (thicker than its flange is wide)", tw},
  };
  for (const auto& c : checks) {
    if (!c.ok) return Value_Refused(c.what, c.value * as_read);
  }
  return true;
}

bool Pipe_Wall_Valid(double diameter, double wall, std::string_view pipe, bool void_allowed) {
  if (!(diameter > 0)) return true;  // no pipe to speak of: left to the rules of the diameter
  const double as_read = SI_Input() ? kSI_Length : 1.0;
  const std::string of = " of the " + std::string(pipe);
  if (void_allowed && wall < 0) {
    return Value_Refused("the wall thickness" + of + " (it may not be negative)", wall * as_read);
  }
  if (!void_allowed && !(wall > 0)) {
    return Value_Refused("the wall thickness" + of + " (it must be greater than 0)",
                         wall * as_read);
  }
  // A wall of half the diameter is the solid bar; a thicker one would be read
  // as the wall of another pipe.
  if (!(2 * wall <= diameter)) {
    return Value_Refused("the wall thickness" + of + " (thicker than half its diameter)",
                         wall * as_read);
  }
  return true;
}

}  // namespace tavro
