// Input files of a solid round elastic pile in one soil layer under one
// free-head load case, for whole runs of the soil model.
#pragma once

#include <cstdio>
#include <string>

namespace tavro::soil_test {

inline constexpr double kPi = 3.141592653589793;

// A solid round elastic pile of diameter D and length L (ft or m) in one layer,
// free head with lateral shear V, N increments. layer_lines: the SOIL LAYERS
// data after the count.
inline std::string Input(bool si, double D, double L, double E, double V, int N,
                         const std::string& layer_lines, double wall = 0) {
  const double Di = wall > 0 ? D - 2 * wall : 0;  // a pipe of this wall thickness
  const double A = kPi / 4 * (D * D - Di * Di), I = kPi / 64 * (D * D * D * D - Di * Di * Di * Di);
  auto num = [](double x) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.10g", x);
    return std::string(buf);
  };
  std::string s = "TAVROK11\nOPTIONS\n";
  s += si ? "Units SI\n" : "Units USCS\n";
  s += "ComputeEIOnly NO\nUseLRFD NO\nLoading STATIC\nUsePYModifiers NO\nUseTipShear NO\n"
       "UseTipMoment NO\nUseSideResistanceMoment NO\nUseDistributedLoading NO\nUseSoilMovement NO\n"
       "ComputeKmatrix NO\nComputePushover NO\nComputePileBuckling NO\nComputeInteraction NO\n";
  s += "NumberPileIncrements\n" + std::to_string(N) + "\nIterationsLimit\n100\n";
  s += std::string("MaxDeflectionLimit\n") + (si ? "2.54" : "100") + "\n";
  s += std::string("ConvergenceTolerance\n") + (si ? "2.54E-8" : "0.000001") + "\n";
  s += "PrintPYCurves NO\nPrintSummaryOnly NO\n1\nPrintNarrowReport NO\nEND OPTIONS\n";
  // SI section dimensions are given in mm.
  const double f = si ? 1000.0 : 1.0;
  s += "SECTIONS\n1\n1\n11\n" + num(L) + "\n2\n" + num(E) + "\n" + num(D * f) + "\n" + num(D * f) +
       "\n" + num(A * f * f) + "\n" + num(A * f * f) + "\n" + num(I * f * f * f * f) + "\n" +
       num(I * f * f * f * f) + "\n";
  s += "SOIL LAYERS\n1\n" + layer_lines;
  s += "LOADING\n1\n1 1 " + num(V) + " 0 0 1 1\nEND\n";
  return s;
}

// One physical soft clay problem in either unit system: a 24 in (0.6096 m)
// pile 60 ft (18.288 m) long, E = 3.6e6 psi, 20 kips of shear, in soft clay
// with cohesion 400 to 1000 psf over 70 ft, unit weight 50 pcf, eps50 0.02.
inline constexpr double kPsf_kPa = 0.04788025898033584;
inline constexpr double kPcf_kNm3 = 0.15708746384624;
inline constexpr double kFt_m = 0.3048;
inline constexpr double kLbf_kN = 0.0044482216152605;
inline constexpr double kPsi_kPa = 6.894757293168361;

inline std::string Soft_Clay_Input(bool si) {
  char layers[256];
  std::snprintf(layers, sizeof layers, "1 0 %.10g\n%.10g %.10g 0.02\n%.10g %.10g 0.02\n",
                si ? 70 * kFt_m : 70.0, si ? 50 * kPcf_kNm3 : 50.0, si ? 400 * kPsf_kPa : 400.0,
                si ? 50 * kPcf_kNm3 : 50.0, si ? 1000 * kPsf_kPa : 1000.0);
  return Input(si, si ? 24 * 0.0254 : 24, si ? 60 * kFt_m : 60, si ? 3.6e6 * kPsi_kPa : 3.6e6,
               si ? 20000 * kLbf_kN : 20000, 100, layers);
}

// Elastic subgrade of constant k (pci) under the 24 in, 60 ft pile (US customary).
inline std::string Elastic_Subgrade_Input(double k, int N) {
  const std::string kk = std::to_string(k);
  return Input(false, 24, 60, 3.6e6, 20000, N, "16 0 70\n50 " + kk + "\n50 " + kk + "\n");
}

// A steel pipe pile, 24 in by 0.5 in (0.6096 m by 12.7 mm), 60 ft (18.288 m)
// long, 20 kips of shear, in sand (code 6 or 7) with phi = 35 degrees, unit
// weight 60 pcf and k = 90 pci given at both ends of the 70 ft layer.
inline std::string Sand_Pipe_Input(bool si, int code) {
  constexpr double kKNm3_per_pci = 271.44713761;
  char layers[256];
  const double g = si ? 60 * kPcf_kNm3 : 60.0, k = si ? 90 * kKNm3_per_pci : 90.0;
  std::snprintf(layers, sizeof layers, "%d 0 %.10g\n%.10g 35 %.10g\n%.10g 35 %.10g\n", code,
                si ? 70 * kFt_m : 70.0, g, k, g, k);
  return Input(si, si ? 24 * 0.0254 : 24, si ? 60 * kFt_m : 60, si ? 29e6 * kPsi_kPa : 29e6,
               si ? 20000 * kLbf_kN : 20000, 100, layers, si ? 0.5 * 0.0254 : 0.5);
}

}  // namespace tavro::soil_test
