// The only formatting code of the system: the three output text files with
// their open-line state and decimal separator, the number forms as pure
// functions, the report primitives and the plot-record field helpers.
#pragma once

#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>

namespace tavro {

// ---- Number forms (pure; sep is '.' or ',') --------------------------------
// Digits come from the exact decimal value of the double and are rounded here,
// half away from zero (0.125 with 2 decimals gives 0.13, 2.5 with none "3."),
// whatever the floating-point rounding mode. A value that does not fit its
// field gives w asterisks. A width w <= 0 gives the minimal width.
// A minus sign is written for every value below zero, also when it rounds to
// zero (-0.001 with 2 decimals gives "-0.00"); negative zero has no sign.
// Non-finite values in the fixed and scientific forms: "NaN", "Inf" and
// "-Inf", right-justified in the field (asterisks when w is too small).
//
// Fixed-point with d decimals; the point is always written, the single 0
// before it only when there is room (0.5 in 3 columns gives ".50").
std::string Format_Fixed(double x, int w, int d, char sep = '.');
// Scientific: one non-zero digit, d decimals, E, sign, two exponent digits;
// beyond +-99 the E is dropped and three digits follow the sign
// (1.0E+100 with 2 decimals gives "1.00+100"). Zero is 0.000...E+00.
std::string Format_Sci(double x, int w, int d, char sep = '.');
// The scientific form with the letter E before every exponent, three-digit
// ones too (1.0E+100 with 2 decimals gives "1.00E+100", 1 column wider than
// Format_Sci's): the figures of the system's own blocks. Below 1E+100 and
// above 1E-100 it is Format_Sci's text.
std::string Format_Sci_Lettered(double x, int w, int d, char sep = '.');
// Integer right-justified in w columns; w <= 0 gives minimal width.
std::string Format_Int(long long v, int w = 0);
// The magnitude-banded field of Write_Real_Field, exactly w characters
// (empty for w <= 0). An infinite value takes the scientific band, so w = 12
// gives "         Inf" or "        -Inf"; not-a-number gives the text
// "  Not-a-Number": its first w characters for w <= 14, right-justified beyond.
std::string Format_Real_Field(double x, int w, char sep = '.');

// ---- Field writers (into a buffer the caller owns; no allocation) ------------
// The forms above, written as exactly w characters at out, 1 <= w <= 64
// (kMaxFieldWidth). The digits are made in integers from the bits of the
// double; a value whose integers do not fit is written by the exact path.
inline constexpr int kMaxFieldWidth = 64;
void Put_Fixed(char* out, double x, int w, int d, char sep);
void Put_Sci(char* out, double x, int w, int d, char sep);
void Put_Real_Field(char* out, double x, int w, char sep);
// w <= 0 writes the minimal width (at most 20 characters); returns the length.
int Put_Int(char* out, long long v, int w);

// The exact decimal path alone (the exact expansion of the double rounded in
// decimal): the writers fall back on it, and the tests hold them to it.
std::string Exact_Fixed(double x, int w, int d, char sep = '.');
std::string Exact_Sci(double x, int w, int d, char sep = '.');
std::string Exact_Real_Field(double x, int w, char sep = '.');

// ---- Output text files -------------------------------------------------------
class TextOut {
 public:
  TextOut() = default;
  // A point-only file ignores SetComma (the plot output file).
  explicit TextOut(bool point_only) : point_only_(point_only) {}
  TextOut(const TextOut&) = delete;
  TextOut& operator=(const TextOut&) = delete;

  bool Open(const std::string& path);  // create or replace; false when it cannot
  void Close();                        // ends an open line first
  bool IsOpen() const { return fp_ != nullptr; }
  void Rewind();  // start anew in the file it opened (nothing to do before a first write)
  // Hands the gathered text to the system (a failure is latched). The text of
  // an open file is gathered in blocks of kBlockSize and written a block at a
  // time; the message file is flushed at the end of each case, step, trial and
  // stage of the run, and every file at the end of the run.
  void Flush();
  void SetComma(bool comma) { comma_ = comma && !point_only_; }
  char Sep() const { return comma_ ? ',' : '.'; }
  // Destination used while the file is not open (stderr); null = discard.
  void SetFallback(std::FILE* fb) { fallback_ = fb; }

  // Appends text; a line stays open unless the text ends with a line end.
  void Put(std::string_view s);
  void EndLine();  // ends the open line, or writes an empty line
  void Line(std::string_view s) {
    Put(s);
    EndLine();
  }
  void Empty(int n = 1) {
    for (int i = 0; i < n; ++i) EndLine();
  }
  // The number forms, written straight into the block.
  void Fixed(double x, int w, int d);
  void Sci(double x, int w, int d);
  void Int(long long v, int w = 0);
  void Real(double x, int w) {  // the field of Write_Real_Field
    if (w < 1 || w > kMaxFieldWidth) return Real_Outside(x, w);
    Put_Real_Field(Room(w), x, w, Sep());
    Wrote(w);
  }
  void Chars(char c, int n) {  // n times the character c
    if (n <= 0) return;
    if (n > kShortRun) return Chars_Long(c, n);
    // A short run (a gap between cells) as one 8-byte store.
    std::uint64_t run = 0x0101010101010101ULL * static_cast<unsigned char>(c);
    std::memcpy(Room(kShortRun), &run, kShortRun);
    Wrote(n);
  }
  bool LineOpen() const { return line_open_; }
  // The first write, flush or close of the file that failed since it was
  // opened: the system's error number, 0 when none failed. It survives Close.
  int WriteError() const { return write_error_; }
  const std::string& Path() const { return path_; }
  // Writes made so far (texts and line ends), whether or not a file is open.
  unsigned long long Writes() const { return writes_; }

  static constexpr std::size_t kBlockSize = 8192;

 private:
  void Latch(bool ok) {
    if (!ok && write_error_ == 0) write_error_ = errno != 0 ? errno : EIO;
  }
  // Room for n more characters (n <= kBlockSize) at the end of the block.
  char* Room(std::size_t n) {
    if (fill_ + n > kBlockSize) Drain();
    return block_ + fill_;
  }
  // n characters were written at Room(): a field, so the line is open.
  void Wrote(std::size_t n) {
    ++writes_;
    fill_ += n;
    line_open_ = true;
    if (fp_ == nullptr) Drain();
  }
  void Drain();  // the block to the file (or the fallback), emptied
  void Real_Outside(double x, int w);  // a real field wider than kMaxFieldWidth
  void Chars_Long(char c, int n);
  static constexpr int kShortRun = 8;
  std::FILE* fp_ = nullptr;
  std::FILE* fallback_ = stderr;
  std::string path_;
  bool point_only_ = false;
  bool comma_ = false;
  bool line_open_ = false;
  int write_error_ = 0;
  unsigned long long writes_ = 0;
  unsigned long long writes_at_open_ = 0;  // writes_ when the file was opened
  std::size_t fill_ = 0;
  char block_[kBlockSize];
};

TextOut& Report();  // output report (decimal mode of the run)
TextOut& RunMsg();  // runtime message file (decimal mode of the run)
TextOut& Plot();    // plot output file (always a point)

// ---- Report primitives (write to the output report) ---------------------------
void Print_Section_Heading(std::string_view text);
void Write_Real_Field(double value, int w);
void Write_Int_NoAdvance(int value, int& w);
void Write_A10_NoAdvance(std::string_view text);
void Write_Field_In_Width(std::string_view text10, int w);
void Write_Blanks(int n);
void End_Report_Line();
void Write_Text(std::string_view text);
void Write_Trimmed_Text(std::string_view text);
void Write_Long_Text(std::string_view text);

// ---- Plot records (always a point) -------------------------------------------
// The text of a plot real field and the value it was formed from.
struct PlotRealText {
  static constexpr int kWidth = 15;
  bool held = false;
  std::uint64_t bits = 0;  // the value's bits: equal bits, equal text
  char text[kWidth];
};

// A record is built from fields, then closed with the label from column 120.
// When the fields already reach column 120, one blank separates them from the
// label. Writing the record clears the fields, so one object can build the
// next record.
class PlotRecord {
 public:
  PlotRecord& I5(long long v);  // integer field of 5
  PlotRecord& I3(long long v);  // integer field of 3
  PlotRecord& R(double v);      // real field: scientific, 7 decimals, 15 columns
  // The same field, its text kept in `kept`: formed again only when v is not
  // the value kept (a column that repeats one value forms it once).
  PlotRecord& R(double v, PlotRealText& kept);
  PlotRecord& Gap10();          // ten blank columns
  PlotRecord& Zero5();          // the zero form's leading "    0"
  // Writes the record to Plot() as one line: blanks up to column 119, the label
  // from column 120.
  void Label(std::string_view label);
  // Writes the label directly after the fields (Line 15).
  void LabelDirect(std::string_view label);
  std::string_view Fields() const { return std::string_view(buf_, len_); }

  static constexpr int kCapacity = 256;  // columns of fields a record holds

 private:
  char* Field(int n);  // room for a field of n columns
  char buf_[kCapacity];
  int len_ = 0;      // columns held in buf_
  int spilled_ = 0;  // columns of a longer record already written to Plot()
};

// The text of a label built in place, without allocation: texts and integers
// (in their fewest columns) appended, and cut back to a length, so a curve's
// points can share the part of their label before the point number. What
// does not fit kCapacity is dropped.
class LabelText {
 public:
  LabelText& Text(std::string_view s);
  LabelText& Int(long long v);
  int Size() const { return len_; }
  void Cut(int n) { len_ = n < len_ ? n : len_; }  // keeps the first n characters
  std::string_view View() const { return std::string_view(buf_, len_); }

  static constexpr int kCapacity = 256;

 private:
  char buf_[kCapacity];
  int len_ = 0;
};

}  // namespace tavro
