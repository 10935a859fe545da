// The OPTIONS section: unit system, kind of analysis, iteration controls and
// the switches of the optional features. Options have no defaults: a line
// that is absent leaves its value as it was.
#include <cctype>
#include <string>
#include <string_view>

#include "control/run_data/errors.h"
#include "control/run_data/run_data.h"
#include "input/input.h"
#include "input/input_readers.h"
#include "report_io/report_io.h"

namespace tavro {

namespace {

constexpr int kMinPileIncrements = 40;
constexpr int kMaxPileIncrements = kMaxIncrements;
constexpr int kMinIterations = 30;
constexpr int kMaxIterations = 1000;
constexpr double kMinToleranceUSCS = 1E-10;   // inches
constexpr double kMaxToleranceUSCS = 0.1;
constexpr double kMinToleranceSI = 2.5E-12;   // meters
constexpr double kMaxToleranceSI = 0.00254;
constexpr int kMinPrintIncrement = 1;

// The limit blocks read by the options of this input (a value of an earlier
// input in the same process must not stand in for a missing block).
bool g_Iterations_Limit_Given = false;
bool g_Deflection_Limit_Given = false;
bool g_Pile_Increments_Given = false;

const char* const kInteractionCodes[] = {"AASHTO", "ACI318", "Eurocode2"};

// An option line's action; false when it recorded an error.
using OptionAction = bool (*)(const KeywordLine& line);

struct OptionLine {
  const char* text;
  OptionAction action;
};

void Both_Distributed(bool one, bool all) {
  OptionFlags.b_UseDistributedLoading_ONE = one;
  OptionFlags.b_UseDistributedLoading_ALL = all;
}
void Both_Soil_Movement(bool one, bool all) {
  OptionFlags.b_UseSoilMovement_ONE = one;
  OptionFlags.b_UseSoilMovement_ALL = all;
}

// Values are stored only once they pass their tests, so a refused value never
// reaches a later call in the same process.
bool Read_Pile_Increments(const KeywordLine&) {
  int n = 0;
  if (!Read_Values(n)) return false;
  if (n < kMinPileIncrements) {
    Raise_Input_Error(55);
    return false;
  }
  if (n > kMaxPileIncrements) {
    Raise_Input_Error(56);
    return false;
  }
  RunOptions.NumberPileIncrements = n;
  g_Pile_Increments_Given = true;
  return true;
}

bool Read_Iterations_Limit(const KeywordLine&) {
  int n = 0;
  if (!Read_Values(n)) return false;
  if (n >= kMinIterations && n <= kMaxIterations) {
    RunOptions.i_IterationsLimit = n;
    g_Iterations_Limit_Given = true;
    return true;
  }
  Raise_Input_Error(81, {std::to_string(n), n > kMaxIterations ? "more than 1,000" : "less than 30"});
  return false;
}

bool Read_Deflection_Limit(const KeywordLine&) {
  double limit = 0;
  if (!Read_Values(limit)) return false;
  if (limit > 0) {
    RunOptions.rd_MaxDeflectionLimit = limit;
    g_Deflection_Limit_Given = true;
    return true;
  }
  Raise_Input_Error(75);
  return false;
}

bool Read_Tolerance(const KeywordLine&) {
  double t = 0;
  if (!Read_Values(t)) return false;
  if (RunOptions.IUNITS == i_Units_USCS) {
    if (t < kMinToleranceUSCS) {
      Raise_Input_Error(65);
      return false;
    }
    if (t > kMaxToleranceUSCS) {
      Raise_Input_Error(66);
      return false;
    }
  } else if (RunOptions.IUNITS == i_Units_SI) {
    if (t < kMinToleranceSI) {
      Raise_Input_Error(67);
      return false;
    }
    if (t > kMaxToleranceSI) {
      Raise_Input_Error(68);
      return false;
    }
  }
  RunOptions.rd_ConvergenceTolerance = t;
  return true;
}

bool Read_Print_Increment(const KeywordLine&) {
  OptionFlags.b_PrintSummaryOnly = false;
  OptionFlags.b_PrintMPhiTables = true;
  int n = 0;
  if (!Read_Values(n)) return false;
  if (!Value_Allowed(n >= kMinPrintIncrement, "the printing increment (at least 1)", n)) {
    return false;
  }
  PileAnalysisState.i_Print_Increment = n;
  return true;
}

bool Read_Interaction_Code(const KeywordLine& line) {
  OptionFlags.b_ComputeInteraction = true;
  if (!Read_Word(RunOptions.c_Interaction_Code)) return false;
  for (const char* code : kInteractionCodes) {
    if (RunOptions.c_Interaction_Code == code) return true;
  }
  Report().Line("INPUT ERROR - Unrecognized command for interaction code option");
  Input_Error_99(line);
  return false;
}

#define TAVRO_SET(statement) [](const KeywordLine&) { statement; return true; }

// Option lines in their order of tests; the first exact match applies.
const OptionLine kOptionLines[] = {
    {"Units USCS", TAVRO_SET(RunOptions.IUNITS = i_Units_USCS)},
    {"Units SI", TAVRO_SET(RunOptions.IUNITS = i_Units_SI)},
    {"UseLRFD YES", TAVRO_SET(OptionFlags.b_UseLRFD = true)},
    {"UseLRFD NO", TAVRO_SET(OptionFlags.b_UseLRFD = false)},
    {"UseLayeringCorrection YES", TAVRO_SET(OptionFlags.b_UseLayeringCorrection = true)},
    {"UseLayeringCorrection NO", TAVRO_SET(OptionFlags.b_UseLayeringCorrection = false)},
    {"UseinSoilsofSameType YES", TAVRO_SET(OptionFlags.b_UseinSoilsofSameType = true)},
    {"UseinSoilsofSameType NO", TAVRO_SET(OptionFlags.b_UseinSoilsofSameType = false)},
    {"UseOpppositeDirectionLoadforBatterandSoilMovement YES",
     TAVRO_SET(OptionFlags.b_UseOpppositeDirectionLoadforBatterandSoilMovement = true)},
    {"UseOpppositeDirectionLoadforBatterandSoilMovement NO",
     TAVRO_SET(OptionFlags.b_UseOpppositeDirectionLoadforBatterandSoilMovement = false)},
    {"ComputeEIOnly YES", TAVRO_SET(RunOptions.i_Analysis_Type = i_Type_EI_Only)},
    {"ComputeEIOnly NO", TAVRO_SET(RunOptions.i_Analysis_Type = i_Type_Full_Analysis)},
    {"Loading STATIC", TAVRO_SET(OptionFlags.b_Loading_Cyclic = false)},
    {"Loading CYCLIC",
     [](const KeywordLine&) {
       OptionFlags.b_Loading_Cyclic = true;
       return Read_Values(PileAnalysisState.NumberOfCycles);
     }},
    {"UsePYModifiers YES",
     TAVRO_SET(OptionFlags.b_UsePYModifiers = true; SoilLayerIndex.i_Number_of_PYModifiers = 1)},
    {"UsePYModifiers NO",
     TAVRO_SET(OptionFlags.b_UsePYModifiers = false; SoilLayerIndex.i_Number_of_PYModifiers = 0)},
    {"UseTipShear YES", TAVRO_SET(OptionFlags.b_UseTipShear = true)},
    {"UseTipShear NO", TAVRO_SET(OptionFlags.b_UseTipShear = false)},
    {"UseTipMoment YES", TAVRO_SET(OptionFlags.b_UseTipMoment = true)},
    {"UseTipMoment NO", TAVRO_SET(OptionFlags.b_UseTipMoment = false)},
    {"UseSideResistanceMoment YES", TAVRO_SET(OptionFlags.b_UseSideResistanceMoment = true)},
    {"UseSideResistanceMoment NO", TAVRO_SET(OptionFlags.b_UseSideResistanceMoment = false)},
    {"UseDistributedLoading ONE", TAVRO_SET(Both_Distributed(true, false))},
    {"UseDistributedLoading ALL", TAVRO_SET(Both_Distributed(false, true))},
    {"UseDistributedLoading NO", TAVRO_SET(Both_Distributed(false, false))},
    {"UseSoilMovement ONE", TAVRO_SET(Both_Soil_Movement(true, false))},
    {"UseSoilMovement ALL", TAVRO_SET(Both_Soil_Movement(false, true))},
    {"UseSoilMovement NO", TAVRO_SET(Both_Soil_Movement(false, false))},
    {"ComputeKmatrix YES", TAVRO_SET(OptionFlags.b_ComputeKmatrix = true)},
    {"ComputeKmatrix NO", TAVRO_SET(OptionFlags.b_ComputeKmatrix = false)},
    {"ComputePushover YES", TAVRO_SET(OptionFlags.b_ComputePushover = true)},
    {"ComputePushover NO", TAVRO_SET(OptionFlags.b_ComputePushover = false)},
    {"ComputePileBuckling YES", TAVRO_SET(OptionFlags.b_ComputePileBuckling = true)},
    {"ComputePileBuckling NO", TAVRO_SET(OptionFlags.b_ComputePileBuckling = false)},
    {"NumberPileIncrements", Read_Pile_Increments},
    {"IterationsLimit", Read_Iterations_Limit},
    {"MaxDeflectionLimit", Read_Deflection_Limit},
    {"ConvergenceTolerance", Read_Tolerance},
    {"PrintPYCurves YES", TAVRO_SET(OptionFlags.PrintPYCurves = 1)},
    {"PrintPYCurves NO", TAVRO_SET(OptionFlags.PrintPYCurves = 0)},
    {"ExtendPYCurvesMaximumDisp YES", TAVRO_SET(OptionFlags.ExtendPYCurvesMaximumDisp = 1)},
    {"PrintSummaryOnly YES",
     TAVRO_SET(OptionFlags.b_PrintSummaryOnly = true; OptionFlags.b_PrintMPhiTables = false)},
    {"PrintSummaryOnly NO", Read_Print_Increment},
    {"PrintNarrowReport YES", TAVRO_SET(OptionFlags.b_PrintNarrowReport = true)},
    {"PrintNarrowReport NO", TAVRO_SET(OptionFlags.b_PrintNarrowReport = false)},
    {"ComputeShearCapacity YES", TAVRO_SET((void)0)},
    {"ComputeShearCapacity NO", TAVRO_SET((void)0)},
    {"ComputeInteraction YES", Read_Interaction_Code},
    {"ComputeInteraction NO", TAVRO_SET(OptionFlags.b_ComputeInteraction = false)},
};

#undef TAVRO_SET

// An option line as the table spells it: leading blanks and tabs dropped,
// trailing ones dropped, and a tab between the keyword and its value taken as
// the blank. Data lines are already read this freely; keyword lines are not.
std::string Normalised_Option_Line(std::string_view text) {
  auto blank = [](char c) { return c == ' ' || c == '\t'; };
  std::size_t b = 0;
  while (b < text.size() && blank(text[b])) ++b;
  std::size_t e = text.size();
  while (e > b && blank(text[e - 1])) --e;
  std::string line(text.substr(b, e - b));
  const std::size_t k = line.find_first_of(" \t");
  if (k != std::string::npos && line[k] == '\t') line[k] = ' ';
  return line;
}

// Option lines are compared without regard to case.
std::string Lower_Case(std::string_view text) {
  std::string lower(text);
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return lower;
}

bool Same_Option(std::string_view line_lower, std::string_view option) {
  return line_lower == Lower_Case(option);
}

// Lines that the option table does not hold but that decks carry: accepted
// without effect (ExtendPYCurvesMaximumDisp is off unless a YES line comes).
const char* const kAcceptedWithoutEffect[] = {"ExtendPYCurvesMaximumDisp NO"};

}  // namespace

void Start_Options_Of_Input() {
  RunOptions.i_Analysis_Type = i_Type_Full_Analysis;
  // Only AXIAL THRUST LOADING gives a thrust mode: AXIAL THRUST LOADS reads
  // fractions under mode 0, never under the mode of an earlier input.
  RunOptions.i_Axial_Thrust_Mode = 0;
  g_Iterations_Limit_Given = false;
  g_Deflection_Limit_Given = false;
  g_Pile_Increments_Given = false;
}

bool Analysis_Limits_Given() {
  if (RunOptions.i_Analysis_Type == i_Type_EI_Only) return true;
  // A missing block is refused as its value 0 would be.
  if (!g_Iterations_Limit_Given) {
    Raise_Input_Error(81, {"0", "less than 30"});
    return false;
  }
  if (!g_Deflection_Limit_Given) {
    Raise_Input_Error(75);
    return false;
  }
  // A value below 40 is Input Data Error 55 where it is read; without the line
  // the pile has no increments.
  if (!g_Pile_Increments_Given) {
    Input_Error_Bad_Value("OPTIONS",
                          "the number of pile increments, the value line of NumberPileIncrements "
                          "(required, 40 to 500; the line is missing)",
                          "(none)");
    return false;
  }
  return true;
}

void Read_Options() {
  RunMsg().Line("Reading analysis options");
  OptionFlags.ExtendPYCurvesMaximumDisp = 0;
  KeywordLine line;
  for (;;) {
    if (!Read_Text_Line(line)) return;
    const std::string text = Normalised_Option_Line(line.Full());
    if (text == "END OPTIONS") return;
    const std::string lower = Lower_Case(text);
    const OptionLine* match = nullptr;
    for (const OptionLine& option : kOptionLines) {
      if (Same_Option(lower, option.text)) {
        match = &option;
        break;
      }
    }
    if (match != nullptr) {
      if (!match->action(line)) return;
      continue;
    }
    bool accepted = false;
    for (const char* a : kAcceptedWithoutEffect) accepted = accepted || Same_Option(lower, a);
    if (accepted || text.empty()) continue;
    // A misspelt unit system would silently analyse the deck unconverted.
    if (lower == "units" || lower.starts_with("units ")) {
      Input_Error_Bad_Value(Input_Section(), "the unit system (USCS or SI)", "\"" + text + "\"");
      return;
    }
    if (lower.starts_with("unit")) {
      Input_Error_Bad_Value(Input_Section(),
                            "an option line (the unit system is set by \"Units USCS\" or "
                            "\"Units SI\")",
                            "\"" + text + "\"");
      return;
    }
    RunMsg().Line("Option line not recognised: " + text);
  }
}

}  // namespace tavro
