// H and AISC H shapes under a pile-head shear through the host: the combined
// stress of the report lies at the extreme fibre of the bending direction, and
// a weak-axis shape meets the soil with its depth, whichever section type
// describes it.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "host_deck.h"

namespace {

// A 14 in deep H with 5 in flanges, 0.5 in flanges and a 0.4 in web.
constexpr double kB = 5, kD = 14, kTf = 0.5, kTw = 0.4;
constexpr double kWeb = kD - 2 * kTf;
constexpr double kArea = 2 * kB * kTf + kTw * kWeb;
constexpr double kStrongI = kB * kD * kD * kD / 12 - (kB - kTw) * kWeb * kWeb * kWeb / 12;
constexpr double kWeakI = 2 * kTf * kB * kB * kB / 12 + kWeb * kTw * kTw * kTw / 12;
// A 12.75 in pipe with a 0.375 in wall.
constexpr double kPi = 3.141592653589793;
constexpr double kPipeD = 12.75, kPipeT = 0.375, kPipeDi = kPipeD - 2 * kPipeT;
constexpr double kPipeArea = kPi / 4 * (kPipeD * kPipeD - kPipeDi * kPipeDi);
constexpr double kPipeI =
    kPi / 64 * (kPipeD * kPipeD * kPipeD * kPipeD - kPipeDi * kPipeDi * kPipeDi * kPipeDi);
constexpr double kThrust = 10000;  // lb, on every case

std::string Num(double x) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.12g", x);
  return buf;
}

std::string Lines(const std::vector<std::string>& v) {
  std::string s;
  for (const std::string& l : v) s += l + "\n";
  return s;
}

const std::string kH = Lines({Num(kB), Num(kD), Num(kTf), Num(kTw)});
const std::string kSteel = "50000\n29000000\nDo not Compute ElastoPlastic Moment Curvature\n";

// Section types 15 and 16.
std::string H_Section(int type) {
  return Num(type) + "\n40\n0\n" + kH + kSteel;
}
// Section types 17 and 18, a wide flange of the H's dimensions or the pipe.
std::string AISC_Section(int type, double inertia) {
  return Num(type) + "\n40\n0\n1\n0\nW\nW14X35\n" + kH +
         Lines({Num(kArea), Num(inertia), "60", "50000", "29000000"}) +
         "Do not Compute ElastoPlastic Moment Curvature\n";
}
std::string AISC_Pipe_Section(int type) {
  return Num(type) + "\n40\n0\n12\n0\nPIPE\nPipe 12 XS\n" +
         Lines({Num(kPipeD), Num(kPipeT), Num(kPipeArea), Num(kPipeI), "60", "50000", "29000000"}) +
         "Do not Compute ElastoPlastic Moment Curvature\n";
}
// Elastic shapes 4 and 5 of type 11, or of type 12 with a capacity no load reaches.
std::string Elastic_H(int type, int shape, double inertia) {
  std::string s = Num(type) + "\n40\n";
  if (type == 12) s += "0\n0\n";
  s += Num(shape) + "\n29000000\n";
  if (type == 12) s += "1e9\n";
  return s + kH + Num(kArea) + "\n" + Num(inertia) + "\n";
}
// Elastic shapes 7 and 8 of type 11.
std::string Elastic_AISC(int shape, double inertia) {
  return "11\n40\n" + Num(shape) + "\n29000000\n1\n0\nW\nW14X35\n" + kH + Num(kArea) + "\n" +
         Num(inertia) + "\n";
}
std::string Elastic_AISC_Pipe(int shape) {
  return "11\n40\n" + Num(shape) + "\n29000000\n12\n0\nPIPE\nPipe 12 XS\n" +
         Lines({Num(kPipeD), Num(kPipeT), Num(kPipeArea), Num(kPipeI)});
}

std::string Deck(const std::string& section) {
  return "TAVROK11\nTITLE\nH shape\n\n\n\n\nOPTIONS\nUnits USCS\nComputeEIOnly NO\nUseLRFD NO\n"
         "Loading STATIC\nUseLayeringCorrection NO\nUseinSoilsofSameType NO\n"
         "UsePYModifiers NO\nUseTipShear NO\nUseTipMoment NO\nUseSideResistanceMoment NO\n"
         "UseDistributedLoading NO\nUseSoilMovement NO\nComputeKmatrix NO\nComputePushover NO\n"
         "ComputePileBuckling NO\nComputeInteraction NO\nNumberPileIncrements\n100\n"
         "IterationsLimit\n500\nMaxDeflectionLimit\n100\nConvergenceTolerance\n0.00001\n"
         "PrintPYCurves NO\nPrintSummaryOnly NO\n1\nPrintNarrowReport NO\nEND OPTIONS\n"
         "SECTIONS\n1\n1\n" +
         section +
         "SOIL LAYERS\n1\n1 0 70\n50 400 0.02\n50 1000 0.02\n"
         "LOADING\n1\n1 1 2000 0 " +
         Num(kThrust) + " 1 1\nEND\n";
}

struct Row {
  double moment = 0, stress = 0;
};

// Moment and total stress of every row of the report's node table.
std::vector<Row> Node_Rows(const std::string& report) {
  const std::vector<std::string> lines = tavro::e2e::Lines_Of(report);
  std::vector<Row> rows;
  std::size_t i = 0;
  while (i < lines.size() && lines[i].find("   feet      inches     in-lbs") != 0) ++i;
  for (i += 2; i < lines.size() && !lines[i].empty(); ++i) {
    std::istringstream fields(lines[i]);
    double x = 0, y = 0, shear = 0, slope = 0;
    Row r;
    if (fields >> x >> y >> r.moment >> shear >> slope >> r.stress) rows.push_back(r);
  }
  return rows;
}

double Head_Deflection(const std::string& report) {
  const std::string label = "Pile-head deflection             =";
  const std::size_t at = report.find(label);
  if (at == std::string::npos) return NAN;
  return std::stod(report.substr(at + label.size(), 20));
}

struct StressCase {
  const char* name;
  std::string section;
  double c, inertia, area;  // extreme-fibre distance and the section's I and A
};
void PrintTo(const StressCase& c, std::ostream* os) {
  *os << c.name;
}

class HSectionStress : public ::testing::TestWithParam<StressCase> {
 protected:
  tavro::e2e::HostFolder folder_{"tavro-hstress"};
};

TEST_P(HSectionStress, ReportsTheStressAtTheFibreOfTheBendingDirection) {
  const StressCase& c = GetParam();
  const tavro::e2e::DeckRun run = folder_.Run(c.name, Deck(c.section));
  ASSERT_EQ(run.exit_code, 0) << run.report;
  const std::vector<Row> rows = Node_Rows(run.report);
  ASSERT_EQ(rows.size(), 101u);
  int checked = 0;
  for (const Row& r : rows) {
    if (std::fabs(r.moment) < 10000) continue;  // five printed digits at least
    const double expected = std::fabs(r.moment) * c.c / c.inertia + kThrust / c.area;
    EXPECT_NEAR(r.stress, expected, 1e-3 * expected) << "moment " << r.moment;
    ++checked;
  }
  EXPECT_GT(checked, 10);
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, HSectionStress,
    ::testing::Values(
        StressCase{"HStrongType15", H_Section(15), kD / 2, kStrongI, kArea},
        StressCase{"HWeakType16", H_Section(16), kB / 2, kWeakI, kArea},
        StressCase{"AISCStrongType17", AISC_Section(17, kStrongI), kD / 2, kStrongI, kArea},
        StressCase{"AISCWeakType18", AISC_Section(18, kWeakI), kB / 2, kWeakI, kArea},
        StressCase{"AISCPipeType18", AISC_Pipe_Section(18), kPipeD / 2, kPipeI, kPipeArea},
        StressCase{"ElasticShape4", Elastic_H(11, 4, kStrongI), kD / 2, kStrongI, kArea},
        StressCase{"ElasticShape5", Elastic_H(11, 5, kWeakI), kB / 2, kWeakI, kArea},
        StressCase{"ElasticPlasticShape4", Elastic_H(12, 4, kStrongI), kD / 2, kStrongI, kArea},
        StressCase{"ElasticPlasticShape5", Elastic_H(12, 5, kWeakI), kB / 2, kWeakI, kArea},
        StressCase{"ElasticShape7", Elastic_AISC(7, kStrongI), kD / 2, kStrongI, kArea},
        StressCase{"ElasticShape8", Elastic_AISC(8, kWeakI), kB / 2, kWeakI, kArea},
        StressCase{"ElasticPipeShape8", Elastic_AISC_Pipe(8), kPipeD / 2, kPipeI, kPipeArea}),
    [](const auto& info) { return std::string(info.param.name); });

struct PairCase {
  const char* name;
  std::string nonlinear, elastic;
};
void PrintTo(const PairCase& c, std::ostream* os) {
  *os << c.name;
}

class HSectionSprings : public ::testing::TestWithParam<PairCase> {
 protected:
  tavro::e2e::HostFolder folder_{"tavro-hsprings"};
};

// A steel section below its yield and the elastic shape of the same section,
// E and I see the same soil, so their heads move alike.
TEST_P(HSectionSprings, SteelShapeDeflectsAsItsElasticShape) {
  const PairCase& c = GetParam();
  const tavro::e2e::DeckRun steel = folder_.Run("steel", Deck(c.nonlinear));
  const tavro::e2e::DeckRun elastic = folder_.Run("elastic", Deck(c.elastic));
  ASSERT_EQ(steel.exit_code, 0) << steel.report;
  ASSERT_EQ(elastic.exit_code, 0) << elastic.report;
  const double ys = Head_Deflection(steel.report), ye = Head_Deflection(elastic.report);
  EXPECT_NEAR(ys, ye, 5e-3 * std::fabs(ye));
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, HSectionSprings,
    ::testing::Values(PairCase{"HStrong", H_Section(15), Elastic_H(11, 4, kStrongI)},
                      PairCase{"HWeak", H_Section(16), Elastic_H(11, 5, kWeakI)},
                      PairCase{"AISCWeak", AISC_Section(18, kWeakI), Elastic_AISC(8, kWeakI)}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
