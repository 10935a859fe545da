// A private working folder for whole runs: writes NAMES.DAT and the input,
// runs the entry there and reads the output files back.
#pragma once

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "control/run_data/run_data.h"
#include "control/tvrun.h"

namespace tavro::test {

class RunDir {
 public:
  RunDir() {
    char tmpl[] = "/tmp/tavro-test-XXXXXX";
    dir_ = mkdtemp(tmpl);
    old_ = std::filesystem::current_path();
    std::filesystem::current_path(dir_);
  }
  ~RunDir() {
    std::error_code ec;
    std::filesystem::current_path(old_, ec);
    std::filesystem::remove_all(dir_, ec);
  }
  RunDir(const RunDir&) = delete;
  RunDir& operator=(const RunDir&) = delete;

  std::filesystem::path Path(const std::string& name) const { return dir_ / name; }

  void Write(const std::string& name, const std::string& text) const {
    std::ofstream(Path(name), std::ios::binary) << text;
  }
  std::string Read(const std::string& name) const {
    std::ifstream f(Path(name), std::ios::binary);
    std::stringstream ss;
    ss << f.rdbuf();
    return ss.str();
  }
  bool Exists(const std::string& name) const { return std::filesystem::exists(Path(name)); }

  // NAMES.DAT naming in.dat, out.txt, plot.txt and msg.txt in this folder.
  void Standard_Names() const {
    Write("NAMES.DAT", Path("in.dat").string() + "\n" + Path("out.txt").string() + "\n" +
                           Path("plot.txt").string() + "\n" + Path("msg.txt").string() + "\n");
  }
  // Writes the input and runs the entry on it (point mode unless told).
  int Run(const std::string& input, int decimal_mode = 1) const {
    Standard_Names();
    Write("in.dat", input);
    return Tavro_Run(kInterfaceVersion, decimal_mode, 0);
  }

  std::vector<std::string> Lines(const std::string& name) const {
    std::vector<std::string> out;
    std::istringstream ss(Read(name));
    std::string l;
    while (std::getline(ss, l)) out.push_back(l);
    return out;
  }

 private:
  std::filesystem::path dir_;
  std::filesystem::path old_;
};

}  // namespace tavro::test
