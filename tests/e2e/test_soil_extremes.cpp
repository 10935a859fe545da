// Extreme soil values through the host, over every criterion's values: each
// bound, the next double beyond it, -0, denormals, huge finite values and the
// NaN and Inf spellings. A value is either refused by name or computes: no
// internal error, no end on a soil modulus that is not a number, no normal
// end with NaN or Inf in the report or the plot file, and a huge accepted
// value no small pivot. The criteria's own errors keep their numbers.
#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "host_deck.h"

namespace fs = std::filesystem;

namespace {

const fs::path& kSeeds = tavro::e2e::kRunSeeds;

std::string Read(const fs::path& p) { return tavro::e2e::Read_Text(p); }

// The seed deck of a criterion, with p-y curves printed at three depths so
// the print pass meets the value too.
std::vector<std::string> Seed_Lines(const std::string& seed) {
  std::vector<std::string> lines = tavro::e2e::Lines_Of(Read(kSeeds / (seed + ".inp")));
  for (std::string& l : lines) {
    if (l == "PrintPYCurves NO") l = "PrintPYCurves YES";
  }
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (lines[i] == "LOADING") {
      lines.insert(lines.begin() + static_cast<long>(i),
                   {"DEPTHS OF PRINTED P-Y CURVES", "3", "1 0", "2 10", "3 35"});
      break;
    }
  }
  return lines;
}

std::string Join(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& l : lines) text += l + "\n";
  return text;
}

// Where a value goes: the lines (counted from "SOIL LAYERS") and the value of each.
struct Slot {
  const char* seed;
  const char* name;
  std::vector<int> lines;  // lines after the keyword
  int field;               // 0-based value of the line
};

// Test listings and CTest name a case by its slot, not by its bytes.
void PrintTo(const Slot& s, std::ostream* os) {
  *os << s.name;
}

// A test name of the slot's name.
std::string Name_Of(const char* name) {
  std::string n;
  for (const char* c = name; *c != '\0'; ++c)
    n += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
  return n;
}

std::string With_Value(const Slot& s, const std::string& value) {
  std::vector<std::string> lines = Seed_Lines(s.seed);
  std::size_t key = 0;
  while (lines[key] != "SOIL LAYERS") ++key;
  for (int offset : s.lines) {
    std::istringstream in(lines[key + static_cast<std::size_t>(offset)]);
    std::vector<std::string> v;
    for (std::string w; in >> w;) v.push_back(w);
    v.at(static_cast<std::size_t>(s.field)) = value;
    std::string l;
    for (const std::string& w : v) l += (l.empty() ? "" : " ") + w;
    lines[key + static_cast<std::size_t>(offset)] = l;
  }
  return Join(lines);
}

struct Outcome {
  std::string heading;  // the last numbered error heading of the message file, "" for none
  std::string msg, report;
  std::vector<std::string> plot;
};

Outcome Run_Deck(const tavro::e2e::HostFolder& folder, const std::string& deck) {
  const tavro::e2e::DeckRun r = folder.Run("deck", deck);
  Outcome o{"", Read(folder.Path() / "deck.msg"), r.report, r.plot};
  // Some runtime errors write their block to the report only.
  const std::regex heading(
      R"((Input Data Error|Input Error|Runtime Error) No\. \d+|Internal Error)");
  for (const std::string* f : {&o.report, &o.msg}) {
    for (auto it = std::sregex_iterator(f->begin(), f->end(), heading);
         it != std::sregex_iterator(); ++it) {
      o.heading = it->str();
    }
  }
  return o;
}

bool Has_Not_A_Number(const Outcome& o) {
  const std::regex bad(R"((^|[^A-Za-z])-?(nan|inf|NaN|Inf|NAN|INF)([^A-Za-z]|$))");
  if (std::regex_search(o.report, bad)) return true;
  for (const std::string& l : o.plot) {
    if (std::regex_search(l, bad)) return true;
  }
  return false;
}

// The value an Input Data Error 93 names, parsed; NaN when there is none.
double Refused_Value(const Outcome& o) {
  const std::regex named(R"(the value (\S+) is not allowed)");
  std::smatch m;
  if (!std::regex_search(o.msg, m, named)) return NAN;
  return std::strtod(m[1].str().c_str(), nullptr);
}

// What every run must hold, whatever its value.
void Expect_Sound(const Outcome& o, const std::string& value) {
  EXPECT_EQ(o.heading.find("Internal"), std::string::npos) << o.msg;
  // Runtime errors 31 to 36: a soil modulus that is not a number.
  EXPECT_FALSE(std::regex_match(o.heading, std::regex(R"(Runtime Error No\. 3[1-6])"))) << o.msg;
  if (o.heading.empty()) {
    EXPECT_FALSE(Has_Not_A_Number(o)) << "normal end with NaN or Inf";
  }
  if (o.heading == "Input Data Error No. 93") {
    EXPECT_EQ(Refused_Value(o), std::strtod(value.c_str(), nullptr)) << o.msg;  // the value as read
  }
}

// Bounds: the bound computes, the next double beyond it is refused naming it.
struct Bounded {
  Slot slot;
  const char* bound;
  const char* beyond;
};
void PrintTo(const Bounded& b, std::ostream* os) {
  *os << b.slot.name << " at " << b.bound;
}

// Lines after "SOIL LAYERS": 3 and 4 the top and bottom lines of the first
// layer; a user curve of 4 points has its top line at 3, its points at 4-7,
// its bottom line at 8 and points at 9-12.
const Bounded kBounded[] = {
    {{"soil_01_soft_clay", "soft clay unit weight", {3, 4}, 0}, "10000", "10000.000000000002"},
    {{"soil_01_soft_clay", "soft clay cohesion", {3, 4}, 1}, "1e20", "1.0000000000000002e20"},
    {{"soil_01_soft_clay", "soft clay least unit weight", {3, 4}, 0},
     "1e-3",
     "0.00099999999999999980"},
    {{"soil_01_soft_clay", "soft clay Epsilon-50", {3, 4}, 2}, "1", "1.0000000000000002"},
    {{"soil_01_soft_clay", "soft clay least Epsilon-50", {3, 4}, 2},
     "1e-6",
     "9.9999999999999974e-07"},
    {{"soil_09_hybrid_liquefied_sand", "hybrid least Epsilon-50", {3, 4}, 3},
     "1e-6",
     "9.9999999999999974e-07"},
    {{"soil_02_soft_clay_with_j", "J", {3, 4}, 3}, "1e20", "1.0000000000000002e20"},
    {{"soil_02_soft_clay_with_j", "soft clay with J cohesion", {3, 4}, 1},
     "1e20",
     "1.0000000000000002e20"},
    {{"soil_03_stiff_clay_with_free_water", "stiff clay with free water cohesion", {3, 4}, 1},
     "1e20",
     "1.0000000000000002e20"},
    {{"soil_03_stiff_clay_with_free_water", "stiff clay k", {3, 4}, 3},
     "1e11",
     "100000000000.00002"},
    {{"soil_04_stiff_clay_without_free_water", "stiff clay cohesion", {3, 4}, 1},
     "1e20",
     "1.0000000000000002e20"},
    {{"soil_05_stiff_clay_with_k", "stiff clay with k Epsilon-50", {3, 4}, 2},
     "1",
     "1.0000000000000002"},
    {{"soil_05_stiff_clay_with_k", "stiff clay with k cohesion", {3, 4}, 1},
     "1e20",
     "1.0000000000000002e20"},
    {{"soil_05_stiff_clay_with_k", "stiff clay with k k", {3, 4}, 3},
     "1e11",
     "100000000000.00002"},
    {{"soil_06_sand", "sand friction angle", {3, 4}, 1}, "89.99999999999999", "90"},
    {{"soil_06_sand", "sand k", {3, 4}, 2}, "1e11", "100000000000.00002"},
    {{"soil_07_api_sand", "API sand friction angle", {3, 4}, 1}, "89.99999999999999", "90"},
    {{"soil_07_api_sand", "API sand unit weight", {3, 4}, 0}, "10000", "10000.000000000002"},
    {{"soil_07_api_sand", "API sand k", {3, 4}, 2}, "1e11", "100000000000.00002"},
    {{"soil_08_liquefied_sand", "liquefied sand unit weight", {3, 4}, 0},
     "10000",
     "10000.000000000002"},
    {{"soil_09_hybrid_liquefied_sand", "hybrid SPT", {3, 4}, 1}, "1e20", "1.0000000000000002e20"},
    {{"soil_09_hybrid_liquefied_sand", "hybrid residual strength", {3, 4}, 2},
     "1e20",
     "1.0000000000000002e20"},
    {{"soil_10_weak_rock", "weak rock strength", {3, 4}, 1}, "1e20", "1.0000000000000002e20"},
    {{"soil_10_weak_rock", "weak rock modulus", {3, 4}, 2}, "1e11", "100000000000.00002"},
    // The rock moduli's floor, 1 kPa, in psi.
    {{"soil_10_weak_rock", "weak rock least modulus", {3, 4}, 2},
     "0.1450377377302092",
     "0.14503773773020917"},
    {{"soil_06_sand", "sand least unit weight", {3, 4}, 0}, "1", "0.99999999999999989"},
    {{"soil_07_api_sand", "API sand least unit weight", {3, 4}, 0}, "1", "0.99999999999999989"},
    {{"soil_11_strong_rock", "strong rock strength", {3, 4}, 1}, "1e20", "1.0000000000000002e20"},
    {{"soil_12_piedmont_spt", "Piedmont SPT", {3, 4}, 2}, "1e20", "1.0000000000000002e20"},
    {{"soil_12_piedmont_test_2", "Piedmont cone", {3, 4}, 3}, "1e20", "1.0000000000000002e20"},
    {{"soil_12_piedmont_test_3", "Piedmont DMT", {3, 4}, 4}, "1e20", "1.0000000000000002e20"},
    {{"soil_12_piedmont_test_4", "Piedmont PMT", {3, 4}, 5}, "1e20", "1.0000000000000002e20"},
    {{"soil_13_massive_rock", "massive rock strength", {3, 4}, 1}, "1e20", "1.0000000000000002e20"},
    {{"soil_13_massive_rock", "GSI", {3, 4}, 4}, "100", "100.00000000000001"},
    {{"soil_13_massive_rock", "intact modulus", {3, 4}, 5}, "1e20", "1.0000000000000002e20"},
    {{"soil_13_massive_rock", "rock mass modulus", {3, 4}, 6}, "1e20", "1.0000000000000002e20"},
    {{"soil_13_massive_rock", "intact modulus", {3, 4}, 5},
     "0.1450377377302092",
     "0.14503773773020917"},
    {{"soil_13_massive_rock", "rock mass modulus", {3, 4}, 6},
     "0.1450377377302092",
     "0.14503773773020917"},
    {{"soil_14_loess", "loess cone", {3, 4}, 1}, "1e20", "1.0000000000000002e20"},
    {{"soil_15_cemented_c_phi", "cemented cohesion", {3, 4}, 1}, "1e17", "1.0000000000000002e17"},
    {{"soil_15_cemented_c_phi", "cemented friction angle", {3, 4}, 2}, "89.99999999999999", "90"},
    {{"soil_15_cemented_c_phi", "cemented Epsilon-50", {3, 4}, 3}, "1", "1.0000000000000002"},
    {{"soil_15_cemented_c_phi", "cemented k", {3, 4}, 4}, "1e11", "100000000000.00002"},
    {{"soil_16_elastic_subgrade", "elastic subgrade k", {3, 4}, 1},
     "1e20",
     "1.0000000000000002e20"},
    {{"soil_17_user_py_curves", "user curve unit weight", {3, 8}, 0},
     "10000",
     "10000.000000000002"},
    {{"soil_17_user_py_curves", "user curve p", {5, 10}, 1}, "1e20", "1.0000000000000002e20"},
    {{"soil_17_user_py_curves", "user curve last y", {7, 12}, 0}, "1e20", "1.0000000000000002e20"},
};

class SoilBounds : public testing::TestWithParam<Bounded> {};

TEST_P(SoilBounds, TheBoundComputesAndTheNextDoubleIsRefusedByName) {
  const Bounded& b = GetParam();
  tavro::e2e::HostFolder folder("tavro-soil-extremes");
  const Outcome at = Run_Deck(folder, With_Value(b.slot, b.bound));
  Expect_Sound(at, b.bound);
  EXPECT_EQ(at.heading, "") << b.slot.name << " " << b.bound << "\n" << at.msg;
  const Outcome past = Run_Deck(folder, With_Value(b.slot, b.beyond));
  EXPECT_EQ(past.heading, "Input Data Error No. 93") << past.msg;
  Expect_Sound(past, b.beyond);
}

INSTANTIATE_TEST_SUITE_P(EveryCriterion, SoilBounds, testing::ValuesIn(kBounded),
                         [](const testing::TestParamInfo<Bounded>& i) {
                           return Name_Of(i.param.slot.name) + "_" + std::to_string(i.index);
                         });

// The head deflection of a normal end, from the plot file's first node row.
double Head_Deflection(const Outcome& o) {
  for (const std::string& l : o.plot) {
    if (l.find("Line 10(  1)") != std::string::npos) {
      std::istringstream in(l);
      double depth = 0, y = NAN;
      in >> depth >> y;
      return y;
    }
  }
  return NAN;
}

// The initial stiffnesses at their bound: the curves start so steeply there
// that the answer is the one of a start a hundred times softer (the curves'
// ultimate governs), within 1 % (the answers' spread from the tolerance is
// 0.6 %). At 1E+16 they were off by 19 to 98 % (API sand at 1E+14: 92 %), at
// 1E+17 the iteration stopped on the initial springs (sand: 6.4E-5 in for
// 0.0856 in), answers that are no solution of the curves.
TEST(SoilStiffnessBounds, AtTheBoundTheAnswerIsTheCurvesOne) {
  tavro::e2e::HostFolder folder("tavro-soil-extremes");
  const struct {
    Slot slot;
    const char* bound;
  } cases[] = {
      {{"soil_03_stiff_clay_with_free_water", "stiff clay k", {3, 4}, 3}, "1e11"},
      {{"soil_05_stiff_clay_with_k", "stiff clay with k k", {3, 4}, 3}, "1e11"},
      {{"soil_06_sand", "sand k", {3, 4}, 2}, "1e11"},
      {{"soil_07_api_sand", "API sand k", {3, 4}, 2}, "1e11"},
      {{"soil_15_cemented_c_phi", "cemented k", {3, 4}, 4}, "1e11"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.slot.name) + " " + c.bound);
    const Outcome soft = Run_Deck(folder, With_Value(c.slot, "1e9"));
    const Outcome at = Run_Deck(folder, With_Value(c.slot, c.bound));
    ASSERT_EQ(soft.heading, "");
    ASSERT_EQ(at.heading, "");
    EXPECT_NEAR(Head_Deflection(at), Head_Deflection(soft), 0.01 * Head_Deflection(soft));
  }
}

// The same elastic pile in SI: every seed shares its section, so the seed is
// converted line by line (ft to m, psi to kPa, in to mm, lb to kN); the
// layer lines are the caller's, in SI.
std::string Si_Deck(const std::string& seed, const std::string& top, const std::string& bottom) {
  std::vector<std::string> lines = tavro::e2e::Lines_Of(Read(kSeeds / (seed + ".inp")));
  const auto scaled = [](const std::string& text, double factor) {
    char buf[40];
    std::snprintf(buf, sizeof buf, "%.17g", std::strtod(text.c_str(), nullptr) * factor);
    return std::string(buf);
  };
  const auto field_scaled = [&](std::string& line, std::size_t field, double factor) {
    std::istringstream in(line);
    std::vector<std::string> v;
    for (std::string w; in >> w;) v.push_back(w);
    v.at(field) = scaled(v.at(field), factor);
    line.clear();
    for (const std::string& w : v) line += (line.empty() ? "" : " ") + w;
  };
  const auto at = [&](const char* keyword) {
    std::size_t i = 0;
    while (lines.at(i) != keyword) ++i;
    return i;
  };
  lines.at(at("Units USCS")) = "Units SI";
  lines.at(at("ConvergenceTolerance") + 1) = "2.54e-7";
  lines.at(at("MaxDeflectionLimit") + 1) = "2.54";
  const std::size_t s =
      at("SECTIONS");  // count, number, type 11, length, shape, E, D, D, A, A, I, I
  lines.at(s + 4) = scaled(lines.at(s + 4), 0.3048);
  lines.at(s + 6) = scaled(lines.at(s + 6), 6.894757293168361);
  for (std::size_t k : {7, 8}) lines.at(s + k) = scaled(lines.at(s + k), 25.4);
  for (std::size_t k : {9, 10}) lines.at(s + k) = scaled(lines.at(s + k), 645.16);
  for (std::size_t k : {11, 12}) lines.at(s + k) = scaled(lines.at(s + k), 416231.4256);
  const std::size_t soil = at("SOIL LAYERS");
  field_scaled(lines.at(soil + 2), 1, 0.3048);
  field_scaled(lines.at(soil + 2), 2, 0.3048);
  lines.at(soil + 3) = top;
  lines.at(soil + 4) = bottom;
  field_scaled(lines.at(at("LOADING") + 2), 2, 0.0044482216152605);
  return Join(lines);
}

// SI bounds that differ from the US ones, or were measured in SI: the bound
// computes, the next double beyond it is refused by name.
TEST(SoilBoundsSI, TheBoundComputesAndTheNextDoubleIsRefusedByName) {
  tavro::e2e::HostFolder folder("tavro-soil-extremes");
  const struct {
    const char* seed;
    const char* line;  // both lines of the layer, V the value
    const char* bound;
    const char* beyond;
  } cases[] = {
      {"soil_01_soft_clay", "V 19.15 0.02", "1570", "1570.0000000000002"},
      // The unit weights' floors, 0.001 and 1 pcf, in kN/m3.
      {"soil_01_soft_clay", "V 19.15 0.02", "0.0001570874638462462", "0.00015708746384624617"},
      {"soil_06_sand", "V 34 0", "0.15708746384624619", "0.15708746384624617"},
      {"soil_07_api_sand", "V 34 24430", "1570", "1570.0000000000002"},
      {"soil_15_cemented_c_phi", "11 V 35 0 0", "1e17", "1.0000000000000002e17"},
      {"soil_10_weak_rock", "11 2068 V 30 0.0002", "1", "0.99999999999999989"},
      // The strengths, moduli, k, J and field-test values at their bounds in SI.
      {"soil_01_soft_clay", "7.85 V 0.02", "1e20", "1.0000000000000002e20"},
      {"soil_02_soft_clay_with_j", "7.85 V 0.02 0.5", "1e20", "1.0000000000000002e20"},
      {"soil_02_soft_clay_with_j", "7.85 19.15 0.02 V", "1e20", "1.0000000000000002e20"},
      {"soil_03_stiff_clay_with_free_water", "9.43 V 0.005 0", "1e20", "1.0000000000000002e20"},
      {"soil_03_stiff_clay_with_free_water", "9.43 95.76 0.005 V", "1e11", "100000000000.00002"},
      {"soil_04_stiff_clay_without_free_water", "9.43 V 0.005", "1e20", "1.0000000000000002e20"},
      {"soil_05_stiff_clay_with_k", "9.43 V 0.005 135724", "1e20", "1.0000000000000002e20"},
      {"soil_05_stiff_clay_with_k", "9.43 95.76 0.005 V", "1e11", "100000000000.00002"},
      {"soil_06_sand", "9.43 34 V", "1e11", "100000000000.00002"},
      {"soil_07_api_sand", "9.43 34 V", "1e11", "100000000000.00002"},
      {"soil_10_weak_rock", "11 V 344738 30 0.0002", "1e20", "1.0000000000000002e20"},
      {"soil_10_weak_rock", "11 2068 V 30 0.0002", "1e11", "100000000000.00002"},
      {"soil_11_strong_rock", "12.57 V", "1e20", "1.0000000000000002e20"},
      {"soil_12_piedmont_spt", "9.43 1 V 0 0 0", "1e20", "1.0000000000000002e20"},
      {"soil_12_piedmont_test_2", "9.43 2 0 V 0 0", "1e20", "1.0000000000000002e20"},
      {"soil_12_piedmont_test_3", "9.43 3 0 0 V 0", "1e20", "1.0000000000000002e20"},
      {"soil_12_piedmont_test_4", "9.43 4 0 0 0 V", "1e20", "1.0000000000000002e20"},
      {"soil_13_massive_rock", "12.57 V 20 0.25 50 6894757 0", "1e20", "1.0000000000000002e20"},
      {"soil_13_massive_rock", "12.57 34474 20 0.25 50 V 0", "1e20", "1.0000000000000002e20"},
      {"soil_13_massive_rock", "12.57 34474 20 0.25 50 6894757 V", "1e20", "1.0000000000000002e20"},
      {"soil_14_loess", "9.43 V", "1e20", "1.0000000000000002e20"},
      {"soil_15_cemented_c_phi", "11 47.88 35 0 V", "1e11", "100000000000.00002"},
      {"soil_16_elastic_subgrade", "9.43 V", "1e20", "1.0000000000000002e20"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.seed) + " " + c.line + " " + c.bound);
    const auto with = [&](const char* v) {
      std::string line = c.line;
      line.replace(line.find('V'), 1, v);
      return Si_Deck(c.seed, line, line);
    };
    const Outcome at = Run_Deck(folder, with(c.bound));
    Expect_Sound(at, c.bound);
    EXPECT_EQ(at.heading, "") << at.msg;
    const Outcome past = Run_Deck(folder, with(c.beyond));
    EXPECT_EQ(past.heading, "Input Data Error No. 93") << past.msg;
    Expect_Sound(past, c.beyond);
  }
  // Unit weight 0 where the criterion computes with it.
  EXPECT_EQ(Run_Deck(folder, Si_Deck("soil_01_soft_clay", "0 19.15 0.02", "0 47.88 0.02")).heading,
            "");
}

// The values of every criterion that no bound names: each run either refuses
// the value by name, ends with a criterion's own error, or computes.
const char* const kExtremes[] = {"-0",      "0",    "4.9e-324", "1e-310",
                                 "-1e-300", "-1e6", "1e300",    "1.7976931348623157e308"};

const Slot kSlots[] = {
    {"soil_01_soft_clay", "soft clay unit weight", {3, 4}, 0},
    {"soil_01_soft_clay", "soft clay cohesion", {3, 4}, 1},
    {"soil_01_soft_clay", "soft clay Epsilon-50", {3, 4}, 2},
    {"soil_02_soft_clay_with_j", "J", {3, 4}, 3},
    {"soil_03_stiff_clay_with_free_water", "stiff clay Epsilon-50", {3, 4}, 2},
    {"soil_03_stiff_clay_with_free_water", "stiff clay k", {3, 4}, 3},
    {"soil_04_stiff_clay_without_free_water", "stiff clay cohesion", {3, 4}, 1},
    {"soil_05_stiff_clay_with_k", "stiff clay with k", {3, 4}, 3},
    {"soil_06_sand", "sand unit weight", {3, 4}, 0},
    {"soil_06_sand", "sand friction angle", {3, 4}, 1},
    {"soil_06_sand", "sand k", {3, 4}, 2},
    {"soil_07_api_sand", "API sand friction angle", {3, 4}, 1},
    {"soil_08_liquefied_sand", "liquefied sand unit weight", {3, 4}, 0},
    {"soil_09_hybrid_liquefied_sand", "hybrid SPT", {3, 4}, 1},
    {"soil_09_hybrid_liquefied_sand", "hybrid residual strength", {3, 4}, 2},
    {"soil_09_hybrid_liquefied_sand", "hybrid Epsilon-50", {3, 4}, 3},
    {"soil_10_weak_rock", "weak rock strength", {3, 4}, 1},
    {"soil_10_weak_rock", "weak rock modulus", {3, 4}, 2},
    {"soil_10_weak_rock", "RQD", {3, 4}, 3},
    {"soil_10_weak_rock", "k rm", {3, 4}, 4},
    {"soil_11_strong_rock", "strong rock strength", {3, 4}, 1},
    {"soil_12_piedmont_spt", "Piedmont SPT", {3, 4}, 2},
    {"soil_12_piedmont_test_4", "Piedmont PMT", {3, 4}, 5},
    {"soil_13_massive_rock", "massive rock strength", {3, 4}, 1},
    {"soil_13_massive_rock", "Poisson's ratio", {3, 4}, 3},
    {"soil_13_massive_rock", "GSI", {3, 4}, 4},
    {"soil_13_massive_rock", "intact modulus", {3, 4}, 5},
    {"soil_13_massive_rock", "rock mass modulus", {3, 4}, 6},
    {"soil_14_loess", "loess cone", {3, 4}, 1},
    {"soil_15_cemented_c_phi", "cemented cohesion", {3, 4}, 1},
    {"soil_15_cemented_c_phi", "cemented friction angle", {3, 4}, 2},
    {"soil_16_elastic_subgrade", "elastic subgrade k", {3, 4}, 1},
    {"soil_17_user_py_curves", "user curve p", {5, 10}, 1},
};

class SoilExtremes : public testing::TestWithParam<Slot> {};

TEST_P(SoilExtremes, EveryValueIsRefusedByNameOrComputes) {
  const Slot& s = GetParam();
  tavro::e2e::HostFolder folder("tavro-soil-extremes");
  for (const char* value : kExtremes) {
    SCOPED_TRACE(std::string(s.name) + " " + value);
    const Outcome o = Run_Deck(folder, With_Value(s, value));
    Expect_Sound(o, value);
    // A soil stiffer than any soil is refused before the pile's equations see it.
    if (std::strtod(value, nullptr) >= 1e300) {
      EXPECT_NE(o.heading, "Runtime Error No. 11") << o.msg;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(EveryCriterion, SoilExtremes, testing::ValuesIn(kSlots),
                         [](const testing::TestParamInfo<Slot>& i) {
                           return Name_Of(i.param.name) + "_" + std::to_string(i.index);
                         });

// The reader takes no NaN or Inf spelling; the message quotes the line.
TEST(SoilSpellings, NaNAndInfAreUnreadableNumbersNamingTheLine) {
  tavro::e2e::HostFolder folder("tavro-soil-extremes");
  const Slot gamma{"soil_01_soft_clay", "unit weight", {3}, 0};
  for (const char* value : {"nan", "NaN", "-nan", "inf", "-Infinity", "1e999"}) {
    SCOPED_TRACE(value);
    const Outcome o = Run_Deck(folder, With_Value(gamma, value));
    EXPECT_EQ(o.heading, "Input Data Error No. 91");
    EXPECT_NE(o.msg.find(std::string(value) + " 400 0.02"), std::string::npos) << o.msg;
  }
}

// The criteria's own errors for values they refuse keep their numbers; a
// negative cohesion or API sand friction angle at the layer's top only is
// refused by the same error at the layer's first node.
struct Kept {
  const char* seed;
  const char* top;
  const char* bottom;
  const char* heading;
};

const Kept kKept[] = {
    {"soil_01_soft_clay", "50 -1 0.02", "50 -1 0.02", "Input Data Error No. 12"},
    {"soil_01_soft_clay", "50 -1 0.02", "50 1000 0.02", "Input Data Error No. 12"},
    {"soil_02_soft_clay_with_j", "50 -1 0.02 0.25", "50 1000 0.02 0.5", "Input Data Error No. 71"},
    {"soil_03_stiff_clay_with_free_water", "60 -1 0.005 0", "60 3000 0.004 0",
     "Input Data Error No. 14"},
    {"soil_04_stiff_clay_without_free_water", "60 -1 0.005", "60 -1 0.004",
     "Input Data Error No. 13"},
    {"soil_15_cemented_c_phi", "70 -1 35 0 0", "70 1200 36 0 0", "Input Data Error No. 48"},
    {"soil_06_sand", "60 -1 0", "60 -1 0", "Input Data Error No. 8"},
    {"soil_07_api_sand", "60 -1 90", "60 -1 125", "Input Data Error No. 1"},
    {"soil_15_cemented_c_phi", "70 1000 -1 0 0", "70 1200 -1 0 0", "Input Data Error No. 10"},
    {"soil_10_weak_rock", "70 -1 50000 30 0.0002", "70 -1 60000 40 0.0002",
     "Input Data Error No. 62"},
    {"soil_10_weak_rock", "70 300 50000 101 0.0002", "70 400 60000 101 0.0002",
     "Input Data Error No. 49"},
    {"soil_10_weak_rock", "70 300 50000 30 0.02", "70 400 60000 40 0.02",
     "Input Data Error No. 63"},
    {"soil_13_massive_rock", "80 5000 20 0.6 50 1000000 0", "80 5000 20 0.6 50 1000000 0",
     "Input Error No. 86"},
};

// The seed deck of a criterion with its layer's top and bottom lines replaced.
std::string With_Layer_Lines(const char* seed, const char* top, const char* bottom) {
  std::vector<std::string> lines = Seed_Lines(seed);
  std::size_t key = 0;
  while (lines[key] != "SOIL LAYERS") ++key;
  lines[key + 3] = top;
  lines[key + 4] = bottom;
  return Join(lines);
}

TEST(SoilKeptErrors, TheCriteriaRefuseTheirValuesWithTheirOwnErrors) {
  tavro::e2e::HostFolder folder("tavro-soil-extremes");
  for (const Kept& k : kKept) {
    SCOPED_TRACE(std::string(k.seed) + ": " + k.top + " / " + k.bottom);
    EXPECT_EQ(Run_Deck(folder, With_Layer_Lines(k.seed, k.top, k.bottom)).heading, k.heading);
  }
  // A cohesion of 0 at the top of a clay layer describes a soil and runs.
  EXPECT_EQ(
      Run_Deck(folder, With_Layer_Lines("soil_01_soft_clay", "50 0 0.02", "50 1000 0.02")).heading,
      "");
}

// Values of 0 or less that ask for a criterion's default, take the top's
// value or select another rule, and a unit weight of 0 where the criterion
// computes with it or does not read it: each runs to an answer. A negative
// unit weight, a unit weight of 0 in sand, a negative top k of stiff clay
// with k and a negative bottom k below a positive top k of sand are refused.
const Kept kMeanings[] = {  // the heading "" for an answer
    {"soil_01_soft_clay", "50 400 -1", "50 1000 -1e300", ""},
    {"soil_02_soft_clay_with_j", "50 400 -1 0.25", "50 1000 0 0.5", ""},
    {"soil_03_stiff_clay_with_free_water", "60 2000 -1 -1", "60 3000 -0.5 -1", ""},
    {"soil_03_stiff_clay_with_free_water", "60 2000 0.005 500", "60 3000 0.004 -1", ""},
    {"soil_05_stiff_clay_with_k", "60 2000 0.005 500", "60 3000 0.004 -1", ""},
    {"soil_05_stiff_clay_with_k", "60 2000 -1 0", "60 3000 -1 0", ""},
    {"soil_05_stiff_clay_with_k", "60 2000 0.005 -1", "60 3000 0.004 1000",
     "Input Data Error No. 93"},
    {"soil_06_sand", "60 34 -1", "60 36 -1", ""},
    {"soil_06_sand", "60 34 -1", "60 36 90", ""},
    {"soil_06_sand", "60 34 90", "60 36 -1", "Input Data Error No. 93"},
    {"soil_07_api_sand", "60 34 -1e6", "60 36 -1", ""},
    {"soil_09_hybrid_liquefied_sand", "60 8 -1 -1", "60 14 -1 -1", ""},
    {"soil_09_hybrid_liquefied_sand", "60 8 -1 0", "60 14 2 0", ""},
    {"soil_15_cemented_c_phi", "70 1000 35 -1 -1", "70 1200 36 -1 -1", ""},
    {"soil_15_cemented_c_phi", "70 1000 35 0 100", "70 1200 36 0 0", ""},
    {"soil_01_soft_clay", "0 400 0.02", "0 1000 0.02", ""},
    {"soil_02_soft_clay_with_j", "0 400 0.02 0.25", "0 1000 0.02 0.5", ""},
    {"soil_03_stiff_clay_with_free_water", "0 2000 0.005 0", "0 3000 0.004 0", ""},
    {"soil_04_stiff_clay_without_free_water", "0 2000 0.005", "0 3000 0.004", ""},
    {"soil_05_stiff_clay_with_k", "0 2000 0.005 500", "0 3000 0.004 1000", ""},
    {"soil_08_liquefied_sand", "0", "0", ""},
    {"soil_09_hybrid_liquefied_sand", "0 8 0 0", "0 14 0 0", ""},
    {"soil_10_weak_rock", "0 300 50000 30 0.0002", "0 400 60000 40 0.0002", ""},
    {"soil_11_strong_rock", "0 1500", "0 2000", ""},
    {"soil_12_piedmont_spt", "0 1 20 0 0 0", "0 1 30 0 0 0", ""},
    {"soil_13_massive_rock", "0 5000 20 0.25 50 1000000 0", "0 5000 20 0.25 50 1000000 0", ""},
    {"soil_14_loess", "0 300", "0 500", ""},
    {"soil_15_cemented_c_phi", "0 1000 35 0 0", "0 1200 36 0 0", ""},
    {"soil_16_elastic_subgrade", "0 200", "0 600", ""},
    {"soil_06_sand", "0 34 0", "0 36 0", "Input Data Error No. 93"},
    {"soil_07_api_sand", "0 34 90", "0 36 125", "Input Data Error No. 93"},
    {"soil_01_soft_clay", "-1e-300 400 0.02", "50 1000 0.02", "Input Data Error No. 93"},
};

TEST(SoilMeanings, ZeroOrLessKeepsItsMeaningAndRunsToAnAnswer) {
  tavro::e2e::HostFolder folder("tavro-soil-extremes");
  for (const Kept& m : kMeanings) {
    SCOPED_TRACE(std::string(m.seed) + ": " + m.top + " / " + m.bottom);
    const Outcome o = Run_Deck(folder, With_Layer_Lines(m.seed, m.top, m.bottom));
    EXPECT_EQ(o.heading, m.heading) << o.msg;
    if (o.heading.empty()) {
      EXPECT_FALSE(Has_Not_A_Number(o));
    }
  }
  // A user p-y layer reads no unit weight: 0 runs.
  const Slot user_weight{"soil_17_user_py_curves", "user curve unit weight", {3, 8}, 0};
  EXPECT_EQ(Run_Deck(folder, With_Value(user_weight, "0")).heading, "");
}

// The multipliers of a p-y modifier row: each bound computes, beyond it a row
// is refused naming the value; extremes never end unsoundly.
std::string With_Modifiers(const std::string& p_mult, const std::string& y_mult) {
  std::vector<std::string> lines = Seed_Lines("soil_01_soft_clay");
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (lines[i] == "UsePYModifiers NO") lines[i] = "UsePYModifiers YES";
    if (lines[i] == "LOADING") {
      lines.insert(
          lines.begin() + static_cast<long>(i),
          {"GROUPEFF", "2", "1 0 " + p_mult + " " + y_mult, "2 70 " + p_mult + " " + y_mult});
      break;
    }
  }
  return Join(lines);
}

TEST(SoilModifiers, TheMultipliersAreBoundedAndRefusedByName) {
  tavro::e2e::HostFolder folder("tavro-soil-extremes");
  EXPECT_EQ(Run_Deck(folder, With_Modifiers("1000", "1")).heading, "");
  EXPECT_EQ(Run_Deck(folder, With_Modifiers("1", "1000")).heading, "");
  EXPECT_EQ(Run_Deck(folder, With_Modifiers("1", "0.001")).heading, "");
  for (const char* p : {"1000.0000000000001", "-1e-300", "-1", "1e300"}) {
    SCOPED_TRACE(p);
    const Outcome o = Run_Deck(folder, With_Modifiers(p, "1"));
    EXPECT_EQ(o.heading, "Input Data Error No. 93");
    Expect_Sound(o, p);
  }
  for (const char* y :
       {"1000.0000000000001", "0.00099999999999999980", "0", "-0", "-1", "1e-310", "1e300"}) {
    SCOPED_TRACE(y);
    const Outcome o = Run_Deck(folder, With_Modifiers("1", y));
    EXPECT_EQ(o.heading, "Input Data Error No. 93");
    Expect_Sound(o, y);
  }
  for (const char* p : {"0", "-0", "4.9e-324", "1e-310"}) {  // no soil: accepted
    SCOPED_TRACE(p);
    Expect_Sound(Run_Deck(folder, With_Modifiers(p, "1")), p);
  }
}

}  // namespace
