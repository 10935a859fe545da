/*
 * Writes one row of a report table cell by cell. Each cell is bracketed by Begin_Cell and
 * End_Cell, which place the gap before or after it as the layout asks, so the writers between them
 * handle only content. The cell count is not reset by End, so a layout with gaps in front needs a
 * new CellRow for each row.
 */
#include "report/cell_table.h"

#include <algorithm>
#include <string_view>

#include "control/run_data/run_data.h"
#include "report_io/report_io.h"

namespace tavro {

int Unit_Row_of(int iunits) {
  if (iunits == i_Units_USCS) return 2;
  if (iunits == i_Units_SI) return 3;
  // Other unit systems have no unit row. Test for 0 before passing the result to Header, where 0
  // means the first caption row.
  return 0;
}

void CellRow::Begin_Cell() {
  if (layout_.place == GapPlace::Before && cells_ > 0) out_.Chars(' ', layout_.gap);
}

void CellRow::End_Cell(bool gap_after) {
  ++cells_;
  if (layout_.place == GapPlace::After && gap_after) out_.Chars(' ', layout_.gap);
}

void CellRow::Header(const ColumnKind& kind, int r) {
  std::string_view text = r == 0   ? kind.row1
                          : r == 1 ? kind.row2
                          : r == 2 ? kind.us_unit
                                   : kind.si_unit;
  // The caption as a 10-character cell, blank-padded.
  char padded[10];
  // copy stops at 10 characters and adds no terminator; the fill pads shorter captions, so the
  // substr calls below always find enough characters.
  const std::size_t n = text.copy(padded, sizeof padded);
  std::fill(padded + n, padded + sizeof padded, ' ');
  const std::string_view cell(padded, sizeof padded);
  Begin_Cell();
  switch (kind.form) {
    case HeaderForm::Centred:
      Write_Field_In_Width(cell, layout_.width);
      break;
    case HeaderForm::Centred10:
      Write_Field_In_Width(cell, 10);
      break;
    case HeaderForm::First4:
      Report().Put(cell.substr(0, 4));
      break;
    case HeaderForm::First5:
      Report().Put(cell.substr(0, 5));
      break;
    case HeaderForm::First7:
      Report().Put(cell.substr(0, 7));
      break;
    case HeaderForm::First8:
      Report().Put(cell.substr(0, 8));
      break;
    case HeaderForm::AsIs10:
      Write_A10_NoAdvance(cell);
      break;
  }
  End_Cell();
}

void CellRow::Dashes(const ColumnKind& kind) {
  Begin_Cell();
  Report().Chars('-', kind.dashes > 0 ? kind.dashes : layout_.width);
  End_Cell();
}

void CellRow::Value(double x, bool gap_after) {
  Begin_Cell();
  out_.Real(x, layout_.width);  // Write_Real_Field in the cell width
  End_Cell(gap_after);
}

void CellRow::Int(int value, int width, bool gap_after) {
  Begin_Cell();
  int w = width;
  Write_Int_NoAdvance(value, w);
  End_Cell(gap_after);
}

void CellRow::Text(std::string_view text, bool gap_after) {
  Begin_Cell();
  Report().Put(text);
  End_Cell(gap_after);
}

// Not counted as a cell, so with gaps in front a row that opens with this still gets no extra gap
// before its first cell.
void CellRow::Gap() {
  out_.Chars(' ', layout_.gap);
}

void CellRow::End() {
  End_Report_Line();
}

}  // namespace tavro
