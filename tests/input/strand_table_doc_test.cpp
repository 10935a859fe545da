// The guide's table of strand size indices against the built-in catalogue:
// every type, every index in order, its diameter and area (and the
// millimetres of the composite cable's own SI sizes), and no index more.
#include <gtest/gtest.h>

#include <cmath>
#include <regex>
#include <sstream>
#include <string>

#include "control/run_data/run_data.h"
#include "input_test_support.h"

namespace tavro {
namespace {

TEST(StrandTableDoc, IsTheCatalogue) {
  std::istringstream doc(test::Read_File(std::string(TAVRO_SOURCE_DIR) + "/docs/INPUT.md"));
  const std::regex row(R"(^\s*\| (\d) [^|]*\| (.*) \|\s*$)");
  const std::regex entry(R"((\d+): ([0-9.]+) \(([0-9.]+)\)(?:, [0-9.]+ ksi)?(?:, ([0-9.]+) mm)?)");
  bool in_table = false;
  int types = 0;
  for (std::string line; std::getline(doc, line);) {
    if (line.find("| strand type | size index:") != std::string::npos) {
      in_table = true;
      continue;
    }
    std::smatch m;
    if (!in_table || line.find("|---") != std::string::npos) continue;
    if (!std::regex_match(line, m, row)) break;
    const int type = std::stoi(m[1]);
    SCOPED_TRACE(line);
    EXPECT_EQ(type, types++);
    const std::string cells = m[2];
    int index = 0;
    for (std::sregex_iterator i(cells.begin(), cells.end(), entry), e; i != e; ++i, ++index) {
      const std::smatch& x = *i;
      EXPECT_EQ(std::stoi(x[1]), index);
      const StrandEntry* us = Strand_Catalogue_Entry(type, index, false);
      ASSERT_NE(us, nullptr) << "index " << index;
      EXPECT_EQ(std::stod(x[2]), us->Diameter) << "index " << index;
      EXPECT_EQ(std::stod(x[3]), us->Area) << "index " << index;
      if (x[4].matched) {
        EXPECT_NEAR(std::stod(x[4]), 1000 * Strand_Catalogue_Entry(type, index, true)->Diameter,
                    1e-9);
      }
    }
    EXPECT_GT(index, 0);
    EXPECT_EQ(Strand_Catalogue_Entry(type, index, false), nullptr) << "index " << index;
  }
  EXPECT_EQ(types, kNumStrandTypes);
}

}  // namespace
}  // namespace tavro
