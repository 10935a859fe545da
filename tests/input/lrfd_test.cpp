// The LRFD LOADS and LRFD FACTORS AND CASES sections.
#include <string>

#include "control/run_data/errors.h"
#include "control/run_data/run_data.h"
#include "input/input.h"
#include "input_test_support.h"

namespace tavro {
namespace {

using test::InputTest;

// Fixture for the LRFD sections, whose results go to LRFDLoadInput. Its tables are indexed from 1,
// with the point or factor first and the load or combination second.
class LRFDInputTest : public InputTest {
 protected:
  // END closes the text, so a section may be the last thing a test gives.
  void Read(const std::string& text) {
    Use_Input(text + "END\n");
    Read_Input_Data();
  }
};

// 13 load factors given as text, then the two resistance factors.
std::string Combination(int i, const std::string& factors, const std::string& phis,
                        const std::string& name) {
  // The name takes a line of its own even when empty, because the reader takes the line after the
  // factors as the name whatever it holds.
  return std::to_string(i) + " " + factors + " " + phis + "\n" + name + "\n";
}

TEST_F(LRFDInputTest, LoadsAndCombinationsAreStoredAsRead) {
  // In US units the LOADING section multiplies depths by 12; with the same setting here, 240 must
  // not become 2880.
  RunOptions.IUNITS = 1;
  // Load 2 separates values with commas and is followed by its 3 points. Load 3 is split after two
  // zeros, so V is -7 and the point count 2 comes from the second line; its two points share depth
  // 0, which is allowed because depths may repeat but not fall.
  Read(
      "LRFD LOADS\n3\n"
      "1 1 1000 -2000 50000 0\n"
      "2 2 500, 0, 0, 3\n1 0 1.5\n2 120 1.5\n3 240 0\n"
      "3 13 0 0\n-7 2\n1 0 4\n2 0 5\n"  // values go on to the next line; a step at depth 0
      "LRFD FACTORS AND CASES\n2\n" +
      Combination(1, "1.25 1.75 0 0 0 0 0 0 0 0 0 0 0", "0.9 0.8", "Strength I") +
      Combination(2, "0.9 0 0 0 0 0 0 0 0 0 0 0 1", "0 -1", ""));
  ASSERT_FALSE(Failed()) << Report_Text();
  const auto& in = LRFDLoadInput;
  EXPECT_EQ(in.i_Number_of_LRFD_Loads, 3);
  EXPECT_EQ(in.i_LRFD_Load_Type(1), 1);
  EXPECT_EQ(in.LRFD_Load_H(1), 1000);
  EXPECT_EQ(in.LRFD_Load_M(1), -2000);
  EXPECT_EQ(in.LRFD_Load_V(1), 50000);
  EXPECT_EQ(in.i_LRFD_Num_Dist_Points(1), 0);
  EXPECT_EQ(in.i_LRFD_Num_Dist_Points(2), 3);
  EXPECT_EQ(in.LRFD_DistLoad_X(3, 2), 240);  // inches, as read: not converted
  EXPECT_EQ(in.LRFD_DistLoad_W(2, 2), 1.5);
  EXPECT_EQ(in.i_LRFD_Load_Type(3), 13);
  EXPECT_EQ(in.LRFD_Load_V(3), -7);
  EXPECT_EQ(in.LRFD_DistLoad_W(2, 3), 5);
  EXPECT_EQ(in.i_Number_of_LRFD_Combinations, 2);
  EXPECT_EQ(in.LRFD_Load_Factor(1, 1), 1.25);
  EXPECT_EQ(in.LRFD_Load_Factor(2, 1), 1.75);
  EXPECT_EQ(in.LRFD_Load_Factor(13, 2), 1);
  EXPECT_EQ(in.LRFD_M_Resistance(1), 0.9);
  EXPECT_EQ(in.LRFD_V_Resistance(1), 0.8);
  EXPECT_EQ(in.LRFD_M_Resistance(2), 0.75);  // 0 and -1 are taken as 0.75, without a message
  EXPECT_EQ(in.LRFD_V_Resistance(2), 0.75);
  EXPECT_EQ(in.LRFD_Combination_Name(1), "Strength I");
  EXPECT_TRUE(in.LRFD_Combination_Name(2).IsBlank());  // an empty name line is the name
  const std::string msg = RunMsg_Text();
  EXPECT_NE(msg.find("Reading LRFD load data\n"), std::string::npos);
  EXPECT_NE(msg.find("Reading LRFD load and resistance factor data \n"), std::string::npos);
  EXPECT_EQ(Report_Text().find("Error"), std::string::npos);
}

TEST_F(LRFDInputTest, HundredLoadsOfHundredPointsFit) {
  std::string text = "LRFD LOADS\n100\n";
  for (int g = 1; g <= 100; ++g) {
    // Only load 100 has points, 100 of them, so the last corner of the table is filled while the
    // text stays short. The loads before it give 0 and take no point lines.
    text += std::to_string(g) + " 5 0 0 0 " + (g == 100 ? "100" : "0") + "\n";
  }
  for (int k = 1; k <= 100; ++k) text += std::to_string(k) + " " + std::to_string(k) + " 2\n";
  text += "LRFD FACTORS AND CASES\n100\n";
  for (int i = 1; i <= 100; ++i) text += Combination(i, "1 0 0 0 0 0 0 0 0 0 0 0 0", "1 1", "c");
  Read(text);
  ASSERT_FALSE(Failed()) << Report_Text();
  EXPECT_EQ(LRFDLoadInput.LRFD_DistLoad_X(100, 100), 100);
  EXPECT_EQ(LRFDLoadInput.i_Number_of_LRFD_Combinations, 100);
}

TEST_F(LRFDInputTest, RefusedInput) {
  struct Case {
    std::string text;
    int status;
    std::string block;  // lines of the error block as written on the report
  };
  const std::string one_load = "LRFD LOADS\n1\n";
  // The statuses 194 to 198 are error numbers 94 to 98 plus 100. Counts are tried outside their
  // ranges: 0 and 101 for loads and combinations, and 1, 101 and -2 for points, where 0 is valid
  // and 1 is not. Numbering must run without gaps, so load 4 after load 2 reports 3 as expected. A
  // profile at 0, 10 and 9.5 is refused at point 3, and a text that ends too soon gives 191.
  const Case cases[] = {
      {"LRFD LOADS\n0\n", 198,
       "\n\n***** Input Data Error No. 98 *****\n\nNumber of LRFD loads specified is 0\n"
       "This is outside of the valid range to 1 to 100\n\n\n"},
      {"LRFD LOADS\n101\n", 198, "Number of LRFD loads specified is 101\n"},
      {"LRFD LOADS\n3\n1 1 0 0 0 0\n2 1 0 0 0 0\n4 1 0 0 0 0\n", 197,
       "\n\n***** Input Data Error No. 97 *****\n\nInput appears to be out-of-order for LRFD "
       "loading\n\nInput load number is 4 and the expected load number is 3\n\n\n"},
      {one_load + "1 1 0 0 0 1\n", 195,
       "\n\n***** Input Data Error No. 95 *****\n\nNumber of distributed load points for LRFD "
       "load number 1 is outside of the valid range of 0 or 2 to 100.\n\nThe input number of "
       "distributed load points is 1\n\n\n"},
      {one_load + "1 1 0 0 0 101\n", 195, "distributed load points is 101\n"},
      {one_load + "1 1 0 0 0 -2\n", 195, "distributed load points is -2\n"},
      {one_load + "1 1 0 0 0 2\n1 0 1\n3 5 1\n", 196,
       "\n\n***** Input Data Error No. 96 *****\n\nInput appears to be out-of-order for LRFD "
       "distributed load 1\n\nInput distributed load point is 3\n and the expected point number "
       "is 2\n\n\n"},
      {"LRFD FACTORS AND CASES\n0\n", 194,
       "\n\n***** Input Data Error No. 94 *****\n\nNumber of LRFD load combinations outside of "
       "the valid range of 1 to 100.\n\nNumber of LRFD load combinations input is 0\n\n\n"},
      {"LRFD FACTORS AND CASES\n101\n", 194, "combinations input is 101\n"},
      // Load types outside 1 to 13 and a profile that folds back are refused.
      {one_load + "1 14 0 0 0 0\n", 193, "load type (1 to 13) of LRFD load 1"},
      {one_load + "1 0 0 0 0 0\n", 193, "load type (1 to 13) of LRFD load 1"},
      {one_load + "1 1 0 0 0 3\n1 0 1\n2 10 1\n3 9.5 1\n", 193, "point 3 of LRFD load 1"},
      {one_load + "1 1 0 0 0 2\n1 0 1\n", 191, "LRFD LOADS"},
      {one_load + "1 1.5 0 0 0 0\n", 191, "1 1.5 0 0 0 0"},
      {"LRFD FACTORS AND CASES\n1\n1 1 0 0 0 0 0 0 0 0 0 0 0 0 0.9\n", 191, "LRFD FACTORS"},
  };
  for (const Case& c : cases) {
    Fresh();
    Read(c.text);
    EXPECT_EQ(RunState.ErrorStatus, c.status) << c.text;
    const std::string report = Report_Text();
    EXPECT_NE(report.find(c.block), std::string::npos) << c.text << "\n" << report;
    // 193 and 191 are also used by the LOADING and OPTIONS sections, so the rule for the numbered
    // blocks of the LRFD sections is not applied to them.
    if (c.status != 193 && c.status != 191) {
      // Errors of these sections go to the report only.
      EXPECT_EQ(RunMsg_Text().find("Error No."), std::string::npos) << c.text;
    }
  }
}

TEST_F(LRFDInputTest, FactorsSummingToZeroAreError72AfterTheWholeSection) {
  // The factors are summed, so 1 and -1 cancel and combination 1 fails like the all-zero
  // combination 3. LOADING at the end shows where reading stops.
  Read("LRFD FACTORS AND CASES\n3\n" +
       Combination(1, "1 -1 0 0 0 0 0 0 0 0 0 0 0", "1 1", "sum zero") +
       Combination(2, "1.2 0 0 0 0 0 0 0 0 0 0 0 0", "0.9 0.9", "valid") +
       Combination(3, "0 0 0 0 0 0 0 0 0 0 0 0 0", "1 1", "all zero") + "LOADING\n");
  EXPECT_EQ(RunState.ErrorStatus, 172);
  // The later combinations are read all the same; the keyword loop stops after the section.
  EXPECT_EQ(LRFDLoadInput.LRFD_Load_Factor(1, 2), 1.2);
  EXPECT_EQ(LRFDLoadInput.LRFD_Combination_Name(3), "all zero");
  const std::string report = Report_Text();
  const std::string block =
      "\n\n***** Input Data Error No. 72 *****\n\nAll input load factors for LRFD analysis are "
      "zero.\n\nThe number of the LRFD load combination in error is ";
  // One block is written for each failing combination, here 1 and 3, so the first failure does not
  // hide the second.
  EXPECT_NE(report.find(block + "1\n\n\n"), std::string::npos) << report;
  EXPECT_NE(report.find(block + "3\n\n\n"), std::string::npos) << report;
  EXPECT_EQ(Unread_Input(), "LOADING\nEND\n");
}

TEST_F(LRFDInputTest, AnLRFDAnalysisWithoutCombinationsIsRefusedAtTheEnd) {
  // The options are set directly, without an OPTIONS section. A full LRFD analysis then needs
  // combinations, and their absence is certain only once END is reached, since a later section
  // could still supply them.
  RunOptions.i_Analysis_Type = i_Type_Full_Analysis;
  OptionFlags.b_UseLRFD = true;
  Read("LRFD LOADS\n1\n1 1 0 0 0 0\n");
  EXPECT_EQ(RunState.ErrorStatus, 193);
  EXPECT_NE(Report_Text().find("LRFD load combinations"), std::string::npos);

  // Bending properties only needs no combination.
  Fresh();
  // Here the LRFD flag comes from the input, and ComputeEIOnly YES is what lifts the need for
  // combinations.
  Read("OPTIONS\nUseLRFD YES\nComputeEIOnly YES\nEND OPTIONS\n");
  EXPECT_FALSE(Failed());
}

}  // namespace
}  // namespace tavro
