// The headings by which the host finds, in the message file or the report,
// the block of the error that ended a run.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace tavro::host {

// True for the heading of input (or runtime) error n in any of the
// catalogue's numbered forms, in any case: "**** Input Data Error No. n ****",
// "***** Input Error No. n *****", "**** RUNTIME ERROR NO. n ****",
// "**** Runtime Error No n. ****". The line is trimmed.
inline bool Is_Numbered_Heading(std::string_view text, bool input, int n) {
  if (text.substr(0, 2) != "**") return false;
  std::string line(text);
  for (char& c : line) c = (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
  if (line.find(input ? "input" : "runtime") == std::string::npos) return false;
  std::size_t at = line.find("error no");
  if (at == std::string::npos) return false;
  at += 8;
  while (at < line.size() && (line[at] == '.' || line[at] == ' ')) ++at;
  int number = 0;
  std::size_t digits = 0;
  for (; at < line.size() && line[at] >= '0' && line[at] <= '9' && digits < 4; ++at, ++digits) {
    number = 10 * number + (line[at] - '0');
  }
  return digits > 0 && number == n;
}

// The catalogue's headings without a number, which only the report holds:
// "INPUT ERROR - ..." (a block of one line) and "A computational error
// occurred ..." (the pile-head stiffness matrix).
inline bool Is_Unnumbered_Heading(std::string_view line, bool input) {
  return input ? line.starts_with("INPUT ERROR - ")
               : line.starts_with("A computational error occurred");
}

// True when the full stop at text[at] ends a sentence: it ends the text, or
// a blank and a capital follow it, and it does not close an abbreviation
// ("no.", "e.g.", "i.e.", "et al.", "vs.", "approx."). The point of a number
// ("1.5") has no blank after it.
inline bool Ends_Sentence(std::string_view text, std::size_t at) {
  if (text[at] != '.') return false;
  if (at + 1 < text.size()) {
    std::size_t next = at + 1;
    if (text[next] != ' ') return false;
    while (next < text.size() && text[next] == ' ') ++next;
    if (next < text.size() && !(text[next] >= 'A' && text[next] <= 'Z')) return false;
  }
  std::size_t word = at;  // the word the stop closes, its inner stops included
  while (word > 0 && text[word - 1] != ' ' && text[word - 1] != '(') --word;
  std::string closed(text.substr(word, at - word));
  for (char& c : closed) c = (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
  for (const char* abbreviation : {"no", "e.g", "i.e", "al", "vs", "approx"}) {
    if (closed == abbreviation) return false;
  }
  return true;
}

// The cause an error's block gives, for the terminal: the block's "Problem:"
// text if it has one (a "Problem:" line before any "Solution:" line), else its
// first paragraph of text, passing over paragraphs of values only (every line
// a "name = value", as a step's "Iteration Count = 31") when one follows. The
// text's lines are joined with one blank up to a blank line or a "Solution:"
// line and taken up to the end of their first sentence, whole when they have
// none. `lines` are the block's lines after its heading, trimmed.
inline std::string Block_Cause(const std::vector<std::string>& lines) {
  const std::size_t n = lines.size();
  const auto paragraph_end = [&](std::size_t from) {
    std::size_t i = from + 1;
    while (i < n && !lines[i].empty() && !lines[i].starts_with("Solution:")) ++i;
    return i;
  };
  std::size_t from = n;
  for (std::size_t i = 0; i < n && !lines[i].starts_with("Solution:"); ++i) {
    if (lines[i].starts_with("Problem:")) {
      from = i;
      break;
    }
  }
  for (std::size_t i = 0; from == n && i < n; ++i) {
    if (lines[i].empty()) continue;
    const std::size_t end = paragraph_end(i);
    bool values = true;
    for (std::size_t k = i; k < end; ++k)
      values = values && lines[k].find(" = ") != std::string::npos;
    if (!values) from = i;
    i = end;
  }
  if (from == n) {  // values only: the first of them
    from = 0;
    while (from < n && lines[from].empty()) ++from;
    if (from == n) return {};
  }
  std::string text;
  for (std::size_t i = from; i < paragraph_end(from); ++i) {
    if (!text.empty()) text += ' ';
    text += lines[i];
  }
  for (std::size_t at = 0; at < text.size(); ++at) {
    if (Ends_Sentence(text, at)) {
      text.resize(at + 1);
      break;
    }
  }
  return text;
}

}  // namespace tavro::host
