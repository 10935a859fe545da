// Fixture of the reader tests: a fresh process state, an input file made of
// given lines, and the report and runtime message file captured as text.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace tavro::test {

class InputTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // A fresh process state and fresh files, for one case of a table.
  void Fresh() {
    TearDown();
    SetUp();
  }
  // Makes `text` the open input file, positioned at its start.
  void Use_Input(const std::string& text);
  // Everything written to the report / the runtime message file; closes the
  // file, so call it once the reading is done.
  std::string Report_Text();
  std::string RunMsg_Text();
  // The rest of the input file that the reader has not consumed.
  std::string Unread_Input();

 private:
  std::string dir_;
  std::FILE* input_ = nullptr;
};

std::string Read_File(const std::string& path);

}  // namespace tavro::test
