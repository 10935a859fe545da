// Structural capacities, prestrains, strand details and confinement of a
// section against hand values, and their report lines against golden texts.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>

#include "control/run_data/errors.h"
#include "moment_curvature/concrete_law_parameters.h"
#include "report/report_fixture.h"
#include "section/section.h"
#include "section/section_fixture.h"
#include "section/section_geometry.h"
#include "section/section_reports.h"

namespace tavro {
namespace {

using section_test::SectionTest;
constexpr double kPi = std::numbers::pi;

// US customary input after the one-time conversion: inches, psi.
PileSection_t& Square_Pile(bool si) {
  PileSection_t& ps = PileSection(1);
  // L turns inches into metres and S turns psi into kPa, so 12 in becomes 0.3048 m and 4000 psi
  // becomes about 27579 kPa. Both are 1 in US units, which leaves the round numbers of the hand
  // calculations untouched.
  const double L = si ? 0.0254 : 1.0, S = si ? 6.894757 : 1.0;
  ps.SectionType = i_SectType_Rectangular;
  // The length is a separate round value in each system: 480 in is 12.192 m, not 12 m, so lengths
  // are not comparable between the two modes as the other inputs are.
  ps.SectionLength = si ? 12 : 480;
  ps.ShapeWidth = ps.ShapeDepth = ps.SectionDiameter = 12 * L;
  ps.ConcreteFc = 4000 * S;
  ps.RebarFy = 60000 * S;
  ps.RebarE = 29e6 * S;
  ps.CoverThickness = 2 * L;
  ps.NumBars = 4;
  const double xy[4][2] = {{-4, -4}, {4, -4}, {4, 4}, {-4, 4}};
  // The accessors count bars from 1 and the table counts from 0, hence the i - 1.
  for (int i = 1; i <= 4; ++i) {
    ps.BarX(i) = xy[i - 1][0] * L;
    ps.BarY(i) = xy[i - 1][1] * L;
    ps.BarDiam(i) = 1.0 * L;
    ps.BarAreas(i) = 0.79 * L * L;
  }
  return ps;
}

// Fills section 1 as a 36 in shaft whose bars come from the circle inputs, so no bar coordinates
// or single bar areas are set here. The confinement type is handed through unchanged; types 1 and
// 2 lead to different effectiveness factors, which ConfinementOfARoundShaft checks.
PileSection_t& Confined_Shaft(bool si, int confinement_type) {
  PileSection_t& ps = PileSection(1);
  const double L = si ? 0.0254 : 1.0, S = si ? 6.894757 : 1.0;
  ps.SectionType = i_SectType_DrilledShaft;
  ps.SectionLength = si ? 12 : 480;
  ps.SectionDiameter = 36 * L;
  ps.ConcreteFc = 4000 * S;
  ps.RebarFy = 60000 * S;
  ps.RebarE = 29e6 * S;
  ps.CoverThickness = 3 * L;
  ps.b_RebarInCircle = true;
  ps.NumBars = 10;
  ps.BarsPerBundle = 1;
  // Bundles times bars per bundle must give NumBars, here 10 x 1 = 10. A test that changes one of
  // the three has to change the others with it.
  ps.NumBundles = 10;
  ps.BarDiameter = 1.128 * L;
  ps.BarArea = 1.0 * L * L;
  ps.b_Confined = true;
  ps.ConfinementType = confinement_type;
  ps.TransverseBarDiameter = 0.5 * L;
  ps.TransverseBarArea = 0.2 * L * L;
  ps.TransverseBarSpacing = 3 * L;
  ps.NumTransverseBars = 1;
  ps.TransverseBarFy = 60000 * S;
  return ps;
}

// Fills section 1 as a 14 in square pile with strands. The units differ from the other builders:
// the US strand modulus is in ksi and the force in pounds, while the SI values are in kPa and kN.
// 231336 lb is about 1029 kN, so both modes describe nearly the same pile.
PileSection_t& Prestressed_Square(bool si) {
  PileSection_t& ps = PileSection(1);
  const double L = si ? 0.0254 : 1.0;
  ps.SectionType = i_SectType_PrestressSquare;
  ps.SectionLength = si ? 12 : 480;
  ps.SectionDiameter = 14 * L;
  ps.ConcreteFc = si ? 6000 * 6.894757 : 6000;
  ps.StrandType = 1;
  // Given as 270000 in both unit systems, without the S factor. For this strand type the set-up
  // supplies the strength itself: 270 ksi, or about 1861584 kPa, as the strand detail test shows.
  ps.StrandFpu = 270000;
  // The factor is 6894.757 here, not 6.894757, because 28500 is in ksi and has to become kPa.
  ps.RebarE = si ? 28500 * 6894.757 : 28500;
  ps.PrestressForce = si ? 1029.0 : 231336;
  ps.PrestressLossFraction = 0.2;
  ps.StrandCover = 2.5 * L;
  ps.StrandArea = 0.153 * L * L;
  ps.b_AutopositionStrands = true;
  ps.NumStrands = 8;
  const double xy[8][2] = {{-4.25, -4.25}, {0, -4.25}, {4.25, -4.25}, {4.25, 0},
                           {4.25, 4.25},   {0, 4.25},  {-4.25, 4.25}, {-4.25, 0}};
  for (int i = 1; i <= 8; ++i) {
    ps.BarX(i) = xy[i - 1][0] * L;
    ps.BarY(i) = xy[i - 1][1] * L;
    ps.BarDiam(i) = 0.5 * L;
    ps.BarAreas(i) = 99;  // not used: automatic layouts take StrandArea
  }
  return ps;
}

// Sets steel inputs only and leaves concrete and bar inputs as they were. A test that built
// another section before must therefore assign a new PileSection_t first, as the golden test does.
PileSection_t& Steel_Pipe(bool si) {
  PileSection_t& ps = PileSection(1);
  const double L = si ? 0.0254 : 1.0, S = si ? 6.894757 : 1.0;
  ps.SectionType = i_SectType_SteelPipe;
  ps.SectionLength = si ? 12 : 480;
  ps.SectionDiameter = 24 * L;
  ps.WallThickness = 0.5 * L;
  ps.SteelFy = 36000 * S;
  ps.SteelE = 29e6 * S;
  return ps;
}

// Fixture for tests that call single report and capacity functions after a normal set-up. Fill
// PileSection(1) first, then call Set_Up; from there on the report text and the error status come
// only from what the test itself calls.
class SectionCapacities : public SectionTest {
 protected:
  // Sets the section up (its block and whatever its road writes go to a
  // report that is then emptied) and clears the status of the road.
  void Set_Up() {
    RunState.ErrorStatus = 0;
    Process_Pile_Section();
    // Cleared a second time so that a later Failed() answers for the calls after Set_Up. Tests
    // that expect the set-up itself to refuse the input call Process_Pile_Section directly
    // instead.
    RunState.ErrorStatus = 0;
    Report().Rewind();
    EI_Vars.i_AngleIndex = 1;  // as the moment-curvature driver sets it
  }
};

TEST_F(SectionCapacities, ReinforcedSquarePileAgainstHandValues) {
  Square_Pile(false);
  Set_Up();
  Report_Axial_Capacity();
  Report_Tensile_Capacity();
  EXPECT_NEAR(EI_Vars.rd_TotalBarArea, 3.16, 1e-12);
  // Concrete counts net of the bars: 0.85 x 4 ksi x 140.84 sq. in. = 478.856 kips, plus 60 x 3.16
  // = 189.6 kips of steel, gives the 668.456 checked next.
  EXPECT_NEAR(EI_Vars.rd_NomCompCapacity, 0.85 * 4 * (144 - 3.16) + 60 * 3.16, 1e-9);
  EXPECT_NEAR(EI_Vars.rd_NomCompCapacity, 668.456, 5e-4);
  const double ec = 57 * std::sqrt(4000.0), fr = -7.5 * std::sqrt(4000.0) / 1000;
  // The cracking strain is where a parabola with its peak at e0 reaches the modulus of rupture: x
  // = 1 - sqrt(1 + fr/f'c) solves 2x - x^2 = -fr/f'c. Here fr/f'c is -0.1186, so x is 0.0612 and
  // the strain about -1.154E-4; tension is negative.
  const double e0 = 1.7 * 4 / ec, et = -e0 * (1 - std::sqrt(1 + fr / 4));
  // Before cracking, bars and concrete share the same strain, so each adds its modulus times its
  // area. The steel stress is then only about 3.3 ksi, which is why its elastic modulus can be
  // used without a yield limit.
  EXPECT_NEAR(EI_Vars.rd_CrackingLoad, et * (29000 * 3.16 + ec * (144 - 3.16)), 1e-9);
  EXPECT_NEAR(EI_Vars.rd_CrackingLoad, -69.149, 5e-4);
  // Once the concrete has cracked the bars carry the tension alone: 60 ksi x 3.16 sq. in.
  EXPECT_NEAR(EI_Vars.rd_NomTensCapacity, -189.6, 1e-9);
  const std::string r = Report_Text();
  EXPECT_NE(r.find("Nom. Axial Structural Capacity = 0.85 Fc Ac + Fy As    =      668.456 kips"),
            std::string::npos)
      << r;
}

// The tensile capacities take the concrete law's values, f'c converted as
// the law and its floor convert it: at the SI floor (56.25 psi by 6894.757291
// kPa per ksi) and the double above it the cracking load of a shaft without
// bars is a number (converted by 0.145037738 psi per kPa it was NaN, with
// 1 + Fr/f'c = -1.1E-9 under the root).
TEST_F(SectionCapacities, TensileCapacitiesTakeTheConcreteLawsValues) {
  struct Strength {
    int units;
    double fc;  // as read: kPa, or psi
  };
  // 56.25 psi is the strength at which 7.5 sqrt(f'c) equals f'c itself, since the root of 56.25 is
  // 7.5. There 1 + Fr/f'c is exactly zero, so the slightest mismatch between two conversions can
  // push it below zero.
  const double floor_si = 387.83009761875;
  for (const Strength c : {Strength{i_Units_SI, floor_si},
                           Strength{i_Units_SI, std::nextafter(floor_si, 1e9)},
                           Strength{i_Units_SI, 27579.03}, Strength{i_Units_USCS, 56.25},
                           Strength{i_Units_USCS, 4000}}) {
    SCOPED_TRACE(c.fc);
    // Each strength starts from a reset state, and the units, section number and thrust are set
    // again after it. Otherwise a value left by the previous pass could hide a wrong one.
    Reset_To_Fresh_Process_State();
    Use_Units(c.units);
    RunState.i_Current_Section = 1;
    One_Thrust();
    PileSection_t& ps = PileSection(1);
    const bool si = c.units == i_Units_SI;
    ps.SectionType = i_SectType_DrilledShaft;
    // These metric sizes are exact conversions: 18.288 m is 720 in, 0.9144 m is 36 in and 0.01905
    // m is 0.75 in. Unlike in the builders above, both systems describe the same shaft.
    ps.SectionLength = si ? 18.288 : 720;
    ps.SectionDiameter = si ? 0.9144 : 36;
    ps.ConcreteFc = c.fc;
    ps.CoverThickness = si ? 0.01905 : 0.75;
    Set_Up();
    Report_Axial_Capacity();
    Report_Tensile_Capacity();
    // Kept in locals because the law is computed again below and writes the same fields of
    // EI_Vars.
    const double ec = EI_Vars.rd_Ec, eps_t = EI_Vars.rd_EpsTension;
    const double pcr = EI_Vars.rd_CrackingLoad;
    const std::string r = Report_Text();
    EXPECT_TRUE(std::isfinite(pcr) && pcr <= 0) << pcr;
    EXPECT_NE(r.find("Tensile Load for Cracking of Concrete"), std::string::npos) << r;
    EXPECT_EQ(r.find("NaN"), std::string::npos) << r;
    // Without bars the load is just strain times modulus times the whole circle, so a
    // rounding-level comparison is possible.
    EXPECT_DOUBLE_EQ(pcr, eps_t * ec * (kPi / 4 * ps.SectionDiameter * ps.SectionDiameter));
    Compute_Concrete_Parameters(kStandardConcrete);
    // Compared exactly, not within a tolerance: the capacities must use the very doubles the law
    // produces, and a second conversion factor would show up in the last digits.
    EXPECT_EQ(EI_Vars.rd_Ec, ec);
    EXPECT_EQ(EI_Vars.rd_EpsTension, eps_t);
  }
}

TEST_F(SectionCapacities, SteelPipeHasNoConcreteTerms) {
  Steel_Pipe(false);
  Set_Up();
  Report_Axial_Capacity();
  Report_Tensile_Capacity();
  // Ring area between diameters of 24 and 23 in, about 36.91 sq. in.; at 36 ksi it carries about
  // 1329 kips in either direction.
  const double a = kPi / 4 * (24 * 24 - 23 * 23);
  EXPECT_NEAR(EI_Vars.rd_NomCompCapacity, 36 * a, 1e-9);
  EXPECT_NEAR(EI_Vars.rd_NomTensCapacity, -36 * a, 1e-9);
  // With no concrete there is nothing to crack, so the load and the concrete parameters must be
  // plain zeros. The modulus of rupture is only required to be finite.
  EXPECT_EQ(EI_Vars.rd_CrackingLoad, 0.0);
  EXPECT_EQ(EI_Vars.rd_Ec, 0.0);
  EXPECT_EQ(EI_Vars.rd_Eps0, 0.0);
  EXPECT_EQ(EI_Vars.rd_EpsTension, 0.0);
  EXPECT_TRUE(std::isfinite(EI_Vars.rd_Fr));
  const std::string r = Report_Text();
  EXPECT_NE(r.find("Nom. Axial Structural Capacity = Fy As"), std::string::npos);
  EXPECT_EQ(r.find("Cracking"), std::string::npos);
}

TEST_F(SectionCapacities, PrestrainsOfAPrestressedSquarePile) {
  Prestressed_Square(false);
  Set_Up();
  // The flag is lowered so that the next initialization writes the loss-of-prestress block into
  // the emptied report. The second call further down leaves it alone, and that is what shows the
  // block is not repeated.
  RunState.b_Prestress_Done = false;
  Initialize_EI_Vars(0.0, EI_Vars.i_ConcreteLaw);
  ASSERT_FALSE(Failed());
  const double as = 8 * 0.153, ac = 14 * 14 - as;
  // The force is in pounds; 0.8 of it remains after losses, 185.07 kips. Spread over the net
  // concrete this gives a compressive (positive) strain, and over the strands a negative one of
  // about -0.0053.
  const double ec = 57 * std::sqrt(6000.0), pe = 0.8 * 231336 / 1000;
  EXPECT_NEAR(EI_Vars.rd_TotalStrandArea, as, 1e-12);
  EXPECT_NEAR(EI_Vars.rd_ConcretePrestrain, pe / (ac * ec), 1e-15);
  EXPECT_NEAR(EI_Vars.rd_SteelPrestrain, -pe / (as * 28500), 1e-15);
  EXPECT_NEAR(EI_Vars.rd_NomTensCapacity, -as * 270, 1e-9);
  const double fpc = pe / ac;
  // The capacity is reduced by 0.6 of the effective prestress: fpc is 0.950 ksi, so (5.1 - 0.570)
  // x 196 sq. in. is about 888 kips. The area is the gross one, as ac + as shows.
  EXPECT_NEAR(EI_Vars.rd_NomCompCapacity, (0.85 * 6 - 0.6 * fpc) * (ac + as), 1e-9);
  // Prestressed concrete takes a rupture factor of 4, against 7.5 for the reinforced pile above.
  const double fr = -4 * std::sqrt(6000.0) / 1000, e0 = 1.7 * 6 / ec;
  const double et = -e0 * (1 - std::sqrt(1 + fr / 6));
  // The strands already carry their prestrain when the concrete reaches its cracking strain, so
  // their term uses the sum of both.
  EXPECT_NEAR(EI_Vars.rd_CrackingLoad,
              ac * ec * et + (et + EI_Vars.rd_SteelPrestrain) * as * 28500, 1e-9);
  // The block is written once per section.
  const std::string first = Report_Text();
  EXPECT_NE(first.find("Computation of Loss of Prestress:"), std::string::npos);
  // Starts an empty report, so the search below sees only what the second call writes.
  ASSERT_TRUE(Report().Open(report_));
  Initialize_EI_Vars(0.0, EI_Vars.i_ConcreteLaw);
  EXPECT_EQ(Report_Text().find("Computation of Loss of Prestress:"), std::string::npos);
}

// Eight 0.153 sq. in. strands of 270 ksi hold 413,100 lb of initial force
// after losses of 0.2: the set-up refuses a force above it, naming the force.
TEST_F(SectionCapacities, APrestressAboveTheStrandsStrengthIsRefused) {
  Prestressed_Square(false).PrestressForce = 413000;
  // The status is cleared by hand because Set_Up would also wipe the refusal and the message this
  // test looks for.
  RunState.ErrorStatus = 0;
  Process_Pile_Section();
  EXPECT_FALSE(Failed()) << Report_Text();
  Prestressed_Square(false).PrestressForce = 420000;
  RunState.ErrorStatus = 0;
  Process_Pile_Section();
  EXPECT_TRUE(Failed());
  const std::string r = Report_Text();
  EXPECT_NE(r.find("exceeds the strength of the strands"), std::string::npos) << r;
  EXPECT_NE(r.find("420000"), std::string::npos) << r;
}

// A bar section processed after a strand section carries no prestrain.
TEST_F(SectionCapacities, PrestrainsDoNotCarryToTheNextSection) {
  Prestressed_Square(false);
  Set_Up();
  Initialize_EI_Vars(0.0, EI_Vars.i_ConcreteLaw);
  // Guards the test: if the first section had no prestrain, the zeros checked below would prove
  // nothing.
  ASSERT_NE(EI_Vars.rd_SteelPrestrain, 0.0);
  // Square_Pile assigns only its own fields, so without a new record the strand inputs of the
  // first section would stay in place.
  PileSection(1) = PileSection_t{};
  Square_Pile(false);
  Set_Up();
  EXPECT_EQ(EI_Vars.rd_ConcretePrestrain, 0.0);
  EXPECT_EQ(EI_Vars.rd_SteelPrestrain, 0.0);
  EXPECT_EQ(EI_Vars.i_ReinforcementKind, kReinforcingBars);
}

TEST_F(SectionCapacities, StrandDetailsOfAutomaticAndManualLayouts) {
  PileSection_t& ps = Prestressed_Square(false);
  Set_Up();
  EXPECT_EQ(EI_Vars.i_ReinforcementKind, kPCI270Strand);
  EXPECT_DOUBLE_EQ(EI_Vars.rd_Fy_Bar, 270);
  EXPECT_EQ(EI_Vars.NumBars, 8);
  EXPECT_DOUBLE_EQ(EI_Vars.SectBarArea(3), 0.153);
  ps.b_AutopositionStrands = false;
  // Called directly, so the report holds only the manual layout. The areas now come from the
  // values given strand by strand, 99 here, and the lines for one common area and cover drop out.
  Report_Strand_Details();
  EXPECT_DOUBLE_EQ(EI_Vars.SectBarArea(3), 99);
  const std::string r = Report_Text();
  EXPECT_EQ(r.find("Cross-sectional Area of Single Strand"), std::string::npos);
  EXPECT_EQ(r.find("Concrete Cover Thickness Over Strands"), std::string::npos);

  Use_Units(i_Units_SI);
  ps.StrandFpu = 270000;
  // The set-up is not run again after the change of units, so the unit code held in EI_Vars has to
  // be switched here as well.
  EI_Vars.i_SectionUnits = i_Units_SI;
  ASSERT_TRUE(Report().Open(report_));
  Report_Strand_Details();
  EXPECT_NEAR(EI_Vars.rd_Fy_Bar, 1861584.4683, 1e-4);
  // For this type the strength typed in is taken as it stands, unconverted, whereas type 1 ignored
  // the same input and used 270 ksi turned into kPa.
  ps.StrandType = 6;
  Report_Strand_Details();
  EXPECT_EQ(EI_Vars.rd_Fy_Bar, 270000);
}

// Round shaft: ds = D + db - 2c, h = (s - N db) / 2, ke = (1 - h/ds) / (1 - rho_cc),
// rho_s = 4 Ash N / (ds s), f'l = fyh rho_s ke / 2, and Mander's confined strength.
TEST_F(SectionCapacities, ConfinementOfARoundShaft) {
  for (int type : {2, 1}) {
    SCOPED_TRACE(type);
    Reset_To_Fresh_Process_State();
    Use_Units(i_Units_USCS);
    RunState.i_Current_Section = 1;
    One_Thrust();
    Confined_Shaft(false, type);
    Set_Up();
    // With these inputs ds = 30.5 in, h = 1.25 in and rho_cc = 10 / 730.6 = 0.0137.
    const double ds = 36 + 0.5 - 6, h = (3 - 0.5) / 2, rho_cc = 10 / (kPi / 4 * ds * ds);
    double ke = (1 - h / ds) / (1 - rho_cc);
    // Type 1 applies the clear-spacing reduction twice: 0.9590 squared instead of 0.9590, so ke
    // falls from about 0.972 to 0.932.
    if (type == 1) ke *= 1 - h / ds;
    const double rho_s = 4 * 0.2 / (ds * 3), fl = 0.5 * 60 * rho_s * ke, x = fl / 4;
    const double fcc = 4 * (-1.254 + 2.254 * std::sqrt(1 + 7.94 * x) - 2 * x);
    const double ecc = 0.002 * (1 + 5 * (fcc / 4 - 1));
    const double ec = 57 * std::sqrt(4000.0);
    EXPECT_NEAR(EI_Vars.rd_Fcc, fcc, 1e-12);
    EXPECT_NEAR(EI_Vars.rd_EpsCC, ecc, 1e-15);
    // 0.09 is the transverse steel strain used when no strain hardening is given; with 1.4 x
    // 0.00874 x 60 x 0.09 / 5.539 added to 0.004, type 2 reaches about 0.0159.
    EXPECT_NEAR(EI_Vars.rd_EpsCU, 0.004 + 1.4 * rho_s * 60 * 0.09 / fcc, 1e-15);
    EXPECT_NEAR(EI_Vars.rd_ConfinedR, ec / (ec - fcc / ecc), 1e-12);
    if (type == 2) {  // the published example
      EXPECT_NEAR(ke, 0.97232, 5e-6);
      EXPECT_NEAR(1000 * fcc, 5539.2, 0.05);
      EXPECT_NEAR(EI_Vars.rd_ConfinedR, 1.3564, 5e-5);
    }
  }
}

TEST_F(SectionCapacities, StrainHardeningInputsAreReordered) {
  PileSection_t& ps = Confined_Shaft(false, 2);
  ps.b_StrainHardening = true;
  ps.StrainHardening(1) = 1.5;    // fsu/fy
  ps.StrainHardening(2) = 0.008;  // eps_sh
  ps.StrainHardening(3) = 0.12;   // eps_su
  Set_Up();
  // The input order is ratio, onset strain, ultimate strain; the stored order is ultimate strain,
  // ratio, onset strain. The three values differ, so any mix-up fails.
  EXPECT_EQ(EI_Vars.StrainHardeningParams(1), 0.12);
  EXPECT_EQ(EI_Vars.StrainHardeningParams(2), 1.5);
  EXPECT_EQ(EI_Vars.StrainHardeningParams(3), 0.008);
  EXPECT_TRUE(EI_Vars.b_StrainHardening);
  const double ds = 30.5, rho_s = 4 * 0.2 / (ds * 3);
  // The ultimate strain from the input, 0.12, replaces 0.09 in the ultimate concrete strain.
  EXPECT_NEAR(EI_Vars.rd_EpsCU, 0.004 + 1.4 * rho_s * 60 * 0.12 / EI_Vars.rd_Fcc, 1e-15);
}

TEST_F(SectionCapacities, ClearSpacingBelowZeroIsTakenAsZero) {
  PileSection_t& ps = Confined_Shaft(false, 2);
  ps.NumTransverseBars = 8;  // 8 bars of 0.5 in within 3 in: h < 0
  Set_Up();
  ASSERT_FALSE(Failed());
  const double ds = 30.5, rho_cc = 10 / (kPi / 4 * ds * ds);
  // h would be (3 - 8 x 0.5) / 2 = -0.5 in. Taken as zero it leaves 1 in the numerator; unclipped,
  // the numerator would exceed 1 and overstate the confinement.
  const double ke = 1 / (1 - rho_cc), rho_s = 4 * 0.2 * 8 / (ds * 3);
  const double x = 0.5 * 60 * rho_s * ke / 4;
  EXPECT_NEAR(EI_Vars.rd_Fcc, 4 * (-1.254 + 2.254 * std::sqrt(1 + 7.94 * x) - 2 * x), 1e-12);
}

TEST_F(SectionCapacities, UndefinedMaterialLawsAreRefusedBeforeTheBlock) {
  // Each case spoils one input of a valid section. Some limits come from the geometry: 80 in of
  // hoop spacing gives a clear half-spacing of 39.75 in, beyond the 30.5 in core, and ten bars of
  // 80 sq. in. exceed the core's 730.6 sq. in.
  struct Case {
    const char* name;
    void (*edit)(PileSection_t&);
    int type;  // 0 square, 1 confined shaft, 2 prestressed
  } cases[] = {
      {"ConcreteStrengthZero", [](PileSection_t& p) { p.ConcreteFc = 0; }, 0},
      {"ConcreteStrengthTiny", [](PileSection_t& p) { p.ConcreteFc = 20; }, 0},
      {"PrestressedStrengthZero", [](PileSection_t& p) { p.ConcreteFc = 0; }, 2},
      {"StrandModulusZero", [](PileSection_t& p) { p.RebarE = 0; }, 2},
      {"HoopSpacingZero", [](PileSection_t& p) { p.TransverseBarSpacing = 0; }, 1},
      {"HoopSpacingBeyondCore", [](PileSection_t& p) { p.TransverseBarSpacing = 80; }, 1},
      {"BarsFillTheCore", [](PileSection_t& p) { p.BarArea = 80; }, 1},
      {"RectangularLegsZero",
       [](PileSection_t& p) {
         // Turns the plain square pile into a properly confined one, so that the zero number of
         // legs across the width is the only bad value.
         p.b_Confined = true;
         p.TransverseBarSpacing = 3;
         p.TransverseBarDiameter = 0.5;
         p.TransverseBarArea = 0.2;
         p.NumTransverseBars = 1;
         p.TransverseBarFy = 60000;
         p.TransverseBarsWidth = 0;
         p.TransverseBarsDepth = 2;
       },
       0},
      {"ModulusBelowSecantOfPeak",
       [](PileSection_t& p) {
         p.ConcreteFc = 30000;  // Ec = 57000 sqrt(f'c) below f'cc / eps_cc
       },
       1},
      // f'l / f'c past 5.6: no confined strength; named by the yield stress
      // of the transverse bars as written (it was "the confined concrete
      // strength" and its negative value)
      {"HoopsThatConfineMoreThanTheRelationTakes",
       [](PileSection_t& p) { p.TransverseBarFy = 1e10; }, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Reset_To_Fresh_Process_State();
    Use_Units(i_Units_USCS);
    RunState.i_Current_Section = 1;
    One_Thrust();
    ASSERT_TRUE(Report().Open(report_));
    PileSection_t& ps = c.type == 0   ? Square_Pile(false)
                        : c.type == 1 ? Confined_Shaft(false, 2)
                                      : Prestressed_Square(false);
    c.edit(ps);
    Process_Pile_Section();
    EXPECT_EQ(RunState.ErrorStatus, 193);
    const std::string r = Report_Text();
    // No dimensions heading may appear, which shows the refusal comes before the block is written.
    EXPECT_EQ(r.find("Dimensions"), std::string::npos) << r;
    EXPECT_EQ(r.find("NaN"), std::string::npos) << r;
    EXPECT_NE(r.find("SECTIONS, section 1"), std::string::npos) << r;
    EXPECT_EQ(r.find("confined concrete strength"), std::string::npos) << r;
  }
  // This reads the report of the last pass, so the case with the extreme yield stress has to stay
  // at the end of the table.
  EXPECT_NE(Report_Text().find("the value 1e+10 is not allowed for the yield stress of the "
                               "transverse bars"),
            std::string::npos)
      << Report_Text();
}

// ---- Report lines against golden texts ---------------------------------------

class SubReportGolden : public SectionCapacities,
                        public ::testing::WithParamInterface<std::pair<bool, bool>> {
 protected:
  // The report so far, then a fresh report in the same decimal mode.
  std::string Take_Report() {
    // The text must be taken before the report is opened anew.
    const std::string t = Report_Text();
    EXPECT_TRUE(Report().Open(report_));
    return t;
  }
};

TEST_P(SubReportGolden, ConfinementCapacityAndStrandLines) {
  const auto [si, comma] = GetParam();
  Use_Units(si ? i_Units_SI : i_Units_USCS);
  // The decimal mode is set before the first line is written and holds through all three sections,
  // since Take_Report keeps it.
  Report().SetComma(comma);
  std::string text;
  Confined_Shaft(si, 2);
  Set_Up();
  // Set_Up has already computed the confinement but then emptied the report, so it is called again
  // to get its lines into the golden text.
  Compute_Confinement_Properties();
  Report_Axial_Capacity();
  Report_Tensile_Capacity();
  text += Take_Report();
  PileSection(1) = PileSection_t{};
  Steel_Pipe(si);
  Set_Up();
  Report_Axial_Capacity();
  Report_Tensile_Capacity();
  text += Take_Report();
  PileSection(1) = PileSection_t{};
  Prestressed_Square(si);
  Set_Up();
  Report_Strand_Details();
  RunState.b_Prestress_Done = false;
  Initialize_EI_Vars(0.0, EI_Vars.i_ConcreteLaw);
  text += Take_Report();
  // Switched back so that comma mode does not reach tests that run later in the same process.
  Report().SetComma(false);
  // Each parameter pair has its own golden file, from subreports_us_point to subreports_si_comma.
  const std::string name =
      std::string("subreports_") + (si ? "si" : "us") + (comma ? "_comma" : "_point");
  test::Expect_Golden(text, "../../section/golden/" + name);
}

// The first value of each pair selects SI, the second the decimal comma.
INSTANTIATE_TEST_SUITE_P(UnitsAndDecimalModes, SubReportGolden,
                         ::testing::Values(std::make_pair(false, false),
                                           std::make_pair(false, true),
                                           std::make_pair(true, false),
                                           std::make_pair(true, true)));

}  // namespace
}  // namespace tavro
