// tavro: the small host program. It writes NAMES.DAT in a private temporary
// working folder, loads the engine library, calls TVRUN once and tells the
// user the result and where the three output files went.
#include <dlfcn.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <system_error>

namespace fs = std::filesystem;

namespace {

constexpr std::int32_t kInterfaceVersion = 11009;
constexpr int kExitUsage = 64;
constexpr std::size_t kMaxNameLength = 256;

using TvrunFn = std::int32_t (*)(std::int32_t, std::int32_t, std::int32_t);

int Usage(const std::string& problem) {
  std::fprintf(stderr,
               "tavro: %s\n"
               "usage: tavro [--decimal-comma] [--out-dir DIR] INPUT\n",
               problem.c_str());
  return kExitUsage;
}

std::string Meaning(std::int32_t r) {
  if (r == 0) return "the analysis ended normally";
  if (r == 99) return "the library does not support this interface version";
  if (r == -500) return "one or more load cases had no solution";
  if (r == -502) return "no analysis was performed";
  if (r == -300) return "ended with warnings of more than one kind (see the report)";
  if (r < 0) return "ended with warning " + std::to_string(-r) + " (see the report)";
  if (r >= 100 && r <= 199) return "input data error " + std::to_string(r - 100);
  if (r >= 200 && r <= 299) return "runtime error " + std::to_string(r - 200);
  if (r == 999) return "internal error";
  return "unknown result";
}

int Exit_Status(std::int32_t r) {
  if (r == 0) return 0;
  if (r == -500 || r == -502) return 1;
  if (r < 0) return 0;  // warnings
  return 2;
}

fs::path Library_Path() {
  std::error_code ec;
  fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  if (ec) return "libTavro11QX.so";
  return exe.parent_path() / "libTavro11QX.so";
}

}  // namespace

int main(int argc, char** argv) {
  bool comma = false;
  std::string out_dir;
  std::string input;
  for (int i = 1; i < argc; ++i) {
    std::string_view a = argv[i];
    if (a == "--decimal-comma") {
      comma = true;
    } else if (a == "--out-dir") {
      if (i + 1 >= argc) return Usage("--out-dir needs a folder");
      out_dir = argv[++i];
    } else if (a.size() > 1 && a[0] == '-') {
      return Usage("unknown option " + std::string(a));
    } else if (!input.empty()) {
      return Usage("only one INPUT file may be given");
    } else {
      input = std::string(a);
    }
  }
  if (input.empty()) return Usage("no INPUT file given");

  std::error_code ec;
  const fs::path in = fs::absolute(input, ec);
  if (ec || !fs::is_regular_file(in, ec)) return Usage("INPUT " + input + " is not a readable file");
  const fs::path dir = out_dir.empty() ? in.parent_path() : fs::absolute(out_dir, ec);
  if (ec || !fs::is_directory(dir, ec)) return Usage("--out-dir " + out_dir + " is not a folder");
  const std::string stem = in.stem().string();
  const fs::path report = dir / (stem + ".out");
  const fs::path plot = dir / (stem + ".plt");
  const fs::path msg = dir / (stem + ".msg");
  for (const fs::path& p : {in, report, plot, msg}) {
    const std::string s = p.string();
    if (s.size() > kMaxNameLength || s.find('\n') != std::string::npos) {
      return Usage("the path " + s + " is longer than 256 characters or holds a line break");
    }
  }

  // A private working folder: NAMES.DAT never lands in the user's folder.
  char tmpl[] = "/tmp/tavro-run-XXXXXX";
  if (mkdtemp(tmpl) == nullptr) {
    std::fprintf(stderr, "tavro: cannot create a temporary working folder\n");
    return 2;
  }
  const fs::path work = tmpl;
  {
    std::ofstream names(work / "NAMES.DAT");
    names << in.string() << '\n' << report.string() << '\n' << plot.string() << '\n'
          << msg.string() << '\n';
  }

  const fs::path lib = Library_Path();
  void* handle = dlopen(lib.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (handle == nullptr) {
    std::fprintf(stderr, "tavro: cannot load %s: %s\n", lib.c_str(), dlerror());
    fs::remove_all(work, ec);
    return 2;
  }
  auto tvrun = reinterpret_cast<TvrunFn>(dlsym(handle, "TVRUN"));
  if (tvrun == nullptr) {
    std::fprintf(stderr, "tavro: %s has no entry TVRUN\n", lib.c_str());
    dlclose(handle);
    fs::remove_all(work, ec);
    return 2;
  }

  const fs::path here = fs::current_path(ec);
  fs::current_path(work, ec);
  const std::int32_t result = tvrun(kInterfaceVersion, comma ? 2 : 1, 0);
  fs::current_path(here, ec);
  dlclose(handle);
  fs::remove_all(work, ec);

  std::printf("Result %d: %s\n", static_cast<int>(result), Meaning(result).c_str());
  std::printf("Report:           %s\n", report.c_str());
  std::printf("Plot file:        %s\n", plot.c_str());
  std::printf("Runtime messages: %s\n", msg.c_str());
  return Exit_Status(result);
}
