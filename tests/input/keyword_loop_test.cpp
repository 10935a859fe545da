#include <string>

#include "control/run_data/errors.h"
#include "control/run_data/run_data.h"
#include "input/input.h"
#include "input_test_support.h"

namespace tavro {
namespace {

using test::InputTest;

class KeywordLoopTest : public InputTest {
 protected:
  void Read(const std::string& text) {
    Use_Input(text);
    Read_Input_Data();
  }
};

std::string Block_99(const std::string& line) {
  std::string padded = line;
  padded.resize(256, ' ');
  return "\n\n***** Input Error No. 99 *****\n\nThe following line is unrecognized or is "
         "out-of-order\n\n" +
         padded + "\n\n\n";
}

TEST_F(KeywordLoopTest, EndLineEndsTheInputAndLaterLinesAreNotRead) {
  Read("END   \nOPTIONS\nUnits SI\nEND OPTIONS\nEND\n");
  EXPECT_FALSE(Failed());
  EXPECT_EQ(RunOptions.IUNITS, 0);
  EXPECT_EQ(Unread_Input(), "OPTIONS\nUnits SI\nEND OPTIONS\nEND\n");
  EXPECT_NE(RunMsg_Text().find("Input of data begun\n"), std::string::npos);
}

TEST_F(KeywordLoopTest, UnrecognizedLinesGiveInputError99WithTheLine) {
  const char* lines[] = {" END", "end", "End", "", "PILE PUSHOVER ANALYSIS DATA", "OPTIONS X",
                         "GROUPEFFECT", " OPTIONS"};
  for (const char* bad : lines) {
    Fresh();
    Read(std::string(bad) + "\nEND\n");
    EXPECT_EQ(RunState.ErrorStatus, 199) << bad;
    const std::string rep = Report_Text();
    EXPECT_NE(rep.find(Block_99(bad)), std::string::npos) << bad;
    EXPECT_NE(RunMsg_Text().find(Block_99(bad)), std::string::npos) << bad;
    EXPECT_EQ(Unread_Input(), "END\n") << bad;  // nothing after the offending line is read
  }
}

TEST_F(KeywordLoopTest, AFileWithoutEndIsError91) {
  Read("OPTIONS\nUnits SI\nEND OPTIONS\n");
  EXPECT_EQ(RunState.ErrorStatus, 191);
  EXPECT_EQ(RunOptions.IUNITS, 2);
  EXPECT_NE(Report_Text().find("END"), std::string::npos);
}

TEST_F(KeywordLoopTest, TitleLinesAreTakenAsTheyStandEvenWhenTheyLookLikeKeywords) {
  Read("TITLE\n  first line\nEND\n\nOPTIONS\n" + std::string(300, 't') + "\nEND\n");
  EXPECT_FALSE(Failed());
  EXPECT_EQ(ProblemTitle.c_Title(1).Trimmed(), "  first line");
  EXPECT_TRUE(ProblemTitle.c_Title(2) == "END");
  EXPECT_TRUE(ProblemTitle.c_Title(3).IsBlank());
  EXPECT_TRUE(ProblemTitle.c_Title(4) == "OPTIONS");
  EXPECT_EQ(ProblemTitle.c_Title(5).Full(), std::string(256, 't'));
  EXPECT_NE(RunMsg_Text().find("Reading title data\n"), std::string::npos);
}

TEST_F(KeywordLoopTest, ATruncatedTitleIsError91) {
  Read("TITLE\nonly one line\n");
  EXPECT_EQ(RunState.ErrorStatus, 191);
  EXPECT_NE(Report_Text().find("TITLE"), std::string::npos);
}

TEST_F(KeywordLoopTest, OppositeDirectionFlagIsSetBeforeTheSections) {
  OptionFlags.b_UseOpppositeDirectionLoadforBatterandSoilMovement = false;
  Read("END\n");
  EXPECT_TRUE(OptionFlags.b_UseOpppositeDirectionLoadforBatterandSoilMovement);
  Fresh();
  Read("OPTIONS\nUseOpppositeDirectionLoadforBatterandSoilMovement NO\nEND OPTIONS\nEND\n");
  EXPECT_FALSE(OptionFlags.b_UseOpppositeDirectionLoadforBatterandSoilMovement);
}

TEST_F(KeywordLoopTest, EveryKeywordReachesItsReader) {
  struct Case {
    const char* input;  // keyword and its data lines, before END
    bool (*check)();
  };
  const Case cases[] = {
      {"OPTIONS\nUnits USCS\nEND OPTIONS\n", [] { return RunOptions.IUNITS == 1; }},
      {"AXIAL THRUST LOADS\n1\n1 5\n", [] { return LoadCases.rd_Load_Axial_Thrust(1) == 5; }},
      {"AXIAL THRUST LOADING\n1\n1\n1 6\n",
       [] { return LoadCases.rd_Load_Axial_Thrust(1) == 6 && RunOptions.i_Axial_Thrust_Mode == 1; }},
      {"SOIL LAYERS\n1\n18 0 10\n", [] { return SoilProfile.i_Number_of_Layers == 1; }},
      {"TIP SHEAR\n1\n1 0 0\n", [] { return PileTipCurves.i_TipShear_Num_Points == 1; }},
      {"TIP MOMENT\n1\n1 0 0\n", [] { return PileTipCurves.i_TipMoment_Num_Points == 1; }},
      {"SIDE RESISTANCE\n1\n1 2 3\n", [] { return SideResistanceCurve.SideRes_Value(1) == 3; }},
      {"PILE BATTER AND SLOPE\n180\n0\n",
       [] { return SoilProfile.GroundSlopeAngle == 3.141592653589793; }},
      {"GROUPEFF\n3\n", [] { return SoilLayerIndex.i_Number_of_PYModifiers == 3; }},
      {"GROUP EFFECT FACTORS\n4\n", [] { return SoilLayerIndex.i_Number_of_PYModifiers == 4; }},
      {"LOADING\n1\n1 1 10 20 30 1 1\n", [] { return LoadCases.rd_Load_Condition2(1) == 20; }},
      {"SOIL MOVEMENTS\n", [] { return true; }},
      {"DEPTHS OF PRINTED P-Y CURVES\n", [] { return true; }},
      {"FOUNDATION STIFFNESS\n0\n5\n1\n", [] { return AnalysisControls.i_Kmat_Num_Points == 5; }},
      {"PILE PUSHOVER ANALYSIS  DATA\n", [] { return true; }},
      {"DATA PILE BUCKLING ANALYSIS\n", [] { return true; }},
      {"SECTIONS\n0\n", [] { return PileSections.i_Number_of_Sections == 0; }},
  };
  for (const Case& c : cases) {
    Fresh();
    Read(std::string(c.input) + "END\n");
    EXPECT_FALSE(Failed()) << c.input;
    EXPECT_TRUE(c.check()) << c.input;
  }
}

TEST_F(KeywordLoopTest, LrfdSectionsGoToTheirReaders) {
  Read("LRFD LOADS\n1\n1 1 100 0 0 0\nLRFD FACTORS AND CASES\n1\n"
       "1 1 0 0 0 0 0 0 0 0 0 0 0 0 0.9 0.9\nname\nEND\n");
  EXPECT_FALSE(Failed()) << Report_Text();
  EXPECT_EQ(LRFDLoadInput.LRFD_Load_H(1), 100);
  EXPECT_EQ(LRFDLoadInput.i_Number_of_LRFD_Combinations, 1);
}

TEST_F(KeywordLoopTest, ARepeatedSectionOverwritesTheFirst) {
  Read("TIP SHEAR\n2\n1 0 0\n2 1 5\nTIP SHEAR\n1\n1 0.5 7\nEND\n");
  EXPECT_FALSE(Failed());
  EXPECT_EQ(PileTipCurves.i_TipShear_Num_Points, 1);
  EXPECT_EQ(PileTipCurves.TipShear_Y(1), 0.5);
  EXPECT_EQ(PileTipCurves.TipShear_V(2), 5);  // beyond the count: kept
}

TEST_F(KeywordLoopTest, AnErrorInASectionStopsTheReading) {
  Read("TIP SHEAR\n1\n1 x 0\nOPTIONS\nUnits SI\nEND OPTIONS\nEND\n");
  EXPECT_EQ(RunState.ErrorStatus, 191);
  EXPECT_EQ(RunOptions.IUNITS, 0);
  EXPECT_NE(Report_Text().find("TIP SHEAR"), std::string::npos);
}

TEST_F(KeywordLoopTest, SectionsOutOfOrderGiveInputError99OnTheirFirstDataLine) {
  // GROUPEFF rows while UsePYModifiers is off are taken as keyword lines.
  Read("GROUPEFF\n2\n1 0 1 1\n2 10 1 1\nEND\n");
  EXPECT_EQ(RunState.ErrorStatus, 199);
  EXPECT_NE(Report_Text().find(Block_99("1 0 1 1")), std::string::npos);
  Fresh();
  Read("PILE PUSHOVER ANALYSIS  DATA\n0\n0\n5\nEND\n");
  EXPECT_EQ(RunState.ErrorStatus, 199);
  EXPECT_NE(Report_Text().find(Block_99("0")), std::string::npos);
}

}  // namespace
}  // namespace tavro
