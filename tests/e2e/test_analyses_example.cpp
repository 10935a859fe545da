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

#include "support/critical_thrust.h"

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

std::string Read_Text(const fs::path& p) {
  std::ifstream f(p);
  std::stringstream s;
  s << f.rdbuf();
  return s.str();
}

// Replaces the one line `from` of a deck by `to` (several lines when it holds '\n').
std::string Replace_Line(std::string deck, const std::string& from, const std::string& to) {
  const std::size_t at = deck.find(from + "\n");
  EXPECT_NE(at, std::string::npos) << from;
  if (at != std::string::npos) deck.replace(at, from.size(), to);
  return deck;
}

// A shipped example as a deck of load cases only: the repeated analyses off and
// their data sections left out.
std::string Load_Cases_Only(const char* example) {
  std::string deck = Read_Text(kExamples / example);
  for (const char* option : {"ComputeKmatrix", "ComputePushover", "ComputePileBuckling"}) {
    const std::string yes = std::string(option) + " YES";
    if (deck.find(yes + "\n") != std::string::npos) deck = Replace_Line(deck, yes, std::string(option) + " NO");
  }
  const std::size_t first = deck.find("FOUNDATION STIFFNESS\n");
  if (first != std::string::npos) deck.erase(first, deck.rfind("END\n") - first);
  return deck;
}

struct DeckRun {
  int exit_code = -1;
  std::string report;
  std::vector<std::string> plot;
  // The pile-head deflection of the n-th load case reported (0 when absent).
  double Head_Deflection(int n = 1) const {
    const std::string label = "Pile-head deflection             = ";
    std::size_t at = 0;
    for (int k = 1; k <= n; ++k) {
      at = report.find(label, k == 1 ? 0 : at + 1);
      if (at == std::string::npos) return 0;
    }
    return std::stod(report.substr(at + label.size(), 20));
  }
};

// Runs the host program on a deck written to a private folder.
DeckRun Run_Deck(const std::string& deck) {
  char tmpl[] = "/tmp/tavro-analyses-XXXXXX";
  const fs::path dir = mkdtemp(tmpl);
  {
    std::ofstream(dir / "deck.inp") << deck;
  }
  const std::string cmd = "'" + (kBuild / "tavro").string() + "' --out-dir '" + dir.string() +
                          "' '" + (dir / "deck.inp").string() + "' > /dev/null 2>&1";
  const int raw = std::system(cmd.c_str());
  DeckRun run;
  if (WIFEXITED(raw)) run.exit_code = WEXITSTATUS(raw);
  run.report = Read_Text(dir / "deck.out");
  run.plot = Lines(dir / "deck.plt");
  fs::remove_all(dir);
  return run;
}

// The pile of the analyses example: 24 in, E = 3.6e6 psi, 60 ft, 200 increments,
// subgrade 50 pci: Es = 1200 psi.
constexpr double kExampleEI = 3.6e6 * 16286.0163, kExampleEs = 50 * 24.0;
constexpr double kExampleLength = 720.0;
constexpr int kExampleIncrements = 200;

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
  // The buckling trials from 1e6 lb in steps of 5e5 lb are recorded up to the
  // first past the pile's own critical thrust (about 8.16e6 lb), which also
  // bounds the capacity; the long pile's would be 8.39e6 lb.
  const double critical = tavro::test::First_Critical_Thrust(kExampleEI, kExampleEs, kExampleLength,
                                                      kExampleIncrements,
                                                      tavro::test::HeadCondition::kFreeMoment, 1e7);
  EXPECT_NEAR(critical, 8.16e6, 0.01e6);
  const auto points = Records(plot, "Line 18:");
  ASSERT_EQ(points.size(), 15u);
  for (std::size_t j = 0; j < points.size(); ++j) {
    EXPECT_DOUBLE_EQ(Field(points[j], 0), 1e6 + 5e5 * j) << j;
  }
  std::istringstream fit(Records(plot, "Line 17a:")[0]);
  int count = 0;
  double capacity = 0;
  fit >> count >> capacity;
  EXPECT_EQ(count, 15);
  EXPECT_GT(capacity, 0.0);
  EXPECT_LE(capacity, critical);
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

// A load case with the buckling head shear at the reported capacity ends
// normally and moves with its shear.
TEST(AnalysesExample, LoadCaseAtTheBucklingCapacityHolds) {
  const DeckRun buckling = Run_Deck(Read_Text(kExamples / "elastic_pile_analyses_us.inp"));
  ASSERT_EQ(buckling.exit_code, 0);
  const auto fit = Records(buckling.plot, "Line 17a:");
  ASSERT_EQ(fit.size(), 1u);
  const std::string capacity = fit[0].substr(5, 15);
  const DeckRun at = Run_Deck(Replace_Line(Load_Cases_Only("elastic_pile_analyses_us.inp"),
                                           "1 1 20000 0 0 0 1", "1 1 1000 0 " + capacity + " 1 1"));
  EXPECT_EQ(at.exit_code, 0);
  EXPECT_NE(at.report.find("The analysis ended normally."), std::string::npos);
  EXPECT_GT(at.Head_Deflection(), 0.0);
}

// Side-resistance couples that would reverse at every iteration settle: the
// elastic pile converges with them and deflects less than without them; in
// soft clay, where today's couples settle on their own, a small side
// resistance keeps its head deflection (0.83128789 in, measured before).
struct SideResistanceDeck {
  const char* name;
  const char* example;
  const char* psi;
  double expected_deflection;  // 0: below that of the deck without side resistance
};
// Test listings and CTest name a case by this text, not by its bytes.
void PrintTo(const SideResistanceDeck& d, std::ostream* os) {
  *os << d.name << " (" << d.example << ", " << d.psi << " psi)";
}

class SideResistanceCouples : public ::testing::TestWithParam<SideResistanceDeck> {};

TEST_P(SideResistanceCouples, SettleAndConverge) {
  const SideResistanceDeck& d = GetParam();
  const std::string plain = Load_Cases_Only(d.example);
  std::string deck = Replace_Line(plain, "UseSideResistanceMoment NO", "UseSideResistanceMoment YES");
  const std::string psi = d.psi;
  deck.insert(deck.rfind("END\n"), "SIDE RESISTANCE\n2\n1 0 " + psi + "\n2 60 " + psi + "\n");
  const DeckRun run = Run_Deck(deck);
  EXPECT_EQ(run.exit_code, 0);
  EXPECT_EQ(run.report.find("Runtime Error No. 10"), std::string::npos);
  const double y = run.Head_Deflection();
  ASSERT_GT(y, 0.0);
  if (d.expected_deflection > 0) {
    EXPECT_NEAR(y, d.expected_deflection, 1e-4 * d.expected_deflection);
  } else {
    const DeckRun without = Run_Deck(plain);
    EXPECT_LT(y, without.Head_Deflection());
  }
}

INSTANTIATE_TEST_SUITE_P(
    Examples, SideResistanceCouples,
    ::testing::Values(SideResistanceDeck{"ElasticSubgrade5psi", "elastic_pile_analyses_us.inp", "5", 0},
                      SideResistanceDeck{"ElasticSubgrade0p1psi", "elastic_pile_analyses_us.inp", "0.1", 0},
                      SideResistanceDeck{"SoftClay0p3psi", "elastic_pile_soft_clay_us.inp", "0.3", 0},
                      SideResistanceDeck{"SoftClay0p01psi", "elastic_pile_soft_clay_us.inp", "0.01",
                                         0.83128789}),
    [](const auto& info) { return std::string(info.param.name); });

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
