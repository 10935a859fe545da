/*
 * Feeds short input texts through Read_Input_Data and checks how keyword lines are matched, which
 * reader each one reaches and where reading stops. Results are seen in the global records, in
 * RunState.ErrorStatus, in the report and message files, and in the input left unread. A second,
 * parameterized group plants values in those records before the read and checks which of them
 * survive it. Cases that share a test body call Fresh between reads, because the records, the
 * status and the files would otherwise carry over.
 */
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
  // The text begins directly with a keyword line; Read_Input_Data takes it from there until END,
  // an error or the end of the file.
  void Read(const std::string& text) {
    Use_Input(text);
    Read_Input_Data();
  }
};

// Builds the exact error text expected for a refused line. The line is echoed in a field of 256
// characters, so a short one such as "end" is followed by 253 blanks before the line ends.
std::string Block_99(const std::string& line) {
  std::string padded = line;
  padded.resize(256, ' ');
  return "\n\n***** Input Error No. 99 *****\n\nThe following line is unrecognized or is "
         "out-of-order\n\n" +
         padded + "\n\n\n";
}

// Blanks after END do not matter. The OPTIONS section behind it stays in the file, so IUNITS keeps
// its fresh value 0 instead of the 2 that "Units SI" gives.
TEST_F(KeywordLoopTest, EndLineEndsTheInputAndLaterLinesAreNotRead) {
  Read("END   \nOPTIONS\nUnits SI\nEND OPTIONS\nEND\n");
  EXPECT_FALSE(Failed());
  EXPECT_EQ(RunOptions.IUNITS, 0);
  EXPECT_EQ(Unread_Input(), "OPTIONS\nUnits SI\nEND OPTIONS\nEND\n");
  EXPECT_NE(RunMsg_Text().find("Input of data begun\n"), std::string::npos);
}

// A keyword must match in case, in inner spacing and over its whole length: "OPTIONS X" and
// "GROUPEFFECT" are refused although they begin with a keyword, and the pushover keyword needs two
// blanks before DATA. A leading blank is an error too, and so is an empty line between sections.
// Input error 99 appears as status 199.
TEST_F(KeywordLoopTest, UnrecognizedLinesGiveInputError99WithTheLine) {
  const char* lines[] = {" END", "end", "End", "", "PILE PUSHOVER ANALYSIS DATA", "OPTIONS X",
                         "GROUPEFFECT", " OPTIONS"};
  for (const char* bad : lines) {
    Fresh();
    Read(std::string(bad) + "\nEND\n");
    EXPECT_EQ(RunState.ErrorStatus, 199) << bad;
    // Report_Text closes the report, so the text is taken once, after the read; the next case's
    // Fresh opens a new one.
    const std::string rep = Report_Text();
    EXPECT_NE(rep.find(Block_99(bad)), std::string::npos) << bad;
    EXPECT_NE(RunMsg_Text().find(Block_99(bad)), std::string::npos) << bad;
    EXPECT_EQ(Unread_Input(), "END\n") << bad;  // nothing after the offending line is read
  }
}

// The section before the missing END is still applied: IUNITS is 2 although the run ends with
// status 191, input error 91.
TEST_F(KeywordLoopTest, AFileWithoutEndIsError91) {
  Read("OPTIONS\nUnits SI\nEND OPTIONS\n");
  EXPECT_EQ(RunState.ErrorStatus, 191);
  EXPECT_EQ(RunOptions.IUNITS, 2);
  EXPECT_NE(Report_Text().find("END"), std::string::npos);
}

// TITLE takes exactly five lines without looking at their content, so the END and OPTIONS among
// them are plain title text and only the last END closes the input. Leading blanks are kept, an
// empty line counts as a title, and the line of 300 characters is cut to 256.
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

// The file ends after one of the five title lines; the report names the section that was being
// read.
TEST_F(KeywordLoopTest, ATruncatedTitleIsError91) {
  Read("TITLE\nonly one line\n");
  EXPECT_EQ(RunState.ErrorStatus, 191);
  EXPECT_NE(Report_Text().find("TITLE"), std::string::npos);
}

// The flag is cleared first to show that the read itself turns it on, even for an input of END
// alone. That has to happen before any section is read, or the default would overwrite the NO
// given in OPTIONS.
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
  // Each input is a section with little data, and its check looks at a field which that data
  // fills. Where the check just returns true, the case shows no more than that the keyword is
  // accepted without data and that the END after it is reached. The slope of 180 degrees must come
  // out as pi in radians, and GROUPEFF with a count of 3 needs no rows here because UsePYModifiers
  // is off.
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

// The name line after the row of factors belongs to the combination; if the reader left it, the
// loop would refuse it as a keyword line with error 99.
TEST_F(KeywordLoopTest, LrfdSectionsGoToTheirReaders) {
  Read("LRFD LOADS\n1\n1 1 100 0 0 0\nLRFD FACTORS AND CASES\n1\n"
       "1 1 0 0 0 0 0 0 0 0 0 0 0 0 0.9 0.9\nname\nEND\n");
  EXPECT_FALSE(Failed()) << Report_Text();
  EXPECT_EQ(LRFDLoadInput.LRFD_Load_H(1), 100);
  EXPECT_EQ(LRFDLoadInput.i_Number_of_LRFD_Combinations, 1);
}

// The second curve replaces the count and point 1, but point 2 keeps its 5 from the first. Records
// are therefore not cleared at each section of one read, unlike values left from before the read,
// which EarlierCallTest expects to be gone.
TEST_F(KeywordLoopTest, ARepeatedSectionOverwritesTheFirst) {
  Read("TIP SHEAR\n2\n1 0 0\n2 1 5\nTIP SHEAR\n1\n1 0.5 7\nEND\n");
  EXPECT_FALSE(Failed());
  EXPECT_EQ(PileTipCurves.i_TipShear_Num_Points, 1);
  EXPECT_EQ(PileTipCurves.TipShear_Y(1), 0.5);
  EXPECT_EQ(PileTipCurves.TipShear_V(2), 5);  // beyond the count: kept
}

// The x stands where a number is due, which gives the same status 191 as a file that ends too
// soon. IUNITS still being 0 shows that the OPTIONS section behind the error was not read.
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
  // With b_ComputePushover off, the pushover section takes no data either, so its first "0" is
  // tested as a keyword and refused.
  Read("PILE PUSHOVER ANALYSIS  DATA\n0\n0\n5\nEND\n");
  EXPECT_EQ(RunState.ErrorStatus, 199);
  EXPECT_NE(Report_Text().find(Block_99("0")), std::string::npos);
}

}  // namespace
}  // namespace tavro

namespace tavro {
namespace {

// A section of the input leaves nothing of an earlier call in the records it
// fills: a value it does not read (beyond its counts, or one its criterion
// does not read) is a fresh process's. A section whose option keeps it from
// its data leaves what an earlier call gave, as a section left out does.
struct EarlierCallCase {
  // Becomes the last part of the test's name, so it must be unique in the table and hold just
  // letters, digits or underscores.
  const char* name;
  void (*earlier)();  // what an earlier call left (and the options in force)
  const char* input;
  // Reads the planted field back after the read; an integer field is converted to double so that
  // one signature serves the whole table.
  double (*value)();
  // 0 where the section must start from a fresh record, 9 where its option is off and the planted
  // value must stay.
  double want;
};
// Lets GoogleTest show a case by its name instead of dumping the bytes of the struct; it is found
// because it stands in the namespace of the type.
void PrintTo(const EarlierCallCase& c, std::ostream* os) { *os << c.name; }

// Each case plants a nonzero mark where its section will not write, often just past the count: TIP
// SHEAR gives 2 points and the mark sits in point 3. A new case should pick such a place, since a
// mark the input overwrites would prove nothing about clearing.
const EarlierCallCase kEarlierCallCases[] = {
    {"FrozenSoilLayerHasNoEarlierUnitWeight", [] { SoilProfile.Gamma_Point(1) = 51; },
     "SOIL LAYERS\n1\n18 0 10\n", [] { return SoilProfile.Gamma_Point(1); }, 0},
    {"ClayLayerHasNoEarlierRockType", [] { SoilLayerIndex.i_RockType_Point(1) = 12; },
     "SOIL LAYERS\n1\n1 0 10\n50 400 0.02\n50 800 0.02\n",
     [] { return double(SoilLayerIndex.i_RockType_Point(1)); }, 0},
    {"TipShearCurveHasNoEarlierPoint", [] { PileTipCurves.TipShear_V(3) = 9; },
     "TIP SHEAR\n2\n1 0 0\n2 1 100\n", [] { return PileTipCurves.TipShear_V(3); }, 0},
    {"TipMomentCurveHasNoEarlierPoint", [] { PileTipCurves.TipMoment_M(3) = 9; },
     "TIP MOMENT\n2\n1 0 0\n2 0.01 100\n", [] { return PileTipCurves.TipMoment_M(3); }, 0},
    {"SideResistanceHasNoEarlierPoint", [] { SideResistanceCurve.SideRes_Value(3) = 9; },
     "SIDE RESISTANCE\n2\n1 0 1\n2 10 2\n", [] { return SideResistanceCurve.SideRes_Value(3); },
     0},
    {"PYModifiersHaveNoEarlierRow",
     [] {
       // The option must be on for the rows to be read; with it off, "1 0 1 1" would be taken as a
       // keyword line.
       OptionFlags.b_UsePYModifiers = true;
       SoilProfile.PYMod_pMult(3) = 9;
     },
     "GROUPEFF\n2\n1 0 1 1\n2 10 1 1\n", [] { return SoilProfile.PYMod_pMult(3); }, 0},
    {"PYModifiersUnreadKeepTheEarlierRows", [] { SoilProfile.PYMod_pMult(1) = 9; },
     "GROUPEFF\n0\n", [] { return SoilProfile.PYMod_pMult(1); }, 9},
    {"LrfdLoadHasNoEarlierDistributedPoint", [] { LRFDLoadInput.LRFD_DistLoad_W(3, 1) = 9; },
     "LRFD LOADS\n1\n1 1 100 0 0 2\n1 0 1\n2 10 1\n",
     [] { return LRFDLoadInput.LRFD_DistLoad_W(3, 1); }, 0},
    {"LrfdCombinationsHaveNoEarlierFactor", [] { LRFDLoadInput.LRFD_Load_Factor(1, 2) = 9; },
     "LRFD FACTORS AND CASES\n1\n1 1 0 0 0 0 0 0 0 0 0 0 0 0 0.9 0.9\nStrength I\n",
     [] { return LRFDLoadInput.LRFD_Load_Factor(1, 2); }, 0},
    {"LoadingHasNoEarlierCase", [] { LoadCases.rd_Load_Condition2(2) = 9; },
     "LOADING\n1\n1 1 100 0 0 1 1\n", [] { return LoadCases.rd_Load_Condition2(2); }, 0},
    {"AxialThrustsHaveNoEarlierThrust", [] { LoadCases.rd_Load_Axial_Thrust(3) = 9; },
     "AXIAL THRUST LOADS\n2\n1 100\n2 200\n", [] { return LoadCases.rd_Load_Axial_Thrust(3); }, 0},
    {"SoilMovementHasNoEarlierPoint",
     [] {
       // Turns the reading of the movement profile on; the case below leaves it off and so gives
       // no data lines after the keyword.
       OptionFlags.b_UseSoilMovement_ONE = true;
       SoilProfile.SoilMove_Value(3, 0) = 9;
     },
     "SOIL MOVEMENTS\n2\n1 0 1\n2 10 0\n", [] { return SoilProfile.SoilMove_Value(3, 0); }, 0},
    {"SoilMovementUnreadKeepsTheEarlierProfile", [] { SoilProfile.SoilMove_Value(3, 0) = 9; },
     "SOIL MOVEMENTS\n", [] { return SoilProfile.SoilMove_Value(3, 0); }, 9},
    {"PrintedDepthsHaveNoEarlierDepth",
     [] {
       // Here too the option decides whether the count and depths after the keyword are read as
       // data.
       OptionFlags.PrintPYCurves = 1;
       PYOutputDepth.Rec(3).PY_Output_Depth = 9;
     },
     "DEPTHS OF PRINTED P-Y CURVES\n2\n1 2\n2 4\n",
     [] { return PYOutputDepth.Rec(3).PY_Output_Depth; }, 0},
    {"StiffnessControlsHaveNoEarlierRotation",
     [] { AnalysisControls.rd_Kmat_Max_Head_Rotation = 9; }, "FOUNDATION STIFFNESS\n0\n10\n0\n",
     [] { return AnalysisControls.rd_Kmat_Max_Head_Rotation; }, 0},
    {"PushoverHasNoEarlierDisplacement",
     [] {
       OptionFlags.b_ComputePushover = true;
       AnalysisControls.rd_Pushover_Displacements(3) = 9;
     },
     "PILE PUSHOVER ANALYSIS  DATA\n0\n0\n5\n1\n0.1\n0\n0\n",
     [] { return AnalysisControls.rd_Pushover_Displacements(3); }, 0},
};

class EarlierCallTest : public KeywordLoopTest,
                        public ::testing::WithParamInterface<EarlierCallCase> {};

// The order matters: SetUp has already reset the state, earlier() then plants the mark and sets
// the options, and Read follows at once. A call to Fresh in between would wipe the mark, and the
// cases that expect 0 would pass without testing anything.
TEST_P(EarlierCallTest, ASectionGivenStartsFromAFreshRecord) {
  const EarlierCallCase& c = GetParam();
  c.earlier();
  Read(std::string(c.input) + "END\n");
  ASSERT_FALSE(Failed()) << Report_Text();
  EXPECT_EQ(c.value(), c.want);
}

INSTANTIATE_TEST_SUITE_P(Input, EarlierCallTest, ::testing::ValuesIn(kEarlierCallCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tavro
