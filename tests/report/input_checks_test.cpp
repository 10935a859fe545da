// Every input check of the echo with its message and status, and the mends
// that turn unsound input into a numbered error instead of a wrong answer.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "echo_fixtures.h"
#include "report/echo.h"
#include "report/report.h"
#include "report_fixture.h"

namespace tavro {
namespace {

// Spoils a sound example input in one respect per case and checks how Print_Input_Data reports it.
// A row of kChecks supplies the change; the parameterised test applies it to the filled US
// example, runs the echo, then compares the status, the report text, the message-file text and
// whether the echo reached its end. The change has to follow the fill, which would otherwise
// overwrite it. Two further tests cover what the table does not express: that the report stops
// right after the code line, and that one-point tip curves at zero raise no error.
struct CheckCase {
  const char* name;
  // A plain function pointer, so the lambdas in the table must not capture; they reach the input
  // through the shared tables.
  void (*change)();  // applied to the US example
  // The error number plus 100: input error 17 leaves 117. The test subtracts 100 again to build
  // the closing code line.
  int status;
  const char* report_text;  // expected in the report
  const char* msg_text;     // expected in the runtime message file
  // False for errors that end the echo at once, true for those after which it carries on to its
  // end with the status still set.
  bool completed;           // the echo wrote its completion line
};
// Test listings and CTest name a case by this text, not by its bytes.
void PrintTo(const CheckCase& c, std::ostream* os) {
  *os << c.name;
}

// Switches the tip-shear curve on and gives it the listed displacements, leaving the shear values
// as they were. An empty list yields a count of 0, which is how the case of a curve without points
// is made.
void Tip_Shear(std::initializer_list<double> y) {
  OptionFlags.b_UseTipShear = true;
  auto& t = PileTipCurves;
  t.i_TipShear_Num_Points = static_cast<int>(y.size());
  int k = 0;
  // Points count from 1, hence the increment before use: {0.001, 0.01} fills points 1 and 2.
  for (double v : y) t.TipShear_Y(++k) = v;
}

// A row needs a unique name made of letters, digits or underscores, since GoogleTest builds the
// test name from it.
const CheckCase kChecks[] = {
    {"OnePropertyPoint", [] { PilePropertyTable.i_Num_PileProp_Points = 1; }, 117,
     "\n\n**** Input Data Error No. 17 ****\n\nThe number of points to define the pile properties "
     "is 2 to 40, not the input value of 1\n\nThe number of input values for pile diameter = 1 \n"
     "Please add the properties for the tip of the pile.\n\n\n\nTavro ended prematurely due to "
     "input error number INP00017\n",
     "The number of points to define the pile properties is 2 to 40, not the input value of 1\n\n"
     "The number of input values for pile diameter = 1 \n",
     false},
    {"TooManyPropertyPoints", [] { PilePropertyTable.i_Num_PileProp_Points = 41; }, 117,
     "not the input value of 41\n\n\n\nTavro ended prematurely", "input value of 41\n\n", false},
    {"ProfileAboveTheTip", [] { PileSections.PileLength = 70; }, 118,
     "**** Input Data Error No. 18 ****\n\nProblem: The depth at the bottom of the lowermost soil "
     "layer is   6.0000E+01\n         This depth is higher than the tip of the pile at   "
     "7.0000E+01."
     "\nSolution: Increase the depth of the soil profile or shorten the pile length.\n",
     "Problem: The depth at the bottom of the lowermost soil layer is   6.0000E+01\n", false},
    {"NoSoilLayer", [] { SoilProfile.i_Number_of_Layers = 0; }, 118, "soil layer is   0.0000E+00\n",
     "**** Input Data Error No. 18 ****", false},
    {"FirstSoilPointBelowTheGround", [] { SoilProfile.XGamma_Point(1) = 0.0001; }, 119,
     "**** Input Data Error No. 19 ****\n\nThe depth of the first point of the data for effective "
     "unit\nis located at       0.0001 below the top of the pile.\nThe ground surface is located "
     "at       0.0000.\n",
     "The first point for the effective unit weight should be located\nat the same elevation as "
     "the ground surface.\n\n",
     false},
    {"FirstSoilPointAboveTheGround", [] { SoilProfile.XGamma_Point(1) = -0.0001; }, 120,
     "**** Input Data Error No. 20 ****\n\nProblem:  The first depth of the soil profile is "
     "located at -0.0001\n          below the top of the pile.\n          The ground surface is "
     "elevation is located at 0.0000.\n",
     "          data is be located at the same elevation as the ground surface.\n\n", false},
    {"FirstModifierAboveTheGround",
     [] {
       // The modifiers have to be switched on and counted as well as given a depth, so that the
       // depth of -1 belongs to a modifier in use.
       OptionFlags.b_UsePYModifiers = true;
       SoilLayerIndex.i_Number_of_PYModifiers = 1;
       SoilProfile.PYMod_Depth(1) = -1;
     },
     121,
     "**** Input Data Error No. 21 ****\n\nProblem:  The depth for the first data for "
     "p-multipliers is \n          located at  -1.0000E+00 below the top of the pile.\n",
     "          ground surface.\n\n", false},
    {"TooFewCycles",
     [] {
       OptionFlags.b_Loading_Cyclic = true;
       // Below the lower limit of 2, yet printed as 1: the text shows the whole part, and the echo
       // ends here with status 122.
       PileAnalysisState.NumberOfCycles = 1.9;
     },
     122,
     "Number of cycles of loading = 1\n\n\n\n**** Input Data Error No. 28 ****\n\nProblem:  Cyclic "
     "loading type was specified and the number of cycles of loading\nare outside the valid range "
     "of 2 to 5,000.\n\nSolution:  Either correct the number of cycles of loading to be within 2 "
     "to 5,000.\nor specify static loading.\nNumber of cycles of loading = 1\n\n\n",
     "**** Input Data Error No. 22 ****\n\nLoading was specified as cyclic, but the number of "
     "cycles of \nloading was specified as            1 (must range from 2 to 5000).\n\n",
     false},
    {"TooManyCycles",
     [] {
       OptionFlags.b_Loading_Cyclic = true;
       // The limit is tested on the unrounded value: 5000.5 is rejected although its printed whole
       // part, 5000, lies within 2 to 5000. Unlike too few cycles, this lets the echo finish.
       PileAnalysisState.NumberOfCycles = 5000.5;
     },
     128, "Number of cycles of loading = 5000\n\n\n", "Number of cycles of loading = 5000\n\n\n",
     true},
    {"CyclesNotANumber",
     [] {
       OptionFlags.b_Loading_Cyclic = true;
       // A NaN makes every ordered comparison false, so a test written as below 2 or above 5000
       // would let it through. It must end with the same status as too few cycles.
       PileAnalysisState.NumberOfCycles = std::numeric_limits<double>::quiet_NaN();
     },
     122, "Number of cycles of loading = NaN\n",
     "loading was specified as          NaN (must range from 2 to 5000).\n", false},
    {"ZeroPileWidth", [] { PilePropertyTable.PileProp_Width(3) = 0; }, 127,
     "\n**** Input Data Error No. 27 ****\n\nProblem:  Zero values for one of the following values "
     "were entered for \n          one or more values of pile diameter.\n\nSolution: NONE of these "
     "values may be zero. Correct the pile property \n          data in your input data.\n\n",
     "          one or more values of pile diameter.\n\n", true},
    {"OutputDepthAboveTheGround", [] { PYOutputDepth.Rec(2).PY_Output_Depth = -1; }, 129,
     "**** Input Data Error No. 29 ****\n\nProblem:  A depth above the ground surface was "
     "specified for the printing \n          of a p-y curve.\n\nSolution: Specify a depth between "
     "the ground surface and pile tip.\n\n",
     "**** Input Data Error No. 29 ****\n\nProblem:  A depth above the ground surface was "
     "specified for the printing\nof a p-y curve.\n\nSolution:  Specify a depth between the ground "
     "surface and pile tip.\n\n",
     true},
    {"OutputDepthBelowTheTip", [] { PYOutputDepth.Rec(2).PY_Output_Depth = 60; }, 130,
     "**** Input Data Error No. 30 ****\n\n\nProblem:  Printing of a p-y curve was specified below "
     "the pile tip.\n\n\nSolution:  Specify printing depths only for depths above the pile tip.\n\n"
     "\nInput Point 2 at 60.00 ft was not printed because it is below the pile tip, at 50.00 ft\n",
     "Input Point 2 at 60.00 ft was not printed", true},
    {"TipShearNotFromZero",
     [] {
       // The displacements increase, so what fails is the start: point 1 is 0.001 and not 0.
       Tip_Shear({0.001, 0.01});
     },
     150,
     "**** Input Data Error No. 50 ****\n\nProblem:   The input data for shear resistance at the "
     "pile tip appears to be in \n           error at point 1.\n\nSolution:  Check that the first "
     "point is (0,0) and that the x-values sucessively \n           increase in deflection and "
     "magnitude.\n",
     "           error at point 1.\n", true},
    {"TipShearOfOnePointNotAtZero", [] { Tip_Shear({0.01}); }, 150,
     "           error at point 1.\n", "           error at point 1.\n", true},
    // A curve without points has nothing to read: its message says so.
    {"TipShearWithoutPoints", [] { Tip_Shear({}); }, 150,
     "**** Input Data Error No. 50 ****\n\nProblem:   The input data for shear resistance at the "
     "pile tip has no point, \n           so the curve that is used cannot be read.\n\n"
     "Solution:  Give the curve at least one point, the first at (0,0), or do not \n"
     "           use it (UseTipShear NO).\n",
     "           use it (UseTipShear NO).\n", true},
    {"TipMomentWithoutPoints",
     [] {
       OptionFlags.b_UseTipMoment = true;
       PileTipCurves.i_TipMoment_Num_Points = 0;
     },
     150, "moment resistance at the pile tip has no point, \n",
     "           use it (UseTipMoment NO).\n", true},
    {"TipMomentNotIncreasing",
     [] {
       OptionFlags.b_UseTipMoment = true;
       auto& t = PileTipCurves;
       t.i_TipMoment_Num_Points = 3;
       t.TipMoment_Rotation(1) = 0;
       t.TipMoment_Rotation(2) = 0.01;
       // Equal to point 2, so the rise must be strict; the error names point 3, the first one that
       // does not exceed its predecessor.
       t.TipMoment_Rotation(3) = 0.01;
     },
     150,
     "moment resistance at the pile tip appears to be in \n           error at point 3.\n\n"
     "Solution:  Check that the first point is (0,0) and that the x-values sucessively \n"
     "           increase in rotationn and magnitude.\n",
     "           increase in rotation and magnitude.\n", true},
    {"TipMomentNotFromZero",
     [] {
       OptionFlags.b_UseTipMoment = true;
       PileTipCurves.i_TipMoment_Num_Points = 2;
       PileTipCurves.TipMoment_Rotation(1) = 0.001;
       PileTipCurves.TipMoment_Rotation(2) = 0.01;
     },
     150, "           increase in rotation and magnitude.\n",
     "           increase in totation and magnitude.\n", true},
    {"RockTypeOutsideTheTable", [] { SoilLayerIndex.i_RockType_Point(5) = 72; }, 193,
     "**** Input Data Error No. 93 ****", "massive-rock layer 3", true},
    {"UserEIOfZero",
     [] {
       auto& s = PileSection(2);
       // Clears the whole record first, so nothing of the example's section 2 stays beside the
       // entered EI curve.
       s = PileSection_t{};
       s.SectionType = 13;
       s.b_InputEI = true;
       s.NumInputThrusts = 1;
       s.NumInputPoints(1) = 2;
       s.InputMoment(1, 1) = 0;
       s.InputEI(1, 1) = 1e9;
       s.InputMoment(2, 1) = 100;
       // Indices are point, then curve, as the message says: point 2 of curve 1. Point 1 keeps a
       // nonzero 1e9, so the error must name the second point.
       s.InputEI(2, 1) = 0;
     },
     193, "**** Input Data Error No. 93 ****", "EI of point 2 of moment-EI curve 1", true},
};

class InputCheckTest : public test::ReportTest, public ::testing::WithParamInterface<CheckCase> {};

TEST_P(InputCheckTest, WritesItsMessageAndLeavesItsStatus) {
  const CheckCase& c = GetParam();
  test::Fill_US_Example();
  c.change();
  Print_Input_Data();
  EXPECT_EQ(RunState.ErrorStatus, c.status);
  const std::string out = Out(), msg = Msg();
  EXPECT_NE(out.find(c.report_text), std::string::npos) << out;
  EXPECT_NE(msg.find(c.msg_text), std::string::npos) << msg;
  // Compares found with expected, so a completion line that appears after a stopping error fails
  // just as a missing one does.
  EXPECT_EQ(msg.find("Output of input data completed") != std::string::npos, c.completed) << msg;
  // The number is appended to three zeros, which gives the right code while error numbers have two
  // digits: 117 becomes INP00017.
  EXPECT_NE(out.find("Tavro ended prematurely due to input error number INP000" +
                     std::to_string(c.status - 100)),
            std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(Echo, InputCheckTest, ::testing::ValuesIn(kChecks),
                         [](const auto& info) { return std::string(info.param.name); });

class EchoEndTest : public test::ReportTest {};

TEST_F(EchoEndTest, ErrorSeventeenEndsTheEchoAfterItsCodeLine) {
  test::Fill_US_Example();
  PilePropertyTable.i_Num_PileProp_Points = 1;
  Print_Input_Data();
  const std::string out = Out();
  const std::string tail = "input error number INP00017\n";
  // Guards the subtraction below: with a shorter report the unsigned difference would wrap and
  // substr would throw.
  ASSERT_GE(out.size(), tail.size());
  // Compares the end of the text and not a match somewhere in it, so anything echoed after the
  // code line fails.
  EXPECT_EQ(out.substr(out.size() - tail.size()), tail);
}

// A curve of a single point at 0 is sound: the solver reads it as its one
// value at every displacement or rotation.
TEST_F(EchoEndTest, TipCurvesOfOnePointAtZeroPass) {
  test::Fill_US_Example();
  // One point at 0 differs from the failing one-point case by its value, 0 against 0.01.
  Tip_Shear({0});
  OptionFlags.b_UseTipMoment = true;
  PileTipCurves.i_TipMoment_Num_Points = 1;
  PileTipCurves.TipMoment_Rotation(1) = 0;
  Print_Input_Data();
  EXPECT_EQ(RunState.ErrorStatus, 0);
  EXPECT_NE(Msg().find("Output of input data completed"), std::string::npos);
  EXPECT_EQ(Out().find("Input Data Error No. 50"), std::string::npos);
}

}  // namespace
}  // namespace tavro
