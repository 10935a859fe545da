// The criterion of a soil layer as the soil model selects it: the layer's code
// text from the criterion name table.
#pragma once

#include <string_view>

#include "control/run_data/run_data.h"

namespace tavro::soil {

// The 10-character code text of layer L's criterion (blank when the code lies
// outside the name table).
inline std::string_view Layer_Criterion_Text(int L) {
  static const FixedText<10> kBlank;
  if (L < 1 || L > kMaxLayers) return kBlank.Full();
  const int code = SoilLayerIndex.i_SoilLayer_py_Type(L);
  if (code < 1 || code > kMaxSoilCriterionCodes) return kBlank.Full();
  return SoilCriterionNames.c_Soil_Criterion_Name(code).Full();
}

// True when a 10-character code text selects the 8-character criterion name:
// the first 8 characters match exactly and the last two are blanks.
inline bool Criterion_Text_Matches(std::string_view text10, std::string_view name8) {
  if (text10.size() != 10 || name8.size() != 8) return false;
  return text10.substr(0, 8) == name8 && text10[8] == ' ' && text10[9] == ' ';
}

}  // namespace tavro::soil
