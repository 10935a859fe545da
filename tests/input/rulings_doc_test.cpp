// docs/RULINGS.md as a reference: one entry per ruling, each named in bold
// with an anchor, saying why and what figure decided it, and closed by its own
// "Held by:" line, whose every test is one of tests/; an index at the top that
// reaches every entry; no entry much longer than 1,200 characters; and every
// link into the rulings from the guide, the README and the map reaches an
// anchor of the page.
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "input_test_support.h"

namespace tavro {
namespace {

namespace fs = std::filesystem;

const fs::path kSource = TAVRO_SOURCE_DIR;

constexpr std::size_t kLongestEntry = 1200;  // characters, not bytes
const std::string kNoTest = "Held by: no test: a statement.";

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> out;
  std::istringstream in(text);
  for (std::string l; std::getline(in, l);) out.push_back(l);
  return out;
}

struct Entry {
  std::string id, name, text;  // text: the entry's paragraph, its lines joined by blanks
  std::vector<std::string> lines;
  int line = 0;  // 1-based, of its first line
  // The "Held by:" line and the lines that continue it, joined by blanks.
  std::string Held_By() const {
    std::string out;
    bool held = false;
    for (const std::string& l : lines) {
      held = held || l.rfind("Held by:", 0) == 0;
      if (held) out += (out.empty() ? "" : " ") + l;
    }
    return out;
  }
};

const std::regex kEntryStart(R"re(^<a id="([^"]+)"></a>\*\*(.+?)\*\*)re");

// The entries: a paragraph that starts with an anchor and a bold name, up to
// the next blank line.
std::vector<Entry> Entries(const std::vector<std::string>& lines) {
  std::vector<Entry> out;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    std::smatch m;
    if (!std::regex_search(lines[i], m, kEntryStart)) continue;
    Entry e{m[1], m[2], "", {}, static_cast<int>(i + 1)};
    for (std::size_t j = i; j < lines.size() && !lines[j].empty(); ++j) {
      e.lines.push_back(lines[j]);
      e.text += (j > i ? " " : "") + lines[j];
    }
    out.push_back(e);
  }
  return out;
}

std::size_t Characters(const std::string& s) {
  std::size_t n = 0;
  for (unsigned char c : s) n += (c & 0xC0) != 0x80;
  return n;
}

// The anchor a heading gets: lower case, blanks to hyphens, other punctuation
// and characters outside ASCII dropped.
std::string Slug(const std::string& heading) {
  std::string out;
  for (unsigned char c : heading) {
    if (std::isalnum(c)) {
      out += static_cast<char>(std::tolower(c));
    } else if (c == ' ' || c == '-' || c == '_') {
      out += c == ' ' ? '-' : static_cast<char>(c);
    }
  }
  return out;
}

// Every anchor of the page: the entries' ids and the headings' slugs.
std::set<std::string> Anchors(const std::vector<std::string>& lines) {
  std::set<std::string> out;
  for (const Entry& e : Entries(lines)) out.insert(e.id);
  const std::regex heading(R"(^#+ (.*)$)");
  for (const std::string& l : lines) {
    std::smatch m;
    if (std::regex_match(l, m, heading)) out.insert(Slug(m[1]));
  }
  return out;
}

// The names of the tests under tests/: each suite and Suite.Name of a
// TEST, TEST_F, TEST_P, TYPED_TEST or TYPED_TEST_P, and each CTest test the
// CMake files add by name.
std::set<std::string> Test_Names() {
  std::set<std::string> out;
  const std::regex gtest(
      R"(\b(?:TYPED_TEST_P|TYPED_TEST|TEST_P|TEST_F|TEST)\(\s*(\w+)\s*,\s*(\w+)\s*\))");
  const std::regex ctest(R"(add_test\(\s*NAME\s+(\w+))");
  for (const auto& f : fs::recursive_directory_iterator(kSource / "tests")) {
    const std::string ext = f.path().extension().string();
    const std::string name = f.path().filename().string();
    const bool code = ext == ".cpp" || ext == ".h";
    if (!code && name != "CMakeLists.txt") continue;
    const std::string text = test::Read_File(f.path().string());
    for (std::sregex_iterator it(text.begin(), text.end(), code ? gtest : ctest), end; it != end;
         ++it) {
      out.insert((*it)[1]);
      if (code) out.insert((*it)[1].str() + "." + (*it)[2].str());
    }
  }
  return out;
}

class RulingsDoc : public ::testing::Test {
 protected:
  void SetUp() override {
    lines_ = Lines(test::Read_File((kSource / "docs" / "RULINGS.md").string()));
    entries_ = Entries(lines_);
    ASSERT_FALSE(entries_.empty());
  }
  std::vector<std::string> lines_;
  std::vector<Entry> entries_;
};

// Each entry: its bold name a sentence, one "Why:" and one "Figure:", and at
// its end one "Held by:" line (with the lines that continue it) naming tests
// in backticks or saying that no test can hold it.
TEST_F(RulingsDoc, EveryEntryEndsWithItsOwnHeldByLine) {
  std::set<std::string> ids;
  for (const Entry& e : entries_) {
    SCOPED_TRACE("line " + std::to_string(e.line) + ": " + e.name);
    EXPECT_TRUE(ids.insert(e.id).second) << "anchor used twice: " << e.id;
    EXPECT_EQ(e.name.back(), '.') << "the bold name ends with its full stop";
    int held = 0;
    for (const std::string& l : e.lines) held += l.rfind("Held by:", 0) == 0;
    EXPECT_EQ(held, 1);
    const std::string last = e.Held_By();
    ASSERT_FALSE(last.empty()) << e.text;
    EXPECT_EQ(e.text.substr(e.text.size() - last.size()), last) << "Held by: ends the entry";
    if (last != kNoTest) {
      EXPECT_NE(last.find('`'), std::string::npos) << last;
      EXPECT_EQ(last.back(), '.') << last;
    }
    std::size_t why = 0, figure = 0;
    for (std::size_t at = 0; (at = e.text.find("Why: ", at)) != std::string::npos; ++at) ++why;
    for (std::size_t at = 0; (at = e.text.find("Figure: ", at)) != std::string::npos; ++at)
      ++figure;
    EXPECT_EQ(why, 1u);
    EXPECT_EQ(figure, 1u);
  }
  // No "Held by:" outside an entry: every ruling is one.
  std::size_t held_lines = 0, held_in_entries = entries_.size();
  for (const std::string& l : lines_) held_lines += l.rfind("Held by:", 0) == 0;
  EXPECT_EQ(held_lines, held_in_entries);
}

TEST_F(RulingsDoc, EveryTestAnEntryNamesIsATestOfTheTestsFolder) {
  const std::set<std::string> tests = Test_Names();
  ASSERT_GT(tests.size(), 500u);
  const std::regex named("`([^`]+)`");
  for (const Entry& e : entries_) {
    const std::string last = e.Held_By();
    if (last == kNoTest) continue;
    for (std::sregex_iterator it(last.begin(), last.end(), named), end; it != end; ++it) {
      EXPECT_EQ(tests.count((*it)[1]), 1u)
          << "line " << e.line << ", " << e.name << ": no test " << (*it)[1];
    }
  }
}

TEST_F(RulingsDoc, NoEntryIsLongerThan1200Characters) {
  for (const Entry& e : entries_) {
    const std::string text =
        std::regex_replace(e.text, std::regex(R"re(^<a id="[^"]+"></a>)re"), "");
    EXPECT_LE(Characters(text), kLongestEntry) << "line " << e.line << ": " << e.name;
  }
}

// The first section is the index; its links reach every entry and nothing
// else, and the look-ups an engineer makes are found in it.
TEST_F(RulingsDoc, TheIndexAtTheTopReachesEveryEntry) {
  std::size_t first = 0;
  while (first < lines_.size() && lines_[first].rfind("## ", 0) != 0) ++first;
  ASSERT_LT(first, lines_.size());
  EXPECT_EQ(lines_[first], "## Index of behaviours");
  std::string index;
  for (std::size_t i = first + 1; i < lines_.size() && lines_[i].rfind("## ", 0) != 0; ++i) {
    index += lines_[i] + "\n";
  }
  std::set<std::string> ids, pointed;
  for (const Entry& e : entries_) ids.insert(e.id);
  const std::regex link(R"(\]\(#([^)]+)\))");
  for (std::sregex_iterator it(index.begin(), index.end(), link), end; it != end; ++it) {
    pointed.insert((*it)[1]);
    EXPECT_EQ(ids.count((*it)[1]), 1u) << "the index points to no entry: " << (*it)[1];
  }
  for (const std::string& id : ids) EXPECT_EQ(pointed.count(id), 1u) << "not in the index: " << id;

  std::string lower = index;
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  for (const char* lookup :
       {"a node on a layer boundary takes the layer below", "a tolerance of 0 becomes 1e-6 in",
        "tip curves of one point", "a tapered section", "depths under a batter", "the secant ei",
        "the sign of the rotational stiffness", "a p-multiplier on a soil movement"}) {
    EXPECT_NE(lower.find(lookup), std::string::npos) << lookup;
  }

  // The look-ups that no ruling decides point into the guide: each link
  // reaches a heading of INPUT.md, and the name it quotes is found there.
  const std::vector<std::string> guide =
      Lines(test::Read_File((kSource / "docs" / "INPUT.md").string()));
  std::set<std::string> headings;
  std::string guide_text;
  const std::regex heading(R"(^#+ (.*)$)");
  for (const std::string& l : guide) {
    std::smatch m;
    if (std::regex_match(l, m, heading)) headings.insert(Slug(m[1]));
    guide_text += l + " ";
  }
  const std::regex into_guide(R"(\[INPUT\.md, [^\]]*\]\(INPUT\.md#([^)]+)\))");
  const std::regex quoted("\"([^\"]+)\"");
  std::size_t pointers = 0;
  for (std::sregex_iterator it(index.begin(), index.end(), into_guide), end; it != end; ++it) {
    ++pointers;
    EXPECT_EQ(headings.count((*it)[1]), 1u) << "no heading of the guide: " << (*it)[0];
    const std::string link = (*it)[0];
    std::smatch name;
    if (std::regex_search(link, name, quoted)) {
      EXPECT_NE(guide_text.find("**" + name[1].str()), std::string::npos)
          << "the guide has no paragraph " << name[1];
    }
  }
  EXPECT_GE(pointers, 5u);
}

// Every link into the rulings, from the page itself, the guide, the README
// and the map, reaches an anchor of the page.
TEST_F(RulingsDoc, EveryLinkIntoTheRulingsReachesAnAnchor) {
  const std::set<std::string> anchors = Anchors(lines_);
  const std::regex own(R"(\]\(#([^)]+)\))");
  const std::string page = test::Read_File((kSource / "docs" / "RULINGS.md").string());
  for (std::sregex_iterator it(page.begin(), page.end(), own), end; it != end; ++it) {
    EXPECT_EQ(anchors.count((*it)[1]), 1u) << "RULINGS.md#" << (*it)[1];
  }
  const std::regex into(R"(RULINGS\.md#([A-Za-z0-9_-]+))");
  std::size_t links = 0;
  for (const fs::path& doc : {kSource / "docs" / "INPUT.md", kSource / "README.md",
                              kSource / "docs" / "ARCHITECTURE.md"}) {
    const std::string text = test::Read_File(doc.string());
    for (std::sregex_iterator it(text.begin(), text.end(), into), end; it != end; ++it) {
      ++links;
      EXPECT_EQ(anchors.count((*it)[1]), 1u) << doc.filename().string() << ": " << (*it)[0];
    }
  }
  EXPECT_GT(links, 0u);
}

}  // namespace
}  // namespace tavro
