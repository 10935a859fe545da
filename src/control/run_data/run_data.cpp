/*
 * Returns the process-wide run records to their starting values at three levels: every registered
 * record, the EI tables alone, or chosen groups of input fields. Reset functions enter a fixed
 * table through Register_Record_Reset, and Reset_To_Fresh_Process_State later calls them in that
 * order. Reset_Section_Records works field by field where several input groups share one record.
 * Index_Fault turns a bad index into an exception, which the registry uses when its table is full.
 */
#include "control/run_data/run_data.h"

#include <initializer_list>
#include <new>
#include <sstream>

namespace tavro {

namespace {
constexpr int kMaxRecords = 128;
RecordResetFn g_Resets[kMaxRecords];
// Constant-initialised, so a registration made during another source file's static initialisation
// already finds a valid count.
int g_NumResets = 0;
}  // namespace

// The constant true result lets a variable's initialiser make the call. A 129th registration
// throws, reporting index 129 outside 1..128, before anything is written.
bool Register_Record_Reset(RecordResetFn fn) {
  if (g_NumResets >= kMaxRecords) Index_Fault("run record registry", g_NumResets + 1, 1, kMaxRecords);
  g_Resets[g_NumResets++] = fn;
  return true;
}

void Reset_To_Fresh_Process_State() {
  // Registrations are kept, so this can be repeated. A reset that read another record would find
  // it old or fresh depending on registration order.
  for (int i = 0; i < g_NumResets; ++i) g_Resets[i]();
}

void Set_EI_Enumeration_Codes() {
  const auto number = [](auto& codes) {
    // Both bounds are inclusive and each code equals its own index: bounds 1 and 3 would give 1,
    // 2, 3.
    for (int k = codes.kLow; k <= codes.kHigh; ++k) codes(k) = k;
  };
  EI_Vars_Fields_t& e = EI_Vars;
  number(e.ConcreteLawCodes);
  number(e.SectionMaterialCodes);
  number(e.ReinforcementKindCodes);
  number(e.PileSectionKindCodes);
}

// The size check stops the build when a table is added to the derived part without being counted
// here; extend the matching loop below along with the count.
void Reset_EI_Vars() {
  // Every table of the derived part is listed below.
  static_assert(sizeof(EI_Vars_t) == sizeof(EI_Vars_Fields_t) +
                                         13 * sizeof(TrackedArray2<double, kMaxCurvePoints, kMaxThrusts>) +
                                         3 * sizeof(TrackedArray2<char, kMaxCurvePoints, kMaxThrusts>));
  static const EI_Vars_Fields_t kFresh{};
  // Assigns only the base part, leaving the large tables to Clear_Used. This overwrites the
  // enumeration codes too, so they must be numbered afterwards.
  static_cast<EI_Vars_Fields_t&>(EI_Vars) = kFresh;
  Set_EI_Enumeration_Codes();
  EI_Vars_t& e = EI_Vars;
  for (auto* t : {&e.MC_Curvature, &e.MC_Moment, &e.MC_EI, &e.MC_NeutralAxis, &e.MC_MaxCompStrain,
                  &e.MC_OppositeFibreStrain, &e.MC_BarStrain, &e.MC_ReportTable7, &e.MC_ReportTable8,
                  &e.MC_ReportTable10, &e.MC_ReportTable11, &e.MC_ReportTable13, &e.MC_ReportTable14}) {
    t->Clear_Used();
  }
  for (auto* t : {&e.MC_Message1, &e.MC_Message2, &e.MC_Message3}) t->Clear_Used();
}

namespace {

// A field back to its fresh state, built in place (no copy of a large table).
template <class T>
void Fresh(T& x) {
  ::new (static_cast<void*>(&x)) T{};
}

void Fresh_Soil_Layers() {
  SoilProfile_t& s = SoilProfile;
  s.i_Number_of_Layers = 0;
  Fresh(s.XLayerTop);
  Fresh(s.XLayerBottom);
  // The list needs one common pointer type, so an array of another type or size needs its own
  // Fresh call.
  for (auto* a : {&s.XSoil_Point,
                  &s.XGamma_Point,
                  &s.Gamma_Point,
                  &s.Cu_Point,
                  &s.Phi_Point,
                  &s.E50_Point,
                  &s.kpy_LayerTop,
                  &s.kpy_LayerBottom,
                  &s.J_Point,
                  &s.RQD_Point,
                  &s.krm_Point,
                  &s.SPT_Point,
                  &s.ResidualStrength_Point,
                  &s.qc_Point,
                  &s.DMT_Point,
                  &s.PMT_Point,
                  &s.kElastic_Point,
                  &s.quRock_Point,
                  &s.GSI_Point,
                  &s.Poisson_Point,
                  &s.Ei_Point,
                  &s.Erm_Point}) {
    Fresh(*a);
  }
  SoilLayerIndex_t& i = SoilLayerIndex;
  Fresh(i.i_SoilLayer_py_Type);
  Fresh(i.i_RockType_Point);
  Fresh(i.i_FieldTest_Point);
  i.i_Number_of_Soil_Points = 0;
  i.i_Number_of_Gamma_Points = 0;
  Fresh(UserPYCurves);
  // The ground surface is reset with the layers although it lives in the pile analysis record,
  // whose other fields stay as they are.
  PileAnalysisState.XGroundSurface = 0;
}

void Fresh_LRFD_Loads() {
  LRFDLoadInput_t& l = LRFDLoadInput;
  l.i_Number_of_LRFD_Loads = 0;
  Fresh(l.i_LRFD_Load_Type);
  Fresh(l.LRFD_Load_H);
  Fresh(l.LRFD_Load_M);
  Fresh(l.LRFD_Load_V);
  Fresh(l.i_LRFD_Num_Dist_Points);
  Fresh(l.LRFD_DistLoad_X);
  Fresh(l.LRFD_DistLoad_W);
}

void Fresh_LRFD_Combinations() {
  LRFDLoadInput_t& l = LRFDLoadInput;
  l.i_Number_of_LRFD_Combinations = 0;
  Fresh(l.LRFD_Load_Factor);
  Fresh(l.LRFD_M_Resistance);
  Fresh(l.LRFD_V_Resistance);
  Fresh(l.LRFD_Combination_Name);
}

// The stiffness, pushover and buckling controls share AnalysisControls, so each helper clears just
// its own fields and keeps the other two groups.
void Fresh_Kmat_Controls() {
  AnalysisControls_t& c = AnalysisControls;
  c.i_Kmat_Method = c.i_Kmat_Num_Points = c.i_Kmat_Distribution = 0;
  c.rd_Kmat_Max_Head_Deflection = c.rd_Kmat_Max_Head_Rotation = 0;
}

void Fresh_Pushover_Controls() {
  AnalysisControls_t& c = AnalysisControls;
  c.i_Pushover_Head_Fixity = c.i_Pushover_Distribution = c.i_Pushover_Num_Points = 0;
  c.i_Pushover_Direction = 0;
  c.rd_Pushover_Max_Deflection = c.rd_Pushover_Min_Deflection = c.rd_Pushover_Axial_Thrust = 0;
  Fresh(c.rd_Pushover_Displacements);
}

void Fresh_Buckling_Controls() {
  AnalysisControls_t& c = AnalysisControls;
  c.i_Buckling_Head_Fixity = c.i_Buckling_Num_Loads = 0;
  c.rd_Buckling_Head_Shear = c.rd_Buckling_Head_Moment = c.rd_Buckling_Head_Slope = 0;
  c.rd_Buckling_Head_Rot_Stiffness = 0;
  c.rd_Buckling_Min_Compression = c.rd_Buckling_Max_Compression = 0;
}

}  // namespace

// Each bit of sets is tested on its own: two flags joined with | reset both groups, and 0 changes
// nothing.
void Reset_Section_Records(unsigned sets) {
  namespace R = SectionRecords;
  if (sets & R::kTitle) Fresh(ProblemTitle);
  if (sets & R::kLoadCases) Fresh(LoadCases);
  if (sets & R::kDistributedLoads) Fresh(DistributedLoads);
  // Slope, batter, p-y modifiers and soil movements sit in the same soil records but have their
  // own bits, so this leaves them alone.
  if (sets & R::kSoilLayers) Fresh_Soil_Layers();
  if (sets & R::kTipShear) {
    PileTipCurves.i_TipShear_Num_Points = 0;
    Fresh(PileTipCurves.TipShear_Y);
    Fresh(PileTipCurves.TipShear_V);
  }
  if (sets & R::kTipMoment) {
    PileTipCurves.i_TipMoment_Num_Points = 0;
    Fresh(PileTipCurves.TipMoment_Rotation);
    Fresh(PileTipCurves.TipMoment_M);
  }
  if (sets & R::kSideResistance) Fresh(SideResistanceCurve);
  if (sets & R::kBatterAndSlope) {
    SoilProfile.GroundSlopeAngle = SoilProfile.BatterAngle = SoilProfile.SlopeMinusBatter = 0;
  }
  if (sets & R::kPYModifiers) {
    SoilLayerIndex.i_Number_of_PYModifiers = 0;
    Fresh(SoilProfile.PYMod_Depth);
    Fresh(SoilProfile.PYMod_pMult);
    Fresh(SoilProfile.PYMod_yMult);
  }
  if (sets & R::kLRFDLoads) Fresh_LRFD_Loads();
  if (sets & R::kLRFDCombinations) Fresh_LRFD_Combinations();
  if (sets & R::kSoilMovements) {
    Fresh(SoilProfile.SoilMove_Depth);
    Fresh(SoilProfile.SoilMove_Value);
    Fresh(SoilLayerIndex.i_SoilMove_Num_Points);
  }
  if (sets & R::kPYOutputDepths) {
    Fresh(PYOutputDepth);
    SoilLayerIndex.i_Number_of_PY_Output_Depths = 0;
  }
  if (sets & R::kKmatControls) Fresh_Kmat_Controls();
  if (sets & R::kPushoverControls) Fresh_Pushover_Controls();
  if (sets & R::kBucklingControls) Fresh_Buckling_Controls();
}

// Never returns, so a caller may index straight after its check.
void Index_Fault(const char* what, long index, long low, long high) {
  std::ostringstream os;
  os << what << ": index " << index << " outside " << low << ".." << high;
  throw IndexFault(os.str());
}

}  // namespace tavro
