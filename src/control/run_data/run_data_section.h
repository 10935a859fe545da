// Run data of the pile section model and the moment-curvature analysis:
// the section working record and the moment-curvature tables.
#pragma once

#include "control/run_data/run_data_registry.h"
#include "control/run_data/run_data_types.h"

namespace tavro {

inline constexpr int kMaxBars = 300;           // bars or strands of one section
inline constexpr int kMaxOutlinePoints = 300;  // vertices of one outline polygon
inline constexpr int kNumSlices = 100;         // horizontal slices of a cross-section
inline constexpr int kMaxStations = 12;        // stations along a section (only 1 is used)
inline constexpr int kNumEPPoints = 4;         // points of an equivalent elasto-plastic curve

// Moment-curvature tables of every section and thrust; points in ascending
// curvature. USCS tables hold kip-in and kip-in^2, SI tables kN-m and kN-m^2.
//
// Each section keeps the thrust list its curves were computed for
// (rd_Section_Thrust, i_Num_Section_Thrusts): a stiffness lookup of a node in
// section s brackets the axial load by rd_Section_Thrust(s, 1..n), n =
// i_Num_Section_Thrusts(s), never by the run list, because a section with
// user curves has thrusts of its own.
struct MPhiTables_t {
  int i_Number_of_Thrusts = 0;
  Array1<double, kMaxThrusts> rd_Axial_Thrust;  // ascending, table units (kips in USCS)
  Array3<double, kMaxSections, kMaxThrusts, kMaxCurvePoints> rd_MPhi_Curvature;  // phi
  Array3<double, kMaxSections, kMaxThrusts, kMaxCurvePoints> rd_MPhi_Moment;     // M
  Array3<double, kMaxSections, kMaxThrusts, kMaxCurvePoints> rd_MPhi_EI;         // M / phi
  Array2<int, kMaxSections, kMaxThrusts> i_Num_MPhi_Points;         // points of the curve
  Array2<int, kMaxSections, kMaxThrusts> ib_EP_Curve;               // > 0: elastic-plastic curve
  Array2<int, kMaxSections, kMaxThrusts> i_Plastic_Moment_Point;    // point of the plastic moment
  Array2<double, kMaxSections, kMaxThrusts> rd_Nominal_Moment_Cap;  // in-lb (USCS) or kN-m

  // Thrusts of each section's curves (table units, ascending, distinct).
  Array1<int, kMaxSections> i_Num_Section_Thrusts;              // curves of section s
  Array2<double, kMaxSections, kMaxThrusts> rd_Section_Thrust;  // thrust of curve (s, t)

  // Equivalent elasto-plastic curve of (s, t), in the units of the main tables.
  Array3<double, kMaxSections, kMaxThrusts, kNumEPPoints> rd_EP_Curvature;  // phi
  Array3<double, kMaxSections, kMaxThrusts, kNumEPPoints> rd_EP_Moment;     // M
  Array3<double, kMaxSections, kMaxThrusts, kNumEPPoints> rd_EP_EI;         // M / phi
  Array2<int, kMaxSections, kMaxThrusts> i_Num_EP_Points;                   // always 4

  // Bottom end of an elastic or elastic-plastic section with varying properties.
  Array3<double, kMaxSections, kMaxThrusts, kMaxCurvePoints> rd_MPhi_Curvature_Bot;  // phi
  Array3<double, kMaxSections, kMaxThrusts, kMaxCurvePoints> rd_MPhi_Moment_Bot;     // M
  Array3<double, kMaxSections, kMaxThrusts, kMaxCurvePoints> rd_MPhi_EI_Bot;         // M / phi
  Array2<int, kMaxSections, kMaxThrusts> i_Num_MPhi_Points_Bot;         // points of the curve
  Array2<double, kMaxSections, kMaxThrusts> rd_Nominal_Moment_Cap_Bot;  // as rd_Nominal_Moment_Cap
};

TAVRO_RUN_RECORD(MPhiTables_t, MPhiTables)

// Working section kinds (codes 1-17); names in Pile_Section_Kind_Name.
enum PileSectionKind : int {
  kSquarePile = 1,
  kSquarePileWithCore = 2,
  kDrilledShaftOrRoundPile = 3,
  kDrilledShaftWithHPileInsert = 4,
  kDrilledShaftWithPipeInsert = 5,
  kDrilledShaftWithPermanentCasing = 6,
  kDrilledShaftWithCasingAndCore = 7,
  kDrilledShaftWithCasingAndHPile = 8,
  kSteelPipePile = 9,
  kNoncircularPileShaft = 10,
  kCompositePile = 11,
  kRectangularPileConfined = 12,
  kDrilledShaftConfined = 13,
  kDrilledShaftWithCasingAndHStrongCore = 14,
  kDrilledShaftWithCasingAndHWeakCore = 15,
  kSteelHStrongPile = 16,
  kSteelHWeakPile = 17,
};
inline constexpr int kNumPileSectionKinds = 17;

// Material class, concrete law and reinforcement kind codes.
enum SectionMaterial : int { kAllSteelSection = 1, kConcreteSection = 2 };
enum ConcreteLaw : int { kNoConcrete = 1, kStandardConcrete = 2 };
// Reinforcement kinds: 3 and above are prestressing strands or special bars.
enum ReinforcementKind : int {
  kNoReinforcement = 1,
  kReinforcingBars = 2,
  kFirstStrandKind = 3,
  kPCI250Strand = 4,
  kPCI270Strand = 5,
  kPCI300Strand = 6,
  kSmooth145Bars = 7,
  kSmooth160Bars = 8,
  kDeformedBars = 9,
  kCFCCStrand = 10,
};
inline constexpr int kNumReinforcementKinds = 10;
inline constexpr int kCumulativeAreaSlots = 300;  // scratch of one circle cut into slices
inline constexpr int kMnLabelLength = 35;         // label of the prestressed moment estimate

// Working record of the one section whose bending stiffness is computed.
// Lengths L in inches (USCS) or metres (SI), forces F in kips or kN, stresses
// S in ksi or kPa, moments M in in-kips or kN-m; strains compression positive.
// The working record but its working moment-curvature tables.
struct EI_Vars_Fields_t {
  // -- Control
  int i_NumSlices = 0;            // slices N of the cross-section (100)
  double rd_NumSlices = 0;        // N as a real
  int i_MaxCurvaturePoints = 0;   // most curve points per thrust (150)
  int i_SectionUnits = 0;         // 1 USCS, 2 SI
  int i_MC_Mode = 0;              // mode of the moment-curvature pass (1)
  int i_NumStations = 0;          // stations along the section (1)
  double rd_StationPosition = 0;  // position of the station (0)

  // -- Enumeration codes (k at element k), stored by Set_EI_Enumeration_Codes
  Array1<int, 7> ConcreteLawCodes;
  Array1<int, 3> SectionMaterialCodes;
  Array1<int, 10> ReinforcementKindCodes;
  Array1<int, kNumPileSectionKinds> PileSectionKindCodes;
  int i_PileSectionKind = 0;    // PileSectionKind 1-17 (0: none for this section type)
  int i_ReinforcementKind = 0;  // 1 none, 2 bars, 3 and above strands

  // -- Geometry
  int i_NumOutlinePoints = 0;                           // vertices of SectionOutline
  Array2<double, kMaxOutlinePoints, 2> SectionOutline;  // outline polygon, L
  int i_NumCoreOutlinePoints = 0;                       // cores (0 or 1)
  Array2<double, kMaxOutlinePoints, 2> CoreOutline;     // core centres, L
  Array1<double, kMaxStations> StationDepth;            // section depth or diameter, L
  Array1<double, kMaxStations> StationWidth;            // section or flange width, L
  Array1<double, kMaxStations> StationCoreDiameter;     // core or void diameter, L
  Array1<double, kMaxStations> StationCoreFlangeWidth;  // flange width of an H core, L
  Array1<double, kMaxStations> StationCoreDepth;        // depth of an H core, L

  // -- Slices
  Array2<double, 2, 2> RotationMatrix;                      // rotation by the loading angle
  Array2<double, kMaxOutlinePoints, 2> RotatedOutline;      // rotated outline, L
  Array2<double, kMaxOutlinePoints, 2> RotatedCoreOutline;  // rotated core centres, L
  Array1<double, kNumSlices, 0> SliceY;                     // slice boundaries from the top, L
  Array1<double, kNumSlices> SliceMidDepth;                 // mid-depth of slice i, L
  Array1<double, kNumSlices> ConcreteSliceArea;             // net concrete area, L^2
  Array1<double, kNumSlices> UnconfinedSliceArea;           // cover concrete area, L^2
  Array1<double, kNumSlices> ConfinedSliceArea;             // core concrete area, L^2
  Array1<double, kNumSlices> RebarSliceArea;                // bar or strand area, L^2
  Array1<double, kNumSlices> CasingSliceArea;               // casing or pipe wall area, L^2
  Array1<double, kNumSlices> CoreSliceArea;                 // core steel (or void) area, L^2
  Array1<double, kNumSlices> CoreConcreteSliceArea;         // concrete filling the core, L^2
  Array1<double, kNumSlices> HPSliceArea;                   // steel H area, L^2
  Array1<double, kNumSlices> SliceStrain;                   // strain at slice middle
  // Part of one circle above each slice boundary, then in each slice (scratch).
  Array1<double, kCumulativeAreaSlots - 1, 0> CumulativeSliceArea;
  int i_CoreFillTopSlice = 0, i_CoreFillBotSlice = 0;  // slices cut by the inside of the core

  // -- Section properties
  double rd_Depth = 0;                  // depth in the loading direction, L
  double rd_Width = 0;                  // width, L
  double rd_YMin = 0, rd_YMax = 0;      // extent of the rotated outline, L
  double rd_SliceThickness = 0;         // slice thickness, L
  double rd_TotalConcreteArea = 0;      // sum of ConcreteSliceArea, L^2
  double rd_TotalRebarArea = 0;         // sum of RebarSliceArea, L^2
  FixedText<8> ch_LengthUnit;           // "in" or "m"
  FixedText<8> ch_StressUnit;           // "ksi" or "kPa"
  FixedText<8> ch_ForceUnit;            // "kips" or "kN"
  FixedText<8> ch_AreaUnit;             // "sq. in." or "sq. m"
  FixedText<8> ch_InertiaUnit;          // "in^4" or "m^4"
  double rd_AggregateSize = 0;          // maximum coarse aggregate size, L
  double rd_Fc = 0;                     // concrete strength f'c, S
  int i_ConcreteLaw = 0;                // ConcreteLaw of the section concrete
  int i_CoreConcreteLaw = 0;            // ConcreteLaw of the core concrete (1: none)
  int i_SectionMaterial = 0;            // 1 all-steel, 2 concrete
  bool b_FillCoreWithConcrete = false;  // the core is filled with concrete
  bool b_ElastoPlasticCurve = false;    // compute an equivalent elasto-plastic curve
  bool b_NoMomentSoftening = false;     // no descending branch of the curve
  double rd_Fr = 0;                     // modulus of rupture (negative), S
  double rd_Ec = 0;                     // concrete modulus, S
  double rd_EpsTension = 0;             // concrete fracture strain (negative)
  double rd_Eps0 = 0;                   // strain at peak concrete stress
  double rd_ConcretePrestrain = 0;      // concrete strain after prestress losses

  // -- Confinement
  double rd_Fcc = 0;                        // confined strength f'cc, S
  double rd_EpsCC = 0;                      // strain at f'cc
  double rd_ConfinedR = 0;                  // exponent r of the confined curve
  double rd_EpsCU = 0;                      // ultimate confined strain
  Array1<double, 3> StrainHardeningParams;  // eps_su, fsu/fy, eps_sh (reordered from the input)
  bool b_StrainHardening = false;           // strain hardening of the bars is on

  // -- Reinforcement
  int NumBars = 0;                              // bars or strands in the table
  Array2<double, kMaxBars, 2> SectBarXY;        // bar centres, L
  Array1<double, kMaxBars> SectBarDiameter;     // bar diameters, L
  Array1<double, kMaxBars> SectBarArea;         // bar areas, L^2
  Array2<double, kMaxBars, 2> RotatedBarXY;     // rotated bar centres, L
  int BarsPerBundle = 0;                        // bars in one bundle (1-3)
  int NumBundles = 0;                           // bundles of a laid-out arrangement
  bool b_RebarInCircle = false;                 // bars laid out on a circle
  bool b_RebarRectangular = false;              // bars laid out on a rectangle
  double rd_BarArea = 0;                        // area of one bar, L^2
  bool b_CageOffsetApplied = false;             // cage shifted by more than 1e-6
  double rd_Cover = 0;                          // cover to the reinforcement, L
  double rd_Es_Bar = 0;                         // bar or strand modulus, S
  double rd_Fy_Bar = 0;                         // bar yield or strand fpu, S
  double rd_InitialPrestressForce = 0;          // Pi, pounds or kN
  double rd_PrestressLossFraction = 0;          // lost fraction of Pi
  double rd_TotalStrandArea = 0;                // total strand area, L^2
  Array1<double, kNumSlices> RebarSliceStress;  // bar stress of slice i, S
  Array1<double, kNumSlices> RebarSliceForce;   // bar force of slice i, F

  // -- Steel shell (casing or pipe)
  double rd_SteelPrestrain = 0;                  // initial strain of the reinforcement
  double rd_TotalBarArea = 0;                    // sum of SectBarArea, L^2
  double rd_Es_Shell = 0;                        // pipe, casing or H modulus, S
  double rd_Fy_Shell = 0;                        // pipe, casing or H yield stress, S
  double rd_ShellThickness = 0;                  // pipe or casing wall, L (0: none)
  double rd_CasingArea = 0;                      // casing area of a cased shaft with core, L^2
  double rd_CasingInertia = 0;                   // casing inertia of that shaft, L^4
  Array1<double, kNumSlices> CasingSliceStress;  // casing stress of slice i, S
  Array1<double, kNumSlices> CasingSliceForce;   // casing force of slice i, F

  // -- Core or insert
  double rd_Es_Core = 0, rd_Fy_Core = 0;                 // core steel modulus and yield, S
  double rd_CoreWallThickness = 0;                       // wall of a pipe core, L (0: void)
  double rd_SteelShapeArea = 0;                          // area of the steel shape or core, L^2
  double rd_CoreArea = 0;                                // steel core area, L^2
  double rd_CoreInertia = 0;                             // steel core inertia, L^4
  double rd_WebThickness = 0, rd_FlangeThickness = 0;    // H section or H core, L
  int i_NumHOutlinePoints = 0;                           // vertices of RotatedHOutline (12)
  Array2<double, kMaxOutlinePoints, 2> HOutline;         // unrotated H outline, L
  Array2<double, kMaxOutlinePoints, 2> RotatedHOutline;  // rotated H outline, L
  int i_CoreTopSlice = 0, i_CoreBotSlice = 0;            // slices cut by the core
  int i_HPTopSlice = 0, i_HPBotSlice = 0;                // slices cut by the H
  Array1<double, kNumSlices> CoreSliceStress;            // core steel stress of slice i, S
  Array1<double, kNumSlices> CoreSliceForce;             // core steel force of slice i, F

  // -- Concrete stresses per slice
  Array1<double, kNumSlices> ConcreteSliceStress;      // section concrete, S
  Array1<double, kNumSlices> CoreConcreteSliceStress;  // core concrete, S
  Array1<double, kNumSlices> ConfinedSliceStress;      // confined concrete, S
  Array1<double, kNumSlices> UnconfinedSliceStress;    // cover concrete, S

  // -- Thrusts
  Array1<double, kMaxThrusts> SectionThrust;   // thrusts of the curves, F
  int i_NumSectionThrusts = 0;                 // entries of SectionThrust in use
  Array1<double, kMaxThrusts> LoadingAngle;    // loading angle, degrees (element 1: 0)
  Array1<int, kMaxThrusts> i_FirstYieldPoint;  // first yielded point per thrust
  Array1<int, kMaxThrusts> i_FirstCrackPoint;  // first cracked point per thrust

  Array1<int, kMaxThrusts> i_MC_NumPoints;                    // computed points per thrust
  Array1<double, kMaxThrusts> MC_NominalMoment;               // nominal moment capacity, M
  Array1<double, kMaxThrusts> MC_CrackingMoment;              // moment at first cracking, M
  Array2<double, kNumEPPoints, kMaxThrusts> MC_EP_Curvature;  // elasto-plastic curve, 1/L
  Array2<double, kNumEPPoints, kMaxThrusts> MC_EP_EI;         // F L^2
  Array2<double, kNumEPPoints, kMaxThrusts> MC_EP_Moment;     // M
  Array1<double, kMaxThrusts> MC_EP_Icr;                      // cracked inertia of that curve, L^4
  Array1<double, kMaxThrusts> MC_NominalStrain;              // compressive strain at MC_NominalMoment
  Array1<int, kMaxThrusts> ib_MC_EP_Made;                     // 1: the elasto-plastic curve exists
  double rd_TotalAxialForce = 0;                              // axial force of the trial axis, F
  double rd_Axial_Force_Function = 0;  // F(c) - T at the search depth, F
  double rd_ConcreteForce = 0;      // concrete force (both zones of kinds 12, 13), F
  double rd_RebarForce = 0;         // bar or strand force, F
  double rd_CasingForce = 0;        // casing or pipe wall force, F
  double rd_CoreForce = 0;          // steel core force, F
  double rd_HPileForce = 0;         // steel H force, F
  double rd_CoreConcreteForce = 0;  // force of the concrete filling the core, F
  double rd_ConcreteMoment = 0, rd_CoreMoment = 0, rd_HPileMoment = 0;  // part moments, M
  double rd_CoreConcreteMoment = 0, rd_RebarMoment = 0, rd_CasingMoment = 0;
  double rd_NomCompCapacity = 0;    // nominal compression capacity, F
  double rd_NomTensCapacity = 0;    // nominal tension capacity (negative), F
  double rd_CrackingLoad = 0;       // tension at concrete cracking (negative), F
  FixedText<kMnLabelLength> MnEstimateLabel;  // label of the prestressed moment estimate
  int i_curve = 0;                  // current curve point
  int i_ThrustIndex = 0;            // current thrust
  int i_AngleIndex = 0;             // current loading angle (1)
  bool b_ConcreteCracked = false;   // concrete cracked at the current point
  bool b_RebarYielded = false;      // reinforcement yielded
  bool b_SteelYielded = false;      // any steel yielded
  bool b_CrackedByTension = false;  // cracked from the start by tension

  // -- Neutral-axis search and all-steel constants
  double rd_Neutral_Axis_Depth = 0;        // below the top fibre, L
  double rd_Pi = 0;                        // pi
  double rd_Steel_Area = 0;                // all-steel section area, L^2
  double rd_Steel_Half_Depth = 0;          // centre to extreme fibre, L
  double rd_Steel_E = 0, rd_Steel_Fy = 0;  // all-steel modulus and yield (as input)
};

// The working moment-curvature tables, (point, thrust), keep the extent a
// section used, so the reset between sections clears only that.
struct EI_Vars_t : EI_Vars_Fields_t {
  TrackedArray2<double, kMaxCurvePoints, kMaxThrusts> MC_Curvature;            // 1/L
  TrackedArray2<double, kMaxCurvePoints, kMaxThrusts> MC_Moment;               // M
  TrackedArray2<double, kMaxCurvePoints, kMaxThrusts> MC_EI;                   // F L^2
  TrackedArray2<double, kMaxCurvePoints, kMaxThrusts> MC_NeutralAxis;          // L
  TrackedArray2<double, kMaxCurvePoints, kMaxThrusts> MC_MaxCompStrain;        // top fibre strain
  TrackedArray2<double, kMaxCurvePoints, kMaxThrusts> MC_OppositeFibreStrain;  // bottom fibre strain
  TrackedArray2<double, kMaxCurvePoints, kMaxThrusts> MC_BarStrain;            // most-tensioned bar
  TrackedArray2<double, kMaxCurvePoints, kMaxThrusts> MC_ReportTable7;         // report column 7
  TrackedArray2<double, kMaxCurvePoints, kMaxThrusts> MC_ReportTable8;         // report column 8
  TrackedArray2<double, kMaxCurvePoints, kMaxThrusts> MC_ReportTable10;        // report columns 10, 12
  TrackedArray2<double, kMaxCurvePoints, kMaxThrusts> MC_ReportTable11;        // report column 11
  TrackedArray2<double, kMaxCurvePoints, kMaxThrusts> MC_ReportTable13;        // report column 13
  TrackedArray2<double, kMaxCurvePoints, kMaxThrusts> MC_ReportTable14;        // report column 14
  TrackedArray2<char, kMaxCurvePoints, kMaxThrusts> MC_Message1;               // run-message letter 1
  TrackedArray2<char, kMaxCurvePoints, kMaxThrusts> MC_Message2;               // run-message letter 2
  TrackedArray2<char, kMaxCurvePoints, kMaxThrusts> MC_Message3;               // run-message letter 3
};

// Stores the enumeration codes of the working record (the entry does it at
// every call; a fresh process holds zeros there until then).
void Set_EI_Enumeration_Codes();

// Brings the working record back to the state the entry leaves it in without
// rebuilding it: the fields from a fresh copy and the enumeration codes, the
// tables over the extent they used.
void Reset_EI_Vars();

TAVRO_RUN_RECORD(EI_Vars_t, EI_Vars)

}  // namespace tavro
