// Rock layers for the rock and cemented-soil tests: the soil fixture with the
// criterion properties that LayerSpec does not carry, a curve printed at one
// output depth, and the plot records read back.
#pragma once

#include <string>
#include <vector>

#include "soil_fixture.h"

namespace tavro::soil_test {

// A plot record: the fields before column 120 and the label from there.
struct PlotLine {
  std::string fields, label;
  double Field(int i) const { return std::stod(fields.substr(15 * i, 15)); }
};

class RockTest : public SoilTest {
 protected:
  // Property p of layer L at its top and bottom points.
  static void Both(Array1<double, kMaxLayerPoints>& p, int L, double top, double bottom) {
    p(2 * L - 1) = top;
    p(2 * L) = bottom;
  }

  // Prints the curves of the layers at the given depths (mode 0) with the
  // output depths assigned to layer L.
  void Print_At(int L, const std::vector<double>& depths) {
    OptionFlags.PrintPYCurves = 1;
    SoilLayerIndex.i_Number_of_PY_Output_Depths = static_cast<int>(depths.size());
    for (int f = 1; f <= static_cast<int>(depths.size()); ++f) {
      PYOutputDepth.Rec(f).PY_Output_Depth = depths[f - 1];
    }
    for (int j = 1; j <= SoilProfile.i_Number_of_Layers; ++j) {
      SoilLayerIndex.i_TopNodeInLayer(j) = SoilLayerIndex.i_BottomNodeInLayer(j) = 0;
    }
    SoilLayerIndex.i_TopNodeInLayer(L) = 1;
    SoilLayerIndex.i_BottomNodeInLayer(L) = static_cast<int>(depths.size());
    int mode = 0;
    Compute_PY_Curves_At_Output_Depths(mode);
  }

  // The Line 8 records of the plot file, in order.
  std::vector<PlotLine> Line8() {
    std::vector<PlotLine> out;
    for (const std::string& l : Split(Plot_Text())) {
      if (l.size() > 126 && l.compare(119, 7, "Line 8(") == 0) {
        out.push_back({l.substr(0, 119), l.substr(119)});
      }
    }
    return out;
  }

  // A report value line as the blocks write it: label, "= " at column 56, value.
  static std::string Value(const std::string& label, const std::string& v) {
    std::string s = label;
    if (s.size() < 55) s.append(55 - s.size(), ' ');
    return s + "= " + v;
  }
  bool Has_Line(const std::string& text, const std::string& line) {
    for (const std::string& l : Split(text)) {
      if (l == line) return true;
    }
    return false;
  }

  double Es_at(int n, double y) {
    NodeArrays.Y_at_Node(n) = y;
    Run_Pass();
    EXPECT_FALSE(Failed()) << RunState.ErrorStatus;
    return NodeArrays.Es_at_Node(n);
  }
};

}  // namespace tavro::soil_test
