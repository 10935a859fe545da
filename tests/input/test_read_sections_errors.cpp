// Bad SECTIONS input: the reader's own messages, the capacity and value
// errors, and the layout errors that end the reading.
#include <gtest/gtest.h>

#include <string>
#include <vector>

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

// Feeds the SECTIONS reader one bad input at a time and checks which error it records and what it
// reports. The helpers below build each input around its bad lines, Bad_Section_Cases lists the
// inputs with their expected outcome, and BadSections runs them all through one test body. The
// tests after it look at what a table row cannot hold: the section record left behind, the run
// messages, and how much of the input is still unread.
struct BadSectionCase {
  const char* name;
  std::string input;                // from the count line on
  // An input error gives 100 plus its number and a runtime error 200 plus its number: Input Data
  // Error No. 93 is 193, Runtime Error No. 39 is 239.
  int status;                       // ErrorStatus afterwards
  std::vector<std::string> report;  // fragments expected in the report, in order
};
// Test listings and CTest name a case by this text, not by its bytes.
void PrintTo(const BadSectionCase& c, std::ostream* os) {
  *os << c.name;
}

// A one-section input whose section (after number and type) is `body`.
std::string One(const std::string& type, const std::string& body) {
  // The three lines are the section count, the number of the first section and its type code, so a
  // body starts at the section length.
  return Lines({"1", "1", type}) + body;
}

// The section length comes first, as the LengthZero case shows, then after a 0 the diameter, wall,
// yield stress and modulus of a type 4 pipe. The elastoplastic line is left off: a case appends
// the valid one to complete the section, or a bad one in its place.
const std::string kPipe = Lines({"10", "0", "24", "0.5", "50000", "29000000"});
// Ends after the 36 in diameter, before the concrete lines, so a case can follow it with a
// complete concrete block or with concrete lines of its own that go wrong partway.
const std::string kShaft = Lines({"10", "0", "36"});
// Here the concrete block is included, so the next line the reader expects is the strand
// positioning line.
const std::string kPrestressed = Lines({"10", "0", "24"}) + Concrete_Block();

std::string Strands(std::initializer_list<std::string> lines) {
  // The bad strand lines sit between valid ones, so an error can come only from them, and the
  // reader has more input to go on with if it fails to stop. The head suits type 5; a type 7
  // section has one more dimension, the chamfer, which is why the variant B case spells out its
  // own head.
  return kPrestressed + Lines(lines) + kElastoPlasticOff + kSofteningOff;
}

std::string Bars(std::initializer_list<std::string> lines) {
  // The order is the one the reader follows: concrete, bars, confinement, elastoplastic,
  // softening. The count, number and type are not included, so the caller supplies them, through
  // One or, for an input of two sections, directly.
  return kShaft + Concrete_Block() + Lines(lines) + kUnconfined + kElastoPlasticOff + kSofteningOff;
}

// Builds a section with one user curve from a flat list of pairs. With code 13 a pair is a moment
// and its EI; with -13 it is a moment and its curvature. The pair "1", "0.1" under -13 thus means
// an EI of 1 / 0.1 = 10, below the least of 100. Under 13 the pairs 100, 1e6 and 100, 1e7 give
// curvatures of 1e-4 and then 1e-5, which do not rise.
std::string User_Curve(const std::string& code, std::initializer_list<std::string> points) {
  std::string s = Lines({"1", "1", code, "10", "0", "24", "1", "0"});
  // The point count is derived from the list, so "0", "1e10" is written as a count of 1 and meets
  // the minimum of 2 points. Give the values in pairs: an odd one would be left out of the count
  // but still written to the input.
  s += std::to_string(points.size() / 2) + "\n";
  return s + Lines(points);
}

std::string Elastic(const std::string& type, std::initializer_list<std::string> lines) {
  // Type 12 has two more lines between the length and the shape code than type 11. Nothing is
  // added after the given lines, and several cases stop at the bad value, so it has to be refused
  // as it is read: reading on would meet the end of the input, which is status 191 and not 193.
  return Lines({"1", "1", type, "10"}) + (type == "12" ? "0\n0\n" : "") + Lines(lines);
}

// A case appends the input line that the report echoes after this text. For a concrete curve out
// of sequence that is the option line that opened the curve, not the row with the wrong number.
// The section number error words its text differently and so spells it out in its own case.
const std::string k99Block =
    "\n\n***** Input Error No. 99 *****\n\nThe following line is unrecognized or is "
    "out-of-order\n\n";

// The statuses fall into groups: 190 for a count over its capacity, 191 for input that ends early
// or a number that cannot be read, 193 for a value or code that is not allowed, 195 and 199 for
// lines that are unknown or out of order. Capacity is judged on the product where there is one:
// 101 bundles of 3 bars are 303 bars against 300. The cases keep to one error each, since reading
// ends at the first.
std::vector<BadSectionCase> Bad_Section_Cases() {
  return {
      {"MoreThanTwentySections", "21\n", 190, {"**** Input Data Error No. 90 ****", "21"}},
      {"SectionNumberOutOfOrder",
       Lines({"3", "1", "4"}) + kPipe + kElastoPlasticOff + Lines({"2", "4"}) + kPipe +
           kElastoPlasticOff + Lines({"4", "4"}),
       199,
       {"SECTION DATA OUT-OF-ORDER\n\nExpecting section number 3, but section number 4 was found\n",
        "\n\n***** Input Error No. 99 *****\n\nThe input line was unrecognized or is "
        "out-of-order\n\n\n"}},
      {"TypeCodeAbove18", One("19", kPipe), 193, {"**** Input Data Error No. 93 ****", "19"}},
      {"TypeCodeNegative", One("-1", kPipe), 193, {"section type code"}},
      {"Micropile", One("14", Lines({"10", "0"})), 193, {"micropile"}},
      {"LengthZero", One("4", Lines({"0"})), 193, {"section length"}},
      {"LengthNegative", One("1", Lines({"-5"})), 193, {"section length"}},
      {"EndOfFileInsideASection",
       One("4", Lines({"10", "0", "24"})),
       191,
       {"**** Input Data Error No. 91 ****", "SECTIONS, section 1"}},
      {"UnreadableNumber", One("4", Lines({"10", "0", "2x4"})), 191, {"2x4"}},
      {"DiameterAboveTheLargestDimension",
       One("4", Lines({"10", "0", "1e100", "1", "50000", "29000000"})) + kElastoPlasticOff,
       193,
       {"1e+100", "the diameter of the section (larger than the largest allowed, 1000 in)"}},
      // User bending curves
      {"UserCurveEIZero", User_Curve("13", {"0", "1e10", "100", "0"}), 193, {"EI"}},
      {"UserCurveZeroCurvatureWithMoment",
       User_Curve("-13", {"0", "0", "100", "0"}),
       193,
       {"curvature"}},
      {"UserCurveSinglePoint", User_Curve("13", {"0", "1e10"}), 193, {"at least 2"}},
      {"UserCurveCurvatureNotRising",
       User_Curve("-13", {"0", "0", "10", "0.01", "20", "0.01"}),
       193,
       {"curvature"}},
      {"UserCurveEIFormNotRising",
       User_Curve("13", {"100", "1e6", "100", "1e7"}),
       193,
       {"curvature"}},
      {"UserCurveCurvatureOverflows",
       User_Curve("-13", {"0", "0", "1e300", "1e-300"}),
       193,
       {"overflows"}},
      // The least EI and moment of a user curve, named as written; 1E-306 and
      // 1E-310 ended on a small pivot.
      {"UserCurveEIBelowItsLeast",
       User_Curve("13", {"0", "1e-306", "100", "1e-306"}),
       193,
       {"the value 1e-306 is not allowed for the bending stiffness EI of a curve point (at "
        "least 100 lb-in2)"}},
      {"UserCurveEIJustBelowItsLeast",
       User_Curve("13", {"0", "99.999999999999986", "100", "100"}),
       193,
       {"the value 99.99999999999999 is not allowed for the bending stiffness EI of a curve point "
        "(at least 100"}},
      {"UserCurveMomentBelowItsLeast",
       User_Curve("13", {"0", "1e10", "1e-310", "1e10", "2e-310", "1e10"}),
       193,
       {"the value 1e-310 is not allowed for the moment of a curve point (other than 0, at least "
        "1 in-lb)"}},
      {"UserCurveMomentJustBelowItsLeast",
       User_Curve("-13", {"0", "0", "0.99999999999999989", "1e-6"}),
       193,
       {"the value 0.9999999999999999 is not allowed for the moment of a curve point (other than "
        "0, at least 1"}},
      {"UserCurveCurvatureGivesAnEIBelowItsLeast",
       User_Curve("-13", {"0", "0", "1", "0.1"}),
       193,
       {"the value 0.1 is not allowed for the curvature of a curve point, whose moment over it "
        "gives an EI below the least allowed (at least 100 lb-in2)"}},
      {"UserCurvesOverCapacity", Lines({"1", "1", "13", "10", "0", "24", "101"}), 190, {"101"}},
      {"UserCurvePointsOverCapacity",
       Lines({"1", "1", "13", "10", "0", "24", "1", "0", "151"}),
       190,
       {"151"}},
      // Elastic sections
      {"ElasticShapeZero", Elastic("11", {"0"}), 193, {"elastic shape"}},
      {"ElasticShapeTen", Elastic("12", {"10"}), 193, {"elastic shape"}},
      {"ElasticModulusZero", Elastic("11", {"2", "0"}), 193, {"elastic modulus"}},
      {"ElasticAreaZero", Elastic("11", {"2", "3e6", "24", "24", "0"}), 193, {"area"}},
      {"ElasticInertiaNegative",
       Elastic("11", {"2", "3e6", "24", "24", "452", "452", "16286", "-1"}),
       193,
       {"inertia"}},
      {"PlasticMomentZero", Elastic("12", {"4", "29e6", "0"}), 193, {"plastic moment"}},
      {"PlasticMomentBottomNegative",
       Elastic("12", {"1", "29e6", "100", "-100"}),
       193,
       {"plastic moment at the bottom"}},
      // Concrete, softening, confinement, core
      {"TensileStrengthLineUnknown",
       One("1", kShaft + Lines({"4000", "0.75", "Use default tensile strength"})),
       199,
       {"\nINPUT ERROR - Unrecognized command for concrete tensile strength option\n" + k99Block +
        "Use default tensile strength"}},
      {"ConcreteCurveOutOfSequence",
       One("1", kShaft + Lines({"4000", "0.75", "Use default concrete tensile strength",
                                "Input stress-strain curve for concrete", "3", "1 0 0",
                                "2 0.001 2000", "2 0.002 3000"})),
       199,
       {"\nINPUT ERROR - Sequence error encountered when reading concrete stress-strain "
        "curve\n\nExpecting line no. 3 but line no. 2 was read\n\n\n" +
        k99Block + "Input stress-strain curve for concrete"}},
      {"StressStrainLineUnknown",
       One("1", kShaft + Lines({"4000", "0.75", "Use default concrete tensile strength",
                                "Use the internal curve"})),
       199,
       {"\nINPUT ERROR - Unrecognized input for concrete stress-strain option\n" + k99Block +
        "Use the internal curve"}},
      {"ConcretePointsOverCapacity",
       One("1", kShaft + Lines({"4000", "0.75", "Use default concrete tensile strength",
                                "Input stress-strain curve for concrete", "101"})),
       190,
       {"101"}},
      {"ConfinementLowerCase",
       One("1", kShaft + Concrete_Block() + Lines({"No rebar", "Confined section"})),
       195,
       {"\nINPUT ERROR - Unrecognized command for confined option\n"}},
      {"CoreLineUnknown",
       One("3", Lines({"10", "0", "48", "0.5", "36000", "29000000", "Steel Tube Section Core"})),
       193,
       {"Steel Tube Section Core", "core line"}},
      {"ElastoPlasticLineUnknown",
       One("4", kPipe + Lines({"Compute Elastoplastic Moment Curvature"})),
       195,
       {"\nINPUT ERROR - Unrecognized command for elastoplastic option\n"}},
      // Bars
      {"ArrangementLineUnknown",
       One("1", Bars({"Rebar same as above"})),
       195,
       {"\nINPUT ERROR - Unrecognized command for rebar continuation from section above option\n"}},
      {"LayoutLineUnknown",
       One("1", Bars({"Rebar Arrangement Not Same As Section Above", "Rebar in Circle"})),
       193,
       {"Rebar in Circle", "bar layout line"}},
      {"ZeroBarsPerBundle",
       One("1", Bars({"Rebar Arrangement Not Same As Section Above", "Rebar in circle", "60000",
                      "29000000", "8", "0", "0"})),
       193,
       {"bars per bundle"}},
      {"BundlesTimesBarsOverCapacity",
       One("1", Bars({"Rebar Arrangement Not Same As Section Above", "Rebar in circle", "60000",
                      "29000000", "101", "3", "0"})),
       190,
       {"303", "300"}},
      {"ManualBarsOverCapacity",
       One("1", Bars({"Rebar Arrangement Not Same As Section Above", "Rebar in manual layout",
                      "60000", "29000000", "301"})),
       190,
       {"301"}},
      {"BarWiderThanThePile",
       One("1", Bars({"Rebar Arrangement Not Same As Section Above", "Rebar in circle", "60000",
                      "29000000", "8", "1", "0", "40", "1", "3", "0"})),
       239,
       {"**** Runtime Error No. 39 ****\n\nProblem:  Input value for rebar diameter is greater "
        "than pile diameter.\n"}},
      {"RectangleGridDiffersFromBundles",
       One("0",
           Lines({"10", "0", "30", "20"}) + Concrete_Block() +
               Lines({"Rebar Arrangement Not Same As Section Above", "Rebar in Rectangular Layout",
                      "60000", "29000000", "10", "1", "3", "3", "0", "1", "0.79", "2", "0"})),
       193,
       {"bundles"}},
      // Strands
      {"StrandLineUnknown",
       One("5", Strands({"Autoposition Strands"})),
       195,
       {"INPUT ERROR - Unrecognized command for prestressing strand positioning option\n\n"}},
      {"StrandLinesOutOfOrder",
       One("5", Strands({"Manually-positioned strands", "1", "3", "1000", "0.1", "1 3 5 0",
                         "3 3 -5 0", "2 3 0 5"})),
       195,
       {"INPUT ERROR - Input lines out-of-order for strand no. 2\n"}},
      {"StrandLayoutCodeThree",
       One("5", Strands({"Autoposition strands", "1", "3", "8", "1000", "0.1", "3", "3"})),
       193,
       {"strand layout code"}},
      {"VariantBWithThreeStrands",
       One("7", Lines({"10", "0", "12", "0"}) + Concrete_Block() +
                    Lines({"Autoposition strands", "1", "3", "3", "1000", "0.1", "1.5", "2"})),
       193,
       {"variant B"}},
      {"NoStrand",
       One("5", Strands({"Autoposition strands", "1", "3", "0", "1000", "0.1", "3", "0"})),
       193,
       {"number of strands"}},
      {"StrandTypeSeven",
       One("5", Strands({"Autoposition strands", "7", "0", "8", "1000", "0.1", "3", "0"})),
       193,
       {"strand type"}},
      {"StrandSizeOutsideItsType",
       One("5", Strands({"Autoposition strands", "1", "8", "8", "1000", "0.1", "3", "0"})),
       193,
       {"size index"}},
      {"ManualStrandSizeOutsideItsType",
       One("5", Strands({"Manually-positioned strands", "2", "1", "1000", "0.1", "1 5 0 0"})),
       193,
       {"size index"}},
      {"StrandsOverCapacity",
       One("5", Strands({"Autoposition strands", "1", "3", "151", "1000", "0.1", "3", "0"})),
       190,
       {"151"}},
  };
}

// The InputTest base supplies the input and report helpers, the parameter supplies the case.
class BadSections : public test::InputTest, public ::testing::WithParamInterface<BadSectionCase> {};

TEST_P(BadSections, RecordTheErrorAndStopReading) {
  const BadSectionCase& c = GetParam();
  // Must be set before the read, because limits and their units in the messages depend on it; the
  // expected texts are in inches and pounds.
  RunOptions.IUNITS = 1;
  Use_Input(c.input);
  Read_Sections();
  EXPECT_EQ(RunState.ErrorStatus, c.status);
  const std::string report = Report_Text();
  // Each search starts where the last match ended, so the fragments must appear in the listed
  // order without overlapping, with any text between them. For "303", "300" the capacity has to
  // come after the count.
  std::size_t at = 0;
  for (const std::string& part : c.report) {
    const std::size_t found = report.find(part, at);
    // This has to be an ASSERT: after a failed search, npos plus the fragment length would wrap
    // round to a small offset and the remaining searches would mean nothing.
    ASSERT_NE(found, std::string::npos) << "expected, in order:\n" << part << "\nin:\n" << report;
    at = found + part.size();
  }
}

// The case name becomes the last part of the test name, so GoogleTest needs it to be unique and
// made of letters, digits and underscores only.
INSTANTIATE_TEST_SUITE_P(All, BadSections, ::testing::ValuesIn(Bad_Section_Cases()),
                         [](const auto& info) { return std::string(info.param.name); });

class SectionErrors : public test::InputTest {};

// The read of a section starts from a blank record (the strands of an earlier
// call are gone), and a refused strand block writes none of what it read.
TEST_F(SectionErrors, RefusedStrandsLeaveTheBlankRecord) {
  RunOptions.IUNITS = 1;
  // These stand for an earlier read. They differ both from 0 and from the values in the input
  // below, so a leftover and a partial write can be told apart.
  PileSection(1).NumStrands = 4;
  PileSection(1).StrandType = 2;
  // Size index 9 is outside strand type 1, while the rest of the block is valid.
  Use_Input(One("5", Strands({"Autoposition strands", "1", "9", "8", "1000", "0.1", "3", "0"})));
  Read_Sections();
  EXPECT_EQ(RunState.ErrorStatus, 193);
  // A 4 here would mean the old record was kept, an 8 that the refused block was stored. For the
  // strand type below, the same two signs are 2 and 1.
  EXPECT_EQ(PileSection(1).NumStrands, 0);
  EXPECT_EQ(PileSection(1).StrandType, 0);
  EXPECT_FALSE(PileSection(1).b_AutopositionStrands);
  EXPECT_EQ(PileSection(1).BarDiam(1), 0.0);
}

TEST_F(SectionErrors, OutOfOrderConcreteCurveKeepsTheRowItRead) {
  RunOptions.IUNITS = 1;
  // Three points are announced, but the third row carries the number 2 again.
  Use_Input(One("1", kShaft + Lines({"4000", "0.75", "Use default concrete tensile strength",
                                     "Input stress-strain curve for concrete", "3", "1 0 0",
                                     "2 0.001 2000", "2 0.002 3000"})));
  Read_Sections();
  EXPECT_EQ(RunState.ErrorStatus, 199);
  // The row is stored by its position, before its number is checked: 3000 lands in point 3,
  // although the row calls itself 2.
  EXPECT_EQ(PileSection(1).ConcreteStress(3), 3000);
  // The table checks this message in the report; here it must reach the run messages too.
  EXPECT_NE(RunMsg_Text().find("Expecting line no. 3 but line no. 2 was read"), std::string::npos);
}

TEST_F(SectionErrors, SofteningLineUnknownIsError95) {
  RunOptions.IUNITS = 1;
  // Every line before the last is valid, so the reader gets through concrete, bars, confinement
  // and elastoplastic before it meets the unknown softening line.
  Use_Input(One("1", kShaft + Concrete_Block() + Lines({"No rebar"}) + kUnconfined +
                         kElastoPlasticOff + Lines({"Adjust softening"})));
  Read_Sections();
  EXPECT_EQ(RunState.ErrorStatus, 195);
  EXPECT_NE(Report_Text().find("INPUT ERROR - Unrecognized command for adjust softening option"),
            std::string::npos);
}

TEST_F(SectionErrors, ALayoutErrorEndsTheReadingBeforeTheNextSection) {
  RunOptions.IUNITS = 1;
  // Section 1 has bars with a cover of 0 where other inputs have 3, and section 2 is a complete
  // pipe that would read without trouble if the reader went on to it.
  Use_Input(Lines({"2", "1", "1"}) +
            Bars({"Rebar Arrangement Not Same As Section Above", "Rebar in circle", "60000",
                  "29000000", "8", "1", "0", "1", "0.79", "0", "0"}) +
            Lines({"2", "4"}) + kPipe + kElastoPlasticOff);
  Read_Sections();
  EXPECT_EQ(RunState.ErrorStatus, 241);
  // Section 1 gave a length of 10, but the pile length stays 0 when the reading ends in an error.
  EXPECT_EQ(PileSections.PileLength, 0);
  // The next unread line is the confinement line of section 1, so the reader stopped right after
  // the bar lines and did not even finish that section. Thirteen characters are enough to
  // recognise the line.
  EXPECT_EQ(Unread_Input().substr(0, 13), "Unconfined Se");
}

}  // namespace
}  // namespace tavro
