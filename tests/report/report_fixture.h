// Fixture of the report tests: a fresh-process run data, the three output
// files on temporary paths, unit labels and criterion names as the entry sets
// them, and the golden-text comparison in two steps.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "control/run_data/run_data.h"
#include "control/run_data/units.h"
#include "report_io/report_io.h"

namespace tavro::test {

inline std::string Read_File(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

inline std::vector<std::string> Split_Lines(const std::string& text) {
  std::vector<std::string> out;
  std::istringstream ss(text);
  std::string l;
  while (std::getline(ss, l)) out.push_back(l);
  return out;
}

class ReportTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Reset_To_Fresh_Process_State();
    static constexpr const char* kNames[20] = {
        "SoftClay", "SoftClyJ", "StfClyBW", "StfClyAW", "StfClyAK",  "Sand",     "API Sand",
        "Liq Sand", "HyLiqSnd", "WeakRock", "Vuggy LS", "Piedmont",  "MassRock", "KS Loess",
        "Cem Silt", "Elast SG", "User p-y", "Frz Soil", "Undefined", "Undefined"};
    for (int k = 1; k <= 20; ++k) SoilCriterionNames.c_Soil_Criterion_Name(k).Set(kNames[k - 1]);
    std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
    for (char& ch : name) {
      if (ch == '/') ch = '_';
    }
    const std::string base =
        ::testing::TempDir() + "tavro_report_" + std::to_string(getpid()) + "_" + name;
    report_path_ = base + "_out.txt";
    msg_path_ = base + "_msg.txt";
    plot_path_ = base + "_plot.txt";
    Report().SetComma(false);
    RunMsg().SetComma(false);
    ASSERT_TRUE(Report().Open(report_path_));
    ASSERT_TRUE(RunMsg().Open(msg_path_));
    ASSERT_TRUE(Plot().Open(plot_path_));
    Units(1);
  }
  void TearDown() override {
    Report().Close();
    RunMsg().Close();
    Plot().Close();
    for (const std::string& path : {report_path_, msg_path_, plot_path_}) std::remove(path.c_str());
  }

  // Unit system and its labels, as the entry sets them before the echo.
  void Units(int iunits) {
    RunOptions.IUNITS = iunits;
    int u = iunits;
    Set_Unit_Labels(u);
  }
  void Comma() {
    RunFiles.c_Decimal_Mode.Set("COMMA");
    Report().SetComma(true);
    RunMsg().SetComma(true);
  }

  std::string Out() {
    Report().Close();
    return Read_File(report_path_);
  }
  std::string Msg() {
    RunMsg().Close();
    return Read_File(msg_path_);
  }
  std::vector<std::string> Plot_Lines() {
    Plot().Close();
    return Split_Lines(Read_File(plot_path_));
  }
  // Empties the report written so far (to look at one block alone).
  void Restart_Report() { ASSERT_TRUE(Report().Open(report_path_)); }
  void Restart_Msg() { ASSERT_TRUE(RunMsg().Open(msg_path_)); }

  std::string report_path_, msg_path_, plot_path_;
};

// ---- Golden texts, compared in two steps --------------------------------------
// 1. The layout byte-exact with every digit masked (line count, columns,
//    headings, blank lines); 2. the numbers field by field within a tolerance.
// Volatile lines (date and time) are masked before both steps.
// TAVRO_UPDATE_GOLDEN=1 writes the actual text as the new golden file.

inline std::string Mask_Volatile(const std::string& text) {
  std::string out;
  for (const std::string& l : Split_Lines(text)) {
    if (l.rfind("               Date:  ", 0) == 0) {
      out += "<date and time>\n";
    } else {
      out += l + "\n";
    }
  }
  return out;
}

inline std::string Mask_Digits(std::string s) {
  for (char& c : s) {
    if (c >= '0' && c <= '9') c = '#';
  }
  return s;
}

inline std::vector<double> Numbers_Of(const std::string& line) {
  static const std::regex kNumber(R"([-+]?[0-9]+(?:[.,][0-9]*)?(?:[Ee][-+]?[0-9]+)?)");
  std::vector<double> v;
  for (auto it = std::sregex_iterator(line.begin(), line.end(), kNumber);
       it != std::sregex_iterator(); ++it) {
    std::string t = it->str();
    for (char& c : t) {
      if (c == ',') c = '.';
    }
    v.push_back(std::strtod(t.c_str(), nullptr));
  }
  return v;
}

inline void Expect_Golden(const std::string& actual_raw, const std::string& golden_name,
                          double rel_tol = 1e-9) {
  const std::string path =
      std::string(TAVRO_SOURCE_DIR) + "/tests/report/golden/" + golden_name + ".txt";
  const std::string actual = Mask_Volatile(actual_raw);
  const char* update = std::getenv("TAVRO_UPDATE_GOLDEN");
  if (update != nullptr && std::string(update) == "1") {
    std::ofstream(path, std::ios::binary) << actual;
  }
  const std::string golden = Read_File(path);
  ASSERT_FALSE(golden.empty()) << "missing golden file " << path;
  const auto a = Split_Lines(actual), g = Split_Lines(golden);
  ASSERT_EQ(a.size(), g.size()) << golden_name << ": line count\n" << actual;
  for (std::size_t i = 0; i < a.size(); ++i) {
    ASSERT_EQ(Mask_Digits(a[i]), Mask_Digits(g[i]))
        << golden_name << ": layout of line " << i + 1 << "\n"
        << actual;
  }
  for (std::size_t i = 0; i < a.size(); ++i) {
    const auto na = Numbers_Of(a[i]), ng = Numbers_Of(g[i]);
    ASSERT_EQ(na.size(), ng.size()) << golden_name << ": numbers of line " << i + 1;
    for (std::size_t k = 0; k < na.size(); ++k) {
      EXPECT_NEAR(na[k], ng[k], rel_tol * std::max(1.0, std::fabs(ng[k])))
          << golden_name << ": line " << i + 1 << " number " << k + 1 << "\n"
          << a[i];
    }
  }
}

}  // namespace tavro::test
