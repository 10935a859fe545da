// H and AISC H shapes of every section type that describes one (elastic
// shapes 4, 5, 7 and 8 of types 11 and 12, types 15 to 18): dimensions that
// draw no H are Input Data Error 93 naming the section and the value as read;
// a web as wide as the flanges (a solid rectangle) is still accepted, flanges
// that meet (a rectangle too, but one the slicing cannot take) are not.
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
};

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
};

struct BadGeometry {
  const char* name;
  HDims dims;
  std::string value;  // as the message shows it
  std::string what;
};

const BadGeometry kBadGeometries[] = {
    {"FlangeWidthZero", {"0", "14", "0.71", "0.44"}, "0", "the flange width of the H shape"},
    {"FlangeWidthNegative",
     {"-14.5", "14", "0.71", "0.44"},
     "-14.5",
     "the flange width of the H shape"},
    {"DepthZero", {"14.5", "0", "0.71", "0.44"}, "0", "the depth of the H shape"},
    {"DepthNegative", {"14.5", "-14", "0.71", "0.44"}, "-14", "the depth of the H shape"},
    {"FlangeThicknessZero",
     {"14.5", "14", "0", "0.44"},
     "0",
     "the flange thickness of the H shape (it must be greater than 0)"},
    {"WebThicknessNegative",
     {"14.5", "14", "0.71", "-0.44"},
     "-0.44",
     "the web thickness of the H shape (it must be greater than 0)"},
    {"FlangesThickerThanTheDepth",
     {"14.5", "14", "7.01", "0.44"},
     "7.01",
     "the flange thickness of the H shape (two flanges as thick as its depth leave no web)"},
    {"FlangesFillingTheDepth",
     {"14.5", "14", "7", "0.44"},
     "7",
     "the flange thickness of the H shape (two flanges as thick as its depth leave no web)"},
    {"WebThickerThanTheFlangeIsWide",
     {"14.5", "14", "0.71", "14.6"},
     "14.6",
     "the web thickness of the H shape (thicker than its flange is wide)"},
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
  EXPECT_NE(Report_Text().find("Section \"SECTIONS, section 1\": the value " + bad.value +
                               " is not allowed for " + bad.what),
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

}  // namespace
}  // namespace tavro
