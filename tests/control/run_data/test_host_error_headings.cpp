// The host finds the block of the error that ended a run by its heading: every
// catalogue entry that ends a run begins its block with a heading the host
// takes for that error alone.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "control/run_data/error_catalogue.h"
#include "host/error_heading.h"

namespace tavro {
namespace {

// The first line of a block that holds text, trimmed.
std::string First_Text_Line(std::string_view block) {
  std::size_t at = 0;
  while (at < block.size()) {
    std::size_t end = block.find('\n', at);
    if (end == std::string_view::npos) end = block.size();
    const std::string_view line = block.substr(at, end - at);
    const std::size_t a = line.find_first_not_of(" \t");
    if (a != std::string_view::npos) {
      return std::string(line.substr(a, line.find_last_not_of(" \t") - a + 1));
    }
    at = end + 1;
  }
  return {};
}

// The lines of a block after its heading (its first line of text), trimmed,
// as the host reads them.
std::vector<std::string> Lines_After_Heading(std::string_view block) {
  std::vector<std::string> lines;
  bool heading = false;
  std::size_t at = 0;
  while (at < block.size()) {
    std::size_t end = block.find('\n', at);
    if (end == std::string_view::npos) end = block.size();
    std::string_view line = block.substr(at, end - at);
    at = end + 1;
    const std::size_t a = line.find_first_not_of(" \t");
    line = a == std::string_view::npos ? std::string_view{}
                                       : line.substr(a, line.find_last_not_of(" \t") - a + 1);
    if (heading) lines.emplace_back(line);
    heading = heading || !line.empty();
  }
  return lines;
}

// The cause the terminal shows: the "Problem:" sentence, else the block's
// first sentence, each across its line breaks and whole.
TEST(HostErrorHeadings, TheCauseOfABlockIsItsProblemSentenceOrItsFirstSentenceWhole) {
  struct Case {
    const char* name;
    const char* block;
    const char* cause;
  };
  const Case cases[] = {
      {"abbreviation no. inside the sentence",
       "**** Runtime Error No. 24 ****\n\nProblem:  The axial thrust load for load case no. 1 "
       "exceeds the axial structural capacity in compression.\n          Axial thrust load = 5\n\n"
       "Solution: Change the section.\n",
       "Problem:  The axial thrust load for load case no. 1 exceeds the axial structural capacity "
       "in compression."},
      {"the Problem line after a preamble, across its line break",
       "**** Input Data Error No. 2 ****\n\nAn error was detected when computing a p-y curve using "
       "the \nAPI criteria for sand for layer 1.\n\nProblem:  The combined angles can not be \n"
       "          greater than the friction angle.\n\nSolution: Set the angles.\n",
       "Problem:  The combined angles can not be greater than the friction angle."},
      {"the Problem line right under a preamble line",
       "** h **\n\nAn error was detected in the input data.\nProblem:  Zero was input for "
       "cohesion.\n",
       "Problem:  Zero was input for cohesion."},
      {"no Problem line: the first sentence across its line break",
       "**** Input Data Error No. 22 ****\n\nLoading was specified as cyclic, but the number of "
       "cycles of \nloading was specified as 1 (must range from 2 to 5000).\n",
       "Loading was specified as cyclic, but the number of cycles of loading was specified as 1 "
       "(must range from 2 to 5000)."},
      {"the first of two sentences on one line",
       "** h **\n\nThe input file does not begin with a signature. No analysis was performed.\n",
       "The input file does not begin with a signature."},
      {"a sentence ending at a line's end before a capital",
       "** h **\n\nThe number read is 50.\nThe largest is 40.\n", "The number read is 50."},
      {"a stop before a lower-case continuation, numbers and e.g., i.e., et al.",
       "** h **\n\nProblem: A value of 1.5 in. was given for e.g. Layer 2, i.e. The top, by Reese "
       "et al. Criteria, at 1.0000E+01.\n",
       "Problem: A value of 1.5 in. was given for e.g. Layer 2, i.e. The top, by Reese et al. "
       "Criteria, at 1.0000E+01."},
      {"a stop inside a word at a line break",
       "** h **\n\nAn error was detected when computing a p-y.\ncurve for layer 1.\n",
       "An error was detected when computing a p-y. curve for layer 1."},
      {"no full stop: the text up to the blank line",
       "** h **\n\nProblem: Input value for iterations limit = 10 and is less than 30\n\nSolution: "
       "More.\n",
       "Problem: Input value for iterations limit = 10 and is less than 30"},
      {"no full stop: the text up to the Solution line",
       "** h **\n\nProblem: The value is 5.0000E+01 This depth is higher than "
       "6.0000E+01\nSolution: "
       "Deeper.\n",
       "Problem: The value is 5.0000E+01 This depth is higher than 6.0000E+01"},
      {"a paragraph of values before the text",
       "** h **\n\nLoading step = 1\nIteration Count = 31\n\nThe analysis has reached the "
       "iterations limit. Please increase it.\n",
       "The analysis has reached the iterations limit."},
      {"values only: the first paragraph of them",
       "** h **\n\nLoading step = 1\nIteration Count = 31\n\nShear Force = 5\n",
       "Loading step = 1 Iteration Count = 31"},
      {"a Problem line below the Solution line is not the block's",
       "** h **\n\nThe pile could not be solved.\n\nSolution: see below.\nProblem: other.\n",
       "The pile could not be solved."},
      {"an empty block", "** h **\n\n", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(host::Block_Cause(Lines_After_Heading(c.block)), c.cause);
  }
}

// Every block of the catalogue: the terminal takes its Problem sentence where
// it has one, and never ends it on an abbreviation.
TEST(HostErrorHeadings, EveryCataloguedBlockGivesItsProblemSentenceWhole) {
  for (const ErrorEntry& e : Error_Catalogue()) {
    if (e.status < 100 || e.status > 299 || e.files == ErrorFiles::kAtRaiseSite) continue;
    SCOPED_TRACE(std::to_string(e.status) + " " + std::string(e.title));
    const std::string block =
        Error_Block_Text(e.status, {"7", "7", "7", "7", "7", "7", "7", "7", "7"}, e.variant);
    const std::vector<std::string> lines = Lines_After_Heading(block);
    bool problem = false;
    for (const std::string& line : lines) {
      if (line.starts_with("Solution:")) break;
      problem = problem || line.starts_with("Problem:");
    }
    const std::string cause = host::Block_Cause(lines);
    EXPECT_EQ(cause.starts_with("Problem:"), problem) << cause;
    EXPECT_FALSE(cause.ends_with(" no.") || cause.ends_with(" No.")) << cause;
    const bool text = std::any_of(lines.begin(), lines.end(),
                                  [](const std::string& line) { return !line.empty(); });
    EXPECT_EQ(cause.empty(), !text) << block;
  }
}

TEST(HostErrorHeadings, EveryErrorThatEndsARunHasAHeadingTheHostTakesForItAlone) {
  using host::Is_Numbered_Heading;
  using host::Is_Unnumbered_Heading;
  int report_only = 0;
  for (const ErrorEntry& e : Error_Catalogue()) {
    if (e.status < 100 || e.status > 299) continue;  // the host shows input and runtime errors
    if (e.files == ErrorFiles::kAtRaiseSite || e.files == ErrorFiles::kStandardError ||
        e.files == ErrorFiles::kReportThenRunMsgNonFatal) {
      continue;  // composed elsewhere, already on the terminal, or not ending the run
    }
    const bool input = e.status < 200;
    const int n = e.status % 100;
    SCOPED_TRACE(std::to_string(e.status) + " " + std::string(e.title));
    const std::string block =
        Error_Block_Text(e.status, {"7", "7", "7", "7", "7", "7", "7", "7", "7"}, e.variant);
    const std::string report = First_Text_Line(block);
    const std::string msg = First_Text_Line(e.msg_text.empty() ? block : std::string(e.msg_text));
    if (e.files == ErrorFiles::kReport) {
      ++report_only;
      // Only the report holds it: a numbered heading, or one of the forms without a number.
      EXPECT_TRUE(Is_Numbered_Heading(report, input, n) || Is_Unnumbered_Heading(report, input))
          << report;
    } else {
      EXPECT_TRUE(Is_Numbered_Heading(msg, input, n)) << msg;
    }
    // Not the heading of another number or of the other kind.
    for (const std::string& line : {report, msg}) {
      EXPECT_FALSE(Is_Numbered_Heading(line, input, n + 1)) << line;
      if (n >= 10) {
        EXPECT_FALSE(Is_Numbered_Heading(line, input, n / 10)) << line;
      }
      EXPECT_FALSE(Is_Numbered_Heading(line, !input, n)) << line;
    }
  }
  EXPECT_GT(report_only, 0);
}

}  // namespace
}  // namespace tavro
