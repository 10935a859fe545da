// The report line forms every subsystem shares. A value line is the label from
// column 1 (its leading blanks are part of it), blanks up to column 55, "= " in
// columns 56 and 57, the value in 12 columns from column 58 and, where there
// is one, one blank and the unit text.
#pragma once

#include <string>
#include <string_view>

namespace tavro {

inline constexpr int kValueLabelColumns = 55;  // "= " follows in columns 56 and 57
inline constexpr int kValueWidth = 12;         // the value field of a value line

// The text padded with blanks (or cut) so that what follows starts at column col.
std::string Tab(std::string_view text, int col);

// The label padded to column 55, then "= "; a longer label is kept whole.
std::string Value_Label(std::string_view label);
// Writes Value_Label(label) to the report; the line stays open for the value.
void Put_Value_Label(std::string_view label);
// Ends an open value line with one blank and the unit without its trailing
// blanks; an empty unit ends the line after the value.
void End_Value_Line(std::string_view unit);

// Value line with the value through Write_Real_Field in 12 columns.
void Value_Line(std::string_view label, double value, std::string_view unit = {});
// Value line with a value already formatted, written as it is after "= ".
void Value_Line(std::string_view label, std::string_view value, std::string_view unit = {});
// Value line with a fixed-point value of d decimals in 12 columns.
void Value_Fixed(std::string_view label, double value, int d, std::string_view unit = {});
// Value line with an integer right-aligned in w columns.
void Value_Int(std::string_view label, long long value, int w = kValueWidth,
               std::string_view unit = {});

}  // namespace tavro
