// H and AISC H shapes of every section type that describes one (elastic
// shapes 4, 5, 7 and 8 of types 11 and 12, types 15 to 18, the H and AISC H
// cores of type 3): dimensions that draw no H are Input Data Error 93 naming
// the section and the value as read; a web as wide as the flanges (a solid
// rectangle) is still accepted, flanges that meet (a rectangle too, but one
// the slicing cannot take) are not. The cores of type 3 must also lie inside
// the casing, and the steel pipes (type 4, the AISC pipes of types 17 and 18,
// the pipe cores of type 3) must have a wall of more than 0 and at most half
// the diameter.
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>
#include <tuple>

#include "control/run_data/run_data.h"
#include "input/input_sections.h"
#include "input_test_support.h"
#include "test_read_sections_support.h"

namespace tavro {
namespace {

using test::kElastoPlasticOff;
using test::kSofteningOff;
using test::Lines;

// Flange width, depth, flange thickness, web thickness, as input lines.
struct HDims {
  std::string bf, d, tf, tw;
};

// A W14X90 as the valid shape every bad case departs from.
const HDims kValid = {"14.5", "14", "0.71", "0.44"};

std::string Dims(const HDims& h) {
  return Lines({h.bf, h.d, h.tf, h.tw});
}

// The section lines after the section number, for one of the forms of an H.
struct HForm {
  const char* name;
  std::string (*lines)(const HDims&);
  const char* noun = "H shape";  // as the messages name it
};

// A 48 in drilled shaft with a 0.5 in casing (47 in inside), up to its core block.
const std::string kCasing = Lines({"3", "10", "0", "48", "0.5", "36000", "29000000"});
// The blocks of a casing-and-core shaft after its core.
const std::string kAfterCore =
    Lines({"4000", "0.75", "Use default concrete tensile strength",
           "Use internal stress-strain curve for concrete", "No rebar"}) +
    kElastoPlasticOff + kSofteningOff;

const HForm kForms[] = {
    {"ElasticShape4",
     [](const HDims& h) {
       return Lines({"11", "10", "4", "29000000"}) + Dims(h) + "26.5\n999\n";
     }},
    {"ElasticPlasticShape5",
     [](const HDims& h) {
       return Lines({"12", "10", "0", "0", "5", "29000000", "1e9"}) + Dims(h) + "26.5\n362\n";
     }},
    {"ElasticShape7",
     [](const HDims& h) {
       return Lines({"11", "10", "7", "29000000", "1", "0", "W", "W14X90"}) + Dims(h) +
              "26.5\n999\n";
     }},
    {"ElasticPlasticShape8",
     [](const HDims& h) {
       return Lines({"12", "10", "0", "0", "8", "29000000", "1e9", "1", "0", "W", "W14X90"}) +
              Dims(h) + "26.5\n362\n";
     }},
    {"HStrongType15",
     [](const HDims& h) {
       return Lines({"15", "10", "0"}) + Dims(h) + "50000\n29000000\n" + kElastoPlasticOff;
     }},
    {"HWeakType16",
     [](const HDims& h) {
       return Lines({"16", "10", "0"}) + Dims(h) + "50000\n29000000\n" + kElastoPlasticOff;
     }},
    {"AISCStrongType17",
     [](const HDims& h) {
       return Lines({"17", "10", "0", "1", "0", "W", "W14X90"}) + Dims(h) +
              Lines({"26.5", "999", "157", "50000", "29000000"}) + kElastoPlasticOff;
     }},
    {"AISCWeakType18",
     [](const HDims& h) {
       return Lines({"18", "10", "0", "1", "0", "W", "W14X90"}) + Dims(h) +
              Lines({"26.5", "362", "75.6", "50000", "29000000"}) + kElastoPlasticOff;
     }},
    {"HStrongCoreType3",
     [](const HDims& h) {
       return kCasing + "Steel H Strong Axis Section Core\n" + Dims(h) + "50000\n29000000\n" +
              kAfterCore;
     },
     "H core"},
    {"HWeakCoreType3",
     [](const HDims& h) {
       return kCasing + "Steel H Weak Axis Section Core\n" + Dims(h) + "50000\n29000000\n" +
              kAfterCore;
     },
     "H core"},
    {"AISCStrongCoreType3",
     [](const HDims& h) {
       return kCasing + Lines({"Steel AISC Strong Axis Section Core", "1", "0", "W", "W14X90"}) +
              Dims(h) + Lines({"26.5", "999", "157", "50000", "29000000"}) + kAfterCore;
     },
     "H core"},
    {"AISCWeakCoreType3",
     [](const HDims& h) {
       return kCasing + Lines({"Steel AISC Weak Axis Section Core", "1", "0", "W", "W14X90"}) +
              Dims(h) + Lines({"26.5", "362", "75.6", "50000", "29000000"}) + kAfterCore;
     },
     "H core"},
};

struct BadGeometry {
  const char* name;
  HDims dims;
  std::string value;  // as the message shows it
  std::string part;   // the message names "<part> of the <noun><rule>"
  std::string rule;
};

const BadGeometry kBadGeometries[] = {
    {"FlangeWidthZero", {"0", "14", "0.71", "0.44"}, "0", "the flange width", ""},
    {"FlangeWidthNegative", {"-14.5", "14", "0.71", "0.44"}, "-14.5", "the flange width", ""},
    {"DepthZero", {"14.5", "0", "0.71", "0.44"}, "0", "the depth", ""},
    {"DepthNegative", {"14.5", "-14", "0.71", "0.44"}, "-14", "the depth", ""},
    {"FlangeThicknessZero",
     {"14.5", "14", "0", "0.44"},
     "0",
     "the flange thickness",
     " (it must be greater than 0)"},
    {"FlangeThicknessNegative",
     {"14.5", "14", "-1", "0.44"},
     "-1",
     "the flange thickness",
     " (it must be greater than 0)"},
    {"WebThicknessNegative",
     {"14.5", "14", "0.71", "-0.44"},
     "-0.44",
     "the web thickness",
     " (it must be greater than 0)"},
    {"FlangesThickerThanTheDepth",
     {"14.5", "14", "7.01", "0.44"},
     "7.01",
     "the flange thickness",
     " (two flanges as thick as its depth leave no web)"},
    {"FlangesFillingTheDepth",
     {"14.5", "14", "7", "0.44"},
     "7",
     "the flange thickness",
     " (two flanges as thick as its depth leave no web)"},
    {"WebThickerThanTheFlangeIsWide",
     {"14.5", "14", "0.71", "14.6"},
     "14.6",
     "the web thickness",
     " (thicker than its flange is wide)"},
};

// Test listings and CTest name a case by these texts, not by its bytes.
void PrintTo(const HForm& f, std::ostream* os) {
  *os << f.name;
}
void PrintTo(const BadGeometry& g, std::ostream* os) {
  *os << g.name;
}

using HCase = std::tuple<HForm, BadGeometry>;

class HShapeRefused : public test::InputTest, public ::testing::WithParamInterface<HCase> {};

TEST_P(HShapeRefused, IsInputDataError93NamingTheSectionAndTheValue) {
  const auto& [form, bad] = GetParam();
  RunOptions.IUNITS = i_Units_USCS;
  Use_Input(Lines({"1", "1"}) + form.lines(bad.dims) + "NEXT\n");
  Read_Sections();
  EXPECT_EQ(RunState.ErrorStatus, 193);
  EXPECT_EQ(PileSections.PileLength, 0);  // the section is not recorded
  EXPECT_NE(
      Report_Text().find("Section \"SECTIONS, section 1\": the value " + bad.value +
                         " is not allowed for " + bad.part + " of the " + form.noun + bad.rule),
      std::string::npos)
      << form.name << " / " << bad.name;
}

INSTANTIATE_TEST_SUITE_P(EveryForm, HShapeRefused,
                         ::testing::Combine(::testing::ValuesIn(kForms),
                                            ::testing::ValuesIn(kBadGeometries)),
                         [](const auto& info) {
                           return std::string(std::get<0>(info.param).name) + "_" +
                                  std::get<1>(info.param).name;
                         });

class HShapeAccepted : public test::InputTest, public ::testing::WithParamInterface<HForm> {};

// The valid shape, flanges just short of meeting and a web as wide as the
// flanges read whole; the last, a solid rectangle of type 15, takes the
// inertia of the rectangle, b d^3 / 12.
TEST_P(HShapeAccepted, UpToTheLimits) {
  const HForm& form = GetParam();
  const HDims rectangle = {"14.5", "14", "0.71", "14.5"};
  for (const HDims& h : {kValid, HDims{"14.5", "14", "6.99", "0.44"}, rectangle}) {
    SCOPED_TRACE(h.tf + " " + h.tw);
    Fresh();
    RunOptions.IUNITS = i_Units_USCS;
    Use_Input(Lines({"1", "1"}) + form.lines(h) + "NEXT\n");
    Read_Sections();
    ASSERT_EQ(RunState.ErrorStatus, 0) << Report_Text();
    EXPECT_EQ(Unread_Input(), "NEXT\n");
    EXPECT_EQ(PileSections.PileLength, 10);
  }
  if (std::string(form.name) == "HStrongType15") {
    EXPECT_NEAR(PilePropertyTable.PileProp_I(1), 14.5 * 14 * 14 * 14 / 12, 1e-9);
  }
}

INSTANTIATE_TEST_SUITE_P(EveryForm, HShapeAccepted, ::testing::ValuesIn(kForms),
                         [](const auto& info) { return std::string(info.param.name); });

class HShapeSI : public test::InputTest {};

// SI dimensions are stored in metres; the message gives the millimetres read.
TEST_F(HShapeSI, TheMessageGivesTheValueAsRead) {
  RunOptions.IUNITS = i_Units_SI;
  Use_Input(Lines({"1", "1", "15", "10", "0", "370", "360", "181", "11", "345000", "200000000"}) +
            kElastoPlasticOff);
  Read_Sections();
  EXPECT_EQ(RunState.ErrorStatus, 193);
  EXPECT_NE(Report_Text().find("the value 181 is not allowed for the flange thickness"),
            std::string::npos);
}

// ---- Cores inside the casing ---------------------------------------------------

// A casing-and-core shaft of diameter D and casing wall t around the core lines.
std::string Cased_Core(const std::string& D, const std::string& t, const std::string& core) {
  return Lines({"3", "10", "0", D, t, "36000", "29000000"}) + core + kAfterCore;
}
std::string H_Core(const char* axis, const std::string& bf, const std::string& d) {
  return Lines({std::string("Steel H ") + axis + " Axis Section Core", bf, d, "0.71", "0.44",
                "50000", "29000000"});
}
std::string AISC_H_Core(const std::string& bf, const std::string& d) {
  return Lines({"Steel AISC Strong Axis Section Core", "1", "0", "W", "W14X90", bf, d, "0.71",
                "0.44", "26.5", "999", "157", "50000", "29000000"});
}
std::string Pipe_Core(const std::string& Dc, const std::string& tc) {
  return Lines({"Steel Pipe Section Core", Dc, tc, "50000", "29000000", "Core not filled"});
}

struct CoreCase {
  const char* name;
  std::string section;  // after the section number
  std::string message;  // "" when the section reads whole
};
void PrintTo(const CoreCase& c, std::ostream* os) {
  *os << c.name;
}

const std::string kCornersOut = " of the H core (with its ";
// The diagonal of the corners against the 47 in inside the casing.
std::string Outside_Casing(const std::string& diagonal) {
  return ", its diagonal, " + diagonal +
         " in, is larger than the inside diameter of the casing, 47 in)";
}
const std::string kLargerThanInside = "(larger than the inside diameter of the casing, 47 in)";

// The 48 in shaft with its 0.5 in casing leaves 47 in inside; a weak-axis H
// wider than that ran before with its corners outside the shaft.
const CoreCase kCoreCases[] = {
    {"StrongHCornersOutsideTheShaft", Cased_Core("48", "0.5", H_Core("Strong", "40", "30")),
     "40 is not allowed for the flange width" + kCornersOut + "depth" + Outside_Casing("50")},
    {"WeakHCornersOutsideTheShaft", Cased_Core("48", "0.5", H_Core("Weak", "30", "40")),
     "40 is not allowed for the depth" + kCornersOut + "flange width" + Outside_Casing("50")},
    {"HCornersInTheCasingWall", Cased_Core("48", "0.5", H_Core("Weak", "45", "14")),
     "45 is not allowed for the flange width" + kCornersOut + "depth" +
         Outside_Casing("47.12748667")},
    {"AISCHOfHugeWidth", Cased_Core("48", "0.5", AISC_H_Core("1e300", "14")),
     "1e+300 is not allowed for the flange width" + kCornersOut + "depth" +
         Outside_Casing("1e+300")},
    {"HOfHugeDepth", Cased_Core("48", "0.5", H_Core("Strong", "14.5", "1e300")),
     "1e+300 is not allowed for the depth" + kCornersOut + "flange width" +
         Outside_Casing("1e+300")},
    {"PipeCoreInTheCasingWall", Cased_Core("48", "0.5", Pipe_Core("47.5", "0.5")),
     "47.5 is not allowed for the diameter of the pipe core " + kLargerThanInside},
    {"PipeCoreOfHugeDiameter", Cased_Core("48", "0.5", Pipe_Core("1e300", "0.5")),
     "1e+300 is not allowed for the diameter of the pipe core " + kLargerThanInside},
    // Corners and pipes that touch the inside of the casing, or of a shaft
    // without casing wall, are inside.
    {"HCornersTouchingTheCasing", Cased_Core("48", "0.5", H_Core("Strong", "28.2", "37.6")), ""},
    {"WeakHCornersTouchingTheCasing", Cased_Core("48", "0.5", H_Core("Weak", "37.6", "28.2")), ""},
    {"HCornersTouchingAShaftWithoutCasingWall",
     Cased_Core("48", "0", H_Core("Strong", "28.8", "38.4")), ""},
    {"PipeCoreTouchingTheCasing", Cased_Core("48", "0.5", Pipe_Core("47", "0.5")), ""},
    // A pipe core of no diameter is no core, whatever its wall.
    {"PipeCoreOfNoDiameter", Cased_Core("48", "0.5", Pipe_Core("0", "0")), ""},
    {"PipeCoreOfNegativeDiameter", Cased_Core("48", "0.5", Pipe_Core("-5", "-1")), ""},
};

class CoreInsideTheCasing : public test::InputTest,
                            public ::testing::WithParamInterface<CoreCase> {};

TEST_P(CoreInsideTheCasing, OrInputDataError93NamingTheValue) {
  const CoreCase& c = GetParam();
  RunOptions.IUNITS = i_Units_USCS;
  Use_Input(Lines({"1", "1"}) + c.section + "NEXT\n");
  Read_Sections();
  if (c.message.empty()) {
    ASSERT_EQ(RunState.ErrorStatus, 0) << Report_Text();
    EXPECT_EQ(Unread_Input(), "NEXT\n");
    return;
  }
  EXPECT_EQ(RunState.ErrorStatus, 193);
  EXPECT_EQ(PileSections.PileLength, 0);
  EXPECT_NE(Report_Text().find("Section \"SECTIONS, section 1\": the value " + c.message + ".\n"),
            std::string::npos)
      << Report_Text();
}

INSTANTIATE_TEST_SUITE_P(Cores, CoreInsideTheCasing, ::testing::ValuesIn(kCoreCases),
                         [](const auto& info) { return std::string(info.param.name); });

// In SI the 1219 mm shaft with a 12.7 mm casing leaves 1193.6 mm; the message
// gives the millimetres read.
TEST_F(HShapeSI, ACoreOutsideTheCasingIsNamedInMillimetres) {
  RunOptions.IUNITS = i_Units_SI;
  Use_Input(Lines({"1", "1", "3", "10", "0", "1219", "12.7", "248000", "200000000",
                   "Steel H Strong Axis Section Core", "1200", "100", "18", "11", "345000",
                   "200000000"}) +
            kAfterCore);
  Read_Sections();
  EXPECT_EQ(RunState.ErrorStatus, 193);
  EXPECT_NE(Report_Text().find("the value 1200 is not allowed for the flange width of the H core"),
            std::string::npos)
      << Report_Text();
}

// ---- Pipe walls -------------------------------------------------------------------

// The section lines after the section number for one form of a steel pipe of
// diameter D and wall t.
struct PipeForm {
  const char* name;
  std::string (*lines)(const std::string& D, const std::string& t);
  const char* noun;
};
void PrintTo(const PipeForm& f, std::ostream* os) {
  *os << f.name;
}

const PipeForm kPipeForms[] = {
    {"SteelPipeType4",
     [](const std::string& D, const std::string& t) {
       return Lines({"4", "10", "0", D, t, "36000", "29000000"}) + kElastoPlasticOff;
     },
     "pipe"},
    {"AISCPipeType17",
     [](const std::string& D, const std::string& t) {
       return Lines({"17", "10", "0", "12", "0", "PIPE", "Pipe 24", D, t, "36.9", "2470", "271",
                     "36000", "29000000"}) +
              kElastoPlasticOff;
     },
     "pipe"},
    {"AISCPipeType18",
     [](const std::string& D, const std::string& t) {
       return Lines({"18", "10", "0", "12", "0", "PIPE", "Pipe 24", D, t, "36.9", "2470", "271",
                     "36000", "29000000"}) +
              kElastoPlasticOff;
     },
     "pipe"},
};

// The pipe cores of type 3, whose wall of 0 is a void (or core concrete when
// filled).
const PipeForm kCoreForms[] = {
    {"PipeCoreType3",
     [](const std::string& D, const std::string& t) {
       return Cased_Core("48", "0.5", Pipe_Core(D, t));
     },
     "pipe core"},
    {"AISCPipeCoreType3",
     [](const std::string& D, const std::string& t) {
       return Cased_Core(
           "48", "0.5",
           Lines({"Steel AISC Weak Axis Section Core", "12", "0", "PIPE", "Pipe 24", D, t, "36.9",
                  "2470", "271", "50000", "29000000", "Core filled with concrete"}));
     },
     "pipe core"},
};

struct BadWall {
  const char* name;
  std::string wall;
  std::string value;  // as the message shows it
  std::string rule;
};
void PrintTo(const BadWall& w, std::ostream* os) {
  *os << w.name;
}

// Walls of a 24 in pipe; before, a 13 in wall ran with the area and inertia
// of an 11 in one.
const BadWall kBadWalls[] = {
    {"Zero", "0", "0", "it must be greater than 0"},
    {"Negative", "-1", "-1", "it must be greater than 0"},
    {"JustPastHalfTheDiameter", "12.01", "12.01", "thicker than half its diameter"},
    {"ThirteenInches", "13", "13", "thicker than half its diameter"},
    {"Huge", "1e300", "1e+300", "thicker than half its diameter"},
};
const BadWall kBadCoreWalls[] = {
    {"Negative", "-1", "-1", "it may not be negative"},
    {"JustPastHalfTheDiameter", "12.01", "12.01", "thicker than half its diameter"},
    {"Huge", "1e300", "1e+300", "thicker than half its diameter"},
};

using PipeCase = std::tuple<PipeForm, BadWall>;

class PipeWallRefused : public test::InputTest, public ::testing::WithParamInterface<PipeCase> {};

TEST_P(PipeWallRefused, IsInputDataError93NamingTheSectionAndTheWall) {
  const auto& [form, bad] = GetParam();
  RunOptions.IUNITS = i_Units_USCS;
  Use_Input(Lines({"1", "1"}) + form.lines("24", bad.wall) + "NEXT\n");
  Read_Sections();
  EXPECT_EQ(RunState.ErrorStatus, 193);
  EXPECT_EQ(PileSections.PileLength, 0);
  EXPECT_NE(Report_Text().find("Section \"SECTIONS, section 1\": the value " + bad.value +
                               " is not allowed for the wall thickness of the " + form.noun + " (" +
                               bad.rule + ").\n"),
            std::string::npos)
      << Report_Text();
}

INSTANTIATE_TEST_SUITE_P(EveryForm, PipeWallRefused,
                         ::testing::Combine(::testing::ValuesIn(kPipeForms),
                                            ::testing::ValuesIn(kBadWalls)),
                         [](const auto& info) {
                           return std::string(std::get<0>(info.param).name) + "_" +
                                  std::get<1>(info.param).name;
                         });
INSTANTIATE_TEST_SUITE_P(EveryCore, PipeWallRefused,
                         ::testing::Combine(::testing::ValuesIn(kCoreForms),
                                            ::testing::ValuesIn(kBadCoreWalls)),
                         [](const auto& info) {
                           return std::string(std::get<0>(info.param).name) + "_" +
                                  std::get<1>(info.param).name;
                         });

class PipeWallAccepted : public test::InputTest, public ::testing::WithParamInterface<PipeForm> {};

// A thin wall, one just short of half the diameter and one of half the
// diameter (the solid bar) read whole; the solid type 4 takes the area and
// inertia of the solid circle. A pipe core of wall 0 reads whole too.
TEST_P(PipeWallAccepted, UpToHalfTheDiameter) {
  const PipeForm& form = GetParam();
  const bool core = std::string(form.noun) == "pipe core";
  for (const char* wall : {"0", "0.5", "11.99", "12"}) {
    if (!core && std::string(wall) == "0") continue;
    SCOPED_TRACE(wall);
    Fresh();
    RunOptions.IUNITS = i_Units_USCS;
    Use_Input(Lines({"1", "1"}) + form.lines("24", wall) + "NEXT\n");
    Read_Sections();
    ASSERT_EQ(RunState.ErrorStatus, 0) << Report_Text();
    EXPECT_EQ(Unread_Input(), "NEXT\n");
    EXPECT_EQ(PileSections.PileLength, 10);
  }
  if (std::string(form.name) == "SteelPipeType4") {
    const double pi = 3.14159265358979323846;
    EXPECT_NEAR(PilePropertyTable.PileProp_A(1), pi / 4 * 24 * 24, 1e-9);
    EXPECT_NEAR(PilePropertyTable.PileProp_I(1), pi / 64 * 24 * 24 * 24 * 24, 1e-7);
  }
}

INSTANTIATE_TEST_SUITE_P(EveryForm, PipeWallAccepted, ::testing::ValuesIn(kPipeForms),
                         [](const auto& info) { return std::string(info.param.name); });
INSTANTIATE_TEST_SUITE_P(EveryCore, PipeWallAccepted, ::testing::ValuesIn(kCoreForms),
                         [](const auto& info) { return std::string(info.param.name); });

// A pipe of no diameter is left to the check of the pile diameter (Input Data
// Error 27 after the echo), whatever its wall.
TEST_F(HShapeSI, APipeOfNoDiameterIsNotJudgedByItsWall) {
  RunOptions.IUNITS = i_Units_USCS;
  Use_Input(Lines({"1", "1", "4", "10", "0", "0", "-1", "36000", "29000000"}) + kElastoPlasticOff +
            "NEXT\n");
  Read_Sections();
  EXPECT_EQ(RunState.ErrorStatus, 0) << Report_Text();
}

// SI walls are stored in metres; the message gives the millimetres read.
TEST_F(HShapeSI, APipeWallIsNamedInMillimetres) {
  RunOptions.IUNITS = i_Units_SI;
  Use_Input(Lines({"1", "1", "4", "10", "0", "610", "330", "248000", "200000000"}) +
            kElastoPlasticOff);
  Read_Sections();
  EXPECT_EQ(RunState.ErrorStatus, 193);
  EXPECT_NE(Report_Text().find("the value 330 is not allowed for the wall thickness of the pipe"),
            std::string::npos)
      << Report_Text();
}

}  // namespace
}  // namespace tavro
