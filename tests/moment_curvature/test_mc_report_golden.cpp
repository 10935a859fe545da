// The moment-curvature report blocks and plot records of one reinforced
// drilled shaft with its elasto-plastic curve, in US customary and SI units,
// against golden texts: the concrete properties, the thrust-count line and
// table, the run-message definitions, the table of every thrust with its
// elasto-plastic block, the nominal-capacity summary with the factored
// tables, and the plot records Line 3a, 4acde, 5acd, 4ace and 5ace.
#include <gtest/gtest.h>

#include <string>

#include "control/run_data/run_data.h"
#include "report/report_fixture.h"
#include "section/section.h"
#include "section/section_fixture.h"

namespace tavro {
namespace {

using section_test::SectionTest;

struct GoldenCase {
  const char* name;
  int units;
};
// Test listings and CTest name a case by this text, not by its bytes.
void PrintTo(const GoldenCase& c, std::ostream* os) {
  *os << c.name;
}

class ReportGolden : public SectionTest, public ::testing::WithParamInterface<GoldenCase> {};

// 36 in (0.9144 m) shaft, f'c = 4000 psi, 12 bars of 1 sq. in on a circle with
// 3 in cover, at 0 and a compression of about 0.35 Pn (short curves).
TEST_P(ReportGolden, BlocksAndPlotRecordsOfAShaft) {
  const bool si = GetParam().units == i_Units_SI;
  Use_Units(GetParam().units);
  constexpr double kPa = 6.894757291;  // kPa per psi
  const double in = si ? 0.0254 : 1.0, psi = si ? kPa : 1.0;
  MPhiTables.i_Number_of_Thrusts = 2;
  MPhiTables.rd_Axial_Thrust(1) = 0;
  MPhiTables.rd_Axial_Thrust(2) = si ? 6672.3 : 1500.0;  // kN / kips
  PileSection_t& ps = PileSection(1);
  ps.SectionType = 1;
  ps.SectionDiameter = 36 * in;
  ps.ConcreteFc = 4000 * psi;
  ps.AggregateSize = 0.75 * in;
  ps.RebarFy = 60000 * psi;
  ps.RebarE = 29e6 * psi;
  ps.NumBars = 12;
  ps.BarsPerBundle = 1;
  ps.NumBundles = 12;
  ps.BarDiameter = 1.128 * in;
  ps.BarArea = 1.0 * in * in;
  ps.CoverThickness = 3 * in;
  ps.b_RebarInCircle = true;
  ps.b_ComputeElastoPlastic = true;
  Process_Pile_Section();
  ASSERT_EQ(RunState.ErrorStatus, 0) << Msg_Text();

  const std::string report = Report_Text();
  const std::size_t from = report.find("\nConcrete Properties:");
  ASSERT_NE(from, std::string::npos) << report;
  std::string plot;
  for (const std::string& line : section_test::Lines_Of(Plot_Text())) {
    for (const char* label : {"Line 3a ", "Line 4acde ", "Line 5acd ", "Line 4ace ", "Line 5ace "}) {
      if (line.find(label) != std::string::npos) plot += line + "\n";
    }
  }
  const std::string name = std::string("mphi_shaft_") + (si ? "si" : "us");
  test::Expect_Golden(report.substr(from + 1), "../../moment_curvature/golden/" + name, 1e-6);
  test::Expect_Golden(plot, "../../moment_curvature/golden/" + name + "_plot", 1e-6);
}

INSTANTIATE_TEST_SUITE_P(Units, ReportGolden,
                         ::testing::Values(GoldenCase{"US", i_Units_USCS},
                                           GoldenCase{"SI", i_Units_SI}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tavro
