// The seed decks of the fuzz targets (fuzz/corpus_runs/) run through the
// shipped host program: each ends normally, so the fuzzers start from decks
// that reach the whole analysis, and the type-12 seeds carry their hinge.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "host_deck.h"

namespace fs = std::filesystem;

namespace {

const fs::path& kSeeds = tavro::e2e::kRunSeeds;

std::string Read(const fs::path& p) { return tavro::e2e::Read_Text(p); }

// The maximum moment of load case 1 in the summary of pile-head responses.
double Summary_Max_Moment(const std::string& report) {
  const std::size_t rule = report.find("---- ----- ----------");
  if (rule == std::string::npos) return 0;
  const std::size_t line = report.find('\n', rule) + 1;
  const std::string row = report.substr(line, report.find('\n', line) - line);
  return std::stod(row.substr(row.find_last_of(' ') + 1));
}

TEST(FuzzSeeds, EverySeedDeckEndsNormally) {
  tavro::e2e::HostFolder folder("tavro-seeds");
  int seeds = 0;
  for (const auto& entry : fs::directory_iterator(kSeeds)) {
    const std::string stem = entry.path().stem().string();
    SCOPED_TRACE(stem);
    ++seeds;
    const tavro::e2e::DeckRun r = folder.Run(stem, Read(entry.path()));
    EXPECT_EQ(r.exit_code, 0);
    EXPECT_NE(r.report.find("The analysis ended normally"), std::string::npos);
    EXPECT_EQ(r.report.find("Summary of Warning Messages"), std::string::npos) << "a warning";
    if (stem.starts_with("hinge_")) {
      EXPECT_DOUBLE_EQ(Summary_Max_Moment(r.report), -3.0e6) << "no hinge at the head";
    }
  }
  EXPECT_GT(seeds, 0) << "no seed decks in " << kSeeds;
}

}  // namespace
