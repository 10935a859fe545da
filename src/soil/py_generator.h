// The generator contract shared by every p-y criterion. A criterion supplies one
// station function that builds its curve at one node (solver mode) or at one
// output depth and direction (print mode); Run_PY_Generator walks the layer's
// range and directions, and the helpers below do the parts every criterion
// shares: depths, width, multipliers, the modulus and load term, the printed
// curve with its plot records.
//
// A criterion whose station is Curve_Station (a build of the curve, its print
// and its modulus) and whose table row sets cache_curve gets its curves kept
// for the load case: the first solver pass of a case builds each station's
// curve, the later passes only evaluate p(y)/y on it. The build may read the
// direction of movement only on sloping ground (on level ground relative to
// the pile the curve must not depend on it) and never the deflection; a build
// that does either anyway is not kept.
#pragma once

#include <cstring>
#include <string_view>
#include <type_traits>

#include "control/run_data/run_data.h"

namespace tavro::soil {

// One curve: at node n (solver mode) or output depth n and direction d (print mode).
struct PYStation {
  int L = 0;               // soil layer
  int n = 0;               // node, or output-depth index in print mode
  int d = 1;               // curve direction: 1 (+), 2 (-)
  int num_directions = 1;  // curves per depth (2 only in print mode on sloping ground)
  bool print = false;      // print mode: write the curve instead of the modulus
  double x_along = 0;      // distance along the pile from the head (X_at_Node)
  double z = 0;            // vertical depth below the pile head (print: the output depth)
  double z0 = 0;           // depth below the ground surface, z - XGroundSurface
  double b = 0;            // pile width at x_along
  double pm = 1;           // p-multiplier at z
  double ym = 1;           // y-multiplier at z
  const PYStationEntry_t* reuse = nullptr;  // solver mode: the kept curve of the station
  PYStationEntry_t* keep = nullptr;         // solver mode: where the built curve is kept
};

// Builds the curve of one station; returns false after recording an error.
using PYStationFn = bool (*)(PYStation& st);

// Runs fn for every node (or output depth and direction) of layer L in the
// range that the dispatcher set, in the pass's mode; stops at the first error.
void Run_PY_Generator(int L, const PYCriterion_t& crit, PYStationFn fn, PYPassMode mode);

// Starts a new generation of kept station curves: every station is built anew.
void Invalidate_PY_Station_Cache();

// After a build in solver mode: keeps the station values and the curve's bytes
// when the build read nothing of the iteration state that the curve may not
// depend on.
void Keep_Station_Curve(const PYStation& st, const void* curve, std::size_t bytes);

// The criterion of the table with this code (1..17).
const PYCriterion_t& PY_Criterion(int code);

// p- and y-multipliers at the station depth; false when a lookup failed.
bool Read_Multipliers(PYStation& st);

// Depth below the ground surface of the top of layer L after the layering
// correction: XLayerTop_Eq(L), or the true depth while none is set.
double Equivalent_Top_Depth(int L);

// Depth for the ultimate resistance: the layering-corrected depth for the
// criteria with equivalent depth in layers below the first with no rock above.
double Ultimate_Resistance_Depth(const PYStation& st, const PYCriterion_t& crit);

// Deflection entering the curve, |y - y_soil| / y-multiplier.
double Deflection_Entering(const PYStation& st);

// Direction value of sloping ground: print mode +1 / -1 by direction; solver
// mode y - y_soil (with the opposite-direction option) or y.
double Direction_Value(const PYStation& st);

// Solver mode: writes Es_at_Node and, for criteria with a load term under soil
// movement, the soil-movement load term of the node.
void Store_Modulus(const PYStation& st, const PYCriterion_t& crit, double Es);

// Print mode: the factor that stretches the point set so that its largest y
// reaches the pile deflection at the depth (1 when not stretched).
double Stretch_Factor(const PYStation& st, double y_largest);

// Print mode: the p-y table (heading and rows) in the report and plot Lines 7
// and 8 for the points (y_i, p_i) before multipliers. line8_us / line8_si
// replace the criterion's Line 8 texts when given, row the table row writer
// (Write_PY_Table_Row when null).
using PYRowWriter = void (*)(double y, double p);
void Write_PY_Curve(const PYStation& st, const PYCriterion_t& crit, int num_points, const double* y,
                    const double* p, const char* line8_us = nullptr,
                    const char* line8_si = nullptr, PYRowWriter row = nullptr);

// Report block pieces: the heading (two empty lines, text, an empty line) and
// the lines of the layer and depths every block begins with.
void Write_Block_Heading(std::string_view text);
void Write_Layer_Lines(const PYStation& st, int layer_number_width);

// The lines of a cohesive block after its depths: the pile diameter (in mm but
// in US customary units), the average effective unit weight gamma in the
// subgrade-modulus unit and, in US customary units, per cubic foot, and the
// strength c per square inch and, in US customary units, per square foot.
void Write_Diameter_Weight_Strength_Lines(const PYStation& st, std::string_view weight_label,
                                          std::string_view weight_label_us, double gamma,
                                          std::string_view strength_label, double c);

// The dispatcher's rock counter and below-rock mark after layer L's generator.
void Apply_Rock_Rule(int L, PYRockRule rule);
// Refuses (Input Data Error 93) a layer whose criterion code lies outside the name table.
bool Check_Criterion_Code(int L);

// The station function of a criterion built as a curve: Build computes what
// does not depend on the deflection (false after recording an error), Print
// writes the curve in print mode and Modulus gives the node its secant modulus
// from the curve (false after recording an error). A kept curve is copied back
// instead of built.
template <class Curve, bool (*Build)(PYStation&, Curve&),
          void (*Print)(const PYStation&, const Curve&),
          bool (*Modulus)(const PYStation&, const Curve&)>
bool Curve_Station(PYStation& st) {
  static_assert(std::is_trivially_copyable_v<Curve> && sizeof(Curve) <= kPYCurveBytes,
                "a kept curve must fit its entry as plain bytes");
  Curve cv;
  if (st.reuse != nullptr) {
    std::memcpy(&cv, st.reuse->curve, sizeof cv);
    return Modulus(st, cv);
  }
  if (!Build(st, cv)) return false;
  if (st.print) {
    Print(st, cv);
    return true;
  }
  if (st.keep != nullptr) Keep_Station_Curve(st, &cv, sizeof cv);
  return Modulus(st, cv);
}

}  // namespace tavro::soil
