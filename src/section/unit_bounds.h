// The bounds of input values that are one physical value in both unit
// systems: the exact factors that carry a bound from one system to the other,
// and the figure a refusal and docs/INPUT.md print for a bound.
#pragma once

namespace tavro {

inline constexpr double kKiloNewtonsPerPound = 4.4482216152605e-3;  // exact
inline constexpr double kMetresPerInch = 0.0254;                    // exact
inline constexpr double kMetresPerFoot = 0.3048;                    // exact
inline constexpr double kKiloPascalsPerPsi =
    kKiloNewtonsPerPound / (kMetresPerInch * kMetresPerInch);
inline constexpr double kKiloNewtonsPerCubicMetrePerPcf =
    kKiloNewtonsPerPound / (kMetresPerFoot * kMetresPerFoot * kMetresPerFoot);
inline constexpr double kKiloNewtonMetresPerInchPound = kKiloNewtonsPerPound * kMetresPerInch;
inline constexpr double kKiloNewtonSquareMetresPerPoundSquareInch =
    kKiloNewtonsPerPound * kMetresPerInch * kMetresPerInch;

// The figure of a bound as printed: the bound itself where its ten digits
// read back to it (a bound written as a short decimal), else the bound to
// seven digits rounded into its domain (up for a floor, down for a ceiling),
// so that the printed figure is always an allowed value.
double Bound_Figure(double bound, bool floor);

}  // namespace tavro
