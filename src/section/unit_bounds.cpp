#include "section/unit_bounds.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace tavro {

namespace {

double Read_Back(const char* format, double v) {
  char text[40];
  std::snprintf(text, sizeof text, format, v);
  return std::strtod(text, nullptr);
}

}  // namespace

double Bound_Figure(double bound, bool floor) {
  if (!std::isfinite(bound) || bound == 0 || Read_Back("%.10g", bound) == bound) return bound;
  // Seven digits, then one unit of the seventh digit into the domain where
  // the nearest figure lies outside it.
  double figure = Read_Back("%.6e", bound);
  if (floor ? figure >= bound : figure <= bound) return figure;
  const double unit = std::pow(10.0, std::floor(std::log10(std::fabs(figure))) - 6);
  figure = Read_Back("%.6e", floor ? figure + unit : figure - unit);
  return figure;
}

}  // namespace tavro
