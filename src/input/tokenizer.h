// Line reader of the input data file, shared by every section reader.
//
// The file is read one line at a time from Input_File(). Every read starts at
// the beginning of the next line. Values are free-form, separated by blanks,
// tabs or commas; a read that needs more values than its line holds goes on
// to the next line, and values left over on its last line are ignored.
// Keyword and title lines are taken whole as 256-character texts.
//
// Only finite decimal numbers are readable ("nan", "inf", hexadecimal forms
// and exponents out of range are not), and integer fields take integers
// within 32 bits. Every failure (an unreadable value, the end of the file in
// the middle of a section) is recorded as Input Data Error 91 naming the
// current section and quoting the line; the read then returns false and the
// caller returns at once.
#pragma once

#include <string>
#include <string_view>
#include <type_traits>

#include "control/run_data/run_data_types.h"

namespace tavro {

inline constexpr int kKeywordLineLength = kFileNameLength;  // characters of a keyword line
using KeywordLine = FixedText<kKeywordLineLength>;

// Names the section whose lines are read next; every error message names it.
void Set_Input_Section(std::string_view name);
const std::string& Input_Section();

// The last line read from the file, as read (without its line end).
const std::string& Last_Input_Line();

// Reads the next line whole as a keyword line (padded or cut to 256
// characters). Returns false at the end of the file and records nothing.
bool Read_Keyword_Line(KeywordLine& line);

// Reads the next line whole as a 256-character text. The end of the file is
// Input Data Error 91 for the current section.
bool Read_Text_Line(KeywordLine& line);

// Reads a free-form word from the next non-blank line: it ends at the first
// blank or comma, or it is given between quotes (' or ", a doubled quote
// standing for one). Longer words are cut to the text's length.
bool Read_Word_Text(std::string& word);
template <int N>
bool Read_Word(FixedText<N>& word) {
  std::string w;
  if (!Read_Word_Text(w)) return false;
  word.Set(w);
  return true;
}

// Value reads of one data read, used by Read_Values.
void Begin_Data_Read();
bool Next_Value(int& value);
bool Next_Value(double& value);

// Reads integers and reals, in order, starting on the next line.
template <typename... T>
bool Read_Values(T&... values) {
  static_assert(((std::is_same_v<T, int> || std::is_same_v<T, double>) && ...),
                "Read_Values takes int and double fields");
  Begin_Data_Read();
  return (Next_Value(values) && ...);
}

// Refuses a count above the capacity of its table: Input Data Error 90 naming
// the current section; returns false when refused.
bool Count_Within(int count, int limit, std::string_view what);

// Refuses a value that would make a later step leave a table or divide by
// zero: Input Data Error 93 naming the current section; returns ok.
bool Value_Allowed(bool ok, std::string_view what, double value);
// A value as a refusal names it, as written: in ten digits, or in the fewest
// more that give the number back when read and divided by `si_divisor` (the
// reader stores SI millimetres in metres).
std::string Value_As_Written(double value, double si_divisor = 1);

// Number forms accepted by the reader (exposed for tests).
bool Parse_Int_Token(std::string_view token, int& value);
bool Parse_Real_Token(std::string_view token, double& value);

}  // namespace tavro
