// Fuzz target of the input reader: each input is written to a file, opened
// as the run's input data file, its first line (the signature) is consumed,
// and the keyword sections are read. Every input starts from the run data of
// a fresh process.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>
#include <string>

#include "control/run_data/run_data.h"
#include "control/run_data/run_files.h"
#include "input/input.h"
#include "report_io/report_io.h"

namespace {

const std::string& Input_Path() {
  static const std::string path = [] {
    char templ[] = "/tmp/tavro_fuzz_input_XXXXXX";
    const int fd = mkstemp(templ);
    if (fd < 0) std::abort();
    close(fd);
    return std::string(templ);
  }();
  return path;
}

template <typename T>
void Fresh(T& record) {
  ::new (static_cast<void*>(&record)) T{};
}

// Brings every record the reader can write back to its fresh-process state.
// The pile-section records are large, so the full reset runs only for inputs
// that can reach the SECTIONS reader.
void Reset_Reader_Records(const std::uint8_t* data, std::size_t size) {
  using namespace tavro;
  if (memmem(data, size, "SECTIONS", 8) != nullptr) {
    Reset_To_Fresh_Process_State();
    return;
  }
  Fresh(RunState);
  Fresh(PileAnalysisState);
  Fresh(ProblemTitle);
  Fresh(RunOptions);
  Fresh(OptionFlags);
  Fresh(LoadCases);
  Fresh(DistributedLoads);
  Fresh(LRFDLoadInput);
  Fresh(PileTipCurves);
  Fresh(SideResistanceCurve);
  Fresh(AnalysisControls);
  Fresh(SoilProfile);
  Fresh(SoilLayerIndex);
  Fresh(UserPYCurves);
  Fresh(PYOutputDepth);
  Fresh(PileSections.i_Number_of_Sections);
  MPhiTables.i_Number_of_Thrusts = 0;
  MPhiTables.rd_Axial_Thrust.Fill(0.0);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace tavro;
  static const bool files_open = [] {
    return Report().Open("/dev/null") && RunMsg().Open("/dev/null");
  }();
  if (!files_open) std::abort();

  std::FILE* out = std::fopen(Input_Path().c_str(), "wb");
  if (out == nullptr) std::abort();
  if (size > 0) std::fwrite(data, 1, size, out);
  std::fclose(out);

  Reset_Reader_Records(data, size);
  std::FILE* in = std::fopen(Input_Path().c_str(), "rb");
  if (in == nullptr) std::abort();
  Input_File() = in;
  int c = std::getc(in);
  while (c != EOF && c != '\n') c = std::getc(in);
  Read_Input_Data();
  Input_File() = nullptr;
  std::fclose(in);
  return 0;
}
