// Whole runs through the shipped host program and library.
#include <dlfcn.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <chrono>
#include <vector>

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
      {"-- --decimal-comma", "is not a readable file"},
  };
  for (const Case& c : cases) {
    const Output o = Tavro(c.args);
    EXPECT_EQ(o.status, 64) << c.args;
    EXPECT_NE(o.text.find(c.says), std::string::npos) << c.args << ": " << o.text;
  }
}

TEST_F(HostTest, HelpAndTheEndOfOptions) {
  const Output help = Tavro("--help");
  EXPECT_EQ(help.status, 0) << help.text;
  EXPECT_NE(help.text.find("usage: tavro"), std::string::npos) << help.text;
  // After "--" a name that starts with a dash is the input.
  std::ofstream(dir_ / "-pile.inp") << "TAVROK11\nEND\n";
  const Output o = Tavro("-- -pile.inp");
  EXPECT_NE(o.text.find("Result"), std::string::npos) << o.text;
  EXPECT_TRUE(fs::exists(dir_ / "-pile.out")) << o.text;
  const Output bad = Tavro("-pile.inp");
  EXPECT_EQ(bad.status, 64) << bad.text;
}

TEST_F(HostTest, AnInputPathEndingInABlankIsRefused) {
  // The run-control file drops trailing blanks, so "pile.inp " would analyse
  // the neighbouring "pile.inp".
  std::ofstream(dir_ / "pile.inp") << "TAVROK11\nEND\n";
  std::ofstream(dir_ / "pile.inp ") << "TAVROK11\nEND\n";
  const Output o = Tavro("'pile.inp '");
  EXPECT_EQ(o.status, 64) << o.text;
  EXPECT_NE(o.text.find("ends in a blank"), std::string::npos) << o.text;
  EXPECT_FALSE(fs::exists(dir_ / "pile.out"));
}

TEST_F(HostTest, OnlyOutputsThatExistAreNamed) {
  std::ofstream(dir_ / "pile.inp") << "TAVROK11\nEND\n";
  fs::create_directory(dir_ / "pile.out");  // the report cannot be opened
  const Output o = Tavro("pile.inp");
  EXPECT_EQ(o.status, 2) << o.text;
  EXPECT_EQ(o.text.find("Report:"), std::string::npos) << o.text;
  EXPECT_NE(o.text.find("Runtime messages: " + (dir_ / "pile.msg").string()), std::string::npos)
      << o.text;
}

// A long run (500 increments, 100 load cases: about half a second in an
// optimised build) stopped by a signal once its message file shows it is
// solving the load cases. Each output it was writing ends with a line saying
// it is incomplete.
TEST_F(HostTest, ASignalRemovesTheWorkingFolderAndSaysTheOutputsAreIncomplete) {
  std::string deck = Read(kSource / "examples" / "elastic_pile_soft_clay_us.inp");
  const auto swap = [&](const std::string& from, const std::string& to) {
    const std::size_t at = deck.find(from);
    ASSERT_NE(at, std::string::npos) << from;
    deck.replace(at, from.size(), to);
  };
  swap("NumberPileIncrements\n100", "NumberPileIncrements\n500");
  std::string cases = "LOADING\n100\n";
  for (int k = 1; k <= 100; ++k) cases += "1 1 " + std::to_string(1000 * k) + " 0 0 1 1\n";
  swap("LOADING\n1\n1 1 20000 0 0 1 1\n", cases);
  std::ofstream(dir_ / "long.inp") << deck;
  const fs::path tmp = dir_ / "tmp";
  fs::create_directory(tmp);
  const std::string cut = "The run was interrupted: this file is incomplete.\n";
  struct Row {
    int sig;
    bool hang_up_ignored;  // the caller ignores SIGHUP (nohup), and a hang-up comes first
  };
  for (const auto& [sig, hang_up_ignored] : {Row{SIGINT, false}, Row{SIGTERM, false},
                                             Row{SIGHUP, false}, Row{SIGQUIT, false},
                                             Row{SIGTERM, true}}) {
    SCOPED_TRACE(std::to_string(sig) + (hang_up_ignored ? " after an ignored hang-up" : ""));
    for (const char* f : {"long.out", "long.plt", "long.msg"}) fs::remove(dir_ / f);
    int err_pipe[2];
    ASSERT_EQ(pipe(err_pipe), 0);
    const pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      dup2(err_pipe[1], STDERR_FILENO);
      dup2(err_pipe[1], STDOUT_FILENO);
      close(err_pipe[0]);
      setenv("TMPDIR", tmp.c_str(), 1);
      if (hang_up_ignored) signal(SIGHUP, SIG_IGN);
      if (chdir(dir_.c_str()) != 0) _exit(99);
      execl((kBuild / "tavro").c_str(), "tavro", "long.inp", static_cast<char*>(nullptr));
      _exit(98);
    }
    close(err_pipe[1]);
    // Wait until the run is under way: its message file holds a progress line.
    for (int i = 0; i < 2000 && Read(dir_ / "long.msg").find("for load number 1\n") ==
                                    std::string::npos;
         ++i) {
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    if (hang_up_ignored) kill(pid, SIGHUP);
    kill(pid, sig);
    int raw = 0;
    waitpid(pid, &raw, 0);
    std::string text;
    char buf[512];
    ssize_t n = 0;
    while ((n = read(err_pipe[0], buf, sizeof buf)) > 0) text.append(buf, static_cast<std::size_t>(n));
    close(err_pipe[0]);
    ASSERT_TRUE(WIFEXITED(raw)) << sig;
    EXPECT_EQ(WEXITSTATUS(raw), 128 + sig) << text;
    EXPECT_TRUE(fs::is_empty(tmp)) << "the working folder was left behind";
    for (const char* f : {"long.out", "long.plt", "long.msg"}) {
      const std::string out = Read(dir_ / f);
      ASSERT_GE(out.size(), cut.size()) << f;
      const std::size_t at = out.size() - cut.size();
      EXPECT_EQ(out.substr(at), cut) << f;
      EXPECT_TRUE(at == 0 || out[at - 1] == '\n') << f << ": the line stands on its own";
      EXPECT_EQ(out.find(cut), at) << f << ": the line is written once";
      EXPECT_NE(text.find("tavro: " + (dir_ / f).string() + " is incomplete"), std::string::npos)
          << text;
    }
    EXPECT_EQ(Read(dir_ / "long.msg").find("Total runtime"), std::string::npos)
        << "the run ended before the signal";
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
  for (const char* f : {"bad.msg", "bad.out"}) {
    EXPECT_NE(Read(dir_ / f).find("**** Input Data Error No. 92 ****"), std::string::npos) << f;
  }
  EXPECT_FALSE(fs::exists(dir_ / "NAMES.DAT"));
}

// After the result line of an input or runtime error the terminal shows that
// error's heading and the first line of its message from the message file;
// other results are followed by the file list at once.
TEST_F(HostTest, AnErrorsHeadingAndFirstLineFollowTheResultLine) {
  struct Case {
    std::string deck;
    bool full_report;  // the report is /dev/full
    const char* says;  // the lines from the result line on
  };
  const std::string example = Read(kSource / "examples" / "elastic_pile_soft_clay_us.inp");
  const Case cases[] = {
      {"NOTTAVRO\nEND\n", false,
       "Result 192: input data error 92\n**** Input Data Error No. 92 ****\n"
       "The input file does not begin with a recognised file signature. No analysis was "
       "performed.\nReport:"},
      {example, true,
       "Result 204: runtime error 4\n**** Runtime Error No. 4 ****\n"
       "The name of the output report file is corrupted.\n"},
      {example, false, "Result 0: the analysis ended normally\nReport:"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.says);
    for (const char* f : {"pile.out", "pile.plt", "pile.msg"}) fs::remove(dir_ / f);
    std::ofstream(dir_ / "pile.inp") << c.deck;
    if (c.full_report) fs::create_symlink("/dev/full", dir_ / "pile.out");
    const Output o = Tavro("pile.inp");
    EXPECT_NE(o.text.find(c.says), std::string::npos) << o.text;
  }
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

// The file block names a file outside the input's folder by its full path.
TEST_F(HostTest, OutDirFilesAreShownWithTheirFullPaths) {
  fs::create_directory(dir_ / "results");
  fs::copy_file(kSource / "examples" / "elastic_pile_soft_clay_us.inp", dir_ / "pile.inp");
  const Output o = Tavro("--out-dir results pile.inp");
  ASSERT_EQ(o.status, 0) << o.text;
  for (const char* f : {"pile.out", "pile.msg"}) {
    const std::string text = Read(dir_ / "results" / f);
    EXPECT_NE(text.find("\npile.inp\n"), std::string::npos) << f;
    for (const char* out : {"pile.out", "pile.plt", "pile.msg"}) {
      EXPECT_NE(text.find("\n" + (dir_ / "results" / out).string() + "\n"), std::string::npos)
          << f << " " << out;
    }
  }
}

}  // namespace
