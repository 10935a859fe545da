// A private folder in which the shipped host program build/tavro runs decks
// written by a test, and the report and plot records it leaves there.
#pragma once

#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <system_error>
#include <vector>

namespace tavro::e2e {

// The seed decks of the whole-run fuzzer: a deck per soil criterion and more.
inline const std::filesystem::path kRunSeeds =
    std::filesystem::path(TAVRO_SOURCE_DIR) / "fuzz" / "corpus_runs";

// A whole file as text ("" when it cannot be read).
inline std::string Read_Text(const std::filesystem::path& p) {
  std::ifstream f(p);
  std::stringstream ss;
  ss << f.rdbuf();
  return ss.str();
}

struct DeckRun {
  int exit_code = -1;
  std::string report;             // STEM.out
  std::vector<std::string> plot;  // the lines of STEM.plt
};

// The folder lives as long as the object; the decks' outputs go with it.
class HostFolder {
 public:
  explicit HostFolder(const char* prefix) {
    std::string tmpl = "/tmp/" + std::string(prefix) + "-XXXXXX";
    dir_ = mkdtemp(tmpl.data());
  }
  ~HostFolder() {
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
  }
  HostFolder(const HostFolder&) = delete;
  HostFolder& operator=(const HostFolder&) = delete;

  const std::filesystem::path& Path() const { return dir_; }

  DeckRun Run(const std::string& stem, const std::string& text) const {
    const std::filesystem::path input = dir_ / (stem + ".inp");
    std::ofstream(input) << text;
    const std::string cmd = "'" + (std::filesystem::path(TAVRO_BUILD_DIR) / "tavro").string() +
                            "' --out-dir '" + dir_.string() + "' '" + input.string() +
                            "' > /dev/null 2>&1";
    const int raw = std::system(cmd.c_str());
    DeckRun r;
    r.exit_code = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    std::ifstream rf(dir_ / (stem + ".out"));
    std::stringstream ss;
    ss << rf.rdbuf();
    r.report = ss.str();
    std::ifstream pf(dir_ / (stem + ".plt"));
    std::string l;
    while (std::getline(pf, l)) r.plot.push_back(l);
    return r;
  }

 private:
  std::filesystem::path dir_;
};

// The lines of a text.
inline std::vector<std::string> Lines_Of(const std::string& text) {
  std::vector<std::string> out;
  std::istringstream lines(text);
  std::string l;
  while (std::getline(lines, l)) out.push_back(l);
  return out;
}

// The figure after '=' on the report's line that starts with `label`; NaN
// where there is none.
inline double Report_Figure(const std::string& report, const std::string& label) {
  for (const std::string& l : Lines_Of(report)) {
    if (l.rfind(label, 0) != 0) continue;
    const std::size_t eq = l.find('=');
    if (eq != std::string::npos) return std::strtod(l.c_str() + eq + 1, nullptr);
  }
  return std::nan("");
}

// The numbers of every plot record whose label at column 120 starts with label, in order.
inline std::vector<std::vector<double>> Record_Numbers(const std::vector<std::string>& plot,
                                                       const std::string& label) {
  std::vector<std::vector<double>> out;
  for (const std::string& l : plot) {
    if (l.size() < 119 + label.size() || l.compare(119, label.size(), label) != 0) continue;
    std::istringstream fields(l.substr(0, 119));
    std::vector<double> v;
    double x = 0;
    while (fields >> x) v.push_back(x);
    out.push_back(v);
  }
  return out;
}

}  // namespace tavro::e2e
