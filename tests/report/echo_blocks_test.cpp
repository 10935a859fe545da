// Single blocks of the input echo: the edge cases that matter and the mends
// that keep unsound input from indexing outside a table or printing garbage.
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "echo_fixtures.h"
#include "report/echo.h"
#include "report/report.h"
#include "report/rock_types.h"
#include "report_fixture.h"

namespace tavro {
namespace {

// Adds nothing to ReportTest; it gives the echo tests a suite name of their own.
class EchoBlockTest : public test::ReportTest {};

struct RockCase {
  int code;
  const char* line;  // expected rock type line ("" for none)
  double mi;         // stored mi
};

TEST_F(EchoBlockTest, RockTypeLineAndStoredMi) {
  // The codes sample the named rocks and both ends of the user-defined range. The last two rows
  // fit mi = code - 39: 43 gives 4 and 71 gives 32.
  const RockCase cases[] = {
      {1, "   The rock type is (sedimentary) anhydrite, Hoek-Brown Material Constant mi = 12\n",
       12},
      {35, "   The rock type is (igneous) granite, Hoek-Brown Material Constant mi = 32\n", 32},
      {39, "   The rock type is (igneous) perioditite, Hoek-Brown Material Constant mi = 25\n", 25},
      {43, "   The rock type is (unclassified) User-defined Hoek-Brown Material Constant mi = 4\n",
       4},
      {71, "   The rock type is (unclassified) User-defined Hoek-Brown Material Constant mi = 32\n",
       32},
  };
  for (const RockCase& c : cases) {
    // Empties the report so that the exact comparison below sees the line of this case only.
    Restart_Report();
    // -1 is no valid mi, so any point that still holds it was not written.
    HoekBrownIndex.mi_Point.Fill(-1);
    // Layer L owns points 2L - 1 and 2L. Layer 2 therefore reads its rock code at point 3 and
    // stores mi at points 3 and 4, while point 5 belongs to layer 3 and must keep its -1.
    SoilLayerIndex.i_RockType_Point(3) = c.code;
    Store_Rock_Type_mi(2);
    EXPECT_EQ(Out(), c.line) << c.code;
    EXPECT_EQ(HoekBrownIndex.mi_Point(3), c.mi) << c.code;
    EXPECT_EQ(HoekBrownIndex.mi_Point(4), c.mi) << c.code;
    EXPECT_EQ(HoekBrownIndex.mi_Point(5), -1) << c.code;
  }
  // Two massive-rock layers keep their own values.
  Restart_Report();
  // Relies on the last loop case, code 71, having left 32 at point 3. Storing layer 1 must not
  // disturb it, so a new Fill before this point would break the last check.
  SoilLayerIndex.i_RockType_Point(1) = 10;
  Store_Rock_Type_mi(1);
  EXPECT_EQ(HoekBrownIndex.mi_Point(1), 17);
  EXPECT_EQ(HoekBrownIndex.mi_Point(3), 32);
}

TEST_F(EchoBlockTest, RockTypeOutsideTheTableIsError93AndTakesNoEarlierMi) {
  // The codes lie just below and just above the table range of 1 to 71, and well below zero.
  for (int code : {0, 72, -5}) {
    // Without this reset, the error status raised by one code would satisfy the check for the
    // next.
    Reset_To_Fresh_Process_State();
    HoekBrownIndex.mi_Point(1) = 28;  // left by an earlier run
    SoilLayerIndex.i_RockType_Point(1) = code;
    Store_Rock_Type_mi(1);
    // Runtime error 93 is stored as 193, and error 90 further down as 190.
    EXPECT_EQ(RunState.ErrorStatus, 193) << code;
    // The second point stays at its reset value; the old 28 at the first point must not be copied
    // into it.
    EXPECT_EQ(HoekBrownIndex.mi_Point(2), 0) << code;
  }
}

TEST_F(EchoBlockTest, FortyLayersStayInsideTheLayerTable) {
  test::Fill_US_Example();
  auto& s = SoilProfile;
  // 40 is the largest count accepted; the next test shows that 41 raises an error.
  s.i_Number_of_Layers = 40;
  // Each layer is given a top half a unit above the bottom of the layer before it, so the printing
  // code has tops to correct. Layer 39 ends at 39.5, while layer 40 is given a top of 39.
  for (int L = 1; L <= 40; ++L) test::Set_Layer(L, 6, L - 1, L + 0.5, 60, 60);
  // A marker in the slot after the last layer. If the top correction ran one layer too far, it
  // would overwrite the -7.
  s.XLayerTop(41) = -7;
  PileSections.PileLength = 40;
  Print_Soil_Layers();
  EXPECT_EQ(RunState.ErrorStatus, 0);
  // Printing also changes the profile: the top of layer 40 moves from 39 to the bottom of layer
  // 39.
  EXPECT_EQ(s.XLayerTop(40), 39.5);
  EXPECT_EQ(s.XLayerTop(41), -7);  // no layer below the last
  EXPECT_NE(Out().find("Layer 40 is sand"), std::string::npos);
}

TEST_F(EchoBlockTest, LayersOverTheTableCapacityAreError90) {
  // No layer data is filled in, so the count alone has to raise the error.
  SoilProfile.i_Number_of_Layers = 41;
  Print_Soil_Layers();
  EXPECT_EQ(RunState.ErrorStatus, 190);
}

TEST_F(EchoBlockTest, NoLayerOmitsTheLowestLayerLine) {
  test::Fill_US_Example();
  // The rest of the example stays in place; with no layer there is no last bottom depth to report.
  SoilProfile.i_Number_of_Layers = 0;
  Print_Soil_Layers();
  EXPECT_EQ(Out().find("Depth of the lowest soil layer"), std::string::npos);
}

TEST_F(EchoBlockTest, FrozenSoilLayerHasNoBlockAndBlankCaptions) {
  test::Fill_US_Example();
  SoilProfile.i_Number_of_Layers = 2;
  // Criterion 18 gets no descriptive block, but its unit weight rows are still printed with an
  // empty name.
  SoilLayerIndex.i_SoilLayer_py_Type(2) = 18;
  Print_Soil_Layers();
  const std::string out = Out();
  EXPECT_EQ(out.find("Layer 2 "), std::string::npos);
  // The blanks are a gap of 5, a name column of 19 and a gap of 3. The depth reads 10 and not the
  // 10.5 of the fixture, because the top has been moved to the bottom of the clay.
  EXPECT_NE(out.find("\n  2" + std::string(5 + 19 + 3, ' ') + "   10.0000"), std::string::npos)
      << out;
  // The row for the layer bottom has no layer number, so its blank part starts 3 columns earlier:
  // 3 + 5 = 8.
  EXPECT_NE(out.find("\n" + std::string(8 + 19 + 3, ' ') + "   30.0000"), std::string::npos);
}

TEST_F(EchoBlockTest, NotFiniteValuesPrintInTheirForms) {
  test::Fill_US_Example();
  // Infinity keeps its sign and its column width in print, while the NaN shear capacity below is
  // expected as 0.0000.
  PileSection(1).SectionLength = std::numeric_limits<double>::infinity();
  PileSection(1).ShearCapacity = std::numeric_limits<double>::quiet_NaN();
  PileSection(2).ElasticModulus = -std::numeric_limits<double>::infinity();
  Print_Pile_Sections();
  const std::string out = Out();
  EXPECT_NE(out.find("   Length of section                                   =          Inf ft\n"),
            std::string::npos)
      << out;
  EXPECT_NE(out.find("   Shear capacity of section                           =       0.0000 lbs"),
            std::string::npos);
  EXPECT_NE(out.find("=         -Inf psi\n"), std::string::npos);
}

TEST_F(EchoBlockTest, CurrentSectionStaysASectionNumber) {
  PileSections.i_Number_of_Sections = 20;
  for (int s = 1; s <= 20; ++s) PileSection(s).SectionType = 4;
  Print_Pile_Sections();
  // After the loop over the sections the shared number must be the last section, 20, and not the
  // 21 a loop counter ends on. Later code uses it as an index.
  EXPECT_EQ(RunState.i_Current_Section, 20);
  EXPECT_NE(Out().find("   Section 20 is a steel pipe pile\n"), std::string::npos);
}

// The text needs to occur only somewhere in the output, so each case lists just the lines that set
// its type apart.
struct SectionCase {
  int type;
  int aisc_code;
  const char* text;
};

TEST_F(EchoBlockTest, SectionDescriptionsByType) {
  const SectionCase cases[] = {
      {0, 0, "   Section 1 is a rectangular concrete pile\n   Length of section"},
      {8, 0,
       "   Pile Width                                          =     2.000000 in\n"
       "   Void Diameter                                       =     3.000000 in\n"
       "   Corner Chamfer                                      =     4.000000 in\n"},
      {14, 0,
       "   Section type                                        = Micropile\n"
       "   Length of section                                   =    10.000000 ft\n"
       "   Section Width                                       =     2.000000 in\n\n\n\n"},
      {16, 0,
       "   Section 1 is a H weak axis steel pile\n   Length of section                  "
       "                 =    10.000000 ft\n   Pile width                                 "
       "         =     6.000000 in\n"},
      {18, 12, "   Section 1 is a AISC pipe steel pile\n"},
      {19, 0, "Pile Section No. 1:\n\n\n\n\n"},
  };
  for (const SectionCase& c : cases) {
    // Starts each case from clean data; a dimension left by the case before could otherwise hide a
    // missing one.
    Reset_To_Fresh_Process_State();
    test::ReportTest::Units(1);
    Restart_Report();
    PileSections.i_Number_of_Sections = 1;
    auto& s = PileSection(1);
    s.SectionType = c.type;
    s.AISC_TypeCode = c.aisc_code;
    s.SectionLength = 10;
    // The dimensions all differ, so a printed number tells which field it came from. The weak-axis
    // H pile, type 16, must show a width of 6, which is ShapeDepth and not the 5 of ShapeWidth.
    s.SectionDiameter = 2;
    s.VoidDiameter = 3;
    s.CornerChamfer = 4;
    s.ShapeWidth = 5;
    s.ShapeDepth = 6;
    PilePropertyTable.i_Num_PileProp_Points = 2;
    PilePropertyTable.PileProp_Width(1) = PilePropertyTable.PileProp_Width(2) = 2;
    Print_Pile_Sections();
    const std::string out = Out();
    EXPECT_NE(out.find(c.text), std::string::npos) << c.type << "\n" << out;
  }
}

TEST_F(EchoBlockTest, ElasticPlasticSectionShowsItsStiffnessAndShearLines) {
  PileSections.i_Number_of_Sections = 1;
  auto& s = PileSection(1);
  s.SectionType = 12;
  s.ElasticShape = 1;
  s.ElasticModulus = 29000000;
  // 29000000 * 100 = 2.9E+09, the stiffness expected at both ends.
  s.InertiaTop = s.InertiaBottom = 100;
  s.ShearCapacity = 0;
  // A zero capacity at the top makes the bottom line print zero too, although 500 is stored here.
  s.ShearCapacityBottom = 500;
  // Print_Elastic_Section takes its section from this shared number, so a test that calls it
  // directly has to set it first.
  RunState.i_Current_Section = 1;
  Print_Elastic_Section();
  const std::string out = Out();
  EXPECT_NE(
      out.find("   Top Elastic Bending Stiffness                       =   2.9000E+09 lbs-in^2\n"
               "   Bot Elastic Bending Stiffness                       =   2.9000E+09 lbs-in^2\n"
               "   Shear Capacity at top of section                    =       0.0000 lbs\n"
               "   Shear Capacity at bottom of section                 =       0.0000 lbs\n"),
      std::string::npos)
      << out;
}

// Each change spoils one condition of a curve set that is otherwise bilinear. The lambdas must
// capture nothing, or they would not convert to this function pointer.
struct BilinearCase {
  const char* name;
  void (*change)(PileSection_t&);
  bool bilinear;
};

TEST_F(EchoBlockTest, BilinearDecisionOfUserCurves) {
  const BilinearCase cases[] = {
      {"three points flat after yield", [](PileSection_t&) {}, true},
      {"a fourth point", [](PileSection_t& s) { s.NumInputPoints(2) = 4; }, false},
      {"moments 2 and 3 differ", [](PileSection_t& s) { s.InputMoment(3, 1) += 1; }, false},
      {"first moment not zero", [](PileSection_t& s) { s.InputMoment(1, 2) = 1; }, false},
      {"zero curvature at point 2", [](PileSection_t& s) { s.InputCurvature(2, 1) = 0; }, false},
      {"curvature 2 not below 3",
       [](PileSection_t& s) { s.InputCurvature(2, 1) = s.InputCurvature(3, 1); }, false},
      {"given as moment and EI",
       [](PileSection_t& s) {
         // Switches the input from curvature to EI. Moments 2 and 3 are equal and EI is constant,
         // so M / EI comes out the same at both points, 500 / 1e6 = 0.0005 for the first curve,
         // and the curvature no longer increases.
         s.b_InputCurvature = false;
         s.b_InputEI = true;
         for (int t = 1; t <= 2; ++t)
           for (int j = 1; j <= 3; ++j) s.InputEI(j, t) = 1e6;
       },
       false},
      {"no curves", [](PileSection_t& s) { s.NumInputThrusts = 0; }, false},
  };
  for (const BilinearCase& c : cases) {
    Reset_To_Fresh_Process_State();
    test::ReportTest::Units(2);
    test::Fill_SI_Example();
    c.change(PileSection(2));
    // Presets the flag to the wrong answer, so the check passes only if the printing code really
    // writes it.
    PileSection(2).b_BilinearMCurves = !c.bilinear;
    RunState.i_Current_Section = 2;
    Print_User_Bending_Section();
    EXPECT_EQ(PileSection(2).b_BilinearMCurves, c.bilinear) << c.name;
    EXPECT_EQ(RunState.ErrorStatus, 0) << c.name;
  }
  // Curves of moment and EI get their curvature completed.
  Reset_To_Fresh_Process_State();
  test::Fill_SI_Example();
  auto& s = PileSection(2);
  s.b_InputCurvature = false;
  s.b_InputEI = true;
  for (int j = 1; j <= 3; ++j) s.InputEI(j, 1) = 1e6;
  // EI is given for the first curve only; a second curve would be divided by an EI of zero.
  s.NumInputThrusts = 1;
  RunState.i_Current_Section = 2;
  Print_User_Bending_Section();
  // The fixture had left 0.002 here, so this value shows that the curvature was computed anew as M
  // / EI. The exact comparison holds because both sides are the same division.
  EXPECT_EQ(s.InputCurvature(2, 1), 500.0 / 1e6);
  EXPECT_EQ(s.InputCurvature(1, 1), 0.0);
}

struct UnitWeightCase {
  int iunits;
  int code2;        // criterion of layer 2 (layer 1 is soft clay)
  double g1, g2;    // unit weights of layers 1 and 2 (both points)
  const char* msg;  // expected in the runtime message file ("" for nothing)
  const char* out;  // expected in the report ("" for nothing)
};

TEST_F(EchoBlockTest, EffectiveUnitWeightChecks) {
  // The limits themselves already count as outside: 20 pcf is reported and 20.01 is not; 22 kN/m3
  // is reported and 21.99 is not. Rock has its own limits of 50 and 150 pcf, which is why 140
  // passes in a rock layer but 150 does not.
  const UnitWeightCase cases[] = {
      {1, 1, 20, 50, "20 pcf or 140 pcf.\n\nThis data may be erroneous.",
       "The minimum input value, in layer   1, for effective unit weight = 20.00 pcf\n\n"},
      {1, 1, 20.01, 139.99, "", ""},
      {1, 1, 50, 50, "", ""},
      {2, 1, 10, 22, "3.15 kN/m3 to 22 kN/m3.\nThe input data may be erroneous.",
       "The maximum input value, in layer   2, for effective unit weight = 22.00 kN/m3\n\n"},
      {2, 1, 10, 21.99, "", ""},
      {1, 10, 60, 140, "", ""},  // a rock layer of 140 pcf is within the rock limits
      {1, 13, 60, 150, "50 pcf or 150 pcf.", "effective unit weight of rock"},
      {3, 10, 60, 60, "Values of effective unit weight cannot be checked because \n",
       "generic units have been selected.\n\n"},
  };
  for (const UnitWeightCase& c : cases) {
    Reset_To_Fresh_Process_State();
    Restart_Report();
    // The check writes to two outputs, the message file and the report, and both must be empty
    // before each case.
    Restart_Msg();
    RunOptions.IUNITS = c.iunits;
    SoilProfile.i_Number_of_Layers = 2;
    test::Set_Layer(1, 1, 0, 10, c.g1, c.g1);
    test::Set_Layer(2, c.code2, 10, 20, c.g2, c.g2);
    // The table uses only criteria 1, 10 and 13, so these get names of their own and the rest
    // share one.
    for (int k = 1; k <= 20; ++k) {
      SoilCriterionNames.c_Soil_Criterion_Name(k).Set(k == 1    ? "SoftClay"
                                                      : k == 10 ? "WeakRock"
                                                      : k == 13 ? "MassRock"
                                                                : "Sand");
    }
    Check_Effective_Unit_Weights();
    const std::string out = Out(), msg = Msg();
    // An empty message means that the check must stay silent in both outputs.
    if (std::string(c.msg).empty()) {
      EXPECT_EQ(msg, "") << c.g1 << " " << c.g2;
      EXPECT_EQ(out, "");
    } else {
      EXPECT_NE(msg.find(c.msg), std::string::npos) << msg;
      EXPECT_NE(out.find(c.out), std::string::npos) << out;
    }
  }
}

TEST_F(EchoBlockTest, DateLineAndBannerColumns) {
  Write_Date_Line(2026, 3, 7, 9, 5, 0);
  // There is no month 13. The call must leave no date text, so the two lines after the first date
  // are expected empty.
  Write_Date_Line(2026, 13, 7, 9, 5, 0);
  RunFiles.c_Version_Text.Set("1.2.3");
  Print_Report_Banner();
  const auto lines = test::Split_Lines(Out());
  // The checks below read up to index 5, so fewer than six lines must end the test here.
  ASSERT_GE(lines.size(), 6u);
  EXPECT_EQ(lines[0], std::string(15, ' ') + "Date:  March 7, 2026" + std::string(15, ' ') +
                          "Time:   9:05:00");
  EXPECT_EQ(lines[1], "");
  EXPECT_EQ(lines[2], "");
  EXPECT_EQ(lines[3], std::string(80, '='));
  EXPECT_EQ(lines[5], std::string(24, ' ') + "Tavro for Windows, Version 1.2.3");
}

TEST_F(EchoBlockTest, PileHeadLoadRowsByTypeAndLayout) {
  test::Fill_SI_Example();
  Units(2);
  LoadCases.i_Number_of_Load_Cases = 3;
  // The count includes this third case, but its type matches no row layout, so it has to be
  // skipped without a row.
  LoadCases.i_Load_Type(3) = 9;  // no row
  Print_Pile_Head_Loads();
  const std::string out = Out();
  EXPECT_NE(out.find("   1     4     y =     0.025000 m     M =       0.0000 m-kN       "
                     "500.000000000          N.A.               Yes\n"),
            std::string::npos)
      << out;
  EXPECT_EQ(out.find("\n   3 "), std::string::npos);
}

TEST_F(EchoBlockTest, DistributedLoadsOfIndividualCases) {
  OptionFlags.b_UseDistributedLoading_ALL = true;
  LoadCases.i_Number_of_Load_Cases = 2;
  auto& d = DistributedLoads;
  d.i_DistLoad_Points(1) = 2;  // (0, 0), (0, 0): left out
  d.i_DistLoad_Points(2) = 2;
  // Indices are load case, then point. The first point of case 2 stays at (0, 0), and one nonzero
  // point is enough for the table to be printed.
  d.rd_DistLoad_Depth(2, 2) = 10;
  d.rd_DistLoad_Value(2, 2) = 5;
  Print_Distributed_Loads();
  const std::string out = Out();
  EXPECT_EQ(out.find("for Load Case 1 "), std::string::npos);
  EXPECT_NE(out.find("Distributed lateral load intensity for Load Case 2 defined using 2 points\n\n"
                     "Point           Depth X            Dist. Load\n"),
            std::string::npos)
      << out;
  EXPECT_NE(out.find("  2              10.000               5.000\n"), std::string::npos);

  Restart_Report();
  // Case 1 still holds its two zero points from above, so now neither case has a table and only
  // the two line ends remain.
  d.i_DistLoad_Points(2) = 0;
  Print_Distributed_Loads();
  EXPECT_EQ(Out(), "\n\n");
}

TEST_F(EchoBlockTest, SoilSummaryColumnsFollowTheCriteriaOfTheProfile) {
  test::Fill_US_Example();
  // Layers 2 and 3 keep their data in the arrays, but with a count of one their columns, such as
  // the friction angle, must not appear.
  SoilProfile.i_Number_of_Layers = 1;  // the soft clay alone: cohesion and E50
  Print_Soil_Property_Summary();
  const auto lines = test::Split_Lines(Out());
  ASSERT_GE(lines.size(), 8u);
  EXPECT_EQ(lines[6],
            "Layer         Soil Type          Layer      Effective    Cohesion        "
            "E50      ");
  EXPECT_EQ(lines[9],
            "-----   -------------------   ----------   ----------   ----------   "
            "----------   ");
}

}  // namespace
}  // namespace tavro
