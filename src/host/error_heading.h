// The headings by which the host finds, in the message file or the report,
// the block of the error that ended a run.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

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

}  // namespace tavro::host
