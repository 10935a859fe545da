// Block readers of the SECTIONS section and the helpers they share. Every
// reader works on the section RunState.i_Current_Section, reads by the line
// rule of the input file and reports failures through the run status.
#pragma once

#include <string_view>
#include <vector>

#include "control/run_data/run_data.h"
#include "input/tokenizer.h"
#include "report_io/report_io.h"
#include "report_io/unit_factors.h"
#include "section/layout_rebar.h"

namespace tavro {

// ---- Block readers -----------------------------------------------------------
void Read_Concrete();
void Read_Softening_Option();
void Read_Confinement();
void Read_Core();
void Read_Rebar();
void Read_Strands();
void Read_ElastoPlastic_Option();
void Read_Elastic_Section();
void Read_ElasPlas_Section();

// Looks strand j of the current section up in the catalogue: writes BarDiam(j),
// BarAreas(j), StrandFpu and RebarE (dimensions in metres for SI input). The
// type and size must be in the catalogue (the strand reader checks them).
void Strand_Properties(const int& j, const int& strand_type, const int& size_index);

// Strands on the four sides of a square of half side (W - d)/2 - c, positions
// 1 .. n: variant A gives an odd pair to the rows, variant B to the columns;
// an odd n puts the last strand at the centre.
void Layout_Strands_Square_A(BarPositions& x, BarPositions& y, const double& W, const double& c,
                             const double& d, const int& n, bool& done);
void Layout_Strands_Square_B(BarPositions& x, BarPositions& y, const double& W, const double& c,
                             const double& d, const int& n, bool& done);

// ---- Shared helpers ------------------------------------------------------------
inline PileSection_t& Current_Section() {
  return PileSection(RunState.i_Current_Section);
}
inline bool SI_Input() {
  return RunOptions.IUNITS == i_Units_SI;
}

// Divisors of the SI conversions done while reading (millimetre units to metres).
inline constexpr double kSI_Length = kMillimetresPerMetre;  // mm to m
inline constexpr double kSI_Area = 1.0e6;      // mm^2 to m^2
inline constexpr double kSI_Inertia = 1.0e12;  // mm^4 to m^4
inline constexpr double kSI_Modulus = 1.0e9;   // mm^3 to m^3
inline constexpr double kSI_None = 1.0;        // kept as read

// One value on its own line; a real is divided by `si_divisor` in SI input.
bool Read_Int_Line(int& v);
bool Read_Real_Line(double& v, double si_divisor = kSI_None);

// The next line as a keyword line; the end of the file is Input Data Error 91.
bool Read_Block_Keyword(KeywordLine& line);

// Writes "<text><section number>" to the runtime message file.
void Progress_Line(std::string_view text);

// Input Data Error 95 for a section option line that names none of the
// option's choices (`option` names the option).
void Input_Error_95(std::string_view option);
// Input Data Error 93 for the current section: `what` may not take `value`.
bool Value_Refused(std::string_view what, double value);
// Input Data Error 93 for an H shape (flange width bf, depth d, flange and web
// thickness tf, tw, as stored) that is no H: a dimension of 0 or less, two
// flanges as thick as the depth or thicker, or a web thicker than the flange
// is wide (a web as wide as the flanges, a solid rectangle, is allowed). The
// message gives the value as read and names the shape as `shape`.
bool H_Shape_Valid(double bf, double d, double tf, double tw, std::string_view shape = "H shape");
// Input Data Error 93 for a pipe of positive diameter whose wall is 0 or less
// or thicker than half the diameter (half the diameter, the solid bar, is
// allowed); a diameter of 0 or less is not judged here. With `void_allowed`
// (a pipe core) a wall of 0 is allowed too: the core is then a void, or core
// concrete when filled. The message gives the wall as read and names the pipe
// as `pipe`.
bool Pipe_Wall_Valid(double diameter, double wall, std::string_view pipe,
                     bool void_allowed = false);
// Input Data Error 93 for the first value of the section outside its domain
// (the table of section_values.cpp): the values of its value lines, or with
// `after_blocks` those its blocks read. The message gives the value as read.
bool Section_Values_Valid(const PileSection_t& p, bool after_blocks);
// The rows of the core's own dimensions, judged at the end of the core block
// before the core is fitted into the casing.
bool Core_Values_Valid(const PileSection_t& p);
// The values of that table as its messages name them, in its order.
std::vector<std::string_view> Section_Value_Names();
// The ends of a value's domain as written, in US customary units (psi, lb,
// in) and in SI (kPa, kN, mm): the smallest value above 0 it allows (0 where
// there is none) and the largest (infinity where only its shape bounds it or
// it need only be finite).
struct SectionValueEnds {
  double smallest, largest;
  double smallest_si, largest_si;
};
// A row of the table: its value as the messages name it, its ends and the
// divisor the reader stores an SI value with (1000 for mm to m).
struct SectionValueDomain {
  std::string_view what;
  SectionValueEnds ends;
  double si_divisor;
};
std::vector<SectionValueDomain> Section_Value_Domains();
// Judges a value of the row named `what`, as stored, by the ends of its own
// domain alone (not those that other values of its section set); Input Data
// Error 93 when refused.
bool Section_Value_Within_Ends(std::string_view what, double v);

}  // namespace tavro
