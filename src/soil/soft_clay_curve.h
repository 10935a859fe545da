// The soft clay p-y curve (Matlock 1970) shared by the soft clay criterion and
// the soft clay criterion with input J:
//   p/pu = 0.5 (y/y50)^(1/3),  y50 = 2.5 eps50 b,
//   pu = min[(3 + g' z/c + J z/b) c b, 9 c b],
// with the cyclic degradation below the transition depth xr and the
// reduction of pu on sloping ground.
#pragma once

#include "soil/py_generator.h"

namespace tavro::soil {

struct SoftClayCurve {
  double c = 0;                    // undrained shear strength
  double gamma = 0;                // average effective unit weight to the depth
  double eps50 = 0;                // strain at 50 % of the strength (input or default)
  double J = 0;                    // J factor
  double z_u = 0;                  // depth for the ultimate resistance
  double xr = 0;                   // transition depth
  double Np_flat = 0;              // wedge factor on flat ground
  double f_plus = 1, f_minus = 1;  // sloping-ground factors for the two sides
  double f_s = 1;                  // factor applied to this curve
  double pu = 0;                   // ultimate resistance
  double y50 = 0;                  // deflection at half the ultimate resistance
  double p3 = 0;                   // static p at 3 y50
  double p15 = 0;                  // cyclic p at 15 y50
  double E_lim = 0;                // modulus below 1e-5 y50
  bool cyclic = false;             // cyclic curve shape

  // p at deflection y >= 0, before multipliers.
  double p(double y) const;
};

// Wedge factor of the ultimate resistance on level ground, 3 + g z / c + J z / b;
// the resistance it gives, Np c b, at most that of flow around the pile, 9 c b;
// and the static curve, 0.5 pu (y / y50)^(1/3) up to 8 y50 and pu beyond. The
// residual curve of the hybrid liquefied sand has the same form.
double Soft_Clay_Np(double c, double gamma, double z, double b, double J);
double Soft_Clay_Ultimate(double Np, double c, double b);
double Soft_Clay_Static_p(double pu, double y50, double y);

// Which of the two soft clay criteria is being run.
enum class SoftClayKind { kDefaultJ, kInputJ };

// Builds the curve of one station; false after an error was recorded.
bool Build_Soft_Clay_Curve(PYStation& st, SoftClayKind kind, SoftClayCurve& cv);

// Solver mode: the secant modulus of the station from its curve, with the
// not-a-number checks (runtime errors 33/34 or 35/36); false after an error.
bool Soft_Clay_Modulus(const PYStation& st, SoftClayKind kind, const SoftClayCurve& cv);

// Print mode: the 17 points of the curve (y before multipliers).
void Soft_Clay_Print_Points(const PYStation& st, SoftClayKind kind, const SoftClayCurve& cv,
                            double (&y)[17], double (&p)[17]);

// Refuses (Input Data Error 93 naming layer L) an effective slope of 45 degrees
// or more, where the clay slope factor turns negative; false after the error.
bool Check_Clay_Slope(int L);

// The three sloping-ground lines of the report block.
void Write_Soft_Clay_Slope_Lines(const SoftClayCurve& cv);

// The depth, angle and direction lines shared by the soft clay report blocks.
void Write_Soft_Clay_Depth_Lines(const PYStation& st, const SoftClayCurve& cv);

}  // namespace tavro::soil
