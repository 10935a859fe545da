// Plot records: field widths, the label column and the direct label.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "report_io/file_capture.h"
#include "report_io/report_io.h"

namespace tavro {
namespace {

using testing_io::FileCapture;

constexpr std::size_t kLabelIndex = 119;  // column 120

std::string Blanks(std::size_t n) {
  return std::string(n, ' ');
}

TEST(PlotRecord, FieldsHaveTheirWidths) {
  const struct {
    const char* name;
    PlotRecord record;
    std::string fields;
  } cases[] = {
      {"real field", PlotRecord().R(1234.5).R(-0.5).R(0.0),
       "  1.2345000E+03 -5.0000000E-01  0.0000000E+00"},
      {"real field keeps the point in three-digit exponents", PlotRecord().R(-1.0e-120),
       " -1.0000000-120"},
      {"integer fields of 5 and 3", PlotRecord().I5(3).I5(-12).I3(1).I3(-10), "    3  -12  1-10"},
      {"overflowing integer fields", PlotRecord().I5(123456).I3(1000), "********"},
      {"zero form and gap of 10", PlotRecord().Zero5().Gap10().R(2.0),
       "    0" + Blanks(10) + "  2.0000000E+00"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.record.Fields(), c.fields);
  }
}

TEST(PlotRecord, RecordsInTheFile) {
  FileCapture plot(Plot(), "records.txt");
  Report().SetComma(true);
  Plot().SetComma(true);

  const std::string label1 = "Line 1 : i_Analysis_Type, IUNITS, ib_ComputeKmatrix_1T0F";
  PlotRecord().I5(3).I5(1).I5(0).Label(label1);

  PlotRecord line10;
  for (double v : {12.0, 0.5, -1e-3, 1e6, -250.0, 3.25, 4.0e12}) line10.R(v);
  line10.I3(1);
  const std::string label10 = "Line 10(" + Format_Int(7, 3) + ") : nodal depth(in), y(in)";
  line10.Label(label10);

  PlotRecord line15;
  for (int i = 1; i <= 8; ++i) line15.R(i);
  const std::string label15 = "  Line 15: V, M, K22, K23, K32, K33, ytop, theta";
  line15.LabelDirect(label15);

  PlotRecord wide;
  for (int i = 1; i <= 8; ++i) wide.R(-i);
  wide.Label("Line X");

  // One object builds records one after another.
  PlotRecord reused;
  reused.Zero5().Label("Line 6 : number of output p-y curves");
  reused.I5(2).Label("Line 2 : Total number of sections");
  Report().SetComma(false);

  const std::string text = plot.Text();
  std::vector<std::string> lines;
  for (std::size_t at = 0, nl; (nl = text.find('\n', at)) != std::string::npos; at = nl + 1) {
    lines.push_back(text.substr(at, nl - at));
  }
  ASSERT_EQ(lines.size(), 6u);

  EXPECT_EQ(lines[0], "    3    1    0" + Blanks(kLabelIndex - 15) + label1);

  EXPECT_EQ(lines[1].find("Line 10(  7) :"), kLabelIndex);
  EXPECT_EQ(lines[1].substr(0, 30), "  1.2000000E+01  5.0000000E-01");
  EXPECT_EQ(lines[1].substr(105, 3), "  1");
  EXPECT_EQ(lines[1].substr(108, kLabelIndex - 108), Blanks(kLabelIndex - 108));
  EXPECT_EQ(lines[1].substr(0, 108).find(','), std::string::npos) << "plot numbers carry a point";

  // Line 15: the eight numbers fill columns 1-120, the label follows at once.
  EXPECT_EQ(lines[2].size(), 120 + label15.size());
  EXPECT_EQ(lines[2].substr(105, 15), "  8.0000000E+00");
  EXPECT_EQ(lines[2].substr(120), label15);

  // Fields that reach column 120 get one blank before the label.
  EXPECT_EQ(lines[3].substr(105), " -8.0000000E+00 Line X");

  EXPECT_EQ(lines[4], "    0" + Blanks(kLabelIndex - 5) + "Line 6 : number of output p-y curves");
  EXPECT_EQ(lines[5], "    2" + Blanks(kLabelIndex - 5) + "Line 2 : Total number of sections");
}

}  // namespace
}  // namespace tavro
