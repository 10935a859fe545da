// LRFD performance tables: for every combination and pile section the
// greatest developed moment and shear against the factored capacity of the
// section, judged Pass or FAIL, and the combination and section that govern.
//
// A check fails when its ratio is 1 or more or is not a number; a capacity of
// 0 or less (or not finite) under a non-zero demand gives an infinite ratio,
// so it fails. A combination that was not solved has no demand to compare:
// it is listed with blank values and FAIL in every check, and it never
// governs.
#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "control/run_data/errors.h"
#include "control/run_data/run_data.h"
#include "report/echo.h"
#include "report/lrfd_report.h"
#include "report_io/report_io.h"
#include "report_io/unit_factors.h"

namespace tavro {

namespace {

// Highest value of Kind. It sizes kHeaders and bounds the column kinds read from ReportLayout, so
// a new kind needs this raised and a header entry added.
constexpr int kLastKind = 15;
// The cell texts are ten characters wide, like the header texts of the ordinary columns;
// Write_Field_In_Width fits them to the width of the layout.
const char* const kBlankCell = "          ";
const char* const kInfinite = " Infinite ";
const char* const kNotApplicable = "    N/A   ";
const char* const kFail = "   FAIL   ";
const char* const kPass = "   Pass   ";

// These values are the column numbers that Set_Kinds stores in ReportLayout, and kind k takes its
// header from kHeaders[k - 1]. The order here, the header table and the number lists in
// Report_LRFD_Performance_Tables must therefore change together.
enum Kind {
  kCaseNo = 1,
  kSectionNo,
  kMomentPhi,
  kMomentCap,
  kMomentMax,
  kMomentRatio,
  kMomentCheck,
  kShearMax,
  kTopY,
  kTopRotation,
  kName,
  kShearPhi,
  kShearCap,
  kShearRatio,
  kShearCheck,
};

struct Header {
  const char* line[5];
  const char* si_unit;  // line 5 in SI units (line[4] is the US customary one)
};

// Header lines 1 to 5 of the kinds; kinds 1, 2 and 11 have their own widths.
const Header kHeaders[kLastKind] = {
    {{"    ", "Load", "Case", " No.", "    "}, "    "},
    {{"       ", "       ", "Section", "  No.  ", "       "}, "       "},
    {{kBlankCell, "Resistance", "  Factor  ", "for Moment", kBlankCell}, kBlankCell},
    {{" Factored ", "  Moment  ", " Capacity ", "of Section", "  in-lbs  "}, "   kN-m   "},
    {{"  Maximum ", "  Moment  ", " Developed", "in Section", "  in-lbs  "}, "   kN-m   "},
    {{"Fact. Mom.", " Fraction ", " Developed", "in Section", kBlankCell}, kBlankCell},
    {{" Pass/Fail", " for LRFD ", "  Moment  ", "of Section", kBlankCell}, kBlankCell},
    {{"  Maximum ", "   Shear  ", " Developed", "in Section", "    lbs   "}, "    kN    "},
    {{kBlankCell, " Pile-top ", "Deflection", " Developed", "  inches  "}, "  meters  "},
    {{kBlankCell, " Pile-top ", " Rotation ", " Developed", "  Radians "}, "  Radians "},
    {{"                                            ",
      "                                            ",
      "                                            ",
      "        Name of Load Case Combination        ",
      "                                            "},
     "                                            "},
    {{kBlankCell, "Resistance", "  Factor  ", " for Shear", kBlankCell}, kBlankCell},
    {{" Factored ", "   Shear  ", " Capacity ", "of Section", "    lbs   "}, "    kN    "},
    {{"Fac. Shear", " Fraction ", " Developed", "in Section", kBlankCell}, kBlankCell},
    {{" Pass/Fail", " for LRFD ", "   Shear  ", "in Section", kBlankCell}, kBlankCell},
};

// Header texts of these kinds are put out as they stand; the others are fitted to the column width
// of the layout.
bool Fixed_Width_Kind(int k) {
  return k == kCaseNo || k == kSectionNo || k == kName;
}

// Clamped to the result arrays: a count below 0 gives no rows, and one above kMaxResultCases stops
// at the last slot. Load case i and LRFD combination i share one index in all the tables here.
int Cases() {
  return std::min(std::max(LoadCases.i_Number_of_Load_Cases, 0), kMaxResultCases);
}
int Sections() {
  return std::min(std::max(PileSections.i_Number_of_Sections, 0), kMaxSections);
}
bool Solved(int i) {
  return CaseHeadResults.b_Case_Solved(i);
}

// |demand / capacity|: 0 without demand, infinite when there is demand but no
// usable capacity; a demand that is not a number stays not a number.
double Ratio(double demand, double capacity) {
  // The test for no demand comes first, so 0 against 0 gives 0 and passes, while 10 against 0 goes
  // on to the infinite ratio. The negated form of the next test also catches a capacity that is
  // not a number. The sign of the demand does not count: -50 against 100 gives 0.5.
  if (demand == 0) return 0;
  if (!(capacity > 0) || !std::isfinite(capacity)) return std::numeric_limits<double>::infinity();
  return std::fabs(demand / capacity);
}

bool Fails(double ratio) {
  return !(ratio < 1.0);
}

// An elastic section answers true although it has no figure to compare with, so callers test for
// the elastic type separately before they use a capacity.
bool Has_Shear_Capacity(int s) {
  return PileSection(s).SectionType == i_SectType_Elastic || PileSection(s).b_ShearCapacityGiven;
}

// Checks a node number before it is used as an index: it must lie in the section, among the nodes
// of the pile and within the stored result slots. Node 0 is refused.
bool Node_In_Section(int n, int s) {
  return n >= SectionNodeMap.i_First_Node_of_Section(s) &&
         n <= SectionNodeMap.i_Last_Node_of_Section(s) && n >= 1 &&
         n <= PileAnalysisState.i_Number_of_Nodes && n <= kNodeResultSlots;
}

// Node search of a tapered section: the node of the greatest ratio of the
// case's value to its factored node capacity (the upper one on ties).
template <typename Value, typename Capacity>
int Tapered_Node(int s, Value value, Capacity cap, double phi) {
  // Where the capacity changes with depth, the greatest moment or shear need not govern. With
  // factored capacities of 100 and 70, values of 80 and 60 give ratios of 0.80 and 0.857, so the
  // second node is chosen although its value is smaller. An empty node range returns 0, which
  // callers must test before they index with the result.
  const int first = SectionNodeMap.i_First_Node_of_Section(s);
  const int last = std::min(SectionNodeMap.i_Last_Node_of_Section(s), kNodeResultSlots);
  if (first < 1 || last < first) return 0;
  int chosen = first;
  double best = Ratio(value(first), cap(first) * phi);
  for (int n = first + 1; n <= last; ++n) {
    const double r = Ratio(value(n), cap(n) * phi);
    if (r > best) {
      best = r;
      chosen = n;
    }
  }
  return chosen;
}

// Factored nominal capacity of a nonlinear section at the combination's axial
// force: linear in phi * Mn between the abscissae phi * T of the section's own
// thrusts, held at the ends. The section's thrusts are those of its tables
// (the run's list unless the section has curves of its own).
double Interpolated_Capacity(int s, double p, double phi) {
  const auto& mp = MPhiTables;
  const int n = std::min(mp.i_Num_Section_Thrusts(s), kMaxThrusts);
  if (n < 1) return 0;
  // Table thrusts are in kips under US customary units while the factored force p is in pounds, so
  // they are scaled before the two are compared.
  const double to_force = RunOptions.IUNITS == i_Units_USCS ? kPoundsPerKip : 1.0;
  auto T = [&](int k) { return mp.rd_Section_Thrust(s, k) * to_force; };
  auto Mn = [&](int k) { return mp.rd_Nominal_Moment_Cap(s, k); };
  // These two returns handle the ends first, so the loop meets a p strictly between the first and
  // the last abscissa.
  if (p <= phi * T(1)) return phi * Mn(1);
  if (p >= phi * T(n)) return phi * Mn(n);
  for (int k = 1; k < n; ++k) {
    if (p <= phi * T(k + 1)) {
      // The factor phi of the rise and that of the run cancel, so the slope is the plain table
      // slope. With phi 0.75, thrusts 100 and 200, moments 1000 and 1200 and p = 112.5, the
      // abscissae are 75 and 150 and the result is 750 + 37.5 * 200 / 100 = 825, which is 0.75
      // times the table value at p / phi = 150. The earlier steps have shown p to be above phi *
      // T(k), so the two thrusts differ and the division holds.
      return phi * Mn(k) + (p - phi * T(k)) * (Mn(k + 1) - Mn(k)) / (T(k + 1) - T(k));
    }
  }
  return phi * Mn(n);
}

// Fills the moment capacity, demand, ratio and node arrays that Governing, Write_Row and
// Report_LRFD_Governing_Case read. Clearing them first means that an unsolved combination keeps
// zeros instead of the figures of an earlier table. How the capacity is found depends on the
// section type: none for elastic, by node or by thrust for elastic-plastic, and interpolated over
// thrust for the rest.
void Moment_Pass() {
  auto& w = LRFDPerformance;
  const auto& kept = LoadCaseResults;
  w.LRFD_Mcap_Sect.Fill(0.0);
  w.LRFD_Mmax_Sect.Fill(0.0);
  w.LRFD_Mratio_Sect.Fill(0.0);
  w.i_LRFD_Mratio_Node.Fill(0);
  for (int i = 1; i <= Cases(); ++i) {
    if (!Solved(i)) continue;
    const double phi = LRFDLoadInput.LRFD_M_Resistance(i);
    for (int s = 1; s <= Sections(); ++s) {
      const PileSection_t& ps = PileSection(s);
      double m = kept.rd_Max_Moment_Sect(s, i);
      double cap = 0;
      if (ps.SectionType == i_SectType_Elastic) {
        w.LRFD_Mmax_Sect(s, i) = m;
        continue;  // no capacity, ratio 0
      }
      if (ps.SectionType == i_SectType_ElasticPlastic && ps.b_Tapered) {
        const int n = Tapered_Node(
            s, [&](int k) { return kept.rd_Case_Moment(k, i); },
            [](int k) { return NodeArrays.Mcap_at_Node(k); }, phi);
        // Demand and capacity are both taken at the chosen node, so the three printed figures
        // belong together; the section's greatest moment may lie at another node. This is the one
        // branch that stores a moment node, and the governing-case text uses a node of 0 to leave
        // its node lines out.
        if (n >= 1) {
          cap = NodeArrays.Mcap_at_Node(n) * phi;
          m = kept.rd_Case_Moment(n, i);
          w.i_LRFD_Mratio_Node(s, i) = n;
        }
      } else if (ps.SectionType == i_SectType_ElasticPlastic) {
        if (ps.ElasticShape == 4 || ps.ElasticShape == 5) {  // H-piles: capacity at the thrust
          // The index was set by Thrust_List for this combination's thrust and points into the
          // run's thrust list. An index outside the table leaves the capacity at 0, so any moment
          // then gives an infinite ratio and FAIL.
          const int t = LRFDTables.i_LRFD_Thrust_Index(i);
          if (t >= 1 && t <= kMaxThrusts) cap = phi * MPhiTables.rd_Nominal_Moment_Cap(s, t);
        } else {
          // The capacity at the node of the greatest moment; without a moment
          // in the section there is no demand and no node to read.
          const int n = kept.i_Node_Max_Moment_Sect(s, i);
          // Setting m to 0 makes Ratio return 0, so a section without a usable node passes with a
          // capacity of 0 rather than reading NodeArrays out of range.
          if (!Node_In_Section(n, s)) m = 0;
          if (m != 0) cap = phi * NodeArrays.Mcap_at_Node(n);
        }
      } else {
        cap = Interpolated_Capacity(s, LRFDTables.LRFD_Factored_P(i), phi);
      }
      w.LRFD_Mcap_Sect(s, i) = cap;
      w.LRFD_Mmax_Sect(s, i) = m;
      w.LRFD_Mratio_Sect(s, i) = Ratio(m, cap);
    }
  }
}

// The shear counterpart of Moment_Pass. The greatest shear and its node are stored before the
// capacity is looked at, so a section without a shear capacity still shows its demand; its
// capacity and ratio stay 0 from the clearing.
void Shear_Pass() {
  auto& w = LRFDPerformance;
  const auto& kept = LoadCaseResults;
  w.LRFD_Vcap_Sect.Fill(0.0);
  w.LRFD_Vmax_Sect.Fill(0.0);
  w.LRFD_Vratio_Sect.Fill(0.0);
  w.i_LRFD_Vratio_Node.Fill(0);
  for (int i = 1; i <= Cases(); ++i) {
    if (!Solved(i)) continue;
    const double phi = LRFDLoadInput.LRFD_V_Resistance(i);
    for (int s = 1; s <= Sections(); ++s) {
      const PileSection_t& ps = PileSection(s);
      double v = kept.rd_Max_Shear_Sect(s, i);
      w.i_LRFD_Vratio_Node(s, i) = kept.i_Node_Max_Shear_Sect(s, i);
      w.LRFD_Vmax_Sect(s, i) = v;
      if (!Has_Shear_Capacity(s) || ps.SectionType == i_SectType_Elastic) continue;  // ratio 0
      double cap = phi * ps.ShearCapacity;
      if (ps.SectionType == i_SectType_ElasticPlastic && ps.b_Tapered) {
        const int n = Tapered_Node(
            s, [&](int k) { return kept.rd_Case_Shear(k, i); },
            [](int k) { return NodeArrays.Vcap_at_Node(k); }, phi);
        // The single capacity of the section does not apply along a taper. It is dropped here and
        // replaced by the value at the chosen node, together with that node's shear and number.
        cap = 0;
        if (n >= 1) {
          cap = NodeArrays.Vcap_at_Node(n) * phi;
          v = kept.rd_Case_Shear(n, i);
          w.i_LRFD_Vratio_Node(s, i) = n;
        }
      }
      w.LRFD_Vcap_Sect(s, i) = cap;
      w.LRFD_Vmax_Sect(s, i) = v;
      w.LRFD_Vratio_Sect(s, i) = Ratio(v, cap);
    }
  }
}

// The first greatest ratio over the solved combinations (0, 0 when none).
void Governing(const Array2<double, kMaxSections, kMaxResultCases>& ratio, int& gi, int& gs) {
  // Walks the combinations and, within each, the sections, so a tie goes to the lower combination
  // and then the lower section. The test gi == 0 accepts the first solved pair even at ratio 0;
  // without it, a run with no demand at all would report no governing case.
  gi = gs = 0;
  double best = 0;
  for (int i = 1; i <= Cases(); ++i) {
    if (!Solved(i)) continue;
    for (int s = 1; s <= Sections(); ++s) {
      const double r = ratio(s, i);
      if (gi == 0 || r > best) {
        gi = i;
        gs = s;
        best = r;
      }
    }
  }
}

// Seven characters and three blanks make the ten of the other cells: 0.9 becomes "   0.90   ".
std::string Phi_Cell(double phi) {
  return Format_Fixed(phi, 7, 2, '.') + "   ";
}

// Writes the verdict and also does the counting: each FAIL cell records a warning and raises
// i_LRFD_Fail_Count. Checks are therefore counted when their column is printed, and a section that
// fails in both moment and shear counts twice in a table that shows both. An unsolved combination
// fails before the applies flag is considered, so even an elastic section shows FAIL there.
void Check_Cell(bool applies, double ratio, bool solved, int w) {
  const char* cell = kNotApplicable;
  if (!solved || (applies && Fails(ratio))) {
    cell = kFail;
    Record_Warning(-400);
    ++LRFDPerformance.i_LRFD_Fail_Count;
  } else if (applies) {
    cell = kPass;
  }
  Write_Field_In_Width(cell, w);
}

void Write_Header(int w, int g) {
  const int iunits = RunOptions.IUNITS;
  // The header is written across the columns, one text line at a time: five lines of text and a
  // sixth of dashes.
  for (int line = 1; line <= 6; ++line) {
    for (int j = 1; j <= kLRFDColumnSlots; ++j) {
      const int k = ReportLayout.i_LRFD_Column_Kind(j);
      // Slots past the end of the layout hold an empty marker and are passed over, so a short
      // layout needs no separate column count. Write_Row uses the same test and gap, which keeps
      // the rows under their headers.
      if (k < 1 || k > kLastKind) continue;
      if (j > 1) Write_Blanks(g);
      if (line == 6) {
        const int dashes = k == kCaseNo ? 4 : k == kSectionNo ? 7 : k == kName ? 45 : w;
        Report().Put(std::string(dashes, '-'));
        continue;
      }
      const Header& h = kHeaders[k - 1];
      const char* cell = h.line[line - 1];
      if (line == 5 && iunits == i_Units_SI) cell = h.si_unit;
      // Other unit systems have no unit texts: the unit line is blank.
      if (line == 5 && iunits != i_Units_USCS && iunits != i_Units_SI) {
        cell = Fixed_Width_Kind(k) ? h.line[4] : kBlankCell;
      }
      if (Fixed_Width_Kind(k)) {
        Report().Put(cell);
      } else {
        Write_Field_In_Width(cell, w);
      }
    }
    End_Report_Line();
  }
}

// Writes one line for combination i and section s from the arrays filled by the two passes, so
// both must have run. Elastic sections show Infinite and N/A in place of their stored zeros, and a
// section without a given shear capacity shows N/A.
void Write_Row(int i, int s, int w, int g) {
  const auto& pf = LRFDPerformance;
  const PileSection_t& ps = PileSection(s);
  const bool elastic = ps.SectionType == i_SectType_Elastic;
  const bool solved = Solved(i);
  const bool shear_applies = !elastic && Has_Shear_Capacity(s);
  // Blanks the number when the combination was not solved, since the stored zeros would read as
  // results.
  auto value = [&](double x) {
    if (solved) {
      Write_Real_Field(x, w);
    } else {
      Write_Field_In_Width(kBlankCell, w);
    }
  };
  for (int j = 1; j <= kLRFDColumnSlots; ++j) {
    const int k = ReportLayout.i_LRFD_Column_Kind(j);
    if (k < 1 || k > kLastKind) continue;
    if (j > 1) Write_Blanks(g);
    switch (k) {
      case kCaseNo:
        // The combination number stands on the line of its first section; the lines of the further
        // sections carry four blanks of the same width.
        Report().Put(s == 1 ? Format_Int(i, 3) + " " : std::string(4, ' '));
        break;
      case kSectionNo:
        Report().Put(Format_Int(s, 4) + "   ");
        break;
      case kMomentPhi:
        Write_Field_In_Width(Phi_Cell(LRFDLoadInput.LRFD_M_Resistance(i)), w);
        break;
      case kMomentCap:
        // Testing solved first keeps the cell blank for an unsolved combination, even when the
        // section is elastic.
        if (solved && elastic) {
          Write_Field_In_Width(kInfinite, w);
        } else {
          value(pf.LRFD_Mcap_Sect(s, i));
        }
        break;
      case kMomentMax:
        value(pf.LRFD_Mmax_Sect(s, i));
        break;
      case kMomentRatio:
        if (solved && elastic) {
          Write_Field_In_Width(kNotApplicable, w);
        } else {
          value(pf.LRFD_Mratio_Sect(s, i));
        }
        break;
      case kMomentCheck:
        Check_Cell(!elastic, pf.LRFD_Mratio_Sect(s, i), solved, w);
        break;
      case kShearMax:
        value(pf.LRFD_Vmax_Sect(s, i));
        break;
      case kTopY:
        value(CaseHeadResults.TopY_Case(i));
        break;
      case kTopRotation:
        value(CaseHeadResults.TopRotation_Case(i));
        break;
      case kName:
        Report().Put(LRFDLoadInput.LRFD_Combination_Name(i).Full().substr(0, 45));
        break;
      case kShearPhi:
        Write_Field_In_Width(Phi_Cell(LRFDLoadInput.LRFD_V_Resistance(i)), w);
        break;
      case kShearCap:
        if (solved && elastic) {
          Write_Field_In_Width(kInfinite, w);
        } else if (solved && !shear_applies) {
          Write_Field_In_Width(kNotApplicable, w);
        } else {
          value(pf.LRFD_Vcap_Sect(s, i));
        }
        break;
      case kShearRatio:
        if (solved && !shear_applies) {
          Write_Field_In_Width(kNotApplicable, w);
        } else {
          value(pf.LRFD_Vratio_Sect(s, i));
        }
        break;
      case kShearCheck:
        Check_Cell(shear_applies, pf.LRFD_Vratio_Sect(s, i), solved, w);
        break;
      default:
        break;
    }
  }
  End_Report_Line();
}

// A number in the given form with a decimal point, without its blanks.
std::string Trimmed_Fixed(double x, int w, int d) {
  std::string s = Format_Fixed(x, w, d, '.');
  const auto p = s.find_first_not_of(' ');
  return p == std::string::npos ? std::string() : s.substr(p);
}

std::string Tapered_Note(int s) {
  return PileSection(s).b_Tapered ? "  (Note this section is tapered)" : "";
}

// Gives feet under US customary units, from node positions in inches, and the stored position
// otherwise: 120 inches gives 10. A node outside the pile or the array gives 0.
double Depth_Of_Node(int node, bool us) {
  if (node < 1 || node > PileAnalysisState.i_Number_of_Nodes || node > kNodeSlots) return 0.0;
  return us ? NodeArrays.X_at_Node(node) / kInchesPerFoot : NodeArrays.X_at_Node(node);
}

}  // namespace

void Report_LRFD_Performance() {
  auto& pf = LRFDPerformance;
  const int w = ReportLayout.i_LRFD_Column_Width;
  const int g = ReportLayout.i_LRFD_Column_Gap;
  // Reset for each table, because Check_Cell adds to it while the rows are written and the closing
  // line reads it afterwards.
  pf.i_LRFD_Fail_Count = 0;
  Write_Header(w, g);
  // Both passes run whatever columns are shown, so the governing moment and shear cases are known
  // even after a table with one of the two checks. Governing needs the ratios, and the rows need
  // the arrays, so this order must stay.
  Moment_Pass();
  Shear_Pass();
  Governing(pf.LRFD_Mratio_Sect, pf.i_LRFD_Gov_M_Case, pf.i_LRFD_Gov_M_Section);
  Governing(pf.LRFD_Vratio_Sect, pf.i_LRFD_Gov_V_Case, pf.i_LRFD_Gov_V_Section);
  for (int i = 1; i <= Cases(); ++i) {
    for (int s = 1; s <= Sections(); ++s) Write_Row(i, s, w, g);
  }
  Report().Empty();
  if (pf.i_LRFD_Fail_Count == 0) {
    Report().Line("All LRFD load combinations have passed for all pile sections.");
  } else {
    Report().Line(Int_Min(pf.i_LRFD_Fail_Count) + " LRFD load combinations have failed.");
  }
}

void Report_LRFD_Governing_Case() {
  const auto& pf = LRFDPerformance;
  const bool us = RunOptions.IUNITS == i_Units_USCS;
  const int iM = pf.i_LRFD_Gov_M_Case, sM = pf.i_LRFD_Gov_M_Section;
  // Both numbers stay 0 when no combination was solved, and the moment part is then left out.
  if (iM >= 1 && sM >= 1) {
    Report().Empty(2);
    Report().Line("The load case and pile section with the greatest level of developed moment ");
    Report().Line("capacity:");
    Report().Empty();
    Report().Line("LRFD Load Case No.                    = " + Int_Min(iM));
    Report().Line("Pile Section No.                      = " + Int_Min(sM) + Tapered_Note(sM));
    const int node = pf.i_LRFD_Mratio_Node(sM, iM);
    if (node != 0) {
      Report().Line("Node Number of Max. Developed Moment  = " + Int_Min(node));
      Report().Line("Depth of Maximum Developed Moment     = " +
                    Trimmed_Fixed(Depth_Of_Node(node, us), 15, 2) + (us ? " ft" : " m"));
      Report().Line("Maximum Developed Bending Moment      = " +
                    Trimmed_Fixed(pf.LRFD_Mmax_Sect(sM, iM), 15, 0) + (us ? " in-lbs" : " kN-m"));
      Report().Line("Factored Moment Capacity at Node      = " +
                    Trimmed_Fixed(pf.LRFD_Mcap_Sect(sM, iM), 15, 0) + (us ? " in-lbs" : " kN-m"));
      Report().Line("Fraction of Allowable Moment Capacity = " +
                    (PileSection(sM).SectionType == i_SectType_Elastic
                         ? std::string("N/A")
                         : Trimmed_Fixed(pf.LRFD_Mratio_Sect(sM, iM), 10, 4)));
    }
  }
  // Section 1 alone decides whether the shear part is written, the same rule that chooses the
  // shear columns in Report_LRFD_Performance_Tables.
  const bool shear = Sections() >= 1 && PileSection(1).b_ShearCapacityGiven;
  const int iV = pf.i_LRFD_Gov_V_Case, sV = pf.i_LRFD_Gov_V_Section;
  if (!shear || iV < 1 || sV < 1) return;
  Report().Empty(2);
  Report().Line("The load case and pile section with the greatest level of developed shear ");
  Report().Line("capacity:");
  Report().Empty();
  Report().Line("LRFD Load Case No.                    = " + Int_Min(iV));
  Report().Line("Pile Section No.                      = " + Int_Min(sV) + Tapered_Note(sV));
  // Unlike the moment node, this one is stored for every section of a solved combination, so the
  // shear lines need no test of it.
  const int node = pf.i_LRFD_Vratio_Node(sV, iV);
  Report().Line("Node Number of Maximum Shear Force    = " + Int_Min(node));
  Report().Line("Depth of Maximum Developed Shear      = " +
                Trimmed_Fixed(Depth_Of_Node(node, us), 15, 2) + (us ? " ft" : " m "));
  Report().Line("Maximum Developed Shear Force         = " +
                Trimmed_Fixed(pf.LRFD_Vmax_Sect(sV, iV), 15, 2) + (us ? " lbs" : " kN "));
  Report().Line("Factored Shear Capacity at Node       = " +
                Trimmed_Fixed(pf.LRFD_Vcap_Sect(sV, iV), 15, 2) + (us ? " lbs" : " kN "));
  // The stored ratio is 0 for these sections because nothing was compared, so N/A is written
  // instead of a fraction of 0.
  const bool no_ratio =
      PileSection(sV).SectionType == i_SectType_Elastic || !Has_Shear_Capacity(sV);
  Report().Line(
      "Fraction of Allowable Shear Capacity  = " +
      (no_ratio ? std::string("N/A") : Trimmed_Fixed(pf.LRFD_Vratio_Sect(sV, iV), 10, 4)));
}

}  // namespace tavro
