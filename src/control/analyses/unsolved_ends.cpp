// The report of a case that ends without a solution: the blocks of a load
// case (runtime errors 9, 28 and 10, the iterations limit with its
// recommendations, the ends of the iteration's own rules and a solution past
// the buckling load) and the lines of the ends that the repeated analyses
// write in their own blocks.
#include "control/analyses/unsolved_ends.h"

#include <cctype>
#include <cmath>
#include <string>
#include <string_view>
#include <utility>

#include "control/pile/pile.h"
#include "control/run_data/errors.h"
#include "control/run_data/run_data.h"
#include "report_io/report_io.h"

namespace tavro {

namespace {

std::string Sci(TextOut& f, double x) {
  return Format_Sci(x, 12, 4, f.Sep());
}

std::string Length_Unit() {
  return UnitLabels.c_Unit_Length.Str();
}

bool Is_US() {
  return RunOptions.IUNITS == i_Units_USCS;
}

// A number in prose with the decimal separator sep, its exponent lettered
// however large.
std::string Prose(double x, char sep) {
  return Format_Sci_Lettered(x, 0, 4, sep);
}

void Report_Not_A_Number(int j, int i, const CaseOutcome& out) {
  Case_Banner(Report(), j);
  constexpr int kValueOfTheAnswer = 4;  // wording of error 28 for an accepted answer
  const std::string head = "Iteration " + Format_Int(i) + ", computed ";
  if (out.c_Not_Finite_Value != nullptr) {
    std::string value = out.c_Not_Finite_Value;
    value[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(value[0])));
    RunMsg().Line(head + value + " is not-a-number at node " + Format_Int(out.i_Not_Finite_Node));
    Raise_Runtime_Error(28, {Format_Int(i), out.c_Not_Finite_Value}, kValueOfTheAnswer);
    return;
  }
  const int n1 = PileAnalysisState.i_Number_of_Nodes;
  for (int n = 1; n <= n1; ++n) {
    const std::string at = " is not-a-number at node " + Format_Int(n);
    if (!std::isfinite(NodeArrays.Y_at_Node(n))) RunMsg().Line(head + "deflection Y" + at);
    if (!std::isfinite(NodeArrays.Es_at_Node(n))) RunMsg().Line(head + "soil modulus Es" + at);
    if (!std::isfinite(NodeArrays.EI_at_Node(n))) RunMsg().Line(head + "EI" + at);
  }
  constexpr int kTopDeflection = 0, kChangeInDeflection = 1;  // wordings of error 28
  Raise_Runtime_Error(
      28, {Format_Int(i)},
      std::isfinite(NodeArrays.Y_at_Node(1)) ? kChangeInDeflection : kTopDeflection);
}

void Report_Deflection_Limit(int j) {
  Case_Banner(Report(), j);
  Raise_Runtime_Error(
      9, {Sci(Report(), LoadCaseState.Y1_Head), Sci(Report(), RunOptions.rd_MaxDeflectionLimit),
          UnitLabels.c_Unit_Length.Full()});
}

// The heading of runtime error 10, a load case without a solution.
void Error_10_Heading(TextOut& f) {
  f.Empty(2);
  f.Line(std::string(36, '-'));
  f.Line("  ****  Runtime Error No. 10  ****  ");
  f.Line(std::string(36, '-'));
  f.Empty();
}

// The heading of runtime error 10 and the lines of an unsolved end other
// than the iterations limit, to the report (after the case banner) and the
// message file.
template <typename Body>
void Unsolved_End_Block(int j, Body body) {
  for (TextOut* f : {&Report(), &RunMsg()}) {
    if (f == &Report()) Case_Banner(*f, j);
    Error_10_Heading(*f);
    body(*f);
    f->Empty();
  }
}

// The tolerance lines of the recommendations (limit text in inches or meters).
void Tolerance_Lines(TextOut& r, double d, const char* limit_line, const char* last_line) {
  r.Line(
      "The current value for convergence tolerance is less than the recommended upper limit of ");
  r.Line(limit_line);
  r.Line("greater than " + Sci(r, d) + " " + Length_Unit() + ".");
  r.Empty();
  r.Line(last_line);
  r.Empty();
}

// The recommendations on the tolerance in a unit system.
struct ToleranceAdvice {
  double limit;  // the recommended upper limit of the tolerance
  // The advice holds only for an iterations limit of at most 1000.
  bool iterations_within_1000;
  const char* thousand;  // 1000 as the lines write it
  const char* limit_line;
  const char* last_line;
  const char* last_line_no_estimate;  // after an estimate that cannot be computed
};

constexpr const char* kUSLastLine =
    "It is recommended that the convergence tolerance not be raised above 0.0001 inches.";
constexpr ToleranceAdvice kUSAdvice{
    0.0001,
    true,
    "1000",
    "0.0001 inches, so a solution is possible if the convergence tolerance is raised to a value ",
    kUSLastLine,
    kUSLastLine,
};
constexpr ToleranceAdvice kSIAdvice{
    2.54e-6,
    false,
    "1,000",
    "0.00000254 meters, so a solution is possible if the convergence tolerance is raised to a "
    "value ",
    "It is recommended that the convergence tolerance not be raised above 0.00000254 meters.",
    "It is recommended that the convergence tolerance not be raised above 2.54E-6 meters.",
};

// The advice of the run's unit system, nullptr for one that has none.
const ToleranceAdvice* Tolerance_Advice() {
  if (Is_US()) return &kUSAdvice;
  if (RunOptions.IUNITS == i_Units_SI) return &kSIAdvice;
  return nullptr;
}

// Whether the tolerance t lies below the recommended limit, with an
// iterations limit lim the advice holds for.
bool Tolerance_Below_Limit(const ToleranceAdvice& a, double t, int lim) {
  return t < a.limit && (!a.iterations_within_1000 || lim <= 1000);
}

void Criteria_Lines(TextOut& r, double d, double limit, int lim, long long ne) {
  if (!(d >= limit)) return;
  if (ne < 1000 && lim < 1000) {
    r.Line("The analysis of convergence performance found that it is not likely that a ");
    r.Line("solution can be obtained by changing the solution criteria for this problem. ");
    r.Line("However, the maximum number of iterations is less than 1000, so a solution ");
    r.Line("may be obtained by raising the maximum number of iterations to 1000.");
    r.Empty();
  } else if (lim >= 1000 || ne > 1000) {
    r.Line("The analysis of convergence performance found that it is not possible to obtain a ");
    r.Line("solution by changing the solution criteria for this problem. This indicates that  ");
    r.Line("the pile may be loaded above its structural and/or geotechnical capacity.");
  }
}

// The sentences of a head moment past the capacity of the section at the
// head (Head_Moment_Past_Capacity), "" where it is not: for a case without
// an answer, or for a solution that holds it only by the thrust's offset of
// the head.
std::string Head_Moment_Past_Capacity_Text(char sep, bool solved) {
  double capacity = 0;
  if (!Head_Moment_Past_Capacity(capacity)) return "";
  const std::string moment = UnitLabels.c_Unit_Moment.Str();
  return "The head moment of " + Prose(std::fabs(PileAnalysisState.BC_TopM), sep) + " " + moment +
         " passes the largest moment that the section at the\npile head carries under the axial "
         "thrust of this case, " +
         Prose(capacity, sep) + " " + moment +
         (solved ? ": the answer holds it\nonly by the thrust's offset of the head, which bends "
                   "there as a hinge.\n"
                 : ", so no answer\ncarries it: pass after pass the head's bending stiffness "
                   "falls as its curvature grows.\n");
}

constexpr const char* kHeadMomentSolution =
    "Solution: Reduce the pile-head moment, or increase the moment capacity of the pile.";

void Report_No_Convergence(int j) {
  TextOut& r = Report();
  const PileAnalysisState_t& st = PileAnalysisState;
  const int lim = RunOptions.i_IterationsLimit;
  const double d = st.dYmax, t = RunOptions.rd_ConvergenceTolerance;
  const std::string unit = Length_Unit();
  Case_Banner(r, j);
  Error_10_Heading(r);
  r.Line("The analysis failed to converge within the limit of " + Format_Int(lim) + " iterations.");
  r.Empty();
  const std::pair<const char*, double> values[] = {
      {"Maximum change in nodal deflections                      = ", d},
      {"Maximum change in nodal deflections from prior iteration = ", st.Delta_dYmax},
      {"Minimum change in nodal deflections in all interations   = ", st.dYmax_Min},
      {"Specified convergence tolerance on nodal deflections     = ", t},
  };
  for (const auto& [label, value] : values) {
    r.Line(label + Sci(r, value) + " " + unit);
    r.Empty();
  }
  // A head moment past the section's capacity has no answer: no iterations
  // limit or tolerance would give one, so no recommendation says so.
  const std::string cause = Head_Moment_Past_Capacity_Text(r.Sep(), false);
  if (!cause.empty()) {
    r.Line(cause.substr(0, cause.size() - 1));
    r.Empty();
    r.Line(kHeadMomentSolution);
    r.Empty();
    return;
  }
  r.Empty();
  r.Line(std::string(77, '-'));
  r.Line("         Analysis of Convergence Performance and Recommendations for         ");
  r.Line("         Modification of Iterations Limit and Convergence Tolerance          ");
  r.Line(std::string(77, '-'));
  r.Empty();
  r.Line("The following recommendations are made on the basis of an analysis of ");
  r.Line("convergence performance for the last analysis. ");
  r.Empty();

  // The estimate is an integer only when it is finite and fits one; otherwise
  // it "cannot be computed".
  const double e = std::fabs(lim + (d - t) / st.Delta_dYmax);
  const bool estimable = std::isfinite(e) && e < 9.2e18;
  const ToleranceAdvice* advice = Tolerance_Advice();
  if (!estimable) {
    r.Line("The estimated number of iterations needed to obtain a solution cannot be computed.");
    r.Line("for the current convergence limit values.");
    r.Empty();
    if (advice != nullptr && Tolerance_Below_Limit(*advice, t, lim) && d < advice->limit && d > t) {
      Tolerance_Lines(r, d, advice->limit_line, advice->last_line_no_estimate);
    }
    return;
  }
  const long long ne = static_cast<long long>(e);
  r.Line(
      "The estimated number of iterations needed to obtain a solution for the current "
      "convergence ");
  r.Line("tolerance value is " + Format_Int(ne) + " iterations.");
  r.Empty();
  if (advice == nullptr) return;
  if (Tolerance_Below_Limit(*advice, t, lim)) {
    if (ne < 1000) {
      r.Line(
          "A solution may be possible by increasing the maximum number of iterations to above "
          "this value.");
    } else if (ne > 1000 && d > t) {
      r.Line(std::string("The estimated number of iterations required to obtain a solution is "
                         "greater than ") +
             advice->thousand + ", so a ");
      r.Line("solution can only be obtained if the convergence tolerance is increased in value.");
      r.Empty();
    }
    if (d < advice->limit && d > t) Tolerance_Lines(r, d, advice->limit_line, advice->last_line);
  }
  Criteria_Lines(r, d, advice->limit, lim, ne);
}

}  // namespace

void Case_Banner(TextOut& f, int j) {
  f.Empty(2);
  f.Line(std::string(80, '-'));
  f.Line(std::string(19, ' ') + "Lateral Loading Analysis for Load Case Number " + Format_Int(j));
  f.Line(std::string(80, '-'));
  f.Empty();
}

// A number in prose: the scientific form without its leading blanks.
std::string Prose_Sci(TextOut& f, double x) {
  return Prose(x, f.Sep());
}

// "Iteration i," then from column 17 the head deflection and the changes.
// Written piece by piece: every piece fits a short string, so the line
// allocates nothing.
void Write_Iteration_Line(TextOut& f, const IterationLine& it, std::string_view ytop_label) {
  constexpr std::string_view kBlanks = "                ";
  const std::string number = Format_Int(it.i_Iteration);
  f.Put("Iteration ");
  f.Put(number);
  f.Put(",");
  const std::size_t used = 11 + number.size();
  if (used < 16) f.Put(kBlanks.substr(0, 16 - used));
  f.Put(ytop_label);
  f.Sci(it.Y_Head, 12, 4);
  f.Put(", dYmax =");
  f.Sci(it.dYmax, 12, 4);
  f.Put(" at node ");
  f.Int(it.i_Node_dYmax);
  f.Put(", Delta dYmax =");
  f.Sci(it.Delta_dYmax, 12, 4);
  f.EndLine();
}

std::string Digits_Lost_Text(char sep) {
  const PileRows_t& pr = PileRows;
  const int increments = RunOptions.NumberPileIncrements;
  const std::string length = UnitLabels.c_Unit_Length.Str();
  // A head moment the section cannot carry is the cause, where there is one.
  const std::string cause = Head_Moment_Past_Capacity_Text(sep, false);
  std::string t = cause + "The difference equations of the pile on this grid of " +
                  Format_Int(increments) +
                  " increments cannot be solved"
                  "\nto the digits the report prints: ";
  if (pr.i_Lost_Node > 0 && std::isfinite(pr.Lost_Correction)) {
    t += "refined in twice double precision, the answer\nstill moves by " +
         Prose(pr.Lost_Correction, sep) + " " + length + " at node " + Format_Int(pr.i_Lost_Node) +
         " against its largest deflection of\n" + Prose(pr.Lost_Largest, sep) + " " + length + ".";
  } else {
    t += std::string("factored in twice double precision with row\nexchanges, its rows leave ") +
         (pr.b_Lost_Zero_Pivot ? "a pivot of 0" : "a pivot that is not a number") +
         " in the column of node " + Format_Int(pr.i_Lost_Node) + ".";
  }
  if (!cause.empty()) return t + "\n\n" + kHeadMomentSolution;
  return t +
         "\n"
         "\nSolution: Check the stiffnesses of the pile and of its soil.";
}

std::string Unsolved_End_Text(const CaseOutcome& out, char sep) {
  auto sci = [&](double x) { return Prose(x, sep); };
  const std::string moment = UnitLabels.c_Unit_Moment.Str();
  std::string t;
  if (out.status == CaseStatus::kPlasticSetUnsettled) {
    t = "The plastic set of the elastic-plastic nodes did not settle: up to iteration " +
        Format_Int(out.i_Iterations) +
        "\nthe iteration stood on the same set of plastic nodes pass after pass, and no"
        "\nset it found satisfies the equations of the pile."
        "\nAt node " +
        Format_Int(out.i_Node) + " the elastic moment of " + sci(out.Moment) + " " + moment +
        (std::fabs(out.Moment) > out.Capacity ? " passes" : " (a plastic node) falls short of") +
        " the\nplastic moment capacity of " + sci(out.Capacity) + " " + moment + ".\n";
    if (PileAnalysisState.AxialLoad != 0) {
      t += "The pile may be loaded past its capacity under this axial thrust of " +
           sci(PileAnalysisState.AxialLoad) + " " + UnitLabels.c_Unit_Force.Str() + ".";
    } else {
      t += "The pile may be loaded past its capacity.";
    }
  } else if (out.status == CaseStatus::kOutsideSmallSlopes) {
    t = "The only answer found bends the pile through a slope of " + sci(out.Slope) +
        " radians,"
        "\nfar outside the small slopes that the equations of the pile assume; " +
        std::string(
            out.b_Held_By_Thrust_Alone
                ? "nothing but\nthe axial thrust holds the pile (no soil, the head rotation free),"
                  "\nso the case has no answer without it."
                : "solved again\nfrom its solution without axial thrust, the case found no other "
                  "answer.");
  } else if (out.status == CaseStatus::kDigitsLost) {
    return Digits_Lost_Text(sep);
  } else {
    return t;
  }
  return t +
         "\n"
         "\nSolution: Reduce the pile-head loading or the axial thrust, or increase the"
         "\n          moment capacity of the pile.";
}

void Message_Unsolved_End(const CaseOutcome& out) {
  TextOut& m = RunMsg();
  m.Empty(2);
  m.Line(Unsolved_End_Text(out, m.Sep()));
  m.Empty();
}

namespace {

// The block of an answer past the buckling load: the solution of the case,
// or (iteration above 0) the answer of the pass whose digits were lost.
void Past_Critical_Load_Block(int j, int iteration) {
  const double q = PileAnalysisState.AxialLoad;
  const std::string force = UnitLabels.c_Unit_Force.Str();
  const std::string what = iteration > 0 ? "answer" : "solution";
  const std::string at = iteration > 0 ? " at iteration " + Format_Int(iteration) : "";
  Unsolved_End_Block(j, [&](TextOut& f) {
    f.Line("The " + what + " of load case " + Format_Int(j) + at +
           " lies beyond the buckling load of the pile.");
    f.Line("The axial thrust of " + Format_Sci_Lettered(q, 12, 4, f.Sep()) + " " + force +
           " exceeds the critical load of the pile under the bending");
    f.Line("and soil stiffnesses of that " + what + ", so the pile cannot hold it.");
    // Where the head moment passes the section's capacity, the head of that
    // answer bends as a hinge that only the thrust's offset holds.
    const std::string cause = Head_Moment_Past_Capacity_Text(f.Sep(), true);
    if (!cause.empty()) f.Line(cause.substr(0, cause.size() - 1));
    f.Empty();
    f.Line(cause.empty() ? "Solution: Reduce the axial thrust or increase the diameter of the pile."
                         : kHeadMomentSolution);
  });
}

}  // namespace

// A solution past the buckling load of the pile is no solution: the block of
// a case that ends without one (as for no convergence, no status), naming the thrust.
void Report_Thrust_Past_Critical_Load(int j) {
  if (Thrust_Past_Critical_Load()) {
    Past_Critical_Load_Block(j, 0);
    return;
  }
  // Below the critical load (a thrust in tension): refused for its head
  // moment past the section's capacity, which the solution holds only by
  // the thrust's offset of the head.
  double capacity = 0;
  Head_Moment_Past_Capacity(capacity);
  const double kink = std::fabs(NodeArrays.Y_at_Node(2) - NodeArrays.Y_at_Node(1)) /
                      PileAnalysisState.IncrementLength;
  const std::string moment = UnitLabels.c_Unit_Moment.Str();
  Unsolved_End_Block(j, [&](TextOut& f) {
    f.Line("The solution of load case " + Format_Int(j) + " holds its head moment of " +
           Prose(std::fabs(PileAnalysisState.BC_TopM), f.Sep()) + " " + moment +
           " only by the thrust's");
    f.Line("offset of the head, which bends there as a hinge through a slope of " +
           Prose(kink, f.Sep()) + " radians:");
    f.Line("the moment passes the largest moment that the section at the pile head carries under");
    f.Line("the axial thrust of this case, " + Prose(capacity, f.Sep()) + " " + moment +
           ", so the pile cannot carry it.");
    f.Empty();
    f.Line(kHeadMomentSolution);
  });
}

void Report_Case_Outcome(int j, const CaseOutcome& out) {
  const int lim = RunOptions.i_IterationsLimit;
  // The last iterations before the limit, unless the case ended for another
  // reason that its own block tells.
  const bool own_block = out.status == CaseStatus::kPlasticSetUnsettled ||
                         out.status == CaseStatus::kOutsideSmallSlopes ||
                         out.status == CaseStatus::kDigitsLost;
  for (int k = 1; k <= out.i_Last_Iterations && !own_block; ++k) {
    const IterationLine& line = out.LastIterations(k);
    TextOut& r = Report();
    if (line.i_Iteration == lim - 4) {
      r.Empty(2);
      r.Put("Analysis Case ");
      r.Int(j);
      r.Put(" has failed to converge within ");
      r.Int(lim);
      r.Line(" iterations.");
      r.Empty();
      r.Line("The following lines are a few of the results from the last five iterations.");
      r.Empty();
    }
    Write_Iteration_Line(r, line, " Y(top) =");
  }
  switch (out.status) {
    case CaseStatus::kNotANumber:
      Report_Not_A_Number(j, out.i_Iterations, out);
      break;
    case CaseStatus::kDeflectionLimit:
      Report_Deflection_Limit(j);
      break;
    case CaseStatus::kNoConvergence:
      // A case whose last passes' rows lie past the buckling load ends
      // beyond it: more iterations would not help.
      if (out.b_Rows_Past_Critical) {
        Past_Critical_Load_Block(j, out.i_Iterations);
        break;
      }
      Report_No_Convergence(j);
      break;
    case CaseStatus::kDigitsLost:
      // Rows past the critical load have no answer the pile can hold, to
      // whatever digits it is solved: that end comes before the digits.
      if (Rows_Past_Critical_Load()) {
        Past_Critical_Load_Block(j, out.i_Iterations);
        break;
      }
      [[fallthrough]];
    case CaseStatus::kPlasticSetUnsettled:
    case CaseStatus::kOutsideSmallSlopes:
      Unsolved_End_Block(j, [&](TextOut& f) { f.Line(Unsolved_End_Text(out, f.Sep())); });
      break;
    case CaseStatus::kSolved:
    case CaseStatus::kRunError:
      break;
  }
}

}  // namespace tavro
