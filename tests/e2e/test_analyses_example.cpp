// The shipped examples of the repeated analyses through the host program:
// the stiffness matrix against the long-pile closed form, the pushover and
// buckling records, and the deflection against pile length; the nonlinear
// sections in soft clay with their analyses' reports.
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

std::vector<std::string> Lines(const fs::path& p) {
  std::ifstream f(p);
  std::vector<std::string> out;
  std::string l;
  while (std::getline(f, l)) out.push_back(l);
  return out;
}

std::vector<std::string> Records(const std::vector<std::string>& lines, const std::string& label,
                                 std::size_t column = 119) {
  std::vector<std::string> out;
  for (const auto& l : lines) {
    if (l.size() > column && l.compare(column, label.size(), label) == 0) out.push_back(l);
  }
  return out;
}

double Field(const std::string& record, int k) { return std::stod(record.substr(15 * k, 15)); }

TEST(AnalysesExample, ElasticPileOnElasticSubgrade) {
  char tmpl[] = "/tmp/tavro-analyses-XXXXXX";
  const fs::path out = mkdtemp(tmpl);
  const std::string cmd = "'" + (kBuild / "tavro").string() + "' --out-dir '" + out.string() +
                          "' '" + (kExamples / "elastic_pile_analyses_us.inp").string() +
                          "' > /dev/null 2>&1";
  const int raw = std::system(cmd.c_str());
  ASSERT_TRUE(WIFEXITED(raw));
  ASSERT_EQ(WEXITSTATUS(raw), 0);
  const auto plot = Lines(out / "elastic_pile_analyses_us.plt");
  std::ifstream rf(out / "elastic_pile_analyses_us.out");
  std::stringstream report;
  report << rf.rdbuf();
  fs::remove_all(out);

  // 24 in pile, E = 3.6e6 psi, subgrade 50 pci: Es = 1200 psi.
  const double pi = 3.141592653589793;
  const double ei = 3.6e6 * pi / 64 * std::pow(24.0, 4), es = 50 * 24.0;
  const double beta = std::pow(es / (4 * ei), 0.25);
  const auto k = Records(plot, "  Line 15:", 120);
  ASSERT_EQ(k.size(), 5u);
  for (const std::string& r : k) {
    EXPECT_NEAR(Field(r, 2), es / beta, 0.005 * es / beta);                           // K22
    EXPECT_NEAR(Field(r, 3), es / (2 * beta * beta), 0.005 * es / (2 * beta * beta));  // K23
    EXPECT_NEAR(Field(r, 4), es / (2 * beta * beta), 0.005 * es / (2 * beta * beta));  // K32
    EXPECT_NEAR(Field(r, 5), es / (2 * beta * beta * beta),
                0.005 * es / (2 * beta * beta * beta));  // K33
  }
  // Both pushover series of five steps, then the buckling points and their fit.
  ASSERT_EQ(Records(plot, "Line 16:").size(), 1u);
  EXPECT_EQ(Records(plot, "Line 16:")[0].substr(0, 15), "    5    5    2");
  EXPECT_EQ(Records(plot, "Line 17:").size(), 10u);
  EXPECT_EQ(Records(plot, "Line 9po:").size(), 10u);
  ASSERT_EQ(Records(plot, "Line 17a:").size(), 1u);
  // The head of the full-length pile deflects as the long pile: 2 V beta / Es.
  const auto lengths = Records(plot, "Line 12:");
  ASSERT_GE(lengths.size(), 10u);
  EXPECT_NEAR(Field(lengths[0], 1), 2 * 20000 * beta / es, 0.005 * 2 * 20000 * beta / es);
  for (const char* block :
       {"Computed Pile-head Stiffness Matrix Values", "Results of Push-over Analysis",
        "Results of Pile Buckling Analysis", "Pile-head Deflection vs. Pile Length for Load Case 1",
        "The analysis ended normally."}) {
    EXPECT_NE(report.str().find(block), std::string::npos) << block;
  }
}

// A drilled shaft with the stiffness matrix and pushover, a steel pipe with
// buckling and deflection against length: both end normally with the
// reports of their analyses and no other analysis's.
struct AnalysesDeck {
  const char* file;
  std::vector<std::string> blocks, absent, records;
};
// Test listings and CTest name a case by this text, not by its bytes.
void PrintTo(const AnalysesDeck& c, std::ostream* os) {
  *os << c.file;
}

class NonlinearAnalysesExample : public ::testing::TestWithParam<AnalysesDeck> {};

TEST_P(NonlinearAnalysesExample, EndsNormallyWithItsReports) {
  const AnalysesDeck& d = GetParam();
  char tmpl[] = "/tmp/tavro-analyses-XXXXXX";
  const fs::path out = mkdtemp(tmpl);
  const std::string cmd = "'" + (kBuild / "tavro").string() + "' --out-dir '" + out.string() +
                          "' '" + (kExamples / d.file).string() + "' > /dev/null 2>&1";
  const int raw = std::system(cmd.c_str());
  const std::string stem = fs::path(d.file).stem().string();
  const auto plot = Lines(out / (stem + ".plt"));
  std::ifstream rf(out / (stem + ".out"));
  std::stringstream report;
  report << rf.rdbuf();
  fs::remove_all(out);
  ASSERT_TRUE(WIFEXITED(raw));
  EXPECT_EQ(WEXITSTATUS(raw), 0);
  for (const std::string& block : d.blocks) {
    EXPECT_NE(report.str().find(block), std::string::npos) << block;
  }
  for (const std::string& block : d.absent) {
    EXPECT_EQ(report.str().find(block), std::string::npos) << block;
  }
  for (const std::string& label : d.records) {
    EXPECT_FALSE(Records(plot, label).empty()) << label;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Examples, NonlinearAnalysesExample,
    ::testing::Values(
        AnalysesDeck{"drilled_shaft_stiffness_pushover_us.inp",
                     {"Computed Pile-head Stiffness Matrix Values", "Results of Push-over Analysis",
                      "The analysis ended normally."},
                     {"Results of Pile Buckling Analysis", "Pile-head Deflection vs. Pile Length"},
                     {"Line 14:", "Line 16:", "Line 17:"}},
        AnalysesDeck{"steel_pipe_buckling_length_us.inp",
                     {"Results of Pile Buckling Analysis", "Hyperbolic Fit of Pile Buckling Behavior",
                      "Pile-head Deflection vs. Pile Length for Load Case 1",
                      "The analysis ended normally."},
                     {"Computed Pile-head Stiffness Matrix Values", "Results of Push-over Analysis"},
                     {"Line 11a:", "Line 12:", "Line 17a:", "Line 18:"}}),
    [](const auto& info) { return std::string(info.param.file).substr(0, 11); });

}  // namespace
