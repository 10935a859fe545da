// Named unit factors and constants shared by every subsystem. Each factor is
// written where the literal stood, in the same place of the arithmetic, so a
// result keeps every bit. Pi is std::numbers::pi, never a local literal.
#pragma once

#include <numbers>

namespace tavro {

inline constexpr double kInchesPerFoot = 12.0;               // in per ft
inline constexpr double kSquareInchesPerSquareFoot = 144.0;  // in^2 per ft^2 (psf per psi)
inline constexpr double kCubicInchesPerCubicFoot = 1728.0;   // in^3 per ft^3 (pcf per pci)
inline constexpr double kPoundsPerKip = 1000.0;              // lb per kip (lb-in per kip-in)
inline constexpr double kPsiPerKsi = 1000.0;                 // psi per ksi
inline constexpr double kMillimetresPerMetre = 1000.0;       // mm per m
// kPa per ksi: the one factor of an SI section's concrete strength (its law,
// its floor and its tensile capacities).
inline constexpr double kKiloPascalsPerKsi = 6894.757291;
// kN/m^3 per pci, exact: one pound-force in kN over one cubic inch in m^3.
inline constexpr double kKiloNewtonsPerCubicMetrePerPci =
    4.4482216152605e-3 / (0.0254 * 0.0254 * 0.0254);

}  // namespace tavro
