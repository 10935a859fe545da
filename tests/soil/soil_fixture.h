// A small soil profile and pile for the soil-model tests: fresh run data, the
// criterion names and unit labels of a call, layers with their two property
// points, a prismatic pile, nodes, and the three output files captured.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "control/run_data/errors.h"
#include "control/run_data/run_data.h"
#include "control/run_data/units.h"
#include "report_io/report_io.h"
#include "soil/soil.h"

namespace tavro::soil_test {

// Unit conversions between the two systems (exact definitions).
inline constexpr double kM_per_in = 0.0254;
inline constexpr double kKPa_per_psi = 6.894757293168361;
inline constexpr double kKNm_per_lbin = 0.17512683524647636;  // kN/m per lb/in
inline constexpr double kKNm3_per_pci = 271.44713761;         // kN/m^3 per lb/in^3

inline constexpr const char* kCriterionNames[kMaxSoilCriterionCodes] = {
    "SoftClay", "SoftClyJ", "StfClyBW", "StfClyAW", "StfClyAK",  "Sand",     "API Sand",
    "Liq Sand", "HyLiqSnd", "WeakRock", "Vuggy LS", "Piedmont",  "MassRock", "KS Loess",
    "Cem Silt", "Elast SG", "User p-y", "Frz Soil", "Undefined", "Undefined"};

// One layer's input: criterion code, depths and the values at its two points.
struct LayerSpec {
  int code = 1;
  double top = 0, bottom = 0;
  double gamma_top = 0, gamma_bot = 0;
  double c_top = 0, c_bot = 0;
  double e50_top = 0, e50_bot = 0;
  double J_top = 0, J_bot = 0;
  double k_top = 0, k_bot = 0;  // elastic subgrade modulus
};

class SoilTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Reset_To_Fresh_Process_State();
    for (int k = 1; k <= kMaxSoilCriterionCodes; ++k) {
      SoilCriterionNames.c_Soil_Criterion_Name(k).Set(kCriterionNames[k - 1]);
    }
    SoilProfile.J_SoftClay = 0.5;
    SoilProfile.XLayerTop_Eq.Fill(kEqDepthNotSet);
    SoilProfile.XLayerTop_Eq(1) = 0.0;
    Units(i_Units_USCS);
    Open("report", Report());
    Open("msg", RunMsg());
    Open("plot", Plot());
  }
  void TearDown() override {
    Report().Close();
    RunMsg().Close();
    Plot().Close();
    for (const char* name : {"report", "msg", "plot"}) std::remove(Path(name).c_str());
  }

  void Units(int u) {
    RunOptions.IUNITS = u;
    Set_Unit_Labels(u);
  }

  // Layers one after another from the ground surface at the pile head.
  void Layers(const std::vector<LayerSpec>& layers) {
    SoilProfile.i_Number_of_Layers = static_cast<int>(layers.size());
    SoilLayerIndex.i_Number_of_Soil_Points = 2 * static_cast<int>(layers.size());
    SoilLayerIndex.i_Number_of_Gamma_Points = 2 * static_cast<int>(layers.size());
    for (int L = 1; L <= static_cast<int>(layers.size()); ++L) {
      const LayerSpec& s = layers[L - 1];
      SoilLayerIndex.i_SoilLayer_py_Type(L) = s.code;
      SoilProfile.XLayerTop(L) = s.top;
      SoilProfile.XLayerBottom(L) = s.bottom;
      const int t = 2 * L - 1, b = 2 * L;
      SoilProfile.XSoil_Point(t) = SoilProfile.XGamma_Point(t) = s.top;
      SoilProfile.XSoil_Point(b) = SoilProfile.XGamma_Point(b) = s.bottom;
      SoilProfile.Gamma_Point(t) = s.gamma_top;
      SoilProfile.Gamma_Point(b) = s.gamma_bot;
      SoilProfile.Cu_Point(t) = s.c_top;
      SoilProfile.Cu_Point(b) = s.c_bot;
      SoilProfile.E50_Point(t) = s.e50_top;
      SoilProfile.E50_Point(b) = s.e50_bot;
      SoilProfile.J_Point(t) = s.J_top;
      SoilProfile.J_Point(b) = s.J_bot;
      SoilProfile.kElastic_Point(t) = s.k_top;
      SoilProfile.kElastic_Point(b) = s.k_bot;
    }
    PileAnalysisState.XGroundSurface = layers.empty() ? 0.0 : layers[0].top;
  }

  // A prismatic pile of width b and length L on N increments, vertical, with
  // the nodes of layer L covering their depth range.
  void Pile(double b, double length, int N) {
    PileSections.PileLength = length;
    PilePropertyTable.i_Num_PileProp_Points = 2;
    PilePropertyTable.PileProp_X(1) = 0.0;
    PilePropertyTable.PileProp_X(2) = length;
    PilePropertyTable.PileProp_Width(1) = PilePropertyTable.PileProp_Width(2) = b;
    PilePropertyTable.PileProp_E(1) = PilePropertyTable.PileProp_E(2) = 29e6;
    PilePropertyTable.PileProp_I(1) = PilePropertyTable.PileProp_I(2) = 1000.0;
    PileAnalysisState.PileWidth_at_X = b;
    RunOptions.NumberPileIncrements = N;
    const double h = length / N;
    PileAnalysisState.IncrementLength = h;
    PileAnalysisState.i_Number_of_Nodes = N + 1;
    for (int n = 1; n <= N + 1; ++n) {
      NodeArrays.X_at_Node(n) = NodeArrays.XV_at_Node(n) = (n - 1) * h;
    }
    Assign_Layers(N + 1);
  }

  // First and last node of every layer (a node on a boundary belongs below).
  void Assign_Layers(int nodes) {
    for (int L = 1; L <= SoilProfile.i_Number_of_Layers; ++L) {
      int top = 0, bot = 0;
      for (int n = 1; n <= nodes; ++n) {
        const double x = NodeArrays.XV_at_Node(n);
        const bool last = L == SoilProfile.i_Number_of_Layers;
        if (x >= SoilProfile.XLayerTop(L) && (x < SoilProfile.XLayerBottom(L) || last)) {
          if (top == 0) top = n;
          bot = n;
        }
      }
      SoilLayerIndex.i_TopNodeInLayer(L) = top;
      SoilLayerIndex.i_BottomNodeInLayer(L) = bot;
    }
  }

  // One node at vertical depth x with deflection y: the only node of layer 1.
  void One_Node(double x, double y) {
    NodeArrays.X_at_Node(2) = NodeArrays.XV_at_Node(2) = x;
    NodeArrays.Y_at_Node(2) = y;
    SoilLayerIndex.i_TopNodeInLayer(1) = 1;
    SoilLayerIndex.i_BottomNodeInLayer(1) = 2;
    NodeArrays.X_at_Node(1) = NodeArrays.XV_at_Node(1) = SoilProfile.XLayerTop(1);
    PileAnalysisState.i_Number_of_Nodes = 2;
  }

  void Modifiers(double depth1, double pm1, double ym1, double depth2, double pm2, double ym2) {
    OptionFlags.b_UsePYModifiers = true;
    SoilLayerIndex.i_Number_of_PYModifiers = 2;
    SoilProfile.PYMod_Depth(1) = depth1;
    SoilProfile.PYMod_pMult(1) = pm1;
    SoilProfile.PYMod_yMult(1) = ym1;
    SoilProfile.PYMod_Depth(2) = depth2;
    SoilProfile.PYMod_pMult(2) = pm2;
    SoilProfile.PYMod_yMult(2) = ym2;
  }

  void Run_Pass(int iteration = 2) { Compute_PY_For_All_Layers(iteration); }

  std::string Report_Text() { return Read("report", Report()); }
  std::string Msg_Text() { return Read("msg", RunMsg()); }
  std::string Plot_Text() { return Read("plot", Plot()); }

  static std::vector<std::string> Split(const std::string& s) {
    std::vector<std::string> out;
    std::istringstream in(s);
    std::string l;
    while (std::getline(in, l)) out.push_back(l);
    return out;
  }

 private:
  std::string Path(const std::string& name) const {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string id = std::string(info->test_suite_name()) + "_" + info->name();
    for (char& ch : id) {
      if (ch == '/') ch = '_';
    }
    return ::testing::TempDir() + "soil_" + std::to_string(getpid()) + "_" + id + "_" + name;
  }
  void Open(const std::string& name, TextOut& f) { ASSERT_TRUE(f.Open(Path(name))); }
  std::string Read(const std::string& name, TextOut& f) {
    f.Close();
    std::ifstream in(Path(name), std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
  }
};

}  // namespace tavro::soil_test
