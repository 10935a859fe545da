// A head moment past the largest moment that the section at the head carries
// under the case's thrust has no answer: pass after pass the head's secant
// stiffness falls by their ratio and its curvature grows. Under thrust the
// head then bends as a hinge that only the thrust's offset holds, past the
// buckling load of its own stiffness (a pass whose rows lie past it ends so
// before its digits are lost), or in tension below it, still no solution.
// The block names the moments and asks for a smaller moment or a stronger
// section. A moment within the capacity keeps
// the ends' own lines.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "host_deck.h"

namespace {

using tavro::e2e::DeckRun;
using tavro::e2e::HostFolder;
using tavro::e2e::Read_Text;

// The options of a deck with its increments and tolerance.
std::string Options(const char* increments, const char* tolerance) {
  return std::string("OPTIONS\nUnits USCS\nComputeEIOnly NO\nUseLRFD NO\nLoading STATIC\n") +
         "NumberPileIncrements\n" + increments +
         "\nIterationsLimit\n100\nMaxDeflectionLimit\n100\n" + "ConvergenceTolerance\n" +
         tolerance + "\nPrintSummaryOnly NO\n1\nEND OPTIONS\n";
}

// An 18 in square pile of 12 half-inch strands and a 24 in pipe, 60 ft long.
constexpr const char* kPrestressed =
    "SECTIONS\n1\n1\n7\n60\n0\n18\n0\n6000\n0.75\nUse default concrete tensile strength\n"
    "Use internal stress-strain curve for concrete\nAutoposition strands\n1\n3\n12\n330000\n"
    "0.15\n3\n1\nDo not Compute ElastoPlastic Moment Curvature\n"
    "Do not Adjust Softening of Moment Curvature\n"
    "SOIL LAYERS\n1\n1 0 80\n110 111.6 0.02\n110 223.2 0.02\n";
constexpr const char* kPipe48 =
    "SECTIONS\n1\n1\n4\n80\n0\n48\n0.75\n50000\n29000000\n"
    "Do not Compute ElastoPlastic Moment Curvature\n"
    "SOIL LAYERS\n1\n4 0 100\n60 2500.4 0.005\n60 3750.6 0.005\n";
constexpr const char* kPipe =
    "SECTIONS\n1\n1\n4\n60\n0\n24\n0.5\n50000\n29000000\n"
    "Do not Compute ElastoPlastic Moment Curvature\n"
    "SOIL LAYERS\n1\n1 0 80\n120 2301.1 0.007\n120 3451.6 0.007\n";

struct OverloadCase {
  const char* name;
  const char* body;
  const char* loading;   // shear, moment, thrust
  const char* end;       // a line of the end's block, "" for a solved case
  const char* capacity;  // the largest moment the block names, "" where it names none
  const char* increments = "100";
  const char* tolerance = "0.00001";
  bool in_message = true;  // the message file carries the block too
};

void PrintTo(const OverloadCase& c, std::ostream* os) {
  *os << c.name;
}

constexpr const char* kDeflectionLimit =
    "The computed deflection of the pile head is   2.0005E+02 in";
constexpr const char* kLostDigits = "cannot be solved\nto the digits the report prints";
constexpr const char* kLimit =
    "The analysis failed to converge within the limit of 100 iterations.";
constexpr const char* kBeyond = "lies beyond the buckling load of the pile.";

// Such a case takes every pass refined from its first, its passes those of
// its equations. 8.0 times the prestressed pile's largest moment under 0.8
// of its axial capacity: the head's stiffness falls pass after pass, the
// passes swing between -9 and -15 in at the head and at iteration 26 it
// lies at 200 in, past the deflection limit (its passes taken as the solve
// gave them parted from these at iteration 7 and ended beyond the buckling
// load at 29). 3.8 times the pipe's: its head converges at -89.27 in, 12 rad
// off node 2 (M/Q = 89 in), an answer past the buckling load of its
// stiffness. Under 500 kips of tension the pipe's head hangs M/|Q| off node
// 2, below any critical load: it converged and printed a normal end; under
// 3.5E+7 in-lb on 50 increments, its passes taken as the solve gave them,
// its head's stiffness fell until the rows lost their digits, which said to
// check the stiffnesses. A 48 in pipe without thrust under a head moment
// 0.2 % past its largest creeps on to the iterations limit, whose
// recommendations promised a solution at 160 iterations.
const OverloadCase kCases[] = {
    {"PrestressedPileReachesTheDeflectionLimit", kPrestressed, "26884.4 1.84804e+07 1.31679e+06",
     kDeflectionLimit, ""},
    {"PipeHeldByTheThrustsOffset", kPipe, "26988.8 4.63878e+07 521460", kBeyond,
     "1.2233E+07 in-lb"},
    {"PipeInTensionHeldByTheThrustsOffset", kPipe, "26988.8 2e+07 -500000",
     "holds its head moment of 2.0000E+07 in-lb only by the thrust's", "1.2402E+07 in-lb"},
    {"PipeInTensionOnFewerIncrementsHeldByTheThrustsOffset", kPipe, "26988.8 3.5e+07 -500000",
     "holds its head moment of 3.5000E+07 in-lb only by the thrust's", "1.2402E+07 in-lb", "50",
     "0.000001"},
    {"PipeWithoutThrustAtItsIterationsLimit", kPipe48, "21211.3 8.33386e+07 0", kLimit,
     "8.3162E+07 in-lb", "100", "0.000001", false},
    {"PipeWithinItsCapacitySolved", kPipe, "20000 1e+06 1.2e+06", "", ""},
};

class HeadMomentPastCapacity : public ::testing::TestWithParam<OverloadCase> {};

TEST_P(HeadMomentPastCapacity, EndsNamingTheCapacity) {
  const OverloadCase& c = GetParam();
  const std::string deck = std::string("TAVROK11\nTITLE\noverloaded head\n\n\n\n\n") +
                           Options(c.increments, c.tolerance) + c.body + "LOADING\n1\n1 1 " +
                           c.loading + " 1 1\nEND\n";
  HostFolder folder("tavro-head-moment");
  const DeckRun run = folder.Run("pile", deck);
  const std::string msg = Read_Text(folder.Path() / "pile.msg");
  EXPECT_EQ(msg.find("The head moment is past the capacity of the section at the pile head: every "
                     "pass is refined.\n") != std::string::npos,
            *c.end != '\0')
      << msg;
  for (const std::string* file : {&run.report, &msg}) {
    if (file == &msg && !c.in_message) continue;
    if (*c.end == '\0') {
      EXPECT_EQ(file->find("Runtime Error No."), std::string::npos) << *file;
    } else {
      EXPECT_EQ(run.exit_code, 1);
      EXPECT_NE(file->find(c.end), std::string::npos) << *file;
    }
    if (c.end != kLostDigits) {
      EXPECT_EQ(file->find(kLostDigits), std::string::npos) << *file;
    }
    const std::size_t cause = file->find("passes the largest moment that the section at the");
    if (*c.capacity == '\0') {
      EXPECT_EQ(cause, std::string::npos) << *file;
      continue;
    }
    ASSERT_NE(cause, std::string::npos) << *file;
    EXPECT_NE(file->find(c.capacity, cause), std::string::npos) << *file;
    EXPECT_NE(file->find("Solution: Reduce the pile-head moment, or increase the moment capacity "
                         "of the pile."),
              std::string::npos);
    EXPECT_EQ(file->find("Check the stiffnesses"), std::string::npos);
    EXPECT_EQ(file->find("Reduce the axial thrust or increase the diameter"), std::string::npos);
    EXPECT_EQ(file->find("Recommendations"), std::string::npos);
  }
}

INSTANTIATE_TEST_SUITE_P(Ends, HeadMomentPastCapacity, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
