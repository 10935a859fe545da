// Description of an elastic pile section, and of an elastic pile with a
// specified moment capacity, by the shape of its cross-section.
#include <string>
#include <string_view>

#include "report/echo.h"
#include "report/pile_section_lines.h"
#include "report_io/report_io.h"

namespace tavro {

namespace {

// Values are printed through a catalogue: each row of kLines ties a label to a Field, which
// Value_Of turns into a number, and to a UnitKind, which Unit_Of turns into text. The kind stays
// symbolic because the unit labels are looked up in UnitLabels while the report is being written,
// whereas kLines is a compile-time constant.
enum class UnitKind {
  LargeLength,
  Length,
  Area,
  Inertia,
  Stress,
  Moment,
  Stiffness,
  Force,
  PoleModulus
};

// Names a quantity apart from its label, since several labels share one Field: "Width of top of
// section", "Flange Width" and "Diameter of pole at top of section" all read WidthTop. A new
// enumerator also needs a case in Value_Of, otherwise its lines show 0.
enum class Field {
  SectionLength,
  WidthTop,
  WidthBottom,
  DepthTop,
  DepthBottom,
  HoleDiameter,
  FlangeThickness,
  WebThickness,
  AreaTop,
  AreaBottom,
  InertiaTop,
  InertiaBottom,
  Modulus,
  PlasticTop,
  PlasticBottom,
  EITop,
  EIBottom,
};

// The label is both the search key used by Line and the text that is printed, so rewording it here
// means rewording it in Print_Elastic_Section as well.
struct LineDef {
  std::string_view label;
  Field field;
  UnitKind unit;
};

// The line catalogue: label, value and unit of every value line.
constexpr LineDef kLines[] = {
    {"Length of section", Field::SectionLength, UnitKind::LargeLength},
    {"Width of top of section", Field::WidthTop, UnitKind::Length},
    {"Diameter of pole at top of section", Field::WidthTop, UnitKind::Length},
    {"Flange Width", Field::WidthTop, UnitKind::Length},
    {"Width of section", Field::WidthTop, UnitKind::Length},
    {"Width of bottom of section", Field::WidthBottom, UnitKind::Length},
    {"Diameter of pole at bottom of section", Field::WidthBottom, UnitKind::Length},
    {"Top Section Depth", Field::DepthTop, UnitKind::Length},
    {"Wall Thickness at Top", Field::DepthTop, UnitKind::Length},
    {"Section Depth", Field::DepthTop, UnitKind::Length},
    {"Wall Thickness", Field::DepthTop, UnitKind::Length},
    {"Bottom Section Depth", Field::DepthBottom, UnitKind::Length},
    {"Wall Thickness at Bottom", Field::DepthBottom, UnitKind::Length},
    {"Diameter of drilled hole", Field::HoleDiameter, UnitKind::Length},
    {"Flange Thickness", Field::FlangeThickness, UnitKind::Length},
    {"Web Thickness", Field::WebThickness, UnitKind::Length},
    {"Top Area", Field::AreaTop, UnitKind::Area},
    {"Section Area", Field::AreaTop, UnitKind::Area},
    {"Area of pole at top of section", Field::AreaTop, UnitKind::Area},
    {"Bottom Area", Field::AreaBottom, UnitKind::Area},
    {"Area of pole area at bottom of section", Field::AreaBottom, UnitKind::Area},
    {"Moment of Inertia at Top", Field::InertiaTop, UnitKind::Inertia},
    {"Moment of Inertia", Field::InertiaTop, UnitKind::Inertia},
    {"Moment of inertia of pole at top of section", Field::InertiaTop, UnitKind::Inertia},
    {"Moment of Inertia at Bottom", Field::InertiaBottom, UnitKind::Inertia},
    {"Moment of inertia of pole at bottom of section", Field::InertiaBottom, UnitKind::Inertia},
    {"Elastic Modulus", Field::Modulus, UnitKind::Stress},
    {"Elastic modulus of pole", Field::Modulus, UnitKind::PoleModulus},
    {"Plastic Moment Capacity at Top", Field::PlasticTop, UnitKind::Moment},
    {"Plastic Moment Capacity", Field::PlasticTop, UnitKind::Moment},
    {"Plastic moment capacity at top of section", Field::PlasticTop, UnitKind::Moment},
    {"Plastic Moment Capacity at Bottom", Field::PlasticBottom, UnitKind::Moment},
    {"Plastic moment capacity at bottom of section", Field::PlasticBottom, UnitKind::Moment},
    {"Top Elastic Bending Stiffness", Field::EITop, UnitKind::Stiffness},
    {"Elastic Bending Stiffness", Field::EITop, UnitKind::Stiffness},
    {"Computed EI at top of section", Field::EITop, UnitKind::Stiffness},
    {"Bot Elastic Bending Stiffness", Field::EIBottom, UnitKind::Stiffness},
    {"Computed EI at bottom of section", Field::EIBottom, UnitKind::Stiffness},
};

// Maps a Field to the section's number. Most cases are plain reads; the two stiffness fields are
// products worked out here, so they follow the inertia and modulus currently held in the section.
double Value_Of(const PileSection_t& s, Field f) {
  switch (f) {
    case Field::SectionLength:
      return s.SectionLength;
    case Field::WidthTop:
      return s.WidthTop;
    case Field::WidthBottom:
      return s.WidthBottom;
    case Field::DepthTop:
      // ShapeDepthTop serves two meanings: the catalogue prints it as a section depth for solid
      // and flanged shapes and as a wall thickness for pipes.
      return s.ShapeDepthTop;
    case Field::DepthBottom:
      return s.ShapeDepthBottom;
    case Field::HoleDiameter:
      return s.SectionDiameter;
    case Field::FlangeThickness:
      return s.FlangeThickness;
    case Field::WebThickness:
      return s.WebThickness;
    case Field::AreaTop:
      return s.AreaTop;
    case Field::AreaBottom:
      return s.AreaBottom;
    case Field::InertiaTop:
      return s.InertiaTop;
    case Field::InertiaBottom:
      return s.InertiaBottom;
    case Field::Modulus:
      return s.ElasticModulus;
    case Field::PlasticTop:
      return s.PlasticMomentTop;
    case Field::PlasticBottom:
      return s.PlasticMomentBottom;
    case Field::EITop:
      // EI is not stored but is the product of inertia and modulus. An inertia of 100 with a
      // modulus of 29000 gives 2900000.
      return s.InertiaTop * s.ElasticModulus;
    case Field::EIBottom:
      return s.InertiaBottom * s.ElasticModulus;
  }
  return 0;
}

// Builds compound units from the length and force labels, so they follow the unit system of the
// run. With "in" and "lbs", Area gives "sq. in", Inertia "in^4" and Stiffness "lbs-in^2". The
// type12 flag matters only for PoleModulus.
std::string Unit_Of(UnitKind k, bool type12) {
  const auto& u = UnitLabels;
  const std::string len = U(u.c_Unit_Length);
  const std::string force = U(u.c_Unit_Force);
  switch (k) {
    case UnitKind::LargeLength:
      return U(u.c_Unit_Length_Large);
    case UnitKind::Length:
      return len;
    case UnitKind::Area:
      return "sq. " + len;
    case UnitKind::Inertia:
      return len + "^4";
    case UnitKind::Stress:
      return U(u.c_Unit_Stress);
    case UnitKind::Moment:
      return U(u.c_Unit_Moment);
    case UnitKind::Stiffness:
      return force + "-" + len + "^2";
    case UnitKind::Force:
      return force;
    case UnitKind::PoleModulus:
      // The pole modulus uses the configured stress label when the section has a specified moment
      // capacity. Otherwise the unit is spelled out from force and length, for example "lbs/in^2".
      return type12 ? U(u.c_Unit_Stress) : force + "/" + len + "^2";
  }
  return {};
}

// Finds the catalogue row by exact, case-sensitive match and prints the first hit. A label without
// a row prints nothing and reports nothing, so a typing error makes a line vanish. "Moment of
// Inertia at Top" and "Moment of inertia of pole at top of section" differ in case as well as
// wording.
void Line(const PileSection_t& s, std::string_view label) {
  for (const LineDef& d : kLines) {
    if (d.label == label) {
      Value_Line("   " + std::string(label), Value_Of(s, d.field),
                 Unit_Of(d.unit, s.SectionType == i_SectType_ElasticPlastic));
      return;
    }
  }
}

// The order of the list is the order of the lines in the report; the order of kLines has no effect
// on it.
void Lines(const PileSection_t& s, std::initializer_list<std::string_view> labels) {
  for (std::string_view l : labels) Line(s, l);
}

// One shape has two texts because wording and spacing can differ between the plain elastic section
// and the one with a moment capacity. The equals sign and the padding are part of the printed
// text.
struct ShapeText {
  const char* type11;
  const char* type12;
};

// Indexed by shape number minus one: shape 1 takes entry 0 and shape 9 takes entry 8. The rows
// must therefore stay in shape order, matching the switches in Print_Elastic_Section.
constexpr ShapeText kShapeTexts[9] = {
    {"=     rectangular", "=     rectangular"},
    {"=   Circular Pile", "=        Circular"},
    {"=   Circular Pipe", "=   Circular Pipe"},
    {"= Strong H-Pile", "=   Strong H-Pile"},
    {"=   Weak H-Pile", "=     Weak H-Pile"},
    {"= Embedded Pole", "=   Embedded Pole"},
    {"= Strong AISC Section Pile", "= Strong AISC Section Pile"},
    {"=   Weak AISC Section Pile", "=   Weak AISC Section Pile"},
    {"=   General Section", "=        General Section"},
};

// Compared with AISC_TypeCode only. It has nothing to do with the type12 flag, which comes from
// SectionType.
constexpr int kAISCPipeTypeCode = 12;

}  // namespace

// Works on the current section, so that section must be selected before the call. The heading
// comes first, then the shape with its dimensions, then the extra capacity lines if the section is
// elastic-plastic.
void Print_Elastic_Section() {
  const PileSection_t& s = Current_Pile_Section();
  const bool type12 = s.SectionType == i_SectType_ElasticPlastic;
  const int shape = s.ElasticShape;
  Report().Line(
      "   Section " + Int_Min(RunState.i_Current_Section) +
      (type12 ? " is an elastic pile with a specified moment capacity" : " is an elastic pile"));
  // Guards the kShapeTexts index. A shape outside 1 to 9 loses the shape line and the dimensions,
  // but the heading above and the shear capacities below are still printed.
  if (shape >= 1 && shape <= 9) {
    // Only a plain elastic rectangular section gets the lower-case "shape"; the other combinations
    // use "Shape".
    const char* label =
        (!type12 && shape == 1) ? "   Cross-sectional shape" : "   Cross-sectional Shape";
    Report().Line(Tab(label, 56) +
                  (type12 ? kShapeTexts[shape - 1].type12 : kShapeTexts[shape - 1].type11));
    switch (shape) {
      case 1:
        Lines(s, {"Length of section", "Width of top of section", "Width of bottom of section",
                  "Top Section Depth", "Bottom Section Depth", "Top Area", "Bottom Area",
                  "Moment of Inertia at Top", "Moment of Inertia at Bottom", "Elastic Modulus"});
        break;
      case 2:
      case 9:
        Lines(s, {"Length of section", "Width of top of section", "Width of bottom of section",
                  "Top Area", "Bottom Area", "Moment of Inertia at Top",
                  "Moment of Inertia at Bottom", "Elastic Modulus"});
        break;
      // The pipe prints the same two depth fields as the rectangle, but under the wall thickness
      // labels.
      case 3:
        Lines(s, {"Length of section", "Width of top of section", "Width of bottom of section",
                  "Wall Thickness at Top", "Wall Thickness at Bottom", "Top Area", "Bottom Area",
                  "Moment of Inertia at Top", "Moment of Inertia at Bottom", "Elastic Modulus"});
        break;
      // Both H-pile orientations print one value per property, and the catalogue takes these from
      // the top-of-section fields.
      case 4:
      case 5:
        Lines(s, {"Length of section", "Flange Width", "Section Depth", "Flange Thickness",
                  "Web Thickness", "Section Area", "Moment of Inertia", "Elastic Modulus"});
        break;
      // The pole has its own labels and already prints its computed EI here for both section
      // types, which is why the capacity block below adds no stiffness lines for shape 6.
      case 6:
        Lines(s, {"Length of section", "Diameter of drilled hole",
                  "Diameter of pole at top of section", "Diameter of pole at bottom of section",
                  "Area of pole at top of section", "Area of pole area at bottom of section",
                  "Moment of inertia of pole at top of section",
                  "Moment of inertia of pole at bottom of section", "Elastic modulus of pole",
                  "Computed EI at top of section", "Computed EI at bottom of section"});
        break;
      case 7:
      case 8:
        Line(s, "Length of section");
        // Type and name are text, so they go straight to Value_Line; the catalogue handles numbers
        // only.
        Value_Line("   AISC Section Type", s.AISC_TypeName.Full());
        Value_Line("   AISC Section Name", s.AISC_SectionName.Full());
        // A pipe has no flange or web, so the same width and depth fields appear as "Width of
        // section" and "Wall Thickness" instead.
        if (s.AISC_TypeCode == kAISCPipeTypeCode) {
          Lines(s, {"Width of section", "Wall Thickness"});
        } else {
          Lines(s, {"Flange Width", "Section Depth", "Flange Thickness", "Web Thickness"});
        }
        Lines(s, {"Section Area", "Moment of Inertia", "Elastic Modulus"});
        break;
      default:
        break;
    }
    // Repeats the switch on shape so that the capacities follow the complete list of dimensions. A
    // new shape needs a case in both switches.
    if (type12) {
      switch (shape) {
        case 1:
        case 2:
        case 3:
        case 9:
          Lines(s, {"Plastic Moment Capacity at Top", "Plastic Moment Capacity at Bottom",
                    "Top Elastic Bending Stiffness", "Bot Elastic Bending Stiffness"});
          break;
        case 4:
        case 5:
          Lines(s, {"Plastic Moment Capacity", "Top Elastic Bending Stiffness",
                    "Bot Elastic Bending Stiffness"});
          break;
        case 7:
        case 8:
          Lines(s, {"Plastic Moment Capacity", "Elastic Bending Stiffness"});
          break;
        case 6:
          Lines(s, {"Plastic moment capacity at top of section",
                    "Plastic moment capacity at bottom of section"});
          break;
        default:
          break;
      }
    }
  }
  // Stands outside the shape test, so these two lines appear for an elastic-plastic section
  // whatever its shape number.
  if (type12) {
    // The top capacity decides for both lines: when it is zero or negative, the bottom line shows
    // 0.0 too, even if ShearCapacityBottom holds a number.
    const bool given = s.ShearCapacity > 0;
    const std::string force = U(UnitLabels.c_Unit_Force);
    Value_Line("   Shear Capacity at top of section", given ? s.ShearCapacity : 0.0, force);
    Value_Line("   Shear Capacity at bottom of section", given ? s.ShearCapacityBottom : 0.0,
               force);
  }
}

}  // namespace tavro
