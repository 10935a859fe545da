// The three output text files, the report primitives and the plot records.
#include "report_io/report_io.h"

#include <algorithm>
#include <string>

namespace tavro {

// ---- Output text files -------------------------------------------------------

bool TextOut::Open(const std::string& path) {
  Close();
  write_error_ = 0;
  fp_ = std::fopen(path.c_str(), "w");
  line_open_ = false;
  if (fp_ == nullptr) {
    path_.clear();
    return false;
  }
  path_ = path;
  writes_at_open_ = writes_;
  return true;
}

void TextOut::Close() {
  if (fp_ == nullptr) return;
  if (line_open_) Latch(std::fputc('\n', fp_) != EOF);
  Latch(std::fclose(fp_) == 0);
  fp_ = nullptr;
  line_open_ = false;
}

void TextOut::Flush() {
  if (fp_ != nullptr) Latch(std::fflush(fp_) == 0);
}

// A file nothing was written to since its open (the engine's report after
// its input is read) stays as opened: never reopened by name nor cut again.
// Text written since is cut from the same open file, not from whatever file
// now has its name.
void TextOut::Rewind() {
  line_open_ = false;
  if (fp_ == nullptr || writes_ == writes_at_open_) return;
  Flush();
  fp_ = std::freopen(nullptr, "w", fp_);
  Latch(fp_ != nullptr);
  writes_at_open_ = writes_;
}

void TextOut::Put(std::string_view s) {
  if (s.empty()) return;
  ++writes_;
  if (fp_ != nullptr) {
    Latch(std::fwrite(s.data(), 1, s.size(), fp_) == s.size());
  } else if (fallback_ != nullptr) {
    std::fwrite(s.data(), 1, s.size(), fallback_);
  }
  line_open_ = s.back() != '\n';
  if (!line_open_ && line_flush_ && fp_ != nullptr) Latch(std::fflush(fp_) == 0);
}

void TextOut::EndLine() {
  ++writes_;
  if (fp_ != nullptr) {
    Latch(std::fputc('\n', fp_) != EOF);
    if (line_flush_) Latch(std::fflush(fp_) == 0);
  } else if (fallback_ != nullptr) {
    std::fputc('\n', fallback_);
  }
  line_open_ = false;
}

TextOut& Report() {
  static TextOut file;
  return file;
}

TextOut& RunMsg() {
  static TextOut file = [] {
    TextOut f;
    f.SetLineFlush(true);
    return f;
  }();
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
  if (text.size() < first) return std::string_view();
  return text.substr(first - 1, std::min(last, text.size()) - first + 1);
}

}  // namespace

void Print_Section_Heading(std::string_view text) {
  const std::string rule(kRuleLength, '-');
  const int n = static_cast<int>(text.size());
  const int blanks = std::max(0, kHeadingCentre - n / 2 - 1);
  std::string s;
  s += '\n';
  s += rule + '\n';
  s += std::string(blanks, ' ');
  s += text;
  s += '\n';
  s += rule + '\n';
  s += '\n';
  Report().Put(s);
}

void Write_Real_Field(double value, int w) {
  Report().Put(Format_Real_Field(value, w, Report().Sep()));
}

void Write_Int_NoAdvance(int value, int& w) {
  if (w < kMinIntWidth || w > kMaxIntWidth) w = kDefaultIntWidth;
  Report().Put(Format_Int(value, w));
}

void Write_A10_NoAdvance(std::string_view text) {
  Report().Put(Padded(text, kCaptionWidth));
}

void Write_Field_In_Width(std::string_view text10, int w) {
  if (w < kMinCellWidth || w > kMaxCellWidth) return;
  const int spare = w - kCaptionWidth;
  std::string s(spare - spare / 2, ' ');
  s += Padded(text10, kCaptionWidth);
  s.append(spare / 2, ' ');
  Report().Put(s);
}

void Write_Blanks(int n) {
  if (n > 0) Report().Put(std::string(n, ' '));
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

PlotRecord& PlotRecord::I5(long long v) {
  buf_ += Format_Int(v, 5);
  return *this;
}

PlotRecord& PlotRecord::I3(long long v) {
  buf_ += Format_Int(v, 3);
  return *this;
}

PlotRecord& PlotRecord::R(double v) {
  buf_ += Format_Sci(v, kRealWidth, kRealDecimals, '.');
  return *this;
}

PlotRecord& PlotRecord::Gap10() {
  buf_.append(10, ' ');
  return *this;
}

PlotRecord& PlotRecord::Zero5() {
  buf_ += "    0";
  return *this;
}

void PlotRecord::Label(std::string_view label) {
  const std::size_t before_label = kLabelColumn - 1;
  if (buf_.size() < before_label) {
    buf_.resize(before_label, ' ');
  } else {
    buf_ += ' ';
  }
  LabelDirect(label);
}

void PlotRecord::LabelDirect(std::string_view label) {
  buf_ += label;
  Plot().Line(buf_);
  buf_.clear();
}

}  // namespace tavro
