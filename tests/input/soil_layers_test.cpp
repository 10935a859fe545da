/*
 * Feeds small SOIL LAYERS blocks as text through the whole input reader, then compares what landed
 * in the shared run records, or the status and report text when the block is refused. The tests
 * share one fixture that adds the block's header and END line, and the table-driven ones call
 * Fresh() before a reading so that a case doesn't start from the state of the one before. Points
 * count from 1, two to a layer, so layer a has its top at point 2a-1 and its bottom at 2a. The
 * last part walks the allowed range of the soil values up to the neighbouring double at either
 * end.
 */
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "control/run_data/errors.h"
#include "control/run_data/run_data.h"
#include "input/input.h"
#include "input/tokenizer.h"
#include "input_test_support.h"
#include "section/unit_bounds.h"

namespace tavro {
namespace {

using test::InputTest;

// The records are globals, so a test looks for its results in SoilProfile, SoilLayerIndex and
// UserPYCurves rather than in a returned object.
class SoilLayersTest : public InputTest {
 protected:
  // The text must begin with the layer count and end with a newline, because END is appended
  // directly after it. Read_Input_Data runs the full reader, so an error here ends in RunState and
  // the report as it would in a run.
  void Layers(const std::string& lines) {
    Use_Input("SOIL LAYERS\n" + lines + "END\n");
    Read_Input_Data();
  }
};

// Shows that a number in a given column of the value lines reaches the right table for that
// criterion, and that top and bottom aren't swapped: the two lines differ in the column under
// test.
TEST_F(SoilLayersTest, EachCriterionReadsItsOwnValuesAtTopAndBottom) {
  struct Case {
    int code;
    const char* top;  // values of the top and bottom lines
    const char* bottom;
    // A plain function pointer, which the lambdas below convert to because they capture nothing.
    // Point 1 is the top and 2 the bottom; kpy is kept per layer with separate top and bottom
    // accessors, so its lambdas translate k into one or the other.
    double& (*field)(int k);  // where one of the values is stored, by point
    double top_value, bottom_value;
  };
  // A criterion with several values to check has several rows with the same lines. For criterion 9
  // the line "110 12 50 0.01" is read once for 50, the residual strength, and once for 12, the
  // blow count. Codes 13, 17 and 18 have line formats of their own and are covered by the tests
  // further down.
  const Case cases[] = {
      {1, "110 200 0.02", "120 300 0.03", [](int k) -> double& { return SoilProfile.E50_Point(k); },
       0.02, 0.03},
      {2, "110 200 0.02 0.25", "120 300 0.03 0.5",
       [](int k) -> double& { return SoilProfile.J_Point(k); }, 0.25, 0.5},
      {3, "110 200 0.02 400", "120 300 0.03 500",
       [](int k) -> double& { return k == 1 ? SoilProfile.kpy_LayerTop(1) : SoilProfile.kpy_LayerBottom(1); },
       400, 500},
      {4, "110 200 0.02", "120 300 0.03", [](int k) -> double& { return SoilProfile.Cu_Point(k); },
       200, 300},
      {5, "110 200 0.02 400", "120 300 0.03 500",
       [](int k) -> double& { return SoilProfile.E50_Point(k); }, 0.02, 0.03},
      {6, "110 30 90", "120 35 95",
       [](int k) -> double& { return k == 1 ? SoilProfile.kpy_LayerTop(1) : SoilProfile.kpy_LayerBottom(1); },
       90, 95},
      {7, "110 30 90", "120 35 95", [](int k) -> double& { return SoilProfile.Phi_Point(k); }, 30,
       35},
      {8, "110", "120", [](int k) -> double& { return SoilProfile.Gamma_Point(k); }, 110, 120},
      {9, "110 12 50 0.01", "120 14 60 0.02",
       [](int k) -> double& { return SoilProfile.ResidualStrength_Point(k); }, 50, 60},
      {9, "110 12 50 0.01", "120 14 60 0.02",
       [](int k) -> double& { return SoilProfile.SPT_Point(k); }, 12, 14},
      {10, "140 500 7000 50 0.0005", "145 600 8000 60 0.0004",
       [](int k) -> double& { return SoilProfile.RQD_Point(k); }, 50, 60},
      {10, "140 500 7000 50 0.0005", "145 600 8000 60 0.0004",
       [](int k) -> double& { return k == 1 ? SoilProfile.kpy_LayerTop(1) : SoilProfile.kpy_LayerBottom(1); },
       7000, 8000},
      {11, "140 1500", "145 1600", [](int k) -> double& { return SoilProfile.Cu_Point(k); }, 1500,
       1600},
      {12, "110 2 10 20 30 40", "120 2 11 21 31 41",
       [](int k) -> double& { return SoilProfile.PMT_Point(k); }, 40, 41},
      {12, "110 2 10 20 30 40", "120 2 11 21 31 41",
       [](int k) -> double& { return SoilProfile.DMT_Point(k); }, 30, 31},
      {14, "100 25", "105 30", [](int k) -> double& { return SoilProfile.qc_Point(k); }, 25, 30},
      {15, "115 100 30 0.01 200", "118 120 32 0.02 250",
       [](int k) -> double& { return SoilProfile.Phi_Point(k); }, 30, 32},
      {15, "115 100 30 0.01 200", "118 120 32 0.02 250",
       [](int k) -> double& { return k == 1 ? SoilProfile.kpy_LayerTop(1) : SoilProfile.kpy_LayerBottom(1); },
       200, 250},
      {16, "110 300", "120 400", [](int k) -> double& { return SoilProfile.kElastic_Point(k); },
       300, 400},
  };
  for (const Case& c : cases) {
    Fresh();
    // For criterion 8 this builds "1\n8 0 10\n110\n120\n": the count, then code with top and
    // bottom depth, then the two value lines.
    Layers("1\n" + std::to_string(c.code) + " 0 10\n" + c.top + "\n" + c.bottom + "\n");
    // Stops at the first criterion that fails to read, since the comparisons below would then look
    // at values that were not stored.
    ASSERT_FALSE(Failed()) << c.code;
    EXPECT_EQ(SoilLayerIndex.i_SoilLayer_py_Type(1), c.code);
    EXPECT_EQ(c.field(1), c.top_value) << c.code;
    EXPECT_EQ(c.field(2), c.bottom_value) << c.code;
    // Criterion 12 is the one here with a field test number in its second column (2 in both
    // lines); for the others the index has to stay 0.
    EXPECT_EQ(SoilLayerIndex.i_FieldTest_Point(1), c.code == 12 ? 2 : 0);
    // std::stod stops at the first space, so "110 200 0.02" gives 110: the unit weight leads the
    // value line in these formats.
    EXPECT_EQ(SoilProfile.Gamma_Point(1), std::stod(c.top)) << c.code;
    EXPECT_EQ(SoilProfile.Gamma_Point(2), std::stod(c.bottom)) << c.code;
  }
}

TEST_F(SoilLayersTest, DepthsCountsAndGroundSurface) {
  // Criterion 1 doesn't read a friction angle, and point 3 is the top of the layer with code 18,
  // which has no value lines. Nothing in the input overwrites these two, so they vanish only if
  // the reader clears the tables.
  SoilProfile.Phi_Point(1) = 33;  // as an earlier call left them
  SoilProfile.Gamma_Point(3) = 51;
  Layers("2\n1 1.5 10\n110 200 0.02\n120 300 0.03\n18 10 30\n");
  ASSERT_FALSE(Failed());
  EXPECT_EQ(SoilProfile.i_Number_of_Layers, 2);
  EXPECT_EQ(SoilLayerIndex.i_Number_of_Soil_Points, 4);
  EXPECT_EQ(SoilLayerIndex.i_Number_of_Gamma_Points, 4);
  // The ground surface is the top of the first layer, which need not be at depth 0.
  EXPECT_EQ(PileAnalysisState.XGroundSurface, 1.5);
  // Depth 10 stands twice because the boundary is stored as the bottom of layer 1 (point 2) and
  // again as the top of layer 2 (point 3).
  const double depths[] = {1.5, 10, 10, 30};
  for (int k = 1; k <= 4; ++k) {
    EXPECT_EQ(SoilProfile.XSoil_Point(k), depths[k - 1]);
    EXPECT_EQ(SoilProfile.XGamma_Point(k), depths[k - 1]);
  }
  // A value the criterion does not read is a fresh process's, not an earlier call's.
  EXPECT_EQ(SoilProfile.Phi_Point(1), 0);
  EXPECT_EQ(SoilProfile.Gamma_Point(3), 0);
  EXPECT_EQ(Unread_Input(), "");  // the frozen soil layer read only its layer line
  EXPECT_NE(RunMsg_Text().find("Reading soil layering data\n"), std::string::npos);
}

// The two value lines disagree on rock type (12 and 30) and GSI (50 and 70). Point 2 must hold the
// top's 12 and 50, while Poisson's ratio and the mass modulus keep the bottom line's 0.3 and 6e5.
TEST_F(SoilLayersTest, MassiveRockKeepsTheTopRockTypeAndGsi) {
  Layers("1\n13 0 10\n160 5000 12 0.25 50 1e6 5e5\n165 6000 30 0.3 70 2e6 6e5\n");
  ASSERT_FALSE(Failed());
  EXPECT_EQ(SoilLayerIndex.i_RockType_Point(2), 12);
  EXPECT_EQ(SoilProfile.GSI_Point(2), 50);
  EXPECT_EQ(SoilProfile.Poisson_Point(2), 0.3);
  EXPECT_EQ(SoilProfile.Erm_Point(2), 6e5);
  EXPECT_EQ(SoilProfile.quRock_Point(1), 5000);
}

// A user curve begins with a line of unit weight and point count, followed by that many y-p pairs.
// The counts differ here (3 and 2), so a reader that used the top's count for the bottom curve
// would lose its place in the lines.
TEST_F(SoilLayersTest, UserCurvesReadTheirPointLinesInOrder) {
  Layers("1\n17 2 12\n110 3\n0 0\n0.5 100\n1.0 150\n120 2\n0 0\n2 300\n");
  ASSERT_FALSE(Failed());
  EXPECT_EQ(UserPYCurves.i_UserPY_Num_Points(1), 3);
  EXPECT_EQ(UserPYCurves.i_UserPY_Num_Points(2), 2);
  // Slot 0 of a curve holds its depth, 2 at the top and 12 at the bottom; the points themselves
  // start at slot 1.
  EXPECT_EQ(UserPYCurves.UserPY_P(1, 0), 2);
  EXPECT_EQ(UserPYCurves.UserPY_P(2, 0), 12);
  EXPECT_EQ(UserPYCurves.UserPY_Y(1, 3), 1.0);
  EXPECT_EQ(UserPYCurves.UserPY_P(1, 3), 150);
  EXPECT_EQ(UserPYCurves.UserPY_Y(2, 2), 2);
  EXPECT_EQ(UserPYCurves.UserPY_P(2, 2), 300);
  EXPECT_EQ(SoilProfile.Gamma_Point(2), 120);
}

// The status tells the kinds of refusal apart: 190 for a count beyond the table's size, 191 for a
// line that can't be read as the expected numbers, 193 for a value outside its rules.
TEST_F(SoilLayersTest, RefusedInput) {
  struct Case {
    const char* lines;
    int status;
    // A part of the report that must be present, so the user is told which value, line or layer
    // was refused.
    const char* text;
  };
  // The limits are tried one step beyond: 41 layers, and 50 curve points where the report names
  // 49. For layer order, the case "16 40 55" below a layer ending at 55 is refused although 55
  // exceeds its own top of 40, because the comparison is with the bottom of the layer above. The
  // bottom of 1e-308 is a positive number, so a mere test for zero or negative depths would let it
  // through.
  const Case cases[] = {
      {"0\n", 193, "number of soil layers"},
      {"-1\n", 193, "number of soil layers"},
      {"41\n", 190, "41"},
      {"1\n19 0 10\n", 193, "19"},
      {"1\n20 0 10\n", 193, "criterion"},
      {"1\n0 0 10\n", 193, "criterion"},
      {"1\n17 0 10\n110 50\n", 190, "49"},
      {"1\n17 0 10\n110 1\n0 0\n", 193, "at least 2"},
      {"1\n17 0 10\n110 2\n0.1 0\n1 5\n", 193, "0.1"},
      {"1\n17 0 10\n110 2\n0 0\n0 5\n", 193,
       "the value 0 is not allowed for the deflection y of a user p-y point 2 at the top of layer "
       "1 (0 at the first point, rising from point to point)"},
      {"1\n1 0 10\n110 200\n", 191, "END"},  // the read goes on to the END line
      {"1\n1 0 10\n110 200 0.02\n120 x 0.03\n", 191, "120 x 0.03"},
      {"1\n1 0 ten\n", 191, "1 0 ten"},
      {"2\n1 0 10\n110 200 0.02\n120 300 0.03\n", 191, "SOIL LAYERS"},
      // A bottom not below the layer's top (for a lower layer, the bottom of
      // the layer above).
      {"3\n16 0 20\n1 2\n3 4\n16 20 10\n1 2\n3 4\n16 10 70\n1 2\n3 4\n", 193, "layer 2"},
      {"2\n16 0 55\n1 2\n3 4\n16 55 1e-308\n1 2\n3 4\n", 193, "layer 2"},
      {"2\n16 0 55\n1 2\n3 4\n16 40 55\n1 2\n3 4\n", 193, "layer 2"},
      {"1\n16 5 5\n1 2\n3 4\n", 193, "layer 1"},
      {"1\n16 5 -5\n1 2\n3 4\n", 193, "layer 1"},
  };
  for (const Case& c : cases) {
    Fresh();
    Layers(c.lines);
    EXPECT_EQ(RunState.ErrorStatus, c.status) << c.lines;
    EXPECT_NE(Report_Text().find(c.text), std::string::npos) << c.lines;
  }
}

TEST_F(SoilLayersTest, ARefusedCodeOrCountIsNotStored) {
  // A nonzero leftover makes the outcome clear: 1 would mean the old code stayed, 25 that the
  // refused one was stored, and 0 that the slot was cleared.
  SoilLayerIndex.i_SoilLayer_py_Type(1) = 1;
  UserPYCurves.i_UserPY_Num_Points(1) = 3;
  // Neither the refused value nor what an earlier call left stays.
  Layers("1\n25 0 10\n");
  EXPECT_EQ(RunState.ErrorStatus, 193);
  EXPECT_EQ(SoilLayerIndex.i_SoilLayer_py_Type(1), 0);
  Fresh();
  // Planted anew after Fresh(), so that the 0 checked below must come from the reading itself.
  UserPYCurves.i_UserPY_Num_Points(1) = 3;
  // 60 points are more than a curve holds; a count stored before its check would let later loops
  // run past the table.
  Layers("1\n17 0 10\n110 60\n");
  EXPECT_EQ(RunState.ErrorStatus, 190);
  EXPECT_EQ(UserPYCurves.i_UserPY_Num_Points(1), 0);
}

// The largest accepted count, the counterpart of the refused 41 above.
TEST_F(SoilLayersTest, FortyLayersFitTheTables) {
  std::string lines = "40\n";
  // Layer a spans a-1 to a, so the bottom of layer 40 is point 80 at depth 40, with the modulus 4
  // from its second value line.
  for (int a = 1; a <= 40; ++a) lines += "16 " + std::to_string(a - 1) + " " + std::to_string(a) + "\n1 2\n3 4\n";
  Layers(lines);
  EXPECT_FALSE(Failed());
  EXPECT_EQ(SoilProfile.i_Number_of_Layers, 40);
  EXPECT_EQ(SoilProfile.XSoil_Point(80), 40);
  EXPECT_EQ(SoilProfile.kElastic_Point(80), 4);
}

}  // namespace
}  // namespace tavro

namespace tavro {
namespace {

// Every row of the soil domain table at its ends, in both unit systems: a
// floor is one physical value in both (0.001 pcf, 1 pcf, 1 kPa). The end,
// the figure the guide and the refusal print for it and the next double
// inside it are read whole, the next double beyond it is refused naming it as
// written and the printed figure. `layer` is the layer's lines
// after the count, with V where the value goes (at the top and the bottom of the layer).
struct SoilEnds {
  // Must match the reader's wording exactly, since it is searched for right after "is not allowed
  // for" in the report.
  const char* what;
  const char* layer;
  double smallest, largest;        // US customary: 0 or infinity where there is no end
  double smallest_si, largest_si;  // SI
};

// Infinity, used below as the direction that makes std::nextafter step upwards.
const double kNone = HUGE_VAL;
// The friction angle must stay below 90, so its largest allowed value is the last double before
// it; one step further up is exactly 90, which is refused.
const double kBelowRightAngle = std::nextafter(90.0, 0.0);
const double kOneKPa = 1 / kKiloPascalsPerPsi;  // psi: the rock moduli's floor

// A quantity read by several criteria has a row for several of them, as the subgrade modulus k has
// for 3, 5, 15, 6 and 7, and its limits may differ: the unit weight's floor is 1e-3 pcf under
// criterion 1 but 1 pcf under criterion 6. Its SI ceiling is a round 1570, not the converted 1e4
// pcf, which is about 1570.9. The other numbers on a line are fillers that must be acceptable in
// both unit systems, or the refusal would name the wrong value.
const SoilEnds kSoilEnds[] = {
    {"the effective unit weight", "1 0 10\nV 400 0.02\nV 1000 0.02\n", 1e-3, 1e4,
     1e-3 * kKiloNewtonsPerCubicMetrePerPcf, 1570},
    {"the effective unit weight", "6 0 10\nV 34 0\nV 36 0\n", 1, 1e4,
     kKiloNewtonsPerCubicMetrePerPcf, 1570},
    {"the undrained cohesion", "4 0 10\n60 V 0.005\n60 V 0.004\n", 0, 1e20, 0, 1e20},
    {"the cohesion of cemented c-phi soil", "15 0 10\n70 V 35 0 0\n70 V 36 0 0\n", 0, 1e17, 0,
     1e17},
    {"the uniaxial compressive strength of the rock", "11 0 10\n80 V\n80 V\n", 0, 1e20, 0, 1e20},
    {"the friction angle", "6 0 10\n60 V 0\n60 V 0\n", 0, kBelowRightAngle, 0, kBelowRightAngle},
    {"Epsilon-50", "1 0 10\n50 400 V\n50 1000 V\n", 1e-6, 1, 1e-6, 1},
    {"Epsilon-50", "9 0 10\n60 8 0 V\n60 14 0 V\n", 1e-6, 1, 1e-6, 1},
    {"the J factor", "2 0 10\n50 400 0.02 V\n50 1000 0.02 V\n", 0, 1e20, 0, 1e20},
    {"the subgrade modulus k", "3 0 10\n60 2000 0.005 V\n60 3000 0.004 V\n", 0, 1e11, 0, 1e11},
    {"the subgrade modulus k", "5 0 10\n60 2000 0.005 V\n60 3000 0.004 V\n", 0, 1e11, 0, 1e11},
    {"the subgrade modulus k", "15 0 10\n70 1000 35 0 V\n70 1200 36 0 V\n", 0, 1e11, 0, 1e11},
    {"the subgrade modulus k", "6 0 10\n60 34 V\n60 36 V\n", 0, 1e11, 0, 1e11},
    {"the subgrade modulus k", "7 0 10\n60 34 V\n60 36 V\n", 0, 1e11, 0, 1e11},
    {"the initial modulus of the rock", "10 0 10\n70 300 V 30 0.0002\n70 400 V 40 0.0002\n",
     kOneKPa, 1e11, 1, 1e11},
    {"the SPT blow count", "9 0 10\n60 V 0 0\n60 V 0 0\n", 0, 1e20, 0, 1e20},
    {"the residual strength", "9 0 10\n60 8 V 0\n60 14 V 0\n", 0, 1e20, 0, 1e20},
    {"the SPT N60", "12 0 10\n60 1 V 0 0 0\n60 1 V 0 0 0\n", 0, 1e20, 0, 1e20},
    {"the cone tip resistance", "12 0 10\n60 2 0 V 0 0\n60 2 0 V 0 0\n", 0, 1e20, 0, 1e20},
    {"the dilatometer modulus", "12 0 10\n60 3 0 0 V 0\n60 3 0 0 V 0\n", 0, 1e20, 0, 1e20},
    {"the pressuremeter modulus", "12 0 10\n60 4 0 0 0 V\n60 4 0 0 0 V\n", 0, 1e20, 0, 1e20},
    {"the uniaxial compressive strength of massive rock",
     "13 0 10\n80 V 20 0.25 50 1000000 0\n80 V 20 0.25 50 1000000 0\n", 0, 1e20, 0, 1e20},
    {"the GSI", "13 0 10\n80 5000 20 0.25 V 1000000 0\n80 5000 20 0.25 V 1000000 0\n", 0, 100, 0,
     100},
    {"the intact rock modulus", "13 0 10\n80 5000 20 0.25 50 V 0\n80 5000 20 0.25 50 V 0\n",
     kOneKPa, 1e20, 1, 1e20},
    {"the rock mass modulus",
     "13 0 10\n80 5000 20 0.25 50 1000000 V\n80 5000 20 0.25 50 1000000 V\n", kOneKPa, 1e20, 1,
     1e20},
    {"the cone tip resistance of loess", "14 0 10\n60 V\n60 V\n", 0, 1e20, 0, 1e20},
    {"the elastic subgrade modulus", "16 0 10\n60 V\n60 V\n", 0, 1e20, 0, 1e20},
    {"the deflection y of a user p-y point", "17 0 10\n60 2\n0 0\nV 5\n60 2\n0 0\nV 5\n", 0, 1e20,
     0, 1e20},
    {"the soil resistance p of a user p-y point", "17 0 10\n60 2\n0 0\n1 V\n60 2\n0 0\n1 V\n", 0,
     1e20, 0, 1e20},
};

// Puts v in place of each capital V, so a layer text may not use that letter otherwise. With("60
// V\n60 V\n", 0.5) gives "60 0.5\n60 0.5\n".
std::string With(const char* layer, double v) {
  char text[40];
  // 17 significant digits bring back the same double when read. With fewer, the value just below
  // 90 (89.999999999999986) could print as 90 and the probes beside an end would merge with the
  // end.
  std::snprintf(text, sizeof text, "%.17g", v);
  std::string out;
  for (const char* c = layer; *c != '\0'; ++c) {
    if (*c == 'V') {
      out += text;
    } else {
      out += *c;
    }
  }
  return out;
}

TEST_F(SoilLayersTest, EveryRowsEndsAsWrittenInBothUnitSystems) {
  for (const SoilEnds& e : kSoilEnds) {
    for (const bool si : {false, true}) {
      const double smallest = si ? e.smallest_si : e.smallest;
      const double largest = si ? e.largest_si : e.largest;
      struct Probe {
        double v;
        bool allowed;
      };
      // The upper end, its inner neighbour and its outer neighbour; only the last is refused.
      std::vector<Probe> probes = {{largest, true},
                                   {std::nextafter(largest, 0.0), true},
                                   {std::nextafter(largest, kNone), false}};
      // A printed figure has to be typeable as a valid value. The friction angle is left out
      // because rounding its end up would give 90, which is itself refused.
      if (largest != kBelowRightAngle) probes.push_back({Bound_Figure(largest, false), true});
      // A floor of 0 gets no probes: stepping from 0 towards 0 stays at 0, so there would be no
      // value beyond it.
      if (smallest > 0) {
        probes.push_back({smallest, true});
        probes.push_back({Bound_Figure(smallest, true), true});
        probes.push_back({std::nextafter(smallest, kNone), true});
        probes.push_back({std::nextafter(smallest, 0.0), false});
      }
      for (const Probe& p : probes) {
        SCOPED_TRACE(std::string(e.what) + (si ? " SI " : " US ") + With("V", p.v));
        Fresh();
        RunOptions.IUNITS = si ? i_Units_SI : i_Units_USCS;
        Layers("1\n" + With(e.layer, p.v));
        if (p.allowed) {
          EXPECT_EQ(RunState.ErrorStatus, 0) << Report_Text();
          continue;
        }
        EXPECT_EQ(RunState.ErrorStatus, 193);
        // The number must come back as it was written, not rounded to the limit it just missed.
        EXPECT_NE(Report_Text().find("the value " + Value_As_Written(p.v) + " is not allowed for " +
                                     e.what),
                  std::string::npos)
            << Report_Text();
        // A refused probe lies one step outside one of the two ends, so comparing with the floor
        // tells which. For Epsilon-50, a value just under 1e-6 selects 1e-6 and one just over 1
        // selects 1.
        const double end = p.v < smallest ? smallest : largest;
        if (end != kBelowRightAngle) {
          // The second argument of Bound_Figure marks a lower end, matching the calls that built
          // the probes.
          EXPECT_NE(Report_Text().find(Bad_Value_Text(Bound_Figure(end, p.v < smallest))),
                    std::string::npos)
              << Report_Text();
        }
      }
    }
  }
}

}  // namespace
}  // namespace tavro
