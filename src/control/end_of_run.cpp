#include "control/end_of_run.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "control/run_data/error_catalogue.h"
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

// The output files in the order of their runtime errors 4, 5 and 6.
struct OutputFile {
  TextOut& (*file)();
  int error;
  const char* role;
};
constexpr OutputFile kOutputs[] = {{Report, 4, "output report file"},
                                   {Plot, 5, "plot output file"},
                                   {RunMsg, 6, "runtime message file"}};

std::string Write_Failure_Line(const OutputFile& o) {
  const TextOut& f = o.file();
  return std::string("The ") + o.role + " " + f.Path() + " could not be written: " +
         std::strerror(f.WriteError()) + ".";
}

// A write, flush or close of an output file failed: its text is incomplete, so
// the run ends with that file's runtime error (unless an error already ended
// it) and the reason goes to every output that still works and to the
// standard error stream, since the failed file may be the message file. Every
// failed file is named (a full disk fails them all); the first sets the status.
// Returns the number of the first failed file's error, 0 when none failed.
int Check_Output_Writes(bool record) {
  int first = 0;
  for (const OutputFile& o : kOutputs) {
    if (o.file().WriteError() == 0) continue;
    const int status = Runtime_Error_Status(o.error);
    const std::string block = Error_Block_Text(status, {});
    const std::string reason = Write_Failure_Line(o);
    std::fprintf(stderr, "%s\n%s\n", block.c_str(), reason.c_str());
    if (record) {
      for (const OutputFile& w : kOutputs) {
        if (w.error == 5 || w.file().WriteError() != 0 || !w.file().IsOpen()) continue;
        TextOut& f = w.file();
        f.Line(block);
        f.Line(reason);
      }
      if (RunState.ErrorStatus == 0) Record_Numbered_Error(status);
    }
    if (first == 0) first = o.error;
  }
  return first;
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
  for (const OutputFile& o : kOutputs) o.file().Flush();
  Check_Output_Writes(true);
  const int status = RunState.ErrorStatus;
  if (status >= 100 && status <= 199) {
    const std::string l = "The analysis ended due to input error No. " + std::to_string(status - 100) + ".";
    Message_And_Report({"", l, ""});
  } else if (status >= 200 && status <= 299) {
    const std::string l =
        "The analysis ended due to runtime error No. " + std::to_string(status - 200) + ".";
    Message_And_Report({"", l, ""});
  } else if (status == kInternalErrorStatus) {
    Message_And_Report({"", "The analysis ended due to internal error No. 999.", ""});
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
      const auto& counts = WarningRegistry.LastCount;  // the summary's counts; a read lists no kind
      for (int k = 1; k <= kMaxWarningKinds; ++k) {
        if (counts(k) != 0) result = -k;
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
  const bool failed_before = Report().WriteError() != 0 || Plot().WriteError() != 0 ||
                            RunMsg().WriteError() != 0;
  Close_Run_Files();
  // A failure of the last lines or of the close itself: only the result and
  // the standard error stream can still say so.
  if (!failed_before) {
    const int late = Check_Output_Writes(false);
    if (late != 0 && status == 0) return 200 + late;
  }

  if (status > 0) return status;
  return result;
}

}  // namespace tavro
