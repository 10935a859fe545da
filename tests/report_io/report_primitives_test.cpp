// Report primitives and the text files: exact spacing of what reaches the
// output report, open-line state, decimal comma, rewind and fallback.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>

#include "report_io/file_capture.h"
#include "report_io/report_io.h"

namespace tavro {
namespace {

using testing_io::FileCapture;

const std::string kRule(80, '-');
// Exactly ten characters: it fills an A10 field and the narrowest caption width without padding,
// so any blank beside it in an expected text comes from the centring or from a neighbouring field.
const std::string kCaption = "ABCDEFGHIJ";

std::string Text_Of(int n, char fill) {
  return std::string(n, fill);
}

// The writer is a std::function because some cases capture the long texts built in the test. The
// expected string is the whole content of the file, line ends included.
struct PrimitiveCase {
  const char* name;
  std::function<void()> write;
  std::string expected;
};

// The parameter is the decimal mode, true for the comma. Expected texts with a number are built
// with the matching separator, and the others must come out the same in both modes.
class ReportPrimitives : public ::testing::TestWithParam<bool> {};

TEST_P(ReportPrimitives, WriteExactLines) {
  const bool comma = GetParam();
  const char sep = comma ? ',' : '.';
  // This makes two pieces of 80 and 20 characters. The second is expected padded with 60 blanks to
  // a full 80 columns, while the last pieces of the two longer texts below lose their trailing
  // blanks.
  const std::string long100 = Text_Of(80, 'a') + Text_Of(20, 'b');
  // The pieces add up to 80 + 80 + 80 + 10 + 6 = 256 characters, the longest text that is written
  // whole. The same string with "zzz" added must therefore give identical lines.
  const std::string long256 =
      Text_Of(80, 'a') + Text_Of(80, 'b') + Text_Of(80, 'c') + Text_Of(10, 'd') + Text_Of(6, ' ');
  // The second and third pieces of 80 are entirely blank and produce no lines, so "tail" follows
  // the first piece directly.
  const std::string gap_in_middle = Text_Of(80, 'a') + Text_Of(160, ' ') + "tail  ";
  const std::string heading40 = Text_Of(40, 'H');
  const std::string heading41 = Text_Of(41, 'H');
  const PrimitiveCase cases[] = {
      {"real field then line end",
       [] {
         Write_Real_Field(12.5, 12);
         Write_Real_Field(1500.4, 12);
         End_Report_Line();
       },
       std::string("   12") + sep + "500000" + "       1500" + sep + "\n"},
      {"value line of the report",
       [] {
         Write_A10_NoAdvance("Pile");
         Write_Blanks(45);
         Report().Put("= ");
         Write_Real_Field(0.0005, 12);
         // Write_Text continues the open line and then ends it, so this case needs no
         // End_Report_Line.
         Write_Text(" in");
       },
       "Pile      " + Text_Of(45, ' ') + "=    0" + sep + "0005000 in\n"},
      {"caption centred in widths 10 to 20",
       [] {
         // What is centred is a ten-character field, not the visible letters. Width 13 leaves 3
         // spare columns, 2 before and 1 after. In width 20, "ABC" gets 5 blanks before it and 7 +
         // 5 = 12 after it.
         Write_Field_In_Width("ABCDEFGHIJ", 13);
         Write_Field_In_Width("ABCDEFGHIJ", 10);
         Write_Field_In_Width("ABC", 20);
         End_Report_Line();
       },
       "  " + kCaption + " " + kCaption + "     ABC" + Text_Of(12, ' ') + "\n"},
      {"caption outside widths 10 to 20 writes nothing",
       [] {
         // The single newline expected comes from End_Report_Line; neither call adds even blanks.
         Write_Field_In_Width("ABCDEFGHIJ", 21);
         Write_Field_In_Width("ABCDEFGHIJ", 9);
         End_Report_Line();
       },
       "\n"},
      {"A10 pads and cuts to ten characters",
       [] {
         Write_A10_NoAdvance("abc");
         Write_A10_NoAdvance("ABCDEFGHIJKLMN");
         End_Report_Line();
       },
       "abc       " + kCaption + "\n"},
      {"blanks then line end, then an empty line",
       [] {
         Write_Blanks(3);
         End_Report_Line();
         End_Report_Line();
       },
       "   \n\n"},
      {"full and trimmed text",
       [] {
         // Write_Text keeps the blanks at both ends. Write_Trimmed_Text drops trailing blanks but
         // puts one blank in front, so a text of blanks alone still gives a line holding one
         // blank.
         Write_Text("  keep  ");
         Write_Trimmed_Text("trim   ");
         Write_Trimmed_Text("    ");
       },
       "  keep  \n trim\n \n"},
      {"text ends an open line",
       [] {
         Write_Blanks(2);
         Write_Text("x");
       },
       "  x\n"},
      {"heading of 40 and 41 characters start at column 21",
       [&] {
         // The indent is 40 less half the length, with the half rounded down: 40 and 41 characters
         // both give 20. In the cases below, "T" gives 40 and "X " gives 39, because its trailing
         // blank counts.
         Print_Section_Heading(heading40);
         Print_Section_Heading(heading41);
       },
       "\n" + kRule + "\n" + Text_Of(20, ' ') + heading40 + "\n" + kRule + "\n\n" + "\n" + kRule +
           "\n" + Text_Of(20, ' ') + heading41 + "\n" + kRule + "\n\n"},
      {"heading of one character and its trailing blanks", [] { Print_Section_Heading("X "); },
       "\n" + kRule + "\n" + Text_Of(39, ' ') + "X \n" + kRule + "\n\n"},
      {"heading after an open line ends that line first",
       [] {
         // The line end that starts a heading is used up in closing the open line, so no empty
         // line appears above the first rule here.
         Write_Blanks(2);
         Print_Section_Heading("T");
       },
       "  \n" + kRule + "\n" + Text_Of(40, ' ') + "T\n" + kRule + "\n\n"},
      {"long text of 100 characters", [&] { Write_Long_Text(long100); },
       Text_Of(80, 'a') + "\n" + Text_Of(20, 'b') + Text_Of(60, ' ') + "\n"},
      {"long text of 256 characters", [&] { Write_Long_Text(long256); },
       Text_Of(80, 'a') + "\n" + Text_Of(80, 'b') + "\n" + Text_Of(80, 'c') + "\n" +
           Text_Of(10, 'd') + "\n"},
      {"long text skips blank middle pieces", [&] { Write_Long_Text(gap_in_middle); },
       Text_Of(80, 'a') + "\ntail\n"},
      {"long text that is short or blank is one line of 80",
       [] {
         // Text of up to 80 characters is padded, not trimmed: 5 characters get 75 blanks, and an
         // empty text still gives a line of 80 blanks.
         Write_Long_Text("f.dat");
         Write_Long_Text("");
       },
       "f.dat" + Text_Of(75, ' ') + "\n" + Text_Of(80, ' ') + "\n"},
      {"long text beyond 256 characters is cut", [&] { Write_Long_Text(long256 + "zzz"); },
       Text_Of(80, 'a') + "\n" + Text_Of(80, 'b') + "\n" + Text_Of(80, 'c') + "\n" +
           Text_Of(10, 'd') + "\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    FileCapture out(Report(), "primitives.txt");
    Report().SetComma(comma);
    c.write();
    EXPECT_EQ(out.Text(), c.expected);
  }
  // Report is shared by the tests in the program, so a comma left on would change the numbers of
  // those that run later.
  Report().SetComma(false);
}

INSTANTIATE_TEST_SUITE_P(DecimalModes, ReportPrimitives, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Comma" : "Point"; });

TEST(WriteIntNoAdvance, WidthOutsideOneToSixteenBecomesTen) {
  const struct {
    int width;
    int value;
    int width_after;
    const char* expected;
  } cases[] = {
      {0, 42, 10, "        42"}, {-3, -7, 10, "        -7"},
      {17, 5, 10, "         5"}, {1, 5, 1, "5"},
      {1, 12, 1, "*"},           {16, -1, 16, "              -1"},
      {4, 12345, 4, "****"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "width=" << c.width << " value=" << c.value);
    FileCapture out(Report(), "int.txt");
    // The width is passed by reference and corrected in place, so the call gets a copy that it may
    // change. A width of 17 comes back as 10, while 16 is kept.
    int w = c.width;
    Write_Int_NoAdvance(c.value, w);
    EXPECT_EQ(w, c.width_after);
    EXPECT_EQ(out.Text(), std::string(c.expected) + "\n");  // Close ends the open line
  }
}

TEST(TextOut, OpenReplacesAndRewindStartsAnew) {
  FileCapture out(Report(), "rewind.txt");
  Report().Line("first run");
  Report().Close();
  // Opening the same path again drops "first run". The rewind then has to discard both a finished
  // line and an unfinished one, and reset the open-line state with them.
  ASSERT_TRUE(Report().Open(out.Path()));
  Report().Line("old");
  Report().Put("open");
  Report().Rewind();
  EXPECT_FALSE(Report().LineOpen());
  Report().Line("new");
  EXPECT_EQ(out.Text(), "new\n");
}

// The rewind stays in the file it opened: one moved to another name before
// it gets the text written after, whether text was written before or not,
// and no file is made under the old name.
TEST(TextOut, RewindStaysInTheFileItOpened) {
  for (const bool written_before : {false, true}) {
    SCOPED_TRACE(written_before ? "text before the rewind" : "nothing before the rewind");
    FileCapture out(Report(), "rewind_moved.txt");
    const std::string moved = out.Path() + ".moved";
    if (written_before) Report().Line("old");
    // The file is renamed while Report holds it open. A rewind that opened the path again would
    // create a new file under the old name, which the exists check below would find.
    ASSERT_EQ(std::rename(out.Path().c_str(), moved.c_str()), 0);
    Report().Rewind();
    Report().Line("new");
    Report().Close();
    EXPECT_EQ(FileCapture::Read(moved), "new\n");
    EXPECT_FALSE(std::filesystem::exists(out.Path()));
    std::remove(moved.c_str());
  }
}

TEST(TextOut, LineStateFollowsTheLastCharacter) {
  FileCapture out(RunMsg(), "state.txt");
  EXPECT_FALSE(RunMsg().LineOpen());
  RunMsg().Put("a");
  EXPECT_TRUE(RunMsg().LineOpen());
  RunMsg().Put("");
  EXPECT_TRUE(RunMsg().LineOpen());
  RunMsg().Put("b\n");
  EXPECT_FALSE(RunMsg().LineOpen());
  // This text starts with a line end but leaves the line open, since its last character is c. The
  // newline before it falls on a finished line and so makes an empty one.
  RunMsg().Put("\nc");
  EXPECT_TRUE(RunMsg().LineOpen());
  // Two line ends are written. The first finishes the line holding c, so just one empty line
  // follows it.
  RunMsg().Empty(2);
  EXPECT_EQ(out.Text(), "ab\n\nc\n\n");
}

TEST(TextOut, CommaAppliesToReportAndRunMessagesNotPlot) {
  FileCapture report(Report(), "comma_report.txt");
  FileCapture msg(RunMsg(), "comma_msg.txt");
  FileCapture plot(Plot(), "comma_plot.txt");
  Report().SetComma(true);
  RunMsg().SetComma(true);
  Plot().SetComma(true);
  // Plot accepts the call to SetComma but keeps its point, so shared code can write the same
  // numbers to all three files, as the loop below does.
  EXPECT_EQ(Plot().Sep(), '.');
  for (TextOut* f : {&Report(), &RunMsg(), &Plot()}) {
    f->Fixed(2.5, 6, 2);
    f->Sci(-2.5, 10, 2);
    f->Int(7, 3);
    f->EndLine();
  }
  Report().SetComma(false);
  RunMsg().SetComma(false);
  EXPECT_EQ(report.Text(), "  2,50 -2,50E+00  7\n");
  EXPECT_EQ(msg.Text(), "  2,50 -2,50E+00  7\n");
  EXPECT_EQ(plot.Text(), "  2.50 -2.50E+00  7\n");
}

TEST(TextOut, WritesGoToTheFallbackWhileClosed) {
  // This object is never opened, so its lines go to the fallback stream, or nowhere once the
  // fallback is null.
  TextOut file;
  std::FILE* fb = std::tmpfile();
  ASSERT_NE(fb, nullptr);
  file.SetFallback(fb);
  file.Line("to fallback");
  file.SetFallback(nullptr);
  file.Line("discarded");
  // The stream was last written to, and C requires a repositioning before it may be read.
  std::rewind(fb);
  char buf[64] = {};
  const std::size_t n = std::fread(buf, 1, sizeof buf - 1, fb);
  std::fclose(fb);
  EXPECT_EQ(std::string(buf, n), "to fallback\n");
}

TEST(TextOut, OpenFailsOnAnUnwritablePath) {
  TextOut file;
  EXPECT_FALSE(file.Open(::testing::TempDir() + "no_such_dir/x/report.txt"));
  EXPECT_FALSE(file.IsOpen());
}

}  // namespace
}  // namespace tavro

namespace tavro {
namespace {

// A full disk must not pass unnoticed: the failure is latched, survives the
// close, and a new open clears it.
TEST(TextOut, AWriteFailureIsLatchedUntilTheNextOpen) {
  TextOut file;
  // On Linux this device opens normally but fails each write with ENOSPC, so the error comes from
  // writing and not from Open.
  ASSERT_TRUE(file.Open("/dev/full"));
  for (int i = 0; i < 10; ++i) file.Line("a line of the report that cannot be written");
  // The error is read after the close because a few short lines may still be waiting in the
  // buffer, and then the write fails only when they are sent out.
  file.Close();
  EXPECT_EQ(file.WriteError(), ENOSPC);
  // The process id keeps test programs running at the same time from sharing a file.
  const std::string path = ::testing::TempDir() + "textout_latch_" + std::to_string(getpid());
  ASSERT_TRUE(file.Open(path));
  file.Line("fine");
  file.Close();
  EXPECT_EQ(file.WriteError(), 0);
  std::remove(path.c_str());
}

// The message file is written in blocks: its lines reach the file when it is
// flushed (at the end of each case, step and stage), not line by line, and
// nothing gathered before a flush is lost.
TEST(TextOut, TheMessageFileReachesTheFileAtEachFlush) {
  const std::string path = ::testing::TempDir() + "textout_flush_" + std::to_string(getpid());
  // Reads through a separate handle, so it sees what has reached the file and not what RunMsg
  // still holds.
  auto read = [&] {
    std::FILE* f = std::fopen(path.c_str(), "r");
    std::string text;
    if (f == nullptr) return text;
    char buf[256];
    std::size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) text.append(buf, n);
    std::fclose(f);
    return text;
  };
  ASSERT_TRUE(RunMsg().Open(path));
  RunMsg().Line("Reading analysis options");
  RunMsg().Put("Computing load case ");
  RunMsg().Int(3, 2);
  EXPECT_EQ(read(), "");
  // The flush comes in the middle of a line. The unfinished text must go out as it stands, with no
  // line end added, and the line must still be open for EndLine to finish.
  RunMsg().Flush();
  EXPECT_EQ(read(), "Reading analysis options\nComputing load case  3");
  RunMsg().EndLine();
  RunMsg().Close();
  EXPECT_EQ(read(), "Reading analysis options\nComputing load case  3\n");
  EXPECT_EQ(RunMsg().WriteError(), 0);
  std::remove(path.c_str());
}

// Text longer than a block, and fields at the block's edge, arrive whole and in order.
TEST(TextOut, TextAcrossBlocksKeepsEveryByte) {
  const std::string path = ::testing::TempDir() + "textout_blocks_" + std::to_string(getpid());
  TextOut file;
  ASSERT_TRUE(file.Open(path));
  std::string expected;
  // Longer than two blocks and not a whole number of them, so the text cannot pass through the
  // buffer in one piece.
  const std::string big(TextOut::kBlockSize * 2 + 7, 'x');
  file.Put(big);
  expected += big;
  // Line lengths run from 16 to 85 characters as the run of blanks goes from 0 to 69, so block
  // edges fall at many different places within the fields.
  for (int i = 0; i < 3000; ++i) {
    file.Fixed(i * 0.25, 9, 2);
    file.Int(i, 6);
    file.Chars(' ', i % 70);
    file.EndLine();
    // The reference uses the same number forms as the file, so a mismatch points to lost or
    // reordered bytes and not to rounding.
    expected += Format_Fixed(i * 0.25, 9, 2) + Format_Int(i, 6) + std::string(i % 70, ' ') + "\n";
  }
  file.Close();
  std::FILE* f = std::fopen(path.c_str(), "r");
  ASSERT_NE(f, nullptr);
  std::string text;
  char buf[4096];
  std::size_t n;
  while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) text.append(buf, n);
  std::fclose(f);
  EXPECT_EQ(text, expected);
  std::remove(path.c_str());
}

}  // namespace
}  // namespace tavro
