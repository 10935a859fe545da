// Concrete, softening, confinement and core blocks of a pile section.
#include <algorithm>
#include <cmath>
#include <string>

#include "control/run_data/errors.h"
#include "input/input_readers.h"
#include "input/sections_readers.h"
#include "report_io/report_io.h"

namespace tavro {

namespace {

// The report and then the runtime message file each receive the message
// lines ahead of the Input Error 99 block showing `line`.
void Concrete_Curve_Error(std::initializer_list<std::string_view> lines, const KeywordLine& line) {
  for (TextOut* f : {&Report(), &RunMsg()}) {
    for (std::string_view l : lines) f->Line(l);
  }
  Input_Error_99(line);
}

// Reads the given concrete stress-strain curve; `line` opened it.
void Read_Concrete_Curve(PileSection_t& p, const KeywordLine& line) {
  // The count stays in a local until Count_Within has judged it against kMaxConcretePoints, so a
  // refused count never reaches NumConcretePoints or drives the loop below.
  int points = 0;
  if (!Read_Int_Line(points)) return;
  if (!Count_Within(points, kMaxConcretePoints, "concrete stress-strain points")) return;
  p.NumConcretePoints = points;
  // Each line holds a point number, a strain and a stress, kept in the units read. The numbers
  // must run 1, 2, 3 and so on: after points 1 and 2, a line numbered 4 stops the reading with
  // "Expecting line no. 3 but line no. 4 was read".
  for (int j = 1; j <= p.NumConcretePoints; ++j) {
    int k = 0;
    if (!Read_Values(k, p.ConcreteStrain(j), p.ConcreteStress(j))) return;
    if (k != j) {
      const std::string expect = "Expecting line no. " + std::to_string(j) + " but line no. " +
                                 std::to_string(k) + " was read";
      Concrete_Curve_Error(
          {"", "INPUT ERROR - Sequence error encountered when reading concrete stress-strain curve",
           "", expect, "", ""},
          line);
      return;
    }
  }
}

// Ties the opening line of a core block to the code stored in CoreKind, which also decides the
// lines Read_Core expects next.
struct CoreKeyword {
  const char* text;
  int kind;
};
constexpr CoreKeyword kCoreKeywords[] = {
    {"Steel Pipe Section Core", 0},           {"Steel H Strong Axis Section Core", 1},
    {"Steel H Weak Axis Section Core", 2},    {"Steel AISC Strong Axis Section Core", 3},
    {"Steel AISC Weak Axis Section Core", 4},
};
// The AISC kinds 3 and 4 have no constant here; Read_Core handles them in its last branch, after
// ruling out these three.
constexpr int kCorePipe = 0;
constexpr int kCoreHStrong = 1;
constexpr int kCoreHWeak = 2;
// Rounding allowed when a core just touches the inside of the casing.
constexpr double kCoreFitTolerance = 1e-9;

// One dimension per line, in the order flange width, depth, flange thickness, web thickness. The
// chain stops at the first line that fails, leaving the later fields as they were.
bool Read_H_Core_Lines(PileSection_t& p) {
  return Read_Real_Line(p.ShapeWidth, kSI_Length) && Read_Real_Line(p.ShapeDepth, kSI_Length) &&
         Read_Real_Line(p.FlangeThickness, kSI_Length) &&
         Read_Real_Line(p.WebThickness, kSI_Length);
}

bool Read_Pipe_Core_Lines(PileSection_t& p) {
  return Read_Real_Line(p.CoreDiameter, kSI_Length) &&
         Read_Real_Line(p.CoreWallThickness, kSI_Length);
}

// The core of a casing-and-core shaft must describe its shape and lie inside
// the casing (inside the shaft when it has no casing wall): an H by its
// corners, a pipe by its diameter. A pipe core of diameter 0 or less is no
// core; one of wall 0 a void, or core concrete when filled. The messages give
// the values as read, and for a core that does not fit the inside diameter.
bool Core_Valid(const PileSection_t& p) {
  const double as_read = SI_Input() ? kSI_Length : 1.0;  // SI lengths are stored in metres
  // A negative wall counts as no wall, so it cannot make the inside wider than the shaft. A shaft
  // of 36 with a wall of 0.5 leaves 36 - 2 * 0.5 = 35.
  const double inside = p.SectionDiameter - 2 * std::max(p.WallThickness, 0.0);
  // The tolerance is relative: an inside of 35 admits a core up to 35.000000035, so unit
  // conversion does not refuse a core that exactly fits.
  const double room = inside * (1 + kCoreFitTolerance);
  const bool judge_fit = p.SectionDiameter > 0;  // a shaft of no diameter is refused later
  const std::string unit = SI_Input() ? " mm" : " in";
  const std::string inside_text =
      "the inside diameter of the casing, " + Bad_Value_Text(inside * as_read) + unit;
  if (p.b_PipeShape) {
    if (!(p.CoreDiameter > 0)) return true;
    // The wall is judged before the fit, so a pipe with both faults is reported for its wall. A
    // pipe of 12 may have a wall of at most 6.
    if (!Pipe_Wall_Valid(p.CoreDiameter, p.CoreWallThickness, "pipe core", true)) return false;
    if (judge_fit && !(p.CoreDiameter <= room)) {
      return Value_Refused("the diameter of the pipe core (larger than " + inside_text + ")",
                           p.CoreDiameter * as_read);
    }
    return true;
  }
  const double bf = p.ShapeWidth, d = p.ShapeDepth;
  if (!H_Shape_Valid(bf, d, p.FlangeThickness, p.WebThickness, "H core")) return false;
  // The corners of a centred H lie half a diagonal from the centre, so the diagonal is what must
  // fit the inside diameter. An H 12 wide and 16 deep needs 20, though either side alone would fit
  // into 17.
  const double diagonal = std::hypot(bf, d);
  if (judge_fit && !(diagonal <= room)) {
    const std::string why = "its diagonal, " + Bad_Value_Text(diagonal * as_read) + unit +
                            ", is larger than " + inside_text + ")";
    // The larger of the two dimensions is named as the refused value, the flange width when they
    // are equal. For 12 by 16 the message gives the depth, 16, and explains it by the diagonal,
    // 20.
    return Value_Refused(bf >= d ? "the flange width of the H core (with its depth, " + why
                                 : "the depth of the H core (with its flange width, " + why,
                         std::max(bf, d) * as_read);
  }
  return true;
}

}  // namespace

// Reads the strength and aggregate size, then the tensile strength option, then the curve option.
// Each step returns on failure, because the meaning of a line depends on those before it.
void Read_Concrete() {
  Progress_Line("Reading concrete property data for Section ");
  PileSection_t& p = Current_Section();
  if (!Read_Real_Line(p.ConcreteFc) || !Read_Real_Line(p.AggregateSize, kSI_Length)) return;
  KeywordLine line;
  if (!Read_Block_Keyword(line)) return;
  // Only the override is followed by a value line; with the default, the next line is already the
  // curve option.
  if (line == "Use default concrete tensile strength") {
    p.b_DefaultTensileStrength = true;
  } else if (line == "Override concrete tensile strength") {
    p.b_DefaultTensileStrength = false;
    if (!Read_Real_Line(p.ConcreteFt)) return;
  } else {
    Report().Empty();
    Report().Line("INPUT ERROR - Unrecognized command for concrete tensile strength option");
    Input_Error_99(line);
    return;
  }
  if (!Read_Block_Keyword(line)) return;
  if (line == "Input stress-strain curve for concrete") {
    p.b_InputConcreteCurve = true;
    // The keyword line is passed on so that a sequence error among the points can show the line
    // that opened the curve.
    Read_Concrete_Curve(p, line);
  } else if (line == "Use internal stress-strain curve for concrete") {
    p.b_InputConcreteCurve = false;
  } else {
    Concrete_Curve_Error({"", "INPUT ERROR - Unrecognized input for concrete stress-strain option"},
                         line);
  }
}

// An unrecognised line raises the error and leaves b_AdjustSoftening as it was.
void Read_Softening_Option() {
  Progress_Line("Reading adjust softening property data for Section ");
  KeywordLine line;
  if (!Read_Block_Keyword(line)) return;
  PileSection_t& p = Current_Section();
  if (line == "Do not Adjust Softening of Moment Curvature") {
    p.b_AdjustSoftening = false;
  } else if (line == "Adjust Softening of Moment Curvature") {
    p.b_AdjustSoftening = true;
  } else {
    Input_Error_95("adjust softening");
  }
}

void Read_Confinement() {
  Progress_Line("Reading confined property data for Section ");
  KeywordLine line;
  if (!Read_Block_Keyword(line)) return;
  PileSection_t& p = Current_Section();
  if (line == "Unconfined Section") {
    p.b_Confined = false;
    return;
  }
  if (!(line == "Confined Section")) {
    Input_Error_95("confined");
    return;
  }
  p.b_Confined = true;
  // This integer is read only to step past its line; its value is not kept.
  int unused = 0;
  if (!Read_Int_Line(p.ConfinementType) || !Read_Int_Line(unused) ||
      !Read_Int_Line(p.NumTransverseBars)) {
    return;
  }
  // These two lines exist only for a rectangular bar layout. Read_Rebar sets the flag, so the bar
  // block of the section must be read first, or the lines that follow would be taken for the wrong
  // values.
  if (p.b_RebarRectangular &&
      (!Read_Int_Line(p.TransverseBarsWidth) || !Read_Int_Line(p.TransverseBarsDepth))) {
    return;
  }
  if (!Read_Real_Line(p.TransverseBarFy) || !Read_Real_Line(p.TransverseBarDiameter, kSI_Length) ||
      !Read_Real_Line(p.TransverseBarArea, kSI_Area) ||
      !Read_Real_Line(p.TransverseBarSpacing, kSI_Length)) {
    return;
  }
  if (!Read_Block_Keyword(line)) return;
  // Any other line means no strain hardening and raises no error here; the three values are read
  // only when the keyword matches.
  p.b_StrainHardening = (line == "Strain Hardening for Longitudinal Reinforcement");
  if (p.b_StrainHardening) {
    for (int i = 1; i <= 3; ++i) {
      if (!Read_Real_Line(p.StrainHardening(i))) return;
    }
  }
}

void Read_Core() {
  Progress_Line("Reading core property data for Section ");
  KeywordLine line;
  if (!Read_Block_Keyword(line)) return;
  PileSection_t& p = Current_Section();
  // Kind 0 is the steel pipe, so -1 marks a line that matched no keyword.
  int kind = -1;
  for (const CoreKeyword& k : kCoreKeywords) {
    if (line == k.text) kind = k.kind;
  }
  if (kind < 0) {
    std::string quoted = "\"";
    quoted += line.Str();
    quoted += '"';
    Input_Error_Bad_Value(Input_Section(), "the core line (none of the five core kinds)", quoted);
    return;
  }
  p.CoreKind = kind;
  // Set by the keyword for a plain pipe and by the type code for an AISC core; it later decides
  // whether a fill line is expected.
  bool pipe = false;
  if (kind == kCorePipe) {
    if (!Read_Pipe_Core_Lines(p)) return;
    pipe = true;
  } else if (kind == kCoreHStrong || kind == kCoreHWeak) {
    if (!Read_H_Core_Lines(p)) return;
  } else {
    int unused = 0;
    if (!Read_Int_Line(p.AISC_TypeCode) || !Read_Int_Line(unused)) return;
    if (!Read_Text_Line(line)) return;
    p.AISC_TypeName.Set(line.Full());
    if (!Read_Text_Line(line)) return;
    p.AISC_SectionName.Set(line.Full());
    // The AISC keywords give only the axis. The type code tells whether two pipe dimensions or
    // four H dimensions follow.
    if (p.AISC_TypeCode == i_AISC_Pipe_Code) {
      if (!Read_Pipe_Core_Lines(p)) return;
      pipe = true;
    } else if (!Read_H_Core_Lines(p)) {
      return;
    }
    // Only AISC cores list their area, inertia and plastic modulus; the divisors are the second,
    // fourth and third powers of 1000.
    if (!Read_Real_Line(p.CoreArea, kSI_Area) || !Read_Real_Line(p.CoreInertia, kSI_Inertia) ||
        !Read_Real_Line(p.CorePlasticModulus, kSI_Modulus)) {
      return;
    }
  }
  if (!Read_Real_Line(p.CoreFy) || !Read_Real_Line(p.CoreE)) return;
  // Cleared first because an H core has no fill line and must not keep an earlier setting. For a
  // pipe, any line but the keyword leaves it unfilled.
  p.b_FillCoreWithConcrete = false;
  if (pipe) {
    if (!Read_Block_Keyword(line)) return;
    p.b_FillCoreWithConcrete = (line == "Core filled with concrete");
  }
  // Must be stored before Core_Valid, which uses it to choose between the pipe and H rules.
  p.b_PipeShape = pipe;
  if (!Core_Values_Valid(p)) return;
  // The result is not needed, as this is the last step and a refusal has already been reported by
  // Value_Refused.
  Core_Valid(p);
}

}  // namespace tavro
