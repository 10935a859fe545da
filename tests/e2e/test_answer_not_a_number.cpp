// An accepted answer whose results overflow is no answer: a value that the
// report or the plot file would print as Inf or Not-a-Number ends the case
// with Runtime Error 28 naming that value, and no normal end prints one.
#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <sstream>
#include <string>

#include "host_deck.h"

namespace {

namespace fs = std::filesystem;
using tavro::e2e::DeckRun;
using tavro::e2e::HostFolder;
using tavro::e2e::Read_Text;

// The shipped elastic pile in soft clay under another head loading.
std::string Elastic_Pile(const std::string& loading) {
  std::string deck = Read_Text(fs::path(TAVRO_SOURCE_DIR) / "examples" / "elastic_pile_soft_clay_us.inp");
  const std::string from = "LOADING\n1\n1 1 20000 0 0 1 1\n";
  const std::size_t at = deck.find(from);
  EXPECT_NE(at, std::string::npos);
  return deck.replace(at, from.size(), "LOADING\n1\n" + loading + "\n");
}

// Whether a text holds a figure that is not a number, as the number forms
// write one.
bool Holds_Non_Finite(const std::string& text) {
  std::istringstream words(text);
  std::string w;
  while (words >> w) {
    if (w == "Inf" || w == "-Inf" || w.rfind("Not-a-N", 0) == 0 || w.rfind("-Not-a-N", 0) == 0 ||
        w == "NaN" || w == "nan" || w == "inf" || w == "-inf") {
      return true;
    }
  }
  return false;
}

struct Row {
  const char* name;
  const char* loading;
  const char* not_finite;  // the value Runtime Error 28 names, nullptr for a normal end
  const char* node_line;   // the message file's line of that value and its node, or nullptr
};

// Loading type 5 (deflection and slope) and 4 (deflection and moment) at the
// edges of what a double holds, with and without thrust. Under 1E+5 lb a head
// slope of 1E+300 rad solves to deflections near 1E+302 in whose moments
// overflow: the case ended normally with Inf, -Inf and Not-a-Nu in its node
// table and an imbalance of -Inf lbs. Without the thrust, or at 1E+150 rad,
// every value is a (huge) number.
TEST(AnswerNotANumber, OverflowingResultsEndWithRuntimeError28) {
  const Row rows[] = {
      {"slope 1E+300 rad under 1E+5 lb", "1 5 0.5 1e300 100000 0 1",
       "Bending moment is Not-A-Number after iteration 7",
       "Iteration 7, computed bending moment is not-a-number at node 1\n"},
      {"slope -1E+300 rad under 1E+5 lb", "1 5 0.5 -1e300 100000 0 1",
       "Bending moment is Not-A-Number", nullptr},
      {"deflection and slope 1E+300 under 1E+5 lb", "1 5 1e300 1e300 100000 0 1",
       "Bending moment is Not-A-Number", nullptr},
      {"slope 1E+300 rad without thrust", "1 5 0.5 1e300 0 0 1", nullptr, nullptr},
      {"slope 1E+150 rad under 1E+5 lb", "1 5 0.5 1e150 100000 0 1", nullptr, nullptr},
      {"deflection 1E+300 in under 1E+5 lb", "1 5 1e300 0 100000 0 1", nullptr, nullptr},
      {"deflection 1E+300 in, type 4", "1 4 1e300 0 0 0 1", nullptr, nullptr},
      {"deflection of the largest double", "1 5 1.7976931348623157e308 0 0 0 1",
       "Maximum change in deflection is Not-A-Number", nullptr},
      {"moment of the largest double, type 4", "1 4 0.5 1.7976931348623157e308 0 0 1",
       "Not-A-Number", nullptr},
  };
  for (const Row& r : rows) {
    HostFolder folder("tavro-not-a-number");
    const DeckRun run = folder.Run("pile", Elastic_Pile(r.loading));
    std::string plot;
    for (const std::string& l : run.plot) plot += l + "\n";
    const std::string msg = Read_Text(folder.Path() / "pile.msg");
    EXPECT_FALSE(Holds_Non_Finite(run.report)) << r.name;
    EXPECT_FALSE(Holds_Non_Finite(plot)) << r.name;
    EXPECT_FALSE(Holds_Non_Finite(msg)) << r.name;
    if (r.not_finite == nullptr) {
      EXPECT_EQ(run.exit_code, 0) << r.name;
      EXPECT_NE(msg.find("The convergence criteria have been met for load case 1"), std::string::npos)
          << r.name;
    } else {
      EXPECT_NE(run.report.find("**** Runtime Error No. 28 ****"), std::string::npos) << r.name;
      EXPECT_NE(run.report.find(r.not_finite), std::string::npos) << r.name << "\n" << run.report;
      EXPECT_NE(msg.find("The analysis ended due to runtime error No. 28."), std::string::npos)
          << r.name;
      // Every wording of a load case's error reads "<value> is Not-A-Number
      // after iteration <i>"; the message file names the node.
      std::smatch m;
      EXPECT_TRUE(std::regex_search(
          run.report, m, std::regex("\\n[A-Z][a-z ]+ is Not-A-Number after iteration (\\d+)\\n")))
          << r.name << "\n"
          << run.report;
      if (r.node_line != nullptr) {
        EXPECT_NE(msg.find(r.node_line), std::string::npos) << r.name << "\n" << msg;
      }
    }
  }
}

}  // namespace
