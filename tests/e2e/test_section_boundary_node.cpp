// A node that lies on a section boundary belongs to the section above it,
// however the last bit of its depth falls: a 1 ft pile of three sections at
// 500 increments has node 313 at 7.488 in, where the sum of the two upper
// section lengths gives 7.4879999999999995 in. The pile is held only by a
// subgrade of some 5E-5 pci, so its answer is the rigid motion the springs
// allow, and one node's spring taken with the lower section's 73 in width in
// place of the upper's 52 in moved every deflection by 2.4E-4 of the largest.
// The deflections below are those of the deck's rows (solved in 60 digits,
// node 313 in section 2); the engine must print them to their eight digits.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "host_deck.h"

namespace {

using tavro::e2e::DeckRun;
using tavro::e2e::HostFolder;
using tavro::e2e::Record_Numbers;

// The deck: a 1 ft pile of three sections at 500 increments, load type 1.
std::string Deck() {
  return tavro::e2e::Read_Text(std::filesystem::path(TAVRO_SOURCE_DIR) / "tests" / "e2e" /
                               "exact_rows" / "three_sections_node_on_a_boundary.inp");
}

struct ExactDeflection {
  int node;
  double y;  // the exact rows' deflection (in)
};

constexpr double kLargest = 6.643412597510e+05;
const ExactDeflection kExact[] = {
    {1, 6.643412597510e+05},    {152, 2.702491648493e+05},  {312, -1.473318628611e+05},
    {313, -1.499417442843e+05}, {314, -1.525516257075e+05}, {501, -6.405994518441e+05},
};

TEST(SectionBoundaryNode, TakesTheUpperSectionWhereItsDepthRoundsBelow) {
  HostFolder folder("tavro-section-boundary-node");
  const DeckRun run = folder.Run("boundary", Deck());
  EXPECT_EQ(run.exit_code, 0) << run.report;
  EXPECT_EQ(run.report.find("Runtime Error"), std::string::npos) << run.report;
  const std::vector<std::vector<double>> nodes = Record_Numbers(run.plot, "Line 10(");
  ASSERT_GE(nodes.size(), 501u);
  for (const ExactDeflection& e : kExact) {
    const std::vector<double>& record = nodes[e.node - 1];
    ASSERT_GE(record.size(), 7u);
    EXPECT_NEAR(record[1], e.y, 2e-7 * kLargest) << "node " << e.node;
  }
  // The node on the boundary bends with the upper section's stiffness.
  EXPECT_DOUBLE_EQ(nodes[312][6], nodes[311][6]);
  EXPECT_NE(nodes[312][6], nodes[313][6]);
}

// The deck with its second section's length written as `second` and its
// third's as `third` (the pile still 1 ft).
std::string With_Lengths(const std::string& second, const std::string& third) {
  std::string deck = Deck();
  deck.replace(deck.find("\n0.3192\n"), 8, "\n" + second + "\n");
  deck.replace(deck.find("\n0.376\n"), 7, "\n" + third + "\n");
  return deck;
}

// A node lies on a boundary only within 1E-12 of the pile length of it: a
// boundary written 0.75E-12 of the pile length above node 313 (9E-12 in)
// still holds it in section 2, one 1.5E-12 above (1.8E-11 in) leaves it
// below, in section 3, and every deflection moves by 4E-5 of the largest.
TEST(SectionBoundaryNode, LiesOnTheBoundaryOnlyWithinATrillionthOfThePileLength) {
  const struct {
    const char* second;
    const char* third;
    bool upper;  // node 313 in section 2
  } cases[] = {
      {"0.31919999999925", "0.37600000000075", true},
      {"0.3191999999985", "0.3760000000015", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.second);
    HostFolder folder("tavro-section-boundary-node");
    const DeckRun run = folder.Run("boundary", With_Lengths(c.second, c.third));
    EXPECT_EQ(run.exit_code, 0) << run.report;
    const std::vector<std::vector<double>> nodes = Record_Numbers(run.plot, "Line 10(");
    ASSERT_GE(nodes.size(), 501u);
    ASSERT_GE(nodes[312].size(), 7u);
    EXPECT_EQ(nodes[312][6] == nodes[311][6], c.upper);
    EXPECT_EQ(nodes[312][6] == nodes[313][6], !c.upper);
    if (c.upper) {
      EXPECT_NEAR(nodes[0][1], kLargest, 2e-7 * kLargest);
    } else {
      EXPECT_GT(std::fabs(nodes[0][1] - kLargest), 1e-5 * kLargest);
    }
  }
}

}  // namespace
