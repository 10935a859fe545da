/*
 * Turns input faults, internal faults and warnings into report text and run state. The input-error
 * helpers quote the section name, gather the values in the order the catalogue block expects and
 * hand them to Raise_Input_Error with the number and wording. Warnings take a separate path:
 * Record_Warning counts them by kind in WarningRegistry while the analysis runs, and
 * Summarize_Warnings later prints one entry per kind from those counts and the text table. The
 * summary therefore has to come after the last warning is recorded. An error leaves its mark in
 * RunState.ErrorStatus, which Record_Error overwrites on each call.
 */
#include "control/run_data/errors.h"

#include <cmath>
#include <cstdio>

#include "control/run_data/error_catalogue.h"
#include "report_io/report_io.h"

namespace tavro {

namespace {

// The wordings of Input Data Errors 91 and 93 raised here (catalogue variants).
constexpr int kUnreadableNumber = 0, kEndOfFile = 1;
// Belongs to error 93, so it can share the value 0 with kUnreadableNumber, which belongs to error
// 91: a catalogue entry is found by status and variant together.
constexpr int kValueNotAllowed = 0;

// Every warning kind the system records, with the lines the summary prints.
const WarningText kWarningTexts[] = {
    {302, {"", "**** Warning ****", "", "An unreasonable value was input for friction angle has been specified", "for a soil layer defined using the sand criteria. The input value is", "either smaller than 20 degrees or higher than 48 degrees. The input", "data should be checked for correctness.", ""}},
    {303, {"**** Warning ****", "", "An unreasonable value was input for friction angle has been specified for a", "soil layer defined using the API sand criteria. The input value is either", "smaller than 20 degrees or higher than 48 degrees. The input data should", "be checked for correctness.", ""}},
    {305, {"***** Warning *****", "", "Too many values were calculated for moment-curvature.", "This may indicate that the pile is too weak or is under-reinforced, ", "where all reinforcing steel has yielded. Please examine your input ", "data and increase the amount of steel reinforcement if necessary."}},
    {308, {"", "**** Warning ****", "", "This warning is for an input value for uniaxial compressive strength that ", "has been specified for a soil defined using the vuggy limestone criteria.", "The input value is outside of the range of 1,000 to 2,500 psi ", "(6,895 to 17,237 kPa) which were used in actual field tests", "on which this theory is based. Higher or lower values may be applicable", "but the user is warned about the theoretical and testing limitations.", ""}},
    {316, {"***** Warning *****", "", "The input value for k_rm used by the weak rock criteria is smaller than ", "0.00005. This value is outside the recommended range of 0.00005 to 0.0005.", "Please check your input data for accuracy.", ""}},
    {317, {"**** Warning - Possible Input Data Error ****", "", "The input value for k_rm used by the weak rock criteria is greater than ", "0.0005. This value is outside the recommended range of 0.00005 to 0.0005.", "Please check your input data for accuracy.", ""}},
    {330, {"WARNING:  The ratio of rock mass modulus to uniaxial compressive strength ", "          for massive rock appears to be outside the usual range of values. ", ""}},
    {331, {"WARNING:  The ratio of intact rock modulus to uniaxial compressive strength ", "          for massive rock appears to be outside the usual range of values. ", ""}},
    {354, {"**** Warning - Possible Modelling Error ****", "", "The depth of this liquefied sand layer is deeper than the recommended depth ", "limit of 6 meters for using the p-y criteria for liquefied sand.", "Please consult the Tavro Technical Manual for additional background ", "information regarding limitations on the use of the liquefied sand criteria.", ""}},
    {355, {"", "**** Warning - Possible Design Error ****", "", "Maximum moment capacity was reached at maximum compressive strains that are", "smaller than 0.003. This usually indicates that the pile section is under-", "reinforced. The user should carefully examine the moment-curve results to", "determine if additional reinforcement or higher prestressing force is needed", "to achieve the necessary moment capacity.", ""}},
    {356, {"WARNING:  The maximum compression loading specified for the pile buckling ", "          analysis exceeds the structural capacity of the pile. The maximum ", "          compression loading has been reduced to the axial compression ", "          capacity of the pile.", ""}},
    {400, {"", "**** Warning - Failure for One or More LRFD Load Cases ****", "", "This warning message is provided to alert the user that one or more of ", "LRFD load cases has overloaded the moment capacity of the pile."}},
    {3020, {"**** Warning ****", "", "The input value for friction angle is either smaller than 29 degrees or", "higher than 41 degrees and no value of k has been specified for a soil layer ", "defined using the sand criteria. Program will assume an internal default value, ", "for k, but the friction angle is outside the range of data available. ", "Please check your input data for correctness.", ""}},
    {3030, {"**** Warning ****", "", "The input value for friction angle is either smaller than 29 degrees or", "higher than 41 degrees and no value of k has been specified for a soil layer ", "defined using the API sand criteria. Program will assume an internal default value, ", "for k, but the friction angle is outside the range of data available. ", "Please check your input data for correctness.", ""}},
    {3041, {"", "**** Warning ****", "", "An unreasonable input value for shear strength has been specified for a soil", "defined using the soft clay criteria. The input value is greater than 1250 psf. ", "Please check your input data for correctness.", ""}},
    {3042, {"", "**** Warning ****", "", "An unreasonable input value for shear strength has been specified for a soil", "defined using the soft clay criteria. The input value is greater than 59.85 kPa. ", "Please check your input data for correctness.", ""}},
    {3051, {"", "**** Warning ****", "", "An unreasonable input value for shear strength has been specified for a layer.", "defined using the stiff clay with free water criteria. The input value is ", "less than 500 psf. Please check your input data for correctness.", ""}},
    {3052, {"", "**** Warning ****", "", "An unreasonable input value for shear strength has been specified for a layer.", "defined using the stiff clay with free water criteria. The input value is ", "greater than 8000 psf. Please check your input data for", "correctness.", ""}},
    {3053, {"", "**** Warning ****", "", "An unreasonable input value for shear strength has been specified for a layer.", "defined using the stiff clay with free water criteria. The input value is ", "less than 23.94kPa. Please check your input data for correctness.", ""}},
    {3054, {"", "**** Warning ****", "", "An unreasonable input value for shear strength has been specified for a layer. ", "defined using the stiff clay with free water criteria. The input value is ", "greater than 383.04 kPa. Please check your input data for correctness.", ""}},
    {3061, {"", "**** Warning ****", "", "An unreasonable input value for shear strength has been specified for a layer. ", "defined using the stiff clay without free water criteria. The input value is ", "less than 500 psf. Please check your input data for correctness.", ""}},
    {3062, {"", "**** Warning ****", "", "An unreasonable input value for shear strength has been specified for a layer.", "defined using the stiff clay without free water criteria. The input value is ", "greater than 8000 psf. Please check your input data for correctness.", ""}},
    {3063, {"", "**** Warning ****", "", "An unreasonable input value for shear strength has been specified for a layer.", "defined using the stiff clay without free water criteria. The input value is ", "less than 23.94 kPa. Please check your input data for correctness.", ""}},
    {3064, {"", "**** Warning ****", "", "An unreasonable input value for shear strength has been specified for a layer.", "defined using the stiff clay without free water criteria. The input value is ", "greater than 383.04 kPa. Please check your input data for correctness.", ""}},
    {3071, {"", "**** Warning ****", "", "An unreasonable input value for compressive strength has been specified", "for a soil defined using the weak rock criteria. The input value is less ", "than 100 psi. Please check your input data for correctness.", ""}},
    {3072, {"", "**** Warning ****", "", "An unreasonable input value for unconfined compressive strength has been ", "specified for a soil defined using the weak rock criteria. The input value", "is greater than 500 psi. Please check your input data for correctness.", ""}},
    {3073, {"", "**** Warning ****", "", "An unreasonable input value for unconfined compressive strength has been ", "specified for a soil defined using the weak rock criteria. The input value", "is less than 689.5 kPa. Please check your input data for correctness.", ""}},
    {3074, {"", "**** Warning ****", "", "An unreasonable input value for unconfined compressive strength has been", "specified for a soil defined using the weak rock criteria. The input value", "is greater than 3447.5 kPa. Please check your input data for correctness.", ""}},
    {3261, {"", "**** Warning ****", "", "An unreasonable input value for shear strength has been specified for a layer.", "defined using the stiff clay without free water criteria using k.", "The input value is less than 500 psf.", "Please check your input data for correctness.", ""}},
    {3262, {"", "**** Warning ****", "", "An unreasonable input value for shear strength has been specified for a layer.", "defined using the stiff clay without free water criteria using k.", "The input value is greater than 8,000 psf.", "Please check your input data for correctness.", ""}},
    {3263, {"", "**** Warning ****", "", "An unreasonable input value for shear strength has been specified for a layer.", "defined using the stiff clay without free water criteria using k.", "The input value is less than 23.94 kPa.", "Please check your input data for correctness.", ""}},
    {3264, {"", "**** Warning ****", "", "An unreasonable input value for shear strength has been specified for a layer.", "defined using the stiff clay without free water criteria using k.", "The input value is greater than 383.04 kPa.", "Please check your input data for correctness.", ""}},
};

// Puts a name or input line in double quotes with its trailing blanks removed, so padded text
// reads cleanly in a message. Leading blanks stay. The size check protects the opening quote: text
// of blanks only, or empty text, comes out as a pair of quotes with nothing between.
std::string Quote(std::string_view s) {
  std::string q = "\"";
  q += s;
  while (q.size() > 1 && q.back() == ' ') q.pop_back();
  q += '"';
  return q;
}

}  // namespace

// Scans the table from the top, so its order does not matter to the lookup, and the first entry of
// a kind would win over a duplicate. The kind must be the positive number: a negative warning code
// is not folded here as it is in Record_Warning. Returns nullptr for a kind without text, which
// callers have to test.
const WarningText* Find_Warning_Text(int k) {
  for (const WarningText& w : kWarningTexts) {
    if (w.kind == k) return &w;
  }
  return nullptr;
}

// Both functions take the error's own number, not its status. Input error 91 becomes status 191
// and then INP00091, while runtime error 5 becomes status 205 and then RUN00005.
std::string Input_Error_Code(int n) { return Error_Code_Text(Input_Error_Status(n)); }
std::string Runtime_Error_Code(int n) { return Error_Code_Text(Runtime_Error_Status(n)); }

// Writes the closing report line for an input error and stores the status. The code text is used
// only in that line, so for a runtime error or 999 the call just sets the status.
void Record_Error(std::string_view code_text, int status) {
  // The range also takes in 1 to 100, below the catalogue's input statuses, which start at 101.
  if (status >= 1 && status <= 199) {
    Report().Empty(2);
    std::string line = "Tavro ended prematurely due to input error number ";
    line += FixedText<8>(code_text).Full();
    Report().Line(line);
  }
  // Status 125 is input error 25. It also lies in the range above, so this block follows the
  // "ended prematurely" line in the report.
  if (status == 125) {
    Report().Empty();
    Report().Line("**** Input Data Error No. 25 ****");
    Report().Empty();
    Report().Line("Length of input file is 0 bytes. No analysis can be performed.");
  }
  // Runs for every status, including those that wrote nothing above. A later error replaces an
  // earlier one, so the status names the last error recorded, not the first.
  RunState.ErrorStatus = status;
}

// Counts one warning and, while the journal is on, notes its code. The sign of the code is ignored
// for counting, so -305 and 305 add to the same kind, but the journal keeps the code as it was
// passed.
void Record_Warning(int code) {
  const int k = code < 0 ? -code : code;
  if (k < 1 || k > kMaxWarningKinds) return;  // not a warning number: nothing to count
  int& count = WarningRegistry.WarnCount(k);
  // The count stops at kMaxWarningCount instead of growing further, so a summary showing that
  // number means "at least this many". A warning past the cap still reaches the journal below.
  if (count < kMaxWarningCount) ++count;
  WarningRegistry.LastCount(k) = count;
  // During the run this holds the count of the kind just recorded, not a total: a third warning of
  // kind 305 sets it to 3 whatever other kinds have occurred. Summarize_Warnings later gives it
  // another meaning.
  WarningRegistry.i_Number_of_Warnings = count;
  WarningJournal_t& j = WarningJournal;
  if (j.b_On) {
    // Codes past the journal's capacity are not stored, but the count still goes up. A count above
    // kPYStationWarnings thus shows that codes were dropped, and a reader of codes must stop at
    // the capacity rather than at the count.
    if (j.i_Count < kPYStationWarnings) j.codes[j.i_Count] = code;
    ++j.i_Count;
  }
}

// Prints the warning section of the report. A first pass counts the kinds, since the choice
// between the "no warnings" line and the heading must be made before anything is written; a second
// pass prints them. The counts are not cleared, so a second call would print the same section
// again.
void Summarize_Warnings() {
  const auto& counts = WarningRegistry.LastCount;  // a read lists no kind
  int kinds = 0;
  for (int k = 1; k <= kMaxWarningKinds; ++k) {
    if (counts(k) != 0) ++kinds;
  }
  // From here on the field holds the number of different kinds. With kind 302 recorded twice and
  // then kind 330 once, it changes from 1, the last count, to 2. It is set before the early return
  // so that a run without warnings leaves 0.
  WarningRegistry.i_Number_of_Warnings = kinds;
  TextOut& r = Report();
  if (kinds == 0) {
    r.Empty(2);
    r.Line("No error or warning messages were generated by this analysis.");
    r.Empty();
    return;
  }
  Print_Section_Heading("Summary of Warning Messages");
  // Entries come out by rising kind number, not in the order the warnings occurred.
  for (int k = 1; k <= kMaxWarningKinds; ++k) {
    const int count = counts(k);
    if (count == 0) continue;
    r.Put("The following warning was reported ");
    r.Int(count);
    r.Line(" times");
    r.Empty();
    // A kind that was counted but has no entry in the table still gets its count line, just
    // without an explanation under it.
    if (const WarningText* w = Find_Warning_Text(k)) {
      for (const char* line : w->lines) r.Line(line);
    }
  }
}

// Reports that the input asks for more items than the program holds. The values fill {1} to {4} of
// the block in the order listed, so the order here must match the catalogue text.
void Input_Error_Capacity(std::string_view section, std::string_view what, long long count,
                          long long limit) {
  // The list holds views of temporary strings, which live until this call ends. Storing the list
  // in a local variable first would leave the views dangling.
  Raise_Input_Error(90, {Quote(section), what, std::to_string(count), std::to_string(limit)});
}

// Quotes the offending line as well as the section, so the user sees exactly where its text begins
// and ends, apart from trailing blanks.
void Input_Error_Unreadable(std::string_view section, std::string_view line) {
  Raise_Input_Error(91, {Quote(section), Quote(line)}, kUnreadableNumber);
}

// Shares number 91, and so status 191, with the unreadable-number error; only the variant
// separates the wordings. This one passes a single value, as there is no line to show.
void Input_Error_End_Of_File(std::string_view section) {
  Raise_Input_Error(91, {Quote(section)}, kEndOfFile);
}

void Input_Error_Bad_Value(std::string_view section, std::string_view what,
                           std::string_view value) {
  // The value goes in as {2} and its description as {3}, the reverse of the parameter order. Only
  // the section is quoted.
  Raise_Input_Error(93, {Quote(section), value, what}, kValueNotAllowed);
}

// Builds the section name for errors in one pile section, for example "SECTIONS, section 3". The
// number is printed as given, so the caller passes it in the numbering the user should see.
std::string Pile_Section_Name(int s) {
  return "SECTIONS, section " + std::to_string(s);
}

// Formats a number for an error message with up to ten significant digits and no trailing zeros:
// 0.25 gives "0.25" and 12345678901 gives "1.23456789e+10". Values that differ only beyond the
// tenth digit look the same.
std::string Bad_Value_Text(double value) {
  char buf[64];
  if (std::isfinite(value)) {
    std::snprintf(buf, sizeof buf, "%.10g", value);
  } else {
    // The spelling is fixed here because printf's own text for such values varies between
    // platforms. NaN has to be tested first: it fails the comparison with 0 and would otherwise be
    // shown as -Inf.
    std::snprintf(buf, sizeof buf, "%s", std::isnan(value) ? "NaN" : (value > 0 ? "Inf" : "-Inf"));
  }
  return buf;
}

// Formats the number and passes it to the text overload. The temporary string outlives the view of
// it, since it lasts until the full statement ends.
void Input_Error_Bad_Value(std::string_view section, std::string_view what, double value) {
  Input_Error_Bad_Value(section, what, std::string_view(Bad_Value_Text(value)));
}

// Reports a fault in the program itself rather than in the input. The same block goes to the
// report, if open, and then to the runtime message file, so the fault is still described when it
// occurs before the report exists.
void Internal_Error(std::string_view what) {
  const std::string line = std::string("The analysis stopped on an internal fault: ") + std::string(what);
  for (TextOut* f : {&Report(), &RunMsg()}) {
    if (f == &Report() && !f->IsOpen()) continue;  // the report has no fallback to write to
    f->Empty();
    f->Line("**** Internal Error ****");
    f->Empty();
    f->Line(line);
  }
  // This call records the error without writing a block, which is why the loop above writes the
  // text itself.
  Record_Numbered_Error(kInternalErrorStatus);
}

}  // namespace tavro
