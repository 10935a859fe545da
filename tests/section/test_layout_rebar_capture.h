// Captures the output report and the runtime message file of a test in
// temporary files and gives their text back.
#pragma once

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <unistd.h>

#include "report_io/report_io.h"

namespace tavro::testing_support {

class OutputCapture {
 public:
  explicit OutputCapture(const std::string& tag) {
    const auto dir = std::filesystem::temp_directory_path();
    // Tests run as parallel processes: the process number keeps their files apart.
    const std::string stem = "tavro_" + std::to_string(getpid()) + "_" + tag;
    report_ = (dir / (stem + "_report.txt")).string();
    runmsg_ = (dir / (stem + "_runmsg.txt")).string();
    Report().Open(report_);
    RunMsg().Open(runmsg_);
  }
  ~OutputCapture() {
    Report().Close();
    RunMsg().Close();
    std::filesystem::remove(report_);
    std::filesystem::remove(runmsg_);
  }
  // The text written so far; the file is closed, so read once, at the end.
  std::string ReportText() { return Read(Report(), report_); }
  std::string RunMsgText() { return Read(RunMsg(), runmsg_); }

 private:
  static std::string Read(TextOut& f, const std::string& path) {
    f.Close();
    std::ifstream in(path);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
  }
  std::string report_, runmsg_;
};

}  // namespace tavro::testing_support
