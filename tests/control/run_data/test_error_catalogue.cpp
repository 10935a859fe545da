// The error catalogue: code texts and statuses derived from the number, the
// blocks it writes, and an entry for every number the sources raise.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "control/end_of_run.h"
#include "control/run_data/error_catalogue.h"
#include "control/run_data/errors.h"
#include "control/run_data/run_data.h"
#include "report_io/report_io.h"
#include "control/run_fixture.h"

namespace tavro {
namespace {

using test::RunDir;

// The report and message file live in dir_, and the tests call Close() before reading either with
// Out() or Msg(). The fixture's Close_Run_Files() ends both files at once.
class CatalogueTest : public ::testing::Test {
 protected:
  // Also called by hand in the middle of a test to give a table row a fresh state. The exact file
  // comparisons need the run status cleared and both files empty at the start.
  void SetUp() override {
    Reset_To_Fresh_Process_State();
    ASSERT_TRUE(Report().Open(dir_.Path("out.txt").string()));
    ASSERT_TRUE(RunMsg().Open(dir_.Path("msg.txt").string()));
  }
  // Runs after tests that have already called Close(), so Close_Run_Files() has to accept a second
  // call with nothing left open.
  void TearDown() override { Close_Run_Files(); }
  void Close() { Close_Run_Files(); }
  std::string Out() { return dir_.Read("out.txt"); }
  std::string Msg() { return dir_.Read("msg.txt"); }
  RunDir dir_;
};

// Skips the blank lines a block may open with and returns the text up to the next line end:
// "\n\n**** A ****\n\nB" gives "**** A ****". Text that is empty or holds only line ends gives an
// empty string.
std::string First_Line(std::string_view text) {
  const std::size_t start = text.find_first_not_of('\n');
  if (start == std::string_view::npos) return {};
  // If no line end follows, find returns npos; npos - start is still larger than what is left, and
  // substr cuts the count at the end of the text.
  return std::string(text.substr(start, text.find('\n', start) - start));
}

// The code text is INP or RUN with the number in five digits: input error 12 has status 112 and
// code INP00012. The internal error keeps its whole status, 999, as its number.
TEST(ErrorCatalogue, CodeTextStatusAndFirstLineOfEachKind) {
  struct Case {
    int status;
    const char* code;
    const char* first_line;  // "" for a block written at the raise site
  };
  // The headings differ in their stars and words, and runtime error 45 opens with a sentence
  // instead of a numbered heading, so the expected lines are spelled out rather than built from
  // the number.
  const Case cases[] = {
      {Input_Error_Status(12), "INP00012", "**** Input Data Error No. 12 ****"},
      {Input_Error_Status(55), "INP00055", "**** Input Data Error No. 55 ****"},
      {Input_Error_Status(75), "INP00075", "**** Input Data Error No. 75 ****"},
      {Input_Error_Status(93), "INP00093", "**** Input Data Error No. 93 ****"},
      {Input_Error_Status(99), "INP00099", "***** Input Error No. 99 *****"},
      {Runtime_Error_Status(2), "RUN00002", "**** Runtime Error No. 2 ****"},
      {Runtime_Error_Status(6), "RUN00006", "**** Runtime Error No. 6 ****"},
      {Runtime_Error_Status(9), "RUN00009", "**** Runtime Error No. 9 ****"},
      {Runtime_Error_Status(45), "RUN00045",
       "A computational error occurred when computing the pile-head stiffness matrix"},
      {kInternalErrorStatus, "RUN00999", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.status);
    // Stops the test here if the entry is missing, before its code and block are asked for.
    ASSERT_NE(Find_Error(c.status), nullptr);
    EXPECT_EQ(Error_Code_Text(c.status), c.code);
    // No values are passed, since only the first line is compared and none of these first lines
    // takes a value.
    EXPECT_EQ(First_Line(Error_Block_Text(c.status, {})), c.first_line);
  }
  // 100 and 200 are the bare bases of the two ranges, that is, number 0 of each kind, and must not
  // resolve to an entry.
  EXPECT_EQ(Find_Error(100), nullptr);
  EXPECT_EQ(Find_Error(200), nullptr);
}

// A block's heading names the entry's own number, and every entry is unique
// and of a known kind, so a table row cannot drift from its number.
TEST(ErrorCatalogue, EntriesAreUniqueAndHeadingsNameTheirNumber) {
  // Keyed by status and variant together, because one status may have several wordings; only the
  // same pair twice is a duplicate.
  std::set<std::pair<int, int>> seen;
  // Captures the digits after "Error No", with the dot and the space before them optional. A space
  // must follow the number, as in "Error No. 81 *****", which yields 81.
  const std::regex heading(R"(Error No\.? ?(\d+)\.? )");
  for (const ErrorEntry& e : Error_Catalogue()) {
    SCOPED_TRACE(e.status);
    SCOPED_TRACE(e.variant);
    EXPECT_TRUE(seen.insert({e.status, e.variant}).second);
    // A variant other than 0 is allowed only beside a variant 0 of the same status, so a plain
    // lookup of that status succeeds.
    EXPECT_TRUE(e.variant == 0 || Find_Error(e.status, 0) != nullptr);
    // Both ends are open, so 100, 200 and 300 are refused; 999 is the one status allowed outside
    // the two ranges.
    EXPECT_TRUE((e.status > 100 && e.status < 200) || (e.status > 200 && e.status < 300) ||
                e.status == kInternalErrorStatus);
    EXPECT_FALSE(e.title.empty());
    // Checks both directions: an entry marked as written at the raise site has no text, and any
    // other entry has some.
    EXPECT_EQ(e.files == ErrorFiles::kAtRaiseSite, e.text.empty());
    std::smatch m;
    // The match results point into this string, so it has to be a named copy that outlives the
    // reading of m[1].
    const std::string text(e.text);
    // Text without a numbered heading, such as variant 2 of runtime error 45, is let through
    // unchecked.
    if (std::regex_search(text, m, heading)) {
      // The remainder strips the base of the range: status 156 must carry the heading number 56.
      EXPECT_EQ(std::stoi(m[1]), e.status % 100);
    }
  }
}

// A title names the error its block describes.
TEST(ErrorCatalogue, TitlesNameTheErrorOfTheirText) {
  // Guards against a title pasted from a neighbouring entry. The search is case-sensitive, so a
  // word must stand in the title and in the text in the same lower-case form.
  struct Case {
    int status;
    std::vector<const char*> words;  // in the title and in the text
  };
  const Case cases[] = {
      {Runtime_Error_Status(20), {"weak rock", "top", "bottom"}},
      {Runtime_Error_Status(23), {"cemented", "slope", "friction"}},
  };
  for (const Case& c : cases) {
    const ErrorEntry* e = Find_Error(c.status);
    // The title and text are read through this pointer below, so a missing entry has to end the
    // test here.
    ASSERT_NE(e, nullptr) << c.status;
    for (const char* w : c.words) {
      EXPECT_NE(e->title.find(w), std::string_view::npos) << c.status << " title: " << w;
      EXPECT_NE(e->text.find(w), std::string_view::npos) << c.status << " text: " << w;
    }
  }
}

// Compares the whole report, so the order counts: the block first with "12" and "less than 30" in
// place, then the line that records the code INP00081.
TEST_F(CatalogueTest, RaiseWritesTheBlockWithItsValuesThenRecords) {
  Raise_Input_Error(81, {"12", "less than 30"});
  EXPECT_EQ(RunState.ErrorStatus, 181);
  Close();
  EXPECT_EQ(Out(),
            "***** Input Data Error No. 81 *****\n\n"
            "Problem: Input value for iterations limit = 12 and is less than 30 iteractions\n"
            "Solution:  Correct input value to be between 30 and 1000 iterations.\n\n\n"
            "\n\nTavro ended prematurely due to input error number INP00081\n");
  // This entry writes to the report alone, so the message file stays empty.
  EXPECT_EQ(Msg(), "");
}

// Unlike number 81, this entry puts the same block in both files; the closing line with the code
// goes to the report only.
TEST_F(CatalogueTest, RaiseWritesBothFilesInTheEntrysOrder) {
  Raise_Input_Error(56);
  Close();
  const std::string block =
      "**** Input Data Error No. 56 ****\n\n"
      "Problem:  The number of pile increments is more than 500.\n\n"
      "Solution: Limit the number of pile increments to 500 or less.\n";
  EXPECT_EQ(Msg(), block);
  EXPECT_EQ(Out(), block + "\n\nTavro ended prematurely due to input error number INP00056\n");
}

// Each value lands at its own placeholder of the wording raised, in the files
// the entry names: per-file wordings, per-file values, variants, stderr.
TEST_F(CatalogueTest, RaisedBlocksPutEachValueInItsWordingAndFiles) {
  struct Case {
    int status;
    int variant;
    std::vector<std::string> values;
    const char* out;
    const char* msg;
    const char* stderr_text;
  };
  // Used only for input error 50 after the loop. The rows of the table are runtime errors, whose
  // reports end with the block itself.
  const std::string ended = "\n\nTavro ended prematurely due to input error number ";
  constexpr const char* kNothingHolds =
      "\n\n**** Runtime Error No. 11 ****\n\n"
      "Problem:  Solution failed because nothing holds the pile: no node has a soil\n"
      "          modulus above zero, and the pile-head condition leaves the pile head\n"
      "          free to deflect or to rotate, so the equations of the pile have no\n"
      "          solution. Tip shear and tip moment curves do not hold the pile: they\n"
      "          act only as loads from the previous iteration.\n\n"
      "Solution: Check the soil layers and their p-y curves along the pile, or\n"
      "          restrain the pile head.\n\n\n";
  // Where a value is given once per file, the two forms differ so that a swap shows: runtime error
  // 11 takes "1.0E-20" for the report and "1,0E-20" for the message file. Number 17 writes to
  // stderr and leaves both files empty.
  const Case cases[] = {
      {Runtime_Error_Status(45), 2, {"3", "7", "1.50", "2.25"},
       "\n\n\nA computational error occurred when computing the pile-head stiffness matrix\n\n"
       "Loading step = 3\nIteration Count = 7\n\nShear Force = 1.50\nMoment      = 2.25\n\n",
       "", ""},
      {Runtime_Error_Status(48), 1, {},
       "\n\n\n**** Runtime Error No. 48 ****\n\n"
       "The limit of 1000 iterations has been reached. Please increase the convergence\n"
       "tolerance in the Program Options and Settings and repeat the analysis.\n\n",
       "", ""},
      {Runtime_Error_Status(28), 2, {"12", "4"},
       "\n\n**** Runtime Error No. 28 ****\n\nAn error has occured during pushover analysis.\n"
       "Either top deflection or maximum change in deflection is not-a-number \n"
       "after iteration 12 for pushover analysis.\n\nThe pushover analysis step is 4\n",
       "", ""},
      {Runtime_Error_Status(11), 0, {"8", "1.0E-20", "1,0E-20"},
       "\n\n**** Runtime Error No. 11 ****\n\n"
       "Problem:  Solution failed due to small pivot value in Gauss solver.\n"
       "          Node number = 8\n          Pivot value = 1.0E-20\n\n"
       "Solution: This error usually occurs when a lateral bearing capacity failure occurs. \n"
       "          Reduce the load on the pile and repeat the analysis.\n"
       "          You may also consider increasing pile diameter or pile length.\n\n\n",
       "\n\n**** Runtime Error No. 11 ****\n\n"
       "Problem:  Solution failed due to small pivot value.\n"
       "          Node number = 8\n          Pivot value = 1,0E-20\n\n"
       "Solution: This error usually occurs when a lateral bearing capacity failure occurs. \n"
       "          Reduce the load on the pile and repeat the analysis.\n"
       "          You may also consider increasing pile diameter or pile length.\n\n\n",
       ""},
      // A pile that nothing holds: what was found, no pivot, in both files.
      {Runtime_Error_Status(11), 1, {},
       kNothingHolds,
       kNothingHolds,
       ""},
      {Runtime_Error_Status(47), 0, {},
       "\n\n**** Runtime Error No. 47 ****\n\n"
       "Problem: No computations for pile buckling were successful.\n"
       "         This may be due to either no pile-head loading being specified or \n"
       "         by specifi"  // the message's own wording, printed as one line
       "cation of pile-head loading that is too high to obtain \n"
       "         a solution.\n"
       "Solution: Please revise the input data for control of pile buckling analyses.\n\n",
       "", ""},
      {Runtime_Error_Status(17), 0, {"The name of the input file is blank."}, "", "",
       "**** Runtime Error No. 17 ****\n\nThe name of the input file is blank.\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.status);
    SCOPED_TRACE(c.variant);
    // The files of the previous row are closed before the reset and then opened again under the
    // same names, so each row is compared with its own output only.
    Close();
    Reset_To_Fresh_Process_State();
    ASSERT_TRUE(Report().Open(dir_.Path("out.txt").string()));
    ASSERT_TRUE(RunMsg().Open(dir_.Path("msg.txt").string()));
    // These views refer to the strings held in the table row, which outlives the call below.
    std::vector<std::string_view> v(c.values.begin(), c.values.end());
    // Pads the list to four with empty views, because the call indexes v[0] to v[3] even for rows
    // that give no values.
    v.resize(4);
    ::testing::internal::CaptureStderr();
    Raise_Error(c.status, {v[0], v[1], v[2], v[3]}, c.variant);
    // Ends the capture begun just before the raise, so the text holds only what this row wrote,
    // and the next row can start a capture of its own.
    const std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(RunState.ErrorStatus, c.status);
    Close();
    EXPECT_EQ(Out(), c.out);
    EXPECT_EQ(Msg(), c.msg);
    EXPECT_EQ(err, c.stderr_text);
  }
  // An input error's wordings differ per file in its last line; the record
  // line follows the report's block.
  Close();
  Reset_To_Fresh_Process_State();
  ASSERT_TRUE(Report().Open(dir_.Path("out.txt").string()));
  ASSERT_TRUE(RunMsg().Open(dir_.Path("msg.txt").string()));
  // The third value belongs to the report and the fourth to the message file. Their spellings
  // differ so that the comparisons below can tell which one landed where.
  Raise_Input_Error(50, {"moment", "3", "rotationn", "rotation"});
  Close();
  // The part both files share; it stops just before the last line, where the wordings part.
  const std::string head =
      "**** Input Data Error No. 50 ****\n\n"
      "Problem:   The input data for moment resistance at the pile tip appears to be in \n"
      "           error at point 3.\n\n"
      "Solution:  Check that the first point is (0,0) and that the x-values sucessively \n";
  EXPECT_EQ(Out(), head + "           increase in rotationn and magnitude.\n" + ended + "INP00050\n");
  EXPECT_EQ(Msg(), head + "           increase in rotation and magnitude.\n");
}

// Values put in per file, a variant's added paragraph, a listing given as one
// value, and the kinds that set the status alone or record nothing.
TEST_F(CatalogueTest, BlocksByVariantValuesAndKind) {
  struct Case {
    int status, variant;
    // Rows may list fewer than four values; the remaining pointers are then null and are turned
    // into empty strings at the call.
    const char* v[4];
    const char* report;  // a part of the report
    const char* msg;     // a part of the message file
    bool ended;          // the "ended prematurely" line follows
    int recorded;        // the run status afterwards
  };
  // Status 104 gets its unit with a full stop for the report and without one for the message file.
  // Status 163 takes a whole listing as one value, and an empty listing must leave no stray line.
  // Statuses 182 and 184 are recorded without the closing line, and 123 writes its blocks but
  // leaves the run status at 0.
  const Case cases[] = {
      {104, 0, {"12.500", " feet.", " feet"}, "pile station depth is 12.500 feet.\nThis depth",
       "pile station depth is 12.500 feet\nThis depth", true, 104},
      {104, 0, {}, "pile station depth is \nThis depth", "pile station depth is \nThis depth",
       true, 104},
      {102, 1, {"3", "32.00", "30.00"},
       "friction.\n\nIn this case, for layer 3 the ground slope angle is 32.00 degrees \n"
       "and is greater than the friction angle of 30.00 degrees. \n\nThe friction",
       "for layer 3 the ground slope angle is 32.00 degrees", true, 102},
      {163, 0, {"0.000", "in", "1", "       0.0       0.02\n      10.0       0.02\n"},
       "----------   ----------\n       0.0       0.02\n      10.0       0.02\n\n\n\nTavro",
       "at depth = 0.000 in\n", true, 163},
      {163, 0, {"0.000", "in", "1", ""}, "----------   ----------\n\n\n\nTavro",
       "at depth = 0.000 in\n", true, 163},
      {182, 0, {}, "Intact Rock Modulus and Rock Mass", "Intact Rock Modulus, and Rock Mass",
       false, 182},
      {184, 0, {"2", "5.000 in", "5.000 in", "5.000 in"},
       "Bottom depth of layer      = ,5.000 in\n\nPlease revise", "zero for layer 2.\n", false,
       184},
      {123, 0, {"2", "-5.000", "10.000", "in"},
       "generated p-y curve is -5.000 in\nThis depth", "surface is 10.000 in below", false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.status);
    SCOPED_TRACE(c.report);
    Close();
    // Reuses the fixture's set-up so that the row starts with status 0 and newly opened files;
    // without it the 0 expected for status 123 would meet the 184 of the row before.
    SetUp();
    // A string view must not be built from a null pointer, hence the choice of "" for each value a
    // row leaves out.
    Raise_Error(c.status, {c.v[0] ? c.v[0] : "", c.v[1] ? c.v[1] : "", c.v[2] ? c.v[2] : "",
                           c.v[3] ? c.v[3] : ""},
                c.variant);
    EXPECT_EQ(RunState.ErrorStatus, c.recorded);
    Close();
    const std::string out = Out(), msg = Msg();
    EXPECT_NE(out.find(c.report), std::string::npos) << out;
    EXPECT_NE(msg.find(c.msg), std::string::npos) << msg;
    // Compares presence with the flag, so rows marked false also prove that the line is absent.
    EXPECT_EQ(out.find("ended prematurely") != std::string::npos, c.ended);
    EXPECT_EQ(msg.find("ended prematurely"), std::string::npos);
  }
}

// The catalogue holds no text for the internal error, since the code that raises it writes its own
// block. Raising it here therefore sets the status and leaves both files empty.
TEST_F(CatalogueTest, ErrorsWrittenAtTheRaiseSiteOnlyRecord) {
  Raise_Error(kInternalErrorStatus);
  EXPECT_EQ(RunState.ErrorStatus, kInternalErrorStatus);
  Close();
  EXPECT_EQ(Out(), "");
  EXPECT_EQ(Msg(), "");
}

// Number 82 does have a block, which Raise_Error writes in the table above; raised silently, the
// same status must leave the report empty.
TEST_F(CatalogueTest, SilentErrorSetsTheStatusWithoutAnyLine) {
  Raise_Silent_Error(Input_Error_Status(82));
  EXPECT_EQ(RunState.ErrorStatus, 182);
  Close();
  EXPECT_EQ(Out(), "");
}

// An unknown number must still stop the run, so it is turned into status 999 instead of being
// recorded as given or ignored. This holds for the normal and the silent form.
TEST_F(CatalogueTest, NumberWithoutEntryEndsAsInternalError) {
  for (int status : {Input_Error_Status(7), Runtime_Error_Status(99)}) {
    RunState.ErrorStatus = 0;
    Raise_Error(status);
    EXPECT_EQ(RunState.ErrorStatus, kInternalErrorStatus) << status;
    // Cleared between the two raises, or the 999 left by the first would let the second check pass
    // by itself.
    RunState.ErrorStatus = 0;
    Raise_Silent_Error(status);
    EXPECT_EQ(RunState.ErrorStatus, kInternalErrorStatus) << status;
  }
  RunState.ErrorStatus = 0;
  // Number 56 exists but its variant 7 does not; the lookup must not fall back to variant 0.
  Raise_Input_Error(56, {}, 7);
  EXPECT_EQ(RunState.ErrorStatus, kInternalErrorStatus);
  Close();
  // The message names the full status, not the number passed in: input error 7 is reported as 107.
  EXPECT_NE(Msg().find("error status 107 has no catalogue entry"), std::string::npos);
  EXPECT_NE(Msg().find("error status 156 variant 7 has no catalogue entry"), std::string::npos);
}

// The argument becomes the start of the sentence in the block. Both files get the same text, and
// no "ended prematurely" line follows.
TEST_F(CatalogueTest, NotBuiltServiceEndsAsInternalErrorInTheOneForm) {
  Raise_Not_Built("p-y criterion HyLiqSnd");
  EXPECT_EQ(RunState.ErrorStatus, kInternalErrorStatus);
  Close();
  const std::string block =
      "\n\n**** Internal Error ****\n\np-y criterion HyLiqSnd is not available in this build.\n\n";
  EXPECT_EQ(Out(), block);
  EXPECT_EQ(Msg(), block);
}

// ---- Every number raised in the sources has its entry ------------------------

// The calls that take an error number as an argument: the catalogue's and the
// registry's forms, and the local helpers that pass a number on to them.
struct RaiseForm {
  const char* name;
  int argument;  // 0-based position of the number
  int base;      // status = base + number
  int span;      // numbers raised from one argument: number .. number + span
};
// Forms with base 0 take a full status; the others take a number within the input (100) or runtime
// (200) range. Thrust_Within has two rows because it takes two numbers. A new helper that passes a
// number on needs a row here, or the literals given to it are not scanned.
constexpr RaiseForm kRaiseForms[] = {
    {"Raise_Input_Error", 0, 100, 0},   {"Raise_Runtime_Error", 0, 200, 0},
    {"Raise_Error", 0, 0, 0},           {"Raise_Silent_Error", 0, 0, 0},
    {"Input_Error_Status", 0, 100, 0},  {"Runtime_Error_Status", 0, 200, 0},
    {"Value_Error", 0, 100, 0},
    {"Layer_Point_Value", 3, 100, 1},   {"Area_Error", 0, 200, 0},
    {"Thrust_Error", 0, 200, 0},        {"Modulus_Not_A_Number", 1, 0, 0},
    {"Thrust_Within", 4, 200, 0},       {"Thrust_Within", 5, 200, 0},
};

// The arguments of the call whose '(' is at open, split at top-level commas.
std::vector<std::string> Arguments(const std::string& src, std::size_t open) {
  // Starts with one empty argument so that args.back() is valid from the first character; a call
  // with empty brackets thus yields one empty string, not an empty list.
  std::vector<std::string> args(1);
  int depth = 0;
  for (std::size_t i = open + 1; i < src.size(); ++i) {
    const char c = src[i];
    // Braces and square brackets count as well, so the commas of a value list such as {"12", "in"}
    // do not split the argument.
    if (c == '(' || c == '{' || c == '[') ++depth;
    if (c == ')' || c == '}' || c == ']') {
      // A closing bracket at depth 0 is the call's own. For f(a, g(b, c), 45) the result is "a", "
      // g(b, c)" and " 45".
      if (depth == 0) return args;
      --depth;
    }
    // Copies a string literal in one piece, so commas and brackets inside its text neither split
    // the argument nor change the depth.
    if (c == '"') {
      const std::size_t end = src.find('"', i + 1);
      args.back() += src.substr(i, end - i + 1);
      i = end;
      continue;
    }
    if (c == ',' && depth == 0) {
      args.emplace_back();
      continue;
    }
    args.back() += c;
  }
  // Reached only if the text ends before the call is closed; what was gathered so far is returned.
  return args;
}

// The literal numbers an argument can take: a literal, or both arms of a
// choice between literals; none for a variable.
std::vector<int> Literal_Numbers(const std::string& arg) {
  static const std::regex literal(R"(^\s*(\d+)\s*$)");
  static const std::regex choice(R"(\?\s*(\d+)\s*:\s*(\d+)\s*$)");
  std::smatch m;
  // The named constant is already a full status, which fits the forms with base 0.
  if (arg.find("kInternalErrorStatus") != std::string::npos) return {kInternalErrorStatus};
  if (std::regex_match(arg, m, literal)) return {std::stoi(m[1])};
  // Takes both arms, since either may be raised: "top ? 20 : 21" gives 20 and 21.
  if (std::regex_search(arg, m, choice)) return {std::stoi(m[1]), std::stoi(m[2])};
  // A variable or a nested call gives nothing here. In Raise_Error(Input_Error_Status(12)) the
  // number is found through the row of the inner form instead.
  return {};
}

struct Raise {
  // File, form and argument text, kept only to point a failed check at the place of the raise.
  std::string where;
  int status;
};

// Every source and header under src/, as its file name and its text.
std::vector<std::pair<std::string, std::string>> Source_Files() {
  std::vector<std::pair<std::string, std::string>> files;
  const std::filesystem::path root = std::filesystem::path(TAVRO_SOURCE_DIR) / "src";
  for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
    const std::string ext = entry.path().extension().string();
    if (ext != ".cpp" && ext != ".h") continue;
    std::ifstream in(entry.path());
    std::stringstream ss;
    ss << in.rdbuf();
    // Only the file name is kept, without its directory; the heading test below compares and skips
    // files by this name.
    files.emplace_back(entry.path().filename().string(), ss.str());
  }
  return files;
}

std::vector<Raise> Raises_In_Sources() {
  std::vector<Raise> raises;
  for (const auto& [name, src] : Source_Files()) {
    for (const RaiseForm& form : kRaiseForms) {
      // The word boundary keeps a form from matching the tail of a longer name, because an
      // underscore counts as a word character. Declarations match too, but their parameters are
      // not literals and add no numbers.
      const std::regex call("\\b" + std::string(form.name) + "\\s*\\(");
      for (auto it = std::sregex_iterator(src.begin(), src.end(), call);
           it != std::sregex_iterator(); ++it) {
        // The match ends with the opening bracket, so its last character is the position
        // Arguments() expects.
        const std::size_t open = static_cast<std::size_t>(it->position() + it->length() - 1);
        const std::vector<std::string> args = Arguments(src, open);
        // A call with too few arguments for this form has no number at that position, and indexing
        // it would run past the list.
        if (static_cast<int>(args.size()) <= form.argument) continue;
        const std::string where = name + " " + form.name + "(" +
                                  args[static_cast<std::size_t>(form.argument)] + ")";
        for (int n : Literal_Numbers(args[static_cast<std::size_t>(form.argument)])) {
          // Layer_Point_Value has span 1, so a literal 70 there stands for two statuses, 170 and
          // 171; the other forms have span 0 and add one.
          for (int k = 0; k <= form.span; ++k) raises.push_back({where, form.base + n + k});
        }
      }
    }
    // The friction-angle errors of the layering correction are table rows.
    static const std::regex friction(R"(FrictionError\s+\w+\s*=\s*\{\s*(\d+))");
    for (auto it = std::sregex_iterator(src.begin(), src.end(), friction);
         it != std::sregex_iterator(); ++it) {
      // The first number inside the braces is an input error number, so 100 is added to reach its
      // status.
      raises.push_back({name + " FrictionError",
                        100 + std::stoi((*it)[1])});
    }
  }
  return raises;
}

TEST(ErrorCatalogue, EveryNumberRaisedInTheSourcesHasItsEntry) {
  const std::vector<Raise> raises = Raises_In_Sources();
  std::set<int> statuses;
  for (const Raise& r : raises) {
    statuses.insert(r.status);
    EXPECT_NE(Find_Error(r.status), nullptr) << r.where << " raises status " << r.status;
  }
  // The scan sees the raise forms at all: a few numbers raised in known places.
  for (int known : {101, 155, 171, 184, 193, 199, 202, 209, 216, 232, 237, 245, 250, 999}) {
    // With an empty scan the loop above would pass without checking anything. These statuses fail
    // the test if a changed pattern or a renamed helper stops the scan from finding them.
    EXPECT_TRUE(statuses.count(known)) << "the scan missed status " << known;
  }
}

// A numbered error's block is the catalogue's: no other source writes an
// error heading, but for the two kept at their sites, runtime error 10 (a
// case without a solution, which ends the case, not the run) and the
// report's block of Input Data Error 25 written after its record.
TEST(ErrorCatalogue, ErrorHeadingsAreWrittenOnlyByTheCatalogue) {
  const std::regex heading(R"((Input Data|Runtime) Error No\.? ?(\d+))");
  std::set<std::string> found;
  for (const auto& [name, src] : Source_Files()) {
    // The catalogue's own files are left out, being the place where the headings belong.
    if (name == "error_catalogue.cpp" || name == "error_catalogue.h") continue;
    for (auto it = std::sregex_iterator(src.begin(), src.end(), heading);
         it != std::sregex_iterator(); ++it) {
      // A set, so the same heading repeated within one file counts once and the order in which the
      // directory is walked does not matter.
      found.insert(name + ": " + (*it)[0].str());
    }
  }
  const std::set<std::string> kept = {
      "unsolved_ends.cpp: Runtime Error No. 10",
      "errors.cpp: Input Data Error No. 25",
  };
  // Equality works both ways: a heading added in another source fails, and so does a kept one that
  // disappears or moves to another file, which means this list has to be updated with it.
  EXPECT_EQ(found, kept);
}

}  // namespace
}  // namespace tavro
