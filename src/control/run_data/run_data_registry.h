// Registration of the process-wide run records, so that one call can bring
// them all back to the state of a fresh process (used by tests).
#pragma once

#include <new>

namespace tavro {

using RecordResetFn = void (*)();

// Adds a record's reset to the list; returns true so it can initialise a flag.
bool Register_Record_Reset(RecordResetFn fn);

// Every record back to its fresh-process state: zero, false, blank texts.
void Reset_To_Fresh_Process_State();

}  // namespace tavro

// Declares the one process-wide instance of a run record and registers it.
#define TAVRO_RUN_RECORD(Type, name)                                            \
  inline Type name;                                                             \
  inline const bool name##_Registered_ =                                        \
      ::tavro::Register_Record_Reset([] { ::new (static_cast<void*>(&name)) Type{}; });
