// Whole runs of the repeated analyses against closed forms of a beam on an
// elastic foundation: the pile-head stiffness matrix, the pushover steps,
// the buckling capacity and the head deflection against pile length.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "control/analyses/analysis_input.h"
#include "control/closed_form.h"
#include "control/pile/pile.h"
#include "control/run_data/run_data.h"
#include "control/run_fixture.h"

namespace tavro {
namespace {

using test::Num;
using test::PileInput;

bool Has(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

std::vector<std::string> Records(const std::vector<std::string>& lines, const std::string& label) {
  std::vector<std::string> out;
  for (const auto& l : lines) {
    if (l.size() > 119 && l.compare(119, label.size(), label) == 0) out.push_back(l);
  }
  return out;
}

double Field(const std::string& record, int k) {  // real field k (0-based) of 15 columns
  return std::stod(record.substr(15 * k, 15));
}

constexpr double kSubgrade = 50;  // pci of the elastic subgrade layer
constexpr const char* kOnlyKmatrix =
    "ComputeKmatrix YES\nComputePushover NO\nComputePileBuckling NO\n";

class AnalysesRunTest : public ::testing::Test {
 protected:
  void SetUp() override { Reset_To_Fresh_Process_State(); }
  static double Es(const PileInput& in) { return kSubgrade * in.D; }
  static double Beta(const PileInput& in) { return closed_form::Beta(Es(in), in.EI()); }
};

TEST_F(AnalysesRunTest, StiffnessMatrixOfALongElasticPileMatchesTheClosedForm) {
  struct Setting {
    int method, distribution;
    std::string loading;
  } settings[] = {
      {0, 0, "1\n1 1 20000 0 0 1 1\n"},  // shear of case 1, default moment
      {0, 1, "1\n2 2 20000 0 0 1 1\n"},  // shear and slope: the head moment of the solution
      {1, 0, "1\n1 1 20000 0 0 1 1\n"},  // the free head's deflection and rotation
      {1, 1, "1\n1 1 20000 0 0 1 1\n"},
      {2, 0, "1\n1 1 20000 0 0 1 1\n"},
      {2, 1, "1\n1 1 20000 0 0 1 1\n"},
  };
  for (const Setting& s : settings) {
    SCOPED_TRACE("method " + std::to_string(s.method) + " distribution " +
                 std::to_string(s.distribution));
    Reset_To_Fresh_Process_State();
    PileInput in;
    in.options = kOnlyKmatrix;
    in.loading = s.loading;
    in.sections = "FOUNDATION STIFFNESS\n" + std::to_string(s.method) + "\n5\n" +
                  std::to_string(s.distribution) + "\n" + (s.method == 2 ? "0.05\n0.0005\n" : "");
    test::RunDir dir;
    const int rc = dir.Run(in.Text());
    ASSERT_EQ(rc, 0) << dir.Read("msg.txt");
    const double es = Es(in), b = Beta(in);
    const CaseHeadResults_t& h = CaseHeadResults;
    for (int i = 1; i <= 5; ++i) {
      EXPECT_NEAR(std::fabs(h.VHead_Case(i) / h.YHead_Case(i)), es / b, 0.005 * es / b) << i;
      EXPECT_NEAR(std::fabs(h.MHead_Case(i) / h.YHead_Case(i)), es / (2 * b * b),
                  0.005 * es / (2 * b * b))
          << i;
      const int c = 5 + i;
      EXPECT_NEAR(std::fabs(h.VHead_Case(c) / h.SHead_Case(c)), es / (2 * b * b),
                  0.005 * es / (2 * b * b))
          << c;
      EXPECT_NEAR(std::fabs(h.MHead_Case(c) / h.SHead_Case(c)), es / (2 * b * b * b),
                  0.005 * es / (2 * b * b * b))
          << c;
    }
    // Deflection steps hold the head against rotation, rotation steps against deflection.
    EXPECT_NEAR(h.SHead_Case(2), 0.0, 1e-12);
    EXPECT_NEAR(h.YHead_Case(7), 0.0, 1e-12);
    EXPECT_EQ(LoadCases.i_Number_of_Load_Cases, 1);
    EXPECT_TRUE(Has(dir.Read("out.txt"), "Computed Pile-head Stiffness Matrix Values"));
    EXPECT_EQ(Records(dir.Lines("plot.txt"), "Line 14:").size(), 1u);
  }
}

TEST_F(AnalysesRunTest, StiffnessTermsOfSoftClayFallAsTheHeadMovesFurther) {
  PileInput in;
  in.L = 60;
  in.layer = "1 0 70\n50 400 0.02\n50 1000 0.02\n";
  in.options = kOnlyKmatrix;
  in.sections = "FOUNDATION STIFFNESS\n2\n5\n1\n1.0\n0.005\n";
  in.increments = 200;
  in.tolerance = 1e-5;
  test::RunDir dir;
  ASSERT_EQ(dir.Run(in.Text()), 0) << dir.Read("out.txt").substr(dir.Read("out.txt").size() - 800);
  const CaseHeadResults_t& h = CaseHeadResults;
  for (int i = 2; i <= 5; ++i) {
    EXPECT_LT(std::fabs(h.VHead_Case(i) / h.YHead_Case(i)),
              std::fabs(h.VHead_Case(i - 1) / h.YHead_Case(i - 1)))
        << i;
    EXPECT_LT(std::fabs(h.MHead_Case(5 + i) / h.SHead_Case(5 + i)),
              std::fabs(h.MHead_Case(4 + i) / h.SHead_Case(4 + i)))
        << i;
  }
}

// Method 0 pushes the head with shears: a shear whose deflection reaches the
// limit ends the stiffness cases (a prescribed deflection would not).
TEST_F(AnalysesRunTest, AFailingStiffnessCaseGivesNoMatrix) {
  PileInput in;
  in.layer = "1 0 70\n50 400 0.02\n50 1000 0.02\n";
  in.increments = 200;
  in.deflection_limit = 1.5;
  in.loading = "1\n1 2 300000 0 0 1 1\n";
  in.options = "ComputeKmatrix YES\nComputePushover YES\nComputePileBuckling NO\n";
  in.sections =
      "FOUNDATION STIFFNESS\n0\n2\n1\n"
      "PILE PUSHOVER ANALYSIS  DATA\n0\n1\n2\n1\n0.5\n0\n0\n";
  test::RunDir dir;
  EXPECT_EQ(dir.Run(in.Text()), 245);
  const std::string out = dir.Read("out.txt");
  EXPECT_TRUE(Has(out, "A computational error occurred when computing the pile-head stiffness matrix\n\n"
                       "Loading step = 1\n"));
  EXPECT_TRUE(Has(out, "Shear Force = "));
  EXPECT_FALSE(Has(out, "Computed Pile-head Stiffness Matrix Values"));
  EXPECT_EQ(LoadCases.i_Number_of_Load_Cases, 1);
  const auto plot = dir.Lines("plot.txt");
  EXPECT_TRUE(Records(plot, "Line 14:").empty());
  EXPECT_TRUE(Records(plot, "Line 16po:").empty());  // the run ended: no pushover
}

TEST_F(AnalysesRunTest, MethodOneWithoutAHeadRotationEndsTheRun) {
  PileInput in;
  in.options = kOnlyKmatrix;
  in.loading = "1\n1 5 0.2 0 0 1 1\n";  // fixed head: no rotation to scale the cases
  in.sections = "FOUNDATION STIFFNESS\n1\n5\n0\n";
  in.increments = 100;
  test::RunDir dir;
  EXPECT_EQ(dir.Run(in.Text()), 245);
  EXPECT_TRUE(Has(dir.Read("out.txt"), "cannot be formed because load case 1 has no solution"));
  EXPECT_TRUE(Records(dir.Lines("plot.txt"), "Line 14:").empty());
}

TEST_F(AnalysesRunTest, FixedHeadPushoverUnderThrustImposesZeroSlope) {
  PileInput in;
  const double q = 3.0e6;  // lb, about a fifth of 2 sqrt(EI Es)
  in.options = "ComputeKmatrix NO\nComputePushover YES\nComputePileBuckling NO\n";
  in.sections = "PILE PUSHOVER ANALYSIS  DATA\n1\n1\n3\n0.3\n0.1\n0\n" + Num(q) + "\n";
  test::RunDir dir;
  ASSERT_EQ(dir.Run(in.Text()), 0) << dir.Read("msg.txt");
  const auto plot = dir.Lines("plot.txt");
  const auto heads = Records(plot, "Line 10po(  1)");
  ASSERT_EQ(heads.size(), 3u);
  closed_form::LongPile pile(in.EI(), Es(in), q);
  for (int s = 0; s < 3; ++s) {
    const double y = 0.1 * (s + 1);
    pile.Deflection_Slope(y, 0);
    EXPECT_NEAR(Field(heads[s], 1), y, 1e-9);
    EXPECT_EQ(Field(heads[s], 2), 0.0);  // the imposed slope
    EXPECT_NEAR(Field(heads[s], 4), pile.Shear(0), 0.01 * std::fabs(pile.Shear(0))) << s;
  }
  const auto line16 = Records(plot, "Line 16:");
  ASSERT_EQ(line16.size(), 1u);
  EXPECT_EQ(line16[0].substr(0, 15), "    0    3    1");
  EXPECT_EQ(Records(plot, "Line 17:").size(), 3u);
  EXPECT_EQ(LoadCases.i_Number_of_Load_Cases, 1);
  EXPECT_TRUE(Has(dir.Read("out.txt"), "Results of Push-over Analysis"));
}

// An elastic-plastic pile pushed through a fine schedule around the head
// deflection at which the largest moment of the linear long pile reaches Mp:
// 2 beta^2 Mp / (0.3224 Es) with a free head (largest moment 0.3224 V / beta
// at beta x = pi / 4), 2 beta^2 Mp / Es with a fixed head (head moment
// V / (2 beta)).
TEST_F(AnalysesRunTest, FirstPlasticHingeFormsWhereTheLinearPileReachesMp) {
  constexpr double kMp = 2e6;  // in-lb
  struct Head {
    int fixity;
    double factor;  // y at the hinge over 2 beta^2 Mp / Es
    double depth;   // of the hinge, over 1 / beta
  } heads[] = {{0, 1 / 0.3224, closed_form::kPi / 4}, {1, 1.0, 0.0}};
  for (const Head& hd : heads) {
    SCOPED_TRACE("fixity " + std::to_string(hd.fixity));
    Reset_To_Fresh_Process_State();
    PileInput in;
    in.section_type = "12";
    in.plastic_moment = kMp;
    in.increments = 200;
    in.iterations = 1000;  // the steps past the hinge converge slowly
    in.tolerance = 1e-5;
    const double es = Es(in), b = Beta(in);
    const double yh = hd.factor * 2 * b * b * kMp / es;
    in.options = "ComputeKmatrix NO\nComputePushover YES\nComputePileBuckling NO\n";
    in.sections = "PILE PUSHOVER ANALYSIS  DATA\n" + std::to_string(hd.fixity) + "\n1\n41\n" +
                  Num(1.2 * yh) + "\n" + Num(0.8 * yh) + "\n0\n0\n";
    test::RunDir dir;
    ASSERT_EQ(dir.Run(in.Text()), 0) << dir.Read("msg.txt");
    const PushoverTable_t& po = PushoverTable;
    int first = 0;
    for (int s = 1; s <= 41 && first == 0; ++s) {
      if (po.i_PO_Hinge_Formed(s) == 1) first = s;
    }
    ASSERT_GT(first, 1) << "no hinge inside the schedule";
    // The hinge forms at the first step reaching yh, to the 1 % steps of the schedule.
    EXPECT_GE(po.PO_TopY(first), yh * (1 - 0.005));
    EXPECT_LT(po.PO_TopY(first - 1), yh * (1 + 0.005));
    EXPECT_EQ(po.PO_RunMsg(first), "PHinge1");
    EXPECT_NEAR(po.PO_XHinge(first), hd.depth / b, 0.1 / b);
    EXPECT_LE(po.PO_Mmax(first - 1), kMp);
    const std::string out = dir.Read("out.txt");
    EXPECT_TRUE(Has(out, "Results of Push-over Analysis"));
    EXPECT_EQ(Records(dir.Lines("plot.txt"), "Line 17:").size(), 41u);
  }
}

// Node 2 of an elastic-plastic pile bends on its own moment law, not with the
// head's stiffness. A fixed head whose short head section (0.5 ft, Mp 5e6
// in-lb) stands on a weak one (Mp 0.7e6) puts node 2, at 0.6 ft, in the weak
// section: it carries its own capacity, and the head deflects as on finer
// grids, whose node 2 lies in the head section (0.978-0.979 in at 200-500
// increments; 0.996 in with node 2 held through the head's stiffness).
TEST_F(AnalysesRunTest, NodeTwoOfAWeakSectionBelowTheHeadSectionCarriesItsOwnCapacity) {
  std::ifstream f(std::string(TAVRO_SOURCE_DIR) + "/examples/elastic_pile_soft_clay_us.inp");
  std::stringstream ss;
  ss << f.rdbuf();
  std::string text = ss.str();
  const std::string props = "24\n24\n452.389342\n452.389342\n16286.0163\n16286.0163\n";
  const auto from = text.find("SECTIONS\n"), to = text.find("SOIL LAYERS");
  ASSERT_NE(from, std::string::npos);
  ASSERT_NE(to, std::string::npos);
  text.replace(from, to - from,
               "SECTIONS\n2\n1\n12\n0.5\n0\n0\n2\n3600000\n5000000\n5000000\n" + props +
                   "2\n12\n59.5\n0\n0\n2\n3600000\n700000\n700000\n" + props);
  const auto load = text.find("1 1 20000 0 0 1 1\n");
  ASSERT_NE(load, std::string::npos);
  text.replace(load, 18, "1 2 20000 0 0 1 1\n");  // fixed head
  test::RunDir dir;
  ASSERT_EQ(dir.Run(text), 0) << dir.Read("msg.txt");
  EXPECT_FALSE(Has(dir.Read("out.txt"), "Runtime Error"));
  Compute_Node_Forces(1);
  const double head = std::fabs(NodeResults.rd_Node_Moment);
  Compute_Node_Forces(2);
  EXPECT_NEAR(std::fabs(NodeResults.rd_Node_Moment), 0.7e6, 1e-6 * 0.7e6);
  EXPECT_LT(head, 5e6);
  EXPECT_NEAR(NodeArrays.Y_at_Node(1), 0.97912, 0.0005 * 0.97912);
}

// The soft-clay example with its pile replaced by a 24 in elastic-plastic pile
// (E 3.6e6 psi) near and past its plastic moment, 1000 iterations, tolerance
// 1e-5 in, at 100 increments and on finer grids: the hinges are solved in
// the equations, so every load case, pushover step and length trial carries
// Mp at its hinge and nowhere more, and no answer stops early: the same deck
// at 1e-7 in converges too and gives the same head values within 0.05 %.
// The 300-increment case at 15 kips and Mp 0.9e6 lies within 0.05 % of the
// exact solution of the difference equations (1.16880165 in; the secant
// iteration stopped at 1.17924 in), and rounding the inertia in its tenth
// digit moves it by less than 0.01 % (it moved it by 0.9 %).
TEST_F(AnalysesRunTest, ElasticPlasticPilesInSoftClayCarryTheirCapacityOnAnyGrid) {
  std::ifstream f(std::string(TAVRO_SOURCE_DIR) + "/examples/elastic_pile_soft_clay_us.inp");
  std::stringstream ss;
  ss << f.rdbuf();
  const std::string example = ss.str();
  ASSERT_FALSE(example.empty());
  auto replace = [](std::string& text, const std::string& from, const std::string& to) {
    const auto at = text.find(from);
    ASSERT_NE(at, std::string::npos) << from;
    text.replace(at, from.size(), to);
  };
  struct Deck {
    double shear, mp;      // lb, in-lb
    const char* pushover;  // controls of the pushover, or none
    double min_y, max_y;   // range of the converged head deflections or shears
    int increments = 100;
    bool length_trials = false;
    double exact = 0;               // head deflection of the exact solution, where known
    const char* inertia = nullptr;  // in place of the example's 16286.0163 in^4
  } decks[] = {
      {15000, 0.8e6, nullptr, 1.83, 1.84},
      {15000, 0.9e6, nullptr, 1.17, 1.19},
      {15000, 1.0e6, nullptr, 0.755, 0.760},
      {20000, 1.0e6, nullptr, 5.64, 5.68},
      {20000, 1.2e6, nullptr, 2.81, 2.84},
      {20000, 1.4e6, nullptr, 1.49, 1.50},
      {5000, 1.0e6, "0\n1\n8\n2\n0.25\n0\n0\n", 10000, 17500},  // pinned head
      {5000, 1.0e6, "1\n1\n8\n1\n0.1\n0\n0\n", 13000, 23500},   // fixed head
      {15000, 0.9e6, nullptr, 1.165, 1.172, 300, false, 1.16880165},
      {15000, 0.9e6, nullptr, 1.165, 1.172, 300, false, 1.16880165, "16286.0163162"},
      {15000, 0.9e6, nullptr, 1.165, 1.175, 500},
      {15000, 0.8e6, nullptr, 1.85, 1.86, 400},
      {20000, 1.2e6, nullptr, 2.78, 2.80, 500},
      {20000, 1.4e6, nullptr, 1.49, 1.51, 500},
      {15000, 1.0e6, nullptr, 0.75, 0.77, 300, true},
      {5000, 1.0e6, "1\n1\n8\n1\n0.1\n0\n0\n", 13000, 23500, 300},  // fixed head
  };
  // Head deflections of the load case or head shears of the pushover steps.
  auto head_values = [](const test::RunDir& dir, bool pushover) {
    std::vector<double> v;
    for (const auto& h : Records(dir.Lines("plot.txt"), pushover ? "Line 10po(  1)" : "Line 10(  1)")) {
      v.push_back(pushover ? Field(h, 4) : Field(h, 1));
    }
    return v;
  };
  double rounded_inertia_head = 0;
  for (const Deck& d : decks) {
    SCOPED_TRACE("shear " + Num(d.shear) + ", " + std::to_string(d.increments) + " increments" + ", Mp " + Num(d.mp) + (d.pushover ? ", pushover" : ""));
    Reset_To_Fresh_Process_State();
    std::string text = example;
    replace(text, "IterationsLimit\n100\n", "IterationsLimit\n1000\n");
    replace(text, "SECTIONS\n1\n1\n11\n60\n2\n3600000\n",
            "SECTIONS\n1\n1\n12\n60\n0\n0\n2\n3600000\n" + Num(d.mp) + "\n" + Num(d.mp) + "\n");
    replace(text, "1 1 20000 0 0 1 1\n",
            "1 1 " + Num(d.shear) + " 0 0 " + (d.length_trials ? "2" : "1") + " 1\n");
    replace(text, "NumberPileIncrements\n100\n",
            "NumberPileIncrements\n" + std::to_string(d.increments) + "\n");
    if (d.inertia) {
      replace(text, "16286.0163\n16286.0163\n",
              std::string(d.inertia) + "\n" + d.inertia + "\n");
    }
    if (d.pushover) {
      replace(text, "ComputePushover NO", "ComputePushover YES");
      text.replace(text.rfind("END"), 3, "PILE PUSHOVER ANALYSIS  DATA\n" + std::string(d.pushover) + "END");
    }
    test::RunDir dir;
    ASSERT_EQ(dir.Run(text), 0) << dir.Read("msg.txt");
    const std::string out = dir.Read("out.txt");
    EXPECT_FALSE(Has(out, "Runtime Error"));
    const std::vector<double> head = head_values(dir, d.pushover != nullptr);
    ASSERT_EQ(head.size(), d.pushover ? 8u : 1u);
    for (double v : head) {
      EXPECT_GE(v, d.min_y);
      EXPECT_LE(v, d.max_y);
    }
    const double held = d.mp * (1 + 1e-9);  // no converged moment above Mp
    if (d.pushover) {
      const auto line16 = Records(dir.Lines("plot.txt"), "Line 16:");
      ASSERT_EQ(line16.size(), 1u);
      EXPECT_EQ(line16[0].substr(0, 10), d.pushover[0] == '0' ? "    8    0" : "    0    8");
      for (int s = 1; s <= 8; ++s) EXPECT_LE(PushoverTable.PO_Mmax(s), held) << "step " << s;
    } else {
      if (d.length_trials) {
        const int trials = TrialLengthTable.i_TrialLength_Count(1);
        EXPECT_GE(trials, 5);
        for (int t = 1; t <= trials; ++t) {
          EXPECT_LE(std::fabs(TrialLengthTable.TrialLength_Mmax(t)), held) << "trial " << t;
        }
      }
      // The load case carries its plastic moment at the hinge, not more.
      const std::string label = "Maximum bending moment           =";
      ASSERT_TRUE(Has(out, label));
      const double largest = std::stod(out.substr(out.find(label) + label.size(), 20));
      EXPECT_NEAR(largest, d.mp, 1e-6 * d.mp);
    }
    if (d.exact > 0) {
      EXPECT_NEAR(head[0], d.exact, 0.0005 * d.exact);
    }
    if (d.inertia) {
      EXPECT_NEAR(head[0], rounded_inertia_head, 0.0001 * rounded_inertia_head);
    } else if (d.exact > 0) {
      rounded_inertia_head = head[0];
    }

    Reset_To_Fresh_Process_State();
    replace(text, "ConvergenceTolerance\n0.00001\n", "ConvergenceTolerance\n0.0000001\n");
    test::RunDir tight_dir;
    ASSERT_EQ(tight_dir.Run(text), 0) << tight_dir.Read("msg.txt");
    EXPECT_FALSE(Has(tight_dir.Read("out.txt"), "Runtime Error"));
    const std::vector<double> tight = head_values(tight_dir, d.pushover != nullptr);
    ASSERT_EQ(tight.size(), head.size());
    for (std::size_t k = 0; k < tight.size(); ++k) {
      EXPECT_NEAR(head[k], tight[k], 0.0005 * std::fabs(tight[k])) << "value " << k + 1;
    }
  }
}

// Elastic-plastic piles under an axial thrust. The thrust makes the condensed
// stiffness of a node beside a plastic one negative, so changing the plastic
// set one node at a time within a pass can come back to a set it had
// ({53} -> {53, 54} -> {53}) and never settle: the cases below ended with
// Runtime Error 10 on these grids, although each has a solution (the head
// shears are those of an independent solution of the same difference
// equations). A set that comes back takes the local step of one or two
// changes in the cycle's zone, and a case is accepted only on settled passes:
// each converges to its solution, and its last pass leaves no node past its
// capacity or short of its yield curvature.
TEST_F(AnalysesRunTest, ElasticPlasticPilesUnderThrustSettleTheirHingesOnEveryGrid) {
  struct Deck {
    const char* what;
    int increments;
    double length, D, E, I, mp;                    // ft, in, psi, in^4, in-lb
    double gamma, c_top, c_bottom, eps50, bottom;  // pcf, psf, psf, -, ft
    int type;
    double c1, c2, thrust;  // head conditions, lb
    double exact_shear;     // lb
  };
  const Deck decks[] = {
      {"30.4 ft pile, deflection and moment", 177, 30.4, 26.46, 5.039e6, 27059.2889, 825400, 40.7,
       730, 1388, 0.025, 45.5, 4, 0.1236, 154300, 272900, 11357.412},
      {"30.4 ft pile, deflection and moment", 210, 30.4, 26.46, 5.039e6, 27059.2889, 825400, 40.7,
       730, 1388, 0.025, 45.5, 4, 0.1236, 154300, 272900, 11356.519},
      {"30.4 ft pile, deflection and moment", 232, 30.4, 26.46, 5.039e6, 27059.2889, 825400, 40.7,
       730, 1388, 0.025, 45.5, 4, 0.1236, 154300, 272900, 11356.126},
      {"60 ft pile, deflection and slope", 400, 60, 24, 3.6e6, 16286.0163162, 2e6, 50, 400, 1000,
       0.02, 70, 5, 2.37534, 0, 100000, 39203.16},
  };
  for (const Deck& d : decks) {
    SCOPED_TRACE(std::string(d.what) + ", " + std::to_string(d.increments) + " increments");
    Reset_To_Fresh_Process_State();
    PileInput in;
    in.D = d.D, in.L = d.length, in.E = d.E, in.increments = d.increments;
    in.iterations = 1000, in.tolerance = 1e-5;
    in.section_type = "12", in.plastic_moment = d.mp;
    in.layer = "1 0 " + Num(d.bottom) + "\n" + Num(d.gamma) + " " + Num(d.c_top) + " " +
               Num(d.eps50) + "\n" + Num(d.gamma) + " " + Num(d.c_bottom) + " " + Num(d.eps50) +
               "\n";
    in.loading = "1\n1 " + std::to_string(d.type) + " " + Num(d.c1) + " " + Num(d.c2) + " " +
                 Num(d.thrust) + " 1 1\n";
    std::string text = in.Text();
    const std::string round_inertia = "\n" + Num(in.I()) + "\n";
    for (int k = 0; k < 2; ++k) {
      const auto at = text.find(round_inertia);
      ASSERT_NE(at, std::string::npos);
      text.replace(at, round_inertia.size(), "\n" + Num(d.I) + "\n");
    }
    test::RunDir dir;
    ASSERT_EQ(dir.Run(text), 0) << dir.Read("msg.txt") << dir.Read("out.txt");
    EXPECT_FALSE(Has(dir.Read("out.txt"), "Runtime Error"));
    const auto head = Records(dir.Lines("plot.txt"), "Line 10(  1)");
    ASSERT_EQ(head.size(), 1u);
    EXPECT_NEAR(Field(head[0], 4), d.exact_shear, 0.0005 * d.exact_shear);
    // The last pass: settled, with a plastic node, each at its capacity.
    EXPECT_TRUE(HingeSet.b_Pass_Settled);
    EXPECT_GT(HingeSet.i_Plastic_Nodes, 0);
    for (int k = 2; k < PileAnalysisState.i_Number_of_Nodes; ++k) {
      const auto& y = NodeArrays.Y_at_Node;
      const double h = PileAnalysisState.IncrementLength;
      const double m = HingeSet.EIElastic_at_Node(k) * (y(k - 1) - 2 * y(k) + y(k + 1)) / (h * h);
      const int sign = HingeSet.i_Plastic_Sign_at_Node(k);
      if (sign != 0) {
        EXPECT_GE(sign * m, d.mp * (1 - 1e-9)) << "node " << k;
      } else {
        EXPECT_LE(std::fabs(m), d.mp * (1 + 1e-9)) << "node " << k;
      }
    }
  }
}

// A 40 ft, 24 in elastic-plastic pile under 19.65 kips and 172.5 kips of
// thrust has no solution (nor has its independent solution): some of its
// passes stand within the tolerance on a plastic set that a node still
// violates. Such a case is never accepted (it was, with "Result 0", when an
// unsettled pass counted): it ends with Runtime Error 10.
PileInput Unsettled_Pile() {
  PileInput in;
  in.D = 24, in.L = 40, in.E = 4e6, in.increments = 200;
  in.iterations = 1000, in.tolerance = 1e-5;
  in.section_type = "12", in.plastic_moment = 769536.9415;
  in.layer = "1 0 50\n57.69796544 425.8899227 0.01\n57.69796544 928.6574085 0.01\n";
  in.loading = "1\n1 1 19651.80782 0 172500 1 1\n";
  return in;
}

TEST_F(AnalysesRunTest, AnElasticPlasticCaseIsNotAcceptedOnAnUnsettledPlasticSet) {
  const PileInput in = Unsettled_Pile();
  test::RunDir dir;
  ASSERT_EQ(dir.Run(in.Text()), -500) << dir.Read("msg.txt");
  EXPECT_TRUE(Has(dir.Read("out.txt"), "Runtime Error No. 10"));
  EXPECT_FALSE(HingeSet.b_Pass_Settled);
}

// Piles whose plastic set stands unsettled pass after pass, the change within
// the tolerance (the first), or above a tight one (the second, at 1e-8 in),
// have no solution: they end well before their limit of 1000 iterations,
// saying that the set did not settle and naming a node with its moment and
// Mp. They ran all 1000 iterations, and the report advised raising the
// tolerance to a value the change already met.
TEST_F(AnalysesRunTest, APlasticSetThatDoesNotSettleEndsTheCaseAtOnceSayingSo) {
  const struct {
    double D, L, Mp, tolerance;
    int increments;
    const char* layer;
    const char* loading;
  } decks[] = {
      {18, 75, 371187.5399, 1e-5, 400,
       "1 0 85\n44.01431889 700.9442204 0.02\n44.01431889 1478.25969 0.02\n",
       "1\n1 1 9784.737264 0 91700 1 1\n"},
      {24, 40, 769536.9415, 1e-5, 200,
       "1 0 50\n57.69796544 425.8899227 0.01\n57.69796544 928.6574085 0.01\n",
       "1\n1 1 19651.80782 0 172500 1 1\n"},
  };
  for (const auto& d : decks) {
    SCOPED_TRACE(d.loading);
    Reset_To_Fresh_Process_State();
    PileInput in;
    in.D = d.D, in.L = d.L, in.increments = d.increments;
    in.iterations = 1000, in.tolerance = d.tolerance;
    in.section_type = "12", in.plastic_moment = d.Mp;
    in.layer = d.layer;
    in.loading = d.loading;
    test::RunDir dir;
    ASSERT_EQ(dir.Run(in.Text()), -500) << dir.Read("msg.txt");
    EXPECT_LT(LoadCaseState.i_Iteration, 300);
    for (const char* file : {"out.txt", "msg.txt"}) {
      const std::string text = dir.Read(file);
      EXPECT_TRUE(Has(text, "Runtime Error No. 10")) << file;
      EXPECT_TRUE(Has(text, "The plastic set of the elastic-plastic nodes did not settle")) << file;
      EXPECT_TRUE(Has(text, "plastic moment capacity of")) << file;
      EXPECT_TRUE(Has(text, "under this axial thrust")) << file;
      EXPECT_FALSE(Has(text, "convergence tolerance is raised")) << file;
      EXPECT_FALSE(Has(text, "failed to converge within")) << file;
    }
  }
}

// The 24 in pile of Unsettled_Pile, pushed over or its stiffness
// matrix computed under the same thrust: a step whose plastic set does not
// settle ends the analysis with its own error, whose heading and lines stay
// where they are true (the pushover's "Runtime Error No. 48", the stiffness
// matrix's error line, loading step and iteration count); the lines of the
// unsettled set take the place of the iterations text only, which would not
// be true. The message file holds those lines too.
TEST_F(AnalysesRunTest, AnalysisStepsWhosePlasticSetDoesNotSettleKeepTheirErrorBlock) {
  const struct {
    const char* options;
    const char* sections;
    int status;
    // The report's lines before the unsettled set's; the iteration count is
    // the one the lines name.
    std::vector<std::string> heading;
    const char* iterations_text;  // not written
  } analyses[] = {
      {"ComputePushover YES\n",
       "PILE PUSHOVER ANALYSIS  DATA\n0\n1\n10\n10\n1\n0\n172500\n",
       248,
       {"", "", "", "**** Runtime Error No. 48 ****", ""},
       "The limit on iterations has been reached"},
      {"ComputeKmatrix YES\n",
       "FOUNDATION STIFFNESS\n2\n5\n1\n40\n0.05\n",
       245,
       {"", "", "", "A computational error occurred when computing the pile-head stiffness matrix",
        "", "Loading step = 3", "Iteration Count = ", ""},
       "The analysis has reached the iterations limit"},
  };
  const std::string unsettled = "The plastic set of the elastic-plastic nodes did not settle";
  for (const auto& a : analyses) {
    SCOPED_TRACE(a.status);
    Reset_To_Fresh_Process_State();
    PileInput in = Unsettled_Pile();
    in.options = a.options;
    in.sections = a.sections;
    test::RunDir dir;
    ASSERT_EQ(dir.Run(in.Text()), a.status) << dir.Read("msg.txt");
    const std::vector<std::string> out = dir.Lines("out.txt");
    // The load case's own block comes first; the analysis's is the last.
    std::size_t at = out.size();
    for (std::size_t k = 0; k < out.size(); ++k) {
      if (out[k].rfind(unsettled, 0) == 0) at = k;
    }
    ASSERT_GE(at, a.heading.size());
    const std::size_t first = at - a.heading.size();
    ASSERT_NE(first, 0u);
    EXPECT_NE(out[first - 1], "");  // exactly the heading's empty lines
    const std::string iterations = out[at].substr(out[at].rfind(' ') + 1);
    for (std::size_t k = 0; k < a.heading.size(); ++k) {
      const std::string& h = a.heading[k];
      EXPECT_EQ(out[first + k], h.back() == ' ' ? h + iterations : h) << "line " << k;
    }
    EXPECT_TRUE(Has(dir.Read("out.txt"), "under this axial thrust"));
    EXPECT_FALSE(Has(dir.Read("out.txt"), a.iterations_text));
    EXPECT_TRUE(Has(dir.Read("msg.txt"), unsettled));
  }
}

// Length trials of elastic-plastic piles under thrust: past a length the
// only answer found bends the pile against its load (head deflections of
// -5.16 in and -31.34 in, largest shears of 64 and 98 kips under 33.6 and
// 54.3 kips), beyond the buckling load of its own stiffness state. Such a
// trial has no solution, as the same pile at that length has none as a load
// case: the series ends there, its last trial the one before, and the trials
// it keeps bend with their load within Mp. (The 36 in pile reaches its answer
// past buckling only through a pass whose plastic set cycles between two
// sets, standing on its start set: the step to the set its cycle went to.)
TEST_F(AnalysesRunTest, ALengthTrialPastTheBucklingLoadEndsTheSeries) {
  const struct {
    double D, L, E, Mp, tolerance;
    int increments;
    const char* layer;
    const char* shear_and_thrust;
    int trials;          // recorded
    double next_length;  // ft, the first trial not recorded
  } decks[] = {
      {36, 40, 4e6, 2986368.888, 1e-5, 100,
       "1 0 50\n55.06404009 439.6523142 0.02\n55.06404009 718.4320177 0.02\n",
       "1 2 33577.56506 0 317700", 12, 16},
      {42, 60, 4.5e6, 6343641.215, 1e-5, 500,
       "1 0 70\n41.94466052 652.8261732 0.005\n41.94466052 1009.313949 0.005\n",
       "1 1 54300.4758 0 341300", 14, 18},
  };
  for (const auto& d : decks) {
    SCOPED_TRACE(d.D);
    PileInput in;
    in.D = d.D, in.L = d.L, in.E = d.E, in.increments = d.increments;
    in.iterations = 1000, in.tolerance = d.tolerance;
    in.section_type = "12", in.plastic_moment = d.Mp;
    in.layer = d.layer;
    in.loading = std::string("1\n") + d.shear_and_thrust + " 2 1\n";
    {
      Reset_To_Fresh_Process_State();
      test::RunDir dir;
      ASSERT_EQ(dir.Run(in.Text()), 0) << dir.Read("msg.txt");
      const TrialLengthTable_t& t = TrialLengthTable;
      ASSERT_EQ(t.i_TrialLength_Count(1), d.trials);
      EXPECT_NEAR(t.TrialLength(d.trials), (d.next_length + 0.05 * d.L) * 12, 1e-9);
      for (int k = 1; k <= d.trials; ++k) {
        EXPECT_GT(t.TrialLength_Ytop(k), 0) << "trial " << k;
        EXPECT_LE(std::fabs(t.TrialLength_Mmax(k)), d.Mp * (1 + 1e-9)) << "trial " << k;
      }
      // The series ends at its first trial without a solution, silently.
      const std::string msg = dir.Read("msg.txt");
      EXPECT_TRUE(Has(msg, "trial length " + std::to_string(d.trials + 1) + "\n"));
      EXPECT_FALSE(Has(msg, "trial length " + std::to_string(d.trials + 2) + "\n"));
      EXPECT_FALSE(Has(dir.Read("out.txt"), "Runtime Error"));
    }
    // The pile at that length as a load case.
    Reset_To_Fresh_Process_State();
    in.L = d.next_length;
    in.loading = std::string("1\n") + d.shear_and_thrust + " 1 1\n";
    test::RunDir dir;
    ASSERT_EQ(dir.Run(in.Text()), -500) << dir.Read("msg.txt");
    EXPECT_TRUE(Has(dir.Read("out.txt"), "lies beyond the buckling load of the pile"));
  }
}

// Soft clay's small-deflection limit 1e-5 y50: below it the curve is E_lim y,
// a third of the curve's resistance there, so a deep node whose deflection
// lies at the limit has no fixed point on either branch and the iteration
// cycled until its limit (the soft-clay example under 42,000 lb or a head
// deflection of 2.8 in, with the head settled at 2.7451 in, where a
// tolerance of 1e-4 in converged). Such a node is held at the limit, its
// resistance between the two branches: the cases converge at 1e-5 in and at
// 1e-7 in, within 0.05 % of the run at 1e-4 in, and a case of the same pile
// that converged before stays as it was (the examples' outputs).
TEST_F(AnalysesRunTest, SoftClayNodesAtTheSmallDeflectionLimitEndNoCase) {
  std::ifstream f(std::string(TAVRO_SOURCE_DIR) + "/examples/steel_pipe_soft_clay_us.inp");
  std::stringstream ss;
  ss << f.rdbuf();
  const std::string example = ss.str();
  auto replace = [](std::string& text, const std::string& from, const std::string& to) {
    const auto at = text.find(from);
    ASSERT_NE(at, std::string::npos) << from;
    text.replace(at, from.size(), to);
  };
  const struct {
    const char* load;
    int field;  // of plot Line 10 at the head: 1 the deflection, 4 the shear
  } cases[] = {{"1 1 42000 0 0 1 1\n", 1}, {"1 1 42462 0 0 1 1\n", 1}, {"1 4 2.8 0 0 1 1\n", 4}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.load);
    auto head = [&](const char* tolerance) {
      Reset_To_Fresh_Process_State();
      std::string text = example;
      replace(text, "IterationsLimit\n100\n", "IterationsLimit\n1000\n");
      replace(text, "ConvergenceTolerance\n0.00001\n",
              std::string("ConvergenceTolerance\n") + tolerance + "\n");
      replace(text, "1 1 20000 0 0 1 1\n", c.load);
      test::RunDir dir;
      EXPECT_EQ(dir.Run(text), 0) << tolerance;
      EXPECT_FALSE(Has(dir.Read("out.txt"), "Runtime Error")) << tolerance;
      const auto line = Records(dir.Lines("plot.txt"), "Line 10(  1)");
      return line.empty() ? 0.0 : Field(line[0], c.field);
    };
    const double coarse = head("0.0001");
    ASSERT_GT(coarse, 0);
    EXPECT_NEAR(head("0.00001"), coarse, 0.0005 * coarse);
    EXPECT_NEAR(head("0.0000001"), coarse, 0.0005 * coarse);
  }
}

constexpr const char* kTight42InDeck = R"(TAVROK11
TITLE
42 in type-12 pile at 5e-8 in




OPTIONS
Units USCS
ComputeEIOnly NO
UseLRFD NO
Loading STATIC
UseLayeringCorrection NO
UseinSoilsofSameType NO
UsePYModifiers NO
UseTipShear NO
UseTipMoment NO
UseSideResistanceMoment NO
UseDistributedLoading NO
UseSoilMovement NO
ComputeKmatrix NO
ComputePushover NO
ComputePileBuckling NO
ComputeInteraction NO
NumberPileIncrements
500
IterationsLimit
1000
MaxDeflectionLimit
100
ConvergenceTolerance
5e-08
PrintPYCurves NO
PrintSummaryOnly NO
1
PrintNarrowReport NO
END OPTIONS
SECTIONS
1
1
12
60
0
0
2
3600000
4790471.603
4790471.603
42
42
1385.44236
1385.44236
152745.0202
152745.0202
SOIL LAYERS
1
1 0 70
58.98455898 366.7181772 0.005
58.98455898 448.9893502 0.005
LOADING
1
1 1 60362.3936 0 0 2 1
END
)";

constexpr const char* kPipeCycleAt1e9Deck = R"(TAVROK11
TITLE
24 in pipe in two clay layers at 1e-9 in, 300 increments




OPTIONS
Units USCS
ComputeEIOnly NO
UseLRFD NO
Loading CYCLIC
100
UseLayeringCorrection NO
UseinSoilsofSameType NO
UsePYModifiers NO
UseTipShear NO
UseTipMoment NO
UseSideResistanceMoment NO
UseDistributedLoading NO
UseSoilMovement NO
ComputeKmatrix NO
ComputePushover NO
ComputePileBuckling NO
ComputeInteraction NO
NumberPileIncrements
300
IterationsLimit
1000
MaxDeflectionLimit
100
ConvergenceTolerance
1e-9
PrintPYCurves NO
PrintSummaryOnly NO
1
PrintNarrowReport NO
END OPTIONS
SECTIONS
1
1
4
60
0
24
0.5
50000
29000000
Do not Compute ElastoPlastic Moment Curvature
SOIL LAYERS
2
1 0 15
45 250 0.02
45 400 0.02
1 15 70
55 800 0.005
55 1500 0.005
LOADING
1
1 1 49541.6 835012 0 1 1
END
)";

constexpr const char* kKinkDeck = R"(TAVROK11
TITLE
24 in type-12 pile under 190.9 kips, 177 increments




OPTIONS
Units USCS
ComputeEIOnly NO
UseLRFD NO
Loading STATIC
UseLayeringCorrection NO
UseinSoilsofSameType NO
UsePYModifiers NO
UseTipShear NO
UseTipMoment NO
UseSideResistanceMoment NO
UseDistributedLoading NO
UseSoilMovement NO
ComputeKmatrix NO
ComputePushover NO
ComputePileBuckling NO
ComputeInteraction NO
NumberPileIncrements
177
IterationsLimit
1000
MaxDeflectionLimit
100
ConvergenceTolerance
1e-05
PrintPYCurves NO
PrintSummaryOnly NO
1
PrintNarrowReport NO
END OPTIONS
SECTIONS
1
1
12
90
0
0
2
4000000
1806551.66
1806551.66
24
24
452.3893421
452.3893421
16286.01632
16286.01632
SOIL LAYERS
1
1 0 100
52.09188807 295.5019566 0.005
52.09188807 529.7537586 0.005
LOADING
1
1 4 2.952164532 747162.7106 190900 1 1
END
)";

// The equations of a hinged pile under thrust also have kinked solutions:
// this 90 ft pile under 190.9 kips, its head pushed 2.95 in, reaches one on
// 177 increments whose slope passes 0.5 rad (on 184 increments the kink bent
// the head through -1.14 rad, node 2 at -3.76 in, with a head shear of
// -37,239 lb, where most grids give +13.8 to +14.9 kips). Such an answer is
// not taken: the case is solved again from its thrust-free solution and ends
// on the + branch, within small slopes.
TEST_F(AnalysesRunTest, AKinkedAnswerUnderThrustIsSolvedAgainFromTheThrustFreeSolution) {
  test::RunDir dir;
  ASSERT_EQ(dir.Run(kKinkDeck), 0) << dir.Read("msg.txt");
  EXPECT_TRUE(Has(dir.Read("msg.txt"), "solved again from its solution without axial thrust"));
  const int n1 = PileAnalysisState.i_Number_of_Nodes;
  const double h = PileAnalysisState.IncrementLength;
  for (int k = 1; k < n1; ++k) {
    ASSERT_LT(std::fabs(NodeArrays.Y_at_Node(k + 1) - NodeArrays.Y_at_Node(k)) / h, 0.5) << k;
  }
  const auto line = Records(dir.Lines("plot.txt"), "Line 10(  1)");
  ASSERT_FALSE(line.empty());
  EXPECT_GT(Field(line[0], 4), 13000);  // the head shear, lb
  EXPECT_LT(Field(line[0], 4), 15000);
}

// Cycles the hold missed while it looked only at solutions outside the
// tolerance: an elastic-plastic case needs two passes within it, so one
// solution in every period lay within it and the count of repeats started
// again. A 30 in type-12 pile without a hinge (400 increments, 1e-5 in)
// cycled at the tip with period 6 to Runtime Error 10; the exact solution of
// its equations is 0.06271506 in. A 42 in type-12 pile at 5e-8 in cycled at
// the tip with period 3 to its limit, a cycle of its solve's rounding: its
// passes taken corrected once that rounding shows, it converges at its first
// attempt (61 iterations, 3.8273028 in, as with every pass refined). A 24 in
// pipe at 1e-9 in cycles with period 5 at 2E-7 in, its repeats apart by the
// rounding of its kept answers: solved once more from its start, where the
// first repeat is a cycle, it converges.
TEST_F(AnalysesRunTest, SoftClayCyclesOfElasticPlasticPilesAreHeld) {
  {
    PileInput in;
    in.D = 30, in.L = 40, in.increments = 400;
    in.iterations = 1000, in.tolerance = 1e-5;
    in.section_type = "12", in.plastic_moment = 1639730.911;
    in.layer = "1 0 50\n48.30864665 420.821442 0.02\n48.30864665 601.4782406 0.02\n";
    in.loading = "1\n1 2 14056.88949 0 0 1 1\n";
    test::RunDir dir;
    ASSERT_EQ(dir.Run(in.Text()), 0) << dir.Read("msg.txt");
    EXPECT_FALSE(Has(dir.Read("out.txt"), "Runtime Error"));
    EXPECT_NEAR(NodeArrays.Y_at_Node(1), 0.06271506, 2e-5 * 0.06271506);
  }
  {
    // The deck as written (its cycle hangs on the last digits of its input).
    Reset_To_Fresh_Process_State();
    test::RunDir dir;
    ASSERT_EQ(dir.Run(kTight42InDeck), 0) << dir.Read("msg.txt");
    EXPECT_FALSE(Has(dir.Read("out.txt"), "Runtime Error"));
    EXPECT_FALSE(Has(dir.Read("msg.txt"), "solved once more from its start"));
    const auto line = Records(dir.Lines("plot.txt"), "Line 10(  1)");
    ASSERT_FALSE(line.empty());
    EXPECT_NEAR(Field(line[0], 1), 3.8273028, 2e-7);
  }
  Reset_To_Fresh_Process_State();
  test::RunDir dir;
  // Its clay's shear strength draws warning 3041, and the run ends with it.
  ASSERT_EQ(dir.Run(kPipeCycleAt1e9Deck), -3041) << dir.Read("msg.txt");
  EXPECT_FALSE(Has(dir.Read("out.txt"), "Runtime Error"));
  EXPECT_TRUE(Has(dir.Read("msg.txt"),
                  "soft clay near its small-deflection limit: the case is solved once more"));
  const auto line = Records(dir.Lines("plot.txt"), "Line 10(  1)");
  ASSERT_FALSE(line.empty());
  EXPECT_NEAR(Field(line[0], 1), 4.3521151, 2e-7);
}

// A case that settles by itself may meet near-repeats of an earlier solution
// on its way, even a cycle of a few periods that dies out; the hold must not
// take such a case, which ends as it does with no hold at all: its iteration
// count and head deflection (to ten digits) are those of the iteration
// without the hold. The first met one repeat within 1e-6 in and was held
// after 43 iterations at 3.0211042008 in; the second, a 62 in pipe whose
// changes alternate at the tip with period 2 slightly above 1e-6 in, was
// held after 27 iterations.
TEST_F(AnalysesRunTest, SoftClayCasesSettlingByThemselvesAreNotHeld) {
  std::ifstream f(std::string(TAVRO_SOURCE_DIR) + "/examples/steel_pipe_soft_clay_us.inp");
  std::stringstream ss;
  ss << f.rdbuf();
  const std::string example = ss.str();
  const struct {
    std::vector<std::pair<const char*, const char*>> edits;
    int iterations;
    const char* head;
  } cases[] = {
      {{{"NumberPileIncrements\n100\n", "NumberPileIncrements\n200\n"},
        {"ConvergenceTolerance\n0.00001\n", "ConvergenceTolerance\n0.000001\n"},
        {"1 1 20000 0 0 1 1\n", "1 1 44307.6 0 0 1 1\n"}},
       67,
       "3.0211042164"},
      {{{"NumberPileIncrements\n100\n", "NumberPileIncrements\n297\n"},
        {"ConvergenceTolerance\n0.00001\n", "ConvergenceTolerance\n0.000001\n"},
        {"4\n60\n0\n24\n0.5\n", "4\n132.568\n0\n62.0928\n2.22112\n"},
        {"1 0 70\n50 400 0.02\n50 1000 0.02\n",
         "1 0 142.568\n60.6504 546.141 0.01\n60.6504 1143.35 0.01\n"},
        {"1 1 20000 0 0 1 1\n", "1 5 2.22044 0 0 1 1\n"}},
       29,
       "2.2204400000"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.head);
    Reset_To_Fresh_Process_State();
    std::string text = example;
    for (const auto& [from, to] : c.edits) {
      const auto at = text.find(from);
      ASSERT_NE(at, std::string::npos) << from;
      text.replace(at, std::string(from).size(), to);
    }
    text.replace(text.find("IterationsLimit\n100\n"), 20, "IterationsLimit\n1000\n");
    test::RunDir dir;
    ASSERT_EQ(dir.Run(text), 0) << dir.Read("msg.txt");
    const std::string out = dir.Read("out.txt");
    EXPECT_FALSE(Has(out, "Runtime Error"));
    const auto count = out.find("Number of iterations ");
    ASSERT_NE(count, std::string::npos);
    EXPECT_EQ(std::stoi(out.substr(out.find('=', count) + 1, 20)), c.iterations);
    EXPECT_TRUE(Has(out, std::string("Maximum pile-head deflection = ") + c.head + " inches"));
  }
}

// Under LRFD the stiffness cases scale on combination 1 as analysed (its
// factored head shear, moment and thrust), and the buckling trials run on
// thrusts merged into the LRFD thrust list.
TEST_F(AnalysesRunTest, LRFDStiffnessCasesAndBucklingFollowCombinationOne) {
  std::ifstream f(std::string(TAVRO_SOURCE_DIR) + "/examples/lrfd_elastic_pipe_soft_clay_us.inp");
  std::stringstream ss;
  ss << f.rdbuf();
  std::string text = ss.str();
  ASSERT_FALSE(text.empty());
  for (const char* option : {"ComputeKmatrix", "ComputePileBuckling"}) {
    const std::string off = std::string(option) + " NO", on = std::string(option) + " YES";
    ASSERT_NE(text.find(off), std::string::npos);
    text.replace(text.find(off), off.size(), on);
  }
  text.replace(text.rfind("END"), 3,
               "FOUNDATION STIFFNESS\n0\n5\n1\n"
               "DATA PILE BUCKLING ANALYSIS\n0\n5\n1000\n0\n0\n0\n150000\n550000\nEND");
  test::RunDir dir;
  ASSERT_EQ(dir.Run(text), 0) << dir.Read("msg.txt");
  // Combination 1 is 1.0 DL: shear 8000 lb, moment 100000 in-lb, thrust 100000 lb.
  const double h1 = LRFDTables.LRFD_Factored_H(1), m1 = LRFDTables.LRFD_Factored_M(1);
  const double p1 = LRFDTables.LRFD_Factored_P(1);
  EXPECT_DOUBLE_EQ(h1, 8000);
  EXPECT_DOUBLE_EQ(m1, 100000);
  EXPECT_DOUBLE_EQ(p1, 100000);
  const LoadCases_t& lc = LoadCases;
  for (int i = 2; i <= 10; ++i) EXPECT_DOUBLE_EQ(lc.rd_Load_Axial_Thrust(i), p1) << i;
  EXPECT_EQ(lc.i_Load_Type(5), 2);
  EXPECT_DOUBLE_EQ(lc.rd_Load_Condition1(5), h1);
  EXPECT_EQ(lc.i_Load_Type(10), 4);
  EXPECT_DOUBLE_EQ(lc.rd_Load_Condition2(10), m1);
  EXPECT_NEAR(CaseHeadResults.VHead_Case(5), h1, 1e-6 * h1);
  EXPECT_NEAR(CaseHeadResults.MHead_Case(10), m1, 1e-6 * m1);
  const std::string out = dir.Read("out.txt");
  EXPECT_TRUE(Has(out, "Computed Pile-head Stiffness Matrix Values"));
  // Every buckling trial converged, at a thrust of the list (kips in the tables).
  const BucklingTable_t& bt = BucklingTable;
  ASSERT_EQ(bt.i_Buckling_Points, 5);
  for (int k = 1; k <= 5; ++k) {
    const double p = 150000 + 100000 * (k - 1);
    EXPECT_DOUBLE_EQ(bt.Buckling_Thrust(k), p);
    bool listed = false;
    for (int t = 1; t <= MPhiTables.i_Number_of_Thrusts; ++t) {
      listed = listed || std::fabs(MPhiTables.rd_Axial_Thrust(t) - p / 1000) < 1e-9;
    }
    EXPECT_TRUE(listed) << p;
  }
  EXPECT_TRUE(Has(out, "Results of Pile Buckling Analysis"));
}

// Critical thrust of a long beam on a constant modulus with a free end: the
// thrust at which the end conditions V = M = 0 admit a decaying solution.
double Free_End_Critical_Thrust(double ei, double es) {
  auto det = [&](double q) {
    closed_form::LongPile p(ei, es, q);
    return p.RowV(1, 0) * p.RowM(0, 1) - p.RowV(0, 1) * p.RowM(1, 0);
  };
  const double top = 2 * std::sqrt(ei * es);
  double lo = 0, hi = 0;
  const double d0 = det(0);
  for (int i = 1; i < 1000; ++i) {
    const double q = top * i / 1000.0;
    if (det(q) * d0 <= 0) {
      hi = q;
      lo = top * (i - 1) / 1000.0;
      break;
    }
  }
  if (hi == 0) return top;
  for (int it = 0; it < 100; ++it) {
    const double mid = 0.5 * (lo + hi);
    (det(mid) * d0 > 0 ? lo : hi) = mid;
  }
  return 0.5 * (lo + hi);
}

TEST_F(AnalysesRunTest, BucklingCapacityOfAFreeHeadPileIsItsCriticalThrust) {
  PileInput in;
  in.L = 100;  // beta L about 10
  const double pcr = Free_End_Critical_Thrust(in.EI(), Es(in));
  in.options = "ComputeKmatrix NO\nComputePushover NO\nComputePileBuckling YES\n";
  in.sections = "DATA PILE BUCKLING ANALYSIS\n0\n41\n1000\n0\n0\n0\n" + Num(0.9 * pcr) + "\n" +
                Num(1.1 * pcr) + "\n";
  test::RunDir dir;
  ASSERT_EQ(dir.Run(in.Text()), 0) << dir.Read("msg.txt");
  const BucklingTable_t& bt = BucklingTable;
  EXPECT_NEAR(bt.Buckling_Capacity, pcr, 0.02 * pcr);
  std::printf("critical thrust %.6g, reported capacity %.6g (%.2f %%), fitted %.6g (%.2f %%)\n",
              pcr, bt.Buckling_Capacity, 100 * (bt.Buckling_Capacity / pcr - 1),
              bt.Buckling_Fit_Capacity, 100 * (bt.Buckling_Fit_Capacity / pcr - 1));
  const std::string out = dir.Read("out.txt");
  EXPECT_TRUE(Has(out, "Results of Pile Buckling Analysis"));
  EXPECT_TRUE(Has(out, "Hyperbolic Fit of Pile Buckling Behavior"));
  const auto plot = dir.Lines("plot.txt");
  const auto fit = Records(plot, "Line 17a:");
  ASSERT_EQ(fit.size(), 1u);
  EXPECT_EQ(std::stoi(fit[0].substr(0, 5)), bt.i_Buckling_Fit_Points);
  EXPECT_EQ(Records(plot, "Line 18:").size(), static_cast<std::size_t>(bt.i_Buckling_Fit_Points));
}

TEST_F(AnalysesRunTest, BucklingWithOneTrialReportsItsThrust) {
  PileInput in;
  in.increments = 100;
  in.options = "ComputeKmatrix NO\nComputePushover NO\nComputePileBuckling YES\n";
  in.sections = "DATA PILE BUCKLING ANALYSIS\n1\n1\n1000\n0\n0\n0\n250000\n500000\n";
  test::RunDir dir;
  ASSERT_EQ(dir.Run(in.Text()), 0) << dir.Read("msg.txt");
  EXPECT_EQ(BucklingTable.Buckling_Capacity, 250000);
  EXPECT_TRUE(Has(dir.Read("out.txt"), "Axial Buckling capacity is limited by the peak axial thrust"));
}

TEST_F(AnalysesRunTest, HeadDeflectionAgainstPileLengthFollowsTheFinitePile) {
  PileInput in;
  in.options = "ComputeKmatrix NO\nComputePushover NO\nComputePileBuckling NO\n";
  in.summary_only = true;
  in.loading = "2\n1 1 20000 0 0 0 1\n2 1 10000 0 0 1 1\n";
  test::RunDir dir;
  ASSERT_EQ(dir.Run(in.Text()), 0) << dir.Read("msg.txt");
  const TrialLengthTable_t& t = TrialLengthTable;
  ASSERT_EQ(t.i_TrialLength_Count(1), 19);
  const double es = Es(in), b = Beta(in);
  const double y0 = t.TrialLength_Ytop(1);
  for (int j = 1; j <= 19; ++j) {
    const double length = t.TrialLength(j);
    EXPECT_NEAR(length, (1 - 0.05 * (j - 1)) * 720, 1e-9);
    if (b * length < 1) continue;
    closed_form::FinitePile pile(in.EI(), es, length);
    pile.Shear_Moment(20000, 0);
    EXPECT_NEAR(t.TrialLength_Ytop(j), pile.Y(0), 0.005 * pile.Y(0)) << "beta L " << b * length;
    if (b * length >= 4) {
      EXPECT_NEAR(t.TrialLength_Ytop(j), y0, 0.02 * y0);
    }
  }
  // The case's length and the summary-only option are given back.
  EXPECT_DOUBLE_EQ(PileSections.PileLength, 720);
  EXPECT_TRUE(OptionFlags.b_PrintSummaryOnly);
  EXPECT_EQ(t.i_TrialLength_Count(2), 0);
  // The second case is solved on the full length again.
  const double y2 = CaseHeadResults.TopY_Case(2);
  EXPECT_NEAR(y2, 0.5 * y0, 0.005 * y0);
  const auto plot = dir.Lines("plot.txt");
  EXPECT_EQ(Records(plot, "Line 11a:").size(), 1u);
  EXPECT_EQ(Records(plot, "Line 12:").size(), 19u);
}

}  // namespace
}  // namespace tavro
