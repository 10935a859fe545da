/*
 * Turns the moment-EI curves given for a section into the tables in MPhiTables and copies them to
 * the plot record. Store_User_Curves first has all curves checked, so a refused input changes no
 * table. Each curve is then refined by Store_Curve and its largest moment taken; a bilinear curve
 * finally has its table replaced by its first three input points. Only after every curve is stored
 * are the plot lines written from the finished tables.
 */
#include "section/user_curves.h"

#include <algorithm>
#include <string>

#include "control/run_data/errors.h"
#include "control/run_data/run_data.h"
#include "moment_curvature/moment_curvature.h"
#include "report_io/report_io.h"
#include "report_io/unit_factors.h"

namespace tavro {

namespace {

// Curves the tables can hold and interpolate: at most 100 curves of 2 to 150
// points, every EI positive, thrusts ascending and distinct.
bool Check_User_Curves(int s, const PileSection_t& ps) {
  const int T = ps.NumInputThrusts;
  // The size limits are tested before the input is indexed; a count of 0 or less skips the loop
  // and passes.
  if (T > kMaxThrusts) {
    Input_Error_Capacity(Pile_Section_Name(s), "axial thrusts of the moment-EI curves", T,
                         kMaxThrusts);
    return false;
  }
  for (int t = 1; t <= T; ++t) {
    const int n = ps.NumInputPoints(t);
    if (n > kMaxCurvePoints) {
      Input_Error_Capacity(Pile_Section_Name(s), "points of a moment-EI curve", n, kMaxCurvePoints);
      return false;
    }
    if (n < 2) {
      Input_Error_Bad_Value(Pile_Section_Name(s),
                            "number of points of moment-EI curve " + Format_Int(t), n);
      return false;
    }
    for (int j = 1; j <= n; ++j) {
      // Written as a negated comparison so that NaN is refused too. EI is a divisor when
      // Store_Curve forms the curvature, so zero cannot pass.
      if (!(ps.InputEI(j, t) > 0)) {
        Input_Error_Bad_Value(
            Pile_Section_Name(s),
            "EI of point " + Format_Int(j) + " of moment-EI curve " + Format_Int(t),
            ps.InputEI(j, t));
        return false;
      }
    }
    // The bilinear branch of Store_User_Curves reads points 1 to 3 without a further check.
    if (ps.b_BilinearMCurves && n < 3) {
      Input_Error_Bad_Value(Pile_Section_Name(s),
                            "number of points of bilinear moment-EI curve " + Format_Int(t), n);
      return false;
    }
    // Equal thrusts are refused as well as falling ones, and so is NaN; negative thrusts are
    // allowed as long as they ascend.
    if (t > 1 && !(ps.InputThrust(t) > ps.InputThrust(t - 1))) {
      Input_Error_Bad_Value(
          Pile_Section_Name(s),
          "axial thrust of moment-EI curve " + Format_Int(t) + " (thrusts must ascend and differ)",
          ps.InputThrust(t));
      return false;
    }
  }
  return true;
}

// The table of curve t: the input points, led by an origin point when the
// first moment is not zero, refined by equal steps of moment and EI to fill
// up to 150 points.
void Store_Curve(int s, int t, const PileSection_t& ps, double f) {
  const int n = ps.NumInputPoints(t);
  // One element more than the table holds, for the origin point placed before a full set of input
  // points.
  double wm[kMaxCurvePoints + 1];
  double we[kMaxCurvePoints + 1];
  int w = 0;
  if (ps.InputMoment(1, t) != 0) {
    wm[w] = 0;
    // The origin takes the EI of the first point, so the curve starts with constant stiffness and
    // its curvature there is 0 without dividing by zero.
    we[w] = ps.InputEI(1, t) / f;
    ++w;
  }
  const int e = w;
  for (int j = 1; j <= n; ++j, ++w) {
    wm[w] = ps.InputMoment(j, t) / f;
    we[w] = ps.InputEI(j, t) / f;
  }
  // Number of intervals, at least 1 because the check asks for two points or more.
  const int k = e + n - 1;
  // Whole steps per interval. Ten points and an origin give k = 10 and r = 140 / 10 = 14, so 10 *
  // 14 + 1 = 141 table points, within the limit of 150.
  const int r = (kMaxCurvePoints - n) / k;
  int p = 0;
  auto put = [&](double m, double ei) {
    ++p;
    MPhiTables.rd_MPhi_Moment(s, t, p) = m;
    MPhiTables.rd_MPhi_EI(s, t, p) = ei;
    MPhiTables.rd_MPhi_Curvature(s, t, p) = m / ei;
  };
  if (r >= 1) {
    for (int i = 0; i < k; ++i) {
      const double dm = (wm[i + 1] - wm[i]) / r;
      const double de = (we[i + 1] - we[i]) / r;
      put(wm[i], we[i]);
      // Each interval writes its left end and the points between; its right end belongs to the
      // next interval, and the last one is added after the loop, so no joint is stored twice.
      for (int j = 1; j < r; ++j) put(wm[i] + j * dm, we[i] + j * de);
    }
    put(wm[k], we[k]);
  } else {
    // Too many points to refine: with 100 points and an origin, 50 / 100 is 0. Only the input
    // points are stored and the origin is left out, which keeps even 150 points within the table.
    for (int i = e; i < w; ++i) put(wm[i], we[i]);
  }
  MPhiTables.i_Num_MPhi_Points(s, t) = p;
}

}  // namespace

void Store_User_Curves(int s) {
  const PileSection_t& ps = PileSection(s);
  if (!Check_User_Curves(s, ps)) return;
  const bool us = RunOptions.IUNITS == i_Units_USCS;
  // In US units forces and moments are divided from pounds to kips before storage; in SI they stay
  // as given.
  const double f = us ? kPoundsPerKip : 1.0;
  const int T = ps.NumInputThrusts > 0 ? ps.NumInputThrusts : 0;

  PlotRecord()
      .I5(ps.NumInputThrusts)
      .Label("Line 3b : Number of axial thrusts for input M-EI section");
  MPhiTables.i_Num_Section_Thrusts(s) = T;

  for (int t = 1; t <= T; ++t) {
    MPhiTables.rd_Section_Thrust(s, t) = ps.InputThrust(t) / f;
    Store_Curve(s, t, ps, f);
    if (t == 1) {
      Report().Line("Moment-Curvature properties for Section " + Format_Int(s) +
                    " were determined from input nonlinear ");
      Report().Line(
          "M-EI properties. Bending stiffness values for computations will be determined by ");
      Report().Line(
          "interpolation along and in between curves using curvature and axial thrust values. ");
      Report().Empty();
    }
    // Taken from the refined table, before a bilinear curve is cut to three points, so later input
    // points still count.
    double mmax = MPhiTables.rd_MPhi_Moment(s, t, 1);
    for (int p = 2; p <= MPhiTables.i_Num_MPhi_Points(s, t); ++p) {
      mmax = std::max(mmax, MPhiTables.rd_MPhi_Moment(s, t, p));
    }
    // Multiplied back to input units, unlike the table moments: an input of 5000000 in-lb is 5000
    // in the table and 5000000 here. The plot line divides by f again.
    MPhiTables.rd_Nominal_Moment_Cap(s, t) = mmax * f;
    if (ps.b_BilinearMCurves) {
      PlasticHinges.b_Any_ElastoPlastic_Section = true;
      // The shorter count hides the rest of the refined table, whose rows are not cleared.
      MPhiTables.i_Num_MPhi_Points(s, t) = 3;
      MPhiTables.ib_EP_Curve(s, t) = 1;
      MPhiTables.i_Plastic_Moment_Point(s, t) = 2;
      for (int j = 1; j <= 3; ++j) {
        MPhiTables.rd_MPhi_Moment(s, t, j) = ps.InputMoment(j, t) / f;
        MPhiTables.rd_MPhi_EI(s, t, j) = ps.InputEI(j, t) / f;
        // The curvature comes straight from the input here instead of being formed as moment over
        // EI.
        MPhiTables.rd_MPhi_Curvature(s, t, j) = ps.InputCurvature(j, t);
      }
    } else {
      // Resets both marks, so a curve stored earlier in this place leaves no elastoplastic setting
      // behind.
      MPhiTables.ib_EP_Curve(s, t) = 0;
      MPhiTables.i_Plastic_Moment_Point(s, t) = 0;
    }
  }

  const std::string head =
      us ? "Line 4b : Input M-EI Num. M-EI-Crv Points, Axial Thrust Load (kips), "
           "Nom. Moment Cap. (in-kips), Section "
         : "Line 4b : Input M-EI Num. M-EI-Crv Points, Axial Thrust Load (kN), "
           "Nom. Moment Cap. (kN-m), Section ";
  const std::string point =
      us ? "Line 5b : Input M-EI Moment(in-lbs), EI (lb-in2), Curvature (rad/in) for Sect#="
         : "Line 5b : Input M-EI Moment (kN-m),  EI A(kN-m2), Curvature (rad/m)  for Sect#=";
  for (int t = 1; t <= T; ++t) {
    PlotRecord()
        .I5(MPhiTables.i_Num_MPhi_Points(s, t))
        .Gap10()
        .R(MPhiTables.rd_Section_Thrust(s, t))
        .R(MPhiTables.rd_Nominal_Moment_Cap(s, t) / f)
        .Label(head + Format_Int(s));
    for (int p = 1; p <= MPhiTables.i_Num_MPhi_Points(s, t); ++p) {
      PlotRecord()
          .R(MPhiTables.rd_MPhi_Moment(s, t, p))
          .R(MPhiTables.rd_MPhi_EI(s, t, p))
          .R(MPhiTables.rd_MPhi_Curvature(s, t, p))
          .Label(point + Format_Int(s) + ", AxLd#=" + Format_Int(t) +
                 ", CurvPnt#=" + Format_Int(p));
    }
  }
}

}  // namespace tavro
