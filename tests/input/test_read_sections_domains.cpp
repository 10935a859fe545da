// The domains of the section values: a value that describes no physical
// section, or one whose areas, inertias and stiffnesses cannot be
// represented, is Input Data Error 93 naming the section and the value as
// written, before the analysis (before, a 36 in casing wall on a 36 in shaft
// ended "Result 0" with a negative bending stiffness at every node, a bar
// area of -1 ended with a runtime error blaming the thrust, a diameter of
// 2.15e9 in ended with internal error 999). Values that are possible but
// unusual read whole: a casing wall of 0 or of half the diameter, a bar of
// area 0, a void or chamfer of 0, a yield stress at its bound; a casing of
// wall 0 or a core of diameter 0 whose absent steel is written as 0.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <ostream>
#include <string>
#include <vector>

#include "control/run_data/errors.h"
#include "control/run_data/run_data.h"
#include "input/input_sections.h"
#include "input/sections_readers.h"
#include "input/tokenizer.h"
#include "input_test_support.h"
#include "section/unit_bounds.h"
#include "test_read_sections_support.h"

namespace tavro {
namespace {

using test::Circle_Bars;
using test::Concrete_Block;
using test::kElastoPlasticOff;
using test::kSofteningOff;
using test::kUnconfined;
using test::Lines;

struct Shaft {
  std::string D = "36", wall = "0.5", fy = "36000", E = "29000000", fc = "4000";
  std::string bar_area = "0.79", bar_fy = "60000", bar_E = "29000000";
};
// Type 2: a 36 in shaft in a 0.5 in casing with eight bars.
std::string Cased(const Shaft& s) {
  return Lines({"2", "10", "0", s.D, s.wall, s.fy, s.E}) + Concrete_Block(s.fc) +
         Lines({"Rebar Arrangement Not Same As Section Above", "Rebar in circle", s.bar_fy, s.bar_E,
                "8", "1", "0", "1", s.bar_area, "3", "0"}) +
         kElastoPlasticOff + kSofteningOff;
}
// Type 3 with a pipe core of diameter 12 in, wall 0.5 in.
std::string Cased_Pipe_Core(const std::string& core_fy, const std::string& core_E,
                            const std::string& core_D = "12") {
  return Lines({"3", "10", "0", "36", "0.5", "36000", "29000000", "Steel Pipe Section Core", core_D,
                "0.5", core_fy, core_E, "Core not filled"}) +
         Concrete_Block() + "No rebar\n" + kElastoPlasticOff + kSofteningOff;
}
// Type 0: depth and width, with a circle of bars.
std::string Rectangle(const std::string& depth, const std::string& width) {
  return Lines({"0", "10", "0", depth, width}) + Concrete_Block() +
         Circle_Bars(4, "1", "0.79", "3") + kUnconfined + kElastoPlasticOff + kSofteningOff;
}
// Type 1, 36 in, eight bars, confined by one hoop of 0.5 in (0.2 sq. in.) every
// 4 in of 60 ksi, with strain hardening; `edit` changes one line of the block.
struct Hoops {
  std::string n = "1", fy = "60000", d = "0.5", area = "0.2", spacing = "4";
  std::string ratio = "1.5", onset = "0.008", ultimate = "0.09";
};
std::string Confined(const Hoops& h) {
  return Lines({"1", "10", "0", "36"}) + Concrete_Block() + Circle_Bars(8, "1", "0.79", "3") +
         Lines({"Confined Section", "1", "0", h.n, h.fy, h.d, h.area, h.spacing,
                "Strain Hardening for Longitudinal Reinforcement", h.ratio, h.onset, h.ultimate}) +
         kElastoPlasticOff + kSofteningOff;
}
Hoops Hooped(void (*edit)(Hoops&)) {
  Hoops h;
  edit(h);
  return h;
}
// Type 5: eight 0.6 in strands of 250 ksi (0.216 sq. in.), or `n` of them.
std::string Prestressed(const std::string& force, const std::string& loss,
                        const std::string& n = "8") {
  return Lines({"5", "10", "0", "24"}) + Concrete_Block("6000") +
         Lines({"Autoposition strands", "0", "6", n, force, loss, "3", "0"}) + kElastoPlasticOff +
         kSofteningOff;
}
// Type 7: a 24 in square with the given chamfer; type 6 a round pile with a void.
std::string Square(const std::string& chamfer) {
  return Lines({"7", "10", "0", "24", chamfer}) + Concrete_Block("6000") +
         Lines({"Autoposition strands", "0", "6", "8", "150000", "0.2", "3", "1"}) +
         kElastoPlasticOff + kSofteningOff;
}
std::string Voided(const std::string& void_diameter) {
  return Lines({"6", "10", "0", "24", void_diameter}) + Concrete_Block("6000") +
         Lines({"Autoposition strands", "0", "6", "8", "150000", "0.2", "3", "0"}) +
         kElastoPlasticOff + kSofteningOff;
}
std::string Pipe(const std::string& D, const std::string& E) {
  return Lines({"4", "10", "0", D, "0.5", "50000", E}) + kElastoPlasticOff;
}
std::string Elastic(const std::string& E, const std::string& D, const std::string& inertia) {
  return Lines({"11", "10", "2", E, D, D, "452", "452", inertia, inertia});
}

struct DomainCase {
  const char* name;
  std::string section;  // after the section number
  std::string message;  // after "the value "; "" when the section reads whole
};
void PrintTo(const DomainCase& c, std::ostream* os) {
  *os << c.name;
}

Shaft With(void (*edit)(Shaft&)) {
  Shaft s;
  edit(s);
  return s;
}

const DomainCase kCases[] = {
    {"CasingWallOfTheWholeRadius", Cased(With([](Shaft& s) { s.wall = "36"; })),
     "36 is not allowed for the wall thickness of the casing (more than half the diameter, 18 "
     "in)"},
    {"CasingWallJustPastTheRadius", Cased(With([](Shaft& s) { s.wall = "20"; })),
     "20 is not allowed for the wall thickness of the casing (more than half the diameter, 18 "
     "in)"},
    {"CasingWallNegative", Cased(With([](Shaft& s) { s.wall = "-1"; })),
     "-1 is not allowed for the wall thickness of the casing (it may not be negative)"},
    {"CasingModulusZero", Cased(With([](Shaft& s) { s.E = "0"; })),
     "0 is not allowed for the elastic modulus of the steel (it must be greater than 0)"},
    {"CasingModulusNegative", Cased(With([](Shaft& s) { s.E = "-29000000"; })),
     "-29000000 is not allowed for the elastic modulus of the steel (it must be greater than 0)"},
    {"DiameterOfTheDeadlyInteger", Cased(With([](Shaft& s) { s.D = "2.15e9"; })),
     "2150000000 is not allowed for the diameter of the section (larger than the largest "
     "allowed, 1000 in)"},
    {"BarAreaNegative", Cased(With([](Shaft& s) { s.bar_area = "-1"; })),
     "-1 is not allowed for the area of a bar (it may not be negative)"},
    {"BarYieldStressNegative", Cased(With([](Shaft& s) { s.bar_fy = "-60000"; })),
     "-60000 is not allowed for the yield stress of the bars (it must be greater than 0)"},
    {"BarModulusHuge", Cased(With([](Shaft& s) { s.bar_E = "1e300"; })),
     "1e+300 is not allowed for the elastic modulus of the bars (larger than the largest "
     "allowed, 1e+15)"},
    {"ConcreteStrengthHuge", Cased(With([](Shaft& s) { s.fc = "1e300"; })),
     "1e+300 is not allowed for the concrete compressive strength (larger than the largest "
     "allowed, 1e+15)"},
    {"CoreModulusZero", Cased_Pipe_Core("50000", "0"),
     "0 is not allowed for the elastic modulus of the core (it must be greater than 0)"},
    {"CoreYieldStressNegative", Cased_Pipe_Core("-1", "29000000"),
     "-1 is not allowed for the yield stress of the core (it must be greater than 0)"},
    {"RectangleDepthZero", Rectangle("0", "24"),
     "0 is not allowed for the depth of the section (it must be greater than 0)"},
    {"RectangleDepthNegative", Rectangle("-1", "24"),
     "-1 is not allowed for the depth of the section (it must be greater than 0)"},
    {"RectangleDepthHuge", Rectangle("1e300", "24"),
     "1e+300 is not allowed for the depth of the section (larger than the largest allowed, "
     "1000 in)"},
    {"PrestressNegative", Prestressed("-150000", "0.2"),
     "-150000 is not allowed for the prestressing force (it may not be negative)"},
    {"LossAboveOne", Prestressed("150000", "1.5"),
     "1.5 is not allowed for the fraction of prestress lost (more than 1)"},
    {"VoidAsWideAsThePile", Voided("24"),
     "24 is not allowed for the void diameter (not smaller than the diameter, 24 in)"},
    {"ChamferPastHalfTheSide", Square("12.5"),
     "12.5 is not allowed for the corner chamfer (more than half the side width, 12 in)"},
    {"PipeModulusHuge", Pipe("24", "1e300"),
     "1e+300 is not allowed for the elastic modulus of the steel (larger than the largest "
     "allowed, 1e+15)"},
    {"ElasticDiameterHuge", Elastic("3600000", "1e308", "16286"),
     "1e+308 is not allowed for the width at the top (larger than the largest allowed, 1000 "
     "in)"},
    {"ElasticInertiaHuge", Elastic("3600000", "24", "1e300"),
     "1e+300 is not allowed for the moment of inertia at the top (larger than the largest "
     "allowed, 1e+12 in4)"},
    // Below the smallest value of a measure: a denormal or a value that
    // describes nothing (before, 1e-310 passed "greater than 0" and ended
    // with internal error 999).
    {"PipeModulusDenormal", Pipe("24", "1e-310"),
     "1e-310 is not allowed for the elastic modulus of the steel (smaller than the smallest "
     "allowed, 1.450378e-07 psi)"},
    {"PipeDiameterNarrowerThanAPile", Pipe("5e-324", "29000000"),
     "4.940656458e-324 is not allowed for the diameter of the section (smaller than the "
     "smallest allowed, 0.001 in)"},
    {"RectangleDepthDenormal", Rectangle("1e-310", "24"),
     "1e-310 is not allowed for the depth of the section (smaller than the smallest allowed, "
     "1e-09 in)"},
    {"ElasticInertiaTiny", Elastic("3600000", "24", "1e-20"),
     "1e-20 is not allowed for the moment of inertia at the top (smaller than the smallest "
     "allowed, 1e-12 in4)"},
    {"CasingYieldStressPastTheBound", Cased(With([](Shaft& s) { s.fy = "1e306"; })),
     "1e+306 is not allowed for the yield stress of the steel (larger than the largest allowed, "
     "1e+15)"},
    {"PipeModulusPastTheBound", Pipe("24", "1e20"),
     "1e+20 is not allowed for the elastic modulus of the steel (larger than the largest "
     "allowed, 1e+15)"},
    // The values of a part that is there are judged.
    {"CasingOfAWallWithNoModulus", Cased(With([](Shaft& s) {
       s.wall = "0.5";
       s.E = "0";
     })),
     "0 is not allowed for the elastic modulus of the steel (it must be greater than 0)"},
    {"CoreOfADiameterWithNoYieldStress", Cased_Pipe_Core("0", "29000000", "12"),
     "0 is not allowed for the yield stress of the core (it must be greater than 0)"},
    // Confinement and hardening, by the input's own name (before, the spacing
    // of 1e-310 and the area of -1 were named as the NaN of the confined
    // strength, a yield stress of 1e300 as its negative value; 0, -1 and a
    // bar of 40 in ran unchecked).
    {"HoopSpacingDenormal", Confined(Hooped([](Hoops& h) { h.spacing = "1e-310"; })),
     "1e-310 is not allowed for the spacing of the transverse bars (smaller than the smallest "
     "allowed, 1e-09 in)"},
    {"HoopSpacingBelowTheBar", Confined(Hooped([](Hoops& h) { h.spacing = "0.4"; })),
     "0.4 is not allowed for the spacing of the transverse bars (smaller than the transverse bar "
     "diameter, 0.5 in)"},
    {"HoopAreaNegative", Confined(Hooped([](Hoops& h) { h.area = "-1"; })),
     "-1 is not allowed for the area of a transverse bar (it must be greater than 0)"},
    {"HoopAreaOfABarTwiceAsWide", Confined(Hooped([](Hoops& h) { h.area = "1"; })),
     "1 is not allowed for the area of a transverse bar (larger than the square of the "
     "transverse bar diameter, 0.25 in2)"},
    {"HoopYieldStressNegative", Confined(Hooped([](Hoops& h) { h.fy = "-1"; })),
     "-1 is not allowed for the yield stress of the transverse bars (it must be greater than 0)"},
    {"HoopYieldStressThatLeavesNoStrength", Confined(Hooped([](Hoops& h) { h.fy = "1e300"; })),
     "1e+300 is not allowed for the yield stress of the transverse bars (larger than the largest "
     "allowed, 1e+15)"},
    {"HoopBarWiderThanTheCover", Confined(Hooped([](Hoops& h) { h.d = "40"; })),
     "40 is not allowed for the diameter of the transverse bars (larger than the cover over the "
     "bars, 3 in)"},
    {"HoopBarOfNoDiameter", Confined(Hooped([](Hoops& h) { h.d = "0"; })),
     "0 is not allowed for the diameter of the transverse bars (it must be greater than 0)"},
    {"HoopCountOfTheLargestInteger", Confined(Hooped([](Hoops& h) { h.n = "2147483647"; })),
     "2147483647 is not allowed for the number of transverse bars at one spacing (more than fit "
     "in the spacing, 8)"},
    {"HoopCountZero", Confined(Hooped([](Hoops& h) { h.n = "0"; })),
     "0 is not allowed for the number of transverse bars at one spacing (it must be greater than "
     "0)"},
    {"HardeningRatioZero", Confined(Hooped([](Hoops& h) { h.ratio = "0"; })),
     "0 is not allowed for the ratio fsu/fy of strain hardening (it must be greater than 0)"},
    {"HardeningRatioBelowOne", Confined(Hooped([](Hoops& h) { h.ratio = "0.5"; })),
     "0.5 is not allowed for the ratio fsu/fy of strain hardening (smaller than the smallest "
     "allowed, 1)"},
    {"HardeningRatioHuge", Confined(Hooped([](Hoops& h) { h.ratio = "1e300"; })),
     "1e+300 is not allowed for the ratio fsu/fy of strain hardening (larger than the largest "
     "allowed, 100)"},
    {"HardeningOnsetPastTheUltimate", Confined(Hooped([](Hoops& h) { h.onset = "0.09"; })),
     "0.09 is not allowed for the strain at the onset of strain hardening (not below the "
     "ultimate strain, 0.09)"},
    // Strands and bars outside the concrete (before, 12 of the 16 strands of
    // a 24 in square with a 12 in chamfer lay outside it, with no word).
    {"StrandsBeyondTheChamfer", Square("12"),
     "12 is not allowed for the corner chamfer (strand 1, at x = -8.7 in, y = -8.7 in, lies "
     "outside the concrete, beyond the cut corner)"},
    {"StrandInTheVoid", Voided("20"),
     "20 is not allowed for the void diameter (strand 1, at x = 8.7 in, y = 0 in, lies in the "
     "void)"},
    // Possible but unusual: read whole.
    {"ConfinedWithHardening", Confined(Hoops{}), ""},
    {"NoCasing", Cased(With([](Shaft& s) { s.wall = "0"; })), ""},
    {"SolidSteelCasing", Cased(With([](Shaft& s) { s.wall = "18"; })), ""},
    {"BarOfNoArea", Cased(With([](Shaft& s) { s.bar_area = "0"; })), ""},
    {"YieldStressAtItsBound", Cased(With([](Shaft& s) { s.fy = "1e15"; })), ""},
    {"LargestDiameter", Cased(With([](Shaft& s) { s.D = "1000"; })), ""},
    {"NoPrestress", Prestressed("0", "0"), ""},
    {"AllPrestressLost", Prestressed("150000", "1"), ""},
    {"NoVoid", Voided("0"), ""},
    {"ChamferThatLeavesTheStrandsInside", Square("6.6"), ""},
    {"NoCasingWithNoSteel", Cased(With([](Shaft& s) {
       s.wall = "0";
       s.fy = "0";
       s.E = "0";
     })),
     ""},
    {"NoCoreWithNoSteel", Cased_Pipe_Core("0", "0", "0"), ""},
    {"SmallestCasingModulus", Cased(With([](Shaft& s) { s.E = "1e-6"; })), ""},
};

class SectionDomains : public test::InputTest, public ::testing::WithParamInterface<DomainCase> {};

TEST_P(SectionDomains, RefuseAValueOutsideItsDomainNamingItAsWritten) {
  const DomainCase& c = GetParam();
  RunOptions.IUNITS = i_Units_USCS;
  Use_Input(Lines({"1", "1"}) + c.section + "NEXT\n");
  Read_Sections();
  if (c.message.empty()) {
    EXPECT_EQ(RunState.ErrorStatus, 0) << Report_Text();
    EXPECT_EQ(Unread_Input(), "NEXT\n");
    return;
  }
  EXPECT_EQ(RunState.ErrorStatus, 193);
  EXPECT_EQ(PileSections.PileLength, 0);
  EXPECT_NE(Report_Text().find("Section \"SECTIONS, section 1\": the value " + c.message + ".\n"),
            std::string::npos)
      << Report_Text();
}

INSTANTIATE_TEST_SUITE_P(Values, SectionDomains, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

using SectionDomainsSI = test::InputTest;

// SI lengths are named in the millimetres as written, and so are the limits.
TEST_F(SectionDomainsSI, NameTheValueAndTheLimitInMillimetres) {
  const struct {
    std::string D, wall, message;
  } cases[] = {
      {"914.4", "500",
       "500 is not allowed for the wall thickness of the casing (more than half the diameter, "
       "457.2 mm)"},
      {"30000", "10",
       "30000 is not allowed for the diameter of the section (larger than the largest allowed, "
       "25400 mm)"},
      {"0.01", "0",
       "0.01 is not allowed for the diameter of the section (smaller than the smallest allowed, "
       "0.0254 mm)"},
      {"914.4", "1e-310",
       "1e-310 is not allowed for the wall thickness of the casing (smaller than the smallest "
       "allowed, 2.54e-08 mm)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.D);
    Fresh();
    RunOptions.IUNITS = i_Units_SI;
    Shaft s;
    s.D = c.D;
    s.wall = c.wall;
    s.fy = "250000";
    s.E = "200000000";
    s.fc = "28000";
    s.bar_fy = "420000";
    s.bar_E = "200000000";
    s.bar_area = "510";
    Use_Input(Lines({"1", "1"}) + Cased(s) + "NEXT\n");
    Read_Sections();
    EXPECT_EQ(RunState.ErrorStatus, 193);
    EXPECT_NE(Report_Text().find("the value " + c.message + ".\n"), std::string::npos)
        << Report_Text();
  }
}

}  // namespace
}  // namespace tavro

namespace tavro {
namespace {

using SectionDomainEnds = test::InputTest;

// Every row's ends in both unit systems, read as the reader reads them (SI
// millimetres into metres): the end, the figure the guide and the refusal
// print for it (the end itself where it is a short decimal, else rounded into
// the domain) and the next double inside it are allowed; the next double
// beyond it is refused, and the refusal names it as written and the figure.
TEST_F(SectionDomainEnds, EachEndItsPrintedFigureAndTheNextDoubleInsideAreInTheNextOutsideIsNot) {
  for (const SectionValueDomain& d : Section_Value_Domains()) {
    for (const bool si : {false, true}) {
      const double smallest = si ? d.ends.smallest_si : d.ends.smallest;
      const double largest = si ? d.ends.largest_si : d.ends.largest;
      struct Probe {
        double written;
        bool allowed;
      };
      std::vector<Probe> probes;
      if (smallest > 0) {
        probes.insert(probes.end(), {{smallest, true},
                                     {Bound_Figure(smallest, true), true},
                                     {std::nextafter(smallest, HUGE_VAL), true},
                                     {std::nextafter(smallest, 0.0), false}});
      }
      if (std::isfinite(largest)) {
        probes.insert(probes.end(), {{largest, true},
                                     {Bound_Figure(largest, false), true},
                                     {std::nextafter(largest, 0.0), true},
                                     {std::nextafter(largest, HUGE_VAL), false}});
      }
      for (const Probe& probe : probes) {
        char text[40];
        std::snprintf(text, sizeof text, "%.17g", probe.written);
        SCOPED_TRACE(std::string(d.what) + (si ? " SI " : " US ") + text);
        Fresh();
        RunOptions.IUNITS = si ? i_Units_SI : i_Units_USCS;
        Set_Input_Section("SECTIONS, section 1");
        Use_Input(std::string(text) + "\n");
        double stored = 0;
        ASSERT_TRUE(Read_Real_Line(stored, d.si_divisor));
        EXPECT_EQ(Section_Value_Within_Ends(d.what, stored), probe.allowed);
        if (!probe.allowed) {
          EXPECT_NE(Report_Text().find("the value " + Value_As_Written(probe.written) + " is"),
                    std::string::npos)
              << Report_Text();
          const bool floor = probe.written < smallest;
          EXPECT_NE(Report_Text().find("allowed, " +
                                       Bad_Value_Text(Bound_Figure(floor ? smallest : largest,
                                                                   floor))),
                    std::string::npos)
              << Report_Text();
        }
      }
    }
  }
}

}  // namespace
}  // namespace tavro
