// A case of a repeated analysis that reaches its iterations limit is solved
// once more from its start with every pass refined, as a load case is; the
// message file says so right after the line that starts the case, naming the
// length trial, buckling trial, pushover step or stiffness-matrix case as
// that line names it. Without the line a series whose trial reaches its
// limit costs several times as much and the message file shows nothing.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "host_deck.h"

namespace {

namespace fs = std::filesystem;
using tavro::e2e::HostFolder;
using tavro::e2e::Read_Text;

// Text with every `from` replaced by `to` (each must be there).
std::string Replaced(std::string text, const std::string& from, const std::string& to) {
  const std::size_t at = text.find(from);
  EXPECT_NE(at, std::string::npos) << from;
  if (at == std::string::npos) return text;
  return text.replace(at, from.size(), to);
}

// The shipped deck of the repeated analyses in soft clay with 30 iterations
// at most: at tight tolerances some of its special cases reach the limit.
std::string Analyses_In_Soft_Clay(const char* tolerance, const char* loading,
                                  const char* stiffness) {
  std::string deck =
      Read_Text(fs::path(TAVRO_SOURCE_DIR) / "examples" / "elastic_pile_analyses_us.inp");
  deck = Replaced(deck, "IterationsLimit\n100\n", "IterationsLimit\n30\n");
  deck = Replaced(deck, "ConvergenceTolerance\n0.000001\n",
                  std::string("ConvergenceTolerance\n") + tolerance + "\n");
  deck = Replaced(deck, "16 0 70\n50 50\n50 50\n", "1 0 70\n50 400 0.02\n50 1000 0.02\n");
  deck = Replaced(deck, "1 1 20000 0 0 0 1\n", std::string(loading) + "\n");
  return Replaced(deck, "FOUNDATION STIFFNESS\n1\n5\n0\n",
                  std::string("FOUNDATION STIFFNESS\n") + stiffness);
}

struct Row {
  const char* name;
  const char* tolerance;
  const char* loading;
  const char* stiffness;  // the lines of FOUNDATION STIFFNESS
  const char* computing;  // the line that starts the case
  const char* refined;    // the line of its attempt with every pass refined
};

TEST(RefinedAttemptLines, EveryRepeatedAnalysisSaysWhenACaseIsSolvedEveryPassRefined) {
  const Row rows[] = {
      {"length trial", "1e-5", "1 1 20000 0 0 0 1", "1\n5\n0\n",
       "Computing lateral response of pile for load case number 1, trial length 11",
       "The iterations limit was reached: load case number 1, trial length 11, is solved once "
       "more from its start, every pass refined."},
      {"buckling trial", "2e-6", "1 1 2000 0 0 0 1", "1\n5\n0\n",
       "Computing lateral response of pile buckling trial 16",
       "The iterations limit was reached: pile buckling trial 16 is solved once more from its "
       "start, every pass refined."},
      {"pushover step", "1e-8", "1 1 2000 0 0 0 1", "1\n5\n0\n",
       "Computing pile response for pushover case 5",
       "The iterations limit was reached: pushover case 5 is solved once more from its start, "
       "every pass refined."},
      {"stiffness-matrix case", "1e-8", "1 1 2000 0 0 0 0", "2\n5\n0\n3\n0.01\n",
       "Computing pile response for pile-head stiffness matrix case 1",
       "The iterations limit was reached: pile-head stiffness matrix case 1 is solved once more "
       "from its start, every pass refined."},
  };
  for (const Row& r : rows) {
    HostFolder folder("tavro-refined-lines");
    folder.Run("pile", Analyses_In_Soft_Clay(r.tolerance, r.loading, r.stiffness));
    const std::string msg = Read_Text(folder.Path() / "pile.msg");
    EXPECT_NE(msg.find(std::string(r.computing) + "\n" + r.refined + "\n"), std::string::npos)
        << r.name << "\n"
        << msg;
    // The load case's own wording stays the load case's.
    EXPECT_EQ(msg.find("The iterations limit was reached: the case is solved once more"),
              std::string::npos)
        << r.name;
  }
}

}  // namespace
