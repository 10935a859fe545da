/*
 * Gives each reader test its own directory under /tmp and points the global input, report and
 * message files into it. SetUp resets the process state before opening the files; TearDown closes
 * them, clears the global input pointer and removes the directory.
 */
#include "input_test_support.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "control/run_data/run_data.h"
#include "control/run_data/run_files.h"
#include "report_io/report_io.h"

namespace tavro::test {

std::string Read_File(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

void InputTest::SetUp() {
  Reset_To_Fresh_Process_State();
  // mkdtemp writes the unique name over the X's, so this must be a writable array.
  char templ[] = "/tmp/tavro_input_test_XXXXXX";
  const char* d = mkdtemp(templ);
  ASSERT_NE(d, nullptr);
  dir_ = d;
  ASSERT_TRUE(Report().Open(dir_ + "/report.txt"));
  ASSERT_TRUE(RunMsg().Open(dir_ + "/runmsg.txt"));
}

void InputTest::TearDown() {
  Report().Close();
  RunMsg().Close();
  if (input_ != nullptr) std::fclose(input_);
  input_ = nullptr;
  Input_File() = nullptr;
  std::error_code ec;
  std::filesystem::remove_all(dir_, ec);
}

void InputTest::Use_Input(const std::string& text) {
  if (input_ != nullptr) std::fclose(input_);
  const std::string path = dir_ + "/input.txt";
  {
    // The inner block closes and so flushes the stream before fopen reads the file; binary mode
    // keeps the bytes as given.
    std::ofstream out(path, std::ios::binary);
    out << text;
  }
  input_ = std::fopen(path.c_str(), "rb");
  ASSERT_NE(input_, nullptr);
  Input_File() = input_;
}

std::string InputTest::Report_Text() {
  Report().Close();
  return Read_File(dir_ + "/report.txt");
}

std::string InputTest::RunMsg_Text() {
  RunMsg().Close();
  return Read_File(dir_ + "/runmsg.txt");
}

std::string InputTest::Unread_Input() {
  std::string rest;
  int c;
  while ((c = std::fgetc(input_)) != EOF) rest.push_back(static_cast<char>(c));
  return rest;
}

}  // namespace tavro::test
