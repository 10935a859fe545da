// The host finds the block of the error that ended a run by its heading: every
// catalogue entry that ends a run begins its block with a heading the host
// takes for that error alone.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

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
