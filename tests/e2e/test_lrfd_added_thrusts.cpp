// LRFD runs with a pushover or a buckling analysis: the pushover thrust and
// the buckling loads join the thrust list for their curves, but only the
// combinations' thrusts are listed as factored thrusts and checked against the
// nominal capacities as such; the added thrusts are checked as a run without
// LRFD checks them, and buckling loads above the capacity are lowered to it.
#include <gtest/gtest.h>

#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "host_deck.h"

namespace {

// A 24 x 0.5 in steel pipe (Fy 50 ksi: Pn = 1845.7 kips), 60 ft, in soft
// clay, under 20 kips of shear and an axial load, with one analysis block.
std::string Deck(bool lrfd, const std::string& analysis, double axial) {
  const bool pushover = analysis.rfind("PILE PUSHOVER", 0) == 0;
  const std::string p = std::to_string(static_cast<long>(axial));
  std::string s = "TAVROK11\nTITLE\nsteel pipe with added thrusts\n\n\n\n\nOPTIONS\nUnits USCS\n";
  s += "ComputeEIOnly NO\nUseLRFD " + std::string(lrfd ? "YES" : "NO") + "\n";
  s += "Loading STATIC\nUseLayeringCorrection NO\nUseinSoilsofSameType NO\nUsePYModifiers NO\n"
       "UseTipShear NO\nUseTipMoment NO\nUseSideResistanceMoment NO\nUseDistributedLoading NO\n"
       "UseSoilMovement NO\nComputeKmatrix NO\n";
  s += "ComputePushover " + std::string(pushover ? "YES" : "NO") + "\n";
  s += "ComputePileBuckling " + std::string(pushover ? "NO" : "YES") + "\n";
  s += "ComputeInteraction NO\nNumberPileIncrements\n100\nIterationsLimit\n100\n"
       "MaxDeflectionLimit\n100\nConvergenceTolerance\n0.00001\nPrintPYCurves NO\n"
       "PrintSummaryOnly NO\n1\nPrintNarrowReport NO\nEND OPTIONS\n";
  s += "SECTIONS\n1\n1\n4\n60\n0\n24\n0.5\n50000\n29000000\n"
       "Do not Compute ElastoPlastic Moment Curvature\n";
  s += "SOIL LAYERS\n1\n1 0 70\n50 400 0.02\n50 1000 0.02\n";
  if (lrfd) {
    s += "LRFD LOADS\n1\n1 1 20000 0 " + p + " 0\nLRFD FACTORS AND CASES\n1\n"
         "1 1.0 0 0 0 0 0 0 0 0 0 0 0 0 1.0 1.0\nDead load alone\n";
  } else {
    s += "LOADING\n1\n1 1 20000 0 " + p + " 1 1\n";
  }
  return s + analysis + "END\n";
}

std::string Buckling(long p_max) {
  return "DATA PILE BUCKLING ANALYSIS\n0\n10\n20000\n0\n0\n0\n100000\n" + std::to_string(p_max) +
         "\n";
}
std::string Pushover(long thrust) {
  return "PILE PUSHOVER ANALYSIS  DATA\n0\n1\n5\n1.0\n0.2\n0\n" + std::to_string(thrust) + "\n";
}

using Outputs = tavro::e2e::DeckRun;

// The lines of text from the first line holding marker on, count lines.
std::string Block(const std::string& text, const std::string& marker, int count) {
  const auto at = text.find(marker);
  if (at == std::string::npos) return "";
  std::size_t end = at;
  for (int k = 0; k < count && end != std::string::npos; ++k) end = text.find('\n', end + 1);
  return text.substr(at, end == std::string::npos ? std::string::npos : end - at);
}

std::vector<std::string> Records(const std::vector<std::string>& plot, const std::string& label) {
  std::vector<std::string> out;
  for (const std::string& l : plot) {
    if (l.size() > 119 && l.compare(119, label.size(), label) == 0) out.push_back(l);
  }
  return out;
}

struct AddedThrustCase {
  const char* name;
  std::string analysis;
  double axial;  // the combination's (and the load case's) axial load, lbs
  int exit_code;
  std::vector<std::string> present, absent;
  // Compared with the same deck without LRFD: a report block (marker, lines)
  // and the plot records of a label; empty marker: no comparison.
  std::string same_block;
  int block_lines = 0;
  std::string same_records;
};

void PrintTo(const AddedThrustCase& c, std::ostream* os) {
  *os << c.name;
}

class LRFDAddedThrusts : public ::testing::TestWithParam<AddedThrustCase> {
 protected:
  Outputs Run(const std::string& stem, const std::string& text) const {
    return folder_.Run(stem, text);
  }
  tavro::e2e::HostFolder folder_{"tavro-lrfd-added"};
};

TEST_P(LRFDAddedThrusts, ChecksAndListsTheThrustsByTheirKind) {
  const AddedThrustCase& c = GetParam();
  const Outputs lrfd = Run("lrfd", Deck(true, c.analysis, c.axial));
  EXPECT_EQ(lrfd.exit_code, c.exit_code);
  for (const std::string& t : c.present) EXPECT_NE(lrfd.report.find(t), std::string::npos) << t;
  for (const std::string& t : c.absent) EXPECT_EQ(lrfd.report.find(t), std::string::npos) << t;
  if (c.same_block.empty()) return;
  const Outputs plain = Run("plain", Deck(false, c.analysis, c.axial));
  EXPECT_EQ(plain.exit_code, c.exit_code);
  const std::string block = Block(lrfd.report, c.same_block, c.block_lines);
  ASSERT_FALSE(block.empty()) << c.same_block;
  EXPECT_EQ(block, Block(plain.report, c.same_block, c.block_lines));
  if (!c.same_records.empty()) {
    const auto records = Records(lrfd.plot, c.same_records);
    EXPECT_FALSE(records.empty()) << c.same_records;
    EXPECT_EQ(records, Records(plain.plot, c.same_records));
  }
}

const std::string kOnlyTheCombination =
    "Number of Unique Axial Thrust Values = 1\n\nNumber   Factored Axial Thrust\n"
    "------   ---------------------\n   1      100000.000\n\n";

INSTANTIATE_TEST_SUITE_P(
    SteelPipe, LRFDAddedThrusts,
    ::testing::Values(
        // Buckling loads up to 3000 kips: the range is lowered to Pn and the
        // series runs; the loads above Pn get no curve.
        AddedThrustCase{"BucklingAboveTheCapacity",
                        Buckling(3000000),
                        100000,
                        0,
                        {kOnlyTheCombination,
                         "WARNING:  The maximum compression loading specified for the pile "
                         "buckling ",
                         "Maximum Compression Loading for Pile Buckling Analysis =     1845686. lbs",
                         "Number of Axial Thrust Force Values Determined from LRFD Pile-head "
                         "Loadings = 6\n",
                         "Hyperbolic Fit of Pile Buckling Behavior", "The analysis ended normally."},
                        {"Runtime Error"},
                        "",
                        0,
                        ""},
        AddedThrustCase{"PushoverWithinTheCapacity",
                        Pushover(1500000),
                        100000,
                        0,
                        {kOnlyTheCombination, "The analysis ended normally."},
                        {"Runtime Error"},
                        "Results of Push-over Analysis",
                        24,
                        "Line 17:"},
        AddedThrustCase{"PushoverAboveTheCapacity",
                        Pushover(3000000),
                        100000,
                        2,
                        {kOnlyTheCombination},
                        {"Runtime Error No. 26"},
                        "**** Runtime Error No. 24 ****",
                        9,
                        ""},
        // A combination's own thrust above Pn is still refused as a factored one.
        AddedThrustCase{"CombinationAboveTheCapacity",
                        Buckling(1000000),
                        2000000,
                        2,
                        {"Problem:  The axial thrust loading for LRFD load case no. 1 exceeds the "
                         "nominal axial compression capacity.\n"},
                        {"Runtime Error No. 24", "Runtime Error No. 50"},
                        "",
                        0,
                        ""}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
