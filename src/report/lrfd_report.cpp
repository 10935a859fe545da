// The LRFD parts of the load-case results and of the summary of pile
// responses: the factored pile-head loads of a combination and the column
// layouts of the performance tables.
#include "report/lrfd_report.h"

#include <string>

#include "control/run_data/run_data.h"
#include "report/echo.h"
#include "report_io/report_io.h"

namespace tavro {

namespace {

void Head_Line(const char* label, const std::string& value, const char* unit) {
  Report().Line(Value_Label(label) + value + unit);
}

// LRFD arrays count from 1, so 0 is refused as well as a number past the last slot.
bool Valid_Combination(int c) {
  return c >= 1 && c <= kMaxLRFDCombinations;
}

// Clearing all slots first matters when a shorter layout follows a longer one: leftover kinds
// would otherwise print as extra columns. Slots count from 1, hence the increment before use.
void Set_Kinds(std::initializer_list<int> kinds) {
  auto& l = ReportLayout;
  l.i_LRFD_Column_Kind.Fill(kLRFDColumnEmpty);
  int slot = 0;
  for (int k : kinds) l.i_LRFD_Column_Kind(++slot) = k;
}

}  // namespace

// Writes nothing for an invalid combination or a unit system without labels here. The loads are
// those left by Prepare_LRFD_Loads, already turned for a battered pile.
void Print_LRFD_Head_Loading(int c) {
  const int iunits = RunOptions.IUNITS;
  if (!Valid_Combination(c) || (iunits != i_Units_USCS && iunits != i_Units_SI)) return;
  const bool us = iunits == i_Units_USCS;
  const int d = us ? 1 : 3;
  const auto& t = LRFDTables;
  Report().Line("Pile-head conditions are Shear and Moment (Loading Type 1)");
  Report().Empty();
  Head_Line("Shear force at pile head", Fixed(t.LRFD_Factored_H(c), 12, d), us ? " lbs" : " kN");
  Head_Line("Applied moment at pile head", Fixed(t.LRFD_Factored_M(c), 12, d),
            us ? " in-lbs" : " kN-m");
  Head_Line("Axial thrust load on pile head", Fixed(t.LRFD_Factored_P(c), 12, d),
            us ? " lbs" : " kN");
  Report().Empty();
}

// An invalid combination adds no cells, not blank ones.
void Write_LRFD_Factored_Cells(CellRow& row, int c) {
  if (!Valid_Combination(c)) return;
  row.Value(LRFDTables.LRFD_Factored_H(c));
  row.Value(LRFDTables.LRFD_Factored_M(c));
  row.Value(LRFDTables.LRFD_Factored_P(c));
}

void Report_LRFD_Performance_Tables() {
  auto& l = ReportLayout;
  const bool shear = PileSections.i_Number_of_Sections >= 1 && PileSection(1).b_ShearCapacityGiven;
  l.i_LRFD_Column_Width = 12;
  if (!OptionFlags.b_PrintNarrowReport) {
    if (shear) {
      // The numbers are the Kind values of the performance tables, in printing order.
      Set_Kinds({1, 2, 3, 4, 5, 6, 7, 12, 13, 8, 14, 15, 9, 10, 11});
    } else {
      Set_Kinds({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11});
    }
    l.i_LRFD_Column_Gap = 1;
    Report_LRFD_Performance();
    Report_LRFD_Governing_Case();
    return;
  }
  // The narrow report splits moment and shear into two tables. Each call restarts the fail count,
  // so each closing line covers the check of its own table.
  Set_Kinds({1, 2, 3, 4, 5, 7});
  l.i_LRFD_Column_Gap = 4;
  Report_LRFD_Performance();
  End_Report_Line();
  if (shear) {
    Set_Kinds({1, 2, 12, 13, 8, 15});
    Report_LRFD_Performance();
  }
  // Reads the results left by the last table, so it must follow the calls above.
  Report_LRFD_Governing_Case();
}

}  // namespace tavro
