// Echo of the pile's structural properties and geometry: section count and
// length, the pile diameter against depth, and a description of every section.
#include <algorithm>
#include <cmath>
#include <string>

#include "control/run_data/error_catalogue.h"
#include "control/run_data/errors.h"
#include "report/echo.h"
#include "report/pile_section_lines.h"
#include "report_io/report_io.h"
#include "report_io/unit_factors.h"

namespace tavro {

namespace {

// The number comes from RunState and not from the section passed to Describe_Section, so the
// current section has to be set before any description is printed.
void Description(const std::string& text) {
  Report().Line("   Section " + Int_Min(RunState.i_Current_Section) + text);
}

// Cross-section dimensions use the small length unit, whereas Length_Line uses the large one. The
// three blanks indent the label under its section heading.
void Dimension_Line(const char* label, double value) {
  Value_Line(std::string("   ") + label, value, U(UnitLabels.c_Unit_Length));
}

// One case per section type writes the description, the length, the dimensions that matter for the
// shape and mostly the shear capacity. SectionDiameter is printed as a diameter for round shapes
// and as a width for square and octagonal ones, so its label has to be chosen case by case.
void Describe_Section(const PileSection_t& s) {
  switch (s.SectionType) {
    case i_SectType_Rectangular:
      Description(" is a rectangular concrete pile");
      Length_Line(s);
      Shear_Line(s);
      break;
    case i_SectType_DrilledShaft:
      Description(" is a round drilled shaft, bored pile, or CIDH pile");
      Length_Line(s);
      Dimension_Line("Shaft Diameter", s.SectionDiameter);
      Shear_Line(s);
      break;
    case i_SectType_Cased:
      Description(" is a drilled shaft with permanent casing");
      Length_Line(s);
      Dimension_Line("Casing outside diameter", s.SectionDiameter);
      Shear_Line(s);
      break;
    case i_SectType_CasedCore:
      // CoreKind 0 is a pipe core, 1 and 2 are H sections, and 3 and 4 are AISC sections.
      if (s.CoreKind == 0) {
        Description(" is a drilled shaft with casing and pipe core");
      } else if (s.CoreKind == 1 || s.CoreKind == 2) {
        Description(" is a drilled shaft with casing and H section core/insert");
      } else if (s.CoreKind == 3 || s.CoreKind == 4) {
        Description(" is a drilled shaft with casing and AISC section core/insert");
      }
      Length_Line(s);
      Dimension_Line("Section Diameter", s.SectionDiameter);
      Shear_Line(s);
      // Only the AISC kinds are identified by a type and a section name, so these two lines use
      // the same test as the AISC description above.
      if (s.CoreKind == 3 || s.CoreKind == 4) {
        Value_Line("   Core/Insert AISC Section Type", s.AISC_TypeName.Full());
        Value_Line("   Core/Insert AISC Section Name", s.AISC_SectionName.Full());
      }
      break;
    case i_SectType_SteelPipe:
      Description(" is a steel pipe pile");
      Length_Line(s);
      Dimension_Line("Pile diameter", s.SectionDiameter);
      Shear_Line(s);
      break;
    case i_SectType_PrestressRound:
      Description(" is a round prestressed concrete pile");
      Length_Line(s);
      Dimension_Line("Pile Diameter", s.SectionDiameter);
      Shear_Line(s);
      break;
    case i_SectType_PrestressRoundVoid:
      Description(" is a circular prestressed concrete pile with void");
      Length_Line(s);
      Dimension_Line("Pile Diameter", s.SectionDiameter);
      Dimension_Line("Void Diameter", s.VoidDiameter);
      Shear_Line(s);
      break;
    case i_SectType_PrestressSquare:
      Description(" is a square prestressed concrete pile");
      Length_Line(s);
      Dimension_Line("Pile Width", s.SectionDiameter);
      Dimension_Line("Corner Chamfer", s.CornerChamfer);
      Shear_Line(s);
      break;
    case i_SectType_PrestressSquareVoid:
      Description(" is a square prestressed concrete pile with void");
      Length_Line(s);
      Dimension_Line("Pile Width", s.SectionDiameter);
      Dimension_Line("Void Diameter", s.VoidDiameter);
      Dimension_Line("Corner Chamfer", s.CornerChamfer);
      Shear_Line(s);
      break;
    case i_SectType_PrestressOctagon:
      Description(" is an octagonal prestressed concrete pile");
      Length_Line(s);
      Dimension_Line("Pile Width", s.SectionDiameter);
      Shear_Line(s);
      break;
    case i_SectType_PrestressOctagonVoid:
      Description(" is an octagonal prestressed concrete pile with void");
      Length_Line(s);
      Dimension_Line("Pile Width", s.SectionDiameter);
      Dimension_Line("Void Diameter", s.VoidDiameter);
      Shear_Line(s);
      break;
    case i_SectType_Elastic:
    case i_SectType_ElasticPlastic:
      // Elastic and user-curve sections are handed to their own routines, which receive no section
      // argument, unlike Length_Line and Shear_Line.
      Print_Elastic_Section();
      break;
    case i_SectType_UserCurves:
      Print_User_Bending_Section();
      break;
    case i_SectType_Micropile:
      // A micropile is announced by a label with the equals sign at column 56 instead of a
      // sentence, and no shear capacity is listed for it.
      Report().Line(Tab("   Section type", 56) + "= Micropile");
      Length_Line(s);
      Dimension_Line("Section Width", s.SectionDiameter);
      break;
    case i_SectType_HStrong:
      Description(" is a H strong axis steel pile");
      Length_Line(s);
      // The width reported depends on the bending axis: ShapeWidth for the strong axis here,
      // ShapeDepth for the weak axis in the next case.
      Dimension_Line("Pile width", s.ShapeWidth);
      Shear_Line(s);
      break;
    case i_SectType_HWeak:
      Description(" is a H weak axis steel pile");
      Length_Line(s);
      Dimension_Line("Pile width", s.ShapeDepth);
      Shear_Line(s);
      break;
    case i_SectType_AISCStrong:
    case i_SectType_AISCWeak: {
      // The pipe test comes before the axis test because a pipe is described without an axis and
      // by one diameter, whichever of the two section types was chosen.
      const bool pipe = s.AISC_TypeCode == i_AISC_Pipe_Code;
      if (pipe) {
        Description(" is a AISC pipe steel pile");
      } else if (s.SectionType == i_SectType_AISCStrong) {
        Description(" is a AISC strong axis steel pile");
      } else {
        Description(" is a AISC weak axis steel pile");
      }
      Length_Line(s);
      Value_Line("   AISC Section Type", s.AISC_TypeName.Full());
      Value_Line("   AISC Section Name", s.AISC_SectionName.Full());
      if (pipe) {
        Dimension_Line("Pile diameter", s.SectionDiameter);
      } else {
        // The same rule as for the H piles applies: ShapeWidth for the strong axis, ShapeDepth for
        // the weak one.
        Dimension_Line("Pile width",
                       s.SectionType == i_SectType_AISCStrong ? s.ShapeWidth : s.ShapeDepth);
      }
      Shear_Line(s);
      break;
    }
    // A section type not listed above adds nothing under its section heading.
    default:
      break;
  }
}

}  // namespace

void Length_Line(const PileSection_t& s) {
  Value_Line("   Length of section", s.SectionLength, U(UnitLabels.c_Unit_Length_Large));
}

void Shear_Line(const PileSection_t& s) {
  // A capacity that is zero, negative or NaN is shown as 0.0, since only a value above 0 passes
  // the test. The stored value is not changed.
  Value_Line("   Shear capacity of section", s.ShearCapacity > 0 ? s.ShearCapacity : 0.0,
             U(UnitLabels.c_Unit_Force));
}

// General figures come first, then the diameter table, then one block per section. The errors are
// raised only after the tables, so the report shows the input they refer to.
// RunState.i_Current_Section is changed on the way and is not restored to its earlier value.
void Print_Pile_Sections() {
  const auto& table = PilePropertyTable;
  const int iunits = RunOptions.IUNITS;
  const int points = table.i_Num_PileProp_Points;
  // rows limits every access to the property table, in the printing loop and in the width check at
  // the end; a negative number of points gives no rows.
  const int rows = std::clamp(points, 0, kMaxPropStations);

  Print_Section_Heading("Pile Structural Properties and Geometry");
  Value_Int("   Number of pile sections defined", PileSections.i_Number_of_Sections);
  Report().Line(Value_Label("   Total length of pile") + Fixed(PileSections.PileLength, 12, 3) +
                " " + std::string(UnitLabels.c_Unit_Length_Large.Full()));
  Report().Line(Value_Label("   Depth of ground surface below top of pile") +
                Fixed(PileAnalysisState.XGroundSurface, 12, 4) + " " +
                U(UnitLabels.c_Unit_Length_Large));
  Report().Empty();
  Report().Line("Pile diameters used for p-y curve computations are defined using " +
                Int_Min(points) + " points.");
  Report().Empty();
  Report().Line("p-y curves are computed using pile diameter values interpolated with depth over ");
  Report().Line("the length of the pile. A summary of values of pile diameter vs. depth follows.");
  Report().Empty();
  Report().Line("            Depth Below           Pile    ");
  Report().Line("Point        Pile Head          Diameter  ");
  if (iunits == i_Units_USCS) {
    Report().Line(" No.            feet             inches   ");
  } else if (iunits == i_Units_SI) {
    Report().Line("               meters         millimeters ");
  }
  Report().Line("-----      -------------     -------------");
  for (int i = 1; i <= rows; ++i) {
    int w = 3;
    Write_Int_NoAdvance(i, w);
    Write_Blanks(8);
    Report().Put(Fixed(table.PileProp_X(i), 10, 3));
    Write_Blanks(5);
    if (iunits == i_Units_USCS) {
      Report().Put(Fixed(table.PileProp_Width(i), 13, 4));
    } else if (iunits == i_Units_SI) {
      // In SI the widths are stored in meters and printed in millimeters, so 0.6 appears as
      // 600.00. Two decimals are enough there, against four for inches.
      Report().Put(Fixed(table.PileProp_Width(i) * kMillimetresPerMetre, 13, 2));
    }
    End_Report_Line();
  }
  Report().Empty(2);
  Report().Line("Input Structural Properties for Pile Sections:");
  Report().Line(std::string(46, '-'));

  const int count = PileSections.i_Number_of_Sections;
  // Only sections that fit the table are described; the full count is kept for the capacity error
  // below.
  const int listed = std::min(count, kMaxSections);
  for (int s = 1; s <= listed; ++s) {
    // This has to come before Describe_Section, because Description and Current_Pile_Section both
    // look up the section through this number.
    RunState.i_Current_Section = s;
    Report().Empty();
    Report().Line("Pile Section No. " + Int_Min(s) + ":");
    Report().Empty();
    Describe_Section(PileSection(s));
  }
  // The current section stays a valid section number for what follows.
  RunState.i_Current_Section = std::clamp(listed, 1, kMaxSections);
  // The capacity error follows the sections that could be listed, and it reports the count as
  // entered next to the limit.
  if (count > kMaxSections) {
    Input_Error_Capacity("SECTIONS", "pile sections", count, kMaxSections);
  }

  bool flagged = false;
  // One zero or negative width is enough to set the flag, and error 27 is raised once however many
  // rows are affected. The stored widths are tested, before any conversion to millimeters.
  for (int i = 1; i <= rows; ++i) flagged = flagged || table.PileProp_Width(i) <= 0;
  if (flagged) {
    Raise_Input_Error(27);
    return;
  }
  Report().Empty(3);
}

}  // namespace tavro

namespace tavro {

// The section is looked up at each call. A reference kept from an earlier call still points to the
// earlier section after the current number changes, so callers have to ask again. Writing through
// the reference changes the stored section.
PileSection_t& Current_Pile_Section() {
  return PileSection(RunState.i_Current_Section);
}

}  // namespace tavro
