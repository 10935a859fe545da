// Shared set-up of the pile-response tests: a uniform pile handed directly to
// the solver, and capture of the report and runtime message files.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include "control/case_pile.h"
#include "control/pile/pile.h"
#include "control/run_data/run_data.h"
#include "report_io/report_io.h"

namespace tavro::test {

// Uniform pile of n increments: EI and Es at every node, axial load q; the
// rows' bending stiffness as a solve of it records them.
inline void Set_Uniform_Pile(int n, double length, double ei, double es, double q = 0) {
  PileAnalysisState_t& st = PileAnalysisState;
  PileRows.E(0) = ei;
  st.i_Number_of_Nodes = n + 1;
  st.IncrementLength = length / n;
  st.AxialLoad = q;
  PileSections.PileLength = length;
  for (int k = 1; k <= n + 1; ++k) {
    NodeArrays.X_at_Node(k) = (k - 1) * st.IncrementLength;
    NodeArrays.EI_at_Node(k) = ei;
    NodeArrays.Es_at_Node(k) = es;
    PileRows.E(k) = ei;
  }
}

// Sets the pile-head condition of a load type from its two values.
inline void Set_Head(int type, double c1, double c2) {
  PileAnalysisState_t& st = PileAnalysisState;
  st.i_BC_Type = type;
  switch (type) {
    case 1:
      st.BC_TopV = c1, st.BC_TopM = c2;
      break;
    case 2:
      st.BC_TopV = c1, st.BC_TopS = c2;
      break;
    case 3:
      st.BC_TopV = c1, st.BC_TopR = c2;
      break;
    case 4:
      st.BC_TopY = c1, st.BC_TopM = c2;
      break;
    case 5:
      st.BC_TopY = c1, st.BC_TopS = c2;
      break;
    default:
      break;
  }
}

// Sends the report and the runtime message file to temporary files.
class OutputCapture {
 public:
  OutputCapture() {
    report_ = Temp_Name("report");
    msg_ = Temp_Name("runmsg");
    plot_ = Temp_Name("plot");
    Report().Open(report_);
    RunMsg().Open(msg_);
    Plot().Open(plot_);
  }
  ~OutputCapture() {
    Report().Close();
    RunMsg().Close();
    Plot().Close();
    std::remove(report_.c_str());
    std::remove(msg_.c_str());
    std::remove(plot_.c_str());
  }
  // Each may be read once; the file is closed by reading it.
  std::string ReportText() { return Read(Report(), report_); }
  std::string MsgText() { return Read(RunMsg(), msg_); }
  std::string PlotText() { return Read(Plot(), plot_); }

 private:
  static std::string Temp_Name(const char* what) {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string test = info ? std::string(info->test_suite_name()) + "_" + info->name() : "x";
    for (char& c : test)
      if (c == '/') c = '_';
    // The process id keeps apart the same test run at once from another build.
    return std::string("/tmp/tavro_pr_") + what + "_" + test + "_" + std::to_string(getpid()) +
           ".txt";
  }
  // Closes the file (later writes are discarded) and returns what it holds.
  static std::string Read(TextOut& f, const std::string& path) {
    f.Close();
    std::ifstream in(path);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
  }
  std::string report_, msg_, plot_;
};

}  // namespace tavro::test
