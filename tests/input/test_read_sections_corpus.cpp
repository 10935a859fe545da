// The SECTIONS-heavy fuzz seeds are whole input files that read without an
// error; a seed that no longer reads would only exercise the error paths.
// The seeds of extreme counts (extreme_*.inp) give the fuzzers counts at the
// ends of the integers; they end with a numbered input error or read whole.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "control/run_data/run_data.h"
#include "input/input.h"
#include "input_test_support.h"

namespace tavro {
namespace {

class SectionsCorpus : public test::InputTest {};

TEST_F(SectionsCorpus, EverySeedReadsToTheEndWithoutAnError) {
  const std::filesystem::path dir =
      std::filesystem::path(TAVRO_SOURCE_DIR) / "fuzz/corpus_sections";
  int seeds = 0;
  for (const auto& entry : std::filesystem::directory_iterator(dir)) {
    SCOPED_TRACE(entry.path().filename().string());
    Reset_To_Fresh_Process_State();
    std::string text = test::Read_File(entry.path().string());
    const std::size_t first_line_end = text.find('\n');
    ASSERT_NE(first_line_end, std::string::npos);
    EXPECT_EQ(text.substr(0, first_line_end), "TAVROK11");
    Use_Input(text.substr(first_line_end + 1));  // the entry consumes the signature line
    Read_Input_Data();
    // The seeds of extreme counts end with the input error of their count,
    // or read whole where the count is allowed.
    if (entry.path().filename().string().rfind("extreme_", 0) == 0) {
      const int status = RunState.ErrorStatus;
      EXPECT_TRUE(status == 0 || (status > 100 && status < 200)) << status;
      continue;
    }
    EXPECT_EQ(RunState.ErrorStatus, 0);
    EXPECT_GE(PileSections.i_Number_of_Sections, 1);
    EXPECT_GT(PileSections.PileLength, 0);
    ++seeds;
  }
  EXPECT_GE(seeds, 1);
}

}  // namespace
}  // namespace tavro
