// Cell tables of the result reports: a row is a sequence of cells of one
// width separated by gaps of blanks; header cells are 10-character captions.
#pragma once

#include <string_view>

#include "report_io/report_io.h"

namespace tavro {

// How a header cell of a column is written.
enum class HeaderForm {
  Centred,    // centred in the cell width
  Centred10,  // centred in 10 columns whatever the cell width
  First4,     // the first 4 characters
  First5,     // the first 5 characters
  First7,     // the first 7 characters
  First8,     // the first 8 characters
  AsIs10,     // the 10 characters as stored
};

// One column kind: its header rows (10 characters each) and how they are written.
struct ColumnKind {
  std::string_view row1, row2;        // header rows 1 and 2
  std::string_view us_unit, si_unit;  // unit row for US customary and for SI units
  HeaderForm form = HeaderForm::Centred;
  int dashes = 0;  // dashes under the header; 0 = the cell width
};

// Where the gap between cells goes.
enum class GapPlace { After, Before };

struct CellLayout {
  int width = 10;  // width of every value cell
  int gap = 1;     // blanks between cells
  GapPlace place = GapPlace::After;
};

// The layout of the run: the narrow one when PrintNarrowReport is on.
inline CellLayout Choose_Layout(bool narrow, CellLayout wide_layout, CellLayout narrow_layout) {
  return narrow ? narrow_layout : wide_layout;
}

// The header row that holds the unit texts: 2 (US), 3 (SI) or 0 (none) by IUNITS.
int Unit_Row_of(int iunits);

// Writes one row of cells on the report through the report primitives. With
// GapPlace::After every cell is followed by the gap (unless told otherwise);
// with GapPlace::Before every cell but the first is preceded by it.
class CellRow {
 public:
  explicit CellRow(const CellLayout& layout) : layout_(layout), out_(Report()) {}

  // Header row r of the column: 0 and 1 the captions, 2 the US and 3 the SI unit row.
  void Header(const ColumnKind& kind, int r);
  void Dashes(const ColumnKind& kind);  // the dash cell under the header
  // Value cells; with gap_after false the gap-after form leaves out this cell's gap.
  void Value(double x, bool gap_after = true);              // Write_Real_Field in the cell width
  void Int(int value, int width, bool gap_after = true);    // integer in width columns
  void Text(std::string_view text, bool gap_after = true);  // a fixed text as given
  void Gap();                                               // a gap at this point
  void End();                                               // ends the row (End_Report_Line)
  const CellLayout& Layout() const { return layout_; }

 private:
  void Begin_Cell();
  void End_Cell(bool gap_after = true);
  CellLayout layout_;
  TextOut& out_;  // the report
  int cells_ = 0;
};

}  // namespace tavro
