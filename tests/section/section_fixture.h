// Fixture of the section tests: a fresh process state, the three output files
// on temporary paths, and small section records to start from.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "control/run_data/run_data.h"
#include "control/run_data/units.h"
#include "report_io/report_io.h"

namespace tavro::section_test {

inline std::string Read_File(const std::string& path) {
  // Binary mode keeps the bytes as written, so expected texts compare exactly. A missing or empty
  // file gives an empty string rather than an error.
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

inline std::vector<std::string> Lines_Of(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  // A final newline adds no empty last line, but blank lines inside the text are kept: "a\n\nb\n"
  // gives "a", "" and "b".
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

class SectionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Reset_To_Fresh_Process_State();
    std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
    // Names of parameterized tests contain slashes, which would read as directories in the file
    // paths below.
    for (char& c : name) {
      if (c == '/') c = '_';
    }
    // The process number and the test name together keep tests that run in parallel out of each
    // other's files.
    const std::string base =
        ::testing::TempDir() + "section_" + std::to_string(getpid()) + "_" + name;
    report_ = base + "_report.txt";
    plot_ = base + "_plot.txt";
    msg_ = base + "_msg.txt";
    ASSERT_TRUE(Report().Open(report_));
    ASSERT_TRUE(Plot().Open(plot_));
    ASSERT_TRUE(RunMsg().Open(msg_));
    Use_Units(i_Units_USCS);
    RunOptions.i_Analysis_Type = i_Type_Full_Analysis;
    PileSections.i_Number_of_Sections = 1;
    RunState.i_Current_Section = 1;
  }
  void TearDown() override {
    Report().Close();
    Plot().Close();
    RunMsg().Close();
    for (const std::string& path : {report_, plot_, msg_}) std::remove(path.c_str());
  }

  // Closes the report before reading, so that buffered text is in the file. Call it after the last
  // write; the same holds for the plot and message readers below.
  std::string Report_Text() {
    Report().Close();
    return Read_File(report_);
  }
  std::string Plot_Text() {
    Plot().Close();
    return Read_File(plot_);
  }
  std::string Msg_Text() {
    RunMsg().Close();
    return Read_File(msg_);
  }
  std::vector<std::string> Plot_Lines() { return Lines_Of(Plot_Text()); }

  // Unit system of the run with its unit texts.
  static void Use_Units(int units) {
    RunOptions.IUNITS = units;
    Set_Unit_Labels(units);
  }

  // One thrust of 0 in the run's list.
  static void One_Thrust(double p = 0.0) {
    MPhiTables.i_Number_of_Thrusts = 1;
    MPhiTables.rd_Axial_Thrust(1) = p;
  }

  std::string report_, plot_, msg_;
};

}  // namespace tavro::section_test
