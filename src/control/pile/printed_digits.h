// The digits of an answer that the report and the plot file print.
#pragma once

namespace tavro {

// A share of the largest deflection below which a value leaves the eight
// printed digits as they are: the digits an answer holds.
inline constexpr double kPrintedDigits = 2e-7;
// The report and the plot file round every printed value once more, by up to
// this share of it.
inline constexpr double kReportRounding = 5e-8;
// An answer is kept as the solve gave it only where it lies within this share
// of the largest deflection of the equations' solution, so that with the
// report's rounding it stays within the printed digits.
inline constexpr double kKeptDigits = kPrintedDigits - kReportRounding;

}  // namespace tavro
