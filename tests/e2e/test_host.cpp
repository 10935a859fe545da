// Whole runs through the shipped host program and library.
#include <dlfcn.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace fs = std::filesystem;

namespace {

const fs::path kBuild = TAVRO_BUILD_DIR;
const fs::path kSource = TAVRO_SOURCE_DIR;

struct Output {
  int status;
  std::string text;
};

Output Run_Command(const std::string& cmd) {
  Output out{0, {}};
  std::FILE* p = popen((cmd + " 2>&1").c_str(), "r");
  if (p == nullptr) return {-1, "popen failed"};
  char buf[4096];
  std::size_t n = 0;
  while ((n = std::fread(buf, 1, sizeof buf, p)) > 0) out.text.append(buf, n);
  const int raw = pclose(p);
  out.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  return out;
}

std::string Read(const fs::path& p) {
  std::ifstream f(p, std::ios::binary);
  std::stringstream ss;
  ss << f.rdbuf();
  return ss.str();
}

class HostTest : public ::testing::Test {
 protected:
  void SetUp() override {
    char tmpl[] = "/tmp/tavro-e2e-XXXXXX";
    dir_ = mkdtemp(tmpl);
  }
  void TearDown() override {
    std::error_code ec;
    fs::remove_all(dir_, ec);
  }
  Output Tavro(const std::string& args) {
    return Run_Command("cd '" + dir_.string() + "' && '" + (kBuild / "tavro").string() + "' " + args);
  }
  fs::path dir_;
};

TEST(Library, ExportsExactlyTheEntry) {
  const Output nm = Run_Command("nm -D --defined-only '" + (kBuild / "libTavro11QX.so").string() + "'");
  ASSERT_EQ(nm.status, 0) << nm.text;
  std::istringstream lines(nm.text);
  std::string line;
  int symbols = 0;
  while (std::getline(lines, line)) {
    if (line.empty()) continue;
    ++symbols;
    EXPECT_NE(line.find(" TVRUN"), std::string::npos) << line;
  }
  EXPECT_EQ(symbols, 1) << nm.text;
}

TEST(Library, WrongVersionThroughTheExportReturns99) {
  void* h = dlopen((kBuild / "libTavro11QX.so").c_str(), RTLD_NOW | RTLD_LOCAL);
  ASSERT_NE(h, nullptr) << dlerror();
  using Fn = std::int32_t (*)(std::int32_t, std::int32_t, std::int32_t);
  auto fn = reinterpret_cast<Fn>(dlsym(h, "TVRUN"));
  ASSERT_NE(fn, nullptr);
  EXPECT_EQ(fn(11008, 1, 0), 99);
  dlclose(h);
}

TEST_F(HostTest, UsageErrorsNameTheProblem) {
  struct Case {
    const char* args;
    const char* says;
  } cases[] = {
      {"", "no INPUT file given"},
      {"--bogus in.dat", "unknown option --bogus"},
      {"--out-dir", "--out-dir needs a folder"},
      {"missing.dat", "is not a readable file"},
      {"a.dat b.dat", "only one INPUT file"},
  };
  for (const Case& c : cases) {
    const Output o = Tavro(c.args);
    EXPECT_EQ(o.status, 64) << c.args;
    EXPECT_NE(o.text.find(c.says), std::string::npos) << c.args << ": " << o.text;
  }
}

TEST_F(HostTest, WritesTheOutputsBesideTheInputAndLeavesNoRunControlFile) {
  std::ofstream(dir_ / "bad.inp") << "NOTTAVRO\nEND\n";
  const Output o = Tavro("bad.inp");
  EXPECT_EQ(o.status, 2) << o.text;
  EXPECT_NE(o.text.find("Result 192: input data error 92"), std::string::npos) << o.text;
  EXPECT_NE(o.text.find((dir_ / "bad.out").string()), std::string::npos) << o.text;
  EXPECT_TRUE(fs::exists(dir_ / "bad.out"));
  EXPECT_TRUE(fs::exists(dir_ / "bad.plt"));
  EXPECT_NE(Read(dir_ / "bad.msg").find("**** Input Data Error No. 92 ****"), std::string::npos);
  EXPECT_FALSE(fs::exists(dir_ / "NAMES.DAT"));
}

TEST_F(HostTest, OutDirAndDecimalCommaArePassedOn) {
  fs::create_directory(dir_ / "results");
  std::ofstream(dir_ / "pile.inp") << "TAVROK11\nEND\n";
  const Output o = Tavro("--decimal-comma --out-dir results pile.inp");
  EXPECT_TRUE(fs::exists(dir_ / "results" / "pile.out")) << o.text;
  EXPECT_TRUE(fs::exists(dir_ / "results" / "pile.msg"));
  EXPECT_NE(Read(dir_ / "results" / "pile.msg").find("Total runtime for analysis"),
            std::string::npos);
}

}  // namespace
