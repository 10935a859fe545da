// The section kinds and the classification of the input section types: one
// table of the 17 working kinds and one of the 19 section types.
#pragma once

#include <string_view>

#include "control/run_data/run_data_pile_section.h"
#include "control/run_data/run_data_section.h"

namespace tavro {

// Outline of a working kind as the slicing sees it.
enum class KindOutline { kPolygon, kCircle, kSteelH };

struct PileSectionKindInfo {
  std::string_view name;  // as printed after "Pile Section Type = "
  KindOutline outline;
  bool carries_steel;  // a steel casing, pipe or core
  bool all_steel;      // no concrete at all
  bool assigned;       // the set-up ever chooses it
};

// Kinds 1-17; nullptr for any other code.
const PileSectionKindInfo* Pile_Section_Kind_Info(int kind);
std::string_view Pile_Section_Kind_Name(int kind);

// Road to the bending stiffness of a section type.
enum class StiffnessRoad { kMomentCurvature, kElastic, kElasticPlastic, kUserCurves, kRefused };

// Dimensions block of a section type.
enum class SectionBlock { kNone, kConcrete, kSteel, kPrestressed };

struct SectionTypeInfo {
  int kind;                  // working kind (0: not set)
  int kind_alternative;      // kind when confined (0, 1), chamfered (7, 8) or an AISC pipe (17, 18)
  int mc_class;              // prestressing class i_Section_Kind_MC
  int mc_class_alternative;  // class of an AISC pipe (17, 18), else 0
  int material;              // SectionMaterial (0: not set)
  int concrete_law;          // ConcreteLaw of the section concrete
  int core_concrete_law;     // ConcreteLaw of the core concrete (0: not set)
  int reinforcement;         // ReinforcementKind (0: not set or from the strands)
  bool bars;                 // reinforced by bars (working bar table filled here)
  bool capacity_reports;     // axial and tensile capacity reports
  bool elasto_plastic_option;  // the section's elasto-plastic option applies
  bool softening_option;       // the section's softening option applies
  SectionBlock block;
  StiffnessRoad road;
};

// Section types 0-18 (the i_SectType_ codes); nullptr for any other code.
const SectionTypeInfo* Section_Type_Info(int section_type);

// Working kind of a casing-and-core shaft (type 3) from its core; 0 when the
// core is neither a pipe nor one of the core kinds 1-4.
int Casing_And_Core_Kind(bool pipe_core, int core_kind);

}  // namespace tavro
