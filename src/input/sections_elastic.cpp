// Elastic (type 11) and elastic-plastic (type 12) sections by their elastic
// shape, and the elastoplastic option line of the other section types.
#include <string>

#include "control/run_data/errors.h"
#include "input/sections_readers.h"

namespace tavro {

namespace {

constexpr int kMinElasticShape = 1;
constexpr int kMaxElasticShape = 9;

// What a line of an elastic shape holds.
enum class ElasticLine {
  Moments,    // type 12: plastic moment at top and bottom (two lines)
  MomentTop,  // type 12: one plastic moment, copied to the bottom
  WidthTop,
  WidthBottom,
  DepthTop,
  DepthBottom,
  Flange,
  Web,
  AreaTop,
  AreaBottom,
  InertiaTop,
  InertiaBottom,
  HoleDiameter,  // the drilled hole of an embedded pole
  AISC,          // AISC type code, unused integer, type and section names, dimensions
  End,
};

using L = ElasticLine;
constexpr ElasticLine kShapeLines[kMaxElasticShape + 1][10] = {
    {L::End},
    // 1 rectangle
    {L::Moments, L::WidthTop, L::WidthBottom, L::DepthTop, L::DepthBottom, L::AreaTop,
     L::AreaBottom, L::InertiaTop, L::InertiaBottom, L::End},
    // 2 solid circle
    {L::Moments, L::WidthTop, L::WidthBottom, L::AreaTop, L::AreaBottom, L::InertiaTop,
     L::InertiaBottom, L::End},
    // 3 circular pipe (wall thickness as the second dimension)
    {L::Moments, L::WidthTop, L::WidthBottom, L::DepthTop, L::DepthBottom, L::AreaTop,
     L::AreaBottom, L::InertiaTop, L::InertiaBottom, L::End},
    // 4, 5 H-piles
    {L::MomentTop, L::WidthTop, L::DepthTop, L::Flange, L::Web, L::AreaTop, L::InertiaTop, L::End},
    {L::MomentTop, L::WidthTop, L::DepthTop, L::Flange, L::Web, L::AreaTop, L::InertiaTop, L::End},
    // 6 embedded pole
    {L::Moments, L::WidthTop, L::WidthBottom, L::AreaTop, L::AreaBottom, L::InertiaTop,
     L::InertiaBottom, L::HoleDiameter, L::End},
    // 7, 8 AISC sections
    {L::MomentTop, L::AISC, L::AreaTop, L::InertiaTop, L::End},
    {L::MomentTop, L::AISC, L::AreaTop, L::InertiaTop, L::End},
    // 9 general section
    {L::Moments, L::WidthTop, L::WidthBottom, L::AreaTop, L::AreaBottom, L::InertiaTop,
     L::InertiaBottom, L::End},
};

// Shapes whose inertia may vary along the section.
bool Shape_May_Taper(int shape) {
  return shape == 1 || shape == 2 || shape == 3 || shape == 6;
}
// Shapes that give the inertia at the top only.
bool Shape_Top_Only(int shape) {
  return shape == 4 || shape == 5 || shape == 7 || shape == 8;
}

bool Positive(double v, std::string_view what) {
  return v > 0 || Value_Refused(what, v);
}

bool Read_AISC_Lines(PileSection_t& p) {
  int unused = 0;
  if (!Read_Int_Line(p.AISC_TypeCode) || !Read_Int_Line(unused)) return false;
  KeywordLine text;
  if (!Read_Text_Line(text)) return false;
  p.AISC_TypeName.Set(text.Full());
  if (!Read_Text_Line(text)) return false;
  p.AISC_SectionName.Set(text.Full());
  if (p.AISC_TypeCode == i_AISC_Pipe_Code) {  // pipe diameter and wall thickness
    if (!Read_Real_Line(p.WidthTop, kSI_Length) || !Read_Real_Line(p.ShapeDepthTop, kSI_Length)) {
      return false;
    }
    p.ShapeDepthBottom = p.ShapeDepthTop;
    return true;
  }
  return Read_Real_Line(p.WidthTop, kSI_Length) && Read_Real_Line(p.ShapeDepthTop, kSI_Length) &&
         Read_Real_Line(p.FlangeThickness, kSI_Length) &&
         Read_Real_Line(p.WebThickness, kSI_Length);
}

bool Read_Shape_Line(PileSection_t& p, ElasticLine line, bool plastic) {
  switch (line) {
    case L::Moments:
      if (!plastic) return true;
      return Read_Real_Line(p.PlasticMomentTop) &&
             Positive(p.PlasticMomentTop, "the plastic moment at the top") &&
             Read_Real_Line(p.PlasticMomentBottom) &&
             Positive(p.PlasticMomentBottom, "the plastic moment at the bottom");
    case L::MomentTop:
      if (!plastic) return true;
      if (!Read_Real_Line(p.PlasticMomentTop) ||
          !Positive(p.PlasticMomentTop, "the plastic moment")) {
        return false;
      }
      p.PlasticMomentBottom = p.PlasticMomentTop;
      return true;
    case L::WidthTop:
      return Read_Real_Line(p.WidthTop, kSI_Length);
    case L::WidthBottom:
      return Read_Real_Line(p.WidthBottom, kSI_Length);
    case L::DepthTop:
      return Read_Real_Line(p.ShapeDepthTop, kSI_Length);
    case L::DepthBottom:
      return Read_Real_Line(p.ShapeDepthBottom, kSI_Length);
    case L::Flange:
      return Read_Real_Line(p.FlangeThickness, kSI_Length);
    case L::Web:
      return Read_Real_Line(p.WebThickness, kSI_Length);
    case L::AreaTop:
      return Read_Real_Line(p.AreaTop, kSI_Area) && Positive(p.AreaTop, "the area at the top");
    case L::AreaBottom:
      return Read_Real_Line(p.AreaBottom, kSI_Area) &&
             Positive(p.AreaBottom, "the area at the bottom");
    case L::InertiaTop:
      return Read_Real_Line(p.InertiaTop, kSI_Inertia) &&
             Positive(p.InertiaTop, "the moment of inertia at the top");
    case L::InertiaBottom:
      return Read_Real_Line(p.InertiaBottom, kSI_Inertia) &&
             Positive(p.InertiaBottom, "the moment of inertia at the bottom");
    case L::HoleDiameter:
      return Read_Real_Line(p.SectionDiameter, kSI_Length);
    case L::AISC:
      return Read_AISC_Lines(p);
    case L::End:
      break;
  }
  return true;
}

// Shape, modulus and shape lines; the inertia and modulus stations.
void Read_Elastic_Shape(bool plastic) {
  PileSection_t& p = Current_Section();
  if (!Read_Int_Line(p.ElasticShape)) return;
  const int shape = p.ElasticShape;
  if (shape < kMinElasticShape || shape > kMaxElasticShape) {
    Value_Refused("the elastic shape code", shape);
    return;
  }
  if (!Read_Real_Line(p.ElasticModulus) || !Positive(p.ElasticModulus, "the elastic modulus")) {
    return;
  }
  for (ElasticLine line : kShapeLines[shape]) {
    if (line == L::End) break;
    if (!Read_Shape_Line(p, line, plastic)) return;
  }
  // The H and AISC H shapes place the fibre of their stresses and meet the
  // soil by their dimensions, which must describe an H.
  const bool h_shape = shape == 4 || shape == 5 ||
                       ((shape == 7 || shape == 8) && p.AISC_TypeCode != i_AISC_Pipe_Code);
  if (h_shape && !H_Shape_Valid(p.WidthTop, p.ShapeDepthTop, p.FlangeThickness, p.WebThickness)) {
    return;
  }
  if (Shape_Top_Only(shape)) p.InertiaBottom = p.InertiaTop;

  const int s = RunState.i_Current_Section;
  PilePropertyTable_t& t = PilePropertyTable;
  t.PileProp_I(2 * s - 1) = p.InertiaTop;
  t.PileProp_I(2 * s) = p.InertiaBottom;
  t.PileProp_E(2 * s - 1) = p.ElasticModulus;
  t.PileProp_E(2 * s) = p.ElasticModulus;
  if (shape == 6) {
    t.PileProp_Depth2(2 * s - 1) = p.WidthTop;
    t.PileProp_Depth2(2 * s) = p.WidthBottom;
  }
  p.b_Tapered = Shape_May_Taper(shape) && p.InertiaTop != p.InertiaBottom;
}

}  // namespace

void Read_Elastic_Section() {
  Progress_Line("Reading elastic section properties for Section ");
  Read_Elastic_Shape(false);
}

void Read_ElasPlas_Section() {
  Progress_Line("Reading elastic-plastic section properties for Section ");
  Read_Elastic_Shape(true);
}

void Read_ElastoPlastic_Option() {
  Progress_Line("Reading elastoplastic property data for Section ");
  KeywordLine line;
  if (!Read_Block_Keyword(line)) return;
  PileSection_t& p = Current_Section();
  if (line == "Do not Compute ElastoPlastic Moment Curvature") {
    p.b_ComputeElastoPlastic = false;
  } else if (line == "Compute ElastoPlastic Moment Curvature") {
    p.b_ComputeElastoPlastic = true;
  } else {
    Input_Error_95("elastoplastic");
  }
}

}  // namespace tavro
