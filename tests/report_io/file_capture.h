// Opens one of the output files on a temporary path and reads back what was
// written to it.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include "report_io/report_io.h"

namespace tavro::testing_io {

class FileCapture {
 public:
  FileCapture(TextOut& file, const std::string& name)
      : file_(file), path_(::testing::TempDir() + "report_io_" + std::to_string(getpid()) + "_" + name) {
    EXPECT_TRUE(file_.Open(path_));
  }
  ~FileCapture() {
    file_.Close();
    std::remove(path_.c_str());
  }

  // Closes the file and returns its whole content.
  std::string Text() {
    file_.Close();
    return Read(path_);
  }
  const std::string& Path() const { return path_; }

  static std::string Read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
  }

 private:
  TextOut& file_;
  std::string path_;
};

}  // namespace tavro::testing_io
