// Runs the shipped host program build/tavro on an input in a private folder
// and reads back the first Line 13 record of its plot file (head shear, head
// deflection, maximum moment, maximum shear, head rotation).
#pragma once

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace tavro::soil_test {

namespace fs = std::filesystem;

inline fs::path Build_Dir() {
  if (const char* b = std::getenv("TAVRO_BUILD_DIR")) return b;
  return fs::path(TAVRO_SOURCE_DIR) / "build";
}

struct HostRun {
  int exit_code = -1;
  bool has_line13 = false;
  double top_y = 0, max_moment = 0;
};

// Writes the input in a private folder, runs build/tavro on it and reads the
// first Line 13 record of its plot file.
inline HostRun Run_Tavro(const std::string& input) {
  char tmpl[] = "/tmp/tavro-soil-XXXXXX";
  const fs::path dir = mkdtemp(tmpl);
  std::ofstream(dir / "pile.inp") << input;
  const std::string cmd = "cd '" + dir.string() + "' && '" + (Build_Dir() / "tavro").string() +
                          "' pile.inp > host.txt 2>&1";
  HostRun r;
  const int raw = std::system(cmd.c_str());
  r.exit_code = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  std::ifstream plot(dir / "pile.plt");
  std::string line;
  while (std::getline(plot, line)) {
    if (line.size() >= 126 && line.compare(119, 7, "Line 13") == 0) {
      r.has_line13 = true;
      r.top_y = std::stod(line.substr(15, 15));
      r.max_moment = std::stod(line.substr(30, 15));
      break;
    }
  }
  std::error_code ec;
  fs::remove_all(dir, ec);
  return r;
}

}  // namespace tavro::soil_test
