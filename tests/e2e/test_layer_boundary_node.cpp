// A node whose depth lies exactly on the top of a layer takes the soil of that
// layer, the one below the boundary: a 50 ft pile of 100 increments has a node
// every 6 in, one of them at 5 ft, where soft clay meets sand.
#include <gtest/gtest.h>

#include <string>

#include "control/analyses/analysis_input.h"
#include "host_deck.h"

namespace {

using tavro::e2e::Record_Numbers;

// Soft clay from the ground to `boundary` ft, sand below it, both of one unit
// weight so that the overburden of every node is the same whatever the boundary.
std::string Deck(const std::string& boundary) {
  tavro::test::PileInput in;
  in.L = 50;
  in.increments = 100;
  in.iterations = 500;
  in.tolerance = 1e-6;
  in.options = "UseLayeringCorrection NO\n";
  in.layer = "PLACEHOLDER";
  std::string text = in.Text();
  const std::string layers = "SOIL LAYERS\n2\n1 0 " + boundary + "\n50 400 0.02\n50 400 0.02\n6 " +
                             boundary + " 110\n50 36 0\n50 36 0\n";
  const std::string from = "SOIL LAYERS\n1\nPLACEHOLDER";
  text.replace(text.find(from), from.size(), layers);
  return text;
}

double Head_Deflection(const tavro::e2e::DeckRun& run) {
  const auto heads = Record_Numbers(run.plot, "Line 13:");  // TopV, TopY, ...
  return heads.size() == 1 ? heads[0].at(1) : -1;
}

TEST(LayerBoundaryNode, TakesTheSoilOfTheLayerBelow) {
  const tavro::e2e::HostFolder folder("tavro-layer-boundary");
  const tavro::e2e::DeckRun on = folder.Run("on", Deck("5"));
  const tavro::e2e::DeckRun above = folder.Run("above", Deck("4.99"));  // the node in sand
  const tavro::e2e::DeckRun below = folder.Run("below", Deck("5.01"));  // the node in clay
  for (const auto* run : {&on, &above, &below}) {
    ASSERT_EQ(run->exit_code, 0) << run->report;
    ASSERT_EQ(run->report.find("Runtime Error"), std::string::npos) << run->report;
  }
  const double y_on = Head_Deflection(on), y_above = Head_Deflection(above),
               y_below = Head_Deflection(below);
  ASSERT_GT(y_on, 0);
  EXPECT_NEAR(y_on, y_above, 1e-6 * y_on);
  EXPECT_GT(std::abs(y_below - y_on), 1e-3 * y_on) << y_below << " against " << y_on;
}

}  // namespace
