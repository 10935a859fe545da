// The block readers of the SECTIONS section: concrete, confinement, core,
// bars, strands with the catalogue and the square layouts, elastic shapes.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "control/run_data/run_data.h"
#include "input/input_sections.h"
#include "input/sections_readers.h"
#include "input_test_support.h"
#include "test_read_sections_support.h"

namespace tavro {
namespace {

using test::Circle_Bars;
using test::Concrete_Block;
using test::kElastoPlasticOff;
using test::kSofteningOff;
using test::kUnconfined;
using test::Lines;

// Values that pass through a unit conversion or a layout formula are compared with this tolerance.
// Values stored as read are compared exactly.
constexpr double kTol = 1e-12;

// Fixture for tests that read one section through the whole of Read_Sections, so each block is
// checked along with the blocks before and after it, and not on its own.
class SectionBlocks : public test::InputTest {
 protected:
  // Reads one section given by the lines after its number; expects success.
  const PileSection_t& Read_One(const std::string& section, int units = 1) {
    // The readers convert lengths according to this flag, so it has to be set before the read.
    // With 2, millimetres become metres: a bar of 25 is stored as 0.025.
    RunOptions.IUNITS = units;
    // The first two lines are the number of sections and the number of this section. NEXT is a
    // sentinel that belongs to no block.
    Use_Input(Lines({"1", "1"}) + section + "NEXT\n");
    Read_Sections();
    // An ASSERT cannot be used in a function that returns a value, so a failed read is only
    // recorded here. The caller still gets its reference and runs its own checks.
    EXPECT_EQ(RunState.ErrorStatus, 0) << Report_Text();
    // The sentinel must be the only thing left. A block that reads one line too many swallows it,
    // and a block that reads one too few leaves its own line in front of it.
    EXPECT_EQ(Unread_Input(), "NEXT\n");
    // This is a reference into the shared section data, not a copy. A second Read_One or a reset
    // in the same test changes what an earlier reference shows.
    return PileSection(1);
  }
};

// ---- Concrete and confinement ---------------------------------------------------

TEST_F(SectionBlocks, OverriddenTensileStrengthAndAGivenCurveAreKept) {
  // The override line is followed by its value, 450, and the curve line by a count and then that
  // many rows of index, strain and stress. The default wording in the next test has no value line
  // after it.
  const PileSection_t& p =
      Read_One(Lines({"1", "10", "0", "36", "4000", "0.75", "Override concrete tensile strength",
                      "450", "Input stress-strain curve for concrete", "3", "1 0.0 0.0",
                      "2 0.001 2500", "3 0.003 4000", "No rebar"}) +
               kUnconfined + kElastoPlasticOff + kSofteningOff);
  EXPECT_FALSE(p.b_DefaultTensileStrength);
  EXPECT_EQ(p.ConcreteFt, 450);
  EXPECT_TRUE(p.b_InputConcreteCurve);
  EXPECT_EQ(p.NumConcretePoints, 3);
  // Points are numbered from 1, so point 3 is the last of the three rows.
  EXPECT_EQ(p.ConcreteStrain(3), 0.003);
  EXPECT_EQ(p.ConcreteStress(2), 2500);
}

// With a count of 0 there are no rows to read, so the line after the count is already the bar
// keyword. Reading even one row would consume "No rebar" and shift every later block by a line.
TEST_F(SectionBlocks, ACurveOfNoPointsLeavesTheNextLineToTheBarBlock) {
  const PileSection_t& p =
      Read_One(Lines({"1", "10", "0", "36", "4000", "0.75", "Use default concrete tensile strength",
                      "Input stress-strain curve for concrete", "0", "No rebar"}) +
               kUnconfined + kElastoPlasticOff + kSofteningOff);
  // The flag records that a curve was asked for, so it stays set even though the curve has no
  // points.
  EXPECT_TRUE(p.b_InputConcreteCurve);
  EXPECT_EQ(p.NumBars, 0);
}

// A rectangular cage adds input in two places: the bar block gives bar counts for two directions,
// 3 and 3 here, and the confinement block gives transverse counts for width and depth as well as
// the total.
TEST_F(SectionBlocks, RectangularBarsAndConfinementWithTransverseCounts) {
  const PileSection_t& p = Read_One(Lines({"0", "10", "0", "30", "20"}) + Concrete_Block() +
                                    Lines({"Rebar Arrangement Not Same As Section Above",
                                           "Rebar in Rectangular Layout",
                                           "60000",
                                           "29000000",
                                           "8",
                                           "1",
                                           "3",
                                           "3",
                                           "0",
                                           "1",
                                           "0.79",
                                           "2",
                                           "0",
                                           "Confined Section",
                                           "1",
                                           "0",
                                           "2",
                                           "3",
                                           "4",
                                           "60000",
                                           "0.5",
                                           "0.2",
                                           "4",
                                           "no strain hardening here"}) +
                                    kElastoPlasticOff + kSofteningOff);
  EXPECT_TRUE(p.b_RebarRectangular);
  EXPECT_FALSE(p.b_RebarInCircle);
  EXPECT_EQ(p.NumBars, 8);
  // Half sides of the cage: (20 - 1)/2 - 2 across the width, (30 - 1)/2 - 2 across the depth.
  EXPECT_NEAR(p.BarX(1), -7.5, kTol);
  // Bar 1 sits at both minima and bar 8 at both maxima, which also fixes the order in which the
  // bars are numbered around or across the cage.
  EXPECT_NEAR(p.BarY(1), -12.5, kTol);
  EXPECT_NEAR(p.BarX(8), 7.5, kTol);
  EXPECT_NEAR(p.BarY(8), 12.5, kTol);
  EXPECT_EQ(p.ConfinementType, 1);
  // The three counts 2, 3 and 4 all differ, so swapping the order in which they are read makes a
  // check fail.
  EXPECT_EQ(p.NumTransverseBars, 2);
  EXPECT_EQ(p.TransverseBarsWidth, 3);
  EXPECT_EQ(p.TransverseBarsDepth, 4);
  EXPECT_EQ(p.TransverseBarSpacing, 4);
  EXPECT_FALSE(p.b_StrainHardening);  // any other line switches it off and is consumed
}

TEST_F(SectionBlocks, NoRebarClearsBothLayoutFlagsSoConfinementReadsNoCounts) {
  RunOptions.IUNITS = 1;
  PileSection(1).b_RebarRectangular = true;  // left from an earlier section or call
  // Only one count line, "1", stands before the yield strength, because the width and depth counts
  // belong to rectangular cages alone.
  const PileSection_t& p = Read_One(
      Lines({"1", "10", "0", "36"}) + Concrete_Block() +
      Lines({"No rebar", "Confined Section", "2", "0", "1", "60000", "0.5", "0.2", "4", ""}) +
      kElastoPlasticOff + kSofteningOff);
  EXPECT_FALSE(p.b_RebarRectangular);
  // If the stale flag survived, 60000 and 0.5 would be taken as the width and depth counts, and
  // the yield strength would come from a later line.
  EXPECT_EQ(p.TransverseBarFy, 60000);
}

// ---- Cores ----------------------------------------------------------------------

TEST_F(SectionBlocks, HCoreHasNoFillLineAndAISCPipeCoreHasOne) {
  // The AISC pipe core is read in SI (millimetres), inside a 1219 mm shaft.
  const std::string casing = Lines({"3", "20", "0", "48", "0.5", "36000", "29000000"});
  // The same casing as above in SI input: 48 in is 1219 mm and 0.5 in is 12.7 mm.
  const std::string casing_si = Lines({"3", "20", "0", "1219", "12.7", "248000", "200000000"});
  // The blocks that follow the core are the same text for both cases. No concrete value is
  // checked, so the unit system does not matter for them.
  const std::string rest =
      Concrete_Block() + Lines({"No rebar"}) + kElastoPlasticOff + kSofteningOff;
  {
    // The modulus of the H shape is followed directly by the concrete block. A reader that
    // expected a fill line here would consume the first concrete line instead.
    const PileSection_t& p = Read_One(
        casing +
        Lines({"Steel H Weak Axis Section Core", "10", "12", "0.6", "0.4", "50000", "29000000"}) +
        rest);
    EXPECT_EQ(p.CoreKind, 2);
    EXPECT_FALSE(p.b_PipeShape);
    EXPECT_FALSE(p.b_FillCoreWithConcrete);
    EXPECT_EQ(p.ShapeDepth, 12);
    EXPECT_EQ(p.WebThickness, 0.4);
  }
  {
    const PileSection_t& p =
        Read_One(casing_si +
                     Lines({"Steel AISC Strong Axis Section Core", "12", "0", "PIPE", "Pipe 12 XS",
                            "323.8", "12.7", "12000", "140000000", "1100000", "345000", "200000000",
                            "Core not filled"}) +
                     rest,
                 2);
    // This read reuses the slot that the H core has just filled, without a reset, so the kind and
    // the pipe flag must be overwritten and not merely left at their defaults.
    EXPECT_EQ(p.CoreKind, 3);
    EXPECT_TRUE(p.b_PipeShape);
    EXPECT_FALSE(p.b_FillCoreWithConcrete);
    EXPECT_NEAR(p.CoreDiameter, 0.3238, kTol);
    // Each property scales by its own power of length: area by 1e-6 (12000 to 0.012), inertia by
    // 1e-12 (140000000 to 0.00014) and plastic modulus by 1e-9 (1100000 to 0.0011).
    EXPECT_NEAR(p.CoreArea, 0.012, kTol);
    EXPECT_NEAR(p.CoreInertia, 0.00014, kTol);
    EXPECT_NEAR(p.CorePlasticModulus, 0.0011, kTol);
    // The name contains blanks, so the whole line has to be kept and not just its first word.
    EXPECT_EQ(p.AISC_SectionName.Str(), "Pipe 12 XS");
  }
}

// ---- Bars -----------------------------------------------------------------------

TEST_F(SectionBlocks, OnlyTheOffsetManualLayoutRaisesItsBars) {
  // The two keywords differ only in word order, but the second has an extra line, 50, before the
  // bar count. That offset is added to y, so a bar given at y = 0 ends up at 50 mm, or 0.05 m.
  struct Case {
    const char* keyword;
    std::vector<std::string> head;  // lines after the keyword, before the bar lines
    double y1;
  } cases[] = {
      {"Rebar in manual layout", {"60000", "29000000", "2"}, 0.0},
      {"Rebar in layout manual", {"60000", "29000000", "50", "2"}, 0.05},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keyword);
    std::string bars = Lines({"Rebar Arrangement Not Same As Section Above", c.keyword});
    for (const std::string& l : c.head) bars += l + "\n";
    bars += Lines({"1 0 25 491 100 0", "3 0 25 491 -100 0"});  // numbers are not checked
    const PileSection_t& p =
        Read_One(Lines({"1", "10", "0", "900"}) + Concrete_Block("30000", "19") + bars +
                     kUnconfined + kElastoPlasticOff + kSofteningOff,
                 2);
    EXPECT_EQ(p.NumBars, 2);
    EXPECT_NEAR(p.BarDiam(1), 0.025, kTol);
    EXPECT_NEAR(p.BarAreas(2), 0.000491, kTol);
    // The second bar line is numbered 3 but is stored as bar 2: the position in the list decides,
    // not the number on the line.
    EXPECT_NEAR(p.BarX(2), -0.1, kTol);
    EXPECT_NEAR(p.BarY(1), c.y1, kTol);
    // Clears the shared data so that the second case cannot pass on values left by the first. It
    // must come after the last check, since p refers to that data.
    Reset_To_Fresh_Process_State();
  }
}

// Eight bundles of two give 16 bars, and the single diameter and area in the input must be copied
// to all of them. Checking bar 16 shows that the fill reaches the end.
TEST_F(SectionBlocks, BundledCircleGivesEveryBarTheBarSize) {
  const PileSection_t& p =
      Read_One(Lines({"1", "10", "0", "36"}) + Concrete_Block() +
               Lines({"Rebar Arrangement Not Same As Section Above", "Rebar in circle", "60000",
                      "29000000", "8", "2", "0", "1", "0.79", "3", "0"}) +
               kUnconfined + kElastoPlasticOff + kSofteningOff);
  EXPECT_EQ(p.NumBars, 16);
  EXPECT_EQ(p.NumBundles, 8);
  EXPECT_EQ(p.BarsPerBundle, 2);
  EXPECT_EQ(p.BarDiam(16), 1);
  EXPECT_EQ(p.BarAreas(16), 0.79);
  // The cage radius is the shaft diameter less one bar diameter, halved, less the cover: (36 -
  // 1)/2 - 3 = 14.5.
  const double R = (36 - 1) / 2.0 - 3;
  // Only the distance from the centre is checked, so the angles of the bundles are not fixed by
  // this test.
  EXPECT_NEAR(std::hypot(p.BarX(16), p.BarY(16)), R, kTol);
  // One slot past the last bar is still zero, so the layout does not run beyond its count.
  EXPECT_EQ(p.BarX(17), 0.0);
}

// ---- Strands and the catalogue ------------------------------------------------------

struct CatalogueRow {
  // The type code passed to the look-up. The position of a pair in sizes is the size code, so the
  // order of the pairs matters.
  int type;
  std::vector<std::pair<double, double>> sizes;  // diameter (in), area (sq in)
};

// Types 0 to 5 are checked by shared rules for strength and modulus. Type 6 is compared with two
// full tables, because its entries differ between the unit systems in every column.
TEST(StrandCatalogue, EverySizeOfEveryTypeInBothUnitSystems) {
  const CatalogueRow rows[] = {
      {0,
       {{0.34, 0.058},
        {0.25, 0.036},
        {0.3125, 0.058},
        {0.375, 0.080},
        {0.4375, 0.108},
        {0.5, 0.144},
        {0.6, 0.216}}},
      {1,
       {{0.34, 0.058},
        {0.375, 0.085},
        {0.4375, 0.115},
        {0.5, 0.153},
        {0.5, 0.167},
        {0.5625, 0.192},
        {0.6, 0.217},
        {0.7, 0.294}}},
      {2, {{0.375, 0.085}, {0.438, 0.115}, {0.5, 0.153}, {0.5, 0.167}, {0.6, 0.217}}},
      {3,
       {{0.75, 0.442},
        {0.875, 0.601},
        {1.0, 0.785},
        {1.125, 0.994},
        {1.25, 1.227},
        {1.375, 1.485}}},
      {4,
       {{0.75, 0.442},
        {0.875, 0.601},
        {1.0, 0.785},
        {1.125, 0.994},
        {1.25, 1.227},
        {1.375, 1.485}}},
      {5, {{0.625, 0.28}, {1.0, 0.85}, {1.0, 0.85}, {1.25, 1.25}, {1.25, 1.25}, {1.375, 1.58}}},
  };
  // Strength depends on the type alone for types 0 to 4, so this is indexed by type. Type 5 varies
  // with size and uses the next array.
  const double fpu[] = {250000, 270000, 300000, 145000, 160000};
  // Sizes 1 and 2 of type 5 have the same diameter and area, 1.0 and 0.85, and are told apart only
  // by their strengths, 150000 and 160000. The same holds for sizes 3 and 4.
  const double deformed_fpu[] = {157000, 150000, 160000, 150000, 160000, 150000};
  for (const CatalogueRow& r : rows) {
    for (int size = 0; size < static_cast<int>(r.sizes.size()); ++size) {
      SCOPED_TRACE(testing::Message() << "type " << r.type << " size " << size);
      const StrandEntry* us = Strand_Catalogue_Entry(r.type, size, false);
      const StrandEntry* si = Strand_Catalogue_Entry(r.type, size, true);
      // The entries are dereferenced below, so a null has to end the test here.
      ASSERT_NE(us, nullptr);
      ASSERT_NE(si, nullptr);
      EXPECT_EQ(us->Diameter, r.sizes[size].first);
      EXPECT_EQ(us->Area, r.sizes[size].second);
      EXPECT_EQ(si->Diameter, us->Diameter);  // scaled by the look-up
      EXPECT_EQ(us->Fpu, r.type == 5 ? deformed_fpu[size] : fpu[r.type]);
      EXPECT_EQ(si->Fpu, us->Fpu);
      // The modulus is held separately for each unit system, unlike the diameter and strength, so
      // both entries need their own expected value.
      EXPECT_EQ(us->Modulus, r.type <= 2 ? 28000 : 29000);
      EXPECT_EQ(si->Modulus, r.type <= 2 ? 193053204.0 : 199947761.3);
    }
    // Size codes run from 0 to one less than the number of sizes. The code just past the end must
    // give null and not run on into the next type's entries.
    EXPECT_EQ(Strand_Catalogue_Entry(r.type, static_cast<int>(r.sizes.size()), false), nullptr);
    EXPECT_EQ(Strand_Catalogue_Entry(r.type, -1, false), nullptr);
  }
  // CFCC: US and SI columns of their own.
  const double cfcc_us[11][4] = {{0.2, 0.0236, 362596, 24221.42}, {0.3, 0.0482, 354435, 22480.96},
                                 {0.4, 0.0896, 353813, 22480.96}, {0.5, 0.1178, 351146, 22480.96},
                                 {0.6, 0.1792, 338758, 22480.96}, {0.7, 0.2342, 335959, 22480.96},
                                 {0.8, 0.3196, 222270, 19870.26}, {1.0, 0.4723, 222294, 19870.26},
                                 {1.1, 0.6216, 214845, 19870.26}, {1.4, 0.9164, 206322, 18419.88},
                                 {1.6, 1.238, 217912, 21030.57}};
  // The columns are diameter, area, strength and modulus. They are not plain conversions of the US
  // table: 0.2 in is 0.00508 m, but the entry is 0.005, so the US values cannot simply be scaled.
  const double cfcc_si[11][4] = {
      {0.005, 0.0000152, 2500000, 167000000},  {0.0075, 0.0000311, 2443730, 155000000},
      {0.0105, 0.0000578, 2439446, 155000000}, {0.0125, 0.000076, 2421053, 155000000},
      {0.0152, 0.0001156, 2335640, 155000000}, {0.0172, 0.0001511, 2316347, 155000000},
      {0.0205, 0.0002062, 1532493, 137000000}, {0.0255, 0.0003047, 1532655, 137000000},
      {0.0285, 0.000401, 1481297, 137000000},  {0.0355, 0.0005912, 1422530, 127000000},
      {0.04, 0.0007087, 1502441, 145000000}};
  for (int size = 0; size < 11; ++size) {
    SCOPED_TRACE(size);
    const StrandEntry* us = Strand_Catalogue_Entry(6, size, false);
    const StrandEntry* si = Strand_Catalogue_Entry(6, size, true);
    ASSERT_NE(us, nullptr);
    ASSERT_NE(si, nullptr);
    EXPECT_EQ(us->Diameter, cfcc_us[size][0]);
    EXPECT_EQ(us->Area, cfcc_us[size][1]);
    EXPECT_EQ(us->Fpu, cfcc_us[size][2]);
    EXPECT_EQ(us->Modulus, cfcc_us[size][3]);
    EXPECT_EQ(si->Diameter, cfcc_si[size][0]);
    EXPECT_EQ(si->Area, cfcc_si[size][1]);
    EXPECT_EQ(si->Fpu, cfcc_si[size][2]);
    EXPECT_EQ(si->Modulus, cfcc_si[size][3]);
  }
  // Type 6 has sizes 0 to 10 and is the last type, so size 11, type 7 and type -1 are the nearest
  // invalid requests.
  EXPECT_EQ(Strand_Catalogue_Entry(6, 11, true), nullptr);
  EXPECT_EQ(Strand_Catalogue_Entry(7, 0, false), nullptr);
  EXPECT_EQ(Strand_Catalogue_Entry(-1, 0, false), nullptr);
}

TEST_F(SectionBlocks, StrandLookUpScalesInchesForSIButNotCFCC) {
  // Strand_Properties takes a strand, a type and a size but no section, so it stores into the
  // current section, which must be set first.
  RunState.i_Current_Section = 1;
  RunOptions.IUNITS = 2;
  Strand_Properties(1, 1, 3);
  const PileSection_t& p = PileSection(1);
  // Type 1, size 3 is 0.5 in across with 0.153 sq in of area. The diameter becomes 0.5 x 0.0254 =
  // 0.0127 m.
  EXPECT_NEAR(p.BarDiam(1), 0.0127, kTol);
  // The product 0.153 x 0.00064516 is 0.00009870948, which differs from the rounded figure here by
  // about 5e-10, so the usual tolerance would be too tight.
  EXPECT_NEAR(p.BarAreas(1), 0.000098709, 1e-9);
  EXPECT_EQ(p.StrandFpu, 270000);
  EXPECT_EQ(p.RebarE, 193053204.0);
  // Type 6 comes from a table already in metres. Scaling it as well would turn 0.04 into about
  // 0.001.
  Strand_Properties(2, 6, 10);
  EXPECT_EQ(p.BarDiam(2), 0.04);
  EXPECT_EQ(p.BarAreas(2), 0.0007087);
  // Strength is one value for the section, so this second call has replaced the 270000 of the
  // first strand.
  EXPECT_EQ(p.StrandFpu, 1502441);
}

// Each strand line gives a number, a size code and a position. Diameter, area and size are kept
// per strand, but the strength is kept once per section.
TEST_F(SectionBlocks, MixedDeformedBarsKeepTheLastStrandsStrength) {
  const PileSection_t& p = Read_One(
      Lines({"5", "10", "0", "24"}) + Concrete_Block() +
      Lines({"Manually-positioned strands", "5", "2", "100000", "0.1", "1 2 5 0", "2 3 -5 0"}) +
      kElastoPlasticOff + kSofteningOff);
  EXPECT_EQ(p.BarDiam(1), 1.0);
  EXPECT_EQ(p.BarAreas(1), 0.85);
  EXPECT_EQ(p.BarDiam(2), 1.25);
  EXPECT_EQ(p.BarAreas(2), 1.25);
  // Strand 1 has size 2, with a strength of 160000, and strand 2 has size 3, with 150000. The
  // later look-up overwrites the earlier one.
  EXPECT_EQ(p.StrandFpu, 150000);
  EXPECT_EQ(p.StrandSize(2), 3);
}

struct SquareCase {
  int n;
  // Chooses which of the two layout functions is called. They share the corner positions but can
  // place extra strands on different sides.
  bool variant_a;
  std::vector<std::pair<double, double>> want;  // in units of a
};

// Strands start at the corner (-1, -1) and go counterclockwise. An odd count puts its last strand
// in the centre, so 9 is the ring of 8 plus one and 13 is a ring of 12 plus one.
TEST(StrandSquareLayouts, PositionsGoRoundTheSquareAndTheOddOneToTheCentre) {
  const double t = 1.0 / 3;
  const double h = 0.5;
  // The two cases of 10 show how the variants differ: A puts four strands on the bottom and top
  // sides, at the third points, while B puts four on the right and left sides.
  const SquareCase cases[] = {
      {1, true, {{0, 0}}},
      {2, true, {{-1, -1}, {1, 1}}},
      {4, false, {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}}},
      {8, true, {{-1, -1}, {0, -1}, {1, -1}, {1, 0}, {1, 1}, {0, 1}, {-1, 1}, {-1, 0}}},
      {9, false, {{-1, -1}, {0, -1}, {1, -1}, {1, 0}, {1, 1}, {0, 1}, {-1, 1}, {-1, 0}, {0, 0}}},
      {10,
       true,
       {{-1, -1}, {-t, -1}, {t, -1}, {1, -1}, {1, 0}, {1, 1}, {t, 1}, {-t, 1}, {-1, 1}, {-1, 0}}},
      {10,
       false,
       {{-1, -1}, {0, -1}, {1, -1}, {1, -t}, {1, t}, {1, 1}, {0, 1}, {-1, 1}, {-1, t}, {-1, -t}}},
      {13,
       true,
       {{-1, -1},
        {-t, -1},
        {t, -1},
        {1, -1},
        {1, -t},
        {1, t},
        {1, 1},
        {t, 1},
        {-t, 1},
        {-1, 1},
        {-1, t},
        {-1, -t},
        {0, 0}}},
      {16,
       false,
       {{-1, -1},
        {-h, -1},
        {0, -1},
        {h, -1},
        {1, -1},
        {1, -h},
        {1, 0},
        {1, h},
        {1, 1},
        {h, 1},
        {0, 1},
        {-h, 1},
        {-1, 1},
        {-1, h},
        {-1, 0},
        {-1, -h}}},
  };
  // The half side of the strand square is a = W/2 - c - d/2 = 6 - 1.5 - 0.25 = 4.25, and the
  // wanted positions are multiplied by it.
  const double W = 12, c = 1.5, d = 0.5, a = 4.25;
  for (const SquareCase& sc : cases) {
    SCOPED_TRACE(testing::Message() << "n " << sc.n << (sc.variant_a ? " A" : " B"));
    BarPositions x, y;
    // Zero is a valid coordinate, so the arrays start at a value no layout can give. A strand that
    // was skipped or written past the end then shows up.
    x.Fill(-99);
    y.Fill(-99);
    bool done = false;
    if (sc.variant_a) {
      Layout_Strands_Square_A(x, y, W, c, d, sc.n, done);
    } else {
      Layout_Strands_Square_B(x, y, W, c, d, sc.n, done);
    }
    EXPECT_TRUE(done);
    // Guards the indexing below: a table row with too few points would otherwise be read past its
    // end.
    ASSERT_EQ(static_cast<int>(sc.want.size()), sc.n);
    for (int j = 1; j <= sc.n; ++j) {
      // Strand arrays count from 1 and the table from 0, hence j - 1.
      EXPECT_NEAR(x(j), a * sc.want[j - 1].first, 1e-12) << j;
      EXPECT_NEAR(y(j), a * sc.want[j - 1].second, 1e-12) << j;
    }
    EXPECT_EQ(x(sc.n + 1), -99);  // nothing beyond the strands
  }
}

// ---- Elastic shapes -----------------------------------------------------------------

TEST_F(SectionBlocks, ElasticShapesSetWidthsAreasAndTaper) {
  // Each case gives the shape lines and the values expected at the top and bottom of the section.
  // The embedded pole is the odd one: its width is the 30 in hole at both ends, yet it counts as
  // tapered because the pole itself goes from 12 to 10.
  struct Case {
    const char* name;
    int type, units;
    std::vector<std::string> lines;  // from the shape line on
    double width_top, width_bottom, area_bottom, depth2_top;
    bool tapered;
  } cases[] = {
      {"H weak axis: width is the depth",
       11,
       1,
       {"5", "29000000", "14", "12", "0.6", "0.4", "20", "500"},
       12,
       12,
       20,
       0,
       false},
      {"embedded pole: hole diameter, pole in the second dimension",
       11,
       1,
       {"6", "1500000", "12", "10", "113", "78", "1018", "491", "30"},
       30,
       30,
       78,
       12,
       true},
      {"general section never tapers",
       11,
       1,
       {"9", "3000000", "20", "16", "300", "200", "9000", "4000"},
       20,
       16,
       300,
       0,
       false},
      {"general section with a moment capacity",
       12,
       1,
       {"9", "3000000", "2000000", "1500000", "20", "16", "300", "200", "9000", "4000"},
       20,
       16,
       200,
       0,
       false},
      {"solid circle",
       11,
       1,
       {"2", "3000000", "24", "24", "452.4", "452.4", "16286", "16286"},
       24,
       24,
       452.4,
       0,
       false},
      {"AISC pipe strong axis SI",
       12,
       2,
       {"7", "200000000", "500", "12", "0", "PIPE", "Pipe 24 STD", "610", "12.7", "23800",
        "1060000000"},
       0.61,
       0.61,
       0.0238,
       0,
       false},
      {"AISC pipe weak axis: still its diameter",
       12,
       2,
       {"8", "200000000", "500", "12", "0", "PIPE", "Pipe 24 STD", "610", "12.7", "23800",
        "1060000000"},
       0.61,
       0.61,
       0.0238,
       0,
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The property table is shared between cases like the section data, so both are cleared before
    // each read.
    Reset_To_Fresh_Process_State();
    std::string in = std::to_string(c.type) + "\n10\n";
    // Type 12 has two more lines than type 11 between the length and the shape code.
    if (c.type == 12) in += "0\n0\n";
    for (const std::string& l : c.lines) in += l + "\n";
    const PileSection_t& p = Read_One(in, c.units);
    const PilePropertyTable_t& t = PilePropertyTable;
    // For the first section, row 1 of the table holds the top and row 2 the bottom.
    EXPECT_NEAR(t.PileProp_Width(1), c.width_top, kTol);
    EXPECT_NEAR(t.PileProp_Width(2), c.width_bottom, kTol);
    EXPECT_NEAR(t.PileProp_A(2), c.area_bottom, kTol);
    EXPECT_EQ(t.PileProp_Depth2(1), c.depth2_top);
    EXPECT_EQ(p.b_Tapered, c.tapered);
    EXPECT_EQ(t.PileProp_E(1), p.ElasticModulus);
  }
}

TEST_F(SectionBlocks, AISCPipeElasticShapeInSI) {
  const PileSection_t& p =
      Read_One(Lines({"12", "10", "0", "0", "7", "200000000", "500", "12", "0", "PIPE",
                      "Pipe 24 STD", "610", "12.7", "23800", "1060000000"}),
               2);
  EXPECT_NEAR(p.WidthTop, 0.61, kTol);
  EXPECT_NEAR(p.ShapeDepthTop, 0.0127, kTol);
  // The input gives a single wall thickness, 12.7 mm, which must be stored for both ends of the
  // section.
  EXPECT_NEAR(p.ShapeDepthBottom, 0.0127, kTol);
  // Inertia scales by 1e-12, so 1060000000 mm^4 becomes 0.00106 m^4.
  EXPECT_NEAR(p.InertiaBottom, 0.00106, kTol);
  EXPECT_EQ(p.PlasticMomentBottom, 500);  // moments as read
  EXPECT_EQ(p.AISC_TypeCode, 12);
}

}  // namespace
}  // namespace tavro

namespace tavro {
namespace {

// A separate fixture because the test needs three sections in one read, while Read_One writes a
// section count of one.
class SectionProgress : public test::InputTest {};

// Combines a reinforced, a prestressed and an elastic section so that the messages follow three
// different paths through the block readers.
TEST_F(SectionProgress, EveryBlockWritesItsLineBeforeItReads) {
  RunOptions.IUNITS = 1;
  // The leading 3 is the section count. After that each section starts with its number and its
  // type: 1 and 1, 2 and 5, 3 and 12.
  Use_Input(test::Lines({"3", "1", "1", "10", "0", "36"}) + test::Concrete_Block() +
            test::Lines({"No rebar"}) + test::kUnconfined + test::kElastoPlasticOff +
            test::kSofteningOff + test::Lines({"2", "5", "10", "0", "24"}) +
            test::Concrete_Block() +
            test::Lines({"Autoposition strands", "1", "3", "8", "1000", "0.1", "3", "0"}) +
            test::kElastoPlasticOff + test::kSofteningOff +
            test::Lines({"3", "12", "10", "0", "0", "9", "3000000", "1", "1", "20", "16", "300",
                         "200", "9000", "4000"}));
  Read_Sections();
  ASSERT_EQ(RunState.ErrorStatus, 0) << Report_Text();
  const std::string msg = RunMsg_Text();
  // The list follows the blocks each type reads. Section 2 has strands in place of bars and no
  // confinement line, and section 3 goes straight from the section line to its elastic-plastic
  // properties.
  const char* want[] = {
      "Reading section properties for Section 1",
      "Reading concrete property data for Section 1",
      "Reading rebar property data for Section 1",
      "Reading confined property data for Section 1",
      "Reading elastoplastic property data for Section 1",
      "Reading adjust softening property data for Section 1",
      "Reading section properties for Section 2",
      "Reading concrete property data for Section 2",
      "Reading prestressing strand data for Section 2",
      "Reading elastoplastic property data for Section 2",
      "Reading adjust softening property data for Section 2",
      "Reading section properties for Section 3",
      "Reading elastic-plastic section properties for Section 3",
  };
  std::string expected;
  for (const char* line : want) expected += std::string(line) + "\n";
  // The whole text is compared, so a missing, repeated, extra or reordered message fails the test.
  EXPECT_EQ(msg, expected);
}

}  // namespace
}  // namespace tavro
