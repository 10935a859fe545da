// A case that reaches the iterations limit while the rows of each of its
// last five passes lie past the buckling load (their energy under the thrust
// is not positive definite) ends beyond the buckling load, not with the
// limit's advice to iterate longer: no pass of such rows converges to an
// answer the pile can hold. The last five iterations stay in the report.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "host_deck.h"

namespace {

namespace fs = std::filesystem;
using tavro::e2e::HostFolder;
using tavro::e2e::Read_Text;

// A 24 in shaft at 0.9 of its axial capacity swings between heads of -2.0
// and -11.8 in to its limit, every pass refined in its second attempt; a
// 12 in prestressed pile 1.3 times past its capacity hangs its head on the
// thrust's offset, its tip creeping on. Each pass of the last five of both
// has one negative pivot in its energy, factored in 60 digits.
TEST(LimitPastBuckling, EndsBeyondTheBucklingLoadNotAtTheLimit) {
  struct Case {
    const char* deck;
    const char* solution;
  };
  const Case cases[] = {
      {"shaft_24in_at_0.9_of_its_axial_capacity",
       "Solution: Reduce the axial thrust or increase the diameter of the pile."},
      {"prestressed_12in_past_its_capacity",
       "Solution: Reduce the pile-head moment, or increase the moment capacity of the pile."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.deck);
    HostFolder folder("tavro-limit-buckling");
    const std::string text = Read_Text(fs::path(TAVRO_SOURCE_DIR) / "tests" / "e2e" /
                                       "limit_past_buckling" / (std::string(c.deck) + ".inp"));
    ASSERT_FALSE(text.empty());
    const tavro::e2e::DeckRun run = folder.Run("deck", text);
    EXPECT_EQ(run.exit_code, 1);
    EXPECT_NE(run.report.find("Analysis Case 1 has failed to converge within 100 iterations."),
              std::string::npos)
        << run.report;
    EXPECT_NE(run.report.find("\nIteration 100,   Y(top) ="), std::string::npos) << run.report;
    EXPECT_NE(run.report.find("The answer of load case 1 at iteration 100 lies beyond the "
                              "buckling load of the pile."),
              std::string::npos)
        << run.report;
    EXPECT_NE(run.report.find(c.solution), std::string::npos) << run.report;
    EXPECT_EQ(run.report.find("The analysis failed to converge within the limit"),
              std::string::npos)
        << run.report;
    EXPECT_EQ(run.report.find("Recommendations"), std::string::npos) << run.report;
  }
}

}  // namespace
