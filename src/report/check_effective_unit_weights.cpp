// Plausibility of the effective unit weights: soil and rock layers, each
// against its own range. Messages only; no warning is recorded.
#include <string>

#include "report/echo.h"
#include "report_io/report_io.h"

namespace tavro {

namespace {

constexpr int kGenericUnits = 3;

struct Limits {
  double lower, upper;
};
// The messages below repeat these limits as text, so a change here must be made there too.
constexpr Limits kSoilUS{20, 140}, kRockUS{50, 150}, kSoilSI{3.15, 22}, kRockSI{7.9, 23.6};

bool Is_Rock(int code) {
  return code == SoilCriterion::kWeakRock || code == SoilCriterion::kVuggyLimestone ||
         code == SoilCriterion::kMassiveRock;
}

struct Extremes {
  bool any = false;
  double min = 0, max = 0;
  int min_layer = 0, max_layer = 0;
};

// Finds the lowest and highest unit weight among the rock layers or among the others, with the
// layer of each. When no layer belongs to the requested class, any stays false and Check says
// nothing.
Extremes Scan(bool rock) {
  Extremes e;
  const auto& g = SoilProfile.Gamma_Point;
  for (int layer = 1; layer <= SoilProfile.i_Number_of_Layers; ++layer) {
    if (Is_Rock(Layer_Criterion_Code(layer)) != rock) continue;
    if (!e.any) {
      e.any = true;
      e.min = e.max = g(2 * layer - 1);
      e.min_layer = e.max_layer = layer;
    }
    // Each layer owns two consecutive points: layer 3 has points 5 and 6. The comparisons are
    // strict, so when layers tie, the first one is reported.
    for (int k = 2 * layer - 1; k <= 2 * layer; ++k) {
      const double v = g(k);
      if (v > e.max) {
        e.max = v;
        e.max_layer = layer;
      }
      if (v < e.min) {
        e.min = v;
        e.min_layer = layer;
      }
    }
  }
  return e;
}

const char* const kHeading = "**** Warning - Possible Input Data Error ****";

std::string Extreme_Line(const char* which, int layer, double v, const char* unit) {
  return std::string("The ") + which + " input value, in layer " + Format_Int(layer, 3) +
         ", for effective unit weight = " + Fixed_Min(v, 2) + unit;
}

void Check_US(const Extremes& e, bool rock) {
  const Limits l = rock ? kRockUS : kSoilUS;
  // A value equal to a limit also triggers the message: soil at exactly 20 pcf counts as low. Both
  // flags can hold at once, and then both extremes are reported.
  const bool low = e.min <= l.lower, high = e.max >= l.upper;
  if (!low && !high) return;
  const char* values =
      rock ? "Values entered for effective unit weight of rock were outside the limits of "
           : "Values entered for effective unit weights of soil were outside the limits of ";
  Lines_To_RunMsg({"", kHeading, "", values, rock ? "50 pcf or 150 pcf." : "20 pcf or 140 pcf.", "",
                   "This data may be erroneous. Please check your data.", ""});
  Lines_To_Report(
      {"", kHeading, "", values, rock ? "50 pcf to 150 pcf." : "20 pcf to 140 pcf.", ""});
  // Only the report names the offending layers; the run message gives just the limits and the
  // advice.
  if (low) Lines_To_Report({Extreme_Line("minimum", e.min_layer, e.min, " pcf"), ""});
  if (high) Lines_To_Report({Extreme_Line("maximum", e.max_layer, e.max, " pcf"), ""});
  Lines_To_Report({"This data may be erroneous. Please check your data.", ""});
}

// Follows the same steps as Check_US, but the advice to check the data belongs to the opening
// block, so the lines for the extremes come last.
void Check_SI(const Extremes& e, bool rock) {
  const Limits l = rock ? kRockSI : kSoilSI;
  const bool low = e.min <= l.lower, high = e.max >= l.upper;
  if (!low && !high) return;
  const char* limits = rock ? "7.9 kN/m3 to 23.6 kN/m3." : "3.15 kN/m3 to 22 kN/m3.";
  const char* rock_values =
      "Values entered for effective unit weight of rock were outside the limits of ";
  Lines_To_RunMsg(
      {"", kHeading, "",
       rock ? rock_values
            : "Values entered for effective unit weight of soil were outside the limits of ",
       limits, "The input data may be erroneous. Please check your data.", ""});
  Lines_To_Report(
      {"", kHeading, "",
       rock ? rock_values
            : "Values entered for effective unit weights of soil were outside the limits of ",
       limits, "The input data may be erroneous. Please check your data.", ""});
  if (low) Lines_To_Report({Extreme_Line("minimum", e.min_layer, e.min, " kN/m3"), ""});
  if (high) Lines_To_Report({Extreme_Line("maximum", e.max_layer, e.max, " kN/m3"), ""});
}

// Soil and rock are judged separately, so a weight of 145 pcf is reported in a soil layer but
// accepted in rock. With generic units no limits apply, and the notice appears once for each class
// present in the profile.
void Check(bool rock) {
  const Extremes e = Scan(rock);
  if (!e.any) return;
  switch (RunOptions.IUNITS) {
    case i_Units_USCS:
      Check_US(e, rock);
      break;
    case i_Units_SI:
      Check_SI(e, rock);
      break;
    case kGenericUnits:
      Lines_To_RunMsg_Then_Report({"", "**** Warning ****", "",
                                   "Values of effective unit weight cannot be checked because ",
                                   "generic units have been selected.", ""});
      break;
    // Any other unit code passes without a message.
    default:
      break;
  }
}

}  // namespace

void Check_Effective_Unit_Weights() {
  Check(false);
  Check(true);
}

}  // namespace tavro
