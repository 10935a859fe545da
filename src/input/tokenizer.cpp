#include "input/tokenizer.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <string>

#include "control/run_data/errors.h"
#include "control/run_data/run_files.h"

namespace tavro {

namespace {

// Lines quoted in messages are cut to this length.
constexpr std::size_t kQuotedLineLength = kKeywordLineLength;

std::string g_Section;           // section being read
std::string g_Line;              // last line read
std::size_t g_Pos = 0;           // next character of g_Line for value reads
bool g_Line_Pending = false;     // g_Line still has values for the current read

// Reads one line into g_Line; false at the end of the file.
bool Fetch_Line() {
  std::FILE* f = Input_File();
  g_Line.clear();
  g_Pos = 0;
  g_Line_Pending = false;
  if (f == nullptr) return false;
  int c = std::getc(f);
  if (c == EOF) return false;
  while (c != EOF && c != '\n') {
    g_Line.push_back(static_cast<char>(c));
    c = std::getc(f);
  }
  if (!g_Line.empty() && g_Line.back() == '\r') g_Line.pop_back();
  return true;
}

bool Is_Separator(char c) { return c == ' ' || c == ',' || c == '\t'; }

void Report_Unreadable() {
  Input_Error_Unreadable(g_Section, std::string_view(g_Line).substr(0, kQuotedLineLength));
}

// The next token of the current read, fetching lines as needed; false (with
// error 91 recorded) at the end of the file.
bool Next_Token(std::string_view& token) {
  for (;;) {
    if (!g_Line_Pending) {
      if (!Fetch_Line()) {
        Input_Error_End_Of_File(g_Section);
        return false;
      }
      g_Line_Pending = true;
    }
    while (g_Pos < g_Line.size() && Is_Separator(g_Line[g_Pos])) ++g_Pos;
    if (g_Pos < g_Line.size()) break;
    g_Line_Pending = false;
  }
  const std::size_t start = g_Pos;
  while (g_Pos < g_Line.size() && !Is_Separator(g_Line[g_Pos])) ++g_Pos;
  token = std::string_view(g_Line).substr(start, g_Pos - start);
  return true;
}

bool Is_Digit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

void Set_Input_Section(std::string_view name) { g_Section.assign(name); }
const std::string& Input_Section() { return g_Section; }
const std::string& Last_Input_Line() { return g_Line; }

bool Read_Keyword_Line(KeywordLine& line) {
  if (!Fetch_Line()) return false;
  line.Set(g_Line);
  return true;
}

bool Read_Text_Line(KeywordLine& line) {
  if (Read_Keyword_Line(line)) return true;
  Input_Error_End_Of_File(g_Section);
  return false;
}

bool Read_Word_Text(std::string& word) {
  Begin_Data_Read();
  std::string_view token;
  if (!Next_Token(token)) return false;
  word.clear();
  const char q = token[0];
  if (q != '\'' && q != '"') {
    word.assign(token);
    return true;
  }
  // A quoted word may hold blanks and commas: scan from the opening quote.
  std::size_t i = g_Pos - token.size() + 1;
  for (; i < g_Line.size(); ++i) {
    if (g_Line[i] == q) {
      if (i + 1 < g_Line.size() && g_Line[i + 1] == q) {
        word.push_back(q);
        ++i;
        continue;
      }
      ++i;
      break;
    }
    word.push_back(g_Line[i]);
  }
  g_Pos = i;
  return true;
}

void Begin_Data_Read() { g_Line_Pending = false; }

bool Parse_Int_Token(std::string_view token, int& value) {
  std::size_t i = 0;
  if (i < token.size() && (token[i] == '+' || token[i] == '-')) ++i;
  if (i == token.size()) return false;
  for (std::size_t k = i; k < token.size(); ++k) {
    if (!Is_Digit(token[k])) return false;
  }
  long long v = 0;
  const char* first = token.data() + i;
  const char* last = token.data() + token.size();
  const auto r = std::from_chars(first, last, v);
  if (r.ec != std::errc{} || r.ptr != last) return false;
  if (token[0] == '-') v = -v;
  if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max()) return false;
  value = static_cast<int>(v);
  return true;
}

bool Parse_Real_Token(std::string_view token, double& value) {
  // Decimal forms only: [sign] digits [. digits] | [sign] . digits, then an
  // optional exponent letter E or D with [sign] digits.
  std::string text;
  std::size_t i = 0;
  const std::size_t n = token.size();
  if (i < n && (token[i] == '+' || token[i] == '-')) {
    if (token[i] == '-') text.push_back('-');
    ++i;
  }
  std::size_t mantissa_digits = 0;
  while (i < n && Is_Digit(token[i])) {
    text.push_back(token[i++]);
    ++mantissa_digits;
  }
  if (i < n && token[i] == '.') {
    text.push_back(token[i++]);
    while (i < n && Is_Digit(token[i])) {
      text.push_back(token[i++]);
      ++mantissa_digits;
    }
  }
  if (mantissa_digits == 0) return false;
  if (i < n && (token[i] == 'e' || token[i] == 'E' || token[i] == 'd' || token[i] == 'D')) {
    text.push_back('e');
    ++i;
    if (i < n && (token[i] == '+' || token[i] == '-')) text.push_back(token[i++]);
    std::size_t exponent_digits = 0;
    while (i < n && Is_Digit(token[i])) {
      text.push_back(token[i++]);
      ++exponent_digits;
    }
    if (exponent_digits == 0) return false;
  }
  if (i != n) return false;
  double v = 0;
  const char* last = text.data() + text.size();
  const auto r = std::from_chars(text.data(), last, v, std::chars_format::general);
  if (r.ec != std::errc{} || r.ptr != last || !std::isfinite(v)) return false;
  value = v;
  return true;
}

bool Next_Value(int& value) {
  std::string_view token;
  if (!Next_Token(token)) return false;
  if (Parse_Int_Token(token, value)) return true;
  Report_Unreadable();
  return false;
}

bool Next_Value(double& value) {
  std::string_view token;
  if (!Next_Token(token)) return false;
  if (Parse_Real_Token(token, value)) return true;
  Report_Unreadable();
  return false;
}

bool Count_Within(int count, int limit, std::string_view what) {
  if (count <= limit) return true;
  Input_Error_Capacity(g_Section, what, count, limit);
  return false;
}

std::string Value_As_Written(double value, double si_divisor) {
  std::string text = Bad_Value_Text(value * si_divisor);
  // Ten digits, or as many more as give the number back when read as the
  // reader reads it (the next double beyond a bound, or a value written in
  // more digits).
  for (int digits = 11; std::isfinite(value) && digits <= 17; ++digits) {
    if (std::strtod(text.c_str(), nullptr) / si_divisor == value) break;
    char buf[40];
    std::snprintf(buf, sizeof buf, "%.*g", digits, value * si_divisor);
    text = buf;
  }
  return text;
}

bool Value_Allowed(bool ok, std::string_view what, double value) {
  if (!ok) Input_Error_Bad_Value(g_Section, what, std::string_view(Value_As_Written(value)));
  return ok;
}

}  // namespace tavro
