// The keyword loop of the input data file, the TITLE section and Input Error 99.
#include <utility>

#include "control/run_data/errors.h"
#include "control/run_data/run_data.h"
#include "input/input.h"
#include "input/input_readers.h"
#include "input/input_sections.h"
#include "report_io/report_io.h"

namespace tavro {

namespace {

using SectionReader = void (*)();

struct KeywordEntry {
  const char* keyword;
  SectionReader reader;  // null for END
  unsigned fills;        // SectionRecords the section fills (OPTIONS keeps what its lines do not
                         // set, SECTIONS blanks every section it reads)
  bool (*reads)();       // whether the options in force let it read its data (null: always);
                         // a section its option keeps from its data leaves its records as they are
};

namespace R = SectionRecords;

bool PY_Modifiers_Read() { return OptionFlags.b_UsePYModifiers; }
bool Soil_Movements_Read() {
  return OptionFlags.b_UseSoilMovement_ONE || OptionFlags.b_UseSoilMovement_ALL;
}
bool PY_Output_Depths_Read() { return OptionFlags.PrintPYCurves >= 1; }
bool Pushover_Controls_Read() { return OptionFlags.b_ComputePushover; }
bool Buckling_Controls_Read() { return OptionFlags.b_ComputePileBuckling; }

// Keyword lines in their order of tests; the first exact match decides.
const KeywordEntry kKeywords[] = {
    {"TITLE", Read_Title, R::kTitle, nullptr},
    {"OPTIONS", Read_Options, 0, nullptr},
    {"SECTIONS", Read_Sections, 0, nullptr},
    {"AXIAL THRUST LOADS", Read_Axial_Thrust_Loads, R::kLoadCases, nullptr},
    {"AXIAL THRUST LOADING", Read_Axial_Thrust_Loading, R::kLoadCases, nullptr},
    {"SOIL LAYERS", Read_Soil_Layers, R::kSoilLayers, nullptr},
    {"TIP SHEAR", Read_Tip_Shear, R::kTipShear, nullptr},
    {"TIP MOMENT", Read_Tip_Moment, R::kTipMoment, nullptr},
    {"SIDE RESISTANCE", Read_Side_Resistance, R::kSideResistance, nullptr},
    {"PILE BATTER AND SLOPE", Read_Pile_Batter_And_Slope, R::kBatterAndSlope, nullptr},
    {"GROUPEFF", Read_PY_Modifiers, R::kPYModifiers, PY_Modifiers_Read},
    {"LRFD LOADS", Read_LRFD_Loads, R::kLRFDLoads, nullptr},
    {"LRFD FACTORS AND CASES", Read_LRFD_Factors, R::kLRFDCombinations, nullptr},
    {"LOADING", Read_Pile_Head_Loading, R::kLoadCases | R::kDistributedLoads, nullptr},
    {"SOIL MOVEMENTS", Read_Soil_Movements, R::kSoilMovements, Soil_Movements_Read},
    {"GROUP EFFECT FACTORS", Read_PY_Modifiers, R::kPYModifiers, PY_Modifiers_Read},
    {"DEPTHS OF PRINTED P-Y CURVES", Read_PY_Output_Depths, R::kPYOutputDepths,
     PY_Output_Depths_Read},
    {"FOUNDATION STIFFNESS", Read_Foundation_Stiffness, R::kKmatControls, nullptr},
    {"PILE PUSHOVER ANALYSIS  DATA", Read_Pushover_Controls, R::kPushoverControls,
     Pushover_Controls_Read},
    {"DATA PILE BUCKLING ANALYSIS", Read_Buckling_Controls, R::kBucklingControls,
     Buckling_Controls_Read},
    {"END", nullptr, 0, nullptr},
};

int g_Axial_Thrusts_Read = 0;

// The thrust-list step at the END line.
void End_Of_Input() {
  Set_Input_Section("END");
  // An LRFD analysis runs one case per combination: without a combination
  // there would be no case and no thrust for the section tables.
  if (OptionFlags.b_UseLRFD && RunOptions.i_Analysis_Type == i_Type_Full_Analysis &&
      !Value_Allowed(LRFDLoadInput.i_Number_of_LRFD_Combinations >= 1,
                     "the number of LRFD load combinations (an LRFD analysis needs the section "
                     "\"LRFD FACTORS AND CASES\" with at least one)",
                     LRFDLoadInput.i_Number_of_LRFD_Combinations)) {
    return;
  }
  if (PileSections.i_Number_of_Sections < 1 || OptionFlags.b_UseLRFD) return;
  if (!OptionFlags.b_ComputeInteraction) {
    Assemble_Axial_Thrusts();
    return;
  }
  // Under ComputeInteraction the tables are computed for this input's own
  // AXIAL THRUST values, never for a cleared or stale list.
  if (!Value_Allowed(g_Axial_Thrusts_Read >= 1,
                     "the number of axial thrusts given by an AXIAL THRUST section of this input "
                     "(ComputeInteraction YES needs at least one)",
                     g_Axial_Thrusts_Read)) {
    return;
  }
  Assemble_Input_Axial_Thrusts();
}

}  // namespace

int& Axial_Thrusts_Read_This_Call() { return g_Axial_Thrusts_Read; }

std::vector<std::string_view> Input_Keywords() {
  std::vector<std::string_view> keywords;
  for (const KeywordEntry& e : kKeywords) keywords.emplace_back(e.keyword);
  return keywords;
}

void Write_Error_Lines(ErrorTarget target, std::initializer_list<std::string_view> lines) {
  TextOut* order[2] = {&Report(), &RunMsg()};
  int count = 2;
  if (target == ErrorTarget::RunMsgThenReport) std::swap(order[0], order[1]);
  if (target == ErrorTarget::ReportOnly) count = 1;
  for (int i = 0; i < count; ++i) {
    for (std::string_view l : lines) order[i]->Line(l);
  }
}

void Input_Error_99(const KeywordLine& line) { Raise_Input_Error(99, {line.Full()}); }

void Read_Title() {
  RunMsg().Line("Reading title data");
  for (int i = 1; i <= kTitleLines; ++i) {
    if (!Read_Text_Line(ProblemTitle.c_Title(i))) return;
  }
}

void Read_Input_Data() {
  RunMsg().Line("Input of data begun");
  OptionFlags.b_UseOpppositeDirectionLoadforBatterandSoilMovement = true;
  g_Axial_Thrusts_Read = 0;
  Start_Options_Of_Input();
  unsigned reset_this_input = 0;  // SectionRecords already brought back in this call
  KeywordLine line;
  for (;;) {
    Set_Input_Section("keyword line");
    if (!Read_Keyword_Line(line)) {
      Input_Error_End_Of_File("END");
      return;
    }
    const KeywordEntry* entry = nullptr;
    for (const KeywordEntry& e : kKeywords) {
      if (line == e.keyword) {
        entry = &e;
        break;
      }
    }
    if (entry == nullptr) {
      Input_Error_99(line);
      return;
    }
    if (entry->reader == nullptr) break;  // END
    // What an earlier call left in the records is gone before the input's
    // first section that fills them; a later section of this input adds to
    // (or overwrites) what an earlier one of it set, as in a fresh process.
    if (entry->reads == nullptr || entry->reads()) {
      Reset_Section_Records(entry->fills & ~reset_this_input);
      reset_this_input |= entry->fills;
    }
    Set_Input_Section(entry->keyword);
    entry->reader();
    if (Failed()) return;
  }
  End_Of_Input();
}

}  // namespace tavro
