/*
 * Feeds small LOADING and SOIL MOVEMENTS texts to the input reader and checks what it leaves in
 * the shared run data. The options that decide which profiles are read are set directly in
 * OptionFlags and RunOptions, so they must be in place before Read() runs. Results are taken from
 * LoadCases, DistributedLoads, SoilProfile and SoilLayerIndex, and failures from
 * RunState.ErrorStatus and the report text. A test that runs the reader more than once calls
 * Fresh() before each further run.
 */
#include <string>

#include "control/run_data/errors.h"
#include "control/run_data/run_data.h"
#include "input/input.h"
#include "input_test_support.h"

namespace tavro {
namespace {

using test::InputTest;

class LoadingTest : public InputTest {
 protected:
  // Ends the text with END, so a test gives only its sections. A section that is cut short
  // therefore runs into END instead of the end of the input.
  void Read(const std::string& text) {
    Use_Input(text + "END\n");
    Read_Input_Data();
  }
};

TEST_F(LoadingTest, LoadCaseLinesAndTheirTwoSwitches) {
  // The second case gives five values and continues on the next line.
  Read("LOADING\n3\n1 1 1000 0 50000 0 1\n2 4 0.5 0.01 0\n1 0\n3 5 -1 2 3 2 7\n");
  ASSERT_FALSE(Failed());
  EXPECT_EQ(LoadCases.i_Number_of_Load_Cases, 3);
  struct Row {
    int type;
    double c1, c2, thrust;
    bool top_y, run;
  };
  // The switches are read by value: top_y is false for 1 and true for 0 and 2, while run is true
  // for 1 and false for 0 and 7. Case 2 takes 4, 0.5, 0.01 and 0 from its first line and the
  // switches 1 and 0 from the next.
  const Row rows[] = {{1, 1000, 0, 50000, true, true},
                      {4, 0.5, 0.01, 0, false, false},
                      {5, -1, 2, 3, true, false}};
  for (int j = 1; j <= 3; ++j) {
    const Row& r = rows[j - 1];
    EXPECT_EQ(LoadCases.i_Load_Type(j), r.type) << j;
    EXPECT_EQ(LoadCases.rd_Load_Condition1(j), r.c1) << j;
    EXPECT_EQ(LoadCases.rd_Load_Condition2(j), r.c2) << j;
    EXPECT_EQ(LoadCases.rd_Load_Axial_Thrust(j), r.thrust) << j;
    EXPECT_EQ(LoadCases.b_Compute_TopY_vs_Length(j), r.top_y) << j;
    EXPECT_EQ(LoadCases.b_Run_Analysis(j), r.run) << j;
  }
  EXPECT_NE(RunMsg_Text().find("Reading pile head loading data\n"), std::string::npos);
}

// Depths are scaled by 12 and load values are not: the point 2 10 6 is stored as depth 120 and
// value 6. Index 0 holds the common profile.
TEST_F(LoadingTest, OneDistributedProfileIsConvertedFromFeetInUsUnits) {
  RunOptions.IUNITS = 1;
  OptionFlags.b_UseDistributedLoading_ONE = true;
  Read("LOADING\n1\n1 1 0 0 0 1 1\n2\n1 0 5\n2 10 6\n");
  ASSERT_FALSE(Failed());
  EXPECT_EQ(DistributedLoads.i_DistLoad_Points(0), 2);
  EXPECT_EQ(DistributedLoads.rd_DistLoad_Depth(2, 0), 120);
  EXPECT_EQ(DistributedLoads.rd_DistLoad_Value(2, 0), 6);
}

TEST_F(LoadingTest, ACommonProfileWithNoPointsClearsEveryProfile) {
  OptionFlags.b_UseDistributedLoading_ONE = true;
  // Values planted far apart, in slots 100 and 4, show that a count of 0 reaches beyond slot 0.
  DistributedLoads.rd_DistLoad_Depth(50, 100) = 3;
  DistributedLoads.rd_DistLoad_Value(7, 4) = 3;
  Read("LOADING\n1\n1 1 0 0 0 1 1\n0\n");
  ASSERT_FALSE(Failed());
  EXPECT_EQ(DistributedLoads.rd_DistLoad_Depth(50, 100), 0);
  EXPECT_EQ(DistributedLoads.rd_DistLoad_Value(7, 4), 0);
}

TEST_F(LoadingTest, ProfilesPerCaseFollowTheCaseLines) {
  RunOptions.IUNITS = 2;
  OptionFlags.b_UseDistributedLoading_ALL = true;
  // Left-over values in slot 2, whose point count below is 0, must not survive the read.
  DistributedLoads.rd_DistLoad_Depth(2, 2) = 9;
  DistributedLoads.rd_DistLoad_Depth(3, 2) = 9;
  Read("LOADING\n2\n1 1 0 0 0 1 1\n2 1 0 0 0 1 1\n2\n1 0 1\n2 3 2\n0\n");
  ASSERT_FALSE(Failed());
  EXPECT_EQ(DistributedLoads.rd_DistLoad_Depth(2, 1), 3);  // SI: as read
  EXPECT_EQ(DistributedLoads.i_DistLoad_Points(2), 0);
  EXPECT_EQ(DistributedLoads.rd_DistLoad_Depth(2, 2), 0);  // points 1 and 2 cleared
  EXPECT_EQ(DistributedLoads.rd_DistLoad_Depth(3, 2), 0);  // nothing of an earlier call
}

TEST_F(LoadingTest, RefusedLoading) {
  struct Case {
    const char* text;
    bool one, all;
    int status;
    const char* message;
  };
  // Counts above the limits (101 cases, 51 points) give 190, and values out of range or order give
  // 193. Status 191 stands for numbers that cannot be read as asked: a switch of 1.5, a second
  // point missing before END, or one case line where two were announced.
  const Case cases[] = {
      {"LOADING\n101\n", false, false, 190, "101"},
      {"LOADING\n1\n1 6 0 0 0 1 1\n", false, false, 193, "load type"},
      {"LOADING\n1\n1 0 0 0 0 1 1\n", false, false, 193, "load type"},
      {"LOADING\n1\n1 1 0 0 0 1.5 1\n", false, false, 191, "1 1 0 0 0 1.5 1"},
      {"LOADING\n1\n1 1 0 0 0 1 1\n51\n", true, false, 190, "51"},
      {"LOADING\n1\n1 1 0 0 0 1 1\n-1\n", true, false, 193, "distributed"},
      {"LOADING\n1\n1 1 0 0 0 1 1\n2\n1 5 1\n2 4 1\n", true, false, 193, "ascend"},
      {"LOADING\n1\n1 1 0 0 0 1 1\n2\n1 5 1\n", false, true, 191, "END"},
      {"LOADING\n2\n1 1 0 0 0 1 1\n", false, false, 191, "LOADING"},
  };
  for (const Case& c : cases) {
    Fresh();
    OptionFlags.b_UseDistributedLoading_ONE = c.one;
    OptionFlags.b_UseDistributedLoading_ALL = c.all;
    Read(c.text);
    EXPECT_EQ(RunState.ErrorStatus, c.status) << c.text;
    EXPECT_NE(Report_Text().find(c.message), std::string::npos) << c.text;
  }
}

// Case j carries thrust j and point k lies at depth k, so the last slots hold 100 and 50 and a
// dropped or shifted row would show.
TEST_F(LoadingTest, HundredCasesAndFiftyPointsFit) {
  std::string text = "LOADING\n100\n";
  for (int j = 1; j <= 100; ++j) text += std::to_string(j) + " 1 0 0 " + std::to_string(j) + " 1 1\n";
  text += "50\n";
  for (int k = 1; k <= 50; ++k) text += std::to_string(k) + " " + std::to_string(k) + " 1\n";
  OptionFlags.b_UseDistributedLoading_ONE = true;
  Read(text);
  EXPECT_FALSE(Failed());
  EXPECT_EQ(LoadCases.rd_Load_Axial_Thrust(100), 100);
  EXPECT_EQ(DistributedLoads.rd_DistLoad_Depth(50, 0), 50);
}

TEST_F(LoadingTest, SoilMovementProfiles) {
  RunOptions.IUNITS = 2;
  OptionFlags.b_UseSoilMovement_ONE = true;
  Read("SOIL MOVEMENTS\n2\n1 0 25\n2 5 10\n");
  ASSERT_FALSE(Failed());
  EXPECT_EQ(SoilLayerIndex.i_SoilMove_Num_Points(0), 2);
  // Movement is divided by 1000 in SI, 25 becoming 0.025, while the depth 5 stays as read.
  EXPECT_DOUBLE_EQ(SoilProfile.SoilMove_Value(1, 0), 0.025);
  EXPECT_EQ(SoilProfile.SoilMove_Depth(2, 0), 5);
  EXPECT_NE(RunMsg_Text().find("Reading soil movement data\n"), std::string::npos);

  Fresh();
  RunOptions.IUNITS = 1;
  OptionFlags.b_UseSoilMovement_ALL = true;
  // Two load cases are followed by one profile each, of 2 and 3 points, stored in slots 1 and 2.
  Read("LOADING\n2\n1 1 0 0 0 1 1\n2 1 0 0 0 1 1\nSOIL MOVEMENTS\n2\n1 0 1\n2 5 2\n3\n1 0 3\n2 "
       "1 4\n3 2 5\n");
  ASSERT_FALSE(Failed());
  EXPECT_EQ(SoilProfile.SoilMove_Value(2, 1), 2);  // US: as read
  EXPECT_EQ(SoilLayerIndex.i_SoilMove_Num_Points(2), 3);
  EXPECT_EQ(SoilProfile.SoilMove_Value(3, 2), 5);
  EXPECT_NE(RunMsg_Text().find("Reading multiple soil movement profile data\n"), std::string::npos);
}

TEST_F(LoadingTest, SoilMovementPointCountsOutsideTwoToHundredAreError53) {
  for (int m : {1, 101, 0, -3}) {
    Fresh();
    OptionFlags.b_UseSoilMovement_ONE = true;
    Read("SOIL MOVEMENTS\n" + std::to_string(m) + "\n");
    // The status is the error number plus 100, here 53 + 100.
    EXPECT_EQ(RunState.ErrorStatus, 153) << m;
    const std::string block = "**** Input Data Error No. 53 ****\n\nNumber of lines specified for "
                              "soil movement data = " + std::to_string(m) +
                              "\nThe number of lines of soil movement data cannot be less than 2 "
                              "or exceed 100.\n\n";
    EXPECT_NE(Report_Text().find(block), std::string::npos) << m;
    EXPECT_NE(RunMsg_Text().find(block), std::string::npos) << m;
  }
  Fresh();
  OptionFlags.b_UseSoilMovement_ONE = true;
  std::string text = "SOIL MOVEMENTS\n100\n";
  // Each line gives point number 1 and is still accepted; the depths 1 to 100 are what ascend.
  for (int k = 1; k <= 100; ++k) text += "1 " + std::to_string(k) + " 0\n";
  Read(text);
  EXPECT_FALSE(Failed());
}

TEST_F(LoadingTest, SoilMovementDepthsMustAscend) {
  OptionFlags.b_UseSoilMovement_ONE = true;
  // The third depth, 4, falls below the second, 5.
  Read("SOIL MOVEMENTS\n3\n1 0 1\n2 5 1\n3 4 1\n");
  EXPECT_EQ(RunState.ErrorStatus, 193);
}

TEST_F(LoadingTest, SoilMovementWithoutItsOptionReadsNothing) {
  Read("SOIL MOVEMENTS\n2\n");
  EXPECT_EQ(RunState.ErrorStatus, 199);
}

}  // namespace
}  // namespace tavro
