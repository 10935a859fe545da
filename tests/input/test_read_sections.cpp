// The SECTIONS reader: one small input per section type read to the record,
// with the SI conversions, the pile length and the property stations.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "control/run_data/run_data.h"
#include "input/input_sections.h"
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

constexpr double kPi = 3.141592653589793;
// Allows for rounding in unit conversions and in the formulas rebuilt here; values stored just as
// read are compared with EXPECT_EQ instead.
constexpr double kRel = 1e-12;

// The tolerance is relative for large values but doesn't shrink below 1e-12: for a wanted 1e6 it
// is 1e-6, while for 0.000113 it is 1e-12, not 1e-16.
void Expect_Close(double got, double want, const char* what) {
  EXPECT_NEAR(got, want, kRel * std::max(1.0, std::fabs(want))) << what;
}

// The table holds two stations per section, top then bottom, so section s has rows 2s-1 and 2s.
// The reference is to the live global, which a further reading changes.
const PilePropertyTable_t& Stations() {
  return PilePropertyTable;
}

// One section type to read: the parameter of the SectionTypes suite below.
struct SectionTypeCase {
  // Becomes part of the test's name, so it must be unique and hold only letters, digits and
  // underscores.
  const char* name;
  // Goes into RunOptions.IUNITS as it stands: 1 for US customary, 2 for SI.
  int units;
  std::string section;  // the lines after the section number
  // Called after the reading has succeeded. It receives section 1's record and takes the stations
  // from the global table.
  std::function<void(const PileSection_t&)> check;
};
// Test listings and CTest name a case by this text, not by its bytes.
void PrintTo(const SectionTypeCase& c, std::ostream* os) {
  *os << c.name;
}

// Eight strands of size index 3 with a loss fraction of 0.1, a cover of 3 in and layout code 0,
// which places them on a circle.
const std::string kAutoStrandsCircleUS =
    Lines({"Autoposition strands", "1", "3", "8", "500000", "0.1", "3", "0"});

// The first line of a section is its type, the second its length, and the rest depends on the
// type. In SI cases the dimensions are written in millimetres and expected in metres, which is why
// so many of them go through Expect_Close.
std::vector<SectionTypeCase> Section_Type_Cases() {
  return {
      {"Type0RectangularCircleOfBarsInTheSmallerSide", 1,
       Lines({"0", "10", "0", "24", "18"}) + Concrete_Block() + Circle_Bars(8, "1", "0.79", "3") +
           kUnconfined + kElastoPlasticOff + kSofteningOff,
       [](const PileSection_t& p) {
         EXPECT_EQ(p.SectionType, 0);
         EXPECT_EQ(p.ShapeDepth, 24);
         EXPECT_EQ(p.ShapeWidth, 18);
         // The smaller of 24 and 18, since the bar circle has to fit within the short side.
         EXPECT_EQ(p.SectionDiameter, 18);
         EXPECT_EQ(p.NumBars, 8);
         EXPECT_TRUE(p.b_RebarInCircle);
         // Half the side less the cover and half the 1 in bar: 9 - 3 - 0.5 = 5.5.
         Expect_Close(p.BarX(1), 9 - 3 - 0.5, "bar 1 on the circle inside the 18 in side");
         EXPECT_EQ(Stations().PileProp_Width(1), 18);
         EXPECT_EQ(Stations().PileProp_Width(2), 18);
         // The shear capacity line reads 0, which counts as not given; the type 2 case below gives
         // 100 and expects true.
         EXPECT_FALSE(p.b_ShearCapacityGiven);
       }},
      {"Type1DrilledShaftSIConfinedWithStrainHardening", 2,
       Lines({"1", "10", "0", "900", "30000", "19", "Use default concrete tensile strength",
              "Use internal stress-strain curve for concrete"}) +
           Lines({"Rebar Arrangement Same As Section Above", "Rebar in circle", "420000",
                  "200000000", "10", "1", "0", "25", "491", "75", "50"}) +
           Lines({"Confined Section", "2", "0", "1", "420000", "12", "113", "150",
                  "Strain Hardening for Longitudinal Reinforcement", "1.5", "0.008", "0.09",
                  "Compute ElastoPlastic Moment Curvature",
                  "Adjust Softening of Moment Curvature"}),
       [](const PileSection_t& p) {
         Expect_Close(p.SectionDiameter, 0.9, "diameter");
         Expect_Close(p.AggregateSize, 0.019, "aggregate");
         // Areas scale by the square of the length factor: 491 mm2 becomes 491e-6 m2, while the 25
         // mm diameter becomes 0.025 m.
         Expect_Close(p.BarDiameter, 0.025, "bar diameter");
         Expect_Close(p.BarArea, 0.000491, "bar area");
         Expect_Close(p.CoverThickness, 0.075, "cover");
         Expect_Close(p.RebarCageOffset, 0.05, "offset");
         // The heading sets this flag, yet the bar values still follow in the input and are used
         // for the positions below.
         EXPECT_TRUE(p.b_RebarSameAsAbove);
         // 0.4375 - 0.075 = 0.3625 m from the cage's centre to the bar centres.
         const double R = (0.9 - 0.025) / 2 - 0.075;
         Expect_Close(p.BarX(1), R, "bar 1 x");
         // Bar 1 sits at angle zero, so its y is nothing but the cage offset.
         Expect_Close(p.BarY(1), 0.05, "bar 1 raised by the cage offset");
         Expect_Close(p.BarDiam(10), 0.025, "every bar gets the bar diameter");
         EXPECT_TRUE(p.b_Confined);
         EXPECT_EQ(p.ConfinementType, 2);
         EXPECT_EQ(p.NumTransverseBars, 1);
         Expect_Close(p.TransverseBarDiameter, 0.012, "hoop diameter");
         Expect_Close(p.TransverseBarArea, 0.000113, "hoop area");
         Expect_Close(p.TransverseBarSpacing, 0.15, "spacing");
         EXPECT_TRUE(p.b_StrainHardening);
         EXPECT_EQ(p.StrainHardening(3), 0.09);
         EXPECT_TRUE(p.b_ComputeElastoPlastic);
         EXPECT_TRUE(p.b_AdjustSoftening);
       }},
      {"Type2CasedShaftWithoutBars", 1,
       Lines({"2", "20", "100", "36", "0.5", "36000", "29000000"}) + Concrete_Block() +
           Lines({"No rebar"}) + kElastoPlasticOff + kSofteningOff,
       [](const PileSection_t& p) {
         EXPECT_EQ(p.WallThickness, 0.5);
         EXPECT_EQ(p.SteelE, 29000000);
         // With "No rebar" no bar values follow in the input, so the next line is already the
         // moment-curvature option.
         EXPECT_EQ(p.NumBars, 0);
         EXPECT_FALSE(p.b_RebarInCircle);
         EXPECT_FALSE(p.b_RebarRectangular);
         EXPECT_TRUE(p.b_ShearCapacityGiven);
         EXPECT_EQ(Stations().PileProp_Width(2), 36);
       }},
      {"Type3PipeCoreFilledAndManualBars", 1,
       Lines({"3", "20", "0", "48", "0.5", "36000", "29000000", "Steel Pipe Section Core", "20",
              "0.5", "50000", "29000000", "Core filled with concrete"}) +
           Concrete_Block() +
           Lines({"Rebar Arrangement Not Same As Section Above", "Rebar in manual layout", "60000",
                  "29000000", "2", "1 0 1.0 0.79 10 0", "2, 0, 1.27, 1.0, -10, 0"}) +
           kElastoPlasticOff + kSofteningOff,
       [](const PileSection_t& p) {
         EXPECT_EQ(p.CoreKind, 0);
         EXPECT_TRUE(p.b_PipeShape);
         EXPECT_TRUE(p.b_FillCoreWithConcrete);
         EXPECT_EQ(p.CoreDiameter, 20);
         EXPECT_EQ(p.CoreFy, 50000);
         EXPECT_EQ(p.NumBars, 2);
         // The second bar line is written with commas and the first with blanks; both separators
         // must give the same columns.
         EXPECT_EQ(p.BarDiam(2), 1.27);
         // A manual position is taken from the line, sign included, without cover or cage
         // geometry.
         EXPECT_EQ(p.BarX(2), -10);
         EXPECT_FALSE(p.b_RebarInCircle);
       }},
      {"Type4SteelPipeStations", 1,
       Lines({"4", "30", "0", "24", "0.5", "50000", "29000000"}) + kElastoPlasticOff,
       [](const PileSection_t&) {
         for (int k : {1, 2}) {
           // The inner diameter is 24 - 2 * 0.5 = 23. The section doesn't taper, so top and bottom
           // stations must agree.
           Expect_Close(Stations().PileProp_I(k), kPi / 64 * (std::pow(24, 4) - std::pow(23, 4)),
                        "pipe inertia");
           Expect_Close(Stations().PileProp_A(k), kPi / 4 * (24 * 24 - 23 * 23), "pipe area");
           EXPECT_EQ(Stations().PileProp_Width(k), 24);
           EXPECT_EQ(Stations().PileProp_E(k), 29000000);
         }
       }},
      {"Type5RoundPrestressedStrandsOnACircle", 1,
       Lines({"5", "40", "0", "24"}) + Concrete_Block() + kAutoStrandsCircleUS + kElastoPlasticOff +
           kSofteningOff,
       [](const PileSection_t& p) {
         EXPECT_TRUE(p.b_AutopositionStrands);
         EXPECT_EQ(p.NumStrands, 8);
         // The last strand is checked, so the size index must have been copied to the whole row of
         // eight.
         EXPECT_EQ(p.StrandSize(8), 3);
         // Diameter, area and strength don't appear in the input: they follow from the strand type
         // and size index 3.
         EXPECT_EQ(p.StrandDiameter, 0.5);
         EXPECT_EQ(p.StrandArea, 0.153);
         EXPECT_EQ(p.StrandFpu, 270000);
         EXPECT_EQ(p.RebarE, 28000);
         EXPECT_EQ(p.PrestressLossFraction, 0.1);
         // 11.75 - 3 = 8.75 in, measured to the strand's centre.
         const double R = (24 - 0.5) / 2 - 3;
         Expect_Close(p.BarX(1), R, "strand 1");
         // Eight strands are 45 degrees apart, so the third stands at 90 degrees, where y equals
         // the radius.
         Expect_Close(p.BarY(3), R, "strand 3");
       }},
      {"Type6VoidSIManualCFCCStrands", 2,
       Lines({"6", "12", "0", "600", "300"}) + Concrete_Block("40000", "20") +
           Lines({"Manually-positioned strands", "6", "2", "1000", "0.15", "1 10 200 0",
                  "2 10 -200 0"}) +
           kElastoPlasticOff + kSofteningOff,
       [](const PileSection_t& p) {
         Expect_Close(p.VoidDiameter, 0.3, "void");
         EXPECT_FALSE(p.b_AutopositionStrands);
         // Coordinates are converted from millimetres, 200 to 0.2, while the cable's own
         // dimensions below come from its SI sizes and are compared exactly.
         Expect_Close(p.BarX(1), 0.2, "strand x in metres");
         Expect_Close(p.BarX(2), -0.2, "strand x in metres");
         EXPECT_EQ(p.BarDiam(1), 0.04);
         EXPECT_EQ(p.BarAreas(2), 0.0007087);
         EXPECT_EQ(p.StrandFpu, 1502441);
         EXPECT_EQ(p.RebarE, 145000000);
       }},
      {"Type7SquareStrandsVariantA", 1,
       Lines({"7", "10", "0", "12", "0"}) + Concrete_Block() +
           Lines({"Autoposition strands", "1", "3", "6", "300000", "0.2", "1.5", "1"}) +
           kElastoPlasticOff + kSofteningOff,
       [](const PileSection_t& p) {
         // Half the 12 in side less the 1.5 in cover and half of the 0.5 in strand: 6 - 1.5 - 0.25
         // = 4.25.
         const double a = 4.25;
         // Four strands take the corners and the remaining two the middles of the bottom and top
         // faces, numbered counterclockwise from the lower left.
         const double want[6][2] = {{-a, -a}, {0, -a}, {a, -a}, {a, a}, {0, a}, {-a, a}};
         for (int j = 1; j <= 6; ++j) {
           Expect_Close(p.BarX(j), want[j - 1][0], "x");
           Expect_Close(p.BarY(j), want[j - 1][1], "y");
         }
         EXPECT_EQ(p.StrandLayoutCode, 1);
       }},
      {"Type8SquareVoidStrandsVariantB", 1,
       Lines({"8", "10", "0", "12", "4", "0.5"}) + Concrete_Block() +
           Lines({"Autoposition strands", "1", "3", "6", "300000", "0.2", "1.5", "2"}) +
           kElastoPlasticOff + kSofteningOff,
       [](const PileSection_t& p) {
         EXPECT_EQ(p.VoidDiameter, 4);
         // The chamfer is stored but doesn't move the corner strands, which stay at 4.25 as in the
         // unchamfered case above.
         EXPECT_EQ(p.CornerChamfer, 0.5);
         const double a = 4.25;
         // The same square with layout code 2: the two spare strands go to the middles of the
         // right and left faces, at y = 0.
         const double want[6][2] = {{-a, -a}, {a, -a}, {a, 0}, {a, a}, {-a, a}, {-a, 0}};
         for (int j = 1; j <= 6; ++j) {
           Expect_Close(p.BarX(j), want[j - 1][0], "x");
           Expect_Close(p.BarY(j), want[j - 1][1], "y");
         }
       }},
      {"Type9Octagonal", 1,
       Lines({"9", "10", "0", "18"}) + Concrete_Block() + kAutoStrandsCircleUS + kElastoPlasticOff +
           kSofteningOff,
       [](const PileSection_t& p) {
         EXPECT_EQ(p.SectionType, 9);
         EXPECT_EQ(Stations().PileProp_Width(1), 18);
         // The octagon's 18 in width serves as the diameter of the strand circle: 8.75 - 3 = 5.75
         // in.
         Expect_Close(p.BarX(1), (18 - 0.5) / 2 - 3, "strand 1");
       }},
      {"Type10OctagonalVoidSIStrandsScaledFromInches", 2,
       Lines({"10", "10", "0", "610", "300"}) + Concrete_Block("40000", "20") +
           Lines({"Autoposition strands", "1", "3", "8", "2000", "0.1", "75", "0"}) +
           kElastoPlasticOff + kSofteningOff,
       [](const PileSection_t& p) {
         Expect_Close(p.SectionDiameter, 0.61, "side");
         Expect_Close(p.StrandCover, 0.075, "cover");
         // This strand size is catalogued in inches, so SI needs a conversion: 0.5 * 0.0254 =
         // 0.0127. The area takes the factor twice.
         Expect_Close(p.StrandDiameter, 0.0127, "strand diameter in metres");
         Expect_Close(p.StrandArea, 0.153 * 0.0254 * 0.0254, "strand area in square metres");
         EXPECT_EQ(p.StrandFpu, 270000);
         // The 28000 ksi of the US case expressed in kPa.
         EXPECT_EQ(p.RebarE, 193053204.0);
         Expect_Close(p.BarX(1), (0.61 - 0.0127) / 2 - 0.075, "strand 1");
       }},
      {"Type11TaperedRectangle", 1,
       Lines({"11", "10", "1", "3000000", "24", "24", "24", "12", "576", "288", "27648", "3456"}),
       [](const PileSection_t& p) {
         EXPECT_EQ(p.ElasticShape, 1);
         EXPECT_TRUE(p.b_Tapered);
         // The depth falls from 24 to 12 while the width facing the soil stays 24, so the taper
         // shows in area (24 * 24 to 24 * 12) and inertia (24 * 24^3 / 12 = 27648 to 24 * 12^3 /
         // 12 = 3456).
         EXPECT_EQ(Stations().PileProp_Width(1), 24);
         EXPECT_EQ(Stations().PileProp_Width(2), 24);
         EXPECT_EQ(Stations().PileProp_A(1), 576);
         EXPECT_EQ(Stations().PileProp_A(2), 288);
         EXPECT_EQ(Stations().PileProp_I(1), 27648);
         EXPECT_EQ(Stations().PileProp_I(2), 3456);
         EXPECT_EQ(Stations().PileProp_E(2), 3000000);
       }},
      {"Type12HPileOnePlasticMoment", 1,
       Lines({"12", "10", "50000", "40000", "4", "29000000", "1000000", "12", "12", "0.5", "0.4",
              "15", "400"}),
       [](const PileSection_t& p) {
         EXPECT_EQ(p.ShearCapacityBottom, 40000);
         EXPECT_EQ(p.PlasticMomentTop, 1000000);
         // The input holds a single plastic moment, which must be copied to the bottom; the shear
         // capacities are two separate numbers, 50000 and 40000.
         EXPECT_EQ(p.PlasticMomentBottom, 1000000);
         // Without taper the one inertia of 400 stands for both ends.
         EXPECT_EQ(p.InertiaBottom, 400);
         EXPECT_FALSE(p.b_Tapered);
         EXPECT_TRUE(p.b_ShearCapacityGiven);
         for (int k : {1, 2}) {
           EXPECT_EQ(Stations().PileProp_Width(k), 12);
           EXPECT_EQ(Stations().PileProp_A(k), 15);
           EXPECT_EQ(Stations().PileProp_I(k), 400);
         }
       }},
      {"Type13MomentAndEI", 1,
       Lines({"13", "10", "0", "24", "1", "0", "3", "0", "1e10", "1000000", "1e10", "2000000",
              "5e9"}),
       [](const PileSection_t& p) {
         EXPECT_EQ(p.SectionType, 13);
         EXPECT_TRUE(p.b_InputEI);
         EXPECT_FALSE(p.b_InputCurvature);
         EXPECT_EQ(p.NumInputThrusts, 1);
         EXPECT_EQ(p.NumInputPoints(1), 3);
         // The points are pairs of moment and EI, and the curvature is their quotient. Zero moment
         // gives zero curvature.
         EXPECT_EQ(p.InputCurvature(1, 1), 0.0);
         // 1e6 / 1e10 = 1e-4; the next point is 2e6 / 5e9 = 4e-4. The first index is the point,
         // the second the thrust.
         Expect_Close(p.InputCurvature(2, 1), 1e-4, "curvature 2");
         Expect_Close(p.InputCurvature(3, 1), 4e-4, "curvature 3");
         EXPECT_EQ(Stations().PileProp_Width(1), 24);
       }},
      {"TypeMinus13MomentAndCurvature", 2,
       Lines({"-13", "10", "0", "600", "1", "100", "3", "0", "0", "1000", "0.001", "1000", "0.01"}),
       [](const PileSection_t& p) {
         // The minus sign only says that the pairs hold curvatures; the type is stored as 13, with
         // the two flags telling the forms apart.
         EXPECT_EQ(p.SectionType, 13);
         EXPECT_TRUE(p.b_InputCurvature);
         EXPECT_FALSE(p.b_InputEI);
         Expect_Close(p.SectionDiameter, 0.6, "diameter");
         EXPECT_EQ(p.InputThrust(1), 100);
         // The first pair is 0 and 0, whose quotient is undefined, so EI has to be set to 0 there
         // instead of becoming a NaN.
         EXPECT_EQ(p.InputEI(1, 1), 0.0);
         // 1000 / 0.001 = 1e6, and at the third point 1000 / 0.01 = 1e5.
         Expect_Close(p.InputEI(2, 1), 1e6, "EI 2");
         Expect_Close(p.InputEI(3, 1), 1e5, "EI 3");
         EXPECT_EQ(p.InputMoment(3, 1), 1000);  // curves are not converted
       }},
      {"Type15HStrongAxis", 1,
       Lines({"15", "10", "0", "10", "10", "0.5", "0.4", "50000", "29000000"}) + kElastoPlasticOff,
       [](const PileSection_t&) {
         // The full 10 by 10 rectangle less the two voids beside the web: 10 - 0.4 = 9.6 wide and
         // 10 - 2 * 0.5 = 9 high, with 9^3 = 729.
         Expect_Close(Stations().PileProp_I(1), 10 * 1000.0 / 12 - 9.6 * 729.0 / 12, "inertia");
         // Two flanges of 10 * 0.5 and a web of 9 * 0.4.
         Expect_Close(Stations().PileProp_A(2), 13.6, "area");
         EXPECT_EQ(Stations().PileProp_Width(1), 10);
       }},
      {"Type16HWeakAxisFacesTheSoilWithItsDepth", 1,
       Lines({"16", "10", "0", "10", "12", "0.5", "0.4", "50000", "29000000"}) + kElastoPlasticOff,
       [](const PileSection_t&) {
         // Bending about the other axis: two flanges of 0.5 * 10^3 / 12, plus the 11 in web bent
         // across its 0.4 in thickness, 0.4^3 = 0.064.
         Expect_Close(Stations().PileProp_I(2), 2 * 0.5 * 1000.0 / 12 + 11 * 0.064 / 12, "inertia");
         Expect_Close(Stations().PileProp_A(1), 14.4, "area");
         // The 12 in depth faces the soil, not the 10 in flange width.
         for (int k : {1, 2}) EXPECT_EQ(Stations().PileProp_Width(k), 12);
       }},
      {"Type17AISCWideFlange", 1,
       Lines({"17", "10", "0", "1", "0", "W", "W14X90", "14.5", "14", "0.71", "0.44", "26.5", "999",
              "157", "50000", "29000000"}) +
           kElastoPlasticOff,
       [](const PileSection_t& p) {
         EXPECT_FALSE(p.b_PipeShape);
         EXPECT_EQ(p.AISC_TypeName.Str(), "W");
         EXPECT_EQ(p.AISC_SectionName.Str(), "W14X90");
         EXPECT_EQ(p.PlasticModulusZ, 157);
         // The strong axis turns the 14.5 in flange to the soil. Inertia and area are taken from
         // the input, not rebuilt from the plate sizes.
         EXPECT_EQ(Stations().PileProp_Width(1), 14.5);
         EXPECT_EQ(Stations().PileProp_I(2), 999);
         EXPECT_EQ(Stations().PileProp_A(1), 26.5);
       }},
      {"Type18AISCWideFlangeFacesTheSoilWithItsDepth", 1,
       Lines({"18", "10", "0", "1", "0", "W", "W14X90", "14.5", "14", "0.71", "0.44", "26.5", "362",
              "75.6", "50000", "29000000"}) +
           kElastoPlasticOff,
       [](const PileSection_t& p) {
         EXPECT_FALSE(p.b_PipeShape);
         for (int k : {1, 2}) {
           // Bent about the weak axis, the same shape shows the soil its 14 in depth.
           EXPECT_EQ(Stations().PileProp_Width(k), 14);
           EXPECT_EQ(Stations().PileProp_I(k), 362);
           EXPECT_EQ(Stations().PileProp_A(k), 26.5);
         }
       }},
      {"Type18AISCPipeSI", 2,
       Lines({"18", "10", "0", "12", "0", "PIPE", "Pipe 24 STD", "610", "12.7", "23800",
              "1060000000", "4500000", "345000", "200000000"}) +
           kElastoPlasticOff,
       [](const PileSection_t& p) {
         EXPECT_TRUE(p.b_PipeShape);
         Expect_Close(p.SectionDiameter, 0.61, "diameter");
         Expect_Close(p.WallThickness, 0.0127, "wall");
         // The powers of a millimetre differ: 23800 mm2 scales by 1e-6, the inertia 1.06e9 mm4 by
         // 1e-12 and the plastic modulus 4.5e6 mm3 by 1e-9.
         Expect_Close(p.AreaTop, 0.0238, "area in m2");
         Expect_Close(p.InertiaTop, 0.00106, "inertia in m4");
         Expect_Close(p.PlasticModulusZ, 0.0045, "plastic modulus in m3");
         Expect_Close(Stations().PileProp_Width(1), 0.61, "width of a pipe is its diameter");
       }},
  };
}

// Joins the input fixture with a parameter, so each case runs as a test of its own on a newly
// built fixture.
class SectionTypes : public test::InputTest,
                     public ::testing::WithParamInterface<SectionTypeCase> {};

TEST_P(SectionTypes, ReadsTheSectionIntoItsRecord) {
  const SectionTypeCase& c = GetParam();
  RunOptions.IUNITS = c.units;
  // The first 1 is the section count and the second the section's number. END is added as a marker
  // that the reader must leave untouched.
  Use_Input(Lines({"1", "1"}) + c.section + "END\n");
  Read_Sections();
  // Ends the test before the record is examined; the report text shows which line was refused.
  ASSERT_EQ(RunState.ErrorStatus, 0) << Report_Text();
  EXPECT_EQ(PileSections.i_Number_of_Sections, 1);
  // A single section starts at the pile head, so its bottom station, its bottom depth and its
  // length are the same number.
  EXPECT_EQ(PilePropertyTable.i_Num_PileProp_Points, 2);
  EXPECT_EQ(PilePropertyTable.PileProp_X(1), 0);
  EXPECT_EQ(PilePropertyTable.PileProp_X(2), PileSection(1).SectionLength);
  EXPECT_EQ(PileSection(1).XSectionBottom, PileSection(1).SectionLength);
  c.check(PileSection(1));
  EXPECT_EQ(Unread_Input(), "END\n");  // every line of the section consumed, no more
}

// GoogleTest takes the name from this lambda; without it the cases would be listed by their index.
INSTANTIATE_TEST_SUITE_P(All, SectionTypes, ::testing::ValuesIn(Section_Type_Cases()),
                         [](const auto& info) { return std::string(info.param.name); });

// For readings of several sections, or several readings in a row, where stacking and leftovers
// matter.
class ReadSections : public test::InputTest {
 protected:
  // Reads three 24 in steel pipes of the given lengths (ft), stacked from the head.
  void Read_Three_Pipes(const char* const (&lengths)[3]) {
    RunOptions.IUNITS = 1;
    std::string in = "3\n";
    // The lengths go in as the text given, so the reader's own parsing decides which double 0.1 or
    // 0.2 becomes.
    for (int s = 1; s <= 3; ++s) {
      in += Lines({std::to_string(s), "4", lengths[s - 1], "0", "24", "0.5", "50000", "29000000"}) +
            kElastoPlasticOff;
    }
    Use_Input(in);
    Read_Sections();
  }
};

TEST_F(ReadSections, SectionsStackUpToThePileLength) {
  Read_Three_Pipes({"10", "20", "30"});
  ASSERT_EQ(RunState.ErrorStatus, 0) << Report_Text();
  EXPECT_EQ(PileSections.PileLength, 60);
  // A boundary has two stations, the bottom of one section and the top of the next, so 10 and 30
  // appear twice.
  const double want[] = {0, 10, 10, 30, 30, 60};
  for (int k = 1; k <= 6; ++k) EXPECT_EQ(PilePropertyTable.PileProp_X(k), want[k - 1]) << k;
  EXPECT_EQ(PileSection(3).XSectionTop, 30);
  const std::string msg = RunMsg_Text();
  EXPECT_NE(msg.find("Reading section properties for Section 3\n"), std::string::npos);
  EXPECT_NE(msg.find("Reading elastoplastic property data for Section 2\n"), std::string::npos);
}

// Each section's top is the bottom of the one above exactly: 0.1 + 0.2 less
// 0.2 is 0.10000000000000003, so a top formed as the new length less the
// section's would leave a node on the boundary in both sections.
TEST_F(ReadSections, EachTopIsTheBottomAboveExactly) {
  Read_Three_Pipes({"0.1", "0.2", "0.3"});
  ASSERT_EQ(RunState.ErrorStatus, 0) << Report_Text();
  for (int s = 2; s <= 3; ++s) {
    // Station 2s-1 is the section's top and 2s-2 the bottom of the one above: for s = 2, stations
    // 3 and 2. The comparison is exact on purpose, as a tolerance would hide the difference
    // described above.
    EXPECT_EQ(PilePropertyTable.PileProp_X(2 * s - 1), PilePropertyTable.PileProp_X(2 * s - 2)) << s;
    EXPECT_EQ(PileSection(s).XSectionTop, PileSection(s - 1).XSectionBottom) << s;
  }
}

TEST_F(ReadSections, CountOfZeroReadsOnlyTheCountLine) {
  // A leftover length that must be cleared even though there is no section to add up.
  PileSections.PileLength = 99;
  Use_Input("0\nEND\n");
  Read_Sections();
  EXPECT_EQ(RunState.ErrorStatus, 0);
  EXPECT_EQ(PileSections.i_Number_of_Sections, 0);
  EXPECT_EQ(PileSections.PileLength, 0);
  EXPECT_EQ(PilePropertyTable.i_Num_PileProp_Points, 0);
  EXPECT_EQ(Unread_Input(), "END\n");
}

TEST_F(ReadSections, ASecondReadingStartsAnew) {
  RunOptions.IUNITS = 1;
  const std::string one =
      Lines({"1", "1", "4", "10", "0", "24", "0.5", "50000", "29000000"}) + kElastoPlasticOff;
  Use_Input(one);
  Read_Sections();
  // The length is summed over the sections, so a second reading that didn't restart the sum would
  // report 20.
  Use_Input(one);
  Read_Sections();
  ASSERT_EQ(RunState.ErrorStatus, 0);
  EXPECT_EQ(PileSections.PileLength, 10);
}

// A section keeps nothing of the one an earlier reading (an earlier call) put
// in its place: not its stations (a drilled shaft would take a pipe's area and
// inertia into its stresses), not the values its type does not read, not the
// user curves.
TEST_F(ReadSections, ASectionKeepsNothingOfTheOneReadBeforeInItsPlace) {
  RunOptions.IUNITS = 1;
  const std::string pipe =
      Lines({"4", "10", "0", "24", "0.5", "50000", "29000000"}) + kElastoPlasticOff;
  const std::string curves = Lines(
      {"13", "10", "0", "24", "1", "0", "3", "0", "1e10", "1000000", "1e10", "2000000", "5e9"});
  // The pipe comes first and the curves second; the second reading swaps them, so both places
  // change their type.
  Use_Input("2\n1\n" + pipe + "2\n" + curves);
  Read_Sections();
  ASSERT_EQ(RunState.ErrorStatus, 0) << Report_Text();
  // Makes sure there is something to lose: had the first reading stored nothing, the zeros below
  // would prove nothing.
  ASSERT_GT(Stations().PileProp_A(1), 0);
  ASSERT_GT(PileSection(2).InputCurvature(3, 1), 0);

  Use_Input("2\n1\n" + curves + "2\n" + pipe);
  Read_Sections();
  ASSERT_EQ(RunState.ErrorStatus, 0) << Report_Text();
  // Stations 1 and 2 now belong to the section with curves, whose type gives no inertia, modulus
  // or area here.
  for (int k : {1, 2}) {
    EXPECT_EQ(Stations().PileProp_I(k), 0) << k;
    EXPECT_EQ(Stations().PileProp_E(k), 0) << k;
    EXPECT_EQ(Stations().PileProp_A(k), 0) << k;
  }
  const PileSection_t& was_pipe = PileSection(1);
  EXPECT_EQ(was_pipe.SteelE, 0);
  EXPECT_EQ(was_pipe.SteelFy, 0);
  EXPECT_EQ(was_pipe.WallThickness, 0);
  // The thrust and point counts must go back to 0 along with the curve values, since they say how
  // much of the curves is in use.
  const PileSection_t& had_curves = PileSection(2);
  EXPECT_FALSE(had_curves.b_InputEI);
  EXPECT_EQ(had_curves.NumInputThrusts, 0);
  EXPECT_EQ(had_curves.NumInputPoints(1), 0);
  EXPECT_EQ(had_curves.InputEI(2, 1), 0);
  EXPECT_EQ(had_curves.InputCurvature(3, 1), 0);
  // The pipe is now the second section, so its top station is number 3.
  EXPECT_GT(Stations().PileProp_A(3), 0);  // the pipe's own stations are there
}

}  // namespace
}  // namespace tavro
