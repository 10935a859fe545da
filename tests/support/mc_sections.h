// Sections shared by the moment-curvature tests and benchmarks, set on a
// section record of the run data.
#pragma once

#include "control/run_data/run_data.h"

namespace tavro::test {

// 36 in drilled shaft, f'c = 4 ksi, 20 #8 bars (60 ksi) on a circle, 3 in cover.
inline void Set_Drilled_Shaft_36(PileSection_t& ps) {
  ps.SectionType = 1;
  ps.SectionDiameter = 36;
  ps.ConcreteFc = 4000;
  ps.AggregateSize = 0.75;
  ps.RebarFy = 60000;
  ps.RebarE = 29e6;
  ps.NumBars = 20;
  ps.BarsPerBundle = 1;
  ps.NumBundles = 20;
  ps.BarDiameter = 1.0;
  ps.BarArea = 0.79;
  ps.CoverThickness = 3;
  ps.b_RebarInCircle = true;
}

// 24 in steel pipe, 0.5 in wall, Fy = 50 ksi.
inline void Set_Steel_Pipe_24(PileSection_t& ps) {
  ps.SectionType = 4;
  ps.SectionDiameter = 24;
  ps.WallThickness = 0.5;
  ps.SteelFy = 50000;
  ps.SteelE = 29e6;
}

}  // namespace tavro::test
