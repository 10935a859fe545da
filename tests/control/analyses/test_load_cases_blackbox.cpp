// Whole runs through the host program: an elastic pile on an elastic subgrade
// against the closed form of a free-tip pile on constant modulus.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "control/closed_form.h"

namespace tavro {
namespace {

namespace fs = std::filesystem;

// 24-in elastic pile, 60 ft, on "Elast SG" with k = 50 lb/in^3 (Es = k b = 1200 lb/in^2);
// case 1 free head, case 2 fixed head, both 20 kips.
constexpr const char* kInput = R"(TAVROK11
TITLE
Elastic pile on an elastic subgrade
.
.
.

OPTIONS
Units USCS
ComputeEIOnly NO
UseLRFD NO
Loading STATIC
UseLayeringCorrection NO
UseinSoilsofSameType NO
UsePYModifiers NO
UseTipShear NO
UseTipMoment NO
UseSideResistanceMoment NO
UseDistributedLoading NO
UseSoilMovement NO
ComputeKmatrix NO
ComputePushover NO
ComputePileBuckling NO
ComputeInteraction NO
NumberPileIncrements
500
IterationsLimit
100
MaxDeflectionLimit
100
ConvergenceTolerance
0.00001
PrintPYCurves NO
PrintSummaryOnly NO
1
PrintNarrowReport NO
END OPTIONS
SECTIONS
1
1
11
60
2
3600000
24
24
452.389342
452.389342
16286.0163
16286.0163
SOIL LAYERS
1
16 0 70
50 50
50 50
LOADING
2
1 1 20000 0 0 1 1
2 2 20000 0 0 1 1
END
)";

std::string Read(const fs::path& p) {
  std::ifstream f(p);
  std::stringstream ss;
  ss << f.rdbuf();
  return ss.str();
}

// Y(top) of the last iteration line of a stretch of the message file.
double Last_Head_Deflection(const std::string& text) {
  const std::string key = "Y(top) =";
  const auto at = text.rfind(key);
  if (at == std::string::npos) return 0;
  return std::strtod(text.c_str() + at + key.size(), nullptr);
}

TEST(LoadCasesBlackBox, ElasticPileOnElasticSubgrade) {
  const char* build = std::getenv("TAVRO_BUILD_DIR");
  if (build == nullptr) GTEST_SKIP() << "TAVRO_BUILD_DIR is not set (run through ctest)";
  const fs::path tavro = fs::path(build) / "tavro";
  if (!fs::exists(tavro)) GTEST_SKIP() << "no host program at " << tavro;
  char tmpl[] = "/tmp/tavro-pile-XXXXXX";
  const fs::path dir = mkdtemp(tmpl);
  const fs::path input = dir / "elastic_sg.inp";
  std::ofstream(input) << kInput;
  const std::string cmd = tavro.string() + " --out-dir " + dir.string() + " " + input.string() +
                          " > " + (dir / "host.txt").string() + " 2>&1";
  const int raw = std::system(cmd.c_str());
  ASSERT_TRUE(WIFEXITED(raw));
  EXPECT_EQ(WEXITSTATUS(raw), 0) << Read(dir / "host.txt");
  const std::string msg = Read(dir / "elastic_sg.msg");
  const auto case2 = msg.find("Computing lateral response of pile for load number 2");
  ASSERT_NE(case2, std::string::npos) << msg;
  EXPECT_NE(msg.find("The convergence criteria have been met for load case 1"), std::string::npos);
  EXPECT_NE(msg.find("The convergence criteria have been met for load case 2"), std::string::npos);

  const double ei = 3.6e6 * 16286.0163, es = 50.0 * 24, length = 720, v = 20000;
  closed_form::FinitePile free_head(ei, es, length);
  free_head.Shear_Moment(v, 0);
  EXPECT_NEAR(Last_Head_Deflection(msg.substr(0, case2)), free_head.Y(0), 0.002 * free_head.Y(0));
  // Fixed head of a pile this long (beta L = 6): y0 = V beta / Es.
  const double fixed = v * closed_form::Beta(es, ei) / es;
  EXPECT_NEAR(Last_Head_Deflection(msg.substr(case2)), fixed, 0.003 * fixed);
  if (!HasFailure()) fs::remove_all(dir);
}

}  // namespace
}  // namespace tavro
