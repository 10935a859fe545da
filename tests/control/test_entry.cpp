// The entry's run sequence seen from outside: results, files and messages of
// the paths that end a run early, the end status and what two calls share.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "control/run_data/errors.h"
#include "control/run_data/run_data.h"
#include "control/tvrun.h"
#include "control/run_data/units.h"
#include "run_fixture.h"

namespace tavro {
namespace {

using test::RunDir;

class EntryTest : public ::testing::Test {
 protected:
  void SetUp() override { Reset_To_Fresh_Process_State(); }
};

TEST_F(EntryTest, WrongInterfaceVersionReturns99AndTouchesNoFile) {
  RunDir d;
  d.Standard_Names();
  d.Write("in.dat", "TAVROK11\nEND\n");
  d.Write("out.txt", "old report");
  EXPECT_EQ(Tavro_Run(11008, 1, 0), 99);
  EXPECT_EQ(d.Read("out.txt"), "old report");
  EXPECT_FALSE(d.Exists("msg.txt"));
  EXPECT_FALSE(d.Exists("plot.txt"));
}

struct EarlyEnd {
  const char* name;
  // Builds NAMES.DAT and the input in the folder.
  void (*prepare)(const RunDir&);
  int result;
  const char* heading;  // heading of the message block
  const char* text;     // its text line
};
// Test listings and CTest name a case by this text, not by its bytes.
void PrintTo(const EarlyEnd& c, std::ostream* os) {
  *os << c.name;
}

std::string Names(const RunDir& d, const std::string& in, const std::string& out,
                  const std::string& plt, const std::string& msg) {
  auto p = [&](const std::string& n) { return n.empty() ? std::string() : d.Path(n).string(); };
  return p(in) + "\n" + p(out) + "\n" + p(plt) + "\n" + p(msg) + "\n";
}

const EarlyEnd kEarlyEnds[] = {
    {"NoNamesFile", [](const RunDir&) {}, 202, "**** Runtime Error No. 2 ****",
     "Contents of file NAMES.DAT is corrupted."},
    {"InputNameTooLong",
     [](const RunDir& d) { d.Write("NAMES.DAT", std::string(300, 'a') + "\nb\nc\nd\n"); }, 203,
     "**** Runtime Error No. 3 ****", "The name of the input data file is corrupted."},
    {"ReportNameTooLong",
     [](const RunDir& d) { d.Write("NAMES.DAT", "a\n" + std::string(257, 'b') + "\nc\nd\n"); }, 204,
     "**** Runtime Error No. 4 ****", "The name of the output report file is corrupted."},
    {"PlotNameTooLong",
     [](const RunDir& d) { d.Write("NAMES.DAT", "a\nb\n" + std::string(257, 'c') + "\nd\n"); }, 205,
     "**** Runtime Error No. 5 ****", "The name of the plot output file is corrupted."},
    {"MessageNameTooLong",
     [](const RunDir& d) { d.Write("NAMES.DAT", "a\nb\nc\n" + std::string(257, 'd') + "\n"); }, 206,
     "**** Runtime Error No. 6 ****", "Name of runtime message file is corrupted"},
    {"InputCannotBeOpened",
     [](const RunDir& d) { d.Write("NAMES.DAT", Names(d, "missing.dat", "out.txt", "plot.txt", "msg.txt")); },
     203, "**** Runtime Error No. 3 ****", "The name of the input data file is corrupted."},
    {"ReportCannotBeOpened",
     [](const RunDir& d) {
       d.Write("in.dat", "TAVROK11\nEND\n");
       d.Write("NAMES.DAT", Names(d, "in.dat", "no/such/dir/out.txt", "plot.txt", "msg.txt"));
     },
     204, "**** Runtime Error No. 4 ****", "The name of the output report file is corrupted."},
    {"BlankInputName",
     [](const RunDir& d) { d.Write("NAMES.DAT", Names(d, "", "out.txt", "plot.txt", "msg.txt")); },
     217, "**** Runtime Error No. 17 ****",
     "Input data filename information corrupted. No analysis was performed."},
    {"BlankPlotName",
     [](const RunDir& d) { d.Write("NAMES.DAT", Names(d, "in.dat", "out.txt", "", "msg.txt")); },
     217, "**** Runtime Error No. 17 ****",
     "Plot output filename information is corrupted. No analysis was performed."},
    {"ShortNamesFile",
     [](const RunDir& d) { d.Write("NAMES.DAT", d.Path("in.dat").string() + "\n" + d.Path("out.txt").string() + "\n"); },
     217, "**** Runtime Error No. 17 ****",
     "Plot output filename information is corrupted. No analysis was performed."},
    {"BlankMessageName",
     [](const RunDir& d) { d.Write("NAMES.DAT", Names(d, "in.dat", "out.txt", "plot.txt", "")); },
     217, "**** Runtime Error No. 17 ****",
     "Run message filename information is corrupted. No analysis performed."},
    {"ReportOverwritesInput",
     [](const RunDir& d) {
       d.Write("in.dat", "TAVROK11\nEND\n");
       d.Write("NAMES.DAT", Names(d, "in.dat", "in.dat", "plot.txt", "msg.txt"));
     },
     217, "**** Runtime Error No. 17 ****",
     "The name of the output report file is the same as that of the input data file. No analysis "
     "was performed."},
    {"TwoOutputsInOneFile",
     [](const RunDir& d) { d.Write("NAMES.DAT", Names(d, "in.dat", "out.txt", "plot.txt", "out.txt")); },
     217, "**** Runtime Error No. 17 ****",
     "The name of the runtime message file is the same as that of the output report file. No "
     "analysis was performed."},
};

class EarlyEndTest : public EntryTest, public ::testing::WithParamInterface<EarlyEnd> {};

TEST_P(EarlyEndTest, EndsWithItsMessageAndResult) {
  const EarlyEnd& e = GetParam();
  RunDir d;
  e.prepare(d);
  ::testing::internal::CaptureStderr();
  const int result = Tavro_Run(kInterfaceVersion, 1, 0);
  const std::string err = ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(result, e.result);
  // Before the message file is open the block goes to the standard error stream.
  const std::string where = d.Exists("msg.txt") ? d.Read("msg.txt") : err;
  EXPECT_NE(where.find(std::string(e.heading) + "\n\n" + e.text + "\n"), std::string::npos)
      << where;
  EXPECT_EQ(RunState.ErrorStatus, e.result);
}

INSTANTIATE_TEST_SUITE_P(Entry, EarlyEndTest, ::testing::ValuesIn(kEarlyEnds),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(EntryTest, ClashingNamesTruncateNoFile) {
  RunDir d;
  d.Write("in.dat", "TAVROK11\nEND\n");
  d.Write("NAMES.DAT", Names(d, "in.dat", "out.txt", "in.dat", "msg.txt"));
  ::testing::internal::CaptureStderr();
  EXPECT_EQ(Tavro_Run(kInterfaceVersion, 1, 0), 217);
  ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(d.Read("in.dat"), "TAVROK11\nEND\n");
  EXPECT_FALSE(d.Exists("out.txt"));
}

// What a folder holds, its subfolders included: each link with its target,
// each file with its text.
std::vector<std::string> Folder_Contents(const RunDir& d) {
  namespace fs = std::filesystem;
  std::vector<std::string> all;
  for (const auto& e : fs::recursive_directory_iterator(d.Path(""))) {
    const std::string name = e.path().lexically_relative(d.Path("")).string();
    if (e.is_symlink()) {
      all.push_back(name + " -> " + fs::read_symlink(e.path()).string());
    } else if (e.is_regular_file()) {
      all.push_back(name + ": " + d.Read(name));
    } else {
      all.push_back(name + "/");
    }
  }
  std::sort(all.begin(), all.end());
  return all;
}

struct LinkedOutputs {
  const char* name;
  void (*prepare)(const RunDir&);  // links and files beside the standard names
  int result;
  const char* text;  // the line of runtime error 17; null for another end
};
void PrintTo(const LinkedOutputs& c, std::ostream* os) {
  *os << c.name;
}

void Link(const RunDir& d, const std::string& target, const std::string& name) {
  std::filesystem::create_symlink(target, d.Path(name));
}

const char* const kPlotIsReport =
    "The name of the plot output file is the same as that of the output report file. No analysis "
    "was performed.";
const char* const kMessageIsReport =
    "The name of the runtime message file is the same as that of the output report file. No "
    "analysis was performed.";

const LinkedOutputs kLinkedOutputs[] = {
    // Links to a file not there yet.
    {"PlotLinkedToTheAbsentReport", [](const RunDir& d) { Link(d, "out.txt", "plot.txt"); }, 217,
     kPlotIsReport},
    {"MessageLinkedToTheAbsentReport", [](const RunDir& d) { Link(d, "out.txt", "msg.txt"); }, 217,
     kMessageIsReport},
    {"ReportAndPlotLinkedToOneAbsentFile",
     [](const RunDir& d) {
       Link(d, "other.plt", "out.txt");
       Link(d, "other.plt", "plot.txt");
     },
     217, kPlotIsReport},
    // A chain whose second link lies in another folder and names its target
    // from there.
    {"PlotLinkedThroughAChainInAnotherFolder",
     [](const RunDir& d) {
       std::filesystem::create_directory(d.Path("sub"));
       Link(d, "../out.txt", "sub/step");
       Link(d, "sub/step", "plot.txt");
     },
     217, kPlotIsReport},
    // An absolute target, and a linked folder on the way.
    {"MessageLinkedByItsFullPath",
     [](const RunDir& d) { Link(d, d.Path("out.txt").string(), "msg.txt"); }, 217,
     kMessageIsReport},
    {"PlotLinkedThroughALinkedFolder",
     [](const RunDir& d) {
       Link(d, ".", "here");
       Link(d, "here/out.txt", "plot.txt");
     },
     217, kPlotIsReport},
    // The target there, or one file under two names.
    {"PlotLinkedToThePresentReport",
     [](const RunDir& d) {
       d.Write("out.txt", "old report");
       Link(d, "out.txt", "plot.txt");
     },
     217, kPlotIsReport},
    {"MessageAHardLinkOfTheReport",
     [](const RunDir& d) {
       d.Write("out.txt", "old report");
       std::filesystem::create_hard_link(d.Path("out.txt"), d.Path("msg.txt"));
     },
     217, kMessageIsReport},
    // Not one file: a file of the same name in another folder, and links in a
    // loop, which no open can follow (runtime error 5).
    {"PlotLinkedToTheReportsNameInAnotherFolder",
     [](const RunDir& d) {
       std::filesystem::create_directory(d.Path("sub"));
       Link(d, "sub/out.txt", "plot.txt");
     },
     117, nullptr},
    {"PlotLinksInALoop",
     [](const RunDir& d) {
       Link(d, "loop.b", "loop.a");
       Link(d, "loop.a", "loop.b");
       Link(d, "loop.a", "plot.txt");
     },
     205, nullptr},
};

class LinkedOutputsTest : public EntryTest, public ::testing::WithParamInterface<LinkedOutputs> {};

// Two outputs whose names lead to one file, there or not yet, by symbolic or
// hard links, end with runtime error 17 naming the pair before any file is
// opened: the folder holds what it held, each link's target as it was.
TEST_P(LinkedOutputsTest, OneFileIsRefusedBeforeAnythingIsWritten) {
  const LinkedOutputs& c = GetParam();
  RunDir d;
  d.Standard_Names();
  d.Write("in.dat", "TAVROK11\nEND\n");
  c.prepare(d);
  const std::vector<std::string> before = Folder_Contents(d);
  ::testing::internal::CaptureStderr();
  const int result = Tavro_Run(kInterfaceVersion, 1, 0);
  const std::string err = ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(result, c.result) << err;
  if (c.text != nullptr) {
    EXPECT_NE(err.find(std::string("**** Runtime Error No. 17 ****\n\n") + c.text + "\n"),
              std::string::npos)
        << err;
    EXPECT_EQ(Folder_Contents(d), before);
  }
}

INSTANTIATE_TEST_SUITE_P(Entry, LinkedOutputsTest, ::testing::ValuesIn(kLinkedOutputs),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(EntryTest, EmptyInputFileIsInputError25) {
  RunDir d;
  EXPECT_EQ(d.Run(""), 125);
  const std::string msg = d.Read("msg.txt");
  EXPECT_NE(msg.find("\n\n**** Input Data Error No. 25 ****\n\nSize of the input data file is 0 "
                     "bytes. No analysis could be performed.\n\n"),
            std::string::npos)
      << msg;
  const std::string out = d.Read("out.txt");
  EXPECT_NE(out.find("\n\nTavro ended prematurely due to input error number INP00025\n"
                     "\n**** Input Data Error No. 25 ****\n\nLength of input file is 0 bytes. No "
                     "analysis can be performed.\n"),
            std::string::npos)
      << out;
  EXPECT_NE(out.find("\nThe analysis ended due to input error No. 25.\n"), std::string::npos);
}

TEST_F(EntryTest, UnknownSignatureIsInputError92AndAnalysesNothing) {
  RunDir d;
  EXPECT_EQ(d.Run("TAVROX11\nEND\n"), 192);
  const std::string msg = d.Read("msg.txt");
  EXPECT_NE(msg.find("**** Input Data Error No. 92 ****\n\nThe input file does not begin with a "
                     "recognised file signature. No analysis was performed.\n"),
            std::string::npos)
      << msg;
  EXPECT_EQ(msg.find("Reading of input data completed"), std::string::npos);
  EXPECT_NE(d.Read("out.txt").find("input error number INP00092"), std::string::npos);
}

TEST_F(EntryTest, SecondCallResetsWarningsAndLayoutOptionsButKeepsOthers) {
  RunDir d;
  Record_Warning(-3042);
  OptionFlags.b_PrintSummaryOnly = true;
  OptionFlags.b_PrintMPhiTables = false;
  OptionFlags.b_ComputeInteraction = true;
  LoadCaseResults.rd_Case_Moment(3, 2) = 7.0;
  SoilProfile.XLayerTop_Eq(5) = 12.0;
  d.Run("TAVROK11\nEND\n");
  EXPECT_EQ(WarningRegistry.WarnCount(3042), 0);
  EXPECT_EQ(WarningRegistry.i_Number_of_Warnings, 0);
  EXPECT_FALSE(OptionFlags.b_PrintSummaryOnly);
  EXPECT_TRUE(OptionFlags.b_PrintMPhiTables);
  EXPECT_TRUE(OptionFlags.b_ComputeInteraction);  // persists: the input did not set it
  EXPECT_EQ(LoadCaseResults.rd_Case_Moment(3, 2), 0.0);
  EXPECT_EQ(SoilProfile.XLayerTop_Eq(5), -10000.0);
  EXPECT_EQ(SoilCriterionNames.c_Soil_Criterion_Name(6).Full(), "Sand      ");
  EXPECT_EQ(SoilCriterionNames.c_Soil_Criterion_Name(19).Full(), "Undefined ");
}

// A complete input of an elastic pile in soft clay; each test gives the
// options and the loading.
std::string Pile_Input(const std::string& units, int increments, const std::string& options,
                       const std::string& loading, bool with_soil = true) {
  const bool si = units == "SI";
  std::string in = "TAVROK11\nOPTIONS\nUnits " + units + "\nComputeEIOnly NO\nNumberPileIncrements\n" +
                   std::to_string(increments) + "\nIterationsLimit\n100\nMaxDeflectionLimit\n" +
                   (si ? "2.54" : "100") + "\nConvergenceTolerance\n" +
                   (si ? "2.54E-7" : "0.00001") + "\n" + options + "END OPTIONS\nSECTIONS\n1\n1\n11\n" +
                   (si ? "18" : "60") + "\n2\n" +
                   (si ? "25000000\n600\n600\n282743.339\n282743.339\n6361725124\n6361725124\n"
                       : "3600000\n24\n24\n452.389342\n452.389342\n16286.0163\n16286.0163\n");
  if (with_soil) {
    in += si ? "SOIL LAYERS\n1\n1 0 21\n8 20 0.02\n8 50 0.02\n"
             : "SOIL LAYERS\n1\n1 0 70\n50 400 0.02\n50 1000 0.02\n";
  }
  return in + loading + "END\n";
}

TEST_F(EntryTest, SignatureOnlyFileRunsToTheCommonEnd) {
  RunDir d;
  const int result = d.Run("TAVROK11extra\nEND\n");
  const std::string msg = d.Read("msg.txt");
  EXPECT_NE(msg.find("Reading of input data completed\n\n"), std::string::npos) << msg;
  // No pile was given: the echo finds no pile-property points (Input Data Error 17).
  EXPECT_EQ(result, 117);
  EXPECT_NE(msg.find("\nThe analysis ended due to input error No. 17.\n\n"), std::string::npos)
      << msg;
  EXPECT_NE(msg.find("Runtime in moment-curvature computations = 0.000 seconds\n"),
            std::string::npos)
      << msg;
  EXPECT_NE(msg.find("Total runtime for analysis               = "), std::string::npos);
  const auto plot = d.Lines("plot.txt");
  ASSERT_GE(plot.size(), 1u);
  EXPECT_EQ(plot[0].substr(119), "Line 1 : i_Analysis_Type, IUNITS, ib_ComputeKmatrix_1T0F");
}

TEST_F(EntryTest, FullRunWithNothingToAnalyseIsTheNoAnalysisResult) {
  RunDir d;
  EXPECT_EQ(d.Run(Pile_Input("SI", 50, "", "")), -502);
  const std::string msg = d.Read("msg.txt");
  EXPECT_NE(msg.find("\nNo analysis was performed. \n\n"), std::string::npos) << msg;
  EXPECT_NE(d.Read("out.txt").find("\nNo analysis was performed. \n\n"), std::string::npos);
  const auto plot = d.Lines("plot.txt");
  ASSERT_GE(plot.size(), 5u);
  EXPECT_EQ(plot[0].substr(0, 15), "    3    2    0");
  EXPECT_EQ(plot[1].substr(119), "Line 2 : Total number of sections");
  const std::string& line6 = plot[plot.size() - 3];
  EXPECT_EQ(line6.substr(0, 5), "    0");
  EXPECT_EQ(line6.substr(119), "Line 6 : number of output p-y curves");
  EXPECT_EQ(plot[plot.size() - 2].substr(0, 15), "    0    0    0");
  EXPECT_EQ(plot.back().substr(119), "Line 18: Number of buckling points computed, Vtop, Mtop");
}

// The report is opened once: moved to another name while the run reads its
// input (held up by a message file that is a full fifo), it receives the
// whole report, and no file is made under its name.
TEST_F(EntryTest, TheReportIsOpenedOnce) {
  RunDir d;
  d.Standard_Names();
  d.Write("in.dat", Pile_Input("USCS", 60, "", "LOADING\n1\n1 1 20000 0 0 1 1\n"));
  ASSERT_EQ(mkfifo(d.Path("msg.txt").c_str(), 0600), 0);
  // Read and write ends at once, so that the run's open does not wait; the
  // fifo filled until the run's first message line waits for room.
  const int fifo = open(d.Path("msg.txt").c_str(), O_RDWR | O_NONBLOCK);
  ASSERT_GE(fifo, 0);
  const char fill[512] = {};
  for (std::size_t n = sizeof fill; n > 0;) {
    if (write(fifo, fill, n) < 0) n /= 2;
  }
  std::atomic<bool> done{false};
  int result = -1;
  std::thread run([&] {
    result = Tavro_Run(kInterfaceVersion, 1, 0);
    done = true;
  });
  // The plot file is opened after the report, and the input is read after both.
  for (int i = 0; i < 2000 && !d.Exists("plot.txt"); ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  EXPECT_FALSE(done);
  std::filesystem::rename(d.Path("out.txt"), d.Path("moved.txt"));
  char buf[4096];
  for (;;) {
    const bool finished = done;  // what the run wrote before it ended is read first
    if (read(fifo, buf, sizeof buf) > 0) continue;
    if (finished) break;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  run.join();
  close(fifo);
  EXPECT_EQ(result, 0);
  const std::string report = d.Read("moved.txt");
  EXPECT_NE(report.find("\nThe analysis ended normally. \n"), std::string::npos) << report;
  EXPECT_EQ(report.find("Tavro for"), report.rfind("Tavro for")) << "the report holds two runs";
  EXPECT_FALSE(d.Exists("out.txt"));
}

TEST_F(EntryTest, ConvertedValuesPersistInTheUnitsTheyWereReadIn) {
  RunDir d;
  const std::string load = "LOADING\n1\n1 1 20000 0 0 1 1\n";
  EXPECT_EQ(d.Run(Pile_Input("USCS", 60, "", load)), 0);
  EXPECT_DOUBLE_EQ(SoilProfile.XLayerBottom(1), 840.0);  // 70 ft
  const double y_first = NodeArrays.Y_at_Node(1);
  // The second call gives no soil layers: the layer of the first call is used,
  // still 70 ft deep, not converted a second time.
  EXPECT_EQ(d.Run(Pile_Input("USCS", 60, "", load, false)), 0);
  EXPECT_DOUBLE_EQ(SoilProfile.XLayerBottom(1), 840.0);
  EXPECT_DOUBLE_EQ(PileAnalysisState.IncrementLength, 12.0);  // 720 in / 60
  EXPECT_NEAR(NodeArrays.Y_at_Node(1), y_first, 1e-12 * std::fabs(y_first));
}

TEST_F(EntryTest, TooManyLrfdCombinationsIsACapacityError) {
  RunDir d;
  // A stale count from an earlier call must never index past the result tables.
  LRFDLoadInput.i_Number_of_LRFD_Combinations = 5000;
  EXPECT_EQ(d.Run(Pile_Input("SI", 50, "UseLRFD YES\n", "")), 190);
  EXPECT_NE(d.Read("out.txt").find("**** Input Data Error No. 90 ****"), std::string::npos);
}

TEST_F(EntryTest, PileWithoutIncrementsIsInputError93BeforeAnyNode) {
  RunDir d;
  std::string in = Pile_Input("SI", 50, "", "LOADING\n1\n1 1 90 0 0 1 1\n");
  in.erase(in.find("NumberPileIncrements\n50\n"), std::string("NumberPileIncrements\n50\n").size());
  EXPECT_EQ(d.Run(in), 193);
  EXPECT_EQ(PileAnalysisState.i_Number_of_Nodes, 0);
  const std::string out = d.Read("out.txt");
  EXPECT_NE(out.find("**** Input Data Error No. 93 ****"), std::string::npos) << out;
  EXPECT_NE(out.find("number of pile increments"), std::string::npos);
}

// Two calls in one process: the second call writes the files a first call in
// a fresh process writes. Each pair showed a value that the first call left
// and the second read without setting it again: the area and inertia of the
// first pile's property stations in the second pile's total stresses, the
// default that replaced a convergence tolerance of 0, the yield flags of an
// elastic-plastic pile's hinge at the same nodes of an elastic pile, a soil
// layer's values that its criterion does not read (the unit weight of a
// frozen-soil layer, which sets the overburden of the clay below it, and the
// cohesion a hybrid liquefied sand layer's echo prints).
struct RepeatedCall {
  const char* name;
  const char* first;  // example decks, fuzz/corpus_runs/ decks, or a named variant
  const char* second;
};
void PrintTo(const RepeatedCall& c, std::ostream* os) {
  *os << c.name;
}

// The elastic pile example as an elastic-plastic section (Mp 1.2e6 in-lb)
// that forms a hinge under the example's load.
constexpr const char* kHingedPile = "hinged pile";
// The elastic pile example on a subgrade of 200 pci under a p-multiplier of
// 1E-30: its first pass is solved as one band whose digits are lost, and the
// case ends with Runtime Error 9 at once. Its iteration line showed the
// largest change of the previous call's last pass (8.4784E-06 in at node 2
// after the elastic pile, 0 at node 0 in a fresh process).
constexpr const char* kNearlyUnheldPile = "nearly unheld pile";
// The elastic pile example on three stiff clay layers above free water (unit
// weights 51 to 56 pcf), and on two soft clay layers (cohesions up to 1500 psf).
constexpr const char* kThreeStiffClayLayers = "three stiff clay layers";
constexpr const char* kTwoClayLayers = "two clay layers";
// The elastic pile example on frozen soil to 12.3 ft over soft clay: in a
// fresh process the frozen layer has no unit weight (a warning of the echo)
// and the head moves 0.00852868 in under 10 kips; after the three stiff clay
// layers it took their first unit weight and moved 0.00852721 in.
constexpr const char* kFrozenSoilOverClay = "frozen soil over clay";
// The bending-properties example with its least thrust 50 kips, and with an
// AXIAL THRUST LOADING section of no thrust line: its one thrust is 0 in a
// fresh process; after the first deck it was that deck's 50 kips.
constexpr const char* kThrustsFrom50Kips = "thrusts from 50 kips";
constexpr const char* kNoThrustLine = "no thrust line";

const RepeatedCall kRepeatedCalls[] = {
    {"DrilledShaftAfterSteelPipe", "steel_pipe_soft_clay_us.inp", "drilled_shaft_soft_clay_us.inp"},
    {"PrestressedPileAfterElasticPile", "elastic_pile_soft_clay_us.inp",
     "prestressed_square_pile_soft_clay_us.inp"},
    {"BendingPropertiesTwice", "bending_properties_only_us.inp", "bending_properties_only_us.inp"},
    {"ElasticPileAfterHingedPile", kHingedPile, "elastic_pile_soft_clay_us.inp"},
    {"FirstPassWithoutAnAnswerAfterElasticPile", "elastic_pile_soft_clay_us.inp",
     kNearlyUnheldPile},
    {"FrozenSoilAfterThreeStiffClayLayers", kThreeStiffClayLayers, kFrozenSoilOverClay},
    {"HybridLiquefiedSandAfterTwoClayLayers", kTwoClayLayers,
     "steel_pipe_hybrid_liquefied_sand_us.inp"},
    {"FrozenSoilAfterSoftClay", "corpus:soil_01_soft_clay.inp", "corpus:soil_18_frozen_soil.inp"},
    {"HybridLiquefiedSandAfterStiffClay", "corpus:soil_03_stiff_clay_with_free_water.inp",
     "corpus:soil_09_hybrid_liquefied_sand.inp"},
    {"SoilMovementAfterUserCurves", "corpus:soil_17_user_py_curves.inp",
     "corpus:soil_movements.inp"},
    {"LrfdAfterAnalyses", "elastic_pile_analyses_us.inp", "lrfd_elastic_pipe_soft_clay_us.inp"},
    {"AnalysesAfterPushoverShaft", "drilled_shaft_stiffness_pushover_us.inp",
     "elastic_pile_analyses_us.inp"},
    {"NoThrustLineAfterThrusts", kThrustsFrom50Kips, kNoThrustLine},
};

std::string Example(const std::string& file) {
  std::ifstream f(std::string(TAVRO_SOURCE_DIR) + "/examples/" + file, std::ios::binary);
  std::stringstream ss;
  ss << f.rdbuf();
  return ss.str();
}

std::string Replaced(std::string text, const std::string& from, const std::string& to) {
  const std::size_t at = text.find(from);
  if (at == std::string::npos) {
    ADD_FAILURE() << "the example no longer holds " << from;
    return text;
  }
  return text.replace(at, from.size(), to);
}

std::string Corpus_Deck(const std::string& file) {
  std::ifstream f(std::string(TAVRO_SOURCE_DIR) + "/fuzz/corpus_runs/" + file, std::ios::binary);
  std::stringstream ss;
  ss << f.rdbuf();
  return ss.str();
}

// The elastic pile example with other soil layers and load case lines.
std::string Elastic_Pile_On(const std::string& layers_and_loading) {
  return Replaced(Example("elastic_pile_soft_clay_us.inp"),
                  "SOIL LAYERS\n1\n1 0 70\n50 400 0.02\n50 1000 0.02\nLOADING\n1\n1 1 20000 0 0 1 1\n",
                  layers_and_loading);
}

std::string Deck(const std::string& name) {
  if (name.starts_with("corpus:")) return Corpus_Deck(name.substr(7));
  if (name == kThreeStiffClayLayers) {
    return Elastic_Pile_On(
        "SOIL LAYERS\n3\n3 0 4\n51 777 0.0123 123\n52 888 0.0123 124\n3 4 30\n"
        "53 999 0.0123 125\n54 1111 0.0123 126\n3 30 70\n55 1222 0.0123 127\n"
        "56 1333 0.0123 128\nLOADING\n1\n1 1 20000 0 0 1 1\n");
  }
  if (name == kTwoClayLayers) {
    return Elastic_Pile_On(
        "SOIL LAYERS\n2\n1 0 15\n50 400 0.02\n50 400 0.02\n1 15 70\n50 800 0.02\n"
        "50 1500 0.02\nLOADING\n1\n1 1 20000 0 0 1 1\n");
  }
  if (name == kFrozenSoilOverClay) {
    return Elastic_Pile_On(
        "SOIL LAYERS\n2\n18 0 12.3\n1 12.3 70\n50 1000 0.02\n50 1200 0.02\n"
        "LOADING\n1\n1 1 10000 0 0 1 1\n");
  }
  if (name == kThrustsFrom50Kips) {
    return Replaced(Example("bending_properties_only_us.inp"), "1 0\n2 200\n3 100\n",
                    "1 50\n2 200\n3 100\n");
  }
  if (name == kNoThrustLine) {
    return Replaced(Example("bending_properties_only_us.inp"),
                    "AXIAL THRUST LOADING\n1\n3\n1 0\n2 200\n3 100\n", "AXIAL THRUST LOADING\n1\n0\n");
  }
  if (name == kNearlyUnheldPile) {
    std::string deck = Example("elastic_pile_soft_clay_us.inp");
    deck = Replaced(deck, "UsePYModifiers NO\n", "UsePYModifiers YES\n");
    return Replaced(deck, "SOIL LAYERS\n1\n1 0 70\n50 400 0.02\n50 1000 0.02\nLOADING\n1\n1 1 20000 0 0 1 1\n",
                    "SOIL LAYERS\n1\n16 0 70\n60 200\n60 200\nGROUPEFF\n2\n1 0 1e-30 1.0\n"
                    "2 70 1e-30 1.0\nLOADING\n1\n1 1 10000 0 0 0 1\n");
  }
  if (name != kHingedPile) return Example(name);
  std::string deck = Example("elastic_pile_soft_clay_us.inp");
  deck = Replaced(deck, "IterationsLimit\n100\n", "IterationsLimit\n1000\n");
  return Replaced(deck, "SECTIONS\n1\n1\n11\n60\n2\n3600000\n",
                  "SECTIONS\n1\n1\n12\n60\n0\n0\n2\n3600000\n1200000\n1200000\n");
}

// The lines of the three files but those of the date, the time and the run times.
std::vector<std::string> Outputs(const RunDir& d) {
  static const std::regex kClock("(Date|Time|[Rr]untime|run time).*[0-9]");
  std::vector<std::string> all;
  for (const char* file : {"out.txt", "plot.txt", "msg.txt"}) {
    for (const std::string& line : d.Lines(file)) {
      if (!std::regex_search(line, kClock)) all.push_back(std::string(file) + ": " + line);
    }
  }
  return all;
}

// The first line where two runs' outputs part, or empty when they agree.
std::string First_Difference(const std::vector<std::string>& want,
                             const std::vector<std::string>& got) {
  const std::size_t n = std::min(want.size(), got.size());
  for (std::size_t i = 0; i < n; ++i) {
    if (want[i] != got[i]) return "fresh:  " + want[i] + "\nsecond: " + got[i];
  }
  if (want.size() != got.size()) return "the outputs differ in length";
  return "";
}

class RepeatedCallTest : public EntryTest, public ::testing::WithParamInterface<RepeatedCall> {};

TEST_P(RepeatedCallTest, SecondCallWritesTheFilesOfAFreshProcess) {
  const RepeatedCall& c = GetParam();
  const std::string first = Deck(c.first), second = Deck(c.second);
  ASSERT_FALSE(first.empty());
  ASSERT_FALSE(second.empty());
  RunDir d;
  const int fresh_result = d.Run(second);
  const std::vector<std::string> fresh = Outputs(d);
  Reset_To_Fresh_Process_State();
  d.Run(first);
  EXPECT_EQ(d.Run(second), fresh_result);
  EXPECT_EQ(First_Difference(fresh, Outputs(d)), "");
}

INSTANTIATE_TEST_SUITE_P(Entry, RepeatedCallTest, ::testing::ValuesIn(kRepeatedCalls),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tavro
