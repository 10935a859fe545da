// Longitudinal bar block of concrete sections: no bars, a generated layout on
// a circle or a rectangle, or bars given one by one.
#include <algorithm>
#include <climits>
#include <string>

#include "control/run_data/errors.h"
#include "input/sections_readers.h"
#include "section/layout_rebar.h"

namespace tavro {

namespace {

// The two manual layouts share one reader and differ only in whether a cage offset line is read
// and applied.
enum class RebarLayout { Circle, Rectangle, Manual, ManualWithOffset };

struct RebarLayoutKeyword {
  const char* text;
  RebarLayout layout;
};
// The manual keywords differ only in word order: "manual layout" has no offset line, "layout
// manual" has one. Swapping them would shift every line read after the offset.
constexpr RebarLayoutKeyword kLayoutKeywords[] = {
    {"Rebar in circle", RebarLayout::Circle},
    {"Rebar in Rectangular Layout", RebarLayout::Rectangle},
    {"Rebar in manual layout", RebarLayout::Manual},
    {"Rebar in layout manual", RebarLayout::ManualWithOffset},
};

// Adds to the stored positions, so it must run once, after the layout is complete; a second call
// would move the bars twice.
void Apply_Cage_Offset(PileSection_t& p) {
  if (p.RebarCageOffset == 0) return;
  for (int j = 1; j <= p.NumBars; ++j) p.BarY(j) += p.RebarCageOffset;
}

// The bar data of a generated layout after its counts; false on an error.
// NumBars := bundles x bars per bundle, refused beyond the position arrays.
bool Read_Generated_Bars(PileSection_t& p) {
  // Refused here because both callers later divide NumBars by BarsPerBundle.
  if (p.BarsPerBundle == 0) return Value_Refused("the number of bars per bundle", 0);
  // The product is formed in 64 bits: 100000 bundles of 100000 bars would overflow an int before
  // the capacity test could refuse it.
  const long long bars = static_cast<long long>(p.NumBundles) * p.BarsPerBundle;
  if (bars > kMaxBarPositions) {
    Input_Error_Capacity(Input_Section(), "bars (bundles x bars per bundle)", bars,
                         kMaxBarPositions);
    return false;
  }
  // A negative product passes the capacity test. The clamp keeps it within int for the cast, and
  // the loops from 1 to NumBars then do nothing.
  p.NumBars = static_cast<int>(std::max<long long>(bars, INT_MIN));
  if (!Read_Real_Line(p.BarDiameter, kSI_Length) || !Read_Real_Line(p.BarArea, kSI_Area) ||
      !Read_Real_Line(p.CoverThickness, kSI_Length) ||
      !Read_Real_Line(p.RebarCageOffset, kSI_Length)) {
    return false;
  }
  // Generated layouts have one bar size, copied to each bar so that the per-bar arrays are filled
  // as they are for a manual layout.
  for (int j = 1; j <= p.NumBars; ++j) {
    p.BarDiam(j) = p.BarDiameter;
    p.BarAreas(j) = p.BarArea;
  }
  return true;
}

void Read_Circle_Layout(PileSection_t& p) {
  // At most one of the two layout flags is true; Read_Confinement relies on the rectangular one to
  // know which lines to expect.
  p.b_RebarInCircle = true;
  p.b_RebarRectangular = false;
  int unused = 0;
  if (!Read_Real_Line(p.RebarFy) || !Read_Real_Line(p.RebarE) || !Read_Int_Line(p.NumBundles) ||
      !Read_Int_Line(p.BarsPerBundle) || !Read_Int_Line(unused)) {
    return;
  }
  if (!Read_Generated_Bars(p)) return;
  // A rectangular pile carries its circle within the smaller side.
  const double D = p.SectionType == i_SectType_Rectangular
                       ? std::min(p.ShapeDepth, p.SectionDiameter)
                       : p.SectionDiameter;
  // Recovers the bundle count from the checked total: 8 bundles of 2 give 16 bars, and 16 / 2
  // gives 8 again.
  const int bundles = p.NumBars / p.BarsPerBundle;
  bool done = false;
  Layout_Rebar_Circular(p.BarX, p.BarY, D, p.CoverThickness, p.BarDiameter, bundles,
                        p.BarsPerBundle, done);
  // The offset is added only to positions the layout reports as done.
  if (done) Apply_Cage_Offset(p);
}

void Read_Rectangle_Layout(PileSection_t& p) {
  p.b_RebarInCircle = false;
  p.b_RebarRectangular = true;
  int unused = 0;
  if (!Read_Real_Line(p.RebarFy) || !Read_Real_Line(p.RebarE) || !Read_Int_Line(p.NumBundles) ||
      !Read_Int_Line(p.BarsPerBundle) || !Read_Int_Line(p.BarsAlongWidth) ||
      !Read_Int_Line(p.BarsAlongDepth) || !Read_Int_Line(unused)) {
    return;
  }
  if (!Read_Generated_Bars(p)) return;
  const int bundles = p.NumBars / p.BarsPerBundle;
  bool done = false;
  // The layout gets both the bundle total and the counts along width and depth.
  Layout_Rebar_Rectangular(p.BarX, p.BarY, p.ShapeWidth, p.ShapeDepth, p.CoverThickness,
                           p.BarDiameter, bundles, p.BarsAlongWidth, p.BarsAlongDepth,
                           p.BarsPerBundle, done);
  if (done) Apply_Cage_Offset(p);
}

// Bars are listed one by one, so both layout flags are cleared and no bundle counts are read.
void Read_Manual_Layout(PileSection_t& p, bool with_offset) {
  p.b_RebarInCircle = false;
  p.b_RebarRectangular = false;
  if (!Read_Real_Line(p.RebarFy) || !Read_Real_Line(p.RebarE)) return;
  if (with_offset && !Read_Real_Line(p.RebarCageOffset, kSI_Length)) return;
  int n = 0;
  if (!Read_Int_Line(n)) return;
  // Checked before the loop, since n sets how far the bar arrays are written.
  if (!Count_Within(n, kMaxBarPositions, "bars")) return;
  p.NumBars = n;
  for (int j = 1; j <= n; ++j) {
    int number = 0, unused = 0;
    // The first two integers of the line are dropped. The bar number is not compared with j, so
    // bars are stored in the order of the file.
    if (!Read_Values(number, unused, p.BarDiam(j), p.BarAreas(j), p.BarX(j), p.BarY(j))) return;
    // Read_Real_Line converts a value on its own line, but these share one line and are converted
    // here. The positions must be in metres before the offset, already in metres, is added.
    if (SI_Input()) {
      p.BarDiam(j) /= kSI_Length;
      p.BarAreas(j) /= kSI_Area;
      p.BarX(j) /= kSI_Length;
      p.BarY(j) /= kSI_Length;
    }
  }
  if (with_offset) Apply_Cage_Offset(p);
}

}  // namespace

void Read_Rebar() {
  Progress_Line("Reading rebar property data for Section ");
  PileSection_t& p = Current_Section();
  KeywordLine line;
  if (!Read_Block_Keyword(line)) return;
  // This line ends the block; no continuation or layout line follows it.
  if (line == "No rebar") {
    p.NumBars = 0;
    p.b_RebarInCircle = false;
    p.b_RebarRectangular = false;
    return;
  }
  // Only the flag is recorded here. The layout lines are read in either case.
  if (line == "Rebar Arrangement Same As Section Above") {
    p.b_RebarSameAsAbove = true;
  } else if (line == "Rebar Arrangement Not Same As Section Above") {
    p.b_RebarSameAsAbove = false;
  } else {
    Input_Error_95("rebar continuation from section above");
    return;
  }
  if (!Read_Block_Keyword(line)) return;
  // A match runs one reader and returns, so leaving the loop means that no layout keyword matched.
  for (const RebarLayoutKeyword& k : kLayoutKeywords) {
    if (!(line == k.text)) continue;
    switch (k.layout) {
      case RebarLayout::Circle:
        Read_Circle_Layout(p);
        break;
      case RebarLayout::Rectangle:
        Read_Rectangle_Layout(p);
        break;
      case RebarLayout::Manual:
        Read_Manual_Layout(p, false);
        break;
      case RebarLayout::ManualWithOffset:
        Read_Manual_Layout(p, true);
        break;
    }
    return;
  }
  // The view refers to a temporary string that lives only until this call ends.
  Input_Error_Bad_Value(Input_Section(), "the bar layout line (none of the four layouts)",
                        std::string_view("\"" + line.Str() + "\""));
}

}  // namespace tavro
