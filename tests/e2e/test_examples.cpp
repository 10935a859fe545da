// Every shipped example runs through the host program with its expected result.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

const fs::path kBuild = TAVRO_BUILD_DIR;
const fs::path kExamples = fs::path(TAVRO_SOURCE_DIR) / "examples";

// Binary mode keeps the bytes as written, which the fixed offset into the plot file below relies
// on. A file that cannot be opened gives an empty string, so an output the host did not write
// fails the text or size checks instead of throwing.
std::string Read(const fs::path& p) {
  std::ifstream f(p, std::ios::binary);
  std::stringstream ss;
  ss << f.rdbuf();
  return ss.str();
}

struct Example {
  const char* file;
  const char* result_line;  // what tavro prints first
  // A warning still exits with 0: the hybrid liquefied sand example prints Result -354 and has 0
  // here.
  int exit_status;
  bool ends_normally;  // the end-status line "The analysis ended normally. "
};
// Test listings and CTest name a case by this text, not by its bytes.
void PrintTo(const Example& c, std::ostream* os) {
  *os << c.file;
}

const Example kExamplesTable[] = {
    {"elastic_pile_soft_clay_us.inp", "Result 0: the analysis ended normally", 0, true},
    {"elastic_pile_soft_clay_si.inp", "Result 0: the analysis ended normally", 0, true},
    {"bending_properties_only_us.inp", "Result 0: the analysis ended normally", 0, true},
    {"drilled_shaft_soft_clay_us.inp", "Result 0: the analysis ended normally", 0, true},
    {"steel_pipe_soft_clay_us.inp", "Result 0: the analysis ended normally", 0, true},
    {"prestressed_square_pile_soft_clay_us.inp", "Result 0: the analysis ended normally", 0, true},
    {"elastic_pile_analyses_us.inp", "Result 0: the analysis ended normally", 0, true},
    {"lrfd_elastic_pipe_soft_clay_us.inp", "Result 0: the analysis ended normally", 0, true},
    // The depth warning of its hybrid liquefied sand layer, recorded by the input echo.
    {"steel_pipe_hybrid_liquefied_sand_us.inp",
     "Result -354: ended with warning 354 (see the report)", 0, true},
    {"drilled_shaft_stiffness_pushover_us.inp", "Result 0: the analysis ended normally", 0, true},
    {"steel_pipe_buckling_length_us.inp", "Result 0: the analysis ended normally", 0, true},
};

class ExampleTest : public ::testing::TestWithParam<Example> {
 protected:
  void SetUp() override {
    // mkdtemp writes the final name over the X's, so the template must be a writable array. The
    // path is copied into out_ before the array goes out of scope.
    char tmpl[] = "/tmp/tavro-example-XXXXXX";
    out_ = mkdtemp(tmpl);
  }
  void TearDown() override {
    // The error_code overload keeps a failed clean-up from throwing out of the tear-down.
    std::error_code ec;
    fs::remove_all(out_, ec);
  }
  fs::path out_;
};

TEST_P(ExampleTest, RunsWithItsExpectedResult) {
  const Example& e = GetParam();
  // The quotes keep a path with blanks in one argument, and 2>&1 puts standard error into the same
  // pipe, so a failure message shows both streams.
  const std::string cmd = "'" + (kBuild / "tavro").string() + "' --out-dir '" + out_.string() +
                          "' '" + (kExamples / e.file).string() + "' 2>&1";
  std::FILE* p = popen(cmd.c_str(), "r");
  ASSERT_NE(p, nullptr);
  std::string text;
  char buf[4096];
  std::size_t n = 0;
  while ((n = std::fread(buf, 1, sizeof buf, p)) > 0) text.append(buf, n);
  // The pipe is read to its end first. pclose returns a wait status, not the exit code, so
  // WIFEXITED must hold before WEXITSTATUS means anything; a host killed by a signal stops the
  // test there.
  const int raw = pclose(p);
  ASSERT_TRUE(WIFEXITED(raw));
  EXPECT_EQ(WEXITSTATUS(raw), e.exit_status) << text;
  EXPECT_EQ(text.substr(0, text.find('\n')), e.result_line) << text;

  const std::string stem = fs::path(e.file).stem().string();
  const std::string msg = Read(out_ / (stem + ".msg"));
  const std::string report = Read(out_ / (stem + ".out"));
  if (e.ends_normally) {
    EXPECT_NE(msg.find("\nThe analysis ended normally. \n"), std::string::npos) << msg;
    EXPECT_NE(report.find("\nThe analysis ended normally. \n"), std::string::npos);
  } else {
    EXPECT_EQ(msg.find("\nThe analysis ended normally. \n"), std::string::npos) << msg;
  }
  // The plot file begins with Line 1; its numbers (before the labels) never carry a comma.
  const std::string plot = Read(out_ / (stem + ".plt"));
  // substr throws when its start lies past the end of the string, so the size is asserted before
  // the label at offset 119 is read.
  ASSERT_GE(plot.size(), 120u);
  EXPECT_EQ(plot.substr(119, 8), "Line 1 :");
  std::istringstream records(plot);
  std::string record;
  while (std::getline(records, record)) {
    // In a record without a label find gives npos and the whole record is searched. Commas after
    // the label are allowed.
    const std::size_t label = record.find("Line ");
    EXPECT_EQ(record.substr(0, label).find(','), std::string::npos) << record;
  }
}

INSTANTIATE_TEST_SUITE_P(Examples, ExampleTest, ::testing::ValuesIn(kExamplesTable),
                         [](const auto& info) {
                           std::string s = fs::path(info.param.file).stem().string();
                           return s;
                         });

// Compares the folder with the table in this direction only: an .inp file added without a row
// fails here.
TEST(ExamplesFolder, EveryShippedInputIsInTheTable) {
  std::vector<std::string> listed;
  for (const Example& e : kExamplesTable) listed.push_back(e.file);
  for (const auto& entry : fs::directory_iterator(kExamples)) {
    if (entry.path().extension() != ".inp") continue;
    const std::string name = entry.path().filename().string();
    EXPECT_NE(std::find(listed.begin(), listed.end(), name), listed.end())
        << name << " is shipped but not run";
  }
}

}  // namespace
