// The error catalogue: every numbered error the system raises, keyed by its
// status (100+n Input Data Error n, 200+n Runtime Error n, 999 internal), with
// the code text derived from the status and the fixed lines of its block.
#pragma once

#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

namespace tavro {

// Where the catalogue writes an error's block. kAtRaiseSite: the raise site
// composes and writes the block itself; the catalogue only records the error.
// kStandardError: the standard error stream, for errors found before the
// output files are open.
enum class ErrorFiles : unsigned char {
  kAtRaiseSite,
  kReportThenRunMsg,
  kRunMsgThenReport,
  kReport,
  kRunMsg,
  // The report then the message file; the status is set with no other line
  // (no "ended prematurely" line).
  kReportThenRunMsgStatusOnly,
  // The report then the message file; a non-fatal error: nothing is recorded.
  kReportThenRunMsgNonFatal,
  kStandardError,
};

struct ErrorEntry {
  int status;              // 100+n, 200+n or 999
  std::string_view title;  // what the error is about
  ErrorFiles files;
  // The block's lines separated by '\n' ("" an empty line); "{1}".."{9}" are
  // the values the raise names, in order.
  std::string_view text;
  // The runtime message file's lines where they differ from the report's
  // ("" when both files get text).
  std::string_view msg_text = {};
  // Which of a number's texts this is: a number raised in several places
  // with different wording has one entry per wording, 0 the first.
  int variant = 0;
};

// Status of internal error 999.
inline constexpr int kInternalErrorStatus = 999;

constexpr int Input_Error_Status(int n) { return 100 + n; }
constexpr int Runtime_Error_Status(int n) { return 200 + n; }

// The catalogue entry of a status and variant, or nullptr when the system
// has none.
const ErrorEntry* Find_Error(int status, int variant = 0);

// Every entry, for the checks of the table.
std::span<const ErrorEntry> Error_Catalogue();

// The 8-character code text of a status: "INP000nn" for 101..199,
// "RUN000nn" for 201..299, "RUN00999" for 999.
std::string Error_Code_Text(int status);

// The catalogue's block of a status with the values put in, lines separated
// by '\n' ("" for an entry written at the raise site or without an entry).
std::string Error_Block_Text(int status, std::initializer_list<std::string_view> values,
                             int variant = 0);

// Records the error of a status without writing a block: the form for errors
// whose block the raise site writes itself. A status without an entry ends
// the run as internal error 999 naming it.
void Record_Numbered_Error(int status);

// Raises the error of a status: writes its block where the catalogue says,
// then records it (the input errors' "ended prematurely" line, the status),
// unless the entry's kind says otherwise (status only, or non-fatal). A value holding '\n' writes as several lines. A status or variant without
// an entry ends the run as internal error 999 naming it.
void Raise_Error(int status, std::initializer_list<std::string_view> values = {},
                 int variant = 0);
inline void Raise_Input_Error(int n, std::initializer_list<std::string_view> values = {},
                              int variant = 0) {
  Raise_Error(Input_Error_Status(n), values, variant);
}
inline void Raise_Runtime_Error(int n, std::initializer_list<std::string_view> values = {},
                                int variant = 0) {
  Raise_Error(Runtime_Error_Status(n), values, variant);
}

// Sets the status of a catalogued error without any message or report line:
// for failures a caller handles or reports itself (the neutral-axis search,
// a case solve that did not converge).
void Raise_Silent_Error(int status);

// Internal error 999 with its block ("**** Internal Error ****" and the given
// line) in the report and the runtime message file.
void Raise_Internal_Error_Line(std::string_view line);

// Ends the run at a service that is not built: internal error 999 with the
// one "not built" line naming the service.
void Raise_Not_Built(std::string_view service);

}  // namespace tavro
