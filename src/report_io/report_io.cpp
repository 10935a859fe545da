// The three output text files, the report primitives and the plot records.
#include "report_io/report_io.h"

#include <algorithm>
#include <bit>
#include <string>

namespace tavro {

// ---- Output text files -------------------------------------------------------

bool TextOut::Open(const std::string& path) {
  Close();
  // Cleared after Close has finished the previous file, so the new file starts without an error.
  write_error_ = 0;
  fp_ = std::fopen(path.c_str(), "w");
  line_open_ = false;
  if (fp_ == nullptr) {
    path_.clear();
    return false;
  }
  std::setvbuf(fp_, nullptr, _IONBF, 0);  // the block is the buffer: one write a block
  path_ = path;
  // writes_ keeps counting across files; Rewind compares it with this mark to see whether anything
  // was written since.
  writes_at_open_ = writes_;
  return true;
}

// Hands the gathered block to the file or, without one, to the fallback. The block is emptied even
// after a short write, so failed text is dropped and not written again.
void TextOut::Drain() {
  if (fill_ == 0) return;
  if (fp_ != nullptr) {
    Latch(std::fwrite(block_, 1, fill_, fp_) == fill_);
  } else if (fallback_ != nullptr) {
    std::fwrite(block_, 1, fill_, fallback_);
  }
  fill_ = 0;
}

void TextOut::Close() {
  if (fp_ == nullptr) return;
  if (line_open_) {
    *Room(1) = '\n';
    ++fill_;
  }
  Drain();
  Latch(std::fclose(fp_) == 0);
  fp_ = nullptr;
  line_open_ = false;
}

void TextOut::Flush() {
  if (fp_ == nullptr) return;
  Drain();
  Latch(std::fflush(fp_) == 0);
}

// A file nothing was written to since its open (the engine's report after
// its input is read) stays as opened: never reopened by name nor cut again.
// Text written since is cut from the same open file, not from whatever file
// now has its name.
void TextOut::Rewind() {
  line_open_ = false;
  if (fp_ == nullptr || writes_ == writes_at_open_) return;
  fill_ = 0;  // the gathered text is cut with the rest
  // A null name with "w" empties the file behind the same stream. On failure freopen has closed
  // the old stream, so fp_ stays null and later Put calls go to the fallback, if there is one.
  fp_ = std::freopen(nullptr, "w", fp_);
  Latch(fp_ != nullptr);
  if (fp_ != nullptr) std::setvbuf(fp_, nullptr, _IONBF, 0);
  writes_at_open_ = writes_;
}

void TextOut::Put(std::string_view s) {
  if (s.empty()) return;
  ++writes_;
  line_open_ = s.back() != '\n';
  if (fp_ == nullptr) {
    if (fallback_ != nullptr) std::fwrite(s.data(), 1, s.size(), fallback_);
    return;
  }
  while (!s.empty()) {
    if (fill_ == kBlockSize) Drain();
    const std::size_t n = std::min(s.size(), kBlockSize - fill_);
    std::copy_n(s.data(), n, block_ + fill_);
    fill_ += n;
    s.remove_prefix(n);
  }
}

void TextOut::EndLine() {
  ++writes_;
  line_open_ = false;
  if (fp_ == nullptr) {
    if (fallback_ != nullptr) std::fputc('\n', fallback_);
    return;
  }
  *Room(1) = '\n';
  ++fill_;
}

void TextOut::Fixed(double x, int w, int d) {
  if (w < 1 || w > kMaxFieldWidth) return Put(Format_Fixed(x, w, d, Sep()));
  Put_Fixed(Room(w), x, w, d, Sep());
  Wrote(w);
}

void TextOut::Sci(double x, int w, int d) {
  if (w < 1 || w > kMaxFieldWidth) return Put(Format_Sci(x, w, d, Sep()));
  Put_Sci(Room(w), x, w, d, Sep());
  Wrote(w);
}

void TextOut::Int(long long v, int w) {
  if (w > kMaxFieldWidth) return Put(Format_Int(v, w));
  // For w <= 0 the width is known only once Put_Int returns it, so the largest field is reserved
  // and only the columns used are counted.
  Wrote(Put_Int(Room(kMaxFieldWidth), v, w));
}

void TextOut::Real_Outside(double x, int w) {
  if (w > kMaxFieldWidth) Put(Format_Real_Field(x, w, Sep()));
}

void TextOut::Chars_Long(char c, int n) {
  while (n > 0) {
    const int k = std::min(n, kMaxFieldWidth);
    std::fill_n(Room(k), k, c);
    Wrote(k);
    n -= k;
  }
}

TextOut& Report() {
  static TextOut file;
  return file;
}

TextOut& RunMsg() {
  static TextOut file;
  return file;
}

TextOut& Plot() {
  static TextOut file(/*point_only=*/true);
  return file;
}

// ---- Report primitives ---------------------------------------------------------

namespace {

constexpr int kRuleLength = 80;
constexpr int kHeadingCentre = 41;  // a heading of n characters starts at 41 - n/2
constexpr int kCaptionWidth = 10;
constexpr int kMinCellWidth = 10;
constexpr int kMaxCellWidth = 20;
constexpr int kMinIntWidth = 1;
constexpr int kMaxIntWidth = 16;
constexpr int kDefaultIntWidth = 10;
constexpr int kLongTextLength = 256;

// Exactly n characters of text: truncated or blank-padded.
std::string Padded(std::string_view text, std::size_t n) {
  std::string s(text.substr(0, std::min(n, text.size())));
  s.resize(n, ' ');
  return s;
}

std::string_view Trimmed_Right(std::string_view text) {
  const std::size_t end = text.find_last_not_of(' ');
  return end == std::string_view::npos ? std::string_view() : text.substr(0, end + 1);
}

bool All_Blank(std::string_view text) {
  return text.find_first_not_of(' ') == text.npos;
}

// Characters first..last (1-based, inclusive) of text, or fewer when it ends.
std::string_view Piece(std::string_view text, std::size_t first, std::size_t last) {
  // Without this test substr would throw once first - 1 lies beyond the end. For 100 characters,
  // 81 to 160 gives the last 20.
  if (text.size() < first) return std::string_view();
  return text.substr(first - 1, std::min(last, text.size()) - first + 1);
}

}  // namespace

void Print_Section_Heading(std::string_view text) {
  TextOut& r = Report();
  const int n = static_cast<int>(text.size());
  // n = 10 gives 41 - 5 - 1 = 35 blanks, so the heading starts in column 36; from 80 characters on
  // it starts in column 1.
  const int blanks = std::max(0, kHeadingCentre - n / 2 - 1);
  r.EndLine();
  r.Chars('-', kRuleLength);
  r.EndLine();
  r.Chars(' ', blanks);
  r.Put(text);
  r.EndLine();
  r.Chars('-', kRuleLength);
  r.EndLine();
  r.EndLine();
}

void Write_Real_Field(double value, int w) {
  Report().Real(value, w);
}

void Write_Int_NoAdvance(int value, int& w) {
  // w is the caller's variable: a width outside 1 to 16 becomes 10 there too, so the caller sees
  // the width really used.
  if (w < kMinIntWidth || w > kMaxIntWidth) w = kDefaultIntWidth;
  Report().Int(value, w);
}

namespace {

// Exactly n characters of text on the report: cut or blank-padded.
void Put_Padded(std::string_view text, int n) {
  const std::string_view t = text.substr(0, std::min<std::size_t>(n, text.size()));
  Report().Put(t);
  Report().Chars(' ', n - static_cast<int>(t.size()));
}

}  // namespace

void Write_A10_NoAdvance(std::string_view text) {
  Put_Padded(text, kCaptionWidth);
}

void Write_Field_In_Width(std::string_view text10, int w) {
  if (w < kMinCellWidth || w > kMaxCellWidth) return;
  // w = 15 leaves 5 spare columns: 3 blanks go before the 10 characters and 2 after.
  const int spare = w - kCaptionWidth;
  Report().Chars(' ', spare - spare / 2);
  Put_Padded(text10, kCaptionWidth);
  Report().Chars(' ', spare / 2);
}

void Write_Blanks(int n) {
  Report().Chars(' ', n);
}

void End_Report_Line() {
  Report().EndLine();
}

void Write_Text(std::string_view text) {
  Report().Line(text);
}

void Write_Trimmed_Text(std::string_view text) {
  std::string s(" ");
  s += Trimmed_Right(text);
  Report().Line(s);
}

// Cuts the text to 256 characters and writes pieces 1-80, 81-160, 161-240 and 241-256. The first
// line is written even when blank; a blank later piece is skipped, so the lines after it move up.
// The last piece is trimmed, not padded.
void Write_Long_Text(std::string_view text) {
  text = text.substr(0, std::min<std::size_t>(text.size(), kLongTextLength));
  Report().Line(Padded(Piece(text, 1, 80), kRuleLength));
  for (std::size_t first : {81, 161}) {
    const std::string_view p = Piece(text, first, first + 79);
    if (!All_Blank(p)) Report().Line(Padded(p, kRuleLength));
  }
  const std::string_view last = Piece(text, 241, kLongTextLength);
  if (!All_Blank(last)) Report().Line(Trimmed_Right(last));
}

// ---- Plot records ------------------------------------------------------------

namespace {
constexpr int kLabelColumn = 120;
constexpr int kRealDecimals = 7;
constexpr int kRealWidth = 15;
}  // namespace

// Reserves the next n characters and counts them at once, so the caller must fill all n. When they
// do not fit, the held fields go to the plot file and their count moves to spilled_, which keeps
// the column position known to Label.
char* PlotRecord::Field(int n) {
  if (len_ + n > kCapacity) {
    Plot().Put(Fields());
    spilled_ += len_;
    len_ = 0;
  }
  char* p = buf_ + len_;
  len_ += n;
  return p;
}

PlotRecord& PlotRecord::I5(long long v) {
  Put_Int(Field(5), v, 5);
  return *this;
}

PlotRecord& PlotRecord::I3(long long v) {
  Put_Int(Field(3), v, 3);
  return *this;
}

PlotRecord& PlotRecord::R(double v) {
  // The longest finite text has 14 characters, as in -1.2345678E+00, so at least one blank parts a
  // number from the field before it.
  Put_Sci(Field(kRealWidth), v, kRealWidth, kRealDecimals, '.');
  return *this;
}

PlotRecord& PlotRecord::R(double v, PlotRealText& kept) {
  static_assert(PlotRealText::kWidth == kRealWidth);
  const auto bits = std::bit_cast<std::uint64_t>(v);
  // Bits are compared, not values: a NaN never equals itself and would be formatted again at each
  // call.
  if (!kept.held || kept.bits != bits) {
    Put_Sci(kept.text, v, kRealWidth, kRealDecimals, '.');
    kept.held = true;
    kept.bits = bits;
  }
  std::copy_n(kept.text, kRealWidth, Field(kRealWidth));
  return *this;
}

PlotRecord& PlotRecord::Gap10() {
  std::fill_n(Field(10), 10, ' ');
  return *this;
}

PlotRecord& PlotRecord::Zero5() {
  std::copy_n("    0", 5, Field(5));
  return *this;
}

void PlotRecord::Label(std::string_view label) {
  const int before_label = kLabelColumn - 1;
  const int columns = spilled_ + len_;
  // Fields of 50 columns get 69 blanks, so the label starts in column 120. Fields that already
  // reach column 119 get one blank, and the label moves right.
  const int blanks = columns < before_label ? before_label - columns : 1;
  if (len_ + blanks <= kCapacity) {
    // The blanks join the fields: one text for the file.
    std::fill_n(buf_ + len_, blanks, ' ');
    len_ += blanks;
  } else {
    Plot().Put(Fields());
    Plot().Chars(' ', blanks);
    // The fields are already out; without this LabelDirect would write them a second time.
    len_ = 0;
  }
  LabelDirect(label);
}

void PlotRecord::LabelDirect(std::string_view label) {
  Plot().Put(Fields());
  Plot().Put(label);
  Plot().EndLine();
  // Both counts return to 0, so the same object can start the next record in column 1.
  len_ = 0;
  spilled_ = 0;
}

LabelText& LabelText::Text(std::string_view s) {
  // Text beyond the free room is dropped without notice, so a full label stays unchanged.
  const std::size_t n = std::min(s.size(), static_cast<std::size_t>(kCapacity - len_));
  std::copy_n(s.data(), n, buf_ + len_);
  len_ += static_cast<int>(n);
  return *this;
}

LabelText& LabelText::Int(long long v) {
  char digits[24];  // a long long in its fewest columns
  // Width 0 gives the number without blanks; the longest, with its sign, has 20 characters.
  return Text(std::string_view(digits, Put_Int(digits, v, 0)));
}

}  // namespace tavro
