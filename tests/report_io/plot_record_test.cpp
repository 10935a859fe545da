// Plot records: field widths, the label column and the direct label.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "report_io/file_capture.h"
#include "report_io/report_io.h"

namespace tavro {
namespace {

using testing_io::FileCapture;

// Zero-based, so it serves both as an index into a line and as the number of characters ahead of a
// padded label: three I5 fields take 15 columns, which leaves 119 - 15 = 104 blanks.
constexpr std::size_t kLabelIndex = 119;  // column 120

std::string Blanks(std::size_t n) {
  return std::string(n, ' ');
}

// Fields gives the text gathered so far, so no file has to be open here. A three-digit exponent
// drops its E and the real field stays at 15 columns; numbers too wide become asterisks, five for
// I5 and three for I3, which makes the eight expected.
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
  // Seven real fields fill 7 * 15 = 105 columns and the I3 field ends at 108, so Label has 11
  // blanks to add before index 119.
  for (double v : {12.0, 0.5, -1e-3, 1e6, -250.0, 3.25, 4.0e12}) line10.R(v);
  line10.I3(1);
  const std::string label10 = "Line 10(" + Format_Int(7, 3) + ") : nodal depth(in), y(in)";
  line10.Label(label10);

  PlotRecord line15;
  for (int i = 1; i <= 8; ++i) line15.R(i);
  const std::string label15 = "  Line 15: V, M, K22, K23, K32, K33, ytop, theta";
  line15.LabelDirect(label15);

  PlotRecord wide;
  // Eight real fields already cover index 119, where a padded label would start, so this record
  // takes the other path through Label.
  for (int i = 1; i <= 8; ++i) wide.R(-i);
  wide.Label("Line X");

  // One object builds records one after another.
  PlotRecord reused;
  // Label writes the record out and leaves the object empty. If fields stayed behind, the second
  // line would begin with the zero form instead of its own 2.
  reused.Zero5().Label("Line 6 : number of output p-y curves");
  reused.I5(2).Label("Line 2 : Total number of sections");
  Report().SetComma(false);

  const std::string text = plot.Text();
  std::vector<std::string> lines;
  // Gathers just the lines that end in a newline, so a record whose line end was lost would show
  // up as a wrong count. The ASSERT on that count also guards the indexing below it.
  for (std::size_t at = 0, nl; (nl = text.find('\n', at)) != std::string::npos; at = nl + 1) {
    lines.push_back(text.substr(at, nl - at));
  }
  ASSERT_EQ(lines.size(), 6u);

  EXPECT_EQ(lines[0], "    3    1    0" + Blanks(kLabelIndex - 15) + label1);

  EXPECT_EQ(lines[1].find("Line 10(  7) :"), kLabelIndex);
  EXPECT_EQ(lines[1].substr(0, 30), "  1.2000000E+01  5.0000000E-01");
  EXPECT_EQ(lines[1].substr(105, 3), "  1");
  EXPECT_EQ(lines[1].substr(108, kLabelIndex - 108), Blanks(kLabelIndex - 108));
  // The search stops at column 108 because the label itself contains a comma, in "nodal depth(in),
  // y(in)".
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

// Records whose fields end near the record's capacity: the blank before the
// label joins the fields while it fits, else goes out after them.
TEST(PlotRecord, LabelAfterFieldsNearTheCapacity) {
  // Sixteen real fields take 240 columns. Fields of 5 and 3 then reach the three lengths around
  // the limit: 240 + 15 = 255, 240 + 10 + 6 = 256 and 240 + 5 + 12 = 257.
  const struct {
    const char* name;
    int ints5;  // I5 fields after 16 real fields
    int ints3;  // I3 fields after those
  } cases[] = {
      {"fields end one column short of the capacity", 3, 0},  // 255 columns
      {"fields fill the capacity", 2, 2},                     // 256
      {"fields spill one column past the capacity", 1, 4},    // 257
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    FileCapture plot(Plot(), "capacity.txt");
    PlotRecord record;
    std::string fields;
    for (int i = 1; i <= 16; ++i) {
      record.R(i);
      // The expected text is joined from records of one field each. These stay far below the
      // capacity, so the reference does not depend on the spilling that is being tested.
      fields += PlotRecord().R(i).Fields();
    }
    for (int i = 0; i < c.ints5; ++i) record.I5(i);
    for (int i = 0; i < c.ints5; ++i) fields += PlotRecord().I5(i).Fields();
    for (int i = 0; i < c.ints3; ++i) record.I3(i);
    for (int i = 0; i < c.ints3; ++i) fields += PlotRecord().I3(i).Fields();
    record.Label("Line W");
    EXPECT_EQ(plot.Text(), fields + " Line W\n");
  }
}

// A kept text is the field R writes for each value, re-formed whenever the
// value changes, whatever came before.
TEST(PlotRecord, KeptRealTextFollowsItsValue) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  // The order matters, since each value meets the text kept from the one before. Repeats may reuse
  // it, and 1.5 comes back after 2.5. Negative and positive zero compare equal while NaN differs
  // from itself, so both try the test for a changed value. The last three values differ by less
  // than the seven printed decimals show.
  const double values[] = {1.5,
                           1.5,
                           2.5,
                           1.5,
                           -0.0,
                           0.0,
                           0.0,
                           nan,
                           nan,
                           -1e-120,
                           1e300,
                           5.8629659e+07,
                           5.86296590000001e+07,
                           5.8629659e+07};
  PlotRealText kept;
  for (double v : values) {
    SCOPED_TRACE(v);
    EXPECT_EQ(PlotRecord().R(v, kept).Fields(), PlotRecord().R(v).Fields());
  }
  // One kept text for a column among other fields.
  PlotRealText column;
  PlotRecord row;
  // The repeated 7.0 must give the same field although 2.0 was written in between, and 8.0 must
  // replace the kept text.
  row.R(1.0).R(7.0, column).R(2.0).R(7.0, column).R(8.0, column);
  EXPECT_EQ(row.Fields(), PlotRecord().R(1.0).R(7.0).R(2.0).R(7.0).R(8.0).Fields());
}

TEST(LabelText, TextsIntegersAndCuts) {
  const std::string head = "Line 5e : for Sect#=";
  const struct {
    const char* name;
    LabelText label;
    std::string text;
  } cases[] = {
      {"texts and integers in their fewest columns",
       LabelText().Text(head).Int(2).Text(", AxLd#=").Int(10).Text(", CurvPnt#=").Int(150),
       head + "2, AxLd#=10, CurvPnt#=150"},
      {"zero and signed integers", LabelText().Int(0).Text(" ").Int(-7).Text(" ").Int(12345678901),
       "0 -7 12345678901"},
      {"the most negative integer", LabelText().Int(std::numeric_limits<long long>::min()),
       "-9223372036854775808"},
      {"empty", LabelText(), ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.label.View(), c.text);
  }

  // A curve's points: the head kept, the number replaced.
  LabelText label;
  label.Text(head).Int(3);
  // The size is taken after the 3, so that digit belongs to the kept head and the loop gives
  // endings such as 31 and 3100. Going from 100 to 7 checks that no digits of a longer number
  // remain.
  const int kept = label.Size();
  for (int p : {1, 99, 100, 7}) {
    label.Cut(kept);
    EXPECT_EQ(label.Int(p).View(), head + "3" + std::to_string(p));
  }
  label.Cut(kept + 50);  // past the end: nothing changes
  EXPECT_EQ(label.View(), head + "37");
  label.Cut(0);
  EXPECT_EQ(label.View(), "");
}

TEST(LabelText, WhatDoesNotFitIsDropped) {
  LabelText label;
  // Three free characters are left, so 123456 is cut to 123 rather than refused whole, and "tail"
  // finds no room. Cutting the full label back to 10 characters makes room for new text again.
  const std::string long_text(LabelText::kCapacity - 3, 'a');
  label.Text(long_text).Int(123456).Text("tail");
  EXPECT_EQ(label.View(), long_text + "123");
  label.Cut(10);
  EXPECT_EQ(label.Int(42).View(), std::string(10, 'a') + "42");
}

}  // namespace
}  // namespace tavro
