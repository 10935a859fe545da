// Error and warning registry: errors are recorded in the run status, never
// thrown; warnings are counted per number and summarised at the end.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "control/run_data/error_catalogue.h"
#include "control/run_data/run_data.h"

namespace tavro {

// True when the run status holds an error; callers test it after every call
// that can record one and return at once.
inline bool Failed() { return RunState.ErrorStatus > 0; }

// Records an error: the "ended prematurely" line for input errors (status
// 1..199), the Input Data Error 25 block for status 125, then the status.
// The low-level record under the catalogue (error_catalogue.h); raise an
// error by its number with Raise_Error and its relatives, never here.
void Record_Error(std::string_view code_text, int status);

// Records a warning given as its negated number (-3042 for warning 3042).
// Numbers outside 1..10000 are ignored.
void Record_Warning(int code);

// Lists every warning kind recorded in the call with its count and text in
// the report: a kind recorded in the last load case with its count there, any
// other with its count in the case (or the part before the cases) where it
// was last recorded.
void Summarize_Warnings();

// The text of one warning kind, as printed lines ("" an empty line).
struct WarningText {
  int kind;
  std::initializer_list<const char*> lines;
};
// The text of warning kind k, or nullptr when the system has none for k.
const WarningText* Find_Warning_Text(int k);

// The 8-character code text of an input error ("INP00025") or runtime error ("RUN00011").
std::string Input_Error_Code(int n);
std::string Runtime_Error_Code(int n);

// The numbered errors that the whole reader and the model use where the
// system has no error of its own: 90 a count over its table's capacity, 91 an
// unreadable number or unexpected end of file, 92 an unrecognised file
// signature, 93 any other value that would index outside a table or divide by zero.
void Input_Error_Capacity(std::string_view section, std::string_view what, long long count,
                          long long limit);                                   // 90
void Input_Error_Unreadable(std::string_view section, std::string_view line);  // 91
void Input_Error_End_Of_File(std::string_view section);                        // 91
void Input_Error_Bad_Value(std::string_view section, std::string_view what,
                           std::string_view value);                            // 93
void Input_Error_Bad_Value(std::string_view section, std::string_view what, double value);
// Section s as the input errors name it: "SECTIONS, section s".
std::string Pile_Section_Name(int s);
// A value as the messages of Input Data Error 93 write it (%.10g; Inf, NaN).
std::string Bad_Value_Text(double value);

// Records internal error 999 with a line naming the fault in the report (when
// it is open) and the runtime message file (or its fallback).
void Internal_Error(std::string_view what);

}  // namespace tavro
