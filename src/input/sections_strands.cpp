// Prestressing strands of prestressed sections: automatic positioning on a
// circle or a square, or strands given one by one, with catalogue values.
#include <string>

#include "control/run_data/errors.h"
#include "input/sections_readers.h"
#include "report_io/report_io.h"
#include "section/layout_rebar.h"

namespace tavro {

namespace {

// The wordings of Input Data Error 95 for the strand lines.
constexpr int kStrandOutOfOrder = 2, kStrandPositioningUnknown = 3;
constexpr double kInch = 0.0254;  // metres per inch
constexpr int kLayoutCircle = 0;
constexpr int kLayoutSquareA = 1;
constexpr int kLayoutSquareB = 2;
constexpr int kSquareBMinStrands = 4;  // variant B needs a strand at every corner
constexpr int kStrandTypeCFCC = 6;     // catalogued in metric units for SI input

// Whether (type, size) is in the catalogue; refused with Input Data Error 93.
bool Strand_Known(int strand_type, int size_index) {
  // The type is tested first so that the message names the value at fault: the catalogue returns
  // null for a bad type and a bad size alike.
  if (strand_type < 0 || strand_type >= kNumStrandTypes) {
    return Value_Refused("the strand type", strand_type);
  }
  // Both unit columns share one size count, so the US column serves for this test under SI input
  // too.
  if (Strand_Catalogue_Entry(strand_type, size_index, false) == nullptr) {
    return Value_Refused("the strand size index of strand type " + std::to_string(strand_type),
                         size_index);
  }
  return true;
}

// At least one strand is required because the automatic reader takes the section's diameter and
// area from strand 1.
bool Strand_Count_Allowed(int n) {
  if (n < 1) return Value_Refused("the number of strands of a prestressed section", n);
  return Count_Within(n, kMaxStrands, "strands");
}

// The square layouts. Rows hold p strands including the corners, columns k
// strands without them; `extra_to_rows` gives an odd pair to the rows.
void Layout_Strands_Square(BarPositions& x, BarPositions& y, double W, double c, double d, int n,
                           bool extra_to_rows, bool& done) {
  done = true;
  if (n <= 0) return;
  // Half the side of the square through the strand centres: with W = 24, d = 0.5 and c = 2, a =
  // 11.75 - 2 = 9.75.
  const double a = (W - d) / 2 - c;
  // The perimeter takes an even number, so r below is 0 or 2. The centre strand of an odd n has
  // the last index, leaving 1 to m for the perimeter.
  const int m = (n % 2 == 0) ? n : n - 1;
  const int q = m / 4;
  const int r = m % 4;
  if (n % 2 == 1) {  // the odd strand at the centre
    x(n) = 0;
    y(n) = 0;
  }
  if (m == 0) return;
  // A single pair must leave before the general spacing: with q = 0, p could be 1 and V would
  // divide by zero.
  if (m == 2) {
    if (extra_to_rows) {  // two opposite corners
      x(1) = -a;
      y(1) = -a;
      x(2) = a;
      y(2) = a;
    }
    return;
  }
  // Two rows of q + 1 and two columns of q - 1 make 4q strands. A remaining pair adds one to each
  // row or each column: n = 10 gives q = 2, r = 2, hence p = 4, k = 1 or p = 3, k = 2.
  int p = q + 1;
  int k = q - 1;
  if (r == 2) {
    if (extra_to_rows) {
      p = q + 2;
    } else {
      k = q;
    }
  }
  // From here m is at least 4, so p is at least 2. The columns divide the side into k + 1 gaps
  // because the rows already hold the corners; with four strands k is 0 and the columns stay
  // empty.
  const double V = 2 * a / (p - 1);
  const double w = k > 0 ? 2 * a / (k + 1) : 0;
  int j = 0;
  for (int i = 0; i < p; ++i) {  // bottom row, left to right
    ++j;
    x(j) = -a + i * V;
    y(j) = -a;
  }
  for (int i = 1; i <= k; ++i) {  // right column, upwards
    ++j;
    x(j) = a;
    y(j) = -a + i * w;
  }
  for (int i = 0; i < p; ++i) {  // top row, right to left
    ++j;
    x(j) = a - i * V;
    y(j) = a;
  }
  for (int i = 1; i <= k; ++i) {  // left column, downwards
    ++j;
    x(j) = -a;
    y(j) = a - i * w;
  }
}

// Reads all seven values in their input order and checks them before storing any, so a refused
// block leaves the section's strand fields as they were.
void Read_Autopositioned_Strands(PileSection_t& p) {
  int type = 0, size = 0, n = 0, code = 0;
  double force = 0, loss = 0, cover = 0;
  if (!Read_Int_Line(type) || !Read_Int_Line(size) || !Read_Int_Line(n) || !Read_Real_Line(force) ||
      !Read_Real_Line(loss) || !Read_Real_Line(cover, kSI_Length) || !Read_Int_Line(code)) {
    return;
  }
  if (!Strand_Known(type, size) || !Strand_Count_Allowed(n)) return;
  if (code < kLayoutCircle || code > kLayoutSquareB) {
    Value_Refused("the strand layout code", code);
    return;
  }
  // Two or three strands leave a single perimeter pair, which variant B does not place.
  if (code == kLayoutSquareB && n < kSquareBMinStrands) {
    Value_Refused("the number of strands of a square layout of variant B (at least 4)", n);
    return;
  }
  p.b_AutopositionStrands = true;
  p.StrandType = type;
  p.StrandSizeIndex = size;
  p.NumStrands = n;
  p.PrestressForce = force;
  p.PrestressLossFraction = loss;
  p.StrandCover = cover;
  p.StrandLayoutCode = code;
  // The look-up must precede the layout, which needs the strand diameter. All strands share one
  // size, so strand 1 supplies it.
  for (int j = 1; j <= n; ++j) {
    p.StrandSize(j) = size;
    Strand_Properties(j, p.StrandType, p.StrandSize(j));
  }
  p.StrandDiameter = p.BarDiam(1);
  p.StrandArea = p.BarAreas(1);
  bool done = false;
  switch (code) {
    case kLayoutCircle: {
      const int one = 1;
      Layout_Rebar_Circular(p.BarX, p.BarY, p.SectionDiameter, p.StrandCover, p.StrandDiameter,
                            p.NumStrands, one, done);
      break;
    }
    case kLayoutSquareA:
      Layout_Strands_Square_A(p.BarX, p.BarY, p.SectionDiameter, p.StrandCover, p.StrandDiameter,
                              p.NumStrands, done);
      break;
    // Only variant B reaches this, as the range of the code was checked above.
    default:
      Layout_Strands_Square_B(p.BarX, p.BarY, p.SectionDiameter, p.StrandCover, p.StrandDiameter,
                              p.NumStrands, done);
      break;
  }
}

// Reads type, count, force and loss, then per strand its number, size index, x and y. Sizes may
// differ between strands, so each is checked as it is read.
void Read_Manual_Strands(PileSection_t& p) {
  int type = 0, n = 0;
  double force = 0, loss = 0;
  if (!Read_Int_Line(type) || !Read_Int_Line(n) || !Read_Real_Line(force) ||
      !Read_Real_Line(loss)) {
    return;
  }
  if (type < 0 || type >= kNumStrandTypes) {
    Value_Refused("the strand type", type);
    return;
  }
  if (!Strand_Count_Allowed(n)) return;
  p.b_AutopositionStrands = false;
  p.StrandType = type;
  p.NumStrands = n;
  p.PrestressForce = force;
  p.PrestressLossFraction = loss;
  for (int j = 1; j <= n; ++j) {
    int k = 0, size = 0;
    double x = 0, y = 0;
    if (!Read_Values(k, size, x, y)) return;
    if (!Strand_Known(type, size)) return;
    p.StrandSize(j) = size;
    // Read_Values is given no unit factor, unlike the cover of the automatic layout, so SI
    // coordinates are converted here.
    p.BarX(j) = SI_Input() ? x / kSI_Length : x;
    p.BarY(j) = SI_Input() ? y / kSI_Length : y;
    Strand_Properties(j, p.StrandType, p.StrandSize(j));
    // Strand numbers must run 1, 2, 3 and so on without gaps or repeats.
    if (k != j) {
      Raise_Input_Error(95, {std::to_string(j)}, kStrandOutOfOrder);
      return;
    }
  }
}

}  // namespace

// Writes to the current section, so a reader's section must be the current one when it calls this.
// Strength and modulus are held once per section, diameter and area per strand.
void Strand_Properties(const int& j, const int& strand_type, const int& size_index) {
  const StrandEntry* e = Strand_Catalogue_Entry(strand_type, size_index, SI_Input());
  if (e == nullptr) return;  // refused by the reader before any look-up
  PileSection_t& p = Current_Section();
  p.StrandFpu = e->Fpu;
  p.RebarE = e->Modulus;
  p.BarDiam(j) = e->Diameter;
  p.BarAreas(j) = e->Area;
  // The SI columns of the other types still hold inches: a 0.5 in strand of 0.153 sq. in becomes
  // 0.0127 m and about 0.0000987 sq. m. CFCC is already in metres and would be scaled twice.
  if (SI_Input() && strand_type != kStrandTypeCFCC) {
    p.BarDiam(j) *= kInch;
    p.BarAreas(j) *= kInch * kInch;
  }
}

// Differs from variant B only when the perimeter count leaves a remainder of 2 on division by 4;
// ten strands give four per row and one inside each column.
void Layout_Strands_Square_A(BarPositions& x, BarPositions& y, const double& W, const double& c,
                             const double& d, const int& n, bool& done) {
  Layout_Strands_Square(x, y, W, c, d, n, true, done);
}

// Here the odd pair goes to the columns: ten strands give three per row and two inside each
// column.
void Layout_Strands_Square_B(BarPositions& x, BarPositions& y, const double& W, const double& c,
                             const double& d, const int& n, bool& done) {
  Layout_Strands_Square(x, y, W, c, d, n, false, done);
}

void Read_Strands() {
  Progress_Line("Reading prestressing strand data for Section ");
  KeywordLine line;
  if (!Read_Block_Keyword(line)) return;
  PileSection_t& p = Current_Section();
  if (line == "Autoposition strands") {
    Read_Autopositioned_Strands(p);
  } else if (line == "Manually-positioned strands") {
    Read_Manual_Strands(p);
  } else {
    Raise_Input_Error(95, {}, kStrandPositioningUnknown);
  }
}

}  // namespace tavro
