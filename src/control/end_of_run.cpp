#include "control/end_of_run.h"

#include <cstdio>
#include <string>

#include "control/run_data/errors.h"
#include "control/run_data/run_data.h"
#include "control/run_data/run_files.h"
#include "report_io/report_io.h"

namespace tavro {

namespace {

// Writes the same lines to the runtime message file and then to the report;
// before the report is open only the message stream (or its fallback) gets them.
void Message_And_Report(std::initializer_list<std::string_view> lines) {
  for (std::string_view l : lines) RunMsg().Line(l);
  if (Report().IsOpen()) {
    for (std::string_view l : lines) Report().Line(l);
  }
}

// A run time: fixed-point with 3 decimals in 15 characters, leading blanks
// removed, always with a point.
std::string Run_Time_Text(double seconds) {
  std::string t = Format_Fixed(seconds, 15, 3, '.');
  const std::size_t a = t.find_first_not_of(' ');
  return a == std::string::npos ? std::string() : t.substr(a);
}

}  // namespace

void Close_Run_Files() {
  Report().Close();
  Plot().Close();
  RunMsg().Close();
  if (Input_File() != nullptr) {
    std::fclose(Input_File());
    Input_File() = nullptr;
  }
}

std::int32_t End_Of_Run() {
  const int status = RunState.ErrorStatus;
  if (status >= 100 && status <= 199) {
    const std::string l = "The analysis ended due to input error No. " + std::to_string(status - 100) + ".";
    Message_And_Report({"", l, ""});
  } else if (status >= 200 && status <= 299) {
    const std::string l =
        "The analysis ended due to runtime error No. " + std::to_string(status - 200) + ".";
    Message_And_Report({"", l, ""});
  }

  int result = 0;
  if (WarningRegistry.i_Number_of_Warnings > 0) {
    RunMsg().Empty(2);
    RunMsg().Line(
        "The analysis ended with one or more warning messages. See the output report file for "
        "more details.");
    RunMsg().Empty(2);
    Summarize_Warnings();  // before the report is open only its count matters
    const int kinds = WarningRegistry.i_Number_of_Warnings;
    if (kinds == 1) {
      for (int k = 1; k <= kMaxWarningKinds; ++k) {
        if (WarningRegistry.WarnCount(k) != 0) result = -k;
      }
    } else if (kinds > 1) {
      result = -300;
    }
  }

  if (status == 0) {
    const int A = RunState.i_Cases_Analysed;
    const int C = RunState.i_Cases_Converged;
    const char* text = nullptr;
    // A full run with no load case and no further analysis analysed nothing,
    // though no case failed either.
    const bool analysed_nothing = RunOptions.i_Analysis_Type != i_Type_EI_Only &&
                                  RunState.i_Number_of_Cases_Run == 0 &&
                                  !OptionFlags.b_ComputeKmatrix && !OptionFlags.b_ComputePushover &&
                                  !OptionFlags.b_ComputePileBuckling;
    if (analysed_nothing) {
      text = "No analysis was performed. ";
      result = -502;
    } else if (C == RunState.i_Number_of_Cases_Run) {
      text = "The analysis ended normally. ";
    } else if (A == 0) {
      text = "No analysis was performed. ";
      result = -502;
    } else if (A == C) {
      text = "The analysis ended normally. ";
    } else {
      text = "The analysis ended with one or more load cases with no solution. ";
      result = -500;
    }
    Message_And_Report({"", text, ""});
  }

  RunMsg().Line("Runtime in moment-curvature computations = " +
                Run_Time_Text(RunState.t_mc) + " seconds");
  const double t_end = Wall_Clock_Seconds();
  RunMsg().Line("Total runtime for analysis               = " +
                Run_Time_Text(t_end - RunState.t0) + " seconds");
  Close_Run_Files();

  if (status > 0) return status;
  return result;
}

}  // namespace tavro
