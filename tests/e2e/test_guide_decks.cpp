// The decks of docs/INPUT.md and README.md run through the host program as
// the guide gives them, each ending as the guide says, and the figures the
// guide quotes from runs (the side-resistance couples, the layer boundary,
// the one-point tip curve, the slope bound, the signs and widths, depths under
// a batter, the concrete law, tapered sections, the head's signs and
// reactions, the curves of soft clay, cemented soil and weak rock, the
// stiffness matrix under thrust, a case converged late, the common mistakes
// and their messages) printed by those runs. The decks are taken
// from the guide itself, so a deck edited there is the deck run here.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <numbers>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "e2e/host_deck.h"

namespace tavro::e2e {
namespace {

namespace fs = std::filesystem;

const fs::path kSource = TAVRO_SOURCE_DIR;

// A text with every run of blanks and line ends as one blank.
std::string Flat(const std::string& text) {
  // The guide wraps its sentences, so a phrase looked for in it may cross a line end. Blanks and
  // line ends count alike and a second one in a row is dropped: "a \n b" becomes "a b". Tabs are
  // kept as they are.
  std::string out;
  for (char c : text) {
    const bool blank = c == ' ' || c == '\n';
    if (blank && !out.empty() && out.back() == ' ') continue;
    out += blank ? ' ' : c;
  }
  return out;
}

const std::string& Guide() {
  // Read once, at the first call, and handed out by reference; the deck builders below call this
  // for almost every run.
  static const std::string text = Read_Text(kSource / "docs" / "INPUT.md");
  return text;
}

struct Block {
  std::string deck;   // the lines of the block, the notes from '#' on removed
  // EveryDeckOfTheGuideEndsAsTheGuideSays looks here for the quoted "Result n" of the block, so
  // the guide must state the result before its next fence or heading.
  std::string after;  // the guide's text after it, up to the next block or heading
};

// Every ```text block of a document.
std::vector<Block> Text_Blocks(const std::string& doc) {
  std::vector<Block> blocks;
  // Takes the blanks before the '#' as well, so a value is not left with trailing blanks. A '#' in
  // the first column has no blank before it and stays in the deck.
  const std::regex note("\\s+#.*$");
  // The opening fence with its line end is 8 characters long, hence a + 8 for the first character
  // of the deck. A fence that is never closed ends the scan.
  for (std::size_t a = doc.find("```text\n"); a != std::string::npos;
       a = doc.find("```text\n", a + 1)) {
    const std::size_t b = doc.find("```", a + 8);
    if (b == std::string::npos) break;
    Block k;
    for (const std::string& l : Lines_Of(doc.substr(a + 8, b - a - 8))) {
      k.deck += std::regex_replace(l, note, "") + "\n";
    }
    // npos is the largest size_t, so min picks whichever of the next fence and the next heading
    // exists. With neither, the text runs to the end of the document.
    const std::size_t end = std::min(doc.find("```", b + 3), doc.find("\n#", b + 3));
    k.after = doc.substr(b + 3, end == std::string::npos ? std::string::npos : end - b - 3);
    blocks.push_back(k);
  }
  return blocks;
}

// The section keywords, from the guide's table of sections.
std::vector<std::string> Keywords() {
  std::vector<std::string> out;
  const std::string& doc = Guide();
  // The table ends at the next second-level heading. A row counts when it opens with a bar, a
  // blank and a backquote, and the keyword is the text up to the next backquote: "| `TIP SHEAR` |"
  // gives TIP SHEAR. Rows in another form, such as the table's heading, are passed over.
  const std::size_t a = doc.find("## Sections in the order the reader tests them");
  const std::size_t b = doc.find("\n## ", a + 4);
  for (const std::string& l : Lines_Of(doc.substr(a, b - a))) {
    if (l.rfind("| `", 0) != 0) continue;
    out.push_back(l.substr(3, l.find('`', 3) - 3));
  }
  return out;
}

const std::string& Annotated_Deck() {
  // Takes the first text block after this heading and keeps it for later calls. Most builders
  // below edit this deck by exact text, so a change to its load line, soil rows or title in the
  // guide has to be followed in them. With no block there, at(0) throws.
  static const std::string deck = [] {
    const std::string& doc = Guide();
    return Text_Blocks(doc.substr(doc.find("## A short annotated deck"))).at(0).deck;
  }();
  return deck;
}

// The option line a fragment's section needs to be used.
const std::map<std::string, std::string> kSectionOption = {
    {"TIP SHEAR", "UseTipShear YES"},
    {"TIP MOMENT", "UseTipMoment YES"},
    {"SIDE RESISTANCE", "UseSideResistanceMoment YES"},
    {"SOIL MOVEMENTS", "UseSoilMovement ONE"},
    {"GROUPEFF", "UsePYModifiers YES"},
};

// A fragment of the guide (one section) put into the annotated deck: in place
// of the deck's own section of that keyword, else before END, with the option
// line that section needs.
std::string Spliced(const std::string& fragment) {
  std::string deck = Annotated_Deck();
  const std::string keyword = fragment.substr(0, fragment.find('\n'));
  // The line ends on both sides make this match a whole line, not a keyword that is part of a
  // longer line or of the title.
  const std::size_t at = deck.find("\n" + keyword + "\n");
  if (at != std::string::npos) {
    // The deck's own section runs up to the nearest keyword of another section. Starting from
    // npos, the first keyword found is taken and each nearer one replaces it; a keyword that does
    // not occur gives npos and is never less.
    std::size_t end = std::string::npos;
    for (const std::string& k : Keywords()) {
      const std::size_t e = deck.find("\n" + k + "\n", at + 1);
      if (k != keyword && e < end) end = e;
    }
    // at is the line end before the keyword and end the one before the next keyword. The end - at
    // characters from at + 1 therefore include the section's last line end, and the fragment,
    // which closes with its own, leaves the next keyword at the start of a line.
    deck.replace(at + 1, end - at, fragment);
  } else {
    // The search runs from the back to the closing END. "END OPTIONS" does not match, as its END
    // is not followed by a line end.
    deck.insert(deck.rfind("END\n"), fragment);
  }
  const auto option = kSectionOption.find(keyword);
  // A fragment whose keyword is not in the map, such as SOIL LAYERS, needs no option line and
  // leaves OPTIONS alone.
  if (option != kSectionOption.end()) {
    deck.insert(deck.find("END OPTIONS\n"), option->second + "\n");
  }
  return deck;
}

// Changes the first occurrence only. When the text is not found the running test is marked as
// failed but the deck comes back unchanged and is still run, so the first failure to read is the
// one that prints `from`.
std::string Replace(std::string text, const std::string& from, const std::string& to) {
  const std::size_t at = text.find(from);
  EXPECT_NE(at, std::string::npos) << from;
  if (at != std::string::npos) text.replace(at, from.size(), to);
  return text;
}

struct HostRun {
  std::string console;  // the host's standard output and error
  std::string report, msg;
  std::vector<std::string> plot;
  // Stays at -1 for a host that did not exit by itself, for instance one ended by a signal.
  int exit_code = -1;

  // The first line of the terminal, "Result n: ...".
  std::string Result() const { return console.substr(0, console.find('\n')); }
  // Reads the number after the first '=' that follows the first occurrence of the label; strtod
  // stops at the unit behind it. Trailing blanks in a label keep it from matching a longer one
  // that starts alike. An absent label gives NaN, which Agrees turns into a failure because every
  // comparison with NaN is false.
  double Report_Value(const std::string& label) const {
    const std::size_t at = report.find(label);
    if (at == std::string::npos) return NAN;
    return std::strtod(report.c_str() + report.find('=', at + label.size()) + 1, nullptr);
  }
  double Head() const { return Report_Value("Pile-head deflection "); }
  // The deflection of the last node of the node records of the plot file.
  double Tip() const {
    // Field 0 of a node record is the depth and field 1 the deflection, so a last row of fewer
    // than two numbers gives NaN rather than a read past its end.
    const auto rows = Record_Numbers(plot, "Line 10(");
    return rows.empty() || rows.back().size() < 2 ? NAN : rows.back()[1];
  }
};

// Writes the deck into a folder of its own, runs the host on it and reads all outputs into strings
// while the folder object still exists. Nothing is asserted here, because many decks are meant to
// be refused; callers judge the result line.
HostRun Run_Host(const std::string& deck) {
  static int count = 0;
  HostFolder folder("tavro-guide");
  const std::string stem = "deck" + std::to_string(++count);
  const fs::path input = folder.Path() / (stem + ".inp");
  // The stream is a temporary, closed at the end of this statement, so the whole deck is on disk
  // before the host opens it.
  std::ofstream(input) << deck;
  const fs::path console = folder.Path() / "console.txt";
  // The order of the redirections matters: standard output goes to the file first, then standard
  // error follows it there. The result line and the messages of both streams end up in console.
  const std::string cmd = "'" + (fs::path(TAVRO_BUILD_DIR) / "tavro").string() + "' --out-dir '" +
                          folder.Path().string() + "' '" + input.string() + "' > '" +
                          console.string() + "' 2>&1";
  const int raw = std::system(cmd.c_str());
  HostRun r;
  r.exit_code = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  r.console = Read_Text(console);
  r.report = Read_Text(folder.Path() / (stem + ".out"));
  r.msg = Read_Text(folder.Path() / (stem + ".msg"));
  r.plot = Lines_Of(Read_Text(folder.Path() / (stem + ".plt")));
  return r;
}

// The value v agrees with the figure as the guide writes it: rounded to the
// figure's digits (its mantissa's digits where it has an exponent).
bool Agrees(double v, const std::string& figure) {
  // The digits the guide writes set the tolerance, half a unit of the last one. "0.43289" has 5
  // decimals and allows 0.000005. "5.3328E-4" has 4 decimals in its mantissa and a scale of 1E-4,
  // so it allows 0.5E-8. A figure without a point, such as "14", allows 0.5. The slight excess
  // over 0.5 admits values that lie on the half but for rounding.
  const double f = std::strtod(figure.c_str(), nullptr);
  std::string mantissa = figure.substr(0, figure.find_first_of("Ee"));
  const std::size_t point = mantissa.find('.');
  const int decimals =
      point == std::string::npos ? 0 : static_cast<int>(mantissa.size() - point - 1);
  const double scale = figure.find_first_of("Ee") == std::string::npos
                           ? 1.0
                           : std::pow(10.0, std::floor(std::log10(std::fabs(f))));
  return std::fabs(v - f) <= 0.5000001 * std::pow(10.0, -decimals) * scale;
}

TEST(GuideDecks, EveryDeckOfTheGuideEndsAsTheGuideSays) {
  const std::vector<Block> blocks = Text_Blocks(Guide());
  ASSERT_GE(blocks.size(), 4u);
  // Matches the opening quote and the number, negative ones included. The first match in the text
  // after a block is taken as that block's result.
  const std::regex said("\"Result (-?\\d+)");
  int whole = 0, fragments = 0;
  for (const Block& b : blocks) {
    SCOPED_TRACE(b.deck);
    std::smatch m;
    const std::string after = Flat(b.after);
    ASSERT_TRUE(std::regex_search(after, m, said)) << "the guide does not say how it ends";
    // A block that opens with the program's first line is a complete deck and runs as it stands;
    // anything else is one section and is spliced into the annotated deck.
    const bool is_whole = b.deck.rfind("TAVROK11\n", 0) == 0;
    (is_whole ? whole : fragments) += 1;
    const HostRun run = Run_Host(is_whole ? b.deck : Spliced(b.deck));
    // rfind from position 0 tests for a prefix. The colon closes the number, so an expected 19
    // could not pass for 193.
    EXPECT_EQ(run.Result().rfind("Result " + m[1].str() + ":", 0), 0u) << run.console;
  }
  // Keeps the loop from passing on too little: if the guide's fences or first lines changed form,
  // blocks would drop out or be sorted wrongly, and the counts would show it.
  EXPECT_GE(whole, 2);
  EXPECT_GE(fragments, 2);
}

// The side-resistance deck of the guide.
std::string Side_Resistance_Deck() {
  // Both conditions are needed: the option's name alone could also turn up in a fragment, which
  // cannot run without the rest of a deck.
  for (const Block& b : Text_Blocks(Guide())) {
    if (b.deck.find("UseSideResistanceMoment YES") != std::string::npos &&
        b.deck.rfind("TAVROK11\n", 0) == 0) {
      return b.deck;
    }
  }
  ADD_FAILURE() << "no side-resistance deck in the guide";
  return "";
}

// Moves the layer boundary of the guide's fragment and sets the grid. On the 60 ft pile, 100
// increments are 0.6 ft each, so 6.3 ft falls at 10.5 increments, between nodes, and 6 ft on a
// node. With 200 increments of 0.3 ft, 6.3 ft is at 21, on a node; with 500 of 0.12 ft it is at
// 52.5, between nodes again.
std::string Layer_Deck(const std::string& boundary, const std::string& increments) {
  for (const Block& b : Text_Blocks(Guide())) {
    if (b.deck.rfind("SOIL LAYERS\n", 0) != 0) continue;
    std::string deck = Spliced(b.deck);
    // Every 6.3 in the deck is changed, where Replace would change only the first. The point is
    // escaped so that it does not match any character.
    deck = std::regex_replace(deck, std::regex("6\\.3"), boundary);
    return Replace(deck, "NumberPileIncrements\n100\n",
                   "NumberPileIncrements\n" + increments + "\n");
  }
  ADD_FAILURE() << "no soil-layers fragment in the guide";
  return "";
}

// The section length is found by the line that follows it, since a lone 60 would be ambiguous. The
// tip curve has a single point and needs both its option and its section. The table runs it at 40
// ft, which solves, and at 45 and 60 ft, which end with Result -500.
std::string One_Point_Tip(const std::string& length) {
  std::string deck = Replace(Annotated_Deck(), "\n60\n2\n", "\n" + length + "\n2\n");
  deck = Replace(deck, "END OPTIONS\n", "UseTipShear YES\nEND OPTIONS\n");
  return Replace(deck, "\nEND\n", "\nTIP SHEAR\n1\n1 0 500\nEND\n");
}

// The lines go in as the last ones of OPTIONS and must each close with a line end, or END OPTIONS
// would be joined to them.
std::string With_Options(const std::string& lines) {
  return Replace(Annotated_Deck(), "END OPTIONS\n", lines + "END OPTIONS\n");
}

// Only the closing END stands alone on its line, so this cannot hit END OPTIONS. The text must
// close with a line end, for the same reason as in With_Options.
std::string Before_End(const std::string& deck, const std::string& text) {
  return Replace(deck, "\nEND\n", "\n" + text + "END\n");
}

// Swaps the whole SECTIONS part, from its keyword up to SOIL LAYERS, for an H-shape of type 15 or
// 16 with the same dimensions, and lowers the shear from 20000 to 5000 lb. Only the type differs
// between the two runs, so the reported width, 14.7 or 13.8, shows which axis is bent.
std::string H_Pile(const std::string& type) {
  const std::string& a = Annotated_Deck();
  const std::size_t s = a.find("SECTIONS\n"), l = a.find("SOIL LAYERS\n");
  return Replace(a.substr(0, s) + "SECTIONS\n1\n1\n" + type +
                     "\n60\n0\n14.7\n13.8\n0.615\n0.615\n50000\n29000000\n"
                     "Do not Compute ElastoPlastic Moment Curvature\n" +
                     a.substr(l),
                 "1 1 20000 0 0 1 1", "1 1 5000 0 0 1 1");
}

// A 30 by 24 in concrete pile with its bars on the rectangle: nw bundles along
// the width and nd along the depth, of `bundles` in all.
std::string Rectangular_Bars(const std::string& bundles) {
  // The layout lines give nw = 4 and nd = 5, and each of these counts the corners. The perimeter
  // therefore has 2 x 4 + 2 x 5 - 4 = 14 points, the count that runs; 18 counts the corners twice
  // and is refused.
  const std::string& a = Annotated_Deck();
  const std::size_t s = a.find("SECTIONS\n"), l = a.find("SOIL LAYERS\n");
  return a.substr(0, s) +
         "SECTIONS\n1\n1\n0\n60\n0\n30\n24\n4000\n0.75\nUse default concrete tensile strength\n"
         "Use internal stress-strain curve for concrete\nRebar Arrangement Not Same As Section "
         "Above\n"
         "Rebar in Rectangular Layout\n60000\n29000000\n" +
         bundles +
         "\n1\n4\n5\n0\n1.128\n1.0\n3\n0\nUnconfined Section\n"
         "Compute ElastoPlastic Moment Curvature\nDo not Adjust Softening of Moment Curvature\n" +
         a.substr(l);
}

std::string Example(const std::string& name) {
  return Read_Text(kSource / "examples" / name);
}

struct Figure {
  const char* name;
  // A function rather than a text, so the deck is built inside the test that runs it. The guide is
  // then not read while the table is set up, and a failed Replace is charged to the right case.
  std::function<std::string()> deck;
  const char* result;  // the start of the terminal's first line
  // Kept as text because it is searched for in the guide letter by letter and because its digits
  // give Agrees its tolerance.
  const char* figure;  // as the guide writes it; "" for none
  // May be null when figure is empty; the test then never calls it.
  std::function<double(const HostRun&)> value;
  const char* printed;  // a text the report or the terminal must hold; "" for none
};

// GoogleTest finds this overload by the argument's type and prints the case's name instead of its
// bytes.
void PrintTo(const Figure& f, std::ostream* os) {
  *os << f.name;
}

double Head(const HostRun& r) {
  return r.Head();
}
double Tip(const HostRun& r) {
  return r.Tip();
}

// Field k of node n's record in plot Line 10 (0 depth, 1 y, 2 slope, 3 M,
// 4 V, 5 p, 6 EI, 7 yield flag).
double Node_Record(const HostRun& r, int n, std::size_t k) {
  // Nodes count from 1 at the head, so node 51 of a pile on 100 increments is its middle. n is
  // tested before it is cast to an unsigned type; a node or field that is not there gives NaN.
  const auto rows = Record_Numbers(r.plot, "Line 10(");
  return n < 1 || rows.size() < static_cast<std::size_t>(n) || rows[n - 1].size() <= k
             ? NAN
             : rows[n - 1][k];
}

// Field k of the first row of the report's load-case table whose depth
// reads `depth` as printed.
double Table_Row(const HostRun& r, const std::string& depth, std::size_t k) {
  for (const std::string& l : Lines_Of(r.report)) {
    std::istringstream fields(l);
    std::string first;
    // The depth is compared as printed, so "6.6000" must carry the report's four decimals and no
    // rounding enters the match.
    if (!(fields >> first) || first != depth) continue;
    std::vector<double> v{std::strtod(first.c_str(), nullptr)};
    // Stops at the first field that is not a number. The depth itself is v[0], so k = 7 is the
    // eighth column.
    for (double x = 0; fields >> x;) v.push_back(x);
    return v.size() > k ? v[k] : NAN;
  }
  return NAN;
}

// The numbers of the first data row under the report line that holds
// `heading` (after the rule of dashes that closes its heading).
std::vector<double> Row_Under(const HostRun& r, const std::string& heading) {
  const std::vector<std::string> lines = Lines_Of(r.report);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    // Once the heading is found, the inner loop moves the same index down to the rule of dashes,
    // and the row is the line after it. A heading with no rule or no row below gives an empty
    // vector, which At turns into NaN.
    if (lines[i].find(heading) == std::string::npos) continue;
    while (i < lines.size() && lines[i].find("-----") == std::string::npos) ++i;
    if (i + 1 >= lines.size()) break;
    std::istringstream fields(lines[i + 1]);
    std::vector<double> v;
    for (double x = 0; fields >> x;) v.push_back(x);
    return v;
  }
  return {};
}

double At(const std::vector<double>& v, std::size_t k) {
  return v.size() > k ? v[k] : NAN;
}

// The soft clay over sand of the guide's layer fragment under a pile batter.
std::string Battered_Layers(const std::string& batter) {
  // Slope 0, then the batter. Under 20 degrees a node 6.6 ft along the pile lies 6.6 cos 20 = 6.20
  // ft deep, above the boundary at 6.3 ft, and one at 7.2 ft lies 6.77 ft deep, below it. The
  // table expects 142.41 from the clay and 596.18 from the sand.
  return Before_End(Layer_Deck("6.3", "100"), "PILE BATTER AND SLOPE\n0\n" + batter + "\n");
}

// The annotated deck under a 20 degree batter, its p-multiplier stepping
// from 1 at `last_one` to 0.5 at `first_half`.
std::string Battered_Rows(const std::string& last_one, const std::string& first_half) {
  // The node 6.6 ft along the pile is 6.20 ft deep. A step between 6.25 and 6.26 ft leaves it the
  // multiplier 1 and a resistance of 207.25; a step between 6.15 and 6.16 ft gives it 0.5 and
  // 105.69. Taking the distance along the pile instead would give 0.5 in both.
  return Before_End(With_Options("UsePYModifiers YES\n"),
                    "PILE BATTER AND SLOPE\n0\n20\nGROUPEFF\n4\n1 0 1 1\n2 " + last_one +
                        " 1 1\n3 " + first_half + " 0.5 1\n4 70 0.5 1\n");
}

std::string With_Printed_Curve(const std::string& deck, const std::string& depth) {
  // The option and the section go together here: one asks for printed curves, the other lists a
  // single depth.
  return Before_End(Replace(deck, "END OPTIONS\n", "PrintPYCurves YES\nEND OPTIONS\n"),
                    "DEPTHS OF PRINTED P-Y CURVES\n1\n1 " + depth + "\n");
}

std::string With_Soil(const std::string& layers) {
  // The exact rows of the annotated deck's one clay layer. `layers` starts with the number of
  // layers and must close with a line end.
  return Replace(Annotated_Deck(), "SOIL LAYERS\n1\n1 0 70\n50 400 0.02\n50 1000 0.02\n",
                 "SOIL LAYERS\n" + layers);
}

std::string With_Load(const std::string& deck, const std::string& line) {
  // The second field is the kind of head and says what the next two are: with 1 a shear and a
  // moment, with 3 a shear and a rotational stiffness, with 5 a deflection and a slope. The fifth
  // field is the thrust.
  return Replace(deck, "1 1 20000 0 0 1 1", line);
}

std::string On_Increments(const std::string& deck, const std::string& n) {
  return Replace(deck, "NumberPileIncrements\n100\n", "NumberPileIncrements\n" + n + "\n");
}

// A title of `lines` lines in place of the annotated deck's five.
std::string Title_Of(int lines) {
  const std::string five =
      "Elastic pile in soft clay\n24-in solid elastic pile, 60 ft long, free head\n\n\n\n";
  const std::string four =
      "Elastic pile in soft clay\n24-in solid elastic pile, 60 ft long, free head\n\n\n";
  // The reader takes five title lines whatever they hold. One blank line fewer makes OPTIONS the
  // fifth, and "Units USCS" is refused as a keyword; one line more leaves "Loads by the owner"
  // where a keyword should stand. Any argument but 4 builds the title of six lines.
  return Replace(Annotated_Deck(), five, lines == 4 ? four : five + "Loads by the owner\n");
}

// The 60 ft elastic circle tapering from 24 in at the head to 36 in at the
// tip, its areas and inertias those of its diameters.
std::string Tapered_Circle() {
  const std::string& a = Annotated_Deck();
  const std::size_t s = a.find("SECTIONS\n"), l = a.find("SOIL LAYERS\n");
  // The curve is printed at 30 ft, half the length, where the diameter is 30 in. The table expects
  // EI = 1.4313882E+11 there, which is 3.6E+6 times pi 30^4 / 64 = 39760.78 in4. The mean of the
  // two end inertias, 49366.99 in4, would give 1.777E+11, so the check tells a taper of the
  // diameter from one of the inertia.
  return With_Printed_Curve(a.substr(0, s) +
                                "SECTIONS\n1\n1\n11\n60\n2\n3600000\n24\n36\n452.389342\n"
                                "1017.876020\n16286.0163\n82447.9576\n" +
                                a.substr(l),
                            "30");
}

// The steel pipe example at 1E-7 in and 100 iterations under 100 kips.
std::string Pipe_Converging_Late() {
  std::string deck = Example("steel_pipe_soft_clay_us.inp");
  // The value line is matched whatever it holds, so the shipped example may change its tolerance
  // or limit without breaking this deck. The shear below is matched exactly.
  deck = std::regex_replace(deck, std::regex("ConvergenceTolerance\n[^\n]*\n"),
                            "ConvergenceTolerance\n1E-7\n");
  deck =
      std::regex_replace(deck, std::regex("IterationsLimit\n[^\n]*\n"), "IterationsLimit\n100\n");
  return Replace(deck, "\n1 1 20000 0 0 1 1\n", "\n1 1 100000 0 0 1 1\n");
}

std::string Analyses_Under_Thrust(const std::string& thrust) {
  // Only the fifth field, the thrust, changes. A thrust of "0" leaves the example as shipped and
  // gives the values the runs under 1,000,000 lb are set against.
  return Replace(Example("elastic_pile_analyses_us.inp"), "\n1 1 20000 0 0 0 1\n",
                 "\n1 1 20000 0 " + thrust + " 0 1\n");
}

// The moment-curvature figures of the shipped drilled shaft: 36 in, 12 bars
// of 1 in2 at 14.436 in from the centre.
double First_Table_EI(const HostRun& r) {
  // The heading's text picks the moment-curvature table, and the third number of its first row is
  // the bending stiffness.
  return At(Row_Under(r, "Bending       Bending       Bending"), 2);
}
double Hand_EI(const HostRun& r, bool with_bars) {
  const double ig = std::numbers::pi * std::pow(36.0, 4) / 64;
  // Bars spaced evenly on a circle of radius r have the inertia n A r^2 / 2, here 12 x 1.0 x
  // 14.436^2 / 2 = 1250.4 in4.
  const double is = with_bars ? 12 * 1.0 * 14.436 * 14.436 / 2 : 0.0;
  const double ec = r.Report_Value("Modulus of Elasticity of Concrete");
  const double es = r.Report_Value("Modulus of Elasticity of Reinforcing Bars");
  // The bars take the place of concrete, so their inertia is taken off the gross one before the
  // steel is added. The moduli are in psi, and the division by 1000 brings the result to the
  // table's unit. The rows below expect it 13.4 percent under the first table value with the bars
  // and 21.8 percent under without them.
  return (ec * (ig - is) + es * is) / 1000;  // kip-in2
}

// A row with a figure is tested from two sides: the figure must stand in the guide, and the run
// must give it. A row with an empty figure rests on its result line and, where given, its printed
// text. When a run's value changes on purpose, the guide and the row have to change together.
const Figure kFigures[] = {
    {"SideResistanceEvenIncrements", Side_Resistance_Deck, "Result 0", "1.6133017", Tip, ""},
    {"SideResistanceOddIncrements",
     [] {
       return Replace(Side_Resistance_Deck(), "NumberPileIncrements\n100\n",
                      "NumberPileIncrements\n101\n");
     },
     "Result 0", "1.6107775", Tip, ""},
    {"SideResistanceHalfCouples",
     [] {
       // Both rows of the curve are halved, each by its own Replace. The tip then moves 1.7066509
       // in, against 1.6133017 in with the full couples.
       return Replace(Replace(Side_Resistance_Deck(), "1 0 10\n", "1 0 5\n"), "2 15 10\n",
                      "2 15 5\n");
     },
     "Result 0", "1.7066509", Tip, ""},
    {"LayerBoundaryBetweenNodes100", [] { return Layer_Deck("6.3", "100"); }, "Result 0", "0.43289",
     Head, ""},
    {"LayerBoundaryBetweenNodes500", [] { return Layer_Deck("6.3", "500"); }, "Result 0", "0.43254",
     Head, ""},
    {"LayerBoundaryOnANode200", [] { return Layer_Deck("6.3", "200"); }, "Result 0", "0.42686",
     Head, ""},
    {"LayerBoundaryOnNodes100", [] { return Layer_Deck("6", "100"); }, "Result 0", "0.40809", Head,
     ""},
    {"LayerBoundaryOnNodes500", [] { return Layer_Deck("6", "500"); }, "Result 0", "0.41683", Head,
     ""},
    {"OnePointTipCurve40ft", [] { return One_Point_Tip("40"); }, "Result 0", "5.3328E-4", Tip, ""},
    {"NoTipCurve40ft",
     [] { return Replace(One_Point_Tip("40"), "UseTipShear YES", "UseTipShear NO"); }, "Result 0",
     "1.1408E-3", Tip, ""},
    {"OnePointTipCurve45ft", [] { return One_Point_Tip("45"); }, "Result -500", "", nullptr,
     "Runtime Error No. 10"},
    {"OnePointTipCurve60ft", [] { return One_Point_Tip("60"); }, "Result -500", "", nullptr,
     "The estimated number of iterations needed to obtain a solution cannot be computed."},
    {"ClaySlope45Refused",
     [] { return Before_End(Annotated_Deck(), "PILE BATTER AND SLOPE\n45\n0\n"); }, "Result 193",
     "", nullptr, "which must lie within -45 and 45 degrees.\n"},
    {"ClaySlopeMinus45Refused",
     [] { return Before_End(Annotated_Deck(), "PILE BATTER AND SLOPE\n-45\n0\n"); }, "Result 193",
     "", nullptr, "which must lie within -45 and 45 degrees.\n"},
    {"ClaySlope44p9Runs",
     [] { return Before_End(Annotated_Deck(), "PILE BATTER AND SLOPE\n44.9\n0\n"); }, "Result 0",
     "", nullptr, ""},
    {"ScourWithoutOverburden", [] { return Replace(Annotated_Deck(), "\n1 0 70\n", "\n1 5 70\n"); },
     "Result 0", "2.00210098", Head, ""},
    {"ScourWithOverburdenKept",
     [] {
       // Fills the 5 ft above the clay with a layer whose curve points, 0 0 and 1 0, give no
       // resistance, so what it adds is its weight. The head moves 1.51705988 in, against
       // 2.00210098 in for the row before, where the clay simply starts at 5 ft.
       return Replace(Annotated_Deck(), "SOIL LAYERS\n1\n1 0 70\n",
                      "SOIL LAYERS\n2\n17 0 5\n50 2\n0 0\n1 0\n50 2\n0 0\n1 0\n1 5 70\n");
     },
     "Result 0", "1.51705988", Head, ""},
    {"StrongAxisHWidth", [] { return H_Pile("15"); }, "Result 0", "14.7",
     [](const HostRun& r) { return r.Report_Value("Pile width "); }, ""},
    {"WeakAxisHWidth", [] { return H_Pile("16"); }, "Result 0", "13.8",
     [](const HostRun& r) { return r.Report_Value("Pile width "); }, "Flange Width"},
    {"SoilMovementSign",
     [] {
       // The shear is set to 0 so that the soil movement, 2 in at the head and 0 at 20 ft, is what
       // moves the pile. A positive movement must then give a positive head deflection.
       return Before_End(
           Replace(With_Options("UseSoilMovement ONE\n"), "1 1 20000 0 0 1 1", "1 1 0 0 0 1 1"),
           "SOIL MOVEMENTS\n2\n1 0 2\n2 20 0\n");
     },
     "Result 0", "1.75230974", Head, ""},
    {"CompressiveThrust",
     [] { return Replace(Annotated_Deck(), "1 1 20000 0 0 1 1", "1 1 20000 0 100000 1 1"); },
     "Result 0", "0.86180319", Head, ""},
    {"PMultiplierAboveTheGroundSurface",
     [] {
       // The ground surface is lowered to 5 ft while the multipliers still start at depth 0. That
       // is what gets the deck refused.
       return Before_End(Replace(With_Options("UsePYModifiers YES\n"), "\n1 0 70\n", "\n1 5 70\n"),
                         "GROUPEFF\n2\n1 0 0.8 1\n2 70 0.8 1\n");
     },
     "Result 121", "", nullptr, "The ground surface is located at   5.0000E+00."},
    {"PMultiplierOfAlmostNothingIsSolvedPastTheLimit",
     [] {
       std::string deck =
           Replace(With_Options("UsePYModifiers YES\n"), "\n1 0 70\n50 400 0.02\n50 1000 0.02\n",
                   "\n16 0 70\n60 200\n60 200\n");
       deck = Replace(deck, "1 1 20000 0 0 1 1", "1 1 10000 0 0 0 1");
       return Before_End(deck, "GROUPEFF\n2\n1 0 1e-30 1.0\n2 70.0 1e-30 1.0\n");
     },
     "Result -500", "1.1572E+28",
     [](const HostRun& r) {
       // The phrase has 39 characters and the number follows after a blank, hence the offset of
       // 40.
       const std::size_t at = r.report.find("computed deflection of the pile head is");
       return at == std::string::npos ? NAN : std::strtod(r.report.c_str() + at + 40, nullptr);
     },
     "Runtime Error No. 9"},
    {"RectangularBarsCountEachCornerOnBothSides", [] { return Rectangular_Bars("14"); }, "Result 0",
     "14", [](const HostRun& r) { return r.Report_Value("Number of Reinforcing Bars"); }, ""},
    {"RectangularBarsCountedOnceAtEachCornerRefused", [] { return Rectangular_Bars("18"); },
     "Result 193", "", nullptr,
     "perimeter points of the rectangular bar grid (4 x 5) against the number of bundles 18"},
    // The common mistakes and their messages.
    {"CyclicWithoutItsCount",
     [] { return Replace(Annotated_Deck(), "Loading STATIC\n", "Loading CYCLIC\n"); }, "Result 191",
     "", nullptr, "a number could not be read from the line\n\"NumberPileIncrements\""},
    {"GroupEffRowsWithoutTheOption",
     [] { return Before_End(Annotated_Deck(), "GROUPEFF\n2\n1 0 0.8 1\n2 70 0.8 1\n"); },
     "Result 199", "", nullptr, "out-of-order\n\n1 0 0.8 1 "},
    {"ConfinedSectionWithoutHardeningLine",
     [] {
       // The lines of a confined section, one short. The error does not name the line left out but
       // comes up at a later one, the elastoplastic option.
       return Replace(Example("drilled_shaft_soft_clay_us.inp"), "Unconfined Section\n",
                      "Confined Section\n2\n0\n1\n60000\n0.5\n0.2\n6\n");
     },
     "Result 195", "", nullptr, "INPUT ERROR - Unrecognized command for elastoplastic option"},
    {"MisspeltKeyword", [] { return Replace(Annotated_Deck(), "SOIL LAYERS\n", "SOIL LAYER\n"); },
     "Result 199", "", nullptr, "out-of-order\n\nSOIL LAYER "},
    {"ShortLrfdFactorsLine",
     [] {
       // One factor is taken off the end of the row. The reader looks for it on the following
       // line, and so the message quotes the combination's name, "Dead load alone".
       return Replace(Example("lrfd_elastic_pipe_soft_clay_us.inp"),
                      "1 1.0 0 0 0 0 0 0 0 0 0 0 0 0 1.0 1.0\n",
                      "1 1.0 0 0 0 0 0 0 0 0 0 0 0 0 1.0\n");
     },
     "Result 191", "", nullptr,
     "Section \"LRFD FACTORS AND CASES\": a number could not be read from the line\n\"Dead load "
     "alone\""},
    {"SoilMovementInMetres",
     [] {
       std::string deck = Replace(Example("elastic_pile_soft_clay_si.inp"), "UseSoilMovement NO",
                                  "UseSoilMovement ONE");
       return Before_End(deck, "SOIL MOVEMENTS\n2\n1 0 0.05\n2 6 0\n");
     },
     "Result 0", "0.021", Head, ""},
    {"SoilMovementInMillimetres",
     [] {
       std::string deck = Replace(Example("elastic_pile_soft_clay_si.inp"), "UseSoilMovement NO",
                                  "UseSoilMovement ONE");
       // The same movement written as 50 instead of 0.05. The run still ends with Result 0, so the
       // slip in units shows only in the head deflection, 0.057 against 0.021.
       return Before_End(deck, "SOIL MOVEMENTS\n2\n1 0 50\n2 6 0\n");
     },
     "Result 0", "0.057", Head, ""},
    {"ForceOfOneStrand",
     [] {
       // The prestress is for all the strands together: 27500 is 330000 / 12, the share of one
       // strand. The deck is accepted, and the head moves 4.32 in where the shipped one moves 1.34
       // in.
       return Replace(Example("prestressed_square_pile_soft_clay_us.inp"), "\n330000\n",
                      "\n27500\n");
     },
     "Result 0", "4.32", Head, ""},
    {"ForceOfAllStrands", [] { return Example("prestressed_square_pile_soft_clay_us.inp"); },
     "Result 0", "1.34", Head, ""},
    {"MisspeltOptionLine",
     [] { return Replace(Annotated_Deck(), "Loading STATIC\n", "Loading CYCLC\n"); }, "Result 0",
     "", nullptr, "Loading CYCLC"},
    {"TitleOfFourLines", [] { return Title_Of(4); }, "Result 199", "", nullptr,
     "out-of-order\n\nUnits USCS "},
    {"TitleOfSixLines", [] { return Title_Of(6); }, "Result 199", "", nullptr,
     "out-of-order\n\nLoads by the owner "},
    // Depths under a batter: the layers by vertical depth, the table by the
    // distance along the pile.
    {"BatteredNodeTakesTheClayAboveTheBoundary", [] { return Battered_Layers("20"); }, "Result 0",
     "142.41", [](const HostRun& r) { return -Table_Row(r, "6.6000", 7); }, ""},
    {"BatteredNodeBelowTakesTheSand", [] { return Battered_Layers("20"); }, "Result 0", "596.18",
     [](const HostRun& r) { return -Table_Row(r, "7.2000", 7); }, ""},
    {"BatteredNodeTakesTheMultiplierOfItsVerticalDepth",
     [] { return Battered_Rows("6.25", "6.26"); }, "Result 0", "207.25",
     [](const HostRun& r) { return -Table_Row(r, "6.6000", 7); }, ""},
    {"BatteredNodeBelowTheStepOfTheMultiplier", [] { return Battered_Rows("6.15", "6.16"); },
     "Result 0", "105.69", [](const HostRun& r) { return -Table_Row(r, "6.6000", 7); }, ""},
    {"BatteredPrintedCurveAtAVerticalDepth",
     [] { return With_Printed_Curve(Battered_Layers("20"), "6.5"); }, "Result 0", "", nullptr,
     "p-y Curve in Sand for Static Loading Conditions Computed Using Reese Criteria\n\nSoil Layer "
     "Number                                      =            2\nDepth of top of Layer 2 below "
     "pile head                =        6.300 ft\nDepth of p-y curve below pile head            "
     "         =        6.500 ft"},
    // The concrete law of the shipped drilled shaft.
    {"ConcreteTablesStartAboveThePrintedModulus",
     [] { return Example("drilled_shaft_soft_clay_us.inp"); }, "Result 0", "1.18",
     [](const HostRun& r) {
       // A parabola that peaks at the strength f at strain e starts with the slope 2 f / e.
       // Divided by the printed modulus this gives 1.18, so the tables start stiffer than that
       // modulus suggests.
       return 2 * r.Report_Value("Compressive Strength of Concrete") /
              r.Report_Value("Compression Strain at Peak Stress") /
              r.Report_Value("Modulus of Elasticity of Concrete");
     },
     "Modulus of Elasticity of Concrete                      =     3604997. psi"},
    {"ConcreteTableFirstStiffness", [] { return Example("drilled_shaft_soft_clay_us.inp"); },
     "Result 0", "380003844", First_Table_EI, ""},
    {"ConcreteHandStiffnessLow", [] { return Example("drilled_shaft_soft_clay_us.inp"); },
     "Result 0", "13.4",
     [](const HostRun& r) { return 100 * (1 - Hand_EI(r, true) / First_Table_EI(r)); }, ""},
    {"ConcreteGrossStiffnessLow", [] { return Example("drilled_shaft_soft_clay_us.inp"); },
     "Result 0", "21.8",
     [](const HostRun& r) { return 100 * (1 - Hand_EI(r, false) / First_Table_EI(r)); }, ""},
    // A tapered elastic circle.
    {"TaperedWidthAtMidLength", Tapered_Circle, "Result 0", "30.000",
     [](const HostRun& r) { return r.Report_Value("Pile diameter        "); }, ""},
    {"TaperedInertiaOfTheMidDiameter", Tapered_Circle, "Result 0", "1.4313882E+11",
     [](const HostRun& r) { return Node_Record(r, 51, 6); }, ""},
    {"TaperedHead", Tapered_Circle, "Result 0", "0.62217852", Head, ""},
    // Where the report shows a type-12 hinge.
    {"HingeStiffnessInTheTable", [] { return Read_Text(kRunSeeds / "hinge_type12.inp"); },
     "Result 0", "2.91E+09", [](const HostRun& r) { return Node_Record(r, 1, 6); },
     "      0.00     1.1922  -3000000.     40000.       0.00      2210.   2.91E+09"},
    // The signs at the head.
    {"HeadMomentAlone", [] { return With_Load(Annotated_Deck(), "1 1 0 1E+6 0 1 1"); }, "Result 0",
     "0.15009458", Head, ""},
    {"HeadMomentAloneSlope", [] { return With_Load(Annotated_Deck(), "1 1 0 1E+6 0 1 1"); },
     "Result 0", "0.00216325",
     [](const HostRun& r) { return -r.Report_Value("Computed slope at pile head"); }, ""},
    {"NegativeHeadMomentRestrains",
     [] { return With_Load(Annotated_Deck(), "1 1 20000 -1E+6 0 1 1"); }, "Result 0", "0.43207289",
     Head, ""},
    {"RotationalStiffnessHead", [] { return With_Load(Annotated_Deck(), "1 3 20000 1E+9 0 1 1"); },
     "Result 0", "0.34654919", Head, ""},
    {"RotationalStiffnessMoment",
     [] { return With_Load(Annotated_Deck(), "1 3 20000 1E+9 0 1 1"); }, "Result 0",
     "1.2361770E+06", [](const HostRun& r) { return -Node_Record(r, 1, 3); }, ""},
    // The head shear of a prescribed deflection and slope.
    {"FreeHeadOn200Increments", [] { return On_Increments(Annotated_Deck(), "200"); }, "Result 0",
     "0.83119705", Head, ""},
    {"PrescribedSlopeShearOn200Increments",
     [] {
       // Feeds the deflection of the row above, found under a shear of 20000 lb, back in as a
       // prescribed head together with its slope. The shear that comes out is 20004.835 lb here
       // and 20021.651 lb on 100 increments, so the gap to 20000 narrows with the finer grid.
       return With_Load(On_Increments(Annotated_Deck(), "200"),
                        "1 5 0.83119705 -0.0055216169 0 1 1");
     },
     "Result 0", "20004.835", [](const HostRun& r) { return Node_Record(r, 1, 4); }, ""},
    {"PrescribedSlopeShearOn100Increments",
     [] { return With_Load(Annotated_Deck(), "1 5 0.83172022 -0.0055221254 0 1 1"); }, "Result 0",
     "20021.651", [](const HostRun& r) { return Node_Record(r, 1, 4); }, ""},
    // A case converged in the last five iterations keeps the report's lines.
    {"ConvergedAtTheLastIterationsKeepsTheLines", Pipe_Converging_Late, "Result 0", "14.3636796259",
     [](const HostRun& r) { return r.Report_Value("Maximum pile-head deflection"); },
     "Analysis Case 1 has failed to converge within 100 iterations.\n\nThe following lines are a "
     "few of the results from the last five iterations."},
    {"ConvergedAtTheLastIterationsIteration", Pipe_Converging_Late, "Result 0", "98",
     [](const HostRun& r) { return r.Report_Value("Number of iterations"); },
     "Output Summary for Load Case No. 1:"},
    // Soft clay's J, cemented c-phi soil's curve, the depth into rock.
    {"SoftClayWithJOfOneHalf",
     [] { return With_Soil("1\n2 0 70\n50 400 0.02 0.5\n50 1000 0.02 0.5\n"); }, "Result 0",
     "0.83172022", Head, ""},
    {"CementedFrictionalPart",
     [] {
       // The cemented rows share this deck, and their figures hang together: see the peak and the
       // residual below.
       return With_Printed_Curve(With_Soil("1\n15 0 70\n60 200 30 0 0\n60 400 30 0 0\n"), "10");
     },
     "Result 0", "1222.519", [](const HostRun& r) { return r.Report_Value("Pu,phi      "); }, ""},
    {"CementedCohesivePart",
     [] {
       return With_Printed_Curve(With_Soil("1\n15 0 70\n60 200 30 0 0\n60 400 30 0 0\n"), "10");
     },
     "Result 0", "309.524", [](const HostRun& r) { return r.Report_Value("Pu,c      "); }, ""},
    {"CementedPeak",
     [] {
       // 1.5 x 1222.519 + 1.0 x 309.524 = 2143.302, from the frictional and cohesive parts of the
       // two rows above.
       return With_Printed_Curve(With_Soil("1\n15 0 70\n60 200 30 0 0\n60 400 30 0 0\n"), "10");
     },
     "Result 0", "2143.302",
     [](const HostRun& r) { return r.Report_Value("Pm = 1.5 Pu,phi + 1.0 Pu,c"); },
     "       0.40000        2143.30222\n       0.90000        1075.81667\n"},
    {"CementedResidual",
     [] {
       // 0.88 x 1222.519 = 1075.817: the factor A of the next row times the frictional part, with
       // no cohesive part left.
       return With_Printed_Curve(With_Soil("1\n15 0 70\n60 200 30 0 0\n60 400 30 0 0\n"), "10");
     },
     "Result 0", "1075.817", [](const HostRun& r) { return r.Report_Value("Pu = A Pu,phi"); }, ""},
    {"CementedFactorA",
     [] {
       return With_Printed_Curve(With_Soil("1\n15 0 70\n60 200 30 0 0\n60 400 30 0 0\n"), "10");
     },
     "Result 0", "0.88", [](const HostRun& r) { return r.Report_Value("A parameter = fn(x/B)"); },
     ""},
    {"WeakRockDepthFromTheTopOfTheRock",
     [] {
       // The rock starts at 10 ft and the curve is asked for at 15 ft, so the depth into the rock
       // is 5 ft, or 60 in. Counted from the pile head it would be 180 in.
       return With_Printed_Curve(With_Soil("2\n1 0 10\n50 400 0.02\n50 500 0.02\n10 10 70\n70 "
                                           "400 100000 50 0.0005\n70 400 100000 50 0.0005\n"),
                                 "15");
     },
     "Result 0", "60.000", [](const HostRun& r) { return r.Report_Value("Xr     "); }, ""},
    // The stiffness matrix under load case 1's thrust.
    {"MatrixLateralStiffnessUnderThrust", [] { return Analyses_Under_Thrust("1000000"); },
     "Result 0", "137564",
     [](const HostRun& r) { return At(Row_Under(r, "K[2,2]       K[3,2]"), 4); }, ""},
    {"MatrixLateralStiffnessWithoutThrust", [] { return Analyses_Under_Thrust("0"); }, "Result 0",
     "141843", [](const HostRun& r) { return At(Row_Under(r, "K[2,2]       K[3,2]"), 4); }, ""},
    {"MatrixRotationalStiffnessUnderThrust", [] { return Analyses_Under_Thrust("1000000"); },
     "Result 0", "961485642",
     [](const HostRun& r) { return At(Row_Under(r, "K[2,3]       K[3,3]"), 5); }, ""},
    {"MatrixRotationalStiffnessWithoutThrust", [] { return Analyses_Under_Thrust("0"); },
     "Result 0", "991485423",
     [](const HostRun& r) { return At(Row_Under(r, "K[2,3]       K[3,3]"), 5); }, ""},
    {"MatrixCrossStiffnessOfTheRotationUnderThrust",
     [] { return Analyses_Under_Thrust("1000000"); }, "Result 0", "8392003",
     [](const HostRun& r) { return At(Row_Under(r, "K[2,3]       K[3,3]"), 4); }, ""},
    {"MatrixCrossStiffnessOfTheDeflectionUnderThrust",
     [] { return Analyses_Under_Thrust("1000000"); }, "Result 0", "8383638",
     [](const HostRun& r) { return At(Row_Under(r, "K[2,2]       K[3,2]"), 5); }, ""},
    {"MatrixThrustTimesTheFirstRotation", [] { return Analyses_Under_Thrust("1000000"); },
     "Result 0", "541",
     [](const HostRun& r) { return 1e6 * At(Row_Under(r, "K[2,3]       K[3,3]"), 1); }, ""},
    {"MatrixShearOfTheFirstRotation", [] { return Analyses_Under_Thrust("1000000"); }, "Result 0",
     "4541", [](const HostRun& r) { return At(Row_Under(r, "K[2,3]       K[3,3]"), 2); }, ""},
    // A p-multiplier scales a soil movement's drag.
    {"SoilMovementUnderHalfTheResistance",
     [] {
       // The movement and load of SoilMovementSign with the soil's resistance halved: the head
       // follows the soil by 1.48898121 in instead of 1.75230974 in.
       std::string deck = Replace(With_Options("UseSoilMovement ONE\nUsePYModifiers YES\n"),
                                  "1 1 20000 0 0 1 1", "1 1 0 0 0 1 1");
       return Before_End(deck,
                         "SOIL MOVEMENTS\n2\n1 0 2\n2 20 0\nGROUPEFF\n2\n1 0 0.5 1\n2 70 0.5 1\n");
     },
     "Result 0", "1.48898121", Head, ""},
};

class GuideFigures : public ::testing::TestWithParam<Figure> {};

TEST_P(GuideFigures, TheRunPrintsWhatTheGuideSays) {
  const Figure& f = GetParam();
  const HostRun run = Run_Host(f.deck());
  // A prefix test, so the rows can give just the result number and leave out the words after it.
  EXPECT_EQ(run.Result().rfind(f.result, 0), 0u) << run.console;
  if (*f.figure != '\0') {
    // Catches a guide that was reworded or a row that was changed alone. The value is read only in
    // this branch, since calling an empty std::function would throw.
    EXPECT_NE(Flat(Guide()).find(f.figure), std::string::npos) << "the guide does not give it";
    const double v = f.value(run);
    EXPECT_TRUE(Agrees(v, f.figure)) << v << " against " << f.figure;
  }
  if (*f.printed != '\0') {
    // Refusals may show on the terminal, results in the report, so either will do. Neither is
    // flattened: the blanks and line ends of `printed` must match the output exactly.
    EXPECT_TRUE(run.report.find(f.printed) != std::string::npos ||
                run.console.find(f.printed) != std::string::npos)
        << f.printed << "\n"
        << run.console << run.report;
  }
}

// The names become part of the test names, so each must be unique and made of letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Guide, GuideFigures, ::testing::ValuesIn(kFigures),
                         [](const auto& info) { return std::string(info.param.name); });

// The pass an almost unsupported pile ends on at the deflection limit is its
// first where its digits are lost there (a p-multiplier of 1E-60): the
// message file lists no iteration after it.
TEST(GuideFigures, RuntimeError9AtTheFirstIteration) {
  std::string deck =
      Replace(With_Options("UsePYModifiers YES\n"), "\n1 0 70\n50 400 0.02\n50 1000 0.02\n",
              "\n16 0 70\n60 200\n60 200\n");
  deck = Before_End(Replace(deck, "1 1 20000 0 0 1 1", "1 1 10000 0 0 0 1"),
                    "GROUPEFF\n2\n1 0 1e-60 1.0\n2 70.0 1e-60 1.0\n");
  const HostRun run = Run_Host(deck);
  // The comma ends the number, so "Iteration 1," does not also match iteration 10 or later ones.
  EXPECT_NE(run.msg.find("Iteration 1,"), std::string::npos) << run.msg;
  EXPECT_EQ(run.msg.find("Iteration 2,"), std::string::npos) << run.msg;
  EXPECT_NE(run.report.find("Runtime Error No. 9"), std::string::npos);
}

// The common mistakes of the guide's table, Input Data Error 21 and the
// rectangular bar count quote what the runs of kFigures give.
TEST(GuideFigures, TheGuideQuotesWhatTheRunsGive) {
  // Flattened because several of the quotes run over a line end in the guide. The phrases below
  // must therefore hold single blanks even where the program prints columns.
  const std::string guide = Flat(Guide());
  for (
      const char* quoted :
      {"Section \"OPTIONS\": a number could not be read from the line\", quoting the line after it "
       "(\"NumberPileIncrements\")",
       "\"The following line is unrecognized or is out-of-order\", quoting the first row (\"1 0 "
       "0.8 "
       "1\")",
       "\"INPUT ERROR - Unrecognized command for elastoplastic option\"",
       "Section \"LRFD FACTORS AND CASES\": a number could not be read from the line\", quoting "
       "the "
       "combination's name line (\"Dead load alone\")",
       "\"The depth for the first data for p-multipliers is located at 0.0000E+00 below the top of "
       "the pile.\"",
       "\"The ground surface is located at 5.0000E+00.\"",
       "2 nw + 2 nd − 4 bundles (4 and 5: 14; 18 is refused)",
       "quoting the line after the fifth title line: with four lines the keyword `OPTIONS` is read "
       "as the fifth and \"Units USCS\" is quoted",
       "\"Analysis Case N has failed to converge within L iterations.\"",
       "\"Pile diameter = 30.000 in\"", "\"Depth of p-y curve below pile head = 6.500 ft\""}) {
    EXPECT_NE(guide.find(quoted), std::string::npos) << quoted;
  }
  // The terminal cuts Input Data Error 21 after its first sentence, as the guide says.
  std::string deck = Replace(With_Options("UsePYModifiers YES\n"), "\n1 0 70\n", "\n1 5 70\n");
  // The deck of the row PMultiplierAboveTheGroundSurface. There the second sentence of the message
  // is found in the output as a whole; here the terminal alone is looked at.
  deck = Before_End(deck, "GROUPEFF\n2\n1 0 0.8 1\n2 70 0.8 1\n");
  const HostRun run = Run_Host(deck);
  EXPECT_NE(Flat(run.console).find("located at 0.0000E+00 below the top of the pile."),
            std::string::npos)
      << run.console;
  EXPECT_EQ(run.console.find("The ground surface"), std::string::npos) << run.console;
}

// The head moment of a rotational-stiffness head is R times its slope, and
// only a type-12 hinge carries the yield flag of its node record.
TEST(GuideFigures, HeadRestraintAndHingeFlagAsTheGuideSays) {
  const HostRun r = Run_Host(With_Load(Annotated_Deck(), "1 3 20000 1E+9 0 1 1"));
  const double slope = Node_Record(r, 1, 2), moment = Node_Record(r, 1, 3);
  EXPECT_LT(slope, 0);
  // Slope and moment are both negative at a head that is held back, so R times the slope is
  // compared with its sign. For the moment of 1.2361770E+06 in the table, the slope is about
  // -0.00123618.
  EXPECT_NEAR(moment, 1E+9 * slope, 1E-6 * std::fabs(moment));
  const HostRun hinge = Run_Host(Read_Text(kRunSeeds / "hinge_type12.inp"));
  const auto rows = Record_Numbers(hinge.plot, "Line 10(");
  // More than two rows are required, so that the loop tests nodes beyond the hinge at the head.
  // Field 7 is the yield flag, 1 at node 1 and 0 at the others.
  ASSERT_GT(rows.size(), 2u);
  for (std::size_t n = 0; n < rows.size(); ++n) {
    ASSERT_GT(rows[n].size(), 7u);
    EXPECT_EQ(rows[n][7], n == 0 ? 1.0 : 0.0) << "node " << n + 1;
  }
}

// README's command analyses the shipped example it names, and a misspelt
// option line it quotes changes nothing but is named on the standard error.
TEST(ReadmeDecks, TheQuotedRunsEndAsReadmeSays) {
  const std::string readme = Read_Text(kSource / "README.md");
  // A match holds iterators into the text it was made from, so readme must outlive m and must not
  // be changed while m is in use.
  const std::smatch m = [&] {
    std::smatch s;
    std::regex_search(readme, s, std::regex("build/tavro (examples/[a-z_]+\\.inp)"));
    return s;
  }();
  ASSERT_FALSE(m.empty());
  const HostRun example = Run_Host(Read_Text(kSource / m[1].str()));
  EXPECT_EQ(example.Result(), "Result 0: the analysis ended normally");
  // Ties the run below to the sentence in README; if that is reworded the test stops here.
  ASSERT_NE(readme.find("`Loading CYCLC` runs a static analysis"), std::string::npos);
  const HostRun cyclc = Run_Host(Replace(Annotated_Deck(), "Loading STATIC\n", "Loading CYCLC\n"));
  EXPECT_EQ(cyclc.Result(), "Result 0: the analysis ended normally");
  // The misspelt option is named on the terminal, yet the result is still 0 and the report speaks
  // of static loading: the line had no effect on the analysis.
  EXPECT_NE(cyclc.console.find("Loading CYCLC"), std::string::npos) << cyclc.console;
  EXPECT_NE(cyclc.report.find("Static Loading"), std::string::npos);
}

}  // namespace
}  // namespace tavro::e2e
