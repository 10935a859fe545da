// The print pass: p-y curves at the output depths, their report blocks, the
// p-y table and plot Lines 6, 7 and 8.
#include <cmath>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "soil_fixture.h"

namespace tavro::soil_test {
namespace {

constexpr double kPi = 3.141592653589793;

// A plot record: the fields before column 120 and the label from there.
struct Record {
  std::string fields, label;
};
// Splits each line at column 120. A short line is reported as a failure and then dropped, so that
// substr cannot throw. EXPECT is used because ASSERT needs a function that returns void.
std::vector<Record> Records(const std::vector<std::string>& lines) {
  std::vector<Record> out;
  for (const std::string& l : lines) {
    EXPECT_GE(l.size(), 120u) << l;
    if (l.size() < 120) continue;
    out.push_back({l.substr(0, 119), l.substr(119)});
  }
  return out;
}
std::string Trim_Right(std::string s) {
  while (!s.empty() && s.back() == ' ') s.pop_back();
  return s;
}
// Fields are 15 characters wide and i counts from 0, so i = 1 reads characters 15 to 29. stod
// skips the leading blanks.
double Field(const std::string& fields, int i) {
  return std::stod(fields.substr(15 * i, 15));
}

TEST(PYTable, RowFieldsByMagnitude) {
  struct Case {
    double v;
    const char* field;
  };
  // One value for each output form: very small numbers print as zero, small and huge ones with an
  // exponent, and those between with fewer decimals as they grow. Each text is exactly 12
  // characters wide.
  const Case cases[] = {
      {0, "     0.00000"},         {5e-13, "     0.00000"}, {123456789.0, " 1.23457E+08"},
      {1234567.4, "    1234567."}, {12.5, "    12.50000"},  {-0.25, "    -0.25000"},
      {0.0005, "  0.00050000"},    {1e-6, " 1.00000E-06"},  {std::nan(""), "Not-a-Number"}};
  TextOut& r = Report();
  // The process id keeps test processes that run at the same time from sharing the file.
  const std::string path = ::testing::TempDir() + "soil_py_table_rows_" + std::to_string(getpid());
  ASSERT_TRUE(r.Open(path));
  for (const Case& k : cases) {
    double y = k.v, p = 1.0;
    Write_PY_Table_Row(y, p);
  }
  // Units 1 and 2 give an empty line, the column titles and a rule. Units 3 give the rule alone,
  // which is why the expected list ends with two rules.
  for (int u : {1, 2, 3}) Write_PY_Table_Heading(u);
  // Close before reading, so that everything written has reached the file.
  r.Close();
  std::ifstream in(path);
  std::string line;
  for (const Case& k : cases) {
    std::getline(in, line);
    EXPECT_EQ(line, std::string("  ") + k.field + "      " + "     1.00000") << k.v;
  }
  const char* heading[] = {"",
                           "   y, inches         p, lbs/in   ",
                           "---------------   ---------------",
                           "",
                           "   y, meters          p, kN/m    ",
                           "---------------   ---------------",
                           "---------------   ---------------"};
  for (const char* h : heading) {
    std::getline(in, line);
    EXPECT_EQ(line, h);
  }
  in.close();
  std::remove(path.c_str());
}

// Prepares the layer, pile and output depths for the print pass. Tests set the layers and pile
// first and the depths last, because Depths overwrites the node range of layer 1.
class PrintPassTest : public SoilTest {
 protected:
  // A vertical pile of 100 ft in one soft clay layer; curves at the given depths.
  void Soft_Clay_Pile(std::vector<double> depths) {
    // Lengths are in inches here, so 50 pcf is divided by 1728 and 500 psf by 144.
    Layers({{1, 0, 1200, 50.0 / 1728, 50.0 / 1728, 500.0 / 144, 500.0 / 144, 0.01, 0.01}});
    Pile(24, 1200, 100);
    Depths(depths);
  }
  void Depths(const std::vector<double>& depths) {
    OptionFlags.PrintPYCurves = 1;
    SoilLayerIndex.i_Number_of_PY_Output_Depths = static_cast<int>(depths.size());
    // Output depth records count from 1, the vector from 0.
    for (int f = 1; f <= static_cast<int>(depths.size()); ++f) {
      PYOutputDepth.Rec(f).PY_Output_Depth = depths[f - 1];
    }
    // The layer ranges as the output depths fall (one layer here).
    SoilLayerIndex.i_TopNodeInLayer(1) = 1;
    // In the print pass a layer's node range counts output depths, not pile nodes: two depths in
    // layer 1 give the range 1 to 2.
    SoilLayerIndex.i_BottomNodeInLayer(1) = static_cast<int>(depths.size());
  }
  // Modes 0 and 2 print the curves, 2 being used with the deflection envelope. Mode 1 only places
  // the output depths in the node arrays.
  void Print(int mode) { Compute_PY_Curves_At_Output_Depths(mode); }
};

TEST_F(PrintPassTest, SoftClayCurveReportBlockAndPlotRecords) {
  Soft_Clay_Pile({120});
  Print(0);
  ASSERT_FALSE(Failed()) << RunState.ErrorStatus;
  const std::vector<std::string> report = Split(Report_Text());
  // Matches whole lines, so a change in spacing or decimals fails as well as a wrong value.
  auto has = [&](const std::string& l) {
    for (const std::string& r : report) {
      if (r == l) return true;
    }
    return false;
  };
  EXPECT_TRUE(has("p-y Curve Computed Using the Soft Clay Criteria for Static Loading"));
  const std::string pad(55, ' ');
  auto value = [&](const std::string& label, const std::string& v) {
    // The equals sign stands in column 56. A label longer than 55 characters would make substr
    // throw.
    return label + pad.substr(label.size()) + "= " + v;
  };
  EXPECT_TRUE(has(value("Soil Layer Number", "           1")));
  EXPECT_TRUE(has(value("Depth of top of Layer 1 below pile head", "       0.000 ft")));
  EXPECT_TRUE(has(value("Depth of p-y curve below pile head", "      10.000 ft")));
  EXPECT_TRUE(has(value("Equiv. depth of p-y curve below ground surface", "      10.000 ft")));
  EXPECT_TRUE(has(value("Pile diameter", "      24.000 in")));
  EXPECT_TRUE(has(value("Average effective unit weight", "      50.000 pcf")));
  EXPECT_TRUE(has(value("Undrained cohesion", "     500.000 psf")));
  EXPECT_TRUE(has(value("Epsilon_50", "      0.0100")));
  EXPECT_TRUE(has(value("J (default value)", "      0.5000")));
  // At 120 in the resistance factor is 3 + 1.0 from the soil weight + 2.5 from J = 6.5, below the
  // deep limit of 9. Times c D = 83.333 lb/in this gives 541.667.
  EXPECT_TRUE(has(value("Static pu_s for flat ground", "     541.667 lb/in")));
  // y50 = 2.5 x 0.01 x 24 in = 0.6 in.
  EXPECT_TRUE(has(value("y_50", "     0.60000 in")));
  EXPECT_TRUE(has(value("Positive-y, static pu", "     541.667 lb/in")));
  EXPECT_TRUE(has(value("Sloping Ground Factor", "       1.000")));
  EXPECT_TRUE(has("   y, inches         p, lbs/in   "));

  const std::vector<Record> plot = Records(Split(Plot_Text()));
  // One record for the curve count, one for the curve heading and 17 for its points.
  ASSERT_EQ(plot.size(), 1u + 1u + 17u);
  EXPECT_EQ(Trim_Right(plot[0].fields), "    1");
  EXPECT_EQ(plot[0].label, "Line 6 : number of output p-y curves");
  EXPECT_EQ(Trim_Right(plot[1].fields), "  1.2000000E+02   17");
  EXPECT_EQ(plot[1].label,
            "Line 7:  Soft clay p-y curve depth (in), no. p-y points on curve no. 1");
  const double pu = 6.5 * (500.0 / 144) * 24, y50 = 0.6;
  for (int i = 1; i <= 17; ++i) {
    // Cubic spacing undoes the cube-root law, so p rises in equal steps of pu / 15. Point 16 lands
    // on 8 y50 where pu is reached, and point 17 at 8.5 y50 shows the flat part.
    const double g = i == 1 ? 0 : (i <= 15 ? std::pow(2.0 * (i - 1) / 15, 3) : (i == 16 ? 8 : 8.5));
    const double y = g * y50;
    // At 8 y50 the cube root is 2 and half of it gives exactly pu, so the two branches meet
    // without a jump.
    const double p = y == 0 ? 0 : (y <= 8 * y50 ? 0.5 * pu * std::cbrt(y / y50) : pu);
    const Record& r = plot[1 + i];
    EXPECT_EQ(r.label, "Line 8(" + std::to_string(i) + "): y(in), p(lb/in), for soft clay");
    // The tolerance is relative but has a floor, because the first point is zero and would
    // otherwise allow no error at all.
    EXPECT_NEAR(Field(r.fields, 0), y, 1e-7 * std::fmax(y, 1e-3)) << i;
    EXPECT_NEAR(Field(r.fields, 1), p, 1e-7 * std::fmax(p, 1.0)) << i;
  }
  // The node grid is back.
  EXPECT_EQ(NodeArrays.X_at_Node(101), 1200.0);
  EXPECT_EQ(NodeArrays.XV_at_Node(2), 12.0);
}

// The printed point sets (multiples of y50) and the block lines of the two soft
// clay criteria under static and cyclic loading.
TEST_F(PrintPassTest, SoftClayPointSetsAndBlocksByCriterionAndLoading) {
  struct Case {
    int code;
    bool cyclic;
    const char* heading;
    const char* line7;
    std::vector<const char*> lines;  // label, then the text from column 56
  };
  const Case cases[] = {
      {1,
       true,
       "p-y Curve Computed Using the Soft Clay Criteria for Cyclic Loading",
       "Line 7:  Soft clay p-y curve depth (in), no. p-y points on curve no. 1",
       {"Number of cycles of loading", "=          10. cycles", "Positive-y, cyclic pu",
        "=      390.609 lb/in"}},
      {2,
       false,
       "p-y Curve Computed Using the Soft Clay Criteria with J for Static Loading",
       "Line 7:  API soft clay p-y curve depth (in), no. points on p-y curve no. 1",
       {"J parameter", "=        0.500", "pu_static", "=      541.667 lb/in", "Epsilon_50",
        "=        0.010", "Undrained cohesion", "=      500.000 psf"}},
      {2,
       true,
       "p-y Curve Computed Using the Soft Clay Criteria with J for Cyclic Loading",
       "Line 7:  API soft clay p-y curve depth (in), no. points on p-y curve no. 1",
       {"Number of cycles of loading", "=           10", "pu_cyclic", "=      390.609 lb/in"}},
  };
  // Points of the cyclic curve of code 2 as multiples of y50. They are a fixed list, unlike the
  // cubic spacing of the other sets.
  const double api_cyclic[17] = {0,   0.05, 0.1, 0.2, 0.3, 0.4, 0.5,  0.6, 0.8,
                                 1.0, 1.5,  2.0, 2.5, 3.0, 9.0, 15.0, 16.0};
  // All cases share one test body, so SetUp is called by hand to clear what the case before left
  // in the shared state.
  for (const Case& k : cases) {
    SetUp();
    Soft_Clay_Pile({120});
    // Comes after Soft_Clay_Pile, which sets the layer to code 1.
    SoilLayerIndex.i_SoilLayer_py_Type(1) = k.code;
    SoilProfile.J_Point.Fill(0.5);
    OptionFlags.b_Loading_Cyclic = k.cyclic;
    // The fraction shows that the report cuts the count to 10 and does not round it to 11. The
    // cyclic pu of 390.609 is the curve at 3 y50: 0.5 x cbrt(3) x 541.667.
    PileAnalysisState.NumberOfCycles = k.cyclic ? 10.7 : 1;
    Print(0);
    ASSERT_FALSE(Failed()) << RunState.ErrorStatus;
    const std::string report = Report_Text();
    EXPECT_NE(report.find(std::string("\n") + k.heading + "\n"), std::string::npos) << k.heading;
    for (std::size_t i = 0; i < k.lines.size(); i += 2) {
      std::string label = k.lines[i];
      label.resize(55, ' ');
      // The line breaks on both sides force a match of the whole line.
      EXPECT_NE(report.find("\n" + label + k.lines[i + 1] + "\n"), std::string::npos)
          << k.heading << ": " << k.lines[i];
    }
    const std::vector<Record> plot = Records(Split(Plot_Text()));
    ASSERT_EQ(plot.size(), 19u);
    EXPECT_EQ(plot[1].label, k.line7);
    for (int i = 1; i <= 17; ++i) {
      double g;
      if (!k.cyclic) {
        g = i == 1 ? 0 : (i <= 16 ? std::pow(2.0 * (i - 1) / 15, 3) : 8.5);
      } else if (k.code == 2) {
        g = api_cyclic[i - 1];
      } else {
        // Cubic steps up to 3 y50, for example 3 x (7/14)^3 = 0.375 at point 8, then 15 and 16 y50
        // for the part beyond.
        g = i <= 14 ? 3 * std::pow((i - 1) / 14.0, 3) : (i == 15 ? 3 : (i == 16 ? 15 : 16));
      }
      EXPECT_NEAR(Field(plot[1 + i].fields, 0), g * 0.6, 1e-7) << k.heading << " point " << i;
    }
  }
}

TEST_F(PrintPassTest, SlopingGroundGivesTwoNumberedCurvesPerDepth) {
  Soft_Clay_Pile({60, 120});
  // The slope less the batter equals the slope itself because the pile is vertical. Both have to
  // be set together to stay consistent.
  SoilProfile.SlopeMinusBatter = SoilProfile.GroundSlopeAngle = 10 * kPi / 180;
  Print(0);
  ASSERT_FALSE(Failed());
  std::vector<Record> lines7;
  for (const Record& r : Records(Split(Plot_Text()))) {
    if (r.label.rfind("Line 7", 0) == 0) lines7.push_back(r);
    if (r.label.rfind("Line 6", 0) == 0) {
      EXPECT_EQ(Trim_Right(r.fields), "    4");
    }
  }
  ASSERT_EQ(lines7.size(), 4u);
  const char* sign[] = {"(+) ", "(-) ", "(+) ", "(-) "};
  for (int i = 0; i < 4; ++i) {
    // Dropping the 15 characters of the depth leaves the point count and the direction, 1 for
    // positive and 2 for negative. The number in the label runs on through both directions and all
    // depths.
    EXPECT_EQ(Trim_Right(lines7[i].fields).substr(15),
              std::string("   17    ") + (i % 2 ? "2" : "1"));
    EXPECT_EQ(lines7[i].label, std::string("Line 7:  ") + sign[i] +
                                   "Soft clay p-y curve depth (in), no. p-y points on curve no. " +
                                   std::to_string(i + 1));
  }
  const std::string report = Report_Text();
  EXPECT_NE(report.find("Direction of movement" + std::string(34, ' ') + "=     Negative"),
            std::string::npos);
}

TEST_F(PrintPassTest, ElasticSubgradeCurveInSIUnits) {
  Units(i_Units_SI);
  Layers({{16, 0, 30, 0, 0, 0, 0, 0, 0, 0, 0, 5000, 5000}});
  Pile(0.6, 30, 100);
  Depths({3.0});
  Print(0);
  ASSERT_FALSE(Failed());
  const std::vector<Record> plot = Records(Split(Plot_Text()));
  ASSERT_EQ(plot.size(), 19u);
  EXPECT_EQ(plot[1].label,
            "Line 7:  elastic subgrade p-y curve depth (m), no. p-y points on curve no. 1");
  for (int i = 1; i <= 17; ++i) {
    // Points are evenly spaced at 0.0125 D. The last one is 16 x 0.0125 x 0.6 = 0.12 m, where p =
    // 5000 x 0.6 x 0.12 = 360 kN/m.
    const double y = (i - 1) * 0.0125 * 0.6;
    EXPECT_EQ(plot[1 + i].label,
              "Line 8(" + std::to_string(i) + "): y(m),  p(kN/m),  for elastic subgrade");
    EXPECT_NEAR(Field(plot[1 + i].fields, 0), y, 1e-9);
    EXPECT_NEAR(Field(plot[1 + i].fields, 1), 5000 * 0.6 * y, 1e-6);
  }
  EXPECT_NE(Report_Text().find("p-y Curve for Elastic Subgrade"), std::string::npos);
}

TEST_F(PrintPassTest, DeferredCurvesStretchToTheEnvelopeAlongThePile) {
  Layers({{16, 0, 100, 0, 0, 0, 0, 0, 0, 0, 0, 10, 10}});
  Pile(1, 100, 10);
  const double batter = 30 * kPi / 180;
  SoilProfile.BatterAngle = batter;
  // Level ground, so the slope less the batter is minus the batter.
  SoilProfile.SlopeMinusBatter = -batter;
  // The envelope grows by 0.1 per unit of length along the pile axis, with node n at 10 (n - 1).
  for (int n = 1; n <= 11; ++n) LoadCaseResults.rd_Max_Deflection_Envelope(n) = 0.1 * (n - 1) * 10;
  Depths({30});
  OptionFlags.ExtendPYCurvesMaximumDisp = 1;
  int mode = 1;
  Compute_PY_Curves_At_Output_Depths(mode);
  EXPECT_EQ(Plot_Text(), "") << "placing the depths prints nothing";
  EXPECT_DOUBLE_EQ(NodeArrays.XV_at_Node(1), 30);
  // Output depths are vertical, while X runs along the battered pile: 30 / cos(30 degrees) =
  // 34.64.
  EXPECT_DOUBLE_EQ(NodeArrays.X_at_Node(1), 30 / std::cos(batter));
  // Mode 1 left the output depth in the node arrays, so the whole setup is built again before
  // printing.
  SetUp();
  Layers({{16, 0, 100, 0, 0, 0, 0, 0, 0, 0, 0, 10, 10}});
  Pile(1, 100, 10);
  SoilProfile.BatterAngle = batter;
  SoilProfile.SlopeMinusBatter = -batter;
  for (int n = 1; n <= 11; ++n) LoadCaseResults.rd_Max_Deflection_Envelope(n) = 0.1 * (n - 1) * 10;
  Depths({30});
  OptionFlags.ExtendPYCurvesMaximumDisp = 1;
  Print(2);
  ASSERT_FALSE(Failed());
  const std::vector<Record> plot = Records(Split(Plot_Text()));
  ASSERT_EQ(plot.size(), 19u);
  EXPECT_EQ(Trim_Right(plot[0].fields), "    1") << "elastic subgrade has one direction";
  // The last point has to reach the envelope at 34.64 along the pile, 3.464. Reading the envelope
  // at the vertical depth would give 3.0.
  EXPECT_NEAR(Field(plot[18].fields, 0), 0.1 * 30 / std::cos(batter), 1e-6);
}

TEST_F(PrintPassTest, DepthAboveTheGroundSurfaceIsANonFatalError) {
  Soft_Clay_Pile({120});
  // Puts the ground surface at 200 in, below the curve depth of 120 in, so there is no soil at
  // that depth.
  PileAnalysisState.XGroundSurface = 200;
  Print(0);
  EXPECT_EQ(RunState.ErrorStatus, 0);
  EXPECT_NE(Report_Text().find("**** Input Data Error No. 23 (This error is non-fatal) ****"),
            std::string::npos);
  const std::vector<Record> plot = Records(Split(Plot_Text()));
  ASSERT_EQ(plot.size(), 1u);
  EXPECT_EQ(Trim_Right(plot[0].fields), "  1.2000000E+02    0");
  EXPECT_EQ(plot[0].label, "Line 7:  p-y curve depth, no. p-y points");
}

TEST_F(PrintPassTest, AGeneratorErrorStopsThePrintPass) {
  // Hybrid liquefied sand refuses generic units; the elastic layer below prints nothing.
  Units(3);
  Layers({{9, 0, 50}, {16, 50, 100, 0, 0, 0, 0, 0, 0, 0, 0, 4, 4}});
  Pile(10, 100, 10);
  // One depth falls in each layer, so the elastic layer would print a curve if the pass went on
  // after the error.
  Depths({25, 75});
  Print(0);
  EXPECT_EQ(RunState.ErrorStatus, 193);
  // Other records are allowed; only a curve heading would show that a curve was printed.
  for (const Record& r : Records(Split(Plot_Text()))) {
    EXPECT_NE(r.label.substr(0, 6), "Line 7") << r.label;
  }
}

}  // namespace
}  // namespace tavro::soil_test
