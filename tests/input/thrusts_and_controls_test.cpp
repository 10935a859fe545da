/*
 * Runs whole input texts through Read_Input_Data and checks the axial thrust list and the analysis
 * controls it leaves in the global run data. Both fixtures add a closing END to a text, hand it to
 * Use_Input and call the reader; the tests then look at MPhiTables, LoadCases, AnalysisControls or
 * RunState. That data outlives a call, so flags and units are set before Read, and Fresh()
 * separates independent inputs. Where a test reads twice without Fresh(), what carries over is the
 * point. ErrorStatus is 100 plus the error number: 190 is Input Data Error 90, 193 is 93.
 */
#include <string>
#include <vector>

#include "control/run_data/errors.h"
#include "control/run_data/run_data.h"
#include "input/input.h"
#include "input_test_support.h"

namespace tavro {
namespace {

using test::InputTest;

class ThrustsTest : public InputTest {
 protected:
  void SetUp() override {
    // The base set-up runs first, so the section count below is set on top of the state it leaves.
    // Tests that call Fresh() and still need the list set the count again.
    InputTest::SetUp();
    PileSections.i_Number_of_Sections = 1;  // the list is built only with a pile section
  }
  void Read(const std::string& text) {
    Use_Input(text + "END\n");
    Read_Input_Data();
  }
  // Copies the list out in its stored order, so a comparison with a vector checks count, order and
  // values at once. The entries are numbered from 1.
  static std::vector<double> List() {
    std::vector<double> v;
    for (int i = 1; i <= MPhiTables.i_Number_of_Thrusts; ++i) v.push_back(MPhiTables.rd_Axial_Thrust(i));
    return v;
  }
  // The thrust is the fifth number of a load case line. std::to_string writes six decimals, so a
  // thrust finer than 0.000001 would not reach the reader as given. An empty vector gives a
  // LOADING section with a count of 0.
  static std::string Cases(const std::vector<double>& thrusts) {
    std::string s = "LOADING\n" + std::to_string(thrusts.size()) + "\n";
    for (double t : thrusts) s += "1 1 0 0 " + std::to_string(t) + " 1 1\n";
    return s;
  }
};

// With IUNITS 1 the thrusts are divided by 1000: 100000 becomes 100 and 50000 becomes 50. The
// second 100000 adds no entry, so four load cases leave three thrusts.
TEST_F(ThrustsTest, LoadCaseThrustsAreSortedDeduplicatedAndTurnedToKips) {
  RunOptions.IUNITS = 1;
  RunOptions.i_Analysis_Type = 3;
  Read(Cases({0, 100000, 50000, 100000}));
  ASSERT_FALSE(Failed());
  EXPECT_EQ(List(), (std::vector<double>{0, 50, 100}));
}

// The plain section and mode 2 differ by a factor of 1000: 100 stays 100 in the first, while 50
// and 100 become 0.05 and 0.1 in the second. The three zeros after the count are the lines mode 2
// skips.
TEST_F(ThrustsTest, BendingOnlyThrustsStayInKipsUnlessTheModeIsTwo) {
  const std::string bending_only = "OPTIONS\nUnits USCS\nComputeEIOnly YES\nEND OPTIONS\n";
  Read(bending_only + "AXIAL THRUST LOADS\n2\n1 100\n2 50\n");
  ASSERT_FALSE(Failed());
  EXPECT_EQ(List(), (std::vector<double>{50, 100}));
  Fresh();
  PileSections.i_Number_of_Sections = 1;
  Read(bending_only + "AXIAL THRUST LOADING\n2\n2\n0\n0\n0\n1 50\n2 100\n");
  ASSERT_FALSE(Failed());
  EXPECT_EQ(List(), (std::vector<double>{0.05, 0.1}));
  // The next input's AXIAL THRUST LOADS does not inherit mode 2.
  Read(bending_only + "AXIAL THRUST LOADS\n2\n1 100\n2 50\n");
  ASSERT_FALSE(Failed());
  EXPECT_EQ(List(), (std::vector<double>{50, 100}));
}

TEST_F(ThrustsTest, AxialThrustSections) {
  // A 9 in the last of the 100 places, with a count of 0, shows whether the whole array is cleared
  // and not just the part in use.
  MPhiTables.rd_Axial_Thrust(100) = 9;
  MPhiTables.i_Number_of_Thrusts = 0;
  OptionFlags.b_ComputeInteraction = true;  // keeps the list as the section left it
  PileSections.i_Number_of_Sections = 0;
  Read("AXIAL THRUST LOADS\n3\n1 300\n2 100\n3 200\n");
  ASSERT_FALSE(Failed());
  // The thrusts come in as 300, 100, 200 and are stored in rising order, whatever number each line
  // starts with.
  EXPECT_EQ(LoadCases.rd_Load_Axial_Thrust(1), 100);
  EXPECT_EQ(LoadCases.rd_Load_Axial_Thrust(3), 300);
  EXPECT_EQ(MPhiTables.rd_Axial_Thrust(100), 0);  // the section clears the list
  EXPECT_NE(RunMsg_Text().find("Reading axial thrust force data for EI-only computations\n"),
            std::string::npos);

  // No thrust line: one thrust, LOADING's of the same input, else 0 (never
  // an earlier call's).
  Fresh();
  // A leftover 7 stands in for an earlier call's thrust; the single load case made for a count of
  // 0 must hold 0 instead.
  LoadCases.rd_Load_Axial_Thrust(1) = 7;
  Read("AXIAL THRUST LOADS\n0\n");
  ASSERT_FALSE(Failed());
  EXPECT_EQ(LoadCases.i_Number_of_Load_Cases, 1);
  EXPECT_EQ(LoadCases.rd_Load_Axial_Thrust(1), 0);
  Fresh();
  LoadCases.rd_Load_Axial_Thrust(1) = 7;
  Read("LOADING\n1\n1 1 0 0 5 1 1\nAXIAL THRUST LOADS\n0\n");
  ASSERT_FALSE(Failed());
  EXPECT_EQ(LoadCases.rd_Load_Axial_Thrust(1), 5);

  // Mode 1 reads no extra lines; modes 0 and 2 skip three.
  for (int mode : {0, 1, 2}) {
    Fresh();
    // A 9 taken for a thrust line would spoil the 42 expected below, and a mode 1 that skipped
    // lines would lose the only thrust line.
    const std::string skipped = mode == 1 ? "" : "9\n9\n9\n";
    Read("AXIAL THRUST LOADING\n" + std::to_string(mode) + "\n1\n" + skipped + "1 42\n");
    ASSERT_FALSE(Failed()) << mode;
    EXPECT_EQ(RunOptions.i_Axial_Thrust_Mode, mode);
    EXPECT_EQ(LoadCases.rd_Load_Axial_Thrust(1), 42) << mode;
  }
}

TEST_F(ThrustsTest, PushoverAndBucklingAddTheirThrusts) {
  RunOptions.IUNITS = 2;
  OptionFlags.b_ComputePileBuckling = true;
  // Five loads from 0 to 400 are spaced (400 - 0) / (5 - 1) = 100 apart, both ends included. With
  // IUNITS 2 the values enter the list unscaled.
  Read("DATA PILE BUCKLING ANALYSIS\n0\n5\n1\n2\n3\n4\n0\n400\n");
  ASSERT_FALSE(Failed());
  EXPECT_EQ(List(), (std::vector<double>{0, 100, 200, 300, 400}));

  Fresh();
  PileSections.i_Number_of_Sections = 1;
  RunOptions.IUNITS = 2;
  OptionFlags.b_ComputePushover = true;
  // The last pushover line, 15, is the thrust; it is sorted in between the load cases' 10 and 20.
  Read(Cases({10, 20}) + "PILE PUSHOVER ANALYSIS  DATA\n0\n1\n5\n1.0\n0.1\n0\n15\n");
  ASSERT_FALSE(Failed());
  EXPECT_EQ(List(), (std::vector<double>{10, 15, 20}));

  // Both: the pushover thrust stays in the list beside the buckling range.
  Fresh();
  PileSections.i_Number_of_Sections = 1;
  RunOptions.IUNITS = 2;
  OptionFlags.b_ComputePushover = OptionFlags.b_ComputePileBuckling = true;
  // Three buckling loads from 0 to 40 give 0, 20 and 40, and the pushover's 15 falls between the
  // first two.
  Read("PILE PUSHOVER ANALYSIS  DATA\n0\n1\n5\n1.0\n0.1\n0\n15\n"
       "DATA PILE BUCKLING ANALYSIS\n0\n3\n0\n0\n0\n0\n0\n40\n");
  ASSERT_FALSE(Failed());
  EXPECT_EQ(List(), (std::vector<double>{0, 15, 20, 40}));
}

TEST_F(ThrustsTest, TheBucklingRangeIsThinnedToFitTheList) {
  struct Case {
    int cases, loads;
    int expected_count;
  };
  // 90 + 20: stride 2, ten values; 50 + 101: stride 3, 34 values; 99 + 5: one value.
  const Case table[] = {{90, 20, 100}, {50, 101, 84}, {99, 5, 100}, {0, 101, 51}, {100, 5, 100}};
  // The list holds 100, so the buckling range gets what the load cases leave. For 50 + 101 there
  // are 50 places: stride 2 would need 51, stride 3 needs 34, total 84. With no cases, 101 values
  // are one too many and stride 2 keeps 51. With 100 cases no place is left and no buckling value
  // enters.
  for (const Case& c : table) {
    Fresh();
    PileSections.i_Number_of_Sections = 1;
    RunOptions.IUNITS = 2;
    OptionFlags.b_ComputePileBuckling = true;
    std::vector<double> thrusts;
    for (int j = 1; j <= c.cases; ++j) thrusts.push_back(-j);  // all below the buckling range
    // The range runs from 0 to loads - 1, a step of 1, so each value equals its index. None
    // coincides with a negative case thrust, which would lower the count.
    Read(Cases(thrusts) + "DATA PILE BUCKLING ANALYSIS\n0\n" + std::to_string(c.loads) +
         "\n0\n0\n0\n0\n0\n" + std::to_string(c.loads - 1) + "\n");
    ASSERT_FALSE(Failed()) << c.cases << " " << c.loads;
    EXPECT_EQ(MPhiTables.i_Number_of_Thrusts, c.expected_count) << c.cases << " " << c.loads;
    EXPECT_LE(MPhiTables.i_Number_of_Thrusts, 100);
  }
  // The 90 + 20 case gives 0, 2, 4, ... 18 after the case thrusts.
  Fresh();
  PileSections.i_Number_of_Sections = 1;
  RunOptions.IUNITS = 2;
  OptionFlags.b_ComputePileBuckling = true;
  std::vector<double> thrusts;
  for (int j = 1; j <= 90; ++j) thrusts.push_back(-j);
  Read(Cases(thrusts) + "DATA PILE BUCKLING ANALYSIS\n0\n20\n0\n0\n0\n0\n0\n19\n");
  ASSERT_FALSE(Failed());
  // The 90 negative thrusts sort first, so the range starts at entry 91 and its tenth value, 18,
  // fills entry 100. The top of the range, 19, is passed over by the stride.
  for (int j = 0; j < 10; ++j) EXPECT_EQ(MPhiTables.rd_Axial_Thrust(91 + j), 2.0 * j);
}

TEST_F(ThrustsTest, NoListWithoutSectionsOrUnderLrfd) {
  // The planted 5 would turn into 2 if the two load cases were made into a list.
  MPhiTables.i_Number_of_Thrusts = 5;
  PileSections.i_Number_of_Sections = 0;
  Read(Cases({1, 2}));
  EXPECT_EQ(MPhiTables.i_Number_of_Thrusts, 5);
  Fresh();
  MPhiTables.i_Number_of_Thrusts = 5;
  OptionFlags.b_UseLRFD = true;
  Read(Cases({1, 2}));
  EXPECT_EQ(MPhiTables.i_Number_of_Thrusts, 5);
}

TEST_F(ThrustsTest, InteractionUsesThisInputsAxialThrustsOrRefusesTheRun) {
  OptionFlags.b_ComputeInteraction = true;
  RunOptions.IUNITS = 2;
  Read("AXIAL THRUST LOADS\n2\n1 20\n2 10\n");
  ASSERT_FALSE(Failed());
  EXPECT_EQ(List(), (std::vector<double>{10, 20}));
  // A second call without an AXIAL THRUST section must not reuse the list.
  Read("");
  EXPECT_EQ(RunState.ErrorStatus, 193);
  // Only the error is reset, not the rest of the run data: the interaction option stays on, and a
  // section with a count of 0 must be refused just as a missing one is.
  RunState.ErrorStatus = 0;
  Read("AXIAL THRUST LOADS\n0\n");
  EXPECT_EQ(RunState.ErrorStatus, 193);
  EXPECT_NE(Report_Text().find("ComputeInteraction"), std::string::npos);
}

TEST_F(ThrustsTest, MoreThanHundredThrustsAreRefused) {
  // The texts end at the count, so 101 has to be refused before any thrust line is read.
  for (const char* text : {"AXIAL THRUST LOADS\n101\n", "AXIAL THRUST LOADING\n1\n101\n"}) {
    Fresh();
    Read(text);
    EXPECT_EQ(RunState.ErrorStatus, 190) << text;
  }
}

class ControlsTest : public InputTest {
 protected:
  void Read(const std::string& text) {
    Use_Input(text + "END\n");
    Read_Input_Data();
  }
};

// Method 1 takes method, points and distribution; method 2 adds the maximum head deflection and
// rotation. A reader that took five lines for method 1 would run into END.
TEST_F(ControlsTest, FoundationStiffnessReadsFiveLinesOnlyForMethodTwo) {
  Read("FOUNDATION STIFFNESS\n1\n10\n0\n");
  ASSERT_FALSE(Failed());
  EXPECT_EQ(AnalysisControls.i_Kmat_Method, 1);
  EXPECT_EQ(AnalysisControls.i_Kmat_Num_Points, 10);
  Fresh();
  Read("FOUNDATION STIFFNESS\n2\n10\n1\n1.5\n0.01\n");
  ASSERT_FALSE(Failed());
  EXPECT_EQ(AnalysisControls.i_Kmat_Distribution, 1);
  EXPECT_EQ(AnalysisControls.rd_Kmat_Max_Head_Deflection, 1.5);
  EXPECT_EQ(AnalysisControls.rd_Kmat_Max_Head_Rotation, 0.01);
}

TEST_F(ControlsTest, PushoverLayouts) {
  OptionFlags.b_ComputePushover = true;
  // The displacement list has no direction line, so the planted 5 must be replaced by 0.
  AnalysisControls.i_Pushover_Direction = 5;
  // The second number picks the layout. Code 2 lists each displacement, here four, and then the
  // thrust; code 0 below gives the count, the largest and smallest deflection, the direction and
  // the thrust.
  Read("PILE PUSHOVER ANALYSIS  DATA\n2\n2\n4\n0.1\n0.2\n0.3\n0.4\n100\n");
  ASSERT_FALSE(Failed());
  EXPECT_EQ(AnalysisControls.i_Pushover_Head_Fixity, 2);
  EXPECT_EQ(AnalysisControls.i_Pushover_Direction, 0);
  EXPECT_EQ(AnalysisControls.rd_Pushover_Displacements(4), 0.4);
  EXPECT_EQ(AnalysisControls.rd_Pushover_Axial_Thrust, 100);
  Fresh();
  OptionFlags.b_ComputePushover = true;
  Read("PILE PUSHOVER ANALYSIS  DATA\n0\n0\n4\n2.0\n0.2\n1\n50\n");
  ASSERT_FALSE(Failed());
  EXPECT_EQ(AnalysisControls.rd_Pushover_Max_Deflection, 2.0);
  EXPECT_EQ(AnalysisControls.rd_Pushover_Min_Deflection, 0.2);
  EXPECT_EQ(AnalysisControls.i_Pushover_Direction, 1);
  EXPECT_EQ(AnalysisControls.rd_Pushover_Axial_Thrust, 50);
}

TEST_F(ControlsTest, BucklingReadsEightLines) {
  OptionFlags.b_ComputePileBuckling = true;
  // All eight values differ, so two lines stored in each other's place would show.
  Read("DATA PILE BUCKLING ANALYSIS\n1\n10\n100\n200\n0.01\n3e6\n0\n5000\n");
  ASSERT_FALSE(Failed());
  const AnalysisControls_t& c = AnalysisControls;
  EXPECT_EQ(c.i_Buckling_Head_Fixity, 1);
  EXPECT_EQ(c.i_Buckling_Num_Loads, 10);
  EXPECT_EQ(c.rd_Buckling_Head_Shear, 100);
  EXPECT_EQ(c.rd_Buckling_Head_Moment, 200);
  EXPECT_EQ(c.rd_Buckling_Head_Slope, 0.01);
  EXPECT_EQ(c.rd_Buckling_Head_Rot_Stiffness, 3e6);
  EXPECT_EQ(c.rd_Buckling_Min_Compression, 0);
  EXPECT_EQ(c.rd_Buckling_Max_Compression, 5000);
}

TEST_F(ControlsTest, PointCountsAboveTheLimitWriteTheMessageThenError90) {
  struct Case {
    const char* text;
    const char* message;
  };
  const Case cases[] = {
      {"FOUNDATION STIFFNESS\n0\n102\n0\n",
       "**** INPUT ERROR ****\n\nProblem:  The number of point for K matrix  = 102 and exceeds "
       "the maximum of 101\n"},
      {"PILE PUSHOVER ANALYSIS  DATA\n0\n0\n150\n",
       "**** INPUT ERROR ****\n\nProblem:  The number of pushover steps = 150 and exceeds the "
       "maximum of 101\n"},
      {"DATA PILE BUCKLING ANALYSIS\n0\n102\n",
       "**** INPUT ERROR ****\n\nProblem:  The number of pile buckling steps = 102 and exceeds "
       "the maximum of 101\n"},
  };
  for (const Case& c : cases) {
    Fresh();
    // The options must be on, or the reader passes over the pushover and buckling keywords without
    // looking at their counts.
    OptionFlags.b_ComputePushover = OptionFlags.b_ComputePileBuckling = true;
    Read(c.text);
    EXPECT_EQ(RunState.ErrorStatus, 190) << c.text;
    const std::string rep = Report_Text();
    const std::size_t at = rep.find(c.message);
    EXPECT_NE(at, std::string::npos) << c.text;
    // The search starts where the message was found, which proves the order: message first, error
    // second.
    EXPECT_NE(rep.find("Input Data Error No. 90", at), std::string::npos) << c.text;
  }
}

// A count of 0 is Error 93 here, whereas a count above 101 is Error 90 in the test before.
TEST_F(ControlsTest, CodesOutsideTheirRangesAreError93) {
  const char* cases[] = {
      "FOUNDATION STIFFNESS\n3\n10\n0\n",
      "FOUNDATION STIFFNESS\n-1\n10\n0\n",
      "FOUNDATION STIFFNESS\n0\n0\n0\n",
      "FOUNDATION STIFFNESS\n0\n10\n2\n",
      "FOUNDATION STIFFNESS\n2\n10\n0\n0\n0.01\n",  // no maximum deflection
      "FOUNDATION STIFFNESS\n2\n10\n0\n1.5\n0\n",   // no maximum rotation
      "PILE PUSHOVER ANALYSIS  DATA\n3\n0\n5\n",
      "PILE PUSHOVER ANALYSIS  DATA\n0\n3\n5\n",
      "PILE PUSHOVER ANALYSIS  DATA\n0\n2\n0\n",
      "DATA PILE BUCKLING ANALYSIS\n3\n5\n",
      "DATA PILE BUCKLING ANALYSIS\n0\n0\n",
      "AXIAL THRUST LOADING\n3\n1\n1 42\n",
      "AXIAL THRUST LOADING\n-1\n1\n1 42\n",
  };
  for (const char* text : cases) {
    Fresh();
    OptionFlags.b_ComputePushover = OptionFlags.b_ComputePileBuckling = true;
    Read(text);
    EXPECT_EQ(RunState.ErrorStatus, 193) << text;
  }
}

TEST_F(ControlsTest, ControlsKeepTheirValuesWhenTheirSectionIsAbsent) {
  OptionFlags.b_ComputePileBuckling = true;
  Read("DATA PILE BUCKLING ANALYSIS\n1\n10\n100\n200\n0.01\n3e6\n0\n5000\n");
  ASSERT_FALSE(Failed());
  // No Fresh() comes between the two calls, so the 5000 checked at the end is the one the first
  // call stored.
  OptionFlags.b_ComputePileBuckling = false;
  Read("DATA PILE BUCKLING ANALYSIS\n");  // the option is off: only the keyword is consumed
  EXPECT_FALSE(Failed());
  EXPECT_EQ(AnalysisControls.rd_Buckling_Max_Compression, 5000);
}

}  // namespace
}  // namespace tavro
