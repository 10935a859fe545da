// Fuzz target of a whole run: each input is an input data file analysed
// through the entry, from the run data of a fresh process, with NAMES.DAT
// and the three output files in a private folder that is removed at exit.
// The reader, the generators, the solver and the report writers all see it.
// The entry reads NAMES.DAT from the working folder, so each run steps into
// the private folder and back out: libFuzzer reads its seeds and writes new
// inputs by the relative paths it was given, after the first run.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "control/run_data/run_data.h"
#include "control/tvrun.h"

namespace {

namespace fs = std::filesystem;

fs::path g_Folder;

void Remove_Folder() {
  std::error_code ec;
  fs::remove_all(g_Folder, ec);
}

fs::path g_Home;  // the working folder libFuzzer was started in

// Makes the private folder and writes NAMES.DAT once.
bool Prepare_Folder() {
  std::string tmpl = (fs::temp_directory_path() / "tavro_fuzz_run_XXXXXX").string();
  if (mkdtemp(tmpl.data()) == nullptr) return false;
  g_Folder = tmpl;
  std::atexit(Remove_Folder);
  std::error_code ec;
  g_Home = fs::current_path(ec);
  if (ec) return false;
  std::FILE* names = std::fopen((g_Folder / "NAMES.DAT").c_str(), "w");
  if (names == nullptr) return false;
  const fs::path f = g_Folder;
  std::fprintf(names, "%s\n%s\n%s\n%s\n", (f / "in.dat").c_str(), (f / "run.out").c_str(),
               (f / "run.plt").c_str(), (f / "run.msg").c_str());
  return std::fclose(names) == 0;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const bool ready = Prepare_Folder();
  if (!ready) std::abort();
  std::FILE* in = std::fopen((g_Folder / "in.dat").c_str(), "wb");
  if (in == nullptr) std::abort();
  if (size > 0) std::fwrite(data, 1, size, in);
  std::fclose(in);
  tavro::Reset_To_Fresh_Process_State();
  std::error_code ec;
  fs::current_path(g_Folder, ec);
  if (ec) std::abort();
  const std::int32_t result = tavro::Tavro_Run(tavro::kInterfaceVersion, 1, 0);
  fs::current_path(g_Home, ec);
  if (ec) std::abort();
  // The entry always returns one of its result codes: 0, a warning number
  // (1 .. 10000) negated, -300, -500 or -502, an error status, 99 or 999.
  const bool known = result == 0 || result == 99 || result == 999 ||
                     (result >= -10000 && result < 0) || (result >= 100 && result <= 299);
  if (!known) std::abort();
  return 0;
}
