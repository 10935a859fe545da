/*
 * Turns the Hoek-Brown rock type code of a massive-rock layer into the material constant mi. Named
 * codes look it up in a table ordered by code, and the codes above them carry the value in the
 * code itself. Store_Rock_Type_mi reads the code at the layer's first property point, reports the
 * rock and writes the constant to both points of the layer, so the codes must be in place before
 * it is called.
 */
#include "report/rock_types.h"

#include <string>

#include "control/run_data/errors.h"
#include "report/echo.h"
#include "report_io/report_io.h"

namespace tavro {

namespace {

struct RockType {
  const char* group;
  const char* name;
  int mi;
};

// The position is the code less one: code 1 is anhydrite with mi 12 and code 42 is tuff with mi
// 13. Inserting or sorting rows would change the meaning of existing input.
constexpr RockType kRocks[kNamedRockTypes] = {
    {"sedimentary", "anhydrite", 12},
    {"sedimentary", "breccias", 20},
    {"sedimentary", "chalk", 7},
    {"sedimentary", "claystones", 4},
    {"sedimentary", "conglomerates", 21},
    {"sedimentary", "dolomites", 9},
    {"sedimentary", "greywackes", 18},
    {"sedimentary", "gypsum", 10},
    {"sedimentary", "marls", 7},
    {"sedimentary", "sandstones", 17},
    {"sedimentary", "siltstones", 7},
    {"sedimentary", "shales", 6},
    {"sedimentary", "crystalline limestones", 12},
    {"sedimentary", "micritic limestones", 8},
    {"sedimentary", "sparitic limestones", 10},
    {"metamorphic", "amphibolites", 26},
    {"metamorphic", "gneiss", 28},
    {"metamorphic", "hornfels", 19},
    {"metamorphic", "marble", 9},
    {"metamorphic", "metasandstone", 19},
    {"metamorphic", "migmatite", 29},
    {"metamorphic", "phyllites", 7},
    {"metamorphic", "quartzites", 20},
    {"metamorphic", "schists", 10},
    {"metamorphic", "slates", 7},
    {"igneous", "agglomerate", 19},
    {"igneous", "andesite", 25},
    {"igneous", "basalt", 25},
    {"igneous", "breccia", 19},
    {"igneous", "dacite", 25},
    {"igneous", "diabase", 15},
    {"igneous", "diorite", 25},
    {"igneous", "dolerite", 16},
    {"igneous", "gabbro", 27},
    {"igneous", "granite", 32},
    {"igneous", "granodiorite", 29},
    {"igneous", "norite", 20},
    {"igneous", "obsidian", 19},
    {"igneous", "perioditite", 25},
    {"igneous", "porphyries", 20},
    {"igneous", "rhyolite", 25},
    {"igneous", "tuff", 13},
};

constexpr int kUnclassifiedOffset = 39;  // mi of an unclassified code: code - 39

}  // namespace

int Rock_Type_mi(int code) {
  if (code >= 1 && code <= kNamedRockTypes) return kRocks[code - 1].mi;
  // Code 43 gives 4 and code 71 gives 32, the same span as the smallest and largest mi in the
  // table.
  if (code > kNamedRockTypes && code <= kRockTypes) return code - kUnclassifiedOffset;
  return 0;
}

void Store_Rock_Type_mi(int layer) {
  // Each layer owns two consecutive property points, counted from 1: layer 3 has points 5 and 6.
  const int top = 2 * layer - 1;
  const int code = SoilLayerIndex.i_RockType_Point(top);
  auto& mi = HoekBrownIndex.mi_Point;
  // A bad code is reported and the function returns before storing, so the mi values of the layer
  // stay as they were.
  if (code < 1 || code > kRockTypes) {
    Input_Error_Bad_Value("SOIL LAYERS",
                          "Hoek-Brown rock type (1 to 71) of massive-rock layer " + Int_Min(layer),
                          std::to_string(code));
    return;
  }
  const int value = Rock_Type_mi(code);
  if (code <= kNamedRockTypes) {
    const RockType& r = kRocks[code - 1];
    Report().Line(std::string("   The rock type is (") + r.group + ") " + r.name +
                  ", Hoek-Brown Material Constant mi = " + Int_Min(value));
  } else {
    Report().Line(
        "   The rock type is (unclassified) User-defined Hoek-Brown Material Constant mi = " +
        Int_Min(value));
  }
  mi(top) = value;
  mi(top + 1) = mi(top);
}

}  // namespace tavro
