// The guide's table of errors against the error catalogue: every Input Data
// Error and Runtime Error the system can give has its row, with what it means
// and what to change, and no row names an error the system does not have.
#include <gtest/gtest.h>

#include <cctype>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "control/run_data/error_catalogue.h"
#include "input_test_support.h"

namespace tavro {
namespace {

std::string Errors_Section() {
  const std::string doc = test::Read_File(std::string(TAVRO_SOURCE_DIR) + "/docs/INPUT.md");
  const std::string start = "\n## The errors, by number\n";
  const std::size_t a = doc.find(start);
  if (a == std::string::npos) return "";
  const std::size_t b = doc.find("\n## ", a + start.size());
  return doc.substr(a, b == std::string::npos ? std::string::npos : b - a);
}

struct ErrorRow {
  std::vector<int> numbers;
  std::string meaning, change;
};

// The rows of the table that follows the bold line `title` ("| 65, 66 | … |"
// or "| 3 to 5 | … |"), up to the first line that is not a table row.
std::vector<ErrorRow> Table_After(const std::string& section, const std::string& title) {
  std::vector<ErrorRow> rows;
  const std::size_t a = section.find(title);
  if (a == std::string::npos) return rows;
  std::istringstream in(section.substr(a + title.size()));
  std::string line;
  bool started = false;
  const std::regex row("^\\| ([0-9, to]+) \\| (.*) \\| (.*) \\|$");
  const std::regex number("\\d+"), range("^(\\d+) to (\\d+)$");
  while (std::getline(in, line)) {
    if (line.rfind("|", 0) != 0) {
      if (started) break;
      continue;
    }
    started = true;
    std::smatch m;
    if (!std::regex_match(line, m, row)) {
      // The heading and rule rows; a row of numbers must have its three cells.
      EXPECT_FALSE(line.size() > 2 && std::isdigit(static_cast<unsigned char>(line[2]))) << line;
      continue;
    }
    ErrorRow r;
    const std::string cell = m[1].str();
    std::smatch span;
    if (std::regex_match(cell, span, range)) {
      for (int k = std::stoi(span[1]); k <= std::stoi(span[2]); ++k) r.numbers.push_back(k);
    } else {
      for (std::sregex_iterator i(cell.begin(), cell.end(), number), e; i != e; ++i) {
        r.numbers.push_back(std::stoi(i->str()));
      }
    }
    r.meaning = m[2].str();
    r.change = m[3].str();
    rows.push_back(r);
  }
  return rows;
}

// Every number of a table in exactly one row, each row with a meaning; the
// numbers against those of the catalogue in [first, first + 99].
void Expect_Table_Is_The_Catalogues(const std::vector<ErrorRow>& rows, int first,
                                    const char* what) {
  SCOPED_TRACE(what);
  std::map<int, int> documented;
  for (const ErrorRow& r : rows) {
    EXPECT_FALSE(r.meaning.empty()) << r.numbers.front();
    for (int n : r.numbers) ++documented[n];
  }
  std::set<int> catalogue, listed;
  for (const ErrorEntry& e : Error_Catalogue()) {
    if (e.status > first && e.status < first + 100) catalogue.insert(e.status - first);
  }
  for (const auto& [n, count] : documented) {
    EXPECT_EQ(count, 1) << "error " << n << " has " << count << " rows";
    listed.insert(n);
  }
  EXPECT_EQ(listed, catalogue);
}

TEST(ErrorTableDoc, EveryInputDataErrorOfTheCatalogueHasItsRow) {
  const std::string section = Errors_Section();
  ASSERT_FALSE(section.empty());
  const std::vector<ErrorRow> rows = Table_After(section, "**Input Data Errors.**");
  ASSERT_GE(rows.size(), 40u);
  Expect_Table_Is_The_Catalogues(rows, 100, "Input Data Errors");
}

TEST(ErrorTableDoc, EveryRuntimeErrorOfTheCatalogueHasItsRow) {
  const std::string section = Errors_Section();
  ASSERT_FALSE(section.empty());
  const std::vector<ErrorRow> rows = Table_After(section, "**Runtime Errors.**");
  ASSERT_GE(rows.size(), 30u);
  Expect_Table_Is_The_Catalogues(rows, 200, "Runtime Errors");
}

// Every row that names another error for what to change ("as 3") names one
// of its own table.
TEST(ErrorTableDoc, CrossReferencesNameRowsOfTheirTable) {
  const std::string section = Errors_Section();
  const std::regex as("^as (\\d+)");
  for (const char* title : {"**Input Data Errors.**", "**Runtime Errors.**"}) {
    const std::vector<ErrorRow> rows = Table_After(section, title);
    std::set<int> numbers;
    for (const ErrorRow& r : rows) numbers.insert(r.numbers.begin(), r.numbers.end());
    for (const ErrorRow& r : rows) {
      std::smatch m;
      if (!std::regex_search(r.change, m, as)) continue;
      EXPECT_EQ(numbers.count(std::stoi(m[1])), 1u) << title << " " << r.numbers.front();
    }
  }
}

}  // namespace
}  // namespace tavro
