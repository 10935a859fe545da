// The report of a case that ends without a solution, from its outcome (the
// case solver writes nothing to the report): the blocks of a load case and
// the lines of the ends that the repeated analyses write in their own blocks.
#pragma once

#include <string>
#include <string_view>

#include "control/analyses/case_solver.h"

namespace tavro {

class TextOut;

// The banner of load case j in the report.
void Case_Banner(TextOut& f, int j);

// A number in prose: the scientific form of the report without its leading blanks.
std::string Prose_Sci(TextOut& f, double x);

// One iteration line, "Iteration i," and from column 17 the head deflection
// (after ytop_label) and the changes: the progress of the iteration in the
// message file and the last iterations before the limit in the report.
void Write_Iteration_Line(TextOut& f, const IterationLine& it, std::string_view ytop_label);

// The report and message blocks of load case j ending as out says without a
// solution (runtime errors 9, 10 and 28), after the last-iteration lines; the
// error status of the block is recorded. Nothing for a solved case.
void Report_Case_Outcome(int j, const CaseOutcome& out);

// Load case j solved past the buckling load of the pile: the block of
// runtime error 10 naming the thrust, no status.
void Report_Thrust_Past_Critical_Load(int j);

// The lines that tell why a case ended kPlasticSetUnsettled or
// kOutsideSmallSlopes, separated by line ends (none after the last), with the
// decimal separator sep ("" for another outcome): the block of a load case,
// and in place of the iterations text in those of the repeated analyses.
std::string Unsolved_End_Text(const CaseOutcome& out, char sep);

// Those lines in the message file for a repeated analysis, whose error block
// the report alone holds.
void Message_Unsolved_End(const CaseOutcome& out);

}  // namespace tavro
