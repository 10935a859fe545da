// docs/INPUT.md against the reader: its section keywords are the reader's in
// the reader's order, its option lines and soil criterion lines read as it
// says, every example uses only what it names, and its annotated deck reads
// without an error, and its table of warnings is the summary's. A keyword
// renamed on either side fails here.
#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "control/run_data/error_catalogue.h"
#include "control/run_data/errors.h"
#include "control/run_data/run_data.h"
#include "input/input.h"
#include "input/input_readers.h"
#include "input/sections_readers.h"
#include "input/soil_values.h"
#include "input_test_support.h"
#include "report/echo.h"
#include "section/unit_bounds.h"

namespace tavro {
namespace {

namespace fs = std::filesystem;

std::string Doc() {
  return test::Read_File(std::string(TAVRO_SOURCE_DIR) + "/docs/INPUT.md");
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> out;
  std::istringstream in(text);
  for (std::string l; std::getline(in, l);) out.push_back(l);
  return out;
}

// The text of the section "## <heading>" up to the next "## " heading.
std::string Doc_Section(const std::string& heading) {
  const std::string doc = Doc();
  const std::string start = "\n## " + heading + "\n";
  const std::size_t a = doc.find(start);
  if (a == std::string::npos) return "";
  const std::size_t b = doc.find("\n## ", a + start.size());
  return doc.substr(a + start.size(),
                    b == std::string::npos ? std::string::npos : b - a - start.size());
}

// The cells of the table rows of a text (the heading and rule rows left out).
std::vector<std::vector<std::string>> Table_Rows(const std::string& text) {
  std::vector<std::vector<std::string>> rows;
  for (const std::string& l : Lines(text)) {
    if (l.rfind("| ", 0) != 0 || l.rfind("|---", 0) == 0) continue;
    std::vector<std::string> cells;
    std::size_t p = 1;
    for (std::size_t q; (q = l.find(" |", p)) != std::string::npos; p = q + 2) {
      std::string c = l.substr(p, q - p);
      c.erase(0, c.find_first_not_of(' '));
      cells.push_back(c);
    }
    rows.push_back(cells);
  }
  if (!rows.empty()) rows.erase(rows.begin());  // the heading row
  return rows;
}

// The first `code` span of a cell, "" when there is none.
std::string Code_Span(const std::string& cell) {
  const std::size_t a = cell.find('`');
  if (a == std::string::npos) return "";
  const std::size_t b = cell.find('`', a + 1);
  return cell.substr(a + 1, b - a - 1);
}

std::vector<fs::path> Examples() {
  std::vector<fs::path> files;
  for (const auto& e : fs::directory_iterator(fs::path(TAVRO_SOURCE_DIR) / "examples")) {
    if (e.path().extension() == ".inp") files.push_back(e.path());
  }
  return files;
}

struct OptionRow {
  std::string line, value;  // value: the example of its value line, "" for none
};

std::vector<OptionRow> Documented_Options() {
  std::vector<OptionRow> options;
  for (const auto& cells : Table_Rows(Doc_Section("OPTIONS"))) {
    if (cells.size() == 3 && !Code_Span(cells[0]).empty()) {
      options.push_back({Code_Span(cells[0]), Code_Span(cells[2])});
    }
  }
  return options;
}

class InputDoc : public test::InputTest {};

TEST_F(InputDoc, SectionKeywordsAreTheReadersInItsOrder) {
  std::vector<std::string> documented;
  for (const auto& cells : Table_Rows(Doc_Section("Sections in the order the reader tests them"))) {
    documented.push_back(Code_Span(cells.at(0)));
  }
  std::vector<std::string> reader;
  for (std::string_view k : Input_Keywords()) reader.emplace_back(k);
  EXPECT_EQ(documented, reader);
}

// All the documented lines in one OPTIONS section, each with its value line:
// the reader must take every one of them, writing no more to the message file
// than for a section of the two required blocks alone (a line it does not
// recognise is noted there).
TEST_F(InputDoc, EveryDocumentedOptionLineIsRecognised) {
  const std::string required = "IterationsLimit\n100\nMaxDeflectionLimit\n100\nEND OPTIONS\n";
  Use_Input(required);
  Read_Options();
  ASSERT_EQ(RunState.ErrorStatus, 0);
  const std::string baseline = RunMsg_Text();
  const std::vector<OptionRow> options = Documented_Options();
  ASSERT_GE(options.size(), 40u);
  std::string text;
  for (const OptionRow& o : options) {
    text += o.line + "\n";
    if (!o.value.empty()) text += o.value + "\n";
  }
  Fresh();
  Use_Input(text + "END OPTIONS\n");
  Read_Options();
  EXPECT_EQ(RunState.ErrorStatus, 0);
  EXPECT_EQ(Unread_Input(), "");
  EXPECT_EQ(RunMsg_Text(), baseline);
}

TEST_F(InputDoc, ExamplesUseOnlyDocumentedOptionsAndSections) {
  std::set<std::string> with_value, without_value, keywords;
  for (const OptionRow& o : Documented_Options()) {
    (o.value.empty() ? without_value : with_value).insert(o.line);
  }
  for (std::string_view k : Input_Keywords()) keywords.emplace(k);
  const std::regex keyword_like("[A-Z][A-Z -]*");
  const auto files = Examples();
  ASSERT_FALSE(files.empty());
  for (const fs::path& f : files) {
    SCOPED_TRACE(f.filename().string());
    const auto lines = Lines(test::Read_File(f.string()));
    bool in_options = false;
    for (std::size_t i = 1; i < lines.size(); ++i) {
      const std::string& l = lines[i];
      if (l == "OPTIONS") {
        in_options = true;
      } else if (l == "END OPTIONS") {
        in_options = false;
      } else if (in_options) {
        if (with_value.count(l) != 0) {
          ++i;  // its value line
        } else {
          EXPECT_EQ(without_value.count(l), 1u) << "option line not in docs/INPUT.md: " << l;
        }
      } else if (std::regex_match(l, keyword_like)) {
        EXPECT_EQ(keywords.count(l), 1u) << "keyword line not in docs/INPUT.md: " << l;
      }
    }
    EXPECT_FALSE(in_options);
  }
}

// A row of the criterion table: its first cell is the code.
bool Is_Criterion_Row(const std::vector<std::string>& cells) {
  return !cells.empty() && !cells[0].empty() &&
         cells[0].find_first_not_of("0123456789") == std::string::npos;
}

// Every criterion's two lines, one value a line as the table counts them,
// must take exactly those lines: a value too many leaves a line unread, a
// value too few reads the line after the layer.
TEST_F(InputDoc, SoilCriterionLinesHoldTheDocumentedValues) {
  int code = 0;
  for (const auto& cells : Table_Rows(Doc_Section("SOIL LAYERS"))) {
    if (!Is_Criterion_Row(cells)) continue;  // the domain table follows
    ASSERT_EQ(cells.size(), 3u);
    ++code;
    SCOPED_TRACE(cells[1]);
    ASSERT_EQ(cells[0], std::to_string(code));
    std::string one_point = "";
    int values = 0;
    if (cells[2] != "no lines") {
      std::string v = cells[2];
      const std::size_t points = v.find("; then ");
      if (points != std::string::npos) {  // user curves: the count, then two points
        v = v.substr(0, points);
        one_point = "0 0\n1 10\n";
      }
      values = 1;
      for (std::size_t p = 0; (p = v.find("; ", p)) != std::string::npos; p += 2) ++values;
    }
    std::string point_line;
    for (int i = 1; i <= values; ++i) {
      point_line += (i == values && !one_point.empty()) ? "2\n" : "1\n";
    }
    Fresh();
    Use_Input("1\n" + std::to_string(code) + " 0 10\n" + point_line + one_point + point_line +
              one_point + "SENTINEL\n");
    Read_Soil_Layers();
    EXPECT_EQ(RunState.ErrorStatus, 0);
    EXPECT_EQ(Unread_Input(), "SENTINEL\n");
  }
  EXPECT_EQ(code, SoilCriterion::kFrozenSoil);
}

// A bound as the guide writes it: 0.001 to 1000 plainly (and SI ends up to
// 1E+6 in their ten digits, 25400), a power of ten outside them as 1E-9 or
// 1E+15, another number as 2.54E-8 or 4.162314256E+17.
std::string Guide_Number(double v) {
  char buf[40];
  const double e = std::round(std::log10(v));
  if ((v < 1e-3 || v >= 1e4) && v == std::pow(10.0, e)) {
    std::snprintf(buf, sizeof buf, "1E%+d", static_cast<int>(e));
  } else if (v < 1e-3 || v >= 1e6) {
    const int exponent = static_cast<int>(std::floor(std::log10(v)));
    std::snprintf(buf, sizeof buf, "%.10gE%+d", v / std::pow(10.0, exponent), exponent);
  } else {
    std::snprintf(buf, sizeof buf, "%.10g", v);
  }
  return buf;
}

// The domain table of the SECTIONS part names every value of the reader's
// table of section values, in the words of its messages, and no other, and
// gives each value's smallest and largest allowed values in both unit systems
// as the refusals print them.
TEST_F(InputDoc, SectionValueDomainsAreTheReadersTable) {
  std::multiset<std::string> documented, reader;
  std::map<std::string, std::string> allowed;
  for (const auto& cells : Table_Rows(Doc_Section("SECTIONS"))) {
    if (cells.size() == 3 && cells[0].rfind("the ", 0) == 0) {
      documented.insert(cells[0]);
      allowed[cells[0]] = cells[2];
    }
  }
  for (std::string_view name : Section_Value_Names()) reader.emplace(name);
  EXPECT_EQ(documented, reader);
  for (const SectionValueDomain& d : Section_Value_Domains()) {
    const std::string cell = allowed[std::string(d.what)];
    for (const double end :
         {d.ends.smallest, d.ends.largest, d.ends.smallest_si, d.ends.largest_si}) {
      if (!(end > 0) || !std::isfinite(end)) continue;
      const bool floor = end == d.ends.smallest || end == d.ends.smallest_si;
      const std::string figure = Guide_Number(Bound_Figure(end, floor));
      EXPECT_NE(cell.find(figure), std::string::npos)
          << d.what << ": " << figure << " in \"" << cell << "\"";
    }
  }
}

// The guide's table of warnings lists every warning number that has a text in
// the report's summary, and no other (a cell gives numbers as "302, 303" or
// as a range "3051 to 3054").
TEST_F(InputDoc, WarningTableListsEveryWarningOfTheSummary) {
  const std::string section = Doc_Section("When a run does not end normally");
  const std::size_t a = section.find("The warnings, by number");
  ASSERT_NE(a, std::string::npos);
  std::set<int> documented, known;
  const std::regex range("^(\\d+) to (\\d+)$"), number("\\d+");
  for (const auto& cells : Table_Rows(section.substr(a))) {
    ASSERT_FALSE(cells.empty());
    std::smatch m;
    if (std::regex_match(cells[0], m, range)) {
      for (int k = std::stoi(m[1]); k <= std::stoi(m[2]); ++k) documented.insert(k);
      continue;
    }
    for (std::sregex_iterator i(cells[0].begin(), cells[0].end(), number), e; i != e; ++i) {
      documented.insert(std::stoi(i->str()));
    }
  }
  for (int k = 1; k <= kMaxWarningKinds; ++k) {
    if (Find_Warning_Text(k) != nullptr) known.insert(k);
  }
  EXPECT_EQ(documented, known);
}

// The domain tables of the SOIL LAYERS and GROUPEFF parts name every value of
// the reader's table of soil values, in the words of its messages, and no
// other.
TEST_F(InputDoc, SoilValueDomainsAreTheReadersTable) {
  std::multiset<std::string> documented, reader;
  for (const char* section : {"SOIL LAYERS", "GROUPEFF and GROUP EFFECT FACTORS"}) {
    for (const auto& cells : Table_Rows(Doc_Section(section))) {
      if (cells.size() != 3 || Is_Criterion_Row(cells)) continue;
      if (cells[0] == "value, as the message names it") continue;  // a heading row
      documented.insert(cells[0]);
    }
  }
  for (std::string_view name : Soil_Value_Names()) reader.emplace(name);
  EXPECT_EQ(documented, reader);
}

// Each floor of the soil tables is given in a row of its value in both unit
// systems, as the refusals print it.
TEST_F(InputDoc, SoilValueFloorsAreInTheirRowsInBothUnitSystems) {
  std::multimap<std::string, std::string> allowed;
  for (const char* section : {"SOIL LAYERS", "GROUPEFF and GROUP EFFECT FACTORS"}) {
    for (const auto& cells : Table_Rows(Doc_Section(section))) {
      if (cells.size() == 3) allowed.emplace(cells[0], cells[2]);
    }
  }
  for (const SoilValueFloor& f : Soil_Value_Floors()) {
    const std::string us = Guide_Number(Bound_Figure(f.us, true));
    const std::string si = Guide_Number(Bound_Figure(f.si, true));
    bool found = false;
    const auto [a, b] = allowed.equal_range(std::string(f.what));
    for (auto it = a; it != b; ++it) {
      found = found || (it->second.find(us) != std::string::npos &&
                        it->second.find(si) != std::string::npos);
    }
    EXPECT_TRUE(found) << f.what << ": " << us << " and " << si;
  }
}

// A text with every run of blanks and line ends as one blank, so that a
// phrase the guide wraps over two lines is found as one.
std::string Flat(const std::string& text) {
  std::string out;
  for (char c : text) {
    const bool blank = c == ' ' || c == '\n';
    if (blank && !out.empty() && out.back() == ' ') continue;
    out += blank ? ' ' : c;
  }
  return out;
}

std::string Lower(std::string text) {
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

// Every option line the guide names in a `code` span of its text (a keyword
// and one value word, in any case, as the reader matches them) is a line of
// the option table, so that the prose of a section cannot name an option the
// reader does not know.
TEST_F(InputDoc, OptionLinesNamedInTheTextAreDocumentedOptions) {
  std::set<std::string> documented;
  for (const OptionRow& o : Documented_Options()) documented.insert(Lower(o.line));
  const std::string doc = Doc();
  const std::regex span("`([A-Za-z]+ (YES|NO|ONE|ALL|USCS|SI|STATIC|CYCLIC))`", std::regex::icase);
  int named = 0;
  for (std::sregex_iterator i(doc.begin(), doc.end(), span), e; i != e; ++i, ++named) {
    EXPECT_EQ(documented.count(Lower((*i)[1].str())), 1u) << (*i)[1].str();
  }
  EXPECT_GT(named, static_cast<int>(documented.size()));
}

// The point counts the guide gives the tip curves and the side-resistance
// table are the reader's: 0 to the table's size, one more refused with Input
// Data Error 90, and a count of 0 reads no point line.
TEST_F(InputDoc, CurveCountsAreTheReaders) {
  struct Section {
    const char* heading;
    const char* keyword_text;  // what the guide says of the count
    void (*read)();
    int capacity;
  };
  const Section sections[] = {
      {"TIP SHEAR and TIP MOMENT", "The number of points (0 to 52; more is Input Data Error 90)",
       Read_Tip_Shear, kMaxTipPoints},
      {"TIP SHEAR and TIP MOMENT", "The number of points (0 to 52; more is Input Data Error 90)",
       Read_Tip_Moment, kMaxTipPoints},
      {"SIDE RESISTANCE", "The number of points (0 to 52; more is Input Data Error 90)",
       Read_Side_Resistance, kMaxSideResPoints},
  };
  for (const Section& c : sections) {
    SCOPED_TRACE(c.heading);
    EXPECT_NE(Flat(Doc_Section(c.heading)).find(c.keyword_text), std::string::npos);
    ASSERT_EQ(c.capacity, 52);
    Fresh();
    Use_Input("0\nSENTINEL\n");
    c.read();
    EXPECT_EQ(RunState.ErrorStatus, 0);
    EXPECT_EQ(Unread_Input(), "SENTINEL\n");
    std::string points;
    for (int k = 1; k <= c.capacity; ++k) {
      points += std::to_string(k) + " " + std::to_string(k - 1) + " 1\n";
    }
    Fresh();
    Use_Input(std::to_string(c.capacity) + "\n" + points + "SENTINEL\n");
    c.read();
    EXPECT_EQ(RunState.ErrorStatus, 0);
    EXPECT_EQ(Unread_Input(), "SENTINEL\n");
    Fresh();
    Use_Input(std::to_string(c.capacity + 1) + "\n");
    c.read();
    EXPECT_EQ(RunState.ErrorStatus, Input_Error_Status(90));
  }
}

// The guide's counts of a tip curve in use against the reader and the echo's
// check: its example curve and a curve of the single point (0, 0) are sound,
// a curve in use without points is refused in the words the guide quotes.
TEST_F(InputDoc, TipCurveCountsInUseAreTheEchosCheck) {
  const std::string section = Doc_Section("TIP SHEAR and TIP MOMENT");
  const std::string flat = Flat(section);
  EXPECT_NE(flat.find("A curve of a single point is read as that point's value at every "
                      "displacement: one point (0, 0) adds nothing"),
            std::string::npos);
  EXPECT_NE(flat.find("has no point, so the curve that is used cannot be read"), std::string::npos);
  const std::size_t a = section.find("```text\nTIP SHEAR\n");
  ASSERT_NE(a, std::string::npos);
  const std::size_t b = section.find("```", a + 8);
  const std::string example = section.substr(a + 8 + std::string("TIP SHEAR\n").size(),
                                             b - a - 8 - std::string("TIP SHEAR\n").size());
  struct Case {
    const char* name;
    std::string points;
    int status;
    const char* message;  // in the report, "" for none
  };
  const Case cases[] = {
      {"the guide's example", example, 0, ""},
      {"one point (0, 0)", "1\n1 0 0\n", 0, ""},
      {"no point", "0\n", Input_Error_Status(50),
       "has no point, \n           so the curve that is used cannot be read."},
      {"one point not at 0", "1\n1 0.1 0\n", Input_Error_Status(50), "error at point 1."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Fresh();
    Use_Input(c.points + "SENTINEL\n");
    Read_Tip_Shear();
    ASSERT_EQ(RunState.ErrorStatus, 0);
    EXPECT_EQ(Unread_Input(), "SENTINEL\n");
    OptionFlags.b_UseTipShear = true;
    Print_Tip_Shear_Curve();
    EXPECT_EQ(RunState.ErrorStatus, c.status);
    const std::string report = Report_Text();
    if (*c.message != '\0') {
      EXPECT_NE(report.find(c.message), std::string::npos) << report;
    } else {
      EXPECT_EQ(report.find("Input Data Error"), std::string::npos) << report;
    }
  }
}

TEST_F(InputDoc, TheAnnotatedDeckReadsWithoutAnError) {
  const std::string section = Doc_Section("A short annotated deck");
  const std::size_t a = section.find("```text\n");
  const std::size_t b = section.find("```", a + 8);
  ASSERT_NE(a, std::string::npos);
  ASSERT_NE(b, std::string::npos);
  const std::regex note("\\s+#.*$");
  std::vector<std::string> deck;
  for (const std::string& l : Lines(section.substr(a + 8, b - a - 8))) {
    deck.push_back(std::regex_replace(l, note, ""));
  }
  ASSERT_GE(deck.size(), 2u);
  EXPECT_EQ(deck.front(), "TAVROK11");
  EXPECT_EQ(deck.back(), "END");
  std::string text;
  for (std::size_t i = 1; i < deck.size(); ++i) text += deck[i] + "\n";
  Use_Input(text);
  Read_Input_Data();
  EXPECT_EQ(RunState.ErrorStatus, 0);
  EXPECT_EQ(Unread_Input(), "");
  EXPECT_EQ(RunOptions.IUNITS, i_Units_USCS);
  EXPECT_EQ(PileSections.i_Number_of_Sections, 1);
  EXPECT_DOUBLE_EQ(PileSections.PileLength, 60);
  EXPECT_EQ(SoilProfile.i_Number_of_Layers, 1);
  EXPECT_EQ(LoadCases.i_Number_of_Load_Cases, 1);
  EXPECT_DOUBLE_EQ(LoadCases.rd_Load_Condition1(1), 20000);
}

}  // namespace
}  // namespace tavro
