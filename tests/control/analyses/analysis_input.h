// Input files of a solid round elastic pile in one soil layer for whole runs
// of the repeated analyses (stiffness matrix, pushover, buckling, deflection
// against pile length), US customary units.
#pragma once

#include <cmath>
#include <cstdio>
#include <string>

namespace tavro::test {

inline std::string Num(double x) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.12g", x);
  return buf;
}

struct PileInput {
  double D = 24;         // diameter, in
  double L = 60;         // length, ft
  double E = 3.6e6;      // psi
  int increments = 500;
  int iterations = 100;
  double deflection_limit = 100;  // in
  double tolerance = 1e-6;        // in
  std::string layer = "16 0 110\n50 50\n50 50\n";  // elastic subgrade k = 50 pci to 110 ft
  bool summary_only = false;
  std::string options;   // extra option lines (YES lines of the analyses)
  std::string sections;  // extra sections (analysis controls)
  std::string loading = "1\n1 1 20000 0 0 1 1\n";
  std::string section_type = "11";  // elastic (12: elastic-plastic, with plastic_moment)
  double plastic_moment = 0;         // in-lb (type 12)

  double A() const { return 3.141592653589793 / 4 * D * D; }
  double I() const { return 3.141592653589793 / 64 * D * D * D * D; }
  double EI() const { return E * I(); }

  std::string Text() const {
    std::string s = "TAVROK11\nOPTIONS\nUnits USCS\nComputeEIOnly NO\nUseLRFD NO\nLoading STATIC\n"
                    "UsePYModifiers NO\nUseTipShear NO\nUseTipMoment NO\n"
                    "UseSideResistanceMoment NO\nUseDistributedLoading NO\nUseSoilMovement NO\n"
                    "ComputeInteraction NO\n";
    s += options;
    s += "NumberPileIncrements\n" + std::to_string(increments) + "\nIterationsLimit\n" +
         std::to_string(iterations) + "\nMaxDeflectionLimit\n" + Num(deflection_limit) +
         "\nConvergenceTolerance\n" + Num(tolerance) + "\n";
    s += std::string("PrintPYCurves NO\n") +
         (summary_only ? "PrintSummaryOnly YES\n" : "PrintSummaryOnly NO\n1\n") +
         "PrintNarrowReport NO\nEND OPTIONS\n";
    s += "SECTIONS\n1\n1\n" + section_type + "\n" + Num(L) + "\n";
    if (section_type == "12") s += "0\n0\n";  // the shear capacities at top and bottom
    s += "2\n" + Num(E) + "\n";
    if (section_type == "12") s += Num(plastic_moment) + "\n" + Num(plastic_moment) + "\n";
    s += Num(D) + "\n" + Num(D) + "\n" + Num(A()) + "\n" + Num(A()) + "\n" + Num(I()) + "\n" +
         Num(I()) + "\n";
    s += "SOIL LAYERS\n1\n" + layer;
    s += "LOADING\n" + loading;
    s += sections;
    s += "END\n";
    return s;
  }
};

}  // namespace tavro::test
