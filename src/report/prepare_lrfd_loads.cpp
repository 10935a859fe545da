// The LRFD part of the input echo: the loading groups and their distributed
// loads, the totals by load type, the load and resistance factors of every
// combination, and what the run analyses: the factored pile-head loads of
// every combination (turned into shear and axial force for a battered pile)
// and the sorted list of distinct axial thrusts of the section tables.
#include <array>
#include <cmath>
#include <numbers>
#include <string>
#include <utility>

#include "control/run_data/run_data.h"
#include "report/echo.h"
#include "report_io/report_io.h"
#include "report_io/unit_factors.h"

namespace tavro {

namespace {

constexpr double kDefaultResistance = 0.75;  // resistance factor taken for 0 or less
constexpr double kBatterTolerance = 1e-6;    // radians; a smaller batter is no batter
constexpr double kSameThrust = 1e-15;        // thrusts closer than this are one

// One entry for each load type, in the order of the type numbers; type t uses entry t - 1. The
// factored-load sum pairs the same order with the load factors, so entries must not be rearranged
// on their own.
struct LoadTypeLabels {
  const char* group;   // label in the loading-group table
  const char* totals;  // label in the totals table
  const char* factor;  // abbreviation in the factored-load expression
};

const LoadTypeLabels kLoadTypes[kLRFDLoadTypes] = {
    {"Dead Load   (DL)", "Dead Loads   (DL)", "*DL"},
    {"Live Load   (LL)", "Live Loads   (LL)", "*LL"},
    {"Earthquake  (EQ)", "Earthquake   (EQ)", "*EQ"},
    {"Impact Load (IM)", "Impact Load  (IM)", "*IM"},
    {"Wind Load    (W)", "Wind Loads    (W)", "*W "},
    {"Water Load  (HW)", "Water Loads  (HW)", "*HW"},
    {"Ice Load   (Ice)", "Ice Loads   (Ice)", "*Ice"},
    {"Horiz. Soil (Hs)", "Horiz. Soil  (Hs)", "*Hs"},
    {"Live Roof   (Lr)", "Live Roof    (Lr)", "*Lr"},
    {"Rain Load   (Rn)", "Rain Loads   (Rn)", "*Rn"},
    {"Snow Load   (Sn)", "Snow Loads   (Sn)", "*Sn"},
    {"Temperature (Tm)", "Temperature  (Tm)", "*Tm"},
    {"Special     (Sp)", "Special      (Sp)", "*Sp"},
};

// Sums of the pile-head loads of the groups of each load type.
struct TypeTotals {
  // Indexed by load type from 1; slot 0 stays unused. The braces start all sums and counts at
  // zero, which Totals_By_Type relies on when it adds to them.
  std::array<double, kLRFDLoadTypes + 1> h{}, m{}, v{};
  std::array<int, kLRFDLoadTypes + 1> count{};
};

bool Known_Type(int type) {
  return type >= 1 && type <= kLRFDLoadTypes;
}

std::string Name(int i) {
  return std::string(LRFDLoadInput.LRFD_Combination_Name(i).Full());
}

// Clamped to the input arrays, so the loops stay within them whatever count was read. A negative
// count gives no groups.
int Groups() {
  return std::min(std::max(LRFDLoadInput.i_Number_of_LRFD_Loads, 0), kMaxLRFDLoads);
}

int Combinations() {
  return std::min(std::max(LRFDLoadInput.i_Number_of_LRFD_Combinations, 0), kMaxLRFDCombinations);
}

// The test is for above zero, so 0, a negative value and one that is not a number all give the
// default. Thrust_List divides by the result, which is why a factor of 0 must not get through.
double Phi(double read) {
  return read > 0 ? read : kDefaultResistance;
}

// Echoes the groups as read, before any factor is applied. The heading gives the count from the
// input, while the rows follow the clamped count of Groups.
void Loading_Groups(bool us) {
  const auto& in = LRFDLoadInput;
  Print_Section_Heading("Loading Groups for LRFD Analysis");
  Report().Line("Number of Loading Groups = " + Int_Min(in.i_Number_of_LRFD_Loads));
  Report().Empty();
  Report().Line("Load           Load        Horiz. Force    Moment      Axial Force   Number of  ");
  Report().Line(
      us ? "Group          Type            lbs         in-lbs          lbs       Dist. Lds. "
         : "Group          Type            kN           kN-m           kN        Dist. Lds. ");
  Report().Line("-----  -----------------  ------------  ------------  ------------  ------------");
  for (int g = 1; g <= Groups(); ++g) {
    std::string row = Format_Int(g, 4);
    const int type = in.i_LRFD_Load_Type(g);
    if (Known_Type(type)) row += "    " + std::string(kLoadTypes[type - 1].group);
    row += Fixed(in.LRFD_Load_H(g), 14, 2) + Fixed(in.LRFD_Load_M(g), 14, 2) +
           Fixed(in.LRFD_Load_V(g), 14, 2) + Format_Int(in.i_LRFD_Num_Dist_Points(g), 9);
    Report().Line(row);
  }
}

void Distributed_Loads(bool us) {
  const auto& in = LRFDLoadInput;
  for (int g = 1; g <= Groups(); ++g) {
    // Capped to the stored points, and the capped number is the one printed. A group without
    // points gets no table.
    const int m = std::min(in.i_LRFD_Num_Dist_Points(g), kMaxLRFDDistPoints);
    if (m <= 0) continue;
    Report().Empty(2);
    Report().Line("Number of Distributed Loading Points Input for Load Group " + Int_Min(g) +
                  " = " + Int_Min(m));
    Report().Empty();
    Report().Line("Point           Depth          Distributed Load");
    Report().Line(us ? "                  in               lb/inch   "
                     : "                  m                kN/m      ");
    Report().Line("-----     ----------------     ----------------");
    for (int k = 1; k <= m; ++k) {
      Report().Line(Format_Int(k, 4) + Fixed(in.LRFD_DistLoad_X(k, g), 21, 2) +
                    Fixed(in.LRFD_DistLoad_W(k, g), 21, 2));
    }
  }
}

// Adds the pile-head loads of the groups into t by load type and prints the sums. Factored_Loads
// multiplies these sums, so this must run before it. Two dead-load groups of 100 and 50 give one
// sum of 150 with a count of 2. Without groups nothing is printed and the sums stay 0, which leads
// to factored loads of 0.
void Totals_By_Type(bool us, TypeTotals& t) {
  const auto& in = LRFDLoadInput;
  if (Groups() < 1) return;
  for (int g = 1; g <= Groups(); ++g) {
    const int type = in.i_LRFD_Load_Type(g);
    if (!Known_Type(type)) continue;  // the reader refuses such a group; never index with it
    t.h[type] += in.LRFD_Load_H(g);
    t.m[type] += in.LRFD_Load_M(g);
    t.v[type] += in.LRFD_Load_V(g);
    ++t.count[type];
  }
  Report().Empty(2);
  Report().Line("Totals of Loads by Load Type for LRFD Analyses:");
  Report().Line("----------------------------------------------------------");
  Report().Empty();
  Report().Line("Number of Defined Load Cases = " + Int_Min(in.i_Number_of_LRFD_Loads));
  Report().Empty();
  Report().Line("This table presents the sum of pile-head loads for each load type.");
  Report().Empty();
  Report().Line("      Load         Horiz. Force     Moment      Axial Force    Number of ");
  Report().Line(us ? "      Type              lbs         in-lbs         lbs           Loads   "
                   : "      Type              kN           kN-M           kN           Loads   ");
  Report().Line("-----------------  ------------  ------------  ------------  ------------");
  // All load types get a row, including those without a group, which show zeros.
  for (int j = 1; j <= kLRFDLoadTypes; ++j) {
    Report().Line(std::string(kLoadTypes[j - 1].totals) + Fixed(t.h[j], 14, 2) +
                  Fixed(t.m[j], 14, 2) + Fixed(t.v[j], 14, 2) + Format_Int(t.count[j], 10));
  }
  Report().Empty(3);
}

void Factor_Summary() {
  const auto& in = LRFDLoadInput;
  const std::string rule(77, '-');
  Report().Line(rule);
  Report().Line("     Load and Resistance Factors by Load Combinations for LRFD Analyses      ");
  Report().Line(rule);
  Report().Empty();
  Report().Line("Number of Factored Load Combinations = " +
                Int_Min(in.i_Number_of_LRFD_Combinations));
  Report().Empty();
  // The table of factors is too wide for the narrow report, which keeps the heading and the count.
  if (OptionFlags.b_PrintNarrowReport) return;
  Report().Line("Summary of Load and Resistance Factors:");
  Report().Line("---------------------------------------");
  Report().Empty();
  Report().Line(
      " No.    DL     LL     EQ     IM    Wind   Watr    Ice   Soil   Roof   Rain   Snow   Temp  "
      " Spec   M Rf   V Rf   Name");
  Report().Line(
      "----   ----   ----   ----   ----   ----   ----   ----   ----   ----   ----   ----   ----  "
      " ----   ----   ----   ---------------------");
  for (int i = 1; i <= Combinations(); ++i) {
    std::string row = Format_Int(i, 3) + " ";
    for (int j = 1; j <= kLRFDLoadTypes; ++j) {
      const double f = in.LRFD_Load_Factor(j, i);
      // The dashes fill the same seven characters as a printed factor, so the later columns stay
      // in line.
      row += f > 0 ? Fixed(f, 7, 2) : std::string("    -- ");
    }
    row += Fixed(in.LRFD_M_Resistance(i), 7, 2) + Fixed(in.LRFD_V_Resistance(i), 7, 2) + "   " +
           Name(i);
    Report().Line(row);
  }
}

// Multiplies the sums of each load type by the factors of the combination and stores the results
// in LRFDTables. The stored values are still horizontal and vertical forces here; Factored_Totals
// prints them in that form before Batter_Transformation turns them.
void Factored_Loads(bool us, const TypeTotals& t) {
  const auto& in = LRFDLoadInput;
  auto& out = LRFDTables;
  const std::string rule(78, '-');
  Report().Empty(3);
  Report().Line(rule);
  Report().Line(std::string(18, ' ') + "Computed Factored Loads for LRFD Analyses");
  Report().Line(rule);
  Report().Empty();
  for (int i = 1; i <= Combinations(); ++i) {
    Report().Line("Factored Load Combination No. " + Int_Min(i));
    Report().Line("---------------------------------");
    Report().Empty();
    Report().Line("Load Combination Name = " + Name(i));
    Report().Empty();
    // The factor is printed after Phi, so an input of 0 shows as 0.750, the value Thrust_List
    // divides by.
    Report().Line("Structural Resistance Factor for Flexure = " +
                  Fixed(Phi(in.LRFD_M_Resistance(i)), 5, 3));
    Report().Line("Structural Resistance Factor for Shear   = " +
                  Fixed(Phi(in.LRFD_V_Resistance(i)), 5, 3));
    Report().Empty();
    // Factors of 0 or less are left out of the expression, not out of the forces.
    std::string expr = "Factored Load = ";
    double h = 0, m = 0, p = 0;
    for (int j = 1; j <= kLRFDLoadTypes; ++j) {
      const double f = in.LRFD_Load_Factor(j, i);
      if (f > 0) expr += (j == 1 ? "" : " +") + Fixed(f, 5, 2) + kLoadTypes[j - 1].factor;
      // With factors of 1.25 and 1.75 on dead and live sums of 100 and 40, the horizontal force is
      // 125 + 70 = 195. The same factor serves force, moment and axial load of a type.
      h += f * t.h[j];
      m += f * t.m[j];
      p += f * t.v[j];
    }
    Report().Line(expr + " ");
    Report().Empty();
    out.LRFD_Factored_H(i) = h;
    out.LRFD_Factored_M(i) = m;
    out.LRFD_Factored_P(i) = p;
    Report().Line("Factored Horizontal Force = " + Fixed(h, 24, 2) + (us ? " lbs" : " kN"));
    Report().Line("Factored Vertical Force   = " + Fixed(p, 24, 2) + (us ? " lbs" : " kN"));
    Report().Line("Factored Moment           = " + Fixed(m, 24, 2) + (us ? " in-lbs" : " kN-m"));
    Report().Empty();
  }
}

const char* kLongRule =
    "----------------   ----------------   ----------------   ----------------   "
    "--------------------------------------------------------------";

// Prints the factored loads of all combinations side by side. It must come before
// Batter_Transformation, which overwrites the horizontal and vertical forces it shows. The narrow
// form drops the combination name.
void Factored_Totals(int iunits) {
  const auto& out = LRFDTables;
  const bool narrow = OptionFlags.b_PrintNarrowReport;
  Report().Empty();
  Report().Line("Totals of Factored Loads by Load Combination:");
  Report().Line("---------------------------------------------");
  Report().Empty(2);
  if (!narrow) {
    Report().Line("      Load             Factored           Factored           Factored      ");
    Report().Line(
        "   Combination       Horiz. Force          Moment           Vert. Force     Load "
        "Combination Name  ");
    // A unit system other than these two gets no unit line.
    if (iunits == i_Units_USCS) {
      Report().Line("     Number               lbs              in-lbs               lbs        ");
    }
    if (iunits == i_Units_SI) {
      Report().Line("     Number               kN                kN-m                kN         ");
    }
    Report().Line(kLongRule);
  } else {
    Report().Line("      Load             Factored           Factored           Factored    ");
    Report().Line("   Combination       Horiz. Force          Moment           Vert. Force  ");
    if (iunits == i_Units_USCS) {
      Report().Line("     Number               lbs              in-lbs               lbs      ");
    }
    if (iunits == i_Units_SI) {
      Report().Line("     Number               kN                kN-m                kN       ");
    }
    Report().Line("----------------   ----------------   ----------------   ----------------");
  }
  for (int i = 1; i <= Combinations(); ++i) {
    std::string row = Format_Int(i, 9) + std::string(7, ' ') +
                      Fixed(out.LRFD_Factored_H(i), 19, 2) + Fixed(out.LRFD_Factored_M(i), 19, 2) +
                      Fixed(out.LRFD_Factored_P(i), 19, 2);
    if (!narrow) row += "   " + Name(i);
    Report().Line(row);
  }
}

// Turns the horizontal and vertical forces of every combination into shear across and axial force
// along the battered pile. It replaces the stored H and P, so it must run exactly once after
// Factored_Loads: a second run would turn them again. Everything later, from the thrust list to
// the performance tables, works with the turned values.
void Batter_Transformation() {
  const double batter = SoilProfile.BatterAngle;
  // The angle is in radians. The negated form also leaves the loads alone when the angle is not a
  // number.
  if (!(std::fabs(batter) > kBatterTolerance)) return;
  auto& out = LRFDTables;
  const double s = std::sin(batter), k = std::cos(batter);
  Report().Empty(2);
  Report().Line("Factored Loads Transformed for Pile Batter by Load Combination:");
  Report().Line("---------------------------------------------------------------");
  Report().Empty();
  Report().Line(
      "Horizontal and vertical loads are transformed into transverse shear and axial loads");
  Report().Line("using the following:");
  Report().Empty();
  Report().Line("Pile PileBatter = " + Fixed(180.0 * batter / std::numbers::pi, 7, 3) + " degrees");
  Report().Empty();
  Report().Line("Transformation Matrix and Equations:");
  Report().Empty();
  Report().Line("   T(1,1) =  Cos(PileBatter) = " + Fixed(k, 8, 4) +
                "   T(1,2) = Sin(PileBatter) = " + Fixed(s, 8, 4));
  Report().Empty();
  Report().Line("   T(2,1) = -Sin(PileBatter) = " + Fixed(-s, 8, 4) +
                "   T(2,2) = Cos(PileBatter) = " + Fixed(k, 8, 4));
  Report().Empty(2);
  Report().Line("   Shear Force = T(1,1) * Horiz. Force + T(1,2) * Vertical Force");
  Report().Line("   Axial Force = T(2,1) * Horiz. Force + T(2,2) * Vertical Force");
  Report().Empty(2);
  Report().Line("      Load             Factored           Factored          Factored");
  Report().Line(
      "  Combination         Shear Force          Moment          Axial Force      Load "
      "Combination Name  ");
  Report().Line(kLongRule);
  for (int i = 1; i <= Combinations(); ++i) {
    // Both forces are read before either is stored, since each result needs the two old values.
    const double h = out.LRFD_Factored_H(i), p = out.LRFD_Factored_P(i);
    // A rotation by the batter angle. At 0.1 radian, with h = 10 and p = 100, shear is 9.95 + 9.98
    // = 19.93 and axial is -1.00 + 99.50 = 98.50. The moment is not changed by it.
    const double shear = k * h + s * p, axial = -s * h + k * p;
    out.LRFD_Factored_H(i) = shear;
    out.LRFD_Factored_P(i) = axial;
    Report().Line(Format_Int(i, 9) + std::string(7, ' ') + Fixed(shear, 19, 2) +
                  Fixed(out.LRFD_Factored_M(i), 19, 2) + Fixed(axial, 19, 2) + Name(i));
  }
}

// Sorts values 1..m ascending and removes the near-duplicates; the count left.
// place_of[e] is the place that value e of the input holds in the result (a
// merged value the place of the one that stays).
int Sort_Distinct(std::array<double, kMaxThrusts + 1>& value, int m,
                  std::array<int, kMaxThrusts + 1>& place_of) {
  // Follows the input entries through the exchanges; place_of is derived from it once the order is
  // final.
  std::array<int, kMaxThrusts + 1> entry_at{};  // input entry held by each place
  for (int e = 1; e <= m; ++e) entry_at[e] = e;
  for (int a = 1; a < m; ++a) {
    for (int b = a + 1; b <= m; ++b) {
      if (value[a] > value[b]) {
        // Value and entry number must be exchanged together, or the places would no longer point
        // to the right input.
        std::swap(value[a], value[b]);
        std::swap(entry_at[a], entry_at[b]);
      }
    }
  }
  // Turns the map round, from place to entry into entry to place. Inputs 30, 10, 20 sort with
  // entries 2, 3, 1, so entry 1 gets place 3, entry 2 place 1 and entry 3 place 2.
  for (int p = 1; p <= m; ++p) place_of[entry_at[p]] = p;
  int n = m;
  for (int a = 1; a <= n; ++a) {
    int b = a + 1;
    while (b <= n) {
      // After a removal the next value has moved into place b, so b stays and is compared again;
      // it advances when the values differ.
      if (std::fabs(value[a] - value[b]) < kSameThrust) {
        for (int p = b; p < n; ++p) value[p] = value[p + 1];
        value[n] = 0;
        // Runs over all m entries and not the n values left, because entries merged earlier still
        // need a correct place. With sorted values 10, 10, 20 the entry at place 2 takes place 1
        // and the entry at place 3 moves to 2.
        for (int e = 1; e <= m; ++e) {
          if (place_of[e] == b) {
            place_of[e] = a;  // merged into the entry that stays
          } else if (place_of[e] > b) {
            --place_of[e];
          }
        }
        --n;
      } else {
        ++b;
      }
    }
  }
  return n;
}

// The thrust list: the factored axial force over the flexure resistance
// factor of every combination, then the pushover thrust and the buckling
// range as the ordinary thrust list takes them (the stride keeping the list
// within its capacity), sorted and without near-duplicates, so that the
// curves exist for every thrust a case is solved at. Every entry's place is
// followed through the sort and the merging, so each combination finds the
// entry it was merged into and each place knows what it holds. The report
// lists, and the section checks, the combinations' own thrusts.
void Thrust_List() {
  auto& out = LRFDTables;
  const auto& c = AnalysisControls;
  const int N = Combinations();
  std::array<double, kMaxThrusts + 1> value{};
  std::array<int, kMaxThrusts + 1> source{};    // what each entry is
  int m = 0;
  for (int i = 1; i <= N; ++i) {
    // Dividing by phi gives the nominal thrust whose factored value is P again: P = 150 with phi
    // 0.75 is listed as 200, and 0.75 * 200 = 150. The section check compares P with phi * T, so
    // the curve at this thrust is the one that fits. P must already be turned for the batter.
    value[++m] = out.LRFD_Factored_P(i) / Phi(LRFDLoadInput.LRFD_M_Resistance(i));
    source[m] = kLRFDThrustCombination;
  }
  // Copied before the pushover and buckling thrusts are added, so the printed list holds the
  // combinations alone. Sort_Distinct changes its input, and value is still needed in input order.
  std::array<double, kMaxThrusts + 1> own = value;  // the combinations' thrusts alone
  std::array<int, kMaxThrusts + 1> own_place{};
  const int n_own = Sort_Distinct(own, N, own_place);
  if (OptionFlags.b_ComputePushover && m < kMaxThrusts) {
    value[++m] = c.rd_Pushover_Axial_Thrust;
    source[m] = kLRFDThrustPushover;
  }
  // Places left after the combinations and the pushover thrust; the buckling range may use no more
  // than these.
  const int free = kMaxThrusts - m;
  const int k = c.i_Buckling_Num_Loads;
  if (OptionFlags.b_ComputePileBuckling && free > 0 && k > 0) {
    // Stride rounded up, so the thinned range fits. With 10 loads and 4 free places the stride is
    // 13 / 4 = 3 and the count is 12 / 3 = 4, taking loads 0, 3, 6 and 9. When all fit, the stride
    // is 1.
    const int s = k <= free ? 1 : (k + free - 1) / free;
    const int count = (k + s - 1) / s;
    const double p_min = c.rd_Buckling_Min_Compression, p_max = c.rd_Buckling_Max_Compression;
    for (int j = 0; j < count; ++j) {
      // The spacing is that of the full range of k loads, of which every s-th is kept. A single
      // load takes the minimum, since k - 1 would be a division by 0.
      value[++m] = k > 1 ? p_min + (j * s) * (p_max - p_min) / (k - 1) : p_min;
      source[m] = kLRFDThrustBuckling;
    }
  }
  std::array<int, kMaxThrusts + 1> place_of{};  // place of each entry in the list
  const int n = Sort_Distinct(value, m, place_of);
  out.i_Number_of_LRFD_Thrusts_All = N;
  out.i_Number_of_LRFD_Thrusts = n;
  // Cleared in full, because the new list may be shorter than an earlier one and the whole array
  // is copied into MPhiTables below.
  out.LRFD_Thrust_Sorted.Fill(0.0);
  out.i_LRFD_Thrust_Index.Fill(0);
  out.i_LRFD_Thrust_Source.Fill(0);
  out.LRFD_Combination_Thrust.Fill(0.0);
  out.i_Number_of_LRFD_Combination_Thrusts = n_own;
  for (int p = 1; p <= n; ++p) out.LRFD_Thrust_Sorted(p) = value[p];
  // The combinations were entered first, so entry i is combination i. Two combinations with the
  // same thrust get the same index and share one curve.
  for (int i = 1; i <= N; ++i) out.i_LRFD_Thrust_Index(i) = place_of[i];
  // Combined with a bitwise or, because a place may hold merged thrusts of several kinds and must
  // keep the mark of each.
  for (int e = 1; e <= m; ++e) out.i_LRFD_Thrust_Source(place_of[e]) |= source[e];
  for (int p = 1; p <= n_own; ++p) out.LRFD_Combination_Thrust(p) = own[p];

  Report().Empty(2);
  Report().Line("Sorted Values of Axial Thrust Forces Sorted for LRFD Computations:");
  Report().Line("------------------------------------------------------------------");
  Report().Empty();
  Report().Line("Number of Unique Axial Thrust Values = " + Int_Min(n_own));
  Report().Empty();
  Report().Line("Number   Factored Axial Thrust");
  Report().Line("------   ---------------------");
  for (int p = 1; p <= n_own; ++p) Report().Line(Format_Int(p, 4) + Fixed(own[p], 16, 3));

  // Done after the printing, which shows pounds, and on the stored lists alone. The section tables
  // take thrusts in kips, and Interpolated_Capacity multiplies by the same factor to compare them
  // with P.
  if (RunOptions.IUNITS == i_Units_USCS) {
    for (int p = 1; p <= n; ++p) out.LRFD_Thrust_Sorted(p) /= kPoundsPerKip;  // to kips
    for (int p = 1; p <= n_own; ++p) out.LRFD_Combination_Thrust(p) /= kPoundsPerKip;
  }
  // Copies every slot, zeros past n included, so no thrust of an earlier list stays behind in the
  // section tables.
  for (int p = 1; p <= kMaxThrusts; ++p) MPhiTables.rd_Axial_Thrust(p) = out.LRFD_Thrust_Sorted(p);
  MPhiTables.i_Number_of_Thrusts = n;
}

}  // namespace

// The order of the calls carries the data: the type sums feed the factored loads, these are
// printed before the batter turns them, and the thrust list is built from the turned axial forces.
// The factored loads are cleared first, so slots beyond the number of combinations hold 0.
void Prepare_LRFD_Loads() {
  const int iunits = RunOptions.IUNITS;
  const bool us = iunits == i_Units_USCS;
  LRFDTables.LRFD_Factored_H.Fill(0.0);
  LRFDTables.LRFD_Factored_M.Fill(0.0);
  LRFDTables.LRFD_Factored_P.Fill(0.0);
  TypeTotals totals;
  Loading_Groups(us);
  Distributed_Loads(us);
  Totals_By_Type(us, totals);
  Factor_Summary();
  Factored_Loads(us, totals);
  Factored_Totals(iunits);
  Batter_Transformation();
  Thrust_List();
}

}  // namespace tavro
