// Rock sockets end to end through the shipped host program: a 36 in drilled
// shaft, 40 ft long, through 15 ft of soft clay into each rock criterion and
// into cemented c-phi soil.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "host_run.h"
#include "pile_input.h"

namespace tavro::soil_test {
namespace {

// Soft clay 0-15 ft over the socket layer 15-50 ft (its code and two lines).
std::string Socket_Input(const std::string& socket) {
  const std::string layers = "1 0 15\n50 400 0.02\n50 600 0.02\n" + socket;
  std::string s = Input(false, 36, 40, 3.6e6, 50000, 100, layers);
  const std::string one = "SOIL LAYERS\n1\n";
  s.replace(s.find(one), one.size(), "SOIL LAYERS\n2\n");
  return s;
}

std::string Weak_Rock(double q_psi) {
  const std::string q = std::to_string(q_psi);
  return "10 15 50\n70 " + q + " 50000 30 0.0002\n70 " + q + " 50000 30 0.0002\n";
}

TEST(RockHost, ShaftSocketedInEachRockCriterionConverges) {
  struct Case {
    const char* name;
    std::string socket;
  };
  const Case cases[] = {
      {"weak rock", Weak_Rock(300)},
      {"strong rock", "11 15 50\n80 1500\n80 1500\n"},
      {"massive rock", "13 15 50\n80 5000 20 0.25 50 1000000 0\n80 5000 20 0.25 50 1000000 0\n"},
      {"massive rock, input rock mass modulus",
       "13 15 50\n80 5000 20 0.25 50 1000000 200000\n80 5000 20 0.25 50 1000000 200000\n"},
      {"cemented c-phi, default k", "15 15 50\n70 1000 35 0 0\n70 1000 35 0 0\n"},
      {"cemented c-phi, input k", "15 15 50\n70 1000 35 0 500\n70 1000 35 0 500\n"},
  };
  const HostRun clay = Run_Tavro(Socket_Input("1 15 50\n50 600 0.02\n50 800 0.02\n"));
  ASSERT_EQ(clay.exit_code, 0);
  ASSERT_TRUE(clay.has_line13);
  for (const Case& k : cases) {
    const HostRun r = Run_Tavro(Socket_Input(k.socket));
    EXPECT_EQ(r.exit_code, 0) << k.name;
    ASSERT_TRUE(r.has_line13) << k.name;
    EXPECT_TRUE(std::isfinite(r.top_y) && r.top_y > 0) << k.name << " " << r.top_y;
    // Any of them holds the shaft more stiffly than soft clay all the way down.
    EXPECT_LT(r.top_y, clay.top_y) << k.name;
  }
}

// A strong rock layer with a negative strength at either point, or none at
// both, ends the run with Input Data Error 93 before any load case is solved.
TEST(RockHost, StrongRockWithoutAStrengthIsRefusedBeforeAnySolution) {
  struct Case {
    const char* top;
    const char* bottom;
    int exit_code;
  };
  const Case cases[] = {{"-1500", "1500", 2}, {"1500", "-1500", 2}, {"0", "0", 2},
                        {"0", "1500", 0},     {"1500", "0", 0}};
  for (const Case& k : cases) {
    const HostRun r = Run_Tavro(Socket_Input(std::string("11 15 50\n80 ") + k.top + "\n80 " +
                                             k.bottom + "\n"));
    EXPECT_EQ(r.exit_code, k.exit_code) << k.top << " " << k.bottom;
    EXPECT_EQ(r.has_line13, k.exit_code == 0) << k.top << " " << k.bottom;
  }
}

TEST(RockHost, StrongerWeakRockDoesNotDeflectTheHeadMore) {
  const HostRun weak = Run_Tavro(Socket_Input(Weak_Rock(150)));
  const HostRun strong = Run_Tavro(Socket_Input(Weak_Rock(450)));
  ASSERT_TRUE(weak.has_line13 && strong.has_line13);
  EXPECT_EQ(weak.exit_code, 0);
  EXPECT_EQ(strong.exit_code, 0);
  EXPECT_LE(strong.top_y, weak.top_y);
  EXPECT_GT(strong.top_y, 0.0);
}

}  // namespace
}  // namespace tavro::soil_test
