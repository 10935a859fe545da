/*
 * Runs OPTIONS sections through the input reader and checks the flags and numbers that reach the
 * shared run data. Some option lines hold a keyword and a word such as YES or NO, while others
 * take their value from the next line. State outlives a read, so tests plant a contrary value
 * first or call Fresh() between runs, and one test relies on values being kept. Refused input is
 * recognised by RunState.ErrorStatus and by text in the report or the messages.
 */
#include <string>

#include "control/run_data/errors.h"
#include "control/run_data/run_data.h"
#include "input/input.h"
#include "input_test_support.h"

namespace tavro {
namespace {

using test::InputTest;

// Fixture whose Options() supplies the frame of the section, so a test text holds just option
// lines, each ended by a line break. A test of a broken frame has to call Use_Input() itself.
class OptionsTest : public InputTest {
 protected:
  // Reads an OPTIONS section made of the given lines, then END.
  void Options(const std::string& lines) {
    Use_Input("OPTIONS\n" + lines + "END OPTIONS\nEND\n");
    Read_Input_Data();
  }
};

TEST_F(OptionsTest, EachSwitchLineSetsItsFlag) {
  struct Case {
    const char* line;
    bool OptionFlags_t::*flag;
    bool value;
  };
  using F = OptionFlags_t;
  // Two rows hold two lines: UseLRFD adds ComputeEIOnly YES so that missing combinations are no
  // error, and Loading CYCLIC is followed by its number of cycles, 20. The last row is the reverse
  // of the others, with NO in its line and false as the expected flag.
  const Case cases[] = {
      // (bending properties only: a full LRFD analysis needs its combinations)
      {"UseLRFD YES\nComputeEIOnly YES", &F::b_UseLRFD, true},
      {"UseLayeringCorrection YES", &F::b_UseLayeringCorrection, true},
      {"UseinSoilsofSameType YES", &F::b_UseinSoilsofSameType, true},
      {"UseTipShear YES", &F::b_UseTipShear, true},
      {"UseTipMoment YES", &F::b_UseTipMoment, true},
      {"UseSideResistanceMoment YES", &F::b_UseSideResistanceMoment, true},
      {"ComputeKmatrix YES", &F::b_ComputeKmatrix, true},
      {"ComputePushover YES", &F::b_ComputePushover, true},
      {"ComputePileBuckling YES", &F::b_ComputePileBuckling, true},
      {"PrintNarrowReport YES", &F::b_PrintNarrowReport, true},
      {"Loading CYCLIC\n20", &F::b_Loading_Cyclic, true},
      {"UseOpppositeDirectionLoadforBatterandSoilMovement NO",
       &F::b_UseOpppositeDirectionLoadforBatterandSoilMovement, false},
  };
  for (const Case& c : cases) {
    Fresh();
    // Starting from the opposite value makes a line that is ignored fail the test.
    OptionFlags.*c.flag = !c.value;
    Options(std::string(c.line) + "\n");
    EXPECT_FALSE(Failed()) << c.line;
    EXPECT_EQ(OptionFlags.*c.flag, c.value) << c.line;
    // The NO form (or STATIC) turns it back.
    std::string back = c.line;
    // Cutting at the first blank keeps the keyword alone. For the LRFD row this also drops
    // ComputeEIOnly, which is not needed once LRFD is switched off.
    back = back.substr(0, back.find(' '));
    if (back == "Loading") continue;
    Fresh();
    OptionFlags.*c.flag = c.value;
    Options(back + (c.value ? " NO\n" : " YES\n"));
    EXPECT_EQ(OptionFlags.*c.flag, !c.value) << c.line;
  }
}

TEST_F(OptionsTest, ValueLinesAndPairedSwitches) {
  // The 100 after CYCLIC, the 5 after PrintSummaryOnly NO and ACI318 after ComputeInteraction YES
  // belong to the option line before them. Leaving one out would make the reader take the next
  // option line as the value. The blanks before 100 do not matter.
  Options(
      "Units SI\nComputeEIOnly YES\nLoading CYCLIC\n  100\nUsePYModifiers YES\n"
      "UseDistributedLoading ALL\nUseSoilMovement ONE\nNumberPileIncrements\n120\n"
      "IterationsLimit\n500\nMaxDeflectionLimit\n2.54\nConvergenceTolerance\n1E-6\n"
      "PrintPYCurves YES\nExtendPYCurvesMaximumDisp YES\nPrintSummaryOnly NO\n5\n"
      "ComputeInteraction YES\nACI318\nComputeShearCapacity YES\n");
  EXPECT_FALSE(Failed());
  EXPECT_EQ(RunOptions.IUNITS, 2);
  EXPECT_EQ(RunOptions.i_Analysis_Type, 2);
  EXPECT_EQ(PileAnalysisState.NumberOfCycles, 100);
  EXPECT_TRUE(OptionFlags.b_UsePYModifiers);
  EXPECT_EQ(SoilLayerIndex.i_Number_of_PYModifiers, 1);
  // ONE and ALL are a pair of flags of which a line leaves one set: ALL for distributed loading
  // here, ONE for soil movement.
  EXPECT_FALSE(OptionFlags.b_UseDistributedLoading_ONE);
  EXPECT_TRUE(OptionFlags.b_UseDistributedLoading_ALL);
  EXPECT_TRUE(OptionFlags.b_UseSoilMovement_ONE);
  EXPECT_FALSE(OptionFlags.b_UseSoilMovement_ALL);
  EXPECT_EQ(RunOptions.NumberPileIncrements, 120);
  EXPECT_EQ(RunOptions.i_IterationsLimit, 500);
  EXPECT_EQ(RunOptions.rd_MaxDeflectionLimit, 2.54);
  EXPECT_EQ(RunOptions.rd_ConvergenceTolerance, 1E-6);
  EXPECT_EQ(OptionFlags.PrintPYCurves, 1);
  EXPECT_EQ(OptionFlags.ExtendPYCurvesMaximumDisp, 1);
  EXPECT_FALSE(OptionFlags.b_PrintSummaryOnly);
  // This flag follows PrintSummaryOnly in reverse: NO turns it on and YES turns it off.
  EXPECT_TRUE(OptionFlags.b_PrintMPhiTables);
  EXPECT_EQ(PileAnalysisState.i_Print_Increment, 5);
  EXPECT_TRUE(OptionFlags.b_ComputeInteraction);
  EXPECT_NE(RunMsg_Text().find("Reading analysis options\n"), std::string::npos);
}

TEST_F(OptionsTest, UnmatchedLinesAreIgnoredAndNamedAndTheLastLineWins) {
  OptionFlags.b_UseLRFD = true;
  // Doubled, missing and misplaced blanks make lines that match nothing, so UseLRFD stays on, and
  // ComputeEIOnly YES spares it the need for combinations. Blanks after a value are harmless, and
  // Units SI overrides the earlier USCS.
  Options("ComputeEIOnly YES\nUseLRFD  NO\nUseLRFDNO\nUse LRFD NO\nExtendPYCurvesMaximumDisp NO\nUnits USCS   \nUnits SI\n");
  EXPECT_FALSE(Failed());
  EXPECT_TRUE(OptionFlags.b_UseLRFD);
  EXPECT_EQ(RunOptions.IUNITS, 2);
  const std::string msg = RunMsg_Text();
  for (const char* l : {"UseLRFD  NO", "UseLRFDNO", "Use LRFD NO"}) {
    EXPECT_NE(msg.find(std::string("Option line not recognised: ") + l + "\n"), std::string::npos)
        << l;
  }
  EXPECT_EQ(msg.find("ExtendPYCurvesMaximumDisp"), std::string::npos);
}

TEST_F(OptionsTest, OptionLinesAreMatchedInAnyCase) {
  OptionFlags.b_UseLRFD = true;
  Options("uselrfd NO\n");
  EXPECT_FALSE(OptionFlags.b_UseLRFD);
  Fresh();
  // Without the EI-only line the LRFD switch would demand combinations and the read would fail.
  Options("COMPUTEEIONLY yes\nUseLRFD yes\nmaxdeflectionlimit\n2.5\n");
  EXPECT_FALSE(Failed());
  EXPECT_EQ(RunOptions.i_Analysis_Type, i_Type_EI_Only);
  EXPECT_TRUE(OptionFlags.b_UseLRFD);
  EXPECT_EQ(RunOptions.rd_MaxDeflectionLimit, 2.5);
  EXPECT_EQ(RunMsg_Text().find("Option line not recognised"), std::string::npos);
}

// The analysis type is this input's own: without a ComputeEIOnly line the run
// is a full analysis, whatever an earlier call read.
TEST_F(OptionsTest, WithoutAComputeEIOnlyLineTheRunIsAFullAnalysis) {
  // Left over as if by an earlier read; the section below has no line that names the analysis
  // type.
  RunOptions.i_Analysis_Type = i_Type_EI_Only;
  Options("Units USCS\n");
  EXPECT_EQ(RunOptions.i_Analysis_Type, i_Type_Full_Analysis);
}

TEST_F(OptionsTest, LeadingWhitespaceAndATabBeforeTheValueAreAccepted) {
  // A single tab separates like a single blank, and a tab and blank after the value are dropped.
  const char* lines[] = {" UseLRFD NO", "\t\tUseLRFD NO", "UseLRFD\tNO", "  UseLRFD\tNO\t "};
  for (const char* l : lines) {
    Fresh();
    OptionFlags.b_UseLRFD = true;
    Options(std::string(l) + "\n");
    EXPECT_FALSE(Failed()) << l;
    EXPECT_FALSE(OptionFlags.b_UseLRFD) << l;
  }
}

TEST_F(OptionsTest, AUnitsLineWithAnotherValueIsRefused) {
  struct Case {
    const char* line;
    int status;  // 0: accepted
    int units;
  };
  // Other unmatched option lines are passed over with a message, but a line that starts like Units
  // is an error unless it matches fully. Two blanks before USCS refuse it, while one tab is
  // accepted.
  const Case cases[] = {
      {"Units US", 193, 0},    {"Units usc", 193, 0},   {"Units", 193, 0},
      {"Units  USCS", 193, 0}, {"Units SI units", 193, 0}, {"Units\tUSCS", 0, 1},
      {" Units SI", 0, 2},     {"\tUnits USCS", 0, 1},
      // Any case; a line that only begins like "Units" is refused too.
      {"UNITS USCS", 0, 1},    {"units SI", 0, 2},      {"Units si", 0, 2},
      {"Unit USCS", 193, 0},   {"unit SI", 193, 0},     {"UNITSUSCS", 193, 0},
      {"UnitSystem SI", 193, 0},
  };
  for (const Case& c : cases) {
    Fresh();
    // 0 is neither USCS (1) nor SI (2), so it shows that a refused line stored nothing.
    RunOptions.IUNITS = 0;
    Options(std::string(c.line) + "\n");
    EXPECT_EQ(RunState.ErrorStatus, c.status) << c.line;
    if (c.status == 0) {
      EXPECT_EQ(RunOptions.IUNITS, c.units) << c.line;
    } else {
      EXPECT_EQ(RunOptions.IUNITS, 0) << c.line;
      EXPECT_NE(Report_Text().find("unit system"), std::string::npos) << c.line;
    }
  }
}

TEST_F(OptionsTest, PrintSummaryOnlyYesTurnsTheTablesOff) {
  OptionFlags.b_PrintMPhiTables = true;
  Options("PrintSummaryOnly YES\n");
  EXPECT_TRUE(OptionFlags.b_PrintSummaryOnly);
  EXPECT_FALSE(OptionFlags.b_PrintMPhiTables);
}

TEST_F(OptionsTest, DistributedAndSoilMovementNoClearBoth) {
  // Each option starts with a different half of its pair set, so NO has to clear ONE as well as
  // ALL.
  OptionFlags.b_UseDistributedLoading_ONE = OptionFlags.b_UseSoilMovement_ALL = true;
  Options("UseDistributedLoading NO\nUseSoilMovement NO\n");
  EXPECT_FALSE(OptionFlags.b_UseDistributedLoading_ONE || OptionFlags.b_UseDistributedLoading_ALL);
  EXPECT_FALSE(OptionFlags.b_UseSoilMovement_ONE || OptionFlags.b_UseSoilMovement_ALL);
}

TEST_F(OptionsTest, ValueLimitsAndTheirErrors) {
  struct Case {
    const char* lines;
    int status;              // 0: accepted
    const char* text;        // a line of the error block
  };
  // The ends of the ranges are valid: 40 and 500 increments, 30 and 1000 iterations, 0.1 and 1E-10
  // inches. A value just beyond them is refused with 100 plus the error number. In the row that
  // changes units, 0.05 would pass the limit of 0.1 inches, but it is read while SI is in force
  // and exceeds 2.54E-3 meters, giving 168. The words abc, nan and inf are refused as numbers with
  // 191.
  const Case cases[] = {
      {"NumberPileIncrements\n40\n", 0, ""},
      {"NumberPileIncrements\n500\n", 0, ""},
      {"NumberPileIncrements\n39\n", 155,
       "**** Input Data Error No. 55 ****\n\nProblem:  The number of pile increments is less "
       "than 40.\n\nSolution: Increase the number of pile increments to more than 40, preferably "
       "more than 100 increments.\n"},
      {"NumberPileIncrements\n501\n", 156,
       "**** Input Data Error No. 56 ****\n\nProblem:  The number of pile increments is more "
       "than 500.\n\nSolution: Limit the number of pile increments to 500 or less.\n"},
      {"IterationsLimit\n30\n", 0, ""},
      {"IterationsLimit\n1000\n", 0, ""},
      {"IterationsLimit\n29\n", 181,
       "***** Input Data Error No. 81 *****\n\nProblem: Input value for iterations limit = 29 "
       "and is less than 30 iteractions\nSolution:  Correct input value to be between 30 and "
       "1000 iterations.\n\n\n"},
      {"IterationsLimit\n1001\n", 181,
       "Problem: Input value for iterations limit = 1001 and is more than 1,000 iteractions\n"},
      {"MaxDeflectionLimit\n0\n", 175,
       "\n**** Input Data Error No. 75 ****\n\nProblem:  Input value for limiting pile "
       "deflection cannot be less than or equal to zero.\nSolution: Enter a value greater than "
       "zero. The recommended value is 100 inches or 2.54 meters.\n\n"},
      {"Units USCS\nConvergenceTolerance\n0.1\n", 0, ""},
      {"Units USCS\nConvergenceTolerance\n1E-10\n", 0, ""},
      {"Units USCS\nConvergenceTolerance\n0.1000001\n", 166,
       "\n**** Input Data Error No. 66 ****\n\nInput value for convergence tolerance is too "
       "large (more than 0.1 inches). \nThe recommended value for convergence tolerance is "
       "0.00001 inches.\n\n"},
      {"Units USCS\nConvergenceTolerance\n9E-11\n", 165,
       "Input value for convergence tolerance is too small (less than 1E-10 inches).\n"},
      {"Units SI\nConvergenceTolerance\n1E-12\n", 167,
       "Input value for convergence tolerance is too small (less than 2.5E-12 meters). \nThe "
       "recommended value for convergence tolerance is 2.54E-7 meters.\n"},
      {"Units SI\nConvergenceTolerance\n0.003\n", 168,
       "Input value of convergence tolerance too large (more than 2.54E-3 meters). \n"},
      // The unit system in force when the line is read decides; generic: no test.
      {"Units SI\nConvergenceTolerance\n0.05\nUnits USCS\n", 168, ""},
      {"ConvergenceTolerance\n5\n", 0, ""},
      {"ComputeInteraction YES\n'Eurocode2'\n", 0, ""},
      {"ComputeInteraction YES\nAASHTO\n", 0, ""},
      {"PrintSummaryOnly NO\n0\n", 193, "printing increment"},
      {"IterationsLimit\nabc\n", 191, "abc"},
      {"MaxDeflectionLimit\nnan\n", 191, "nan"},
      {"ConvergenceTolerance\ninf\n", 191, "inf"},
  };
  for (const Case& c : cases) {
    Fresh();
    Options(c.lines);
    EXPECT_EQ(RunState.ErrorStatus, c.status) << c.lines;
    // Some blocks go to the report alone, so both texts are searched together. An empty c.text is
    // found at once, which leaves the status as the real test for those rows.
    const std::string both = Report_Text() + RunMsg_Text();
    EXPECT_NE(both.find(c.text), std::string::npos) << c.lines;
  }
}

TEST_F(OptionsTest, ErrorBlocksGoToTheirFilesInOrder) {
  Options("NumberPileIncrements\n10\n");
  const std::string rep = Report_Text();
  const std::string msg = RunMsg_Text();
  EXPECT_NE(msg.find("**** Input Data Error No. 55 ****"), std::string::npos);
  EXPECT_NE(rep.find("**** Input Data Error No. 55 ****"), std::string::npos);
  Fresh();
  Options("IterationsLimit\n10\n");
  EXPECT_NE(Report_Text().find("Input Data Error No. 81"), std::string::npos);
  EXPECT_EQ(RunMsg_Text().find("Input Data Error No. 81"), std::string::npos);  // report only
}

TEST_F(OptionsTest, AnUnknownInteractionCodeIsInputError99ShowingTheOptionLine) {
  Options("ComputeInteraction YES   \neurocode2\n");
  EXPECT_EQ(RunState.ErrorStatus, 199);
  // The flag is already on when the code on the next line turns out to be unknown.
  EXPECT_TRUE(OptionFlags.b_ComputeInteraction);
  const std::string rep = Report_Text();
  // The option line is shown at a fixed width of 256: its 22 characters are followed by 234
  // blanks, and the three blanks typed after YES merge into that padding.
  std::string shown = "ComputeInteraction YES";
  shown.resize(256, ' ');
  EXPECT_NE(rep.find("INPUT ERROR - Unrecognized command for interaction code option\n\n\n"
                     "***** Input Error No. 99 *****"),
            std::string::npos);
  EXPECT_NE(rep.find("\n" + shown + "\n"), std::string::npos);
  EXPECT_NE(RunMsg_Text().find(shown), std::string::npos);
}

TEST_F(OptionsTest, ASectionWithoutEndOptionsIsError91) {
  // Options() would add END OPTIONS, so the text is set here and the input ends inside the
  // section.
  Use_Input("OPTIONS\nUnits SI\n");
  Read_Input_Data();
  EXPECT_EQ(RunState.ErrorStatus, 191);
  EXPECT_NE(Report_Text().find("OPTIONS"), std::string::npos);
}

TEST_F(OptionsTest, AbsentOptionsKeepTheValuesOfThePreviousCall) {
  Options(
      "Units SI\nUseTipShear YES\nNumberPileIncrements\n100\nExtendPYCurvesMaximumDisp YES\n"
      "IterationsLimit\n200\n");
  ASSERT_FALSE(Failed());
  // Second call in the same process: only what the entry resets changes.
  RunState.ErrorStatus = 0;
  // Set to false so that the check for true at the end proves the reader sets it again.
  OptionFlags.b_UseOpppositeDirectionLoadforBatterandSoilMovement = false;
  Options("UseTipMoment YES\n");
  EXPECT_FALSE(Failed());
  EXPECT_EQ(RunOptions.IUNITS, 2);
  EXPECT_TRUE(OptionFlags.b_UseTipShear);
  EXPECT_TRUE(OptionFlags.b_UseTipMoment);
  EXPECT_EQ(RunOptions.NumberPileIncrements, 100);
  EXPECT_EQ(RunOptions.i_IterationsLimit, 200);
  EXPECT_EQ(OptionFlags.ExtendPYCurvesMaximumDisp, 0);  // each OPTIONS section clears it
  EXPECT_TRUE(OptionFlags.b_UseOpppositeDirectionLoadforBatterandSoilMovement);
}

TEST_F(OptionsTest, ARefusedValueIsNotKeptForTheNextCall) {
  struct Case {
    const char* lines;
    bool (*unchanged)();
  };
  const Case cases[] = {
      {"NumberPileIncrements\n501\n", [] { return RunOptions.NumberPileIncrements == 100; }},
      {"IterationsLimit\n5000\n", [] { return RunOptions.i_IterationsLimit == 100; }},
      {"MaxDeflectionLimit\n-1\n", [] { return RunOptions.rd_MaxDeflectionLimit == 100; }},
      {"Units USCS\nConvergenceTolerance\n1\n",
       [] { return RunOptions.rd_ConvergenceTolerance == 1e-5; }},
      {"PrintSummaryOnly NO\n-4\n", [] { return PileAnalysisState.i_Print_Increment == 1; }},
  };
  for (const Case& c : cases) {
    Fresh();
    // Accepted values that differ from the refused ones in the table, so a value stored before its
    // check would show.
    RunOptions.NumberPileIncrements = 100;
    RunOptions.i_IterationsLimit = 100;
    RunOptions.rd_MaxDeflectionLimit = 100;
    RunOptions.rd_ConvergenceTolerance = 1e-5;
    PileAnalysisState.i_Print_Increment = 1;
    Options(c.lines);
    EXPECT_TRUE(Failed()) << c.lines;
    EXPECT_TRUE(c.unchanged()) << c.lines;
  }
}

}  // namespace
}  // namespace tavro
