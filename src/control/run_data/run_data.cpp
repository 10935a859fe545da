#include "control/run_data/run_data.h"

#include <initializer_list>
#include <sstream>

namespace tavro {

namespace {
constexpr int kMaxRecords = 128;
RecordResetFn g_Resets[kMaxRecords];
int g_NumResets = 0;
}  // namespace

bool Register_Record_Reset(RecordResetFn fn) {
  if (g_NumResets >= kMaxRecords) Index_Fault("run record registry", g_NumResets + 1, 1, kMaxRecords);
  g_Resets[g_NumResets++] = fn;
  return true;
}

void Reset_To_Fresh_Process_State() {
  for (int i = 0; i < g_NumResets; ++i) g_Resets[i]();
}

void Set_EI_Enumeration_Codes() {
  const auto number = [](auto& codes) {
    for (int k = codes.kLow; k <= codes.kHigh; ++k) codes(k) = k;
  };
  EI_Vars_Fields_t& e = EI_Vars;
  number(e.ConcreteLawCodes);
  number(e.SectionMaterialCodes);
  number(e.ReinforcementKindCodes);
  number(e.PileSectionKindCodes);
}

void Reset_EI_Vars() {
  // Every table of the derived part is listed below.
  static_assert(sizeof(EI_Vars_t) == sizeof(EI_Vars_Fields_t) +
                                         13 * sizeof(TrackedArray2<double, kMaxCurvePoints, kMaxThrusts>) +
                                         3 * sizeof(TrackedArray2<char, kMaxCurvePoints, kMaxThrusts>));
  static const EI_Vars_Fields_t kFresh{};
  static_cast<EI_Vars_Fields_t&>(EI_Vars) = kFresh;
  Set_EI_Enumeration_Codes();
  EI_Vars_t& e = EI_Vars;
  for (auto* t : {&e.MC_Curvature, &e.MC_Moment, &e.MC_EI, &e.MC_NeutralAxis, &e.MC_MaxCompStrain,
                  &e.MC_OppositeFibreStrain, &e.MC_BarStrain, &e.MC_ReportTable7, &e.MC_ReportTable8,
                  &e.MC_ReportTable10, &e.MC_ReportTable11, &e.MC_ReportTable13, &e.MC_ReportTable14}) {
    t->Clear_Used();
  }
  for (auto* t : {&e.MC_Message1, &e.MC_Message2, &e.MC_Message3}) t->Clear_Used();
}

void Index_Fault(const char* what, long index, long low, long high) {
  std::ostringstream os;
  os << what << ": index " << index << " outside " << low << ".." << high;
  throw IndexFault(os.str());
}

}  // namespace tavro
