// An LRFD run through the host program: every combination is analysed with
// its factored head loads, and the pile responds as it does to the same loads
// given as ordinary load cases.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "host_deck.h"

namespace fs = std::filesystem;

namespace {

const fs::path kBuild = TAVRO_BUILD_DIR;
const fs::path kExample =
    fs::path(TAVRO_SOURCE_DIR) / "examples" / "lrfd_elastic_pipe_soft_clay_us.inp";

std::string Read(const fs::path& p) {
  std::ifstream f(p, std::ios::binary);
  std::stringstream ss;
  ss << f.rdbuf();
  return ss.str();
}

int Run_Tavro(const fs::path& input, const fs::path& out_dir) {
  const std::string cmd = "'" + (kBuild / "tavro").string() + "' --out-dir '" + out_dir.string() +
                          "' '" + input.string() + "' > /dev/null 2>&1";
  const int raw = std::system(cmd.c_str());
  return WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
}

class LRFDRunTest : public ::testing::Test {
 protected:
  tavro::e2e::HostFolder folder_{"tavro-lrfd"};
  const fs::path& dir_ = folder_.Path();
};

TEST_F(LRFDRunTest, CombinationsRespondAsTheEquivalentOrdinaryLoadCases) {
  // The example's factored head loads, by hand (flexure resistance factor 1,
  // no batter): dead 8000 lb, 100000 in-lb, 100000 lb; live 6000, 50000, 40000;
  // wind 4000, 0, 0.
  const double shear[3] = {8000, 1.25 * 8000 + 1.75 * 6000, 0.9 * 8000 + 4000};
  const double moment[3] = {100000, 1.25 * 100000 + 1.75 * 50000, 0.9 * 100000};
  const double axial[3] = {100000, 1.25 * 100000 + 1.75 * 40000, 0.9 * 100000};

  std::string text = Read(kExample);
  ASSERT_FALSE(text.empty());
  const auto lrfd_dir = dir_ / "lrfd", plain_dir = dir_ / "plain";
  fs::create_directories(lrfd_dir);
  fs::create_directories(plain_dir);
  ASSERT_EQ(Run_Tavro(kExample, lrfd_dir), 0);

  // The same pile under the factored loads as three ordinary load cases.
  const auto flag = text.find("UseLRFD YES");
  ASSERT_NE(flag, std::string::npos);
  text.replace(flag, 11, "UseLRFD NO");
  const auto lrfd = text.find("LRFD LOADS");
  ASSERT_NE(lrfd, std::string::npos);
  std::string loading = "LOADING\n3\n";
  for (int j = 0; j < 3; ++j) {
    char line[160];
    std::snprintf(line, sizeof line, "%d 1 %.17g %.17g %.17g 1 1\n", j + 1, shear[j], moment[j],
                  axial[j]);
    loading += line;
  }
  text = text.substr(0, lrfd) + loading + "END\n";
  const fs::path plain = dir_ / "plain.inp";
  std::ofstream(plain) << text;
  ASSERT_EQ(Run_Tavro(plain, plain_dir), 0);

  const std::string report = Read(lrfd_dir / "lrfd_elastic_pipe_soft_clay_us.out");
  EXPECT_NE(report.find("Shear force at pile head                               =      20500.0 "
                        "lbs\nApplied moment at pile head                            =     "
                        "212500.0 in-lbs\nAxial thrust load on pile head                         "
                        "=     195000.0 lbs\n"),
            std::string::npos);
  EXPECT_NE(report.find("All LRFD load combinations have passed for all pile sections."),
            std::string::npos);

  // The node values of every solved case (Line 10 records), in order.
  using tavro::e2e::Lines_Of, tavro::e2e::Record_Numbers;
  const auto a = Record_Numbers(Lines_Of(Read(lrfd_dir / "lrfd_elastic_pipe_soft_clay_us.plt")), "Line 10(");
  const auto b = Record_Numbers(Lines_Of(Read(plain_dir / "plain.plt")), "Line 10(");
  ASSERT_EQ(a.size(), 3u * 101u);
  ASSERT_EQ(a.size(), b.size());
  for (std::size_t r = 0; r < a.size(); ++r) {
    ASSERT_EQ(a[r].size(), b[r].size()) << r;
    for (std::size_t k = 0; k < a[r].size(); ++k) {
      EXPECT_NEAR(a[r][k], b[r][k], 1e-6 * std::max(std::fabs(b[r][k]), 1e-6))
          << "record " << r << " field " << k;
    }
  }
}

}  // namespace
