// Summary table of the input soil properties: a fixed part per layer and the
// property columns that some layer of the profile uses.
#include <initializer_list>
#include <string>

#include "report/cell_table.h"
#include "report/echo.h"
#include "report_io/report_io.h"

namespace tavro {

namespace {

// The length of the longest captions, such as "with User-defined J", and of the dashes below the
// Soil Type heading.
constexpr int kCaptionWidth = 19;
constexpr int kCaptionCodes = 17;

struct Caption {
  // Leading blanks centre the text in the caption width: 7 blanks and "Soft" leave 8 after it.
  int top_blanks;
  const char* top;
  int bottom_blanks;
  const char* bottom;
};

// Rows carry no code of their own. Write_Caption takes row code - 1, so the order must follow the
// criterion codes from 1.
constexpr Caption kCaptions[kCaptionCodes] = {
    {7, "Soft", 7, "Clay"},
    {5, "Soft Clay", 0, "with User-defined J"},
    {4, "Stiff Clay", 2, "with Free Water"},
    {4, "Stiff Clay", 2, "w/o Free Water"},
    {2, "Stiff Clay w/o", 0, "Free Water, using k"},
    {7, "Sand", 2, "(Reese, et al.)"},
    {7, "API", 7, "Sand"},
    {5, "Liquefied", 7, "Sand"},
    {5, "Liq. Sand", 4, "Hybrid Model"},
    {7, "Weak", 7, "Rock"},
    {4, "Strong Rock", 1, "(Vuggy Limestone)"},
    {5, "Piedmont", 3, "Residual Soil"},
    {6, "Massive", 7, "Rock"},
    {7, "Loess", 0, ""},
    {7, "Silt/", 3, "Cemented Soil"},
    {6, "Elastic", 6, "Subgrade"},
    {5, "User Input", 5, "p-y Curves"},
};

std::string Caption_Text(int blanks, const char* text) {
  std::string s = std::string(static_cast<std::size_t>(blanks), ' ') + text;
  // Pads a short caption to the full width and would cut a longer one, so the columns after it do
  // not move.
  s.resize(kCaptionWidth, ' ');
  return s;
}

// The caption of a code outside the table is blank, so the row keeps its columns.
void Write_Caption(int code, bool top) {
  if (code < 1 || code > kCaptionCodes) {
    Report().Put(std::string(kCaptionWidth, ' '));
    return;
  }
  const Caption& c = kCaptions[code - 1];
  Report().Put(top ? Caption_Text(c.top_blanks, c.top) : Caption_Text(c.bottom_blanks, c.bottom));
}

namespace C = SoilCriterion;
using Codes = std::initializer_list<int>;

bool Is(int code, Codes codes) {
  for (int c : codes) {
    if (c == code) return true;
  }
  return false;
}

// Columns are numbered from 1 in this code, while kSummaryColumns counts from 0, hence the c - 1
// at each lookup.
constexpr int kColumns = 15;
constexpr int kInSituType = 10;  // columns 10 and 11 are written together
constexpr int kInSituValue = 11;

struct SummaryColumn {
  ColumnKind head;  // rows 1, 2 and the unit row (US / SI)
  // An initializer_list views its elements and does not own them. These lists live as long as the
  // table because they are written inside its initializer; a list built elsewhere and assigned
  // here would not be kept alive.
  Codes present;    // criterion codes that make the column present
};

// The code lists decide which columns appear. For columns 1, 2, 5 and 7, Cell also uses them to
// choose between a value and a dash; for the others it has its own tests, which must be kept in
// step with a change here.
const SummaryColumn kSummaryColumns[kColumns] = {
    {{" Cohesion ", "          ", "    psf   ", "    kPa   ", HeaderForm::AsIs10},
     {C::kSoftClay, C::kSoftClayWithJ, C::kStiffClayFreeWater, C::kStiffClayNoFreeWater,
      C::kStiffClayWithK, C::kCementedSilt, C::kHybridLiquefiedSand}},
    {{" Angle of ", " Friction ", "    deg.  ", "   deg.   ", HeaderForm::AsIs10},
     {C::kSand, C::kApiSand, C::kCementedSilt}},
    {{" Uniaxial ", "    qu    ", "    psi   ", "    kPa   ", HeaderForm::AsIs10},
     {C::kWeakRock, C::kVuggyLimestone, C::kMassiveRock}},
    {{"          ", "   RQD %  ", "          ", "          ", HeaderForm::AsIs10}, {C::kWeakRock}},
    {{"    E50   ", "    or    ", "    krm   ", "    krm   ", HeaderForm::AsIs10},
     {C::kSoftClay, C::kStiffClayFreeWater, C::kStiffClayNoFreeWater, C::kStiffClayWithK,
      C::kHybridLiquefiedSand, C::kWeakRock}},
    {{"          ", "     J    ", "  Factor  ", "  Factor  ", HeaderForm::AsIs10},
     {C::kSoftClayWithJ}},
    {{"          ", "    kpy   ", "    pci   ", "   kN/m3  ", HeaderForm::AsIs10},
     {C::kSand, C::kApiSand, C::kStiffClayFreeWater, C::kStiffClayWithK, C::kCementedSilt}},
    {{" Rock Mass", "  Modulus ", "    psi   ", "    kPa   ", HeaderForm::AsIs10},
     {C::kWeakRock, C::kMassiveRock}},
    {{" Geologic ", " Strength ", "   Index  ", "   Index  ", HeaderForm::AsIs10},
     {C::kMassiveRock}},
    {{"  In-situ ", "   Test   ", "   Type   ", "   Type   ", HeaderForm::AsIs10},
     {C::kPiedmont, C::kLoess, C::kHybridLiquefiedSand}},
    {{"  In-situ ", "   Test   ", " Property ", " Property ", HeaderForm::AsIs10},
     {C::kPiedmont, C::kLoess, C::kHybridLiquefiedSand}},
    {{"  Elastic ", " Subgrade ", " Mod. pci ", "Mod. kN/m3", HeaderForm::AsIs10},
     {C::kElasticSubgrade}},
    {{" Int. Rock", "  Modulus ", "    psi   ", "    kPa   ", HeaderForm::AsIs10},
     {C::kMassiveRock}},
    {{"Hoek-Brown", " Material ", " Index, mi", " Index, mi", HeaderForm::AsIs10},
     {C::kMassiveRock}},
    {{"          ", " Poisson's", "   Ratio  ", "   Ratio  ", HeaderForm::AsIs10},
     {C::kMassiveRock}},
};

// Both texts are 10 characters, the cell width of the layout.
const char* const kDash = "    --    ";
const char* const kDefault = "  default ";

void Dash(CellRow& row) {
  row.Text(kDash);
}

// The cell of column c (1-based) for layer L in the top (row 0) or bottom row.
void Cell(CellRow& row, int c, int layer, int r) {
  const auto& s = SoilProfile;
  const int code = Layer_Criterion_Code(layer);
  // For layer 3 this gives point 5 in the top row and 6 in the bottom row.
  const int k = 2 * layer - 1 + r;
  const double kpy = r == 0 ? s.kpy_LayerTop(layer) : s.kpy_LayerBottom(layer);
  // Zero is the input that asks for a computed value, so the word is shown in place of the number.
  auto value_or_default = [&](double v) {
    if (v != 0) {
      row.Value(v);
    } else {
      row.Text(kDefault);
    }
  };
  // Each call writes one cell: a match returns after writing, and every break falls through to the
  // dash below. A path that wrote none or two would shift the rest of the row. Columns 10 and 11
  // are left to In_Situ_Cells.
  switch (c) {
    case 1:
      if (Is(code, kSummaryColumns[0].present)) return row.Value(s.Cu_Point(k));
      break;
    case 2:
      if (Is(code, kSummaryColumns[1].present)) return row.Value(s.Phi_Point(k));
      break;
    case 3:
      // Massive rock has its own strength array; the other two rocks use Cu_Point.
      if (code == C::kMassiveRock) return row.Value(s.quRock_Point(k));
      if (Is(code, {C::kWeakRock, C::kVuggyLimestone})) return row.Value(s.Cu_Point(k));
      break;
    case 4:
      if (code == C::kWeakRock) return row.Value(s.RQD_Point(k));
      break;
    case 5:
      // Weak rock is in this column's list too, so it has to be tested first; otherwise it would
      // print E50 in place of krm.
      if (code == C::kWeakRock) return row.Value(s.krm_Point(k));
      if (Is(code, kSummaryColumns[4].present)) return value_or_default(s.E50_Point(k));
      break;
    case 6:
      if (code == C::kSoftClayWithJ) return row.Value(s.J_Point(k));
      break;
    case 7:
      if (Is(code, kSummaryColumns[6].present)) return value_or_default(kpy);
      break;
    case 8:
      // For weak rock the kpy arrays hold the initial modulus of the rock, the same values
      // Layer_Block prints under that name.
      if (code == C::kWeakRock) return value_or_default(kpy);
      if (code == C::kMassiveRock) {
        if (r == 0) {
          if (s.Erm_Point(k) > 0) return row.Value(s.Erm_Point(k));
          // When no modulus was given at either end, the two rows read "Internally" over
          // "Computed" down the column.
          return row.Text("Internally");
        }
        return row.Text(s.Erm_Point(k) > 0 ? "          " : " Computed ");
      }
      break;
    case 9:
      if (code == C::kMassiveRock) return row.Value(s.GSI_Point(k));
      break;
    case 12:
      if (code == C::kElasticSubgrade) return row.Value(s.kElastic_Point(k));
      break;
    case 13:
      if (code == C::kMassiveRock) return row.Value(s.Ei_Point(k));
      break;
    case 14:
      // Comes from HoekBrownIndex rather than the soil profile, so it depends on the layer pass
      // having run first.
      if (code == C::kMassiveRock) return row.Value(HoekBrownIndex.mi_Point(k));
      break;
    case 15:
      if (code == C::kMassiveRock) return row.Value(s.Poisson_Point(k));
      break;
    default:
      break;
  }
  Dash(row);
}

// The in-situ type and property cells (columns 10 and 11 together).
void In_Situ_Cells(CellRow& row, int layer, int r) {
  const auto& s = SoilProfile;
  const int code = Layer_Criterion_Code(layer);
  const int k = 2 * layer - 1 + r;
  auto pair = [&](const char* type, double v) {
    // The type texts are 13 characters, a 10-character cell together with the layout's 3-blank
    // gap, which is why they are passed with false.
    row.Text(type, false);
    row.Value(v);
  };
  if (code == C::kPiedmont) {
    // Read at the row's own point, so the bottom row follows the test type stored for the bottom
    // of the layer.
    switch (SoilLayerIndex.i_FieldTest_Point(k)) {
      case 1:
        return pair("    SPT      ", s.SPT_Point(k));
      case 2:
        return pair("    CPT      ", s.qc_Point(k));
      case 3:
        return pair("    DMT      ", s.DMT_Point(k));
      case 4:
        return pair("    PMT      ", s.PMT_Point(k));
      default:
        return row.Gap();
    }
  }
  if (code == C::kLoess) return pair("    CPT      ", s.qc_Point(k));
  if (code == C::kHybridLiquefiedSand) return pair(" (N1)60-cs   ", s.SPT_Point(k));
  // Two dashes, because this call stands for two columns.
  Dash(row);
  Dash(row);
}

}  // namespace

// The code is read and not changed, but the reference parameter means a caller must pass a named,
// non-const int.
void Fill_Soil_Captions_Top(int& code) {
  Write_Caption(code, true);
}
void Fill_Soil_Captions_Bottom(int& code) {
  Write_Caption(code, false);
}

void Print_Soil_Property_Summary() {
  const auto& s = SoilProfile;
  const int n = s.i_Number_of_Layers;
  const int iunits = RunOptions.IUNITS;
  const CellLayout layout{10, 3, GapPlace::After};

  // One extra element lets the 1-based column number index the array directly; element 0 is not
  // used.
  bool present[kColumns + 1] = {};
  for (int layer = 1; layer <= n; ++layer) {
    for (int c = 1; c <= kColumns; ++c) {
      // A column appears for the whole table as soon as one layer uses it, so layers without that
      // property need a dash there.
      present[c] = present[c] || Is(Layer_Criterion_Code(layer), kSummaryColumns[c - 1].present);
    }
  }

  const int unit_row = Unit_Row_of(iunits);
  // With no unit row for the unit setting, the title and headings are left out, but the layer rows
  // below are still written.
  if (unit_row > 0) {
    const std::string rule(80, '-');
    Report().Empty(2);
    Report().Line(rule);
    Report().Line(Tab("", 25) + "Summary of Input Soil Properties");
    Report().Line(rule);
    Report().Empty();
    // Each text is 56 characters, the width of the fixed part of a layer row: 8 for the number, 19
    // for the caption, then 3 blanks, 10, 3, 10 and 3. A change to one side needs the same change
    // to the other.
    const char* fixed[4] = {"Layer         Soil Type          Layer      Effective   ",
                            " Num.           Name             Depth       Unit Wt.   ",
                            iunits == i_Units_USCS
                                ? "          (p-y Curve Type)        ft           pcf      "
                                : "          (p-y Curve Type)         m          kN/m3     ",
                            "-----   -------------------   ----------   ----------   "};
    for (int line = 0; line < 4; ++line) {
      Report().Put(fixed[line]);
      CellRow row(layout);
      for (int c = 1; c <= kColumns; ++c) {
        if (!present[c]) continue;
        if (line == 3) {
          row.Text("----------");
        } else {
          row.Header(kSummaryColumns[c - 1].head, line < 2 ? line : unit_row);
        }
      }
      row.End();
    }
  }

  for (int layer = 1; layer <= n; ++layer) {
    // A plain int and not const, as the caption functions take it by reference. A type outside the
    // caption table leaves the caption blank.
    int code = SoilLayerIndex.i_SoilLayer_py_Type(layer);
    for (int r = 0; r < 2; ++r) {
      if (r == 0) {
        int w = 3;
        Write_Int_NoAdvance(layer, w);
        Write_Blanks(5);
        Fill_Soil_Captions_Top(code);
      } else {
        // Eight blanks stand in for the 3-wide layer number and the 5 blanks of the top row.
        Write_Blanks(8);
        Fill_Soil_Captions_Bottom(code);
      }
      Write_Blanks(3);
      Write_Real_Field(r == 0 ? s.XLayerTop(layer) : s.XLayerBottom(layer), 10);
      Write_Blanks(3);
      Write_Real_Field(s.Gamma_Point(2 * layer - 1 + r), 10);
      Write_Blanks(3);
      CellRow row(layout);
      for (int c = 1; c <= kColumns; ++c) {
        // Column 11 is skipped because In_Situ_Cells has already written it along with column 10.
        // That works while both have the same code list, so that they appear or stay away
        // together.
        if (!present[c] || c == kInSituValue) continue;
        if (c == kInSituType) {
          In_Situ_Cells(row, layer, r);
        } else {
          Cell(row, c, layer, r);
        }
      }
      row.End();
    }
  }
}

}  // namespace tavro
