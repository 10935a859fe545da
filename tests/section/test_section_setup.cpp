// The per-section set-up: classification of every section type, the
// all-steel constants, the working geometry and materials, and the refusals.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "control/run_data/run_data.h"
#include "section/section.h"
#include "section/section_fixture.h"
#include "section/section_kinds.h"

namespace tavro {
namespace {

using section_test::SectionTest;

// Kind numbers run from 1 to 17, so 0 and 18 are the nearest values outside the table; both must
// give an empty name instead of reading past its ends.
TEST(SectionKindTable, NamesAndClassesOfTheSeventeenKinds) {
  EXPECT_EQ(Pile_Section_Kind_Name(1), "Square Pile");
  EXPECT_EQ(Pile_Section_Kind_Name(10), "Noncircular_Pile Shaft");
  EXPECT_EQ(Pile_Section_Kind_Name(15), "Drilled Shaft with Casing and H Weak Core");
  EXPECT_EQ(Pile_Section_Kind_Name(17), "Steel H Weak Pile");
  EXPECT_EQ(Pile_Section_Kind_Name(0), "");
  EXPECT_EQ(Pile_Section_Kind_Name(18), "");
  int all_steel = 0, never_assigned = 0;
  for (int k = 1; k <= kNumPileSectionKinds; ++k) {
    // The flags are added as 0 or 1, so the sums count the kinds that have them. The pointer is
    // used without a null check, which holds only while each number from 1 to kNumPileSectionKinds
    // has an entry.
    all_steel += Pile_Section_Kind_Info(k)->all_steel;
    never_assigned += !Pile_Section_Kind_Info(k)->assigned;
  }
  EXPECT_EQ(all_steel, 3);       // 9, 16, 17
  EXPECT_EQ(never_assigned, 2);  // 4, 8
  EXPECT_FALSE(Pile_Section_Kind_Info(4)->assigned);
  EXPECT_FALSE(Pile_Section_Kind_Info(8)->assigned);
  // Input section types are numbered from 0, unlike the working kinds, so here 0 is valid and -1
  // is the first value below the range. A caller must expect a null pointer for a type outside it.
  EXPECT_EQ(Section_Type_Info(19), nullptr);
  EXPECT_EQ(Section_Type_Info(-1), nullptr);
}

// One row pairs the inputs that decide the classification with the numbers expected from it. The
// type alone is not enough: type 0 gives kind 1 or 12 by confinement, type 7 gives 1 or 10 by
// chamfer, and type 3 gives 7, 14 or 15 by its core.
struct KindCase {
  const char* name;
  int type;
  bool confined;
  double chamfer;
  bool pipe;  // pipe core (3) or pipe shape (17, 18)
  // Matters for type 3 without the pipe flag: 1 and 3 are strong-axis cores and give kind 14, 2
  // and 4 are weak-axis cores and give kind 15.
  int core_kind;
  int kind;      // expected working kind
  // Follows the input type rather than the working kind: a drilled shaft and a round prestressed
  // pile are both kind 3, yet their classes are 2 and 6.
  int mc_class;  // expected prestressing class
  // 1 for the all-steel kinds 9, 16 and 17, 2 for the other kinds in the table.
  int material;
};
// Test listings and CTest name a case by this text, not by its bytes.
void PrintTo(const KindCase& c, std::ostream* os) {
  *os << c.name;
}

// Types 11 and 14 have no row: an elastic section gets no working kind and a micropile is refused,
// and both are tested further down. Types 17 and 18 appear twice, because the pipe flag turns them
// from an H (16 or 17) into the same kind 9 and class 5 as a plain steel pipe.
const KindCase kKindCases[] = {
    {"Rectangular", 0, false, 0, false, 0, 1, 1, 2},
    {"RectangularConfined", 0, true, 0, false, 0, 12, 1, 2},
    {"DrilledShaft", 1, false, 0, false, 0, 3, 2, 2},
    {"DrilledShaftConfined", 1, true, 0, false, 0, 13, 2, 2},
    {"Cased", 2, false, 0, false, 0, 6, 3, 2},
    {"CasedPipeCore", 3, false, 0, true, 0, 7, 4, 2},
    {"CasedHStrongCore", 3, false, 0, false, 1, 14, 4, 2},
    {"CasedAISCStrongCore", 3, false, 0, false, 3, 14, 4, 2},
    {"CasedHWeakCore", 3, false, 0, false, 2, 15, 4, 2},
    {"CasedAISCWeakCore", 3, false, 0, false, 4, 15, 4, 2},
    {"SteelPipe", 4, false, 0, false, 0, 9, 5, 1},
    {"RoundPrestressed", 5, false, 0, false, 0, 3, 6, 2},
    {"RoundPrestressedVoid", 6, false, 0, false, 0, 5, 7, 2},
    {"SquarePrestressed", 7, false, 0, false, 0, 1, 8, 2},
    {"SquarePrestressedChamfer", 7, false, 1.5, false, 0, 10, 8, 2},
    {"SquareVoid", 8, false, 0, false, 0, 2, 9, 2},
    {"SquareVoidChamfer", 8, false, 1.5, false, 0, 11, 9, 2},
    {"Octagonal", 9, false, 0, false, 0, 10, 8, 2},
    {"OctagonalVoid", 10, false, 0, false, 0, 11, 9, 2},
    {"HStrong", 15, false, 0, false, 0, 16, 15, 1},
    {"HWeak", 16, false, 0, false, 0, 17, 16, 1},
    {"AISCStrong", 17, false, 0, false, 0, 16, 15, 1},
    {"AISCWeak", 18, false, 0, false, 0, 17, 16, 1},
    {"AISCStrongPipe", 17, false, 0, true, 0, 9, 5, 1},
    {"AISCWeakPipe", 18, false, 0, true, 0, 9, 5, 1},
};

class SectionKindTest : public SectionTest, public ::testing::WithParamInterface<KindCase> {};

// All cases share the same dimensions and materials, so a difference in the result can come only
// from the type and the flags of the row.
TEST_P(SectionKindTest, TypeGivesKindAndClasses) {
  const KindCase& c = GetParam();
  PileSection_t& ps = PileSection(1);
  ps.SectionType = c.type;
  ps.b_Confined = c.confined;
  ps.CornerChamfer = c.chamfer;
  ps.CoreKind = c.core_kind;
  ps.b_PipeShape = c.pipe;
  // An AISC pipe gets the type code as well as the flag. Type 3 with the flag is a shaft with a
  // pipe core, so the test on the type keeps the code away from it.
  if (c.pipe && c.type >= 17) ps.AISC_TypeCode = i_AISC_Pipe_Code;
  ps.SectionDiameter = 24;
  ps.ShapeDepth = 14;
  ps.ShapeWidth = 10;
  ps.SectionLength = 120;
  // Materials that leave every law defined.
  ps.ConcreteFc = 4000;
  ps.RebarE = 28500;
  ps.CoverThickness = 3;
  ps.TransverseBarSpacing = 4;
  ps.TransverseBarDiameter = 0.5;
  ps.TransverseBarArea = 0.2;
  ps.NumTransverseBars = 1;
  ps.TransverseBarFy = 60000;
  ps.TransverseBarsWidth = 2;
  ps.TransverseBarsDepth = 2;
  Process_Pile_Section();
  EXPECT_EQ(EI_Vars.i_PileSectionKind, c.kind);
  EXPECT_EQ(RunState.i_Section_Kind_MC, c.mc_class);
  EXPECT_EQ(EI_Vars.i_SectionMaterial, c.material);
  EXPECT_EQ(EI_Vars.i_ConcreteLaw, c.material == 1 ? 1 : 2);
  // Depends on the type and not on the core: H cores of type 3 get law 2 just as the pipe core
  // does.
  EXPECT_EQ(EI_Vars.i_CoreConcreteLaw, c.type == 3 ? 2 : 1);
  // The moment-curvature road runs (these bare sections may end in an error
  // of their own data, never in an internal error).
  EXPECT_NE(RunState.ErrorStatus, 999);
}

// GoogleTest builds the test names from this text, so the name of a new row must be unique and
// hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(AllTypes, SectionKindTest, ::testing::ValuesIn(kKindCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The count is corrected in the input record itself, and section 1 is still processed. An elastic
// section is used because a modulus and an inertia are enough input for it.
TEST_F(SectionTest, SectionCountOfZeroIsRaisedToOne) {
  PileSections.i_Number_of_Sections = 0;
  PileSection(1).SectionType = 11;
  PileSection(1).ElasticModulus = 1;
  PileSection(1).InertiaTop = 1;
  Process_Pile_Section();
  EXPECT_EQ(PileSections.i_Number_of_Sections, 1);
}

struct RefusedCase {
  const char* name;
  int type;
  int core_kind;
  // A fragment looked for anywhere in the report, so the wording around it may change without
  // breaking the test.
  const char* text;
};
void PrintTo(const RefusedCase& c, std::ostream* os) {
  *os << c.name;
}

const RefusedCase kRefused[] = {
    {"Micropile", 14, 0, "Micropile sections are not supported"},
    {"UnknownCore", 3, 5, "core kind"},
    {"UnknownType", 19, 0, "section type"},
};

class RefusedSectionTest : public SectionTest, public ::testing::WithParamInterface<RefusedCase> {};

// The 93 of the name appears as status 193, just as error 90 of the bar count appears as 190: the
// status is the error number plus 100. The empty plot text is the evidence that the refusal came
// before any result was written.
TEST_P(RefusedSectionTest, InputDataError93AndNothingComputed) {
  const RefusedCase& c = GetParam();
  PileSection(1).SectionType = c.type;
  PileSection(1).CoreKind = c.core_kind;
  One_Thrust();
  Process_Pile_Section();
  EXPECT_EQ(RunState.ErrorStatus, 193);
  EXPECT_NE(Report_Text().find(c.text), std::string::npos);
  EXPECT_EQ(Plot_Text(), "");
}

INSTANTIATE_TEST_SUITE_P(Refusals, RefusedSectionTest, ::testing::ValuesIn(kRefused),
                         [](const auto& info) { return std::string(info.param.name); });

struct SteelCase {
  const char* name;
  int type;
  bool aisc_pipe;
  // Pipe: pi/4 * (24^2 - 23^2) = 36.9137. H: two flanges 2 * 10 * 1 = 20 plus the web (14 - 2) *
  // 0.5 = 6, together 26.
  double area;
  // Half of the dimension that is sliced, which turns with the bending axis: 14 / 2 = 7 for a
  // strong H, 10 / 2 = 5 for a weak one and 24 / 2 = 12 for a pipe.
  double half_depth;
};
void PrintTo(const SteelCase& c, std::ostream* os) {
  *os << c.name;
}

// Pipe D = 24, t = 0.5; H bf = 10, d = 14, tf = 1, tw = 0.5.
const SteelCase kSteelCases[] = {
    {"Pipe", 4, false, 36.913713679, 12.0},       {"HStrongHalfDepth", 15, false, 26.0, 7.0},
    {"HWeakHalfFlange", 16, false, 26.0, 5.0},    {"AISCStrongHalfDepth", 17, false, 26.0, 7.0},
    {"AISCWeakHalfFlange", 18, false, 26.0, 5.0}, {"AISCPipe", 18, true, 36.913713679, 12.0},
};

class SteelConstantsTest : public SectionTest, public ::testing::WithParamInterface<SteelCase> {};

// Pipe and H dimensions are both filled in for each row, so taking the wrong one shows: a weak H
// that read the diameter would give 12 instead of 5.
TEST_P(SteelConstantsTest, AreaAndExtremeFibreOfTheSlicedDepth) {
  const SteelCase& c = GetParam();
  PileSection_t& ps = PileSection(1);
  ps.SectionType = c.type;
  ps.SectionDiameter = 24;
  ps.WallThickness = 0.5;
  ps.ShapeWidth = 10;
  ps.ShapeDepth = 14;
  ps.FlangeThickness = 1;
  ps.WebThickness = 0.5;
  ps.SteelFy = 50000;
  ps.SteelE = 29000000;
  // Equal to the area of the plates, so the AISC rows can expect the same 26 as the H rows built
  // from plates.
  ps.AreaTop = 26.0;
  if (c.aisc_pipe) {
    ps.AISC_TypeCode = i_AISC_Pipe_Code;
    ps.b_PipeShape = true;
    ps.AreaTop = 36.913713679;
  }
  Process_Pile_Section();
  EXPECT_NEAR(EI_Vars.rd_Steel_Area, c.area, 1e-6);
  EXPECT_DOUBLE_EQ(EI_Vars.rd_Steel_Half_Depth, c.half_depth);
  EXPECT_DOUBLE_EQ(EI_Vars.rd_Steel_Fy, 50000);  // unconverted
  // One input strength is kept on two scales: 50000 stays as given in rd_Steel_Fy, while shell and
  // core hold 50000 / 1000 = 50. Mixing the two in one formula would be wrong by a factor of 1000.
  EXPECT_DOUBLE_EQ(EI_Vars.rd_Fy_Shell, 50);     // ksi
  EXPECT_DOUBLE_EQ(EI_Vars.rd_Fy_Core, 50);
  EXPECT_DOUBLE_EQ(EI_Vars.rd_Es_Core, 29000);
  EXPECT_NEAR(EI_Vars.rd_SteelShapeArea, c.area, 1e-6);
}

INSTANTIATE_TEST_SUITE_P(Steel, SteelConstantsTest, ::testing::ValuesIn(kSteelCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SectionTest, OctagonOutlineOfAWidthOf24) {
  PileSection(1).SectionType = 9;
  PileSection(1).SectionDiameter = 24;
  Process_Pile_Section();
  ASSERT_EQ(EI_Vars.i_NumOutlinePoints, 8);
  // Half the side of a regular octagon is (sqrt(2) - 1) / 2 = 0.2071 of its width, here 4.9704.
  // With x to the right and y upwards the points start on the bottom edge and run
  // counter-clockwise.
  const double b = 0.2071 * 24;
  const double expected[8][2] = {{b, -12}, {12, -b}, {12, b},   {b, 12},
                                 {-b, 12}, {-12, b}, {-12, -b}, {-b, -12}};
  for (int i = 1; i <= 8; ++i) {
    EXPECT_NEAR(EI_Vars.SectionOutline(i, 1), expected[i - 1][0], 1e-12) << i;
    EXPECT_NEAR(EI_Vars.SectionOutline(i, 2), expected[i - 1][1], 1e-12) << i;
  }
  EXPECT_NEAR(b, 4.9704, 1e-12);
}

TEST_F(SectionTest, ChamferedSquareVoidHasTheOctagonAndTheVoidAsCore) {
  PileSection_t& ps = PileSection(1);
  ps.SectionType = 8;
  ps.SectionDiameter = 18;
  ps.CornerChamfer = 2;
  ps.VoidDiameter = 8;
  Process_Pile_Section();
  EXPECT_EQ(EI_Vars.i_NumOutlinePoints, 8);
  // The first point lies one chamfer in from the corner on the bottom edge: 18 / 2 - 2 = 7 across
  // and -18 / 2 = -9 down.
  EXPECT_DOUBLE_EQ(EI_Vars.SectionOutline(1, 1), 7.0);
  EXPECT_DOUBLE_EQ(EI_Vars.SectionOutline(1, 2), -9.0);
  EXPECT_DOUBLE_EQ(EI_Vars.StationDepth(1), 0.0);  // the outline gives the depth
  // A single core point stands for a circle given by its diameter, not for a polygon.
  EXPECT_EQ(EI_Vars.i_NumCoreOutlinePoints, 1);
  EXPECT_DOUBLE_EQ(EI_Vars.StationCoreDiameter(1), 8.0);
}

TEST_F(SectionTest, StressesInKsiForUSCustomaryAndAsGivenForSI) {
  PileSection_t& ps = PileSection(1);
  ps.SectionType = 0;
  ps.ShapeDepth = 24;
  ps.ShapeWidth = 18;
  ps.ConcreteFc = 4000;
  ps.RebarFy = 60000;
  ps.RebarE = 29000000;
  Process_Pile_Section();
  EXPECT_DOUBLE_EQ(EI_Vars.rd_Fc, 4.0);
  EXPECT_DOUBLE_EQ(EI_Vars.rd_Fy_Bar, 60.0);
  EXPECT_DOUBLE_EQ(EI_Vars.rd_Es_Bar, 29000.0);
  EXPECT_EQ(EI_Vars.ch_StressUnit, "ksi");
  EXPECT_EQ(UnitLabels.c_Unit_Section_EI, "kip-in^2");
  EXPECT_EQ(UnitLabels.c_Unit_Section_Moment, "in-kip");

  // The status is global and outlives a run, so it is cleared before the same section is processed
  // a second time; otherwise an error of the first run could be taken for one of the second.
  RunState.ErrorStatus = 0;
  RunOptions.IUNITS = i_Units_SI;
  ps.ConcreteFc = 30000;
  Process_Pile_Section();
  EXPECT_DOUBLE_EQ(EI_Vars.rd_Fc, 30000.0);
  EXPECT_EQ(EI_Vars.i_SectionUnits, i_Units_SI);
  EXPECT_EQ(EI_Vars.ch_AreaUnit, "sq. m");
  EXPECT_EQ(UnitLabels.c_Unit_Force, "kN");
  EXPECT_EQ(UnitLabels.c_Unit_Section_EI, "kN-m^2");
}

// The first run sets US customary units; the second, with the generic code 3, must leave them
// standing. Without the first run there would be no earlier choice to keep.
TEST_F(SectionTest, GenericUnitsKeepThePreviousSectionUnits) {
  PileSection(1).SectionType = 4;
  Process_Pile_Section();
  RunState.ErrorStatus = 0;
  RunOptions.IUNITS = 3;
  Process_Pile_Section();
  EXPECT_EQ(EI_Vars.i_SectionUnits, i_Units_USCS);
  EXPECT_EQ(EI_Vars.ch_LengthUnit, "in");
}

struct CoreCase {
  const char* name;
  int core_kind;
  bool pipe;
  // Pipe: pi/4 * (10^2 - 9^2) = 14.92. H: 2 * 10 * 1 + 10 * 0.5 = 25.
  double area;
  // Strong axis: the full 10 x 12 rectangle less the openings beside the web, 1440 - 791.67 =
  // 648.33. Weak axis: two flanges and the web about their own middle, 166.67 + 0.10 = 166.77.
  double inertia;
};
void PrintTo(const CoreCase& c, std::ostream* os) {
  *os << c.name;
}

// H core bf = 10, d = 12, tf = 1, tw = 0.5 (hw = 10); pipe core 10 x 0.5;
// AISC cores take the input area 9.9 and inertia 99.
const CoreCase kCoreCases[] = {
    {"PipeCore", 0, true, 3.141592653589793 / 4 * (100 - 81),
     3.141592653589793 / 64 * (10000 - 6561)},
    {"HStrongCore", 1, false, 25.0, 10.0 * 1728 / 12 - 9.5 * 1000 / 12},
    {"HWeakCore", 2, false, 25.0, 2.0 * 1000 / 12 + 10 * 0.125 / 12},
    {"AISCStrongCore", 3, false, 9.9, 99},
    {"AISCWeakCore", 4, false, 9.9, 99},
    {"AISCPipeCore", 4, true, 9.9, 99},
};

class CasingCoreTest : public SectionTest, public ::testing::WithParamInterface<CoreCase> {};

// The input area 9.9 and inertia 99 are set for each core and match none of the computed values,
// so kinds 0 to 2 must ignore them. The AISC pipe core has the pipe flag too, yet must take them
// instead of the 14.92 of its diameter and wall.
TEST_P(CasingCoreTest, CoreAreaAndInertia) {
  const CoreCase& c = GetParam();
  PileSection_t& ps = PileSection(1);
  ps.SectionType = 3;
  ps.SectionDiameter = 36;
  ps.WallThickness = 0.5;
  ps.CoreKind = c.core_kind;
  ps.b_PipeShape = c.pipe;
  ps.CoreDiameter = 10;
  ps.CoreWallThickness = 0.5;
  ps.ShapeWidth = 10;
  ps.ShapeDepth = 12;
  ps.FlangeThickness = 1;
  ps.WebThickness = 0.5;
  ps.CoreArea = 9.9;
  ps.CoreInertia = 99;
  Process_Pile_Section();
  EXPECT_NEAR(EI_Vars.rd_CoreArea, c.area, 1e-9);
  EXPECT_NEAR(EI_Vars.rd_SteelShapeArea, c.area, 1e-9);
  EXPECT_NEAR(EI_Vars.rd_CoreInertia, c.inertia, 1e-9);
  // The casing lies inside the shaft diameter: 36 outside and 36 - 2 * 0.5 = 35 inside.
  EXPECT_NEAR(EI_Vars.rd_CasingArea, 3.141592653589793 / 4 * (36 * 36 - 35 * 35), 1e-9);
  EXPECT_EQ(EI_Vars.i_NumCoreOutlinePoints, 1);
}

INSTANTIATE_TEST_SUITE_P(Cores, CasingCoreTest, ::testing::ValuesIn(kCoreCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The working record is shared by all sections. Section 1 fills its core, shell and fill fields,
// and a plain shaft processed next must find them cleared, or it would be given steel it does not
// have.
TEST_F(SectionTest, NoSectionReadsThePreviousSectionsLeftovers) {
  PileSection_t& first = PileSection(1);
  first.SectionType = 3;
  first.SectionDiameter = 36;
  first.WallThickness = 0.5;
  first.b_PipeShape = true;
  first.CoreDiameter = 10;
  first.CoreWallThickness = 0.5;
  first.b_FillCoreWithConcrete = true;
  first.CoreFy = 36000;
  Process_Pile_Section();
  // Proves that there was something to leave behind; without it the zeros below would show
  // nothing.
  ASSERT_GT(EI_Vars.rd_CoreArea, 0);

  RunState.ErrorStatus = 0;
  PileSections.i_Number_of_Sections = 2;
  // The index chooses which input section is processed, and the count is raised with it so that 2
  // is a valid section.
  RunState.i_Current_Section = 2;
  PileSection(2).SectionType = 1;
  PileSection(2).SectionDiameter = 30;
  Process_Pile_Section();
  EXPECT_EQ(EI_Vars.i_NumCoreOutlinePoints, 0);
  EXPECT_DOUBLE_EQ(EI_Vars.StationCoreDiameter(1), 0);
  EXPECT_DOUBLE_EQ(EI_Vars.rd_CoreArea, 0);
  EXPECT_DOUBLE_EQ(EI_Vars.rd_Fy_Core, 0);
  EXPECT_DOUBLE_EQ(EI_Vars.rd_ShellThickness, 0);
  EXPECT_FALSE(EI_Vars.b_FillCoreWithConcrete);
  EXPECT_EQ(EI_Vars.i_PileSectionKind, 3);

  // An elastic section after it has no working kind at all.
  RunState.ErrorStatus = 0;
  PileSection(2).SectionType = 11;
  PileSection(2).ElasticModulus = 1;
  PileSection(2).InertiaTop = 1;
  Process_Pile_Section();
  EXPECT_EQ(EI_Vars.i_PileSectionKind, 0);
  EXPECT_EQ(EI_Vars.i_SectionMaterial, 0);
  EXPECT_DOUBLE_EQ(EI_Vars.StationDepth(1), 0);
}

TEST_F(SectionTest, BarsPlacedByTheInputAndCapacitiesClearedFirst) {
  PileSection_t& ps = PileSection(1);
  ps.SectionType = 1;
  ps.SectionDiameter = 36;
  ps.NumBars = 2;
  ps.BarDiam(1) = 1.0;
  ps.BarDiam(2) = 1.128;
  ps.BarAreas(1) = 0.79;
  ps.BarAreas(2) = 1.0;
  ps.BarX(1) = 10;
  ps.BarY(2) = -10;
  // Bar 1 would move off (10, 0) if the offset were added to bars given by coordinates. The flag
  // below still reads true although the positions come through unshifted.
  ps.RebarCageOffset = 2;  // applied only to bars laid out on a circle
  // Stands for the result of an earlier run, which must not survive into this one.
  ps.AxialCapacity = 123;
  Process_Pile_Section();
  EXPECT_EQ(EI_Vars.NumBars, 2);
  EXPECT_DOUBLE_EQ(EI_Vars.SectBarArea(2), 1.0);
  EXPECT_DOUBLE_EQ(EI_Vars.SectBarDiameter(2), 1.128);
  EXPECT_DOUBLE_EQ(EI_Vars.SectBarXY(1, 1), 10);
  EXPECT_DOUBLE_EQ(EI_Vars.SectBarXY(2, 2), -10);
  EXPECT_TRUE(EI_Vars.b_CageOffsetApplied);
  EXPECT_DOUBLE_EQ(ps.AxialCapacity, 0);
}

// As input, the excess is reported as a data error with status 190; the slicing called directly
// with too many bars ends in the internal error 999 instead.
TEST_F(SectionTest, TooManyBarsIsInputDataError90) {
  PileSection(1).SectionType = 0;
  PileSection(1).NumBars = 301;
  Process_Pile_Section();
  EXPECT_EQ(RunState.ErrorStatus, 190);
}

}  // namespace
}  // namespace tavro
