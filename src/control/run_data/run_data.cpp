#include "control/run_data/run_data.h"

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

void Index_Fault(const char* what, long index, long low, long high) {
  std::ostringstream os;
  os << what << ": index " << index << " outside " << low << ".." << high;
  throw IndexFault(os.str());
}

}  // namespace tavro
