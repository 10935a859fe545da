// The elastic pile of the case-solver and load-case tests and of the load-case
// benchmark, set in the run data (no test framework needed).
#pragma once

#include "control/run_data/run_data.h"

namespace tavro::test {

// The input of a load case on an elastic pile: US customary units, a full
// analysis with its iteration controls, one elastic section 1200 in long of
// width 24 in, I 1e4 in^4 and E 3e6 psi on 100 increments, one thrust, and no
// soil layers, so the start modulus stays.
inline void Set_Elastic_Case_Pile() {
  RunOptions.IUNITS = i_Units_USCS;
  RunOptions.i_Analysis_Type = i_Type_Full_Analysis;
  RunOptions.rd_ConvergenceTolerance = 1e-5;
  RunOptions.rd_MaxDeflectionLimit = 100;
  RunOptions.i_IterationsLimit = 100;
  RunOptions.NumberPileIncrements = 100;
  UnitLabels.c_Unit_Length.Set("in");
  PileSections.i_Number_of_Sections = 1;
  PileSections.PileLength = 1200;
  PileSection(1).SectionType = 11;
  PileSection(1).ElasticShape = 7;  // the station values stand
  PileSection(1).ElasticModulus = 3e6;
  auto& p = PilePropertyTable;
  p.i_Num_PileProp_Points = 2;
  p.PileProp_X(1) = 0, p.PileProp_X(2) = 1200;
  for (int i = 1; i <= 2; ++i) {
    p.PileProp_Width(i) = 24, p.PileProp_I(i) = 1e4, p.PileProp_E(i) = 3e6, p.PileProp_A(i) = 452;
  }
  MPhiTables.i_Number_of_Thrusts = 1;
  MPhiTables.i_Num_Section_Thrusts(1) = 1;
}

}  // namespace tavro::test
