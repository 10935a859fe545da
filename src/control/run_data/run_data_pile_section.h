// Run data of the pile-section input: the section records, the property
// stations and the pile length, filled by the SECTIONS reader, and the
// built-in strand catalogue.
//
// Reach a section as PileSection(s).Field (s = 1 .. 20); the count and the
// pile length are PileSections.i_Number_of_Sections and PileSections.PileLength.
// Units are those of the input (US customary: lengths in inches except the
// section lengths in feet, stresses in psi; SI: metres, kPa, kN) until the
// one-time conversion of US customary input after the echo.
#pragma once

#include "control/run_data/run_data_registry.h"
#include "control/run_data/run_data_types.h"

namespace tavro {

inline constexpr int kMaxBarPositions = 300;    // bar or strand positions per section
inline constexpr int kMaxStrands = 150;         // strands per section (size list)
inline constexpr int kMaxConcretePoints = 100;  // points of an input concrete curve
inline constexpr int kMaxInputThrusts = 100;    // user bending curves per section
inline constexpr int kMaxInputPoints = 150;     // points of one user bending curve
inline constexpr int kMaxPropStations = 40;     // property stations (two per section)
inline constexpr int kAISCNameLength = 256;     // AISC type and section names

// Section type codes as the SECTIONS block gives them.
inline constexpr int i_SectType_Rectangular = 0;
inline constexpr int i_SectType_DrilledShaft = 1;
inline constexpr int i_SectType_Cased = 2;
inline constexpr int i_SectType_CasedCore = 3;
inline constexpr int i_SectType_SteelPipe = 4;
inline constexpr int i_SectType_PrestressRound = 5;
inline constexpr int i_SectType_PrestressRoundVoid = 6;
inline constexpr int i_SectType_PrestressSquare = 7;
inline constexpr int i_SectType_PrestressSquareVoid = 8;
inline constexpr int i_SectType_PrestressOctagon = 9;
inline constexpr int i_SectType_PrestressOctagonVoid = 10;
inline constexpr int i_SectType_Elastic = 11;
inline constexpr int i_SectType_ElasticPlastic = 12;
inline constexpr int i_SectType_UserCurves = 13;
inline constexpr int i_SectType_Micropile = 14;
inline constexpr int i_SectType_HStrong = 15;
inline constexpr int i_SectType_HWeak = 16;
inline constexpr int i_SectType_AISCStrong = 17;
inline constexpr int i_SectType_AISCWeak = 18;
inline constexpr int kNumSectionTypes = i_SectType_AISCWeak + 1;  // codes 0 .. 18
inline constexpr int i_AISC_Pipe_Code = 12;  // AISC type code of a circular pipe

// The input data of one pile section but its user bending curves.
struct PileSectionValues_t {
  double SectionLength = 0;  // length along the pile (ft or m)
  double ShapeWidth = 0;     // rectangle width; flange width of an H or AISC shape or core
  double ShapeDepth = 0;     // rectangle depth; depth of an H or AISC shape or core
  double SectionDiameter =
      0;  // diameter (round, casing, pipe); side of square/octagon; hole of shape 6
  double CornerChamfer = 0;           // corner chamfer of square prestressed piles
  double XSectionTop = 0;             // distance of the top from the pile head
  double XSectionBottom = 0;          // distance of the bottom from the pile head
  double SteelFy = 0;                 // yield stress of casing, pipe, H or AISC shape (psi or kPa)
  double SteelE = 0;                  // modulus of that steel (psi or kPa)
  double WallThickness = 0;           // wall of casing or pipe
  double CoreDiameter = 0;            // pipe core outside diameter
  double CoreWallThickness = 0;       // pipe core wall
  double VoidDiameter = 0;            // diameter of the void
  double CoreFy = 0;                  // yield stress of the core steel
  double CoreE = 0;                   // modulus of the core steel
  double RebarFy = 0;                 // yield stress of the bars
  double RebarE = 0;                  // modulus of the bars; also the strand modulus (ksi or kPa)
  double BarDiameter = 0;             // bar of a generated layout
  double BarArea = 0;                 // area of one bar of a generated layout
  double CoverThickness = 0;          // clear cover to the longitudinal bars
  double TransverseBarArea = 0;       // area of one transverse bar
  double TransverseBarDiameter = 0;   // transverse bar diameter
  double TransverseBarFy = 0;         // yield stress of the transverse bars
  Array1<double, 3> StrainHardening;  // fsu/fy, strain at onset of hardening, ultimate strain
  double TransverseBarSpacing = 0;    // spacing of the transverse bars
  double StrandFpu = 0;               // ultimate strength of the strands (psi; CFCC SI: kPa)
  double StrandDiameter = 0;          // strand of an automatic layout
  double StrandArea = 0;              // area of one strand of an automatic layout
  double StrandCover = 0;             // clear cover over the strands
  Array1<double, kMaxBarPositions> BarDiam;   // diameter of bar or strand j
  Array1<double, kMaxBarPositions> BarAreas;  // area of bar or strand j
  Array1<double, kMaxBarPositions> BarX;      // x of its centre, origin at the pile centre
  Array1<double, kMaxBarPositions> BarY;      // y of its centre, origin at the pile centre
  double RebarCageOffset = 0;                 // offset of the bar cage, added to the y coordinates
  double ConcreteFc = 0;                      // concrete compressive strength f'c
  double ConcreteFt = 0;                      // given concrete tensile strength
  double AggregateSize = 0;                   // maximum aggregate size
  Array1<double, kMaxConcretePoints> ConcreteStrain;  // given concrete curve, strain
  Array1<double, kMaxConcretePoints> ConcreteStress;  // given concrete curve, stress
  double PrestressForce = 0;                          // initial prestressing force (lb or kN)
  double PrestressLossFraction = 0;                   // fraction of the prestress lost
  double ShapeDepthTop = 0;        // second dimension at the top (depth or pipe wall)
  double ShapeDepthBottom = 0;     // second dimension at the bottom
  double FlangeThickness = 0;      // flange thickness of H and AISC shapes
  double WebThickness = 0;         // web thickness of H and AISC shapes
  double ElasticModulus = 0;       // modulus of an elastic section
  double WidthTop = 0;             // elastic section width at the top
  double WidthBottom = 0;          // elastic section width at the bottom
  double AreaTop = 0;              // area at the top; area of an AISC section
  double AreaBottom = 0;           // area at the bottom
  double InertiaTop = 0;           // moment of inertia at the top; that of an AISC section
  double InertiaBottom = 0;        // moment of inertia at the bottom
  double CoreInertia = 0;          // AISC core moment of inertia
  double CoreArea = 0;             // AISC core area
  double CorePlasticModulus = 0;   // AISC core plastic modulus (kept, not used)
  double PlasticModulusZ = 0;      // plastic section modulus of an AISC section
  double PlasticMomentTop = 0;     // plastic moment at the top (in-lb or kN-m)
  double PlasticMomentBottom = 0;  // plastic moment at the bottom
  double ShearCapacity = 0;        // shear capacity (top value for type 12)
  double ShearCapacityBottom = 0;  // shear capacity at the bottom (type 12)
  Array1<double, kMaxInputThrusts> InputThrust;  // axial thrust of user bending curve t
  double AxialCapacity = 0;                      // nominal axial compressive capacity (lb or kN)
  double TensileCapacity = 0;                    // nominal axial tensile capacity (lb or kN)
  int SectionType = 0;                           // section type code 0-18 (input -13 stored as 13)
  int ElasticShape = 0;                          // elastic shape 1-9
  int CoreKind = 0;                     // 0 pipe, 1 H strong, 2 H weak, 3 AISC strong, 4 AISC weak
  int NumBars = 0;                      // number of bars
  int BarsPerBundle = 0;                // bars in one bundle
  int BarsAlongWidth = 0;               // bundles along the width (rectangular layout)
  int BarsAlongDepth = 0;               // bundles along the depth (rectangular layout)
  int NumBundles = 0;                   // bundles of a generated layout
  int AISC_TypeCode = 0;                // AISC shape kind; 12 a circular pipe
  int ConfinementType = 0;              // 1 hoops, otherwise spiral
  int NumTransverseBars = 0;            // transverse bars at one spacing
  int TransverseBarsWidth = 0;          // transverse bars across the width
  int TransverseBarsDepth = 0;          // transverse bars across the depth
  int NumStrands = 0;                   // number of strands
  int StrandType = 0;                   // catalogue strand type 0-6
  int StrandSizeIndex = 0;              // catalogue size of an automatic layout
  int StrandLayoutCode = 0;             // 0 circle, 1 square variant A, 2 square variant B
  Array1<int, kMaxStrands> StrandSize;  // catalogue size of strand j
  int NumConcretePoints = 0;            // points of the given concrete curve
  int NumInputThrusts = 0;              // user bending curves
  Array1<int, kMaxInputThrusts> NumInputPoints;  // points of curve t
  bool b_AutopositionStrands = false;            // strands positioned automatically
  bool b_FillCoreWithConcrete = false;           // pipe-shaped core filled with concrete
  bool b_InputConcreteCurve = false;             // concrete curve given
  bool b_ShearCapacityGiven = false;             // ShearCapacity > 0
  bool b_InputCurvature = false;          // user curves give curvature against moment (code -13)
  bool b_InputEI = false;                 // user curves give EI against moment (code 13)
  bool b_RebarSameAsAbove = false;        // arrangement line of the bar block
  bool b_Confined = false;                // confinement on
  bool b_StrainHardening = false;         // strain hardening of the longitudinal bars on
  bool b_RebarRectangular = false;        // bars on a rectangle
  bool b_PipeShape = false;               // steel shape of section or core is a circular pipe
  bool b_RebarInCircle = false;           // bars on a circle
  bool b_Tapered = false;                 // elastic section with different top and bottom inertia
  bool b_DefaultTensileStrength = false;  // default concrete tensile strength
  bool b_ComputeElastoPlastic = false;    // compute an elastoplastic moment-curvature curve
  bool b_AdjustSoftening = false;         // adjust softening of the moment-curvature curve
  bool b_BilinearMCurves = false;         // user curves are bilinear (set by the input echo)
  FixedText<kAISCNameLength> AISC_SectionName;  // AISC section name, as read
  FixedText<kAISCNameLength> AISC_TypeName;     // AISC type name, as read
};

// One pile section: its values and its user bending curves (type 13). The
// curve tables keep the extent a read wrote, so blanking a record touches only
// what was used.
struct PileSection_t : PileSectionValues_t {
  TrackedArray2<double, kMaxInputPoints, kMaxInputThrusts> InputEI;  // EI of point j, curve t
  TrackedArray2<double, kMaxInputPoints, kMaxInputThrusts>
      InputMoment;  // moment of point j, curve t
  TrackedArray2<double, kMaxInputPoints, kMaxInputThrusts>
      InputCurvature;  // curvature of point j, curve t

  // Back to the state of a fresh process.
  void Blank() {
    static_cast<PileSectionValues_t&>(*this) = PileSectionValues_t{};
    InputEI.Clear_Used();
    InputMoment.Clear_Used();
    InputCurvature.Clear_Used();
  }
};

// The pile sections of the run.
struct PileSectionSet_t {
  int i_Number_of_Sections = 0;
  double PileLength = 0;                        // pile length (sum of the section lengths)
  // What the pile length, converted, leaves of the sum of the section lengths
  // as read (in twice double precision), while it is PileLength_Of_Lo.
  double PileLength_Lo = 0, PileLength_Of_Lo = 0;
  Array1<PileSection_t, kMaxSections> Section;  // section s = 1 .. 20
};

// Property stations along the pile: station 2s - 1 is the top and 2s the
// bottom of section s.
struct PilePropertyTable_t {
  int i_Num_PileProp_Points = 0;                     // property stations (two per section)
  Array1<double, kMaxPropStations> PileProp_X;       // distance of the station from the pile head
  Array1<double, kMaxPropStations> PileProp_Width;   // pile width or diameter
  Array1<double, kMaxPropStations> PileProp_Depth2;  // second dimension (embedded pole only)
  Array1<double, kMaxPropStations> PileProp_I;       // moment of inertia
  Array1<double, kMaxPropStations> PileProp_E;       // elastic modulus
  Array1<double, kMaxPropStations> PileProp_A;       // cross-sectional area
};

TAVRO_RUN_RECORD(PileSectionSet_t, PileSections)
TAVRO_RUN_RECORD(PilePropertyTable_t, PilePropertyTable)

// Section s of the run (bounds-checked, s = 1 .. 20).
inline PileSection_t& PileSection(int s) {
  return PileSections.Section(s);
}

// Strand catalogue: types 0-6 with their names, sizes and values.
inline constexpr int kNumStrandTypes = 7;
inline constexpr int kMaxStrandSizes = 11;  // sizes 0 .. 10 (CFCC)

// Names of strand types 0-6 as the section report prints them.
inline constexpr const char* StrandTypeName[kNumStrandTypes] = {
    "PCI 250",
    "PCI 270",
    "PCI 300",
    "Smooth 145 ksi bars",
    "Smooth 160 ksi bars",
    "Deformed bars (150-160 ksi)",
    "Cable Fiber Composite Cable (CFCC)"};

// One catalogue entry: diameter and area (in, sq. in; CFCC SI: m, sq. m),
// ultimate strength (psi; CFCC SI: kPa), modulus (ksi or kPa).
struct StrandEntry {
  double Diameter;
  double Area;
  double Fpu;
  double Modulus;
};

// Catalogue entry of (type, size) for the unit system (SI when b_SI), or
// nullptr when the type or size is outside the catalogue.
const StrandEntry* Strand_Catalogue_Entry(int strand_type, int size_index, bool b_SI);

}  // namespace tavro
