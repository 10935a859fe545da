// A pass whose solve in doubles returns (almost) nothing is taken as it
// stands only where its loads cannot produce a deflection the report shows.
// A pile of almost no bending stiffness, a pile a million inches long or a
// subgrade of 1E+20 pci can give ±0 at every node for loads its springs turn
// into measurable deflections: that answer is measured like any other and
// the case ends as its rows' own answer decides. So is a pass that the
// solve puts past the deflection limit where its rows' answer lies far under
// it (EI 1E-7 lb-in2: 3.7E+8 in for 1 lb, where the rows give 4.6E-6 in).
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ostream>
#include <string>
#include <vector>

#include "host_deck.h"

namespace {

using tavro::e2e::DeckRun;
using tavro::e2e::HostFolder;
using tavro::e2e::Lines_Of;
using tavro::e2e::Report_Figure;

std::string Deck(int increments, const std::string& body) {
  return "TAVROK11\nTITLE\npass of zeros\n\n\n\n\nOPTIONS\nUnits USCS\nLoading STATIC\n"
         "NumberPileIncrements\n" +
         std::to_string(increments) +
         "\nIterationsLimit\n100\nMaxDeflectionLimit\n100\nConvergenceTolerance\n1e-05\n"
         "PrintSummaryOnly NO\n1\nEND OPTIONS\n" +
         body;
}

// An elastic 24 in pile of the given length (ft), E (psi) and I (in4).
std::string Elastic_Pile(const std::string& feet, const std::string& e, const std::string& i) {
  return "SECTIONS\n1\n1\n11\n" + feet + "\n2\n" + e + "\n24\n24\n452.389342\n452.389342\n" + i +
         "\n" + i + "\n";
}

const std::string kSoftClay = "SOIL LAYERS\n1\n1 0 70\n50 400 0.02\n50 1000 0.02\n";

std::string Subgrade(const std::string& pci) {
  return "SOIL LAYERS\n1\n16 0 70\n60 " + pci + "\n60 " + pci + "\nGROUPEFF\n0\n";
}

std::string Load(const std::string& line) {
  return "LOADING\n1\n" + line + "\nEND\n";
}

constexpr const char* kLimitError = "**** Runtime Error No. 9 ****";
constexpr const char* kImbalance = "imbalances may be too large";
constexpr const char* kBeyond = "beyond the buckling load";
constexpr const char* kLostDigits = "cannot be solved\nto the digits the report prints";

struct ZeroPassCase {
  const char* name;
  int increments;
  std::string body;
  bool limit_error;  // Runtime Error 9 is due; else a normal end
  double head;       // the head deflection of a normal end (in)
  double within;     // its allowed relative error
};

void PrintTo(const ZeroPassCase& c, std::ostream* os) {
  *os << c.name;
}

class PassOfZeros : public ::testing::TestWithParam<ZeroPassCase> {};

TEST_P(PassOfZeros, EndsAsItsRowsAnswerDecides) {
  const ZeroPassCase& c = GetParam();
  HostFolder folder("tavro-zeros");
  const DeckRun run = folder.Run("zeros", Deck(c.increments, c.body));
  EXPECT_EQ(run.report.find(kLostDigits), std::string::npos) << run.report;
  EXPECT_EQ(run.report.find(kBeyond), std::string::npos) << run.report;
  if (c.limit_error) {
    EXPECT_NE(run.report.find(kLimitError), std::string::npos) << run.report;
    return;
  }
  EXPECT_EQ(run.report.find(kLimitError), std::string::npos) << run.report;
  EXPECT_EQ(run.report.find(kImbalance), std::string::npos) << run.report;
  const double head = Report_Figure(run.report, "Pile-head deflection");
  if (c.head == 0) {
    EXPECT_EQ(head, 0.0) << run.report;
  } else {
    EXPECT_NEAR(head, c.head, c.within * c.head) << run.report;
  }
}

// EI 1E-12 lb-in2 (E 1 psi, I 1E-12 in4): each node is a spring alone. On
// soft clay the head node's spring (215,443 lb/in under 1 lb) cannot take
// 20 kips; on a subgrade of 200 pci (7.2 in of it at 24 in: 17,280 lb/in)
// the head takes the load alone. A pile a million inches long and one in a
// subgrade of 1E+20 pci, with and without thrust. A head shear of 1E-310 lb
// (a subnormal) and one of 0 leave the pile as unloaded: 0 in.
INSTANTIATE_TEST_SUITE_P(
    Decks, PassOfZeros,
    ::testing::Values(
        ZeroPassCase{"Ei1em12SoftClay20Kips", 100,
                     Elastic_Pile("60", "1", "1e-12") + kSoftClay + Load("1 1 20000 0 0 0 1"), true,
                     0, 0},
        ZeroPassCase{"Ei1em12SoftClay1Lb", 100,
                     Elastic_Pile("60", "1", "1e-12") + kSoftClay + Load("1 1 1 0 0 0 1"), false,
                     4.642e-6, 1e-3},
        ZeroPassCase{"Ei1em12Subgrade200Pci20Kips", 100,
                     Elastic_Pile("60", "1", "1e-12") + Subgrade("200") + Load("1 1 20000 0 0 0 1"),
                     false, 1.1574074074, 2e-8},
        ZeroPassCase{"Ei1em12Subgrade200Pci1Lb", 100,
                     Elastic_Pile("60", "1", "1e-12") + Subgrade("200") + Load("1 1 1 0 0 0 1"),
                     false, 5.787037037e-5, 1e-4},
        ZeroPassCase{"Ei1em7SoftClay1Lb", 100,
                     Elastic_Pile("60", "1e-3", "1e-4") + kSoftClay + Load("1 1 1 0 0 0 1"), false,
                     4.6416e-6, 1e-3},
        ZeroPassCase{"Pile1e6InThrust1e5Lb", 40,
                     Elastic_Pile("83333.33333333333", "3600000", "16286.0163") +
                         "SOIL LAYERS\n1\n1 0 84166.66666666666\n50 400 0.02\n50 1000 0.02\n" +
                         Load("1 1 20000 0 100000 0 1"),
                     false, 1.043e-5, 1e-3},
        ZeroPassCase{"Subgrade1e20PciType3Thrust1e6Lb", 100,
                     Elastic_Pile("60", "3600000", "16286.0163") + Subgrade("1e20") +
                         Load("1 3 20000 1e10 1000000 0 1"),
                     false, 0, 0},
        ZeroPassCase{
            "HeadShearSubnormal", 100,
            Elastic_Pile("60", "3600000", "16286.0163") + kSoftClay + Load("1 1 1e-310 0 0 0 1"),
            false, 0, 0},
        ZeroPassCase{"NoLoad", 100,
                     Elastic_Pile("60", "1", "1e-12") + kSoftClay + Load("1 1 0 0 0 0 1"), false, 0,
                     0}),
    [](const auto& info) { return std::string(info.param.name); });

// A type 3 head (20 kips and 1E+10 in-lb/rad) in a subgrade of 1E+20 pci:
// the springs leave the pile a slope of 0 and moments of about 2.6E-9 in-lb,
// which the solve in doubles gave as -3.7E-8 rad and 606 in-lb.
TEST(PassOfZeros, StiffestSubgradeLeavesMomentsOfItsEquations) {
  HostFolder folder("tavro-zeros");
  const DeckRun run =
      folder.Run("stiff", Deck(100, Elastic_Pile("60", "3600000", "16286.0163") + Subgrade("1e20") +
                                        Load("1 3 20000 1e10 0 0 1")));
  EXPECT_EQ(run.report.find(kImbalance), std::string::npos) << run.report;
  EXPECT_EQ(Report_Figure(run.report, "Computed slope at pile head"), 0.0) << run.report;
  EXPECT_NEAR(Report_Figure(run.report, "Maximum bending moment"), 2.617994e-9, 1e-14)
      << run.report;
}

// The length trials of the same pile under 20 kips: every row's moment is
// that of its equations (2.6E-9 to 2.6E-6 in-lb as the pile shortens from
// 60 to 6 ft), where the solve in doubles gave rows of -15.5 to 171 in-lb.
TEST(PassOfZeros, StiffestSubgradeLengthTrialsKeepTheirEquationsMoments) {
  HostFolder folder("tavro-zeros");
  const DeckRun run =
      folder.Run("trials", Deck(100, Elastic_Pile("60", "3600000", "16286.0163") +
                                         Subgrade("1e20") + Load("1 1 20000 0 0 0 1")));
  const std::vector<std::string> lines = Lines_Of(run.report);
  std::size_t at = 0;
  while (at < lines.size() &&
         lines[at].find("Pile-head Deflection vs. Pile Length") == std::string::npos)
    ++at;
  while (at < lines.size() && lines[at].rfind("------------  ------------", 0) != 0) ++at;
  int rows = 0;
  for (++at; at < lines.size(); ++at) {
    double length = 0, head = 0, moment = 0, shear = 0;
    if (std::sscanf(lines[at].c_str(), "%lf %lf %lf %lf", &length, &head, &moment, &shear) != 4) {
      break;
    }
    ++rows;
    EXPECT_GT(moment, 2e-9) << lines[at];
    EXPECT_LT(moment, 3e-6) << lines[at];
  }
  EXPECT_GE(rows, 15) << run.report;
}

}  // namespace
