// Echo of the soil and rock layering: one block per layer by its p-y
// criterion, the reach of the profile below the pile tip, the unit-weight
// checks and the summary table. Also makes the layer tops contiguous and
// stores the Hoek-Brown mi of massive-rock layers.
#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>

#include "control/run_data/errors.h"
#include "report/echo.h"
#include "report/rock_types.h"
#include "report_io/report_io.h"

namespace tavro {

namespace {

// Compared with absolute values, so a tiny negative input counts as zero too.
constexpr double kZeroInput = 1e-10;  // an input value this small asks for a default
constexpr double kLiqSandDepthLimitFeet = 19.68503937007874;  // 6 m in feet
constexpr double kLiqSandDepthLimitMeters = 6.0;
// Passed to Record_Warning with its sign reversed.
constexpr int kWarningLiquefiedSandDepth = 354;

std::string Depth_Unit() {
  return U(UnitLabels.c_Unit_Length_Large);
}
std::string Unit_Weight_Unit() {
  return U(UnitLabels.c_Unit_Unit_Weight);
}
std::string Cohesion_Unit() {
  return U(UnitLabels.c_Unit_Stress_Large);
}
std::string Rock_Unit() {
  return U(UnitLabels.c_Unit_Stress);
}
std::string Subgrade_Unit() {
  return U(UnitLabels.c_Unit_Subgrade_Modulus);
}
// Any unit setting other than USCS gets the metric wording.
std::string Blows_Unit() {
  return RunOptions.IUNITS == i_Units_USCS ? "blows/ft" : "blows/0.3 m";
}

// A top/bottom pair of value lines.
void Pair(int layer, std::string_view words, const Array1<double, kMaxLayerPoints>& v,
          const std::string& unit) {
  // Point arrays hold two entries per layer, counted from 1: layer L has its top at 2L - 1 and its
  // bottom at 2L, so layer 3 reads points 5 and 6.
  const std::string w(words);
  Value_Line("   " + w + " at top of layer", v(2 * layer - 1), unit);
  Value_Line("   " + w + " at bottom of layer", v(2 * layer), unit);
}

// The kpy values are stored per layer in separate top and bottom arrays, not as points, so Pair
// cannot print them. Layer_Block also uses this for the initial modulus of weak rock, which is
// held in the same arrays.
void Subgrade_Pair(int layer, std::string_view words, const std::string& unit) {
  const auto& s = SoilProfile;
  const std::string w(words);
  Value_Line("   " + w + " at top of layer", s.kpy_LayerTop(layer), unit);
  Value_Line("   " + w + " at bottom of layer", s.kpy_LayerBottom(layer), unit);
}

// The top point alone decides; a zero at the bottom does not bring up the note.
bool E50_Defaulted(int layer) {
  return std::fabs(SoilProfile.E50_Point(2 * layer - 1)) <= kZeroInput;
}

// The caller chooses the blank line: with empty_after false, a following K_Note line comes
// directly below this one.
void E50_Note(int layer, bool empty_after) {
  if (!E50_Defaulted(layer)) return;
  Report().Line("   NOTE: Default values for Epsilon-50 will be computed for this layer.");
  if (empty_after) Report().Empty();
}

// Both ends must be zero for the note, unlike E50_Note, which looks at the top. A k of 0 at the
// top and 50 at the bottom prints nothing.
void K_Note(int layer) {
  const auto& s = SoilProfile;
  if (std::fabs(s.kpy_LayerTop(layer)) <= kZeroInput &&
      std::fabs(s.kpy_LayerBottom(layer)) <= kZeroInput) {
    Report().Line("   NOTE: Default values for subgrade k will be computed for this layer.");
  }
}

// The depth warning of the liquefied-sand criteria (text A for "Liq Sand", B for "HyLiqSnd").
void Liquefied_Sand_Depth_Warning(int layer, bool hybrid) {
  const int iunits = RunOptions.IUNITS;
  // Layer depths count from the pile top, while the limit applies below the ground surface, so the
  // ground position is taken off first. In feet, a bottom at 25 with the ground at 3 gives 22,
  // which is over 19.685 and warns; a bottom at 22 gives 19 and does not.
  const double d = SoilProfile.XLayerBottom(layer) - PileAnalysisState.XGroundSurface;
  // Stays false for a unit setting that is neither USCS nor SI, so no warning is given then. A
  // depth exactly at the limit does not warn either.
  bool deep = false;
  if (iunits == i_Units_USCS) deep = d > kLiqSandDepthLimitFeet;
  if (iunits == i_Units_SI) deep = d > kLiqSandDepthLimitMeters;
  if (!deep) return;
  if (hybrid) {
    Lines_To_Report({"   Warning: The depth of this layer is deeper than the recommended depth ",
                     "             limit for using the p-y criteria for liquefied sand.", "",
                     "   Please consult the Tavro Technical Manual for additional background ",
                     "   information regarding limitations on the use of the hybrid liquefied ",
                     "   sand model.", ""});
  } else if (iunits == i_Units_USCS) {
    Lines_To_Report(
        {"   Warning : The depth of this layer is deeper than the recommended depth limit ",
         "             for using the p-y criteria for liquefied sand.", "",
         "   Please consult the Tavro Technical Manual for additional background ",
         "   information regarding limitations on the use of the liquefied sand criteria.", ""});
  } else {
    // Same message as the USCS branch with different line breaks.
    Lines_To_Report({"   Warning : The depth of this layer is deeper than the recommended depth ",
                     "             limit for using the p-y criteria for liquefied sand.", "",
                     "   Please consult the Tavro Technical Manual for additional background ",
                     "   information regarding limitations on the use of the liquefied sand ",
                     "   criteria.", ""});
  }
  // Reached after the text is written, so the recorded warning and the printed one go together.
  Record_Warning(-kWarningLiquefiedSandDepth);
}

void Hybrid_Sand_Notes(int layer) {
  const auto& s = SoilProfile;
  const int top = 2 * layer - 1, bottom = 2 * layer;
  // Here both ends must lack a blow count, while the next test needs both to have one, so at most
  // one of these two notes appears. With 10 at the top and 0 at the bottom neither does.
  if (s.SPT_Point(top) <= 0 && s.SPT_Point(bottom) <= 0) {
    Lines_To_Report({"   Note:  Values of zero were input for SPT (N1)60-cs for this sand layer.",
                     "          so values of residual strength and epsilon-50 will be computed ",
                     "          from the correlations documented in the Tavro Technical Manual. ",
                     ""});
  }
  if (s.SPT_Point(top) > 0 && s.SPT_Point(bottom) > 0 && s.ResidualStrength_Point(top) > 0 &&
      s.ResidualStrength_Point(bottom) > 0) {
    Lines_To_Report(
        {"   Note:  Non-zero values were input for both SPT blowcount and residual ",
         "          shear strength. In this case, the input values for residual shear ",
         "          will be used in lieu of the values of SPT blowcount in computation ",
         "          of the hybrid p-y curves for the liquefied sand. ", ""});
  }
  // Independent of the two tests above and based on the top point alone, so this note can follow
  // either of them.
  if (s.E50_Point(top) > 0) {
    Lines_To_Report(
        {"   Note:  Non-zero values were input for epsilon-50. In this case, the input ",
         "          values of epsilon-50 will be used in lieu of SPT blowcount when ",
         "          computing the hybrid p-y curves for liquefied sand. ", ""});
  }
}

// The test type is taken from the layer's top point and governs both printed values. An unknown
// type prints no lines.
void Piedmont_Lines(int layer) {
  const auto& s = SoilProfile;
  switch (SoilLayerIndex.i_FieldTest_Point(2 * layer - 1)) {
    case 1:
      Report().Line("   The type of field test is the Standard Penetration Test (SPT)");
      Pair(layer, "SPT N60", s.SPT_Point, Blows_Unit());
      break;
    case 2:
      Report().Line("   The type of field test is the Cone Penetration Test (CPT)");
      Pair(layer, "Cone tip resistance", s.qc_Point, Rock_Unit());
      break;
    case 3:
      Report().Line("   The type of field test is the Dilatometer Test (DMT)");
      Pair(layer, "Dilatometer modulus", s.DMT_Point, Rock_Unit());
      break;
    case 4:
      Report().Line("   The type of field test is the Pressuremeter Test (DMT)");
      Pair(layer, "Pressuremeter modulus", s.PMT_Point, Rock_Unit());
      break;
    default:
      break;
  }
}

void Massive_Rock_Lines(int layer) {
  const auto& s = SoilProfile;
  const int top = 2 * layer - 1, bottom = 2 * layer;
  const std::string rock = Rock_Unit();
  // Thirteen blanks, the length of "   Option 1: ", so the bottom-of-layer texts line up below the
  // top-of-layer ones.
  const std::string indent(13, ' ');
  Pair(layer, "Uniaxial compressive strength", s.quRock_Point, rock);
  Pair(layer, "Poisson's ratio", s.Poisson_Point, "");
  // The inputs of both options are printed whichever one applies; the choice is stated afterwards.
  Value_Line("   Option 1: Intact rock modulus at top of layer", s.Ei_Point(top), rock);
  Value_Line(indent + "Intact rock modulus at bottom of layer", s.Ei_Point(bottom), rock);
  Value_Line("   Option 1: Geologic Strength Index for layer", s.GSI_Point(top), "");
  Value_Line("   Option 2: Rock mass modulus at top of layer", s.Erm_Point(top), rock);
  Value_Line(indent + "Rock mass modulus at bottom of layer", s.Erm_Point(bottom), rock);
  // The rock mass modulus at the top selects the option for the whole layer: zero or less means it
  // is computed, a positive value means it is used as input.
  if (s.Erm_Point(top) <= 0) {
    Report().Line(
        "   Option 1 will be used to compute values of rock mass modulus for the p-y curve ");
  } else {
    Report().Line(
        "   Option 2 will use the input value of rock mass modulus to compute the p-y curve ");
  }
  // Ends the sentence begun in either branch above.
  Report().Line("            in massive rock.");
  // This is more than printing: it has to run during the layer pass, before the summary table
  // prints the mi index of massive rock.
  Store_Rock_Type_mi(layer);
}

// Takes a curve number, not a layer number; User_PY_Curves passes 2L - 1 for the top curve and 2L
// for the bottom one.
void User_Curve_Table(int curve) {
  const auto& u = UserPYCurves;
  Report().Line("Point                y                     p     ");
  if (RunOptions.IUNITS == i_Units_USCS) {
    Report().Line(" No.              inches                lb/inch  ");
  } else if (RunOptions.IUNITS == i_Units_SI) {
    Report().Line(" No.              meters                  kN/m   ");
  }
  Report().Line("-----          ------------          ------------");
  // Keeps the count between 0 and kMaxUserPYPoints, so a negative count gives an empty table and a
  // large one is cut at the limit instead of reading past the stored points.
  const int n = std::min(std::max(u.i_UserPY_Num_Points(curve), 0), kMaxUserPYPoints);
  for (int j = 1; j <= n; ++j) {
    // A 3-wide number and 12 blanks take 15 characters, matching the 5 dashes and 10 blanks of the
    // rule above; the 12-wide fields then sit below their own dashes.
    Report().Put(Format_Int(j, 3));
    Write_Blanks(12);
    Write_Real_Field(u.UserPY_Y(curve, j), 12);
    Write_Blanks(10);
    Write_Real_Field(u.UserPY_P(curve, j), 12);
    End_Report_Line();
  }
}

// Element 0 of a curve's p values holds the depth of the curve, which the headings print; the
// curve's points start at 1. For layer 3 the curves are 5 and 6.
void User_PY_Curves(int layer) {
  const auto& u = UserPYCurves;
  const std::string unit(UnitLabels.c_Unit_Length_Large.Full());
  Report().Empty(2);
  Report().Line("User-specified p-y curve at top of layer " + Int_Min(layer) +
                " at depth = " + Fixed15_Point(u.UserPY_P(2 * layer - 1, 0), 4) + " " + unit);
  Report().Empty();
  User_Curve_Table(2 * layer - 1);
  Report().Empty();
  Report().Line("User-specified p-y curve at bottom of layer " + Int_Min(layer) +
                " at depth = " + Fixed_Min(u.UserPY_P(2 * layer, 0), 4) + " " + unit);
  Report().Empty();
  User_Curve_Table(2 * layer);
  Report().Empty();
}

// Names a layout of value lines and notes rather than a criterion. Two criteria can share one, as
// kSand and kApiSand do; those that differ in a value line or a note have their own.
enum class Own {
  SoftClay,
  SoftClayJ,
  StiffClayBW,
  StiffClayAW,
  StiffClayAK,
  Sand,
  LiqSand,
  HybridSand,
  WeakRock,
  VuggyLimestone,
  CementedSilt,
  Loess,
  Piedmont,
  ElasticSubgrade,
  UserPY,
  MassiveRock,
};

struct LayerBlock {
  int code;                  // criterion code
  // Begins with a blank because it is joined directly to the layer number. It views a string
  // literal, so the text outlives the table.
  std::string_view heading;  // text after "Layer L"
  Own own;
};

// The block of every criterion with a generator (codes 1 to 17), by code.
constexpr LayerBlock kBlocks[] = {
    {SoilCriterion::kSoftClay, " is soft clay, p-y criteria by Matlock, 1970", Own::SoftClay},
    {SoilCriterion::kSoftClayWithJ,
     " is soft clay with user-defined J, p-y criteria by Matlock, 1970", Own::SoftClayJ},
    {SoilCriterion::kStiffClayFreeWater, " is stiff clay with water-induced erosion",
     Own::StiffClayBW},
    {SoilCriterion::kStiffClayNoFreeWater, " is stiff clay without free water", Own::StiffClayAW},
    {SoilCriterion::kStiffClayWithK, " is stiff clay with user-defined k-value", Own::StiffClayAK},
    {SoilCriterion::kSand, " is sand, p-y criteria by Reese et al., 1974", Own::Sand},
    {SoilCriterion::kApiSand, " is sand, p-y criteria by API RP-2A, 1987", Own::Sand},
    {SoilCriterion::kLiquefiedSand, " is liquefiable sand, by Rollins et al., 2004", Own::LiqSand},
    {SoilCriterion::kHybridLiquefiedSand, " is hybrid liquefied sand, by Franke & Rollins, 2013",
     Own::HybridSand},
    {SoilCriterion::kWeakRock, " is weak rock, p-y criteria by Reese, 1997", Own::WeakRock},
    {SoilCriterion::kVuggyLimestone, " is strong rock (vuggy limestone)", Own::VuggyLimestone},
    {SoilCriterion::kPiedmont, " is Piedmont residual soil", Own::Piedmont},
    {SoilCriterion::kMassiveRock, " is massive rock, p-y criteria by Liang et al., 2009",
     Own::MassiveRock},
    {SoilCriterion::kLoess, " is loess silt", Own::Loess},
    {SoilCriterion::kCementedSilt, " is silt/cemented soil", Own::CementedSilt},
    {SoilCriterion::kElasticSubgrade, " is modelled using an elastic subgrade modulus",
     Own::ElasticSubgrade},
    {SoilCriterion::kUserPY, " is modelled using user-specified p-y curves", Own::UserPY},
};
// Print_Soil_Layers picks a block by position, code - 1, so the rows must stay in code order
// without gaps. A row added or moved out of step would print another criterion's block, and this
// check is there to stop the build first.
static_assert(Holds_Criterion_Codes(kBlocks, 1, kNumPYCriteria));

// Writes in a fixed order: heading, depths and unit weight, the criterion's values, a blank line,
// then its notes. The two switches are separate so that the blank line falls between values and
// notes.
void Layer_Block(int layer, const LayerBlock& b) {
  const auto& s = SoilProfile;
  Report().Line("Layer " + Int_Min(layer) + std::string(b.heading));
  Report().Empty();
  Value_Line("   Distance from top of pile to top of layer", s.XLayerTop(layer), Depth_Unit());
  Value_Line("   Distance from top of pile to bottom of layer", s.XLayerBottom(layer),
             Depth_Unit());
  Pair(layer, "Effective unit weight", s.Gamma_Point, Unit_Weight_Unit());

  // The criterion's own lines.
  switch (b.own) {
    // These two share their value lines but not their notes: the second switch asks for a blank
    // line after the soft clay note and none after the stiff clay one.
    case Own::SoftClay:
    case Own::StiffClayAW:
      Pair(layer, "Undrained cohesion", s.Cu_Point, Cohesion_Unit());
      Pair(layer, "Epsilon-50", s.E50_Point, "");
      break;
    case Own::SoftClayJ:
      Pair(layer, "Undrained cohesion", s.Cu_Point, Cohesion_Unit());
      Pair(layer, "Epsilon-50", s.E50_Point, "");
      Pair(layer, "p-y J factor", s.J_Point, "");
      break;
    case Own::StiffClayBW:
    case Own::StiffClayAK:
      Pair(layer, "Undrained cohesion", s.Cu_Point, Cohesion_Unit());
      Pair(layer, "Epsilon-50", s.E50_Point, "");
      Subgrade_Pair(layer, "Subgrade k", Subgrade_Unit());
      break;
    case Own::Sand:
      Pair(layer, "Friction angle", s.Phi_Point, "deg.");
      Subgrade_Pair(layer, "Subgrade k", Subgrade_Unit());
      break;
    // Prints one strength measure, not both. A nonzero residual strength at either end selects it
    // for the whole layer; the blow counts appear when both ends are zero.
    case Own::HybridSand: {
      const int top = 2 * layer - 1, bottom = 2 * layer;
      if (s.ResidualStrength_Point(top) != 0 || s.ResidualStrength_Point(bottom) != 0) {
        Pair(layer, "Residual Strength", s.ResidualStrength_Point, Cohesion_Unit());
      } else {
        Pair(layer, "SPT (N1)60-cs", s.SPT_Point, Blows_Unit());
      }
      Pair(layer, "Epsilon-50", s.E50_Point, "");
      break;
    }
    case Own::WeakRock:
      // Weak rock and vuggy limestone keep their compressive strength in Cu_Point, so it is
      // printed with the rock stress unit instead of the cohesion unit. Massive rock reads
      // quRock_Point.
      Pair(layer, "Uniaxial compressive strength", s.Cu_Point, Rock_Unit());
      Subgrade_Pair(layer, "Initial modulus of rock", Rock_Unit());
      Pair(layer, "RQD of rock", s.RQD_Point, "%");
      Pair(layer, "k rm of rock", s.krm_Point, "");
      break;
    case Own::VuggyLimestone:
      Pair(layer, "Uniaxial compressive strength", s.Cu_Point, Rock_Unit());
      break;
    case Own::CementedSilt:
      Pair(layer, "Cohesion", s.Cu_Point, Cohesion_Unit());
      Pair(layer, "Friction angle", s.Phi_Point, "deg.");
      Subgrade_Pair(layer, "Subgrade k", Subgrade_Unit());
      break;
    case Own::Loess:
      Pair(layer, "Cone tip resistance", s.qc_Point, Rock_Unit());
      break;
    case Own::Piedmont:
      Piedmont_Lines(layer);
      break;
    case Own::ElasticSubgrade:
      Pair(layer, "Elastic subgrade", s.kElastic_Point, Subgrade_Unit());
      break;
    case Own::MassiveRock:
      Massive_Rock_Lines(layer);
      break;
    // No value lines here. User curves are printed by the second switch, after the blank line.
    case Own::LiqSand:
    case Own::UserPY:
      break;
  }
  Report().Empty();

  // Notes and warnings.
  switch (b.own) {
    case Own::SoftClay:
    case Own::SoftClayJ:
      E50_Note(layer, true);
      break;
    case Own::StiffClayBW:
      E50_Note(layer, true);
      K_Note(layer);
      break;
    case Own::StiffClayAW:
      E50_Note(layer, false);
      break;
    // No blank line is asked for after the Epsilon-50 note, so a note on k follows it directly.
    case Own::StiffClayAK:
    case Own::CementedSilt:
      E50_Note(layer, false);
      K_Note(layer);
      break;
    case Own::Sand:
      K_Note(layer);
      break;
    case Own::LiqSand:
      Liquefied_Sand_Depth_Warning(layer, false);
      break;
    case Own::HybridSand:
      Liquefied_Sand_Depth_Warning(layer, true);
      Hybrid_Sand_Notes(layer);
      break;
    case Own::UserPY:
      User_PY_Curves(layer);
      break;
    default:
      break;
  }
}

}  // namespace

void Print_Soil_Layers() {
  // Not const, because the loop below changes the layer tops in the shared profile.
  auto& s = SoilProfile;
  const int n = s.i_Number_of_Layers;
  // Must come before any access by layer number, since the loop and the summary table use n as
  // their bound without checking it again. Zero layers is accepted: the heading is printed and the
  // loop does nothing.
  if (n < 0 || n > kMaxLayers) {
    Input_Error_Capacity("SOIL LAYERS", "soil layers", n, kMaxLayers);
    return;
  }
  const std::string rule(80, '-');
  Report().Line(rule);
  Report().Line(Tab("", 24) + "Soil and Rock Layering Information");
  Report().Line(rule);
  Report().Empty();
  Report().Line("The soil profile is modelled using " + Int_Min(n) + " layers");
  Report().Empty();

  // The next top is set before that layer is printed, so its block already shows the joined depth.
  // With layer 1 ending at 10, a top of 10.5 given for layer 2 becomes 10. The first top stays as
  // input, and layer < n keeps the write inside the profile.
  for (int layer = 1; layer <= n; ++layer) {
    // Every layer after the first starts at the bottom of the layer above.
    if (layer < n) s.XLayerTop(layer + 1) = s.XLayerBottom(layer);
    // A layer whose criterion has no generator has no block.
    const int code = Layer_Criterion_Code(layer);
    // Also guards the table index below. Such a layer still passes its bottom depth on to the next
    // one.
    if (code >= 1 && code <= kNumPYCriteria) {
      Layer_Block(layer, kBlocks[code - 1]);
      Report().Empty();
    }
  }

  // Both lengths count from the pile top: a lowest bottom at 60 and a PileLength of 50 print 10. A
  // profile that ends above the tip prints a negative number. Without a layer there is no bottom
  // to read.
  if (n >= 1) {
    Report().Line(" (Depth of the lowest soil layer extends " +
                  Fixed15_Point(s.XLayerBottom(n) - PileSections.PileLength, 3) + " " +
                  Depth_Unit() + " below the pile tip)");
    Report().Empty();
  }
  Check_Effective_Unit_Weights();
  // Must follow the loop, because the table prints the joined tops and the mi values set there.
  // Its rows take 56 characters before the first property column, so the narrow report leaves it
  // out.
  if (!OptionFlags.b_PrintNarrowReport) Print_Soil_Property_Summary();
  Report().Empty();
}

}  // namespace tavro
