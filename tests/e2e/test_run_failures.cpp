// Runs through the host program that must not end "normally": misspelt Units
// lines, option blocks a full analysis needs, outputs that cannot be written,
// an output that is the input under another name, soil layers whose bottom is
// not below their top or that leave a gap, steel without yield stress, and
// thrusts past the buckling load of the pile; and decks whose options are
// written in another case or leave out the Units or ComputeEIOnly line.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <utility>

namespace fs = std::filesystem;

namespace {

const fs::path kBuild = TAVRO_BUILD_DIR;
const fs::path kSource = TAVRO_SOURCE_DIR;

std::string Read(const fs::path& p) {
  std::ifstream f(p, std::ios::binary);
  std::stringstream ss;
  ss << f.rdbuf();
  return ss.str();
}

bool Has(const std::string& text, const std::string& what) {
  return text.find(what) != std::string::npos;
}

struct RunResult {
  int status = -1;
  std::string console;  // standard output and error of the host
  std::string report, msg;
};

class RunFailureTest : public ::testing::Test {
 protected:
  void SetUp() override {
    char tmpl[] = "/tmp/tavro-fail-XXXXXX";
    dir_ = mkdtemp(tmpl);
    deck_ = Read(kSource / "examples" / "elastic_pile_soft_clay_us.inp");
  }
  void TearDown() override {
    std::error_code ec;
    fs::remove_all(dir_, ec);
  }
  // The shipped US example with one piece of it replaced.
  std::string Deck(const std::string& from, const std::string& to) const {
    std::string d = deck_;
    const std::size_t at = d.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos) d.replace(at, from.size(), to);
    return d;
  }
  RunResult Tavro(const std::string& deck, const std::string& name = "pile") {
    std::ofstream(dir_ / (name + ".inp"), std::ios::binary) << deck;
    RunResult r;
    const std::string cmd = "cd '" + dir_.string() + "' && '" + (kBuild / "tavro").string() +
                            "' " + name + ".inp 2>&1";
    std::FILE* p = popen(cmd.c_str(), "r");
    if (p == nullptr) return r;
    char buf[4096];
    std::size_t n = 0;
    while ((n = std::fread(buf, 1, sizeof buf, p)) > 0) r.console.append(buf, n);
    const int raw = pclose(p);
    r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    std::error_code ec;
    if (fs::is_regular_file(dir_ / (name + ".out"), ec)) r.report = Read(dir_ / (name + ".out"));
    if (fs::is_regular_file(dir_ / (name + ".msg"), ec)) r.msg = Read(dir_ / (name + ".msg"));
    return r;
  }
  // The host run with every file it writes limited to `bytes`, as on a disk
  // that fills up: a write past the limit fails (EFBIG) and the run goes on.
  RunResult Tavro_On_A_Small_Disk(const std::string& deck, rlim_t bytes) {
    std::ofstream(dir_ / "pile.inp", std::ios::binary) << deck;
    RunResult r;
    int out[2];
    if (pipe(out) != 0) return r;
    const pid_t pid = fork();
    if (pid < 0) return r;
    if (pid == 0) {
      dup2(out[1], STDOUT_FILENO);
      dup2(out[1], STDERR_FILENO);
      close(out[0]);
      std::signal(SIGXFSZ, SIG_IGN);
      const rlimit limit{bytes, bytes};
      if (setrlimit(RLIMIT_FSIZE, &limit) != 0 || chdir(dir_.c_str()) != 0) _exit(97);
      execl((kBuild / "tavro").c_str(), "tavro", "pile.inp", static_cast<char*>(nullptr));
      _exit(98);
    }
    close(out[1]);
    char buf[4096];
    ssize_t n = 0;
    while ((n = read(out[0], buf, sizeof buf)) > 0) r.console.append(buf, static_cast<std::size_t>(n));
    close(out[0]);
    int raw = 0;
    waitpid(pid, &raw, 0);
    r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    r.report = Read(dir_ / "pile.out");
    r.msg = Read(dir_ / "pile.msg");
    return r;
  }
  static void Expect_No_Normal_End(const RunResult& r) {
    EXPECT_NE(r.status, 0) << r.console;
    EXPECT_FALSE(Has(r.console, "ended normally")) << r.console;
    EXPECT_FALSE(Has(r.report, "The analysis ended normally")) << r.report;
    EXPECT_FALSE(Has(r.msg, "The analysis ended normally")) << r.msg;
  }
  // A shipped example with one piece of it replaced.
  static std::string Example(const char* name, const std::string& from, const std::string& to) {
    std::string d = Read(kSource / "examples" / name);
    const std::size_t at = d.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos) d.replace(at, from.size(), to);
    return d;
  }
  fs::path dir_;
  std::string deck_;
};

// The text without its clock lines (date and time, run times).
std::string Without_Clock(const std::string& text) {
  std::istringstream in(text);
  std::string line, out;
  while (std::getline(in, line)) {
    if (Has(line, "Time:") || Has(line, "untime")) continue;
    out += line + "\n";
  }
  return out;
}

// The pile-head deflection of the summary, or NaN when the report has none.
double Head_Deflection(const std::string& report) {
  const std::string label = "Pile-head deflection             =";
  const std::size_t at = report.find(label);
  if (at == std::string::npos) return std::nan("");
  return std::strtod(report.c_str() + at + label.size(), nullptr);
}

// ---- Units lines ------------------------------------------------------------

TEST_F(RunFailureTest, AUnitsLineOtherThanUSCSOrSIIsAnInputError) {
  for (const char* line : {"Units US", "Units", "Units usc", "Units SI units", "Units  USCS"}) {
    SCOPED_TRACE(line);
    const RunResult r = Tavro(Deck("Units USCS\n", std::string(line) + "\n"));
    Expect_No_Normal_End(r);
    EXPECT_TRUE(Has(r.console, "Result 193")) << r.console;
    EXPECT_TRUE(Has(r.msg, "**** Input Data Error No. 93 ****")) << r.msg;
  }
}

TEST_F(RunFailureTest, UnitsLinesWithTabsOrLeadingBlanksAreRead) {
  for (const char* line : {"Units\tUSCS", "  Units USCS", "\tUnits USCS"}) {
    SCOPED_TRACE(line);
    const RunResult r = Tavro(Deck("Units USCS\n", std::string(line) + "\n"));
    EXPECT_EQ(r.status, 0) << r.console;
    EXPECT_NEAR(Head_Deflection(r.report), 0.8317, 1e-3);
  }
}

TEST_F(RunFailureTest, WithoutAUnitsLineTheRunSaysItUsesGenericUnits) {
  const RunResult r = Tavro(Deck("Units USCS\n", ""));
  EXPECT_FALSE(Has(r.msg, "Input Data Error")) << r.msg;
  EXPECT_TRUE(Has(r.msg, "No Units line was given")) << r.msg;
  EXPECT_TRUE(Has(r.msg, "no unit conversion is made")) << r.msg;
  // Generic labels, not blank ones: the pile length in L, the modulus in F/L2.
  EXPECT_TRUE(Has(r.report, "Total length of pile                                =       60.000 L"))
      << r.report;
  EXPECT_TRUE(Has(r.report, "=     3600000. F/L2")) << r.report;
}

TEST_F(RunFailureTest, TheUnitsKeywordIsReadInAnyCase) {
  for (const char* line : {"Units USCS", "UNITS USCS", "units USCS", "units uscs"}) {
    SCOPED_TRACE(line);
    const RunResult r = Tavro(Deck("Units USCS\n", std::string(line) + "\n"));
    EXPECT_EQ(r.status, 0) << r.console;
    EXPECT_TRUE(Has(r.report, " - US Customary System Units (pounds, feet, inches)")) << r.report;
    EXPECT_NEAR(Head_Deflection(r.report), 0.8317, 1e-3);
  }
  const RunResult si =
      Tavro(Example("elastic_pile_soft_clay_si.inp", "Units SI\n", "units SI\n"));
  EXPECT_EQ(si.status, 0) << si.console;
  EXPECT_TRUE(Has(si.report, " - International System Units")) << si.report;
  EXPECT_TRUE(Has(si.report, "Pile-head deflection             = ")) << si.report;
  EXPECT_TRUE(Has(si.report, " meters\n")) << si.report;
}

TEST_F(RunFailureTest, AnOptionLineBeginningWithUnitIsAnInputErrorNamingIt) {
  for (const char* line : {"Unit USCS", "UNIT SI", "UnitsUSCS"}) {
    SCOPED_TRACE(line);
    const RunResult r = Tavro(Deck("Units USCS\n", std::string(line) + "\n"));
    Expect_No_Normal_End(r);
    EXPECT_TRUE(Has(r.console, "Result 193")) << r.console;
    EXPECT_TRUE(Has(r.msg, "**** Input Data Error No. 93 ****")) << r.msg;
    EXPECT_TRUE(Has(r.msg, "Section \"OPTIONS\": the value \"" + std::string(line) + "\"")) << r.msg;
  }
  // Other unrecognised lines stay notes.
  const RunResult r = Tavro(Deck("UseLRFD NO\n", "UseLRFD NO\nUse Nothing YES\n"));
  EXPECT_EQ(r.status, 0) << r.console;
  EXPECT_TRUE(Has(r.msg, "Option line not recognised: Use Nothing YES")) << r.msg;
}

// Without a Units line every unit of the results is F or L: the load-case
// summary, the pile-head conditions, the definitions and labels of the
// summary table and the largest deflection.
TEST_F(RunFailureTest, AGenericDeckReportsItsResultsInFAndL) {
  const RunResult r = Tavro(Deck("Units USCS\n", ""));
  EXPECT_EQ(r.status, 0) << r.console;
  for (const char* line : {
           "Engineering Units Used for Data Input and Computations:\n"
           " - Generic units (no Units line): no unit conversion is made;\n"
           "   forces are in F and lengths in L\n",
           "Shear force at pile head                               =    20000.000 F\n"
           "Applied moment at pile head                            =        0.000 F-L\n",
           "Pile-head deflection             =     0.00070877 L\n"
           "Computed slope at pile head      =    -0.00004869 radians\n"
           "Maximum bending moment           =        143286. F-L\n"
           "Maximum shear force              =         20000. F\n"
           "Depth of maximum bending moment  =    13.80000000 L below pile head\n",
           "Load Type 1: Load 1 = Shear, V, F, and Load 2 = Moment, M, F-L\n",
           "Load Type 4: Load 1 = Top Deflection, y, L, and Load 2 = Moment, M, F-L\n",
           "\n  1  V, F      20000.   M, F-L         0.00 ",
           "Maximum pile-head deflection = 0.0007087729 L\n"}) {
    EXPECT_TRUE(Has(r.report, line)) << line << "\n" << r.report;
  }
}

// Without a ComputeEIOnly line the run is the full analysis of "ComputeEIOnly
// NO": a steel pipe at 150 kips has no solution either way (the nonlinear
// bending stiffness is computed), and the buckling report gives no "Inf%".
TEST_F(RunFailureTest, WithoutAComputeEIOnlyLineTheRunIsAFullAnalysis) {
  struct Row {
    const char* example;
    const char* load;
    const char* result;
  };
  for (const Row& row : {Row{"steel_pipe_soft_clay_us.inp", "1 1 20000 0", "Result -500"},
                         Row{"steel_pipe_buckling_length_us.inp", "\n20000\n", "Result 247"}}) {
    SCOPED_TRACE(row.example);
    const std::string heavier = row.load == std::string("\n20000\n") ? "\n150000\n" : "1 1 150000 0";
    const std::string with_line = Example(row.example, row.load, heavier);
    std::string without_line = with_line;
    without_line.erase(without_line.find("ComputeEIOnly NO\n"), 17);
    const RunResult a = Tavro(with_line);
    const RunResult b = Tavro(without_line);
    EXPECT_TRUE(Has(a.console, row.result)) << a.console;
    EXPECT_EQ(a.console, b.console);
    EXPECT_EQ(Without_Clock(a.report), Without_Clock(b.report));
    EXPECT_FALSE(std::regex_search(b.report, std::regex("\\bInf\\b|NaN"))) << b.report;
  }
}

// An OPTIONS section without its IterationsLimit or MaxDeflectionLimit block
// is refused as the value 0 is; without its NumberPileIncrements block the
// refusal names the line and its range (it named no line and a range of 1 to
// 500); bending properties only need none of them.
TEST_F(RunFailureTest, AFullAnalysisWithoutItsLimitBlocksIsAnInputError) {
  struct Row {
    const char* block;
    const char* result;
    const char* heading;
  };
  for (const Row& row : {Row{"IterationsLimit\n100\n", "Result 181", "Input Data Error No. 81"},
                         Row{"MaxDeflectionLimit\n100\n", "Result 175", "Input Data Error No. 75"},
                         Row{"NumberPileIncrements\n100\n", "Result 193",
                             "Section \"OPTIONS\": the value (none) is not allowed for the number "
                             "of pile increments, the value line of NumberPileIncrements "
                             "(required, 40 to 500; the line is missing)."}}) {
    SCOPED_TRACE(row.block);
    const RunResult r = Tavro(Deck(row.block, ""));
    Expect_No_Normal_End(r);
    EXPECT_TRUE(Has(r.console, row.result)) << r.console;
    EXPECT_TRUE(Has(r.report, row.heading)) << r.report;
  }
  const RunResult r = Tavro(Read(kSource / "examples" / "bending_properties_only_us.inp"));
  EXPECT_EQ(r.status, 0) << r.console;
}

TEST_F(RunFailureTest, AByteOrderMarkBeforeTheSignatureIsSkipped) {
  const RunResult r = Tavro("\xEF\xBB\xBF" + deck_);
  EXPECT_EQ(r.status, 0) << r.console;
  EXPECT_NEAR(Head_Deflection(r.report), 0.8317, 1e-3);
}

// ---- Outputs that cannot be written ------------------------------------------

TEST_F(RunFailureTest, AnOutputThatCannotBeWrittenIsARuntimeError) {
  struct Row {
    const char* extension;
    int error;
    const char* role;
  };
  for (const Row& row : {Row{".out", 4, "output report file"}, Row{".plt", 5, "plot output file"},
                         Row{".msg", 6, "runtime message file"}}) {
    SCOPED_TRACE(row.extension);
    for (const char* e : {".out", ".plt", ".msg"}) fs::remove(dir_ / (std::string("pile") + e));
    fs::create_symlink("/dev/full", dir_ / (std::string("pile") + row.extension));
    const RunResult r = Tavro(deck_);
    Expect_No_Normal_End(r);
    const std::string n = std::to_string(row.error);
    EXPECT_TRUE(Has(r.console, "Result 20" + n + ": runtime error " + n)) << r.console;
    // The reason, and the host's line naming the file, on the standard error stream.
    const std::string file = (dir_ / (std::string("pile") + row.extension)).string();
    EXPECT_TRUE(Has(r.console, std::string("The ") + row.role + " " + file +
                                   " could not be written: No space left on device."))
        << r.console;
    EXPECT_TRUE(Has(r.console, "tavro: " + file + " could not be opened or written")) << r.console;
    if (row.error != 6) {
      EXPECT_TRUE(Has(r.msg, "**** Runtime Error No. " + n + " ****")) << r.msg;
      EXPECT_TRUE(Has(r.msg, "The analysis ended due to runtime error No. " + n + ".")) << r.msg;
    }
    fs::remove(dir_ / (std::string("pile") + row.extension));
  }
}

// A disk that fills up fails every output larger than what is left: each is
// named, not only the first, and the file that still works says so too.
TEST_F(RunFailureTest, EveryOutputThatCouldNotBeWrittenInFullIsNamed) {
  struct Row {
    rlim_t bytes;
    const char* failed;  // the extensions of the outputs that fail
  };
  // The report is about 24 kB, the plot file 90 kB and the message file 4 kB.
  for (const Row& row : {Row{10000, "out plt"}, Row{1000, "out plt msg"}}) {
    SCOPED_TRACE(row.bytes);
    const RunResult r = Tavro_On_A_Small_Disk(deck_, row.bytes);
    Expect_No_Normal_End(r);
    EXPECT_TRUE(Has(r.console, "Result 204: runtime error 4")) << r.console;
    const std::string failed = row.failed;
    const std::pair<const char*, const char*> outputs[] = {
        {"out", "output report file"}, {"plt", "plot output file"}, {"msg", "runtime message file"}};
    for (const auto& [extension, role] : outputs) {
      const std::string line = std::string("The ") + role + " " + (dir_ / "pile.").string() +
                               extension + " could not be written: File too large.";
      EXPECT_EQ(Has(r.console, line), Has(failed, extension)) << extension << "\n" << r.console;
      if (!Has(failed, "msg")) {
        EXPECT_EQ(Has(r.msg, line), Has(failed, extension)) << r.msg;
      }
    }
  }
}

TEST_F(RunFailureTest, AnOutputThatCannotBeOpenedNamesTheReason) {
  fs::create_directory(dir_ / "pile.out");
  const RunResult r = Tavro(deck_);
  Expect_No_Normal_End(r);
  EXPECT_TRUE(Has(r.msg, "The name of the output report file is corrupted.")) << r.msg;
  EXPECT_TRUE(Has(r.msg, "The output report file " + (dir_ / "pile.out").string() +
                             " could not be opened: Is a directory."))
      << r.msg;
}

TEST_F(RunFailureTest, AnOutputThatIsAHardLinkToTheInputIsRefused) {
  std::ofstream(dir_ / "pile.inp", std::ios::binary) << deck_;
  fs::create_hard_link(dir_ / "pile.inp", dir_ / "pile.out");
  const RunResult r = Tavro(deck_);
  Expect_No_Normal_End(r);
  EXPECT_TRUE(Has(r.console, "Result 217")) << r.console;
  EXPECT_EQ(Read(dir_ / "pile.inp"), deck_) << "the input was overwritten";
}

// ---- Soil layers whose bottom is not below their top ---------------------------

TEST_F(RunFailureTest, ALayerEndingAtOrAboveItsTopIsAnInputError) {
  const std::string clay = "50 400 0.02\n50 1000 0.02\n";
  for (const std::string& layers :
       {"3\n1 0 20\n" + clay + "1 20 10\n" + clay + "1 10 70\n" + clay,
        "2\n1 0 55\n" + clay + "1 55 1e-308\n" + clay}) {
    SCOPED_TRACE(layers);
    const RunResult r = Tavro(Deck("1\n1 0 70\n" + clay, layers));
    Expect_No_Normal_End(r);
    EXPECT_TRUE(Has(r.console, "Result 193")) << r.console;
    EXPECT_TRUE(Has(r.msg, "**** Input Data Error No. 93 ****")) << r.msg;
    EXPECT_TRUE(Has(r.msg, "layer 2")) << r.msg;
  }
}

// Property points keep the depths as read: a gap or an overlap between two
// layers would leave depths on no layer.
TEST_F(RunFailureTest, AGapOrOverlapBetweenLayersIsAnInputErrorNamingThem) {
  const std::string clay = "50 400 0.02\n50 1000 0.02\n";
  for (const char* second_top : {"15", "8"}) {
    SCOPED_TRACE(second_top);
    const RunResult r = Tavro(
        Deck("1\n1 0 70\n" + clay, "2\n1 0 10\n" + clay + "1 " + second_top + " 70\n" + clay));
    Expect_No_Normal_End(r);
    EXPECT_TRUE(Has(r.console, "Result 193")) << r.console;
    EXPECT_TRUE(Has(r.msg, "Section \"SOIL LAYERS\": the value " + std::string(second_top) +
                               " is not allowed for the top depth of layer 2 (it must equal 10, "
                               "the bottom of layer 1"))
        << r.msg;
  }
}

TEST_F(RunFailureTest, ASteelSectionWithoutYieldStressIsAnInputErrorNamingIt) {
  for (const char* fy : {"0", "-50000"}) {
    SCOPED_TRACE(fy);
    const RunResult r =
        Tavro(Example("steel_pipe_soft_clay_us.inp", "\n50000\n", "\n" + std::string(fy) + "\n"));
    Expect_No_Normal_End(r);
    EXPECT_TRUE(Has(r.console, "Result 193")) << r.console;
    EXPECT_TRUE(Has(r.msg, "Section \"SECTIONS, section 1\": the value " + std::string(fy) +
                               " is not allowed for the yield stress of the steel"))
        << r.msg;
  }
}

// ---- Deflection limit ------------------------------------------------------------

// An 18 m elastic pile on an elastic subgrade under 20000 kN: the problem is
// linear, so it converges at the sixth iteration, before the limit is tested
// while iterating, with a head deflection of 11.7 m against a limit of 2.54 m.
TEST_F(RunFailureTest, AConvergedHeadDeflectionPastTheLimitEndsTheCase) {
  std::string deck = Read(kSource / "examples" / "elastic_pile_soft_clay_si.inp");
  for (const auto& [from, to] :
       {std::pair<std::string, std::string>{"1\n1 0 21\n8 20 0.02\n8 50 0.02\n",
                                            "1\n16 0 21\n8 1000\n8 1000\n"},
        {"1 1 90 0 0 1 1", "1 1 20000 0 0 1 1"}}) {
    const std::size_t at = deck.find(from);
    ASSERT_NE(at, std::string::npos) << from;
    deck.replace(at, from.size(), to);
  }
  const RunResult r = Tavro(deck);
  Expect_No_Normal_End(r);
  EXPECT_TRUE(Has(r.console, "Result -500")) << r.console;
  for (const std::string* f : {&r.report, &r.msg}) {
    EXPECT_TRUE(Has(*f, "**** Runtime Error No. 9 ****")) << *f;
    EXPECT_TRUE(Has(*f, "The computed deflection of the pile head is   1.1722E+01 m")) << *f;
    EXPECT_TRUE(Has(*f, "The specified deflection iteration limit is      2.5400E+00 m")) << *f;
  }
  EXPECT_TRUE(std::isnan(Head_Deflection(r.report))) << "the case was reported as solved";
  // Within a higher limit the same case is solved with that deflection.
  const std::string limit = "MaxDeflectionLimit\n2.54\n";
  deck.replace(deck.find(limit), limit.size(), "MaxDeflectionLimit\n20\n");
  const RunResult within = Tavro(deck);
  EXPECT_EQ(within.status, 0) << within.console;
  EXPECT_NEAR(Head_Deflection(within.report), 11.7216, 1e-3) << within.report;
}

// ---- Errors inside a p-y generator ---------------------------------------------

// Hybrid liquefied sand of an absurd unit weight: its normalised depth is
// beyond the depths where the criterion's two curves can be combined, an input
// error raised while the p-y curves are printed (before, its curves crossed in
// a way their shapes exclude and the run ended with internal error 999).
TEST_F(RunFailureTest, AnInputErrorOfAPYGeneratorReachesTheReportWithItsEndLine) {
  std::string deck = Read(kSource / "examples" / "steel_pipe_hybrid_liquefied_sand_us.inp");
  for (const std::string from : {"\n60 8 0 0\n", "\n60 14 0 0\n"}) {
    const std::size_t at = deck.find(from);
    ASSERT_NE(at, std::string::npos) << from;
    deck.replace(at + 1, 2, "5e3");  // pcf: heavy, within the unit weight's domain
  }
  const RunResult r = Tavro(deck);
  Expect_No_Normal_End(r);
  EXPECT_TRUE(Has(r.console, "Result 193")) << r.console;
  const std::string end = "\nThe analysis ended due to input error No. 93.\n";
  for (const std::string* f : {&r.report, &r.msg}) {
    const std::size_t block = f->find("**** Input Data Error No. 93 ****");
    ASSERT_NE(block, std::string::npos) << *f;
    EXPECT_TRUE(Has(f->substr(block),
                    "normalized depth in meters of the p-y curve of hybrid "
                    "liquefied sand layer 2"))
        << *f;
    EXPECT_NE(f->find(end, block), std::string::npos) << *f;
  }
  // The report's end line comes before its warning summary (a liquefied layer
  // deeper than 6 m).
  ASSERT_TRUE(Has(r.report, "Summary of Warning Messages")) << r.report;
  EXPECT_LT(r.report.find(end), r.report.find("Summary of Warning Messages")) << r.report;
}

// ---- Thrust past the buckling load ---------------------------------------------

// 20 kips of head shear under growing thrust. The pile (EI = 5.9E10 lb-in^2 in
// soft clay) buckles well below 1E7 lb: every case must either end normally with
// the head moved in the direction of the shear, or end without a solution.
TEST_F(RunFailureTest, EveryThrustEndsWithTheHeadMovingWithTheLoadOrWithoutSolution) {
  int refused = 0, solved = 0;
  for (const char* q : {"0", "1e5", "1e6", "2e6", "3e6", "5e6", "1e7", "2e7", "5e7", "1e8", "1e9",
                        "1e10", "1e11", "1e12", "1e13"}) {
    SCOPED_TRACE(q);
    const RunResult r = Tavro(Deck("1 1 20000 0 0 1 1\n", std::string("1 1 20000 0 ") + q + " 1 1\n"));
    if (Has(r.console, "Result 0:")) {
      ++solved;
      EXPECT_GT(Head_Deflection(r.report), 0.0) << r.report;
    } else {
      ++refused;
      EXPECT_TRUE(Has(r.console, "Result -500")) << r.console;
      EXPECT_TRUE(Has(r.report, "The analysis ended with one or more load cases with no solution."))
          << r.report;
      EXPECT_FALSE(Has(r.report, "The analysis ended normally"));
    }
  }
  EXPECT_GE(solved, 2);   // no thrust and a small one
  EXPECT_GE(refused, 8);  // everything from 1e7 lb on
}

TEST_F(RunFailureTest, ASolutionPastTheBucklingLoadNamesTheThrust) {
  for (const char* q : {"1e7", "1e12"}) {
    SCOPED_TRACE(q);
    const RunResult r = Tavro(Deck("1 1 20000 0 0 1 1\n", std::string("1 1 20000 0 ") + q + " 1 1\n"));
    Expect_No_Normal_End(r);
    const std::string thrust = std::string(q) == "1e7" ? "1.0000E+07 lbs" : "1.0000E+12 lbs";
    for (const std::string* f : {&r.report, &r.msg}) {
      EXPECT_TRUE(Has(*f, "lies beyond the buckling load of the pile.")) << *f;
      EXPECT_TRUE(Has(*f, "The axial thrust of   " + thrust + " exceeds the critical load")) << *f;
    }
  }
}

}  // namespace
