/*
 * Classifies pile sections through two read-only tables compiled into the program. A section type
 * from the input selects a row of kTypes, whose kind codes in turn select a row of kKinds with the
 * outline, steel content and printed name. The lookups hold no state and can be called in any
 * order. They report an unknown code by a null pointer, an empty name or 0, so the caller must
 * test the result before using it.
 */
#include "section/section_kinds.h"

namespace tavro {

namespace {

using O = KindOutline;

// A row's position is its code: kind k sits at index k - 1, so a new kind goes at the end and rows
// can't be reordered. A row left out would still compile and leave a blank last entry. The two
// rows whose last flag is false, kinds 4 and 8, have no case in Compute_Slice_Areas.
constexpr PileSectionKindInfo kKinds[kNumPileSectionKinds] = {
    {"Square Pile", O::kPolygon, false, false, true},
    {"Square Pile with Core", O::kPolygon, false, false, true},
    {"Drilled Shaft or Round Pile", O::kCircle, false, false, true},
    {"Drilled Shaft with H-pile Insert", O::kCircle, true, false, false},
    {"Drilled Shaft with Pipe Insert", O::kCircle, true, false, true},
    {"Drilled Shaft with Permanent Casing", O::kCircle, true, false, true},
    {"Drilled Shaft with Casing and Core", O::kCircle, true, false, true},
    {"Drilled Shaft with Casing and H-Pile", O::kCircle, true, false, false},
    {"Steel Pipe Pile", O::kCircle, true, true, true},
    {"Noncircular_Pile Shaft", O::kPolygon, false, false, true},
    {"Composite Pile", O::kPolygon, false, false, true},
    {"Rectangular Pile Confined", O::kPolygon, false, false, true},
    {"Drilled Shaft Confined", O::kCircle, false, false, true},
    {"Drilled Shaft with Casing and H Strong Core", O::kCircle, true, false, true},
    {"Drilled Shaft with Casing and H Weak Core", O::kCircle, true, false, true},
    {"Steel H Strong Pile", O::kSteelH, true, true, true},
    {"Steel H Weak Pile", O::kSteelH, true, true, true},
};

using B = SectionBlock;
using R = StiffnessRoad;
// Short names keep each row of kTypes on one line. The rows are filled by position, so two swapped
// flags or integers would still compile.
constexpr bool T = true;
constexpr bool F = false;

// kind, alternative kind, class, alternative class, material, concrete law,
// core concrete law, reinforcement, bars, capacity reports, elasto-plastic
// option, softening option, block, road.
// clang-format off
constexpr SectionTypeInfo kTypes[kNumSectionTypes] = {
    /* 0 rectangular concrete     */ {1, 12, 1, 0, 2, 2, 1, 2, T, T, T, T, B::kConcrete, R::kMomentCurvature},
    /* 1 drilled shaft            */ {3, 13, 2, 0, 2, 2, 1, 2, T, T, T, T, B::kConcrete, R::kMomentCurvature},
    /* 2 shaft, permanent casing  */ {6, 0, 3, 0, 2, 2, 1, 2, T, T, T, T, B::kConcrete, R::kMomentCurvature},
    /* 3 shaft, casing and core   */ {7, 0, 4, 0, 2, 2, 2, 2, T, T, T, T, B::kConcrete, R::kMomentCurvature},
    /* 4 steel pipe               */ {9, 0, 5, 0, 1, 1, 1, 1, F, T, T, F, B::kSteel, R::kMomentCurvature},
    /* 5 circular prestressed     */ {3, 0, 6, 0, 2, 2, 1, 0, F, F, T, T, B::kPrestressed, R::kMomentCurvature},
    /* 6 circular with void       */ {5, 0, 7, 0, 2, 2, 1, 0, F, F, T, T, B::kPrestressed, R::kMomentCurvature},
    /* 7 square prestressed       */ {1, 10, 8, 0, 2, 2, 1, 0, F, F, T, T, B::kPrestressed, R::kMomentCurvature},
    /* 8 square with void         */ {2, 11, 9, 0, 2, 2, 1, 0, F, F, T, T, B::kPrestressed, R::kMomentCurvature},
    /* 9 octagonal prestressed    */ {10, 0, 8, 0, 2, 2, 1, 0, F, F, T, T, B::kPrestressed, R::kMomentCurvature},
    /* 10 octagonal with void     */ {11, 0, 9, 0, 2, 2, 1, 0, F, F, T, T, B::kPrestressed, R::kMomentCurvature},
    /* 11 elastic                 */ {0, 0, 11, 0, 0, 2, 0, 0, F, F, F, F, B::kNone, R::kElastic},
    /* 12 elastic, moment cap.    */ {0, 0, 12, 0, 0, 2, 0, 0, F, F, F, F, B::kNone, R::kElasticPlastic},
    /* 13 user M-EI curves        */ {0, 0, 13, 0, 0, 2, 0, 0, F, F, F, F, B::kNone, R::kUserCurves},
    /* 14 micropile               */ {0, 0, 14, 0, 0, 2, 0, 0, F, F, F, F, B::kNone, R::kRefused},
    /* 15 steel H strong axis     */ {16, 0, 15, 0, 1, 1, 1, 1, F, T, T, F, B::kSteel, R::kMomentCurvature},
    /* 16 steel H weak axis       */ {17, 0, 16, 0, 1, 1, 1, 1, F, T, T, F, B::kSteel, R::kMomentCurvature},
    /* 17 AISC strong axis        */ {16, 9, 15, 5, 1, 1, 1, 1, F, T, T, F, B::kSteel, R::kMomentCurvature},
    /* 18 AISC weak axis          */ {17, 9, 16, 5, 1, 1, 1, 1, F, T, T, F, B::kSteel, R::kMomentCurvature},
};
// clang-format on

}  // namespace

const PileSectionKindInfo* Pile_Section_Kind_Info(int kind) {
  // Kind 0 means "not set" in kTypes; without this test it would read the entry before the table.
  if (kind < 1 || kind > kNumPileSectionKinds) return nullptr;
  return &kKinds[kind - 1];
}

std::string_view Pile_Section_Kind_Name(int kind) {
  const PileSectionKindInfo* k = Pile_Section_Kind_Info(kind);
  // The view refers to a string literal, so it stays valid for the whole run.
  return k ? k->name : std::string_view();
}

const SectionTypeInfo* Section_Type_Info(int section_type) {
  if (section_type < i_SectType_Rectangular || section_type > i_SectType_AISCWeak) return nullptr;
  // No offset here, unlike the kinds: types count from 0. Type 4 gives row 4, kind 9, which is
  // then kKinds[8], "Steel Pipe Pile".
  return &kTypes[section_type];
}

// Type 3 has a single row in kTypes, with kind 7, so the H cores are told apart here.
int Casing_And_Core_Kind(bool pipe_core, int core_kind) {
  // A pipe takes precedence: core_kind is ignored, whatever its value.
  if (pipe_core) return kDrilledShaftWithCasingAndCore;
  switch (core_kind) {
    case 1:
    case 3:
      return kDrilledShaftWithCasingAndHStrongCore;
    case 2:
    case 4:
      return kDrilledShaftWithCasingAndHWeakCore;
    default:
      // 0 isn't a working kind: Pile_Section_Kind_Info returns null for it and Compute_Slice_Areas
      // raises an internal error.
      return 0;
  }
}

}  // namespace tavro
