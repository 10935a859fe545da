// Whole runs through the shipped host program and library.
#include <dlfcn.h>
#include <fcntl.h>
#include <grp.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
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
  std::FILE* p = popen(("exec 2>&1; " + cmd).c_str(), "r");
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

// A finished child: its exit status (or -1 when a signal ended it) and what it
// wrote on the standard output and error streams together.
struct Child {
  int status = -1;
  std::string text;
};

// Reads what a child writes on the pipe until it ends, then waits for it.
Child Finish(pid_t pid, int out) {
  Child c;
  char buf[512];
  ssize_t n = 0;
  while ((n = read(out, buf, sizeof buf)) > 0) c.text.append(buf, static_cast<std::size_t>(n));
  close(out);
  int raw = 0;
  waitpid(pid, &raw, 0);
  c.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  return c;
}

// Starts build/tavro on args in a folder with its working folder under tmp;
// prepare runs in the child before the program starts. Returns the read end
// of the pipe of its standard output and error streams.
template <class Prepare>
pid_t Start_Tavro(const fs::path& dir, const fs::path& tmp, const std::vector<std::string>& args,
                  int& out, Prepare&& prepare) {
  int fds[2];
  if (pipe(fds) != 0) return -1;
  const pid_t pid = fork();
  if (pid == 0) {
    dup2(fds[1], STDERR_FILENO);
    dup2(fds[1], STDOUT_FILENO);
    close(fds[0]);
    setenv("TMPDIR", tmp.c_str(), 1);
    if (chdir(dir.c_str()) != 0) _exit(99);
    prepare();
    std::vector<char*> argv{const_cast<char*>("tavro")};
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    execv((kBuild / "tavro").c_str(), argv.data());
    _exit(98);
  }
  close(fds[1]);
  out = fds[0];
  return pid;
}

// The soft-clay example at 500 increments with 100 load cases: a run long
// enough (about half a second in an optimised build) to act on while it is
// solving the load cases.
std::string Long_Deck() {
  std::string deck = Read(kSource / "examples" / "elastic_pile_soft_clay_us.inp");
  const auto swap = [&](const std::string& from, const std::string& to) {
    const std::size_t at = deck.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos) deck.replace(at, from.size(), to);
  };
  swap("NumberPileIncrements\n100", "NumberPileIncrements\n500");
  std::string cases = "LOADING\n100\n";
  for (int k = 1; k <= 100; ++k) cases += "1 1 " + std::to_string(1000 * k) + " 0 0 1 1\n";
  swap("LOADING\n1\n1 1 20000 0 0 1 1\n", cases);
  return deck;
}

// Waits until a run's message file shows it is solving the load cases.
void Wait_For_The_Load_Cases(const fs::path& msg) {
  for (int i = 0; i < 2000 && Read(msg).find("for load number 1\n") == std::string::npos; ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
}

// The names in a folder, sorted, apart from the working folders' "tmp".
std::vector<std::string> Entries(const fs::path& dir) {
  std::vector<std::string> names;
  for (const auto& e : fs::directory_iterator(dir)) {
    if (e.path().filename() != "tmp") names.push_back(e.path().filename().string());
  }
  std::sort(names.begin(), names.end());
  return names;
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
    return Run_Command("cd '" + dir_.string() + "' && '" + (kBuild / "tavro").string() + "' " +
                       args);
  }
  // A long deck pile.inp and a short one other/pile.inp, whose outputs share
  // their names in one folder; returns the host's working folder.
  fs::path Two_Decks_Of_One_Name() {
    const fs::path tmp = dir_ / "tmp";
    fs::create_directories(tmp);
    fs::create_directory(dir_ / "other");
    std::ofstream(dir_ / "pile.inp") << Long_Deck();
    std::ofstream(dir_ / "other" / "pile.inp")
        << Read(kSource / "examples" / "elastic_pile_soft_clay_us.inp");
    return tmp;
  }
  fs::path dir_;
};

TEST(Library, ExportsExactlyTheEntry) {
  const Output nm =
      Run_Command("nm -D --defined-only '" + (kBuild / "libTavro11QX.so").string() + "'");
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

// A long run stopped by a signal once its message file shows it is solving
// the load cases. Each output it was writing ends with a line saying it is
// incomplete.
TEST_F(HostTest, ASignalRemovesTheWorkingFolderAndSaysTheOutputsAreIncomplete) {
  std::ofstream(dir_ / "long.inp") << Long_Deck();
  const fs::path tmp = dir_ / "tmp";
  fs::create_directory(tmp);
  const std::string cut = "The run was interrupted: this file is incomplete.\n";
  struct Row {
    int sig;
    bool hang_up_ignored;  // the caller ignores SIGHUP (nohup), and a hang-up comes first
  };
  for (const auto& [sig, hang_up_ignored] :
       {Row{SIGINT, false}, Row{SIGTERM, false}, Row{SIGHUP, false}, Row{SIGQUIT, false},
        Row{SIGTERM, true}}) {
    SCOPED_TRACE(std::to_string(sig) + (hang_up_ignored ? " after an ignored hang-up" : ""));
    for (const char* f : {"long.out", "long.plt", "long.msg"}) fs::remove(dir_ / f);
    int out = -1;
    const pid_t pid = Start_Tavro(dir_, tmp, {"long.inp"}, out, [&] {
      if (hang_up_ignored) signal(SIGHUP, SIG_IGN);
    });
    ASSERT_GE(pid, 0);
    Wait_For_The_Load_Cases(dir_ / "long.msg");
    if (hang_up_ignored) kill(pid, SIGHUP);
    kill(pid, sig);
    const Child c = Finish(pid, out);
    EXPECT_EQ(c.status, 128 + sig) << c.text;
    EXPECT_TRUE(fs::is_empty(tmp)) << "the working folder was left behind";
    for (const char* f : {"long.out", "long.plt", "long.msg"}) {
      const std::string text = Read(dir_ / f);
      ASSERT_GE(text.size(), cut.size()) << f;
      const std::size_t at = text.size() - cut.size();
      EXPECT_EQ(text.substr(at), cut) << f;
      EXPECT_TRUE(at == 0 || text[at - 1] == '\n') << f << ": the line stands on its own";
      EXPECT_EQ(text.find(cut), at) << f << ": the line is written once";
      EXPECT_NE(c.text.find("tavro: " + (dir_ / f).string() + " is incomplete"), std::string::npos)
          << c.text;
    }
    EXPECT_EQ(Read(dir_ / "long.msg").find("Total runtime"), std::string::npos)
        << "the run ended before the signal";
  }
}

// A signal that arrives the moment the working folder exists (here one the
// caller held back and left pending, so it is delivered at the first moment
// the host takes it) removes the folder; no output has been touched yet.
TEST_F(HostTest, ASignalAtTheStartOfARunRemovesTheWorkingFolder) {
  std::ofstream(dir_ / "pile.inp") << Read(kSource / "examples" / "elastic_pile_soft_clay_us.inp");
  const fs::path tmp = dir_ / "tmp";
  fs::create_directory(tmp);
  for (int sig : {SIGTERM, SIGINT, SIGHUP}) {
    SCOPED_TRACE(sig);
    int out = -1;
    const pid_t pid = Start_Tavro(dir_, tmp, {"pile.inp"}, out, [sig] {
      sigset_t set;
      sigemptyset(&set);
      sigaddset(&set, sig);
      sigprocmask(SIG_BLOCK, &set, nullptr);
      raise(sig);
    });
    ASSERT_GE(pid, 0);
    const Child c = Finish(pid, out);
    EXPECT_EQ(c.status, 128 + sig) << c.text;
    EXPECT_NE(c.text.find("tavro: interrupted"), std::string::npos) << c.text;
    EXPECT_TRUE(fs::is_empty(tmp)) << "the working folder was left behind";
    EXPECT_FALSE(fs::exists(dir_ / "pile.out"));
    EXPECT_FALSE(fs::exists(dir_ / "pile.msg"));
  }
}

// Under a file-size limit the write past it fails as on a full disk: the run
// ends with the runtime error of the report, names the reason, and removes its
// working folder, instead of being killed by SIGXFSZ.
TEST_F(HostTest, AFileSizeLimitEndsTheRunWithTheRuntimeErrorOfTheFile) {
  std::ofstream(dir_ / "pile.inp") << Read(kSource / "examples" / "elastic_pile_soft_clay_us.inp");
  const fs::path tmp = dir_ / "tmp";
  fs::create_directory(tmp);
  int out = -1;
  const pid_t pid = Start_Tavro(dir_, tmp, {"pile.inp"}, out, [] {
    signal(SIGXFSZ, SIG_DFL);
    const rlimit limit{10000, 10000};  // the report is about 24 kB, the message file 4 kB
    if (setrlimit(RLIMIT_FSIZE, &limit) != 0) _exit(97);
  });
  ASSERT_GE(pid, 0);
  const Child c = Finish(pid, out);
  EXPECT_EQ(c.status, 2) << c.text;
  EXPECT_NE(c.text.find("Result 204: runtime error 4\n**** Runtime Error No. 4 ****\n"),
            std::string::npos)
      << c.text;
  EXPECT_NE(c.text.find("The output report file " + (dir_ / "pile.out").string() +
                        " could not be written: File too large."),
            std::string::npos)
      << c.text;
  EXPECT_TRUE(fs::is_empty(tmp)) << "the working folder was left behind";
  EXPECT_NE(Read(dir_ / "pile.msg").find("The analysis ended due to runtime error No. 4."),
            std::string::npos);
}

// While a run writes its outputs it holds a lock on its report, so a second
// run of the same output names (another deck of the same file name into the
// same folder) is refused before it writes anything; the first run is not
// disturbed, and a signal still marks what it was writing.
TEST_F(HostTest, ARunIsRefusedWhileAnotherRunWritesTheSameOutputs) {
  const fs::path tmp = Two_Decks_Of_One_Name();
  const std::string refused =
      "tavro: " + (dir_ / "pile.out").string() + " is being written by another run";
  const auto second_run = [&] {
    int out = -1;
    const pid_t pid =
        Start_Tavro(dir_, tmp, {"--out-dir", dir_.string(), "other/pile.inp"}, out, [] {});
    return Finish(pid, out);
  };

  // The lock held by someone else: the run is refused and the files stay as they were.
  std::ofstream(dir_ / "pile.out") << "an earlier report\n";
  {
    const int fd = open((dir_ / "pile.out").c_str(), O_RDONLY);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(flock(fd, LOCK_EX | LOCK_NB), 0);
    const Child c = second_run();
    EXPECT_EQ(c.status, 2) << c.text;
    EXPECT_NE(c.text.find(refused), std::string::npos) << c.text;
    EXPECT_EQ(c.text.find("Result"), std::string::npos) << c.text;
    EXPECT_EQ(Read(dir_ / "pile.out"), "an earlier report\n");
    EXPECT_FALSE(fs::exists(dir_ / "pile.plt"));
    EXPECT_FALSE(fs::exists(dir_ / "pile.msg"));
    EXPECT_TRUE(fs::is_empty(tmp)) << "the working folder was left behind";
    close(fd);
  }

  // A run holds the lock while it runs: a second run is refused, the first
  // is still marked when a signal stops it.
  int out = -1;
  const pid_t first = Start_Tavro(dir_, tmp, {"pile.inp"}, out, [] {});
  ASSERT_GE(first, 0);
  Wait_For_The_Load_Cases(dir_ / "pile.msg");
  {
    const int fd = open((dir_ / "pile.out").c_str(), O_RDONLY);
    ASSERT_GE(fd, 0);
    EXPECT_NE(flock(fd, LOCK_EX | LOCK_NB), 0) << "the run holds no lock on its report";
    close(fd);
  }
  const Child c = second_run();
  EXPECT_EQ(c.status, 2) << c.text;
  EXPECT_NE(c.text.find(refused), std::string::npos) << c.text;
  kill(first, SIGTERM);
  const Child f = Finish(first, out);
  EXPECT_EQ(f.status, 128 + SIGTERM) << f.text;
  for (const char* name : {"pile.out", "pile.plt", "pile.msg"}) {
    const std::string text = Read(dir_ / name);
    EXPECT_NE(text.find("The run was interrupted: this file is incomplete.\n"), std::string::npos)
        << name;
  }

  // Once no run holds it, the same run goes ahead.
  const Child after = second_run();
  EXPECT_EQ(after.status, 0) << after.text;
  EXPECT_TRUE(fs::is_empty(tmp));
}

// True once process pid holds an flock lock on the file at path.
bool Holds_Flock(pid_t pid, const fs::path& path) {
  struct stat st {};
  if (stat(path.c_str(), &st) != 0) return false;
  std::ifstream locks("/proc/locks");
  std::string line;
  const std::string owner = " " + std::to_string(pid) + " ";
  const std::string inode = ":" + std::to_string(st.st_ino) + " ";
  while (std::getline(locks, line)) {
    if (line.find("FLOCK") != std::string::npos && line.find(owner) != std::string::npos &&
        line.find(inode) != std::string::npos) {
      return true;
    }
  }
  return false;
}

// Outputs of two runs that lead to one file by links, the file there or not
// yet: the run started second is refused with exit status 2 naming its own
// output that leads there, and writes nothing; the first, which holds that
// file's lock (seen in /proc/locks) while it waits to open its message file,
// a fifo, then ends normally with the file holding its run alone. Neither run
// leaves a lock file.
TEST_F(HostTest, ARunIsRefusedWhileAnotherWritesTheFileItsOutputsLeadTo) {
  const fs::path tmp = dir_ / "tmp";
  const std::string example = Read(kSource / "examples" / "elastic_pile_soft_clay_us.inp");
  struct Case {
    const char* setup;
    std::string first;  // each run's folder and stem, from the test's folder
    std::string second;
    std::vector<std::pair<std::string, std::string>> links;  // name, target
    bool present;        // the file the links lead to holds an earlier report
    std::string named;   // the second run's output the refusal names
    std::string shared;  // the file both runs' outputs lead to
  };
  const Case cases[] = {
      {"one stem in two folders, both reports linked to one absent file",
       "x/deck",
       "z/deck",
       {{"x/deck.out", "../shared.out"}, {"z/deck.out", "../shared.out"}},
       false,
       "z/deck.out",
       "shared.out"},
      {"short.out linked to the absent report of the first run",
       "deck",
       "short",
       {{"short.out", "deck.out"}},
       false,
       "short.out",
       "deck.out"},
      {"the same with that report present",
       "deck",
       "short",
       {{"short.out", "deck.out"}},
       true,
       "short.out",
       "deck.out"},
      {"the run with the link first",
       "short",
       "deck",
       {{"short.out", "deck.out"}},
       false,
       "deck.out",
       "deck.out"},
      {"a plot file linked to the first run's plot file",
       "deck",
       "other",
       {{"other.plt", "deck.plt"}},
       false,
       "other.plt",
       "deck.plt"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.setup);
    for (const std::string& name : Entries(dir_)) fs::remove_all(dir_ / name);
    fs::create_directories(tmp);
    for (const std::string& run : {c.first, c.second}) {
      fs::create_directories((dir_ / run).parent_path());
      std::ofstream(dir_ / (run + ".inp")) << example;
    }
    for (const auto& [name, target] : c.links) fs::create_symlink(target, dir_ / name);
    if (c.present) std::ofstream(dir_ / c.shared) << "an earlier report\n";
    const fs::path fifo = dir_ / (c.first + ".msg");
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    const fs::path shared_lock = dir_ / ("." + fs::path(c.shared).stem().string() + ".lock");

    int out = -1;
    const pid_t first = Start_Tavro(dir_, tmp, {c.first + ".inp"}, out, [] {});
    ASSERT_GE(first, 0);
    for (int i = 0; i < 2000 && !Holds_Flock(first, shared_lock); ++i) {
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    if (!Holds_Flock(first, shared_lock)) {
      ADD_FAILURE() << "the first run holds no lock of the file";
      kill(first, SIGTERM);  // it waits on the fifo for good
      Finish(first, out);
      continue;
    }
    const std::vector<std::string> before = Entries(dir_);
    int out2 = -1;
    const pid_t second = Start_Tavro(dir_, tmp, {c.second + ".inp"}, out2, [] {});
    ASSERT_GE(second, 0);
    const Child s = Finish(second, out2);
    EXPECT_EQ(s.status, 2) << s.text;
    EXPECT_NE(s.text.find("tavro: " + (dir_ / c.named).string() +
                          " is being written by another run; nothing was written"),
              std::string::npos)
        << s.text;
    EXPECT_EQ(s.text.find("Result"), std::string::npos) << s.text;
    EXPECT_EQ(Entries(dir_), before) << "the refused run wrote a file";

    const std::string messages = Read(fifo);  // lets the first run go on
    const Child f = Finish(first, out);
    EXPECT_EQ(f.status, 0) << f.text;
    EXPECT_NE(messages.find("Total runtime for analysis"), std::string::npos);
    const std::string shared = Read(dir_ / c.shared);
    EXPECT_FALSE(shared.empty());
    EXPECT_EQ(shared.find('\0'), std::string::npos) << "the file holds NUL bytes";
    if (c.shared.ends_with(".out")) {
      const std::string end = "The analysis ended normally";
      EXPECT_NE(shared.find(end), std::string::npos);
      EXPECT_EQ(shared.find(end), shared.rfind(end)) << "the report holds two runs";
    }
    for (const std::string& name : Entries(dir_)) {
      EXPECT_FALSE(name.ends_with(".lock")) << name << " was left behind";
    }
    EXPECT_TRUE(fs::is_empty(tmp)) << "the working folder was left behind";
  }
}

// The lock where a linked output lies is kept as the stem's own: a name there
// that is no regular file refuses the run, naming that lock file. In a folder
// where the user can make no file, a file there is locked on itself, so the
// run goes ahead.
TEST_F(HostTest, TheLockFileWhereALinkedOutputLies) {
  std::ofstream(dir_ / "pile.inp") << Read(kSource / "examples" / "elastic_pile_soft_clay_us.inp");
  fs::create_directory(dir_ / "elsewhere");
  fs::create_symlink("elsewhere/report.txt", dir_ / "pile.out");
  fs::create_symlink("nowhere", dir_ / "elsewhere" / ".report.lock");
  const Output o = Tavro("pile.inp");
  EXPECT_EQ(o.status, 2) << o.text;
  EXPECT_NE(o.text.find("tavro: the lock file " + (dir_ / "elsewhere" / ".report.lock").string() +
                        " cannot be used (it is a symbolic link); nothing was written"),
            std::string::npos)
      << o.text;
  EXPECT_EQ(Entries(dir_), (std::vector<std::string>{"elsewhere", "pile.inp", "pile.out"}));
  EXPECT_FALSE(fs::exists(dir_ / "elsewhere" / "report.txt"));

  fs::remove(dir_ / "elsewhere" / ".report.lock");
  std::ofstream(dir_ / "elsewhere" / "report.txt") << "an earlier report\n";
  fs::permissions(dir_ / "elsewhere" / "report.txt", fs::perms::all);
  fs::permissions(dir_ / "elsewhere", fs::perms::owner_read | fs::perms::owner_exec |
                                          fs::perms::group_read | fs::perms::group_exec |
                                          fs::perms::others_read | fs::perms::others_exec);
  fs::permissions(dir_, fs::perms::all);
  const fs::path tmp = dir_ / "tmp";
  fs::create_directory(tmp);
  fs::permissions(tmp, fs::perms::all);
  int out = -1;
  const pid_t pid = Start_Tavro(dir_, tmp, {"pile.inp"}, out, [] {
    // The superuser writes to any folder, so the run takes the user nobody.
    if (geteuid() == 0 &&
        (setgroups(0, nullptr) != 0 || setgid(65534) != 0 || setuid(65534) != 0)) {
      _exit(97);
    }
  });
  ASSERT_GE(pid, 0);
  const Child r = Finish(pid, out);
  EXPECT_EQ(r.status, 0) << r.text;
  EXPECT_NE(Read(dir_ / "elsewhere" / "report.txt").find("The analysis ended normally"),
            std::string::npos);
  EXPECT_EQ(Entries(dir_ / "elsewhere"), (std::vector<std::string>{"report.txt"}));
  fs::permissions(dir_ / "elsewhere", fs::perms::owner_all);
}

// A run that ends before the library opens its report leaves no report and
// names none: the folder holds only what the library wrote.
TEST_F(HostTest, ARunEndingBeforeItsReportIsOpenedLeavesNoReport) {
  const fs::path tmp = dir_ / "tmp";
  fs::create_directory(tmp);
  const std::string example = Read(kSource / "examples" / "elastic_pile_soft_clay_us.inp");
  struct Case {
    const char* input;
    bool message_folder;  // the message file is a folder
    bool unreadable;      // the input cannot be read
    const char* result;
    std::vector<std::string> left;  // the folder after the run
  };
  const Case cases[] = {
      // The input is its own plot file.
      {"x.plt", false, false, "Result 217: runtime error 17\n", {"x.plt"}},
      {"pile.inp", true, false, "Result 206: runtime error 6\n", {"pile.inp", "pile.msg"}},
      {"pile.inp", false, true, "Result 203: runtime error 3\n", {"pile.inp"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.result);
    for (const std::string& name : Entries(dir_)) fs::remove_all(dir_ / name);
    std::ofstream(dir_ / c.input) << example;
    if (c.message_folder) fs::create_directory(dir_ / "pile.msg");
    const bool unreadable = c.unreadable;
    if (unreadable) {
      fs::permissions(dir_ / c.input, fs::perms::none);
      fs::permissions(dir_, fs::perms::all);  // open to the user the run takes below
      fs::permissions(tmp, fs::perms::all);
    }
    int out = -1;
    const pid_t pid = Start_Tavro(dir_, tmp, {c.input}, out, [unreadable] {
      // The superuser reads any file, so the run takes the user nobody.
      if (unreadable && geteuid() == 0 &&
          (setgroups(0, nullptr) != 0 || setgid(65534) != 0 || setuid(65534) != 0)) {
        _exit(97);
      }
    });
    ASSERT_GE(pid, 0);
    const Child r = Finish(pid, out);
    EXPECT_EQ(r.status, 2) << r.text;
    EXPECT_NE(r.text.find(c.result), std::string::npos) << r.text;
    EXPECT_EQ(r.text.find("Report:"), std::string::npos) << r.text;
    EXPECT_EQ(Entries(dir_), c.left);
    EXPECT_TRUE(fs::is_empty(tmp)) << "the working folder was left behind";
  }
}

// Outputs of one run that lead to one file, there or not yet, end with
// runtime error 17 before anything is written: the folder holds what it held
// (no lock file either), and the file the links lead to stays absent or as it
// was.
TEST_F(HostTest, OutputsOfOneRunLeadingToOneFileAreRefusedBeforeAnythingIsWritten) {
  const fs::path tmp = dir_ / "tmp";
  fs::create_directory(tmp);
  struct Case {
    const char* name;
    std::vector<std::pair<std::string, std::string>> links;  // name, target
    bool report_there;                                       // pile.out holds "old"
    bool hard_link;                                          // pile.msg is pile.out
  };
  const Case cases[] = {
      {"plot to the absent report", {{"pile.plt", "pile.out"}}, false, false},
      {"messages to the absent report", {{"pile.msg", "pile.out"}}, false, false},
      {"report and plot to an absent other.plt",
       {{"pile.out", "other.plt"}, {"pile.plt", "other.plt"}},
       false,
       false},
      {"plot to the present report", {{"pile.plt", "pile.out"}}, true, false},
      {"messages a hard link of the report", {}, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (const std::string& name : Entries(dir_)) fs::remove_all(dir_ / name);
    std::ofstream(dir_ / "pile.inp")
        << Read(kSource / "examples" / "elastic_pile_soft_clay_us.inp");
    if (c.report_there) std::ofstream(dir_ / "pile.out") << "old";
    if (c.hard_link) fs::create_hard_link(dir_ / "pile.out", dir_ / "pile.msg");
    for (const auto& [name, target] : c.links) fs::create_symlink(target, dir_ / name);
    const std::vector<std::string> before = Entries(dir_);
    int out = -1;
    const pid_t pid = Start_Tavro(dir_, tmp, {"pile.inp"}, out, [] {});
    ASSERT_GE(pid, 0);
    const Child r = Finish(pid, out);
    EXPECT_EQ(r.status, 2) << r.text;
    EXPECT_NE(r.text.find("Result 217: runtime error 17\n"), std::string::npos) << r.text;
    EXPECT_NE(r.text.find("is the same as that of the output report file"), std::string::npos)
        << r.text;
    EXPECT_EQ(Entries(dir_), before);
    EXPECT_FALSE(fs::exists(dir_ / "other.plt"));
    EXPECT_EQ(Read(dir_ / "pile.out"), c.report_there ? "old" : "");
    EXPECT_EQ(fs::exists(dir_ / "pile.out"), c.report_there);
    EXPECT_TRUE(fs::is_empty(tmp)) << "the working folder was left behind";
  }
}

// A signal while the library waits to open its message file (a fifo nobody
// reads), before it opens the report: no report is left behind.
TEST_F(HostTest, ASignalBeforeTheReportIsOpenedLeavesNoReport) {
  const fs::path tmp = dir_ / "tmp";
  fs::create_directory(tmp);
  std::ofstream(dir_ / "pile.inp") << Read(kSource / "examples" / "elastic_pile_soft_clay_us.inp");
  ASSERT_EQ(mkfifo((dir_ / "pile.msg").c_str(), 0600), 0);
  int out = -1;
  const pid_t pid = Start_Tavro(dir_, tmp, {"pile.inp"}, out, [] {});
  ASSERT_GE(pid, 0);
  // The lock file shows the run has reached the call.
  for (int i = 0; i < 400 && !fs::exists(dir_ / ".pile.lock"); ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  kill(pid, SIGTERM);
  const Child c = Finish(pid, out);
  EXPECT_EQ(c.status, 128 + SIGTERM) << c.text;
  EXPECT_EQ(Entries(dir_), (std::vector<std::string>{"pile.inp", "pile.msg"}));
  EXPECT_TRUE(fs::is_empty(tmp)) << "the working folder was left behind";
}

// With a report that is not a regular file (a link to /dev/null) a second run
// of the same outputs is still refused, so the first run's plot and message
// files hold only its own run.
TEST_F(HostTest, ARunIsRefusedWhileAnotherWritesTheSameOutputsToANonRegularReport) {
  const fs::path tmp = Two_Decks_Of_One_Name();
  fs::create_symlink("/dev/null", dir_ / "pile.out");
  int out = -1;
  const pid_t first = Start_Tavro(dir_, tmp, {"pile.inp"}, out, [] {});
  ASSERT_GE(first, 0);
  Wait_For_The_Load_Cases(dir_ / "pile.msg");
  int out2 = -1;
  const pid_t second =
      Start_Tavro(dir_, tmp, {"--out-dir", dir_.string(), "other/pile.inp"}, out2, [] {});
  ASSERT_GE(second, 0);
  const Child s = Finish(second, out2);
  EXPECT_EQ(s.status, 2) << s.text;
  EXPECT_NE(s.text.find("tavro: " + dir_.string() + "/pile.out is being written by another run"),
            std::string::npos)
      << s.text;
  EXPECT_EQ(s.text.find("Result"), std::string::npos) << s.text;
  const Child f = Finish(first, out);
  EXPECT_EQ(f.status, 0) << f.text;
  const std::string msg = Read(dir_ / "pile.msg");
  EXPECT_EQ(msg.find("Total runtime for analysis"), msg.rfind("Total runtime for analysis"))
      << "the message file holds two runs";
  EXPECT_EQ(fs::read_symlink(dir_ / "pile.out"), "/dev/null");
  EXPECT_TRUE(fs::is_empty(tmp));
}

// A run never writes without its lock: where the stem's lock file cannot be
// made, or its name holds nothing the run can open as a regular file and
// lock, the run is refused before the call with a message naming the lock
// file and what to do, and writes nothing; a link is not followed, so its
// target stays as it was, and a fifo does not hold the run up. Once the name
// is removed, as the message says, the run goes ahead.
TEST_F(HostTest, ARunIsRefusedWhenItsLockFileCannotBeUsed) {
  const fs::path tmp = dir_ / "tmp";
  fs::create_directory(tmp);
  std::ofstream(dir_ / "pile.inp") << Read(kSource / "examples" / "elastic_pile_soft_clay_us.inp");
  const fs::path lock = dir_ / ".pile.lock";
  const fs::path target = dir_ / "target";
  const std::string remove = "; nothing was written (remove it, or write to another --out-dir)\n";
  enum class Name { kDanglingLink, kLink, kFifo, kFolder, kUnreadable, kReadOnlyFolder };
  struct Case {
    const char* setup;
    Name name;
    bool earlier_outputs;  // the outputs of an earlier run are there
    std::string says;      // the message after the lock file's name
  };
  const Case cases[] = {
      {"a dangling link", Name::kDanglingLink, false,
       " cannot be used (it is a symbolic link)" + remove},
      {"a link to a regular file", Name::kLink, false,
       " cannot be used (it is a symbolic link)" + remove},
      {"a fifo", Name::kFifo, false, " cannot be used (it is not a regular file)" + remove},
      {"a folder", Name::kFolder, false, " cannot be used (it is not a regular file)" + remove},
      {"a folder, beside an earlier run's outputs", Name::kFolder, true,
       " cannot be used (it is not a regular file)" + remove},
      {"another user's unreadable file", Name::kUnreadable, false,
       " cannot be used (Permission denied)" + remove},
      {"a folder the user cannot write to", Name::kReadOnlyFolder, false,
       " cannot be made (Permission denied); nothing was written (write to another --out-dir)\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.setup);
    fs::permissions(dir_, fs::perms::owner_all);
    for (const char* f : {"pile.out", "pile.plt", "pile.msg", ".pile.lock", "target"}) {
      fs::remove_all(dir_ / f);
    }
    std::ofstream(target) << "the link's target\n";
    if (c.earlier_outputs) {
      for (const char* f : {"pile.out", "pile.plt", "pile.msg"}) {
        std::ofstream(dir_ / f) << "an earlier run\n";
      }
    }
    // The permissions are the user nobody's when the tests run as the
    // superuser, who opens any file and writes to any folder.
    bool as_nobody = false;
    switch (c.name) {
      case Name::kDanglingLink:
        fs::create_symlink("nowhere", lock);
        break;
      case Name::kLink:
        fs::create_symlink("target", lock);
        break;
      case Name::kFifo:
        ASSERT_EQ(mkfifo(lock.c_str(), 0666), 0);
        break;
      case Name::kFolder:
        fs::create_directory(lock);
        break;
      case Name::kUnreadable:
        std::ofstream(lock).close();
        fs::permissions(lock, fs::perms::none);
        fs::permissions(dir_, fs::perms::all);
        as_nobody = true;
        break;
      case Name::kReadOnlyFolder:
        fs::permissions(dir_, fs::perms::owner_read | fs::perms::owner_exec |
                                  fs::perms::group_read | fs::perms::group_exec |
                                  fs::perms::others_read | fs::perms::others_exec);
        as_nobody = true;
        break;
    }
    fs::permissions(tmp, fs::perms::all);
    const std::vector<std::string> before = Entries(dir_);
    int out = -1;
    const pid_t pid = Start_Tavro(dir_, tmp, {"pile.inp"}, out, [as_nobody] {
      if (as_nobody && geteuid() == 0 &&
          (setgroups(0, nullptr) != 0 || setgid(65534) != 0 || setuid(65534) != 0)) {
        _exit(97);
      }
    });
    ASSERT_GE(pid, 0);
    const Child r = Finish(pid, out);
    EXPECT_EQ(r.status, 2) << r.text;
    EXPECT_NE(r.text.find("tavro: the lock file " + lock.string() + c.says), std::string::npos)
        << r.text;
    EXPECT_EQ(r.text.find("Result"), std::string::npos) << r.text;
    EXPECT_EQ(Entries(dir_), before) << "the run wrote a file";
    EXPECT_EQ(Read(target), "the link's target\n");
    if (c.earlier_outputs) {
      for (const char* f : {"pile.out", "pile.plt", "pile.msg"}) {
        EXPECT_EQ(Read(dir_ / f), "an earlier run\n") << f;
      }
    }
    EXPECT_TRUE(fs::is_empty(tmp)) << "the working folder was left behind";

    fs::permissions(dir_, fs::perms::owner_all);
    fs::remove_all(lock);
    const Output again = Tavro("pile.inp");
    EXPECT_EQ(again.status, 0) << again.text;
    EXPECT_FALSE(fs::exists(fs::symlink_status(lock))) << "the lock file was left behind";
  }
}

// A run killed outright leaves its empty lock file; the next run locks that
// same file while it runs and removes it at its end.
TEST_F(HostTest, AKilledRunsLockFileIsUsedByTheNextRun) {
  const fs::path tmp = dir_ / "tmp";
  fs::create_directory(tmp);
  std::ofstream(dir_ / "pile.inp") << Long_Deck();
  const fs::path lock = dir_ / ".pile.lock";
  int out = -1;
  const pid_t killed = Start_Tavro(dir_, tmp, {"pile.inp"}, out, [] {});
  ASSERT_GE(killed, 0);
  Wait_For_The_Load_Cases(dir_ / "pile.msg");
  kill(killed, SIGKILL);
  Finish(killed, out);
  ASSERT_TRUE(fs::is_regular_file(fs::symlink_status(lock)));
  EXPECT_EQ(fs::file_size(lock), 0u);
  const int stale = open(lock.c_str(), O_RDONLY);
  ASSERT_GE(stale, 0);
  for (const char* f : {"pile.out", "pile.plt", "pile.msg"}) fs::remove(dir_ / f);
  for (const auto& e : fs::directory_iterator(tmp)) fs::remove_all(e.path());  // the killed run's

  const pid_t next = Start_Tavro(dir_, tmp, {"pile.inp"}, out, [] {});
  ASSERT_GE(next, 0);
  Wait_For_The_Load_Cases(dir_ / "pile.msg");
  EXPECT_NE(flock(stale, LOCK_EX | LOCK_NB), 0) << "the run does not hold the lock file left";
  const Child c = Finish(next, out);
  EXPECT_EQ(c.status, 0) << c.text;
  EXPECT_FALSE(fs::exists(fs::symlink_status(lock))) << "the lock file was left behind";
  close(stale);
  EXPECT_TRUE(fs::is_empty(tmp));
}

// The lock file goes with the run that held it, also one a killed run left;
// a file of the user's under its name that holds data stays as it was.
TEST_F(HostTest, TheLockFileGoesWithItsRunButAUsersFileOfItsNameStays) {
  std::ofstream(dir_ / "pile.inp") << "TAVROK11\nEND\n";
  struct Case {
    const char* before;  // the lock file's name before the run: nullptr none
    bool stays;
  };
  for (const Case& c : {Case{nullptr, false}, Case{"", false}, Case{"my notes\n", true}}) {
    SCOPED_TRACE(c.before == nullptr ? "none" : c.before);
    fs::remove(dir_ / ".pile.lock");
    if (c.before != nullptr) std::ofstream(dir_ / ".pile.lock") << c.before;
    const Output o = Tavro("pile.inp");
    EXPECT_NE(o.text.find("Report:"), std::string::npos) << o.text;
    EXPECT_EQ(fs::exists(dir_ / ".pile.lock"), c.stays);
    if (c.stays) {
      EXPECT_EQ(Read(dir_ / ".pile.lock"), c.before);
    }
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
// error's heading and the cause its block gives, from the message file (the
// "Problem:" sentence, else the block's first sentence); other results are
// followed by the file list at once.
TEST_F(HostTest, AnErrorsHeadingAndFirstLineFollowTheResultLine) {
  struct Case {
    std::string deck;
    bool full_report;  // the report is /dev/full
    const char* says;  // the lines from the result line on
  };
  const std::string example = Read(kSource / "examples" / "elastic_pile_soft_clay_us.inp");
  std::string weak_rock = example;  // a k_rm of 0.05 (5 %), above 0.01
  const std::string clay = "1 0 70\n50 400 0.02\n50 1000 0.02\n";
  ASSERT_NE(weak_rock.find(clay), std::string::npos);
  weak_rock.replace(weak_rock.find(clay), clay.size(),
                    "10 0 70\n0.08 500 50000 40 0.05\n0.08 500 50000 40 0.05\n");
  const Case cases[] = {
      {weak_rock, false,
       "Result 163: input data error 63\n**** Input Data Error No. 63 ****\n"
       "Problem:  The input value for k_rm for weak rock is less than or equal to zero or "
       "greater than 0.01 at depth = 0.000 in\nReport:"},
      {"NOTTAVRO\nEND\n", false,
       "Result 192: input data error 92\n**** Input Data Error No. 92 ****\n"
       "The input file does not begin with a recognised file signature.\nReport:"},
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

// The errors written only to the report: the terminal shows their heading
// and cause from there, the numbered forms and those without a number.
TEST_F(HostTest, AnErrorWrittenOnlyToTheReportIsShownFromTheReport) {
  struct Case {
    const char* example;
    const char* from;
    const char* to;
    const char* says;  // the lines from the result line on
  };
  const Case cases[] = {
      {"elastic_pile_soft_clay_us.inp", "IterationsLimit\n100\n", "IterationsLimit\n10\n",
       "Result 181: input data error 81\n***** Input Data Error No. 81 *****\n"
       "Problem: Input value for iterations limit = 10 and is less than 30 iteractions\n"
       "Report:"},
      {"lrfd_elastic_pipe_soft_clay_us.inp", "1 1 8000 100000 100000 0\n",
       "1 1 8000 100000 100000 1\n",
       "Result 195: input data error 95\n***** Input Data Error No. 95 *****\n"
       "Number of distributed load points for LRFD load number 1 is outside of the valid range "
       "of 0 or 2 to 100.\nReport:"},
      {"drilled_shaft_soft_clay_us.inp", "Unconfined Section\n", "Unconfined section\n",
       "Result 195: input data error 95\nINPUT ERROR - Unrecognized command for confined option\n"
       "Report:"},
      {"steel_pipe_buckling_length_us.inp", "\n20000\n", "\n150000\n",
       "Result 247: runtime error 47\n**** Runtime Error No. 47 ****\n"
       "Problem: No computations for pile buckling were successful.\nReport:"},
      {"elastic_pile_analyses_us.inp", "1 1 20000 0 0 0 1\n", "1 5 0.2 0 0 0 1\n",
       "Result 245: runtime error 45\n"
       "A computational error occurred when computing the pile-head stiffness matrix\n"
       "The pile-head stiffness matrix cannot be formed because load case 1 has no solution or "
       "no pile-head deflection or rotation.\nReport:"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.says);
    std::string deck = Read(kSource / "examples" / c.example);
    const std::size_t at = deck.find(c.from);
    ASSERT_NE(at, std::string::npos) << c.from;
    deck.replace(at, std::string(c.from).size(), c.to);
    std::ofstream(dir_ / "pile.inp") << deck;
    const Output o = Tavro("pile.inp");
    EXPECT_EQ(o.status, 2) << o.text;
    EXPECT_NE(o.text.find(c.says), std::string::npos) << o.text;
  }
}

// The terminal names the cause of the error that ended a run as its block
// gives it, whole: the "Problem:" sentence past an abbreviation ("load case
// no. 1"), the point of a number and its line breaks, rather than a preamble
// before it; a block without one its first sentence across its line breaks;
// past a paragraph of values only. One deck of each error a small change of
// an example provokes.
TEST_F(HostTest, AnErrorsTerminalLineNamesItsCauseWhole) {
  constexpr const char* kClay =
      "1\n1 0 70\n50 400 0.02\n50 1000 0.02\n";  // SOIL LAYERS of the clay examples
  struct Edit {
    const char* from;
    const char* to;
  };
  struct Case {
    const char* name;
    const char* example;        // nullptr: an empty input file
    const char* sections_from;  // the example whose SECTIONS replace the deck's, if any
    std::vector<Edit> edits;
    const char* says;  // the lines from the result line on
  };
  const auto sections = [](const std::string& deck) {
    const std::size_t at = deck.find("SECTIONS\n");
    return deck.substr(at, deck.find("SOIL LAYERS\n") - at);
  };
  const Case cases[] = {
      {"ApiSandZeroFriction",
       "elastic_pile_soft_clay_us.inp",
       nullptr,
       {{kClay, "1\n7 0 70\n60 0 0\n60 0 0\n"}},
       "Result 101: input data error 1\n**** Input Data Error No. 1 ****\nProblem:  A zero was "
       "input for the friction angle for sand.\nReport:"},
      {"ApiSandSlopeAboveFriction",
       "elastic_pile_soft_clay_us.inp",
       nullptr,
       {{kClay, "1\n7 0 70\n60 30 0\n60 30 0\n"},
        {"LOADING\n", "PILE BATTER AND SLOPE\n35\n0\nLOADING\n"}},
       "Result 102: input data error 2\n**** Input Data Error No. 2 ****\nProblem:  The combined "
       "angles of pile batter and ground slope can not be greater than the internal friction angle "
       "of the sand.\nReport:"},
      {"SandZeroFriction",
       "elastic_pile_soft_clay_us.inp",
       nullptr,
       {{kClay, "1\n6 0 70\n60 0 0\n60 0 0\n"}},
       "Result 108: input data error 8\n**** Input Data Error No. 8 ****\nProblem:  Zero was input "
       "for the friction angle for a sand when computing a p-y curve using the Reese et al. "
       "criteria.\nReport:"},
      {"SandSlopeAboveFriction",
       "elastic_pile_soft_clay_us.inp",
       nullptr,
       {{kClay, "1\n6 0 70\n60 30 0\n60 30 0\n"},
        {"LOADING\n", "PILE BATTER AND SLOPE\n35\n0\nLOADING\n"}},
       "Result 109: input data error 9\n**** Input Data Error No. 9 ****\nProblem:  The angle of "
       "the ground slope can not be greater than the friction angle of the sand because the slope "
       "would be unstable.\nReport:"},
      {"CementedZeroFriction",
       "elastic_pile_soft_clay_us.inp",
       nullptr,
       {{kClay, "1\n15 0 70\n60 200 0 0 0\n60 200 0 0 0\n"}},
       "Result 110: input data error 10\n**** Input Data Error No. 10 ****\nProblem:  A negative "
       "or zero value was input for the friction angle for a silt.\nReport:"},
      {"SoftClayZeroCohesion",
       "elastic_pile_soft_clay_us.inp",
       nullptr,
       {{kClay, "1\n1 0 70\n50 0 0.02\n50 0 0.02\n"}},
       "Result 112: input data error 12\n**** Input Data Error No. 12 ****\nProblem:  A negative "
       "or zero value of cohesion was input for a soft clay soil.\nReport:"},
      {"StiffClayZeroCohesion",
       "elastic_pile_soft_clay_us.inp",
       nullptr,
       {{kClay, "1\n4 0 70\n50 0 0.02\n50 0 0.02\n"}},
       "Result 113: input data error 13\n**** Input Data Error No. 13 ****\nProblem:  Zero was "
       "input for cohesion of stiff clay without free water.\nReport:"},
      {"StiffClayFreeWaterZeroCohesion",
       "elastic_pile_soft_clay_us.inp",
       nullptr,
       {{kClay, "1\n3 0 70\n50 0 0.02 0\n50 0 0.02 0\n"}},
       "Result 114: input data error 14\n**** Input Data Error No. 14 ****\nProblem:  A zero was "
       "input for the cohesion of a stiff clay.\nReport:"},
      {"WeakRockTinyStrength",
       "elastic_pile_soft_clay_us.inp",
       nullptr,
       {{kClay, "1\n10 0 70\n0.08 1e-11 50000 40 0.0001\n0.08 1e-11 50000 40 0.0001\n"}},
       "Result 116: input data error 16\n**** Input Data Error No. 16 ****\nProblem:   The input "
       "value for the compressive strength of a weak rock was input as negative or zero "
       "(0).\nReport:"},
      {"NoSections",
       "elastic_pile_soft_clay_us.inp",
       nullptr,
       {{"SECTIONS\n1\n1\n11\n60\n2\n3600000\n24\n24\n452.389342\n452.389342\n16286.0163\n16286."
         "0163\n",
         ""}},
       "Result 117: input data error 17\n**** Input Data Error No. 17 ****\nThe number of points "
       "to define the pile properties is 2 to 40, not the input value of 0\nReport:"},
      {"LowestLayerAboveTip",
       "elastic_pile_soft_clay_us.inp",
       nullptr,
       {{kClay, "1\n1 0 50\n50 400 0.02\n50 1000 0.02\n"}},
       "Result 118: input data error 18\n**** Input Data Error No. 18 ****\nProblem: The depth at "
       "the bottom of the lowermost soil layer is   5.0000E+01 This depth is higher than the tip "
       "of the pile at   6.0000E+01.\nReport:"},
      {"GroupEffectAboveGround",
       "elastic_pile_soft_clay_us.inp",
       nullptr,
       {{kClay, "1\n1 5 70\n50 400 0.02\n50 1000 0.02\n"},
        {"UsePYModifiers NO\n", "UsePYModifiers YES\n"},
        {"LOADING\n", "GROUPEFF\n2\n1 0 1 1\n2 60 1 1\nLOADING\n"}},
       "Result 121: input data error 21\n**** Input Data Error No. 21 ****\nProblem:  The depth "
       "for the first data for p-multipliers is located at   0.0000E+00 below the top of the "
       "pile.\nReport:"},
      {"OneCycle",
       "elastic_pile_soft_clay_us.inp",
       nullptr,
       {{"Loading STATIC\n", "Loading CYCLIC\n1\n"}},
       "Result 122: input data error 22\n**** Input Data Error No. 22 ****\nLoading was specified "
       "as cyclic, but the number of cycles of loading was specified as            1 (must range "
       "from 2 to 5000).\nReport:"},
      {"EmptyFile",
       nullptr,
       nullptr,
       {},
       "Result 125: input data error 25\n**** Input Data Error No. 25 ****\nSize of the input data "
       "file is 0 bytes.\nReport:"},
      {"CyclesAbove5000",
       "elastic_pile_soft_clay_us.inp",
       nullptr,
       {{"Loading STATIC\n", "Loading CYCLIC\n6000\n"}},
       "Result 128: input data error 28\n**** Input Data Error No. 28 ****\nProblem:  Cyclic "
       "loading type was specified and the number of cycles of loading are outside the valid range "
       "of 2 to 5,000.\nReport:"},
      {"ZeroDiameter",
       "elastic_pile_soft_clay_us.inp",
       nullptr,
       {{"3600000\n24\n24\n", "3600000\n0\n24\n"}},
       "Result 127: input data error 27\n**** Input Data Error No. 27 ****\nProblem:  Zero values "
       "for one of the following values were entered for one or more values of pile "
       "diameter.\nReport:"},
      {"PrintedCurveAboveGround",
       "elastic_pile_soft_clay_us.inp",
       nullptr,
       {{kClay, "1\n1 5 70\n50 400 0.02\n50 1000 0.02\n"},
        {"PrintPYCurves NO\n", "PrintPYCurves YES\n"},
        {"END\n", "DEPTHS OF PRINTED P-Y CURVES\n1\n1 1\nEND\n"}},
       "Result 129: input data error 29\n**** Input Data Error No. 29 ****\nProblem:  A depth "
       "above the ground surface was specified for the printing of a p-y curve.\nReport:"},
      {"PrintedCurveBelowTip",
       "elastic_pile_soft_clay_us.inp",
       nullptr,
       {{"PrintPYCurves NO\n", "PrintPYCurves YES\n"},
        {"END\n", "DEPTHS OF PRINTED P-Y CURVES\n1\n1 80\nEND\n"}},
       "Result 130: input data error 30\n**** Input Data Error No. 30 ****\nProblem:  Printing of "
       "a p-y curve was specified below the pile tip.\nReport:"},
      {"CementedZeroCohesion",
       "elastic_pile_soft_clay_us.inp",
       nullptr,
       {{kClay, "1\n15 0 70\n60 0 30 0 0\n60 0 30 0 0\n"}},
       "Result 148: input data error 48\n**** Input Data Error No. 48 ****\nProblem:  A negative "
       "or zero value of cohesion was input for Layer 1, a soil defined as cemented "
       "silt.\nReport:"},
      {"WeakRockRqdAbove100",
       "elastic_pile_soft_clay_us.inp",
       nullptr,
       {{kClay, "1\n10 0 70\n0.08 500 50000 150 0.0001\n0.08 500 50000 150 0.0001\n"}},
       "Result 149: input data error 49\n**** Input Data Error No. 49 ****\nProblem:  The "
       "interpolated value of RQD used for p-y curves in weak rock was found to be invalid because "
       "it was either less than zero or more than 100 percent.\nReport:"},
      {"TipShearNotFromZero",
       "elastic_pile_soft_clay_us.inp",
       nullptr,
       {{"UseTipShear NO\n", "UseTipShear YES\n"},
        {"LOADING\n", "TIP SHEAR\n2\n1 0.1 0\n2 0.5 100\nLOADING\n"}},
       "Result 150: input data error 50\n**** Input Data Error No. 50 ****\nProblem:   The input "
       "data for shear resistance at the pile tip appears to be in error at point 1.\nReport:"},
      {"SoilMovementOnePoint",
       "elastic_pile_soft_clay_us.inp",
       nullptr,
       {{"UseSoilMovement NO\n", "UseSoilMovement ONE\n"},
        {"END\n", "SOIL MOVEMENTS\n1\n1 0 2\nEND\n"}},
       "Result 153: input data error 53\n**** Input Data Error No. 53 ****\nNumber of lines "
       "specified for soil movement data = 1 The number of lines of soil movement data cannot be "
       "less than 2 or exceed 100.\nReport:"},
      {"IncrementsBelow40",
       "elastic_pile_soft_clay_us.inp",
       nullptr,
       {{"NumberPileIncrements\n100\n", "NumberPileIncrements\n30\n"}},
       "Result 155: input data error 55\n**** Input Data Error No. 55 ****\nProblem:  The number "
       "of pile increments is less than 40.\nReport:"},
      {"IncrementsAbove500",
       "elastic_pile_soft_clay_us.inp",
       nullptr,
       {{"NumberPileIncrements\n100\n", "NumberPileIncrements\n600\n"}},
       "Result 156: input data error 56\n**** Input Data Error No. 56 ****\nProblem:  The number "
       "of pile increments is more than 500.\nReport:"},
      {"WeakRockZeroStrength",
       "elastic_pile_soft_clay_us.inp",
       nullptr,
       {{kClay, "1\n10 0 70\n0.08 0 50000 40 0.0001\n0.08 0 50000 40 0.0001\n"}},
       "Result 162: input data error 62\n**** Input Data Error No. 62 ****\nProblem:   The input "
       "value for compressive strength is less than or equal to zero.\nReport:"},
      {"ToleranceTooSmallUs",
       "elastic_pile_soft_clay_us.inp",
       nullptr,
       {{"0.00001\n", "1e-11\n"}},
       "Result 165: input data error 65\n**** Input Data Error No. 65 ****\nInput value for "
       "convergence tolerance is too small (less than 1E-10 inches).\nReport:"},
      {"ToleranceTooLargeUs",
       "elastic_pile_soft_clay_us.inp",
       nullptr,
       {{"0.00001\n", "0.2\n"}},
       "Result 166: input data error 66\n**** Input Data Error No. 66 ****\nInput value for "
       "convergence tolerance is too large (more than 0.1 inches).\nReport:"},
      {"ToleranceTooSmallSi",
       "elastic_pile_soft_clay_si.inp",
       nullptr,
       {{"2.54E-7\n", "1e-13\n"}},
       "Result 167: input data error 67\n**** Input Data Error No. 67 ****\nInput value for "
       "convergence tolerance is too small (less than 2.5E-12 meters).\nReport:"},
      {"ToleranceTooLargeSi",
       "elastic_pile_soft_clay_si.inp",
       nullptr,
       {{"2.54E-7\n", "0.01\n"}},
       "Result 168: input data error 68\n**** Input Data Error No. 68 ****\nInput value of "
       "convergence tolerance too large (more than 2.54E-3 meters).\nReport:"},
      {"LoessTwentyCycles",
       "elastic_pile_soft_clay_us.inp",
       nullptr,
       {{kClay, "1\n14 0 70\n50 200\n50 300\n"}, {"Loading STATIC\n", "Loading CYCLIC\n20\n"}},
       "Result 170: input data error 70\n**** Input Data Error No. 70 ****\nProblem: Soil layer 1 "
       "is a loess and the input value for the number of cycles of loading =         20.0 This "
       "value is greater than 10.\nReport:"},
      {"SoftClayJZeroCohesion",
       "elastic_pile_soft_clay_us.inp",
       nullptr,
       {{kClay, "1\n2 0 70\n50 0 0.02 0.5\n50 0 0.02 0.5\n"}},
       "Result 171: input data error 71\n**** Input Data Error No. 71 ****\nProblem:  A negative "
       "or zero value of cohesion was input for a soft clay with J.\nReport:"},
      {"LrfdFactorsAddToZero",
       "lrfd_elastic_pipe_soft_clay_us.inp",
       nullptr,
       {{"1 1.0 0 0 0 0 0 0 0 0 0 0 0 0 1.0 1.0\n", "1 0 0 0 0 0 0 0 0 0 0 0 0 0 1.0 1.0\n"}},
       "Result 172: input data error 72\n***** Input Data Error No. 72 *****\nAll input load "
       "factors for LRFD analysis are zero.\nReport:"},
      {"DeflectionLimitZero",
       "elastic_pile_soft_clay_us.inp",
       nullptr,
       {{"MaxDeflectionLimit\n100\n", "MaxDeflectionLimit\n0\n"}},
       "Result 175: input data error 75\n**** Input Data Error No. 75 ****\nProblem:  Input value "
       "for limiting pile deflection cannot be less than or equal to zero.\nReport:"},
      {"MassiveRockNoModulus",
       "elastic_pile_soft_clay_us.inp",
       nullptr,
       {{kClay, "1\n13 0 70\n0.08 5000 10 0.25 50 0 0\n0.08 5000 10 0.25 50 0 0\n"}},
       "Result 182: input data error 82\n**** Input Data Error No. 82 ****\nProblem:  The input "
       "values for Intact Rock Modulus, and Rock Mass Modulus for massive rock properties are both "
       "equal to zero.\nReport:"},
      {"MassiveRockPoissonZero",
       "elastic_pile_soft_clay_us.inp",
       nullptr,
       {{kClay, "1\n13 0 70\n0.08 5000 10 0 50 1e6 0\n0.08 5000 10 0 50 1e6 0\n"}},
       "Result 185: input data error 85\n***** Input Error No. 85 *****\nThe interpolated value "
       "for Poisson's ratio is less than or equal to zero for layer 1.\nReport:"},
      {"MassiveRockPoissonHalf",
       "elastic_pile_soft_clay_us.inp",
       nullptr,
       {{kClay, "1\n13 0 70\n0.08 5000 10 0.5 50 1e6 0\n0.08 5000 10 0.5 50 1e6 0\n"}},
       "Result 186: input data error 86\n***** Input Error No. 86 *****\nThe interpolated value "
       "for Poisson's ratio is greater than or equal to 0.5 for layer 1.\nReport:"},
      {"MassiveRockNegativeMassModulus",
       "elastic_pile_soft_clay_us.inp",
       nullptr,
       {{kClay, "1\n13 0 70\n0.08 5000 10 0.25 50 1e6 -5\n0.08 5000 10 0.25 50 1e6 -5\n"}},
       "Result 189: input data error 89\n***** Input Error No. 89 *****\nThe interpolated value "
       "for rock mass modulus is less than zero for layer 1.\nReport:"},
      {"FiftyLayers",
       "elastic_pile_soft_clay_us.inp",
       nullptr,
       {{kClay, "50\n1 0 70\n50 400 0.02\n50 1000 0.02\n"}},
       "Result 190: input data error 90\n**** Input Data Error No. 90 ****\nSection \"SOIL "
       "LAYERS\": the number of soil layers read is 50.\nReport:"},
      {"UnreadableNumber",
       "elastic_pile_soft_clay_us.inp",
       nullptr,
       {{kClay, "1\n1 0 70\n50 x 0.02\n50 1000 0.02\n"}},
       "Result 191: input data error 91\n**** Input Data Error No. 91 ****\nSection \"SOIL "
       "LAYERS\": a number could not be read from the line \"50 x 0.02\"\nReport:"},
      {"CriterionCode77",
       "elastic_pile_soft_clay_us.inp",
       nullptr,
       {{kClay, "1\n77 0 70\n50 400 0.02\n50 1000 0.02\n"}},
       "Result 193: input data error 93\n**** Input Data Error No. 93 ****\nSection \"SOIL "
       "LAYERS\": the value 77 is not allowed for the p-y criterion code (1 to 18) of layer "
       "1.\nReport:"},
      {"CementedSlope50",
       "elastic_pile_soft_clay_us.inp",
       nullptr,
       {{kClay, "1\n15 0 70\n60 200 60 0 0\n60 200 60 0 0\n"},
        {"LOADING\n", "PILE BATTER AND SLOPE\n50\n0\nLOADING\n"}},
       "Result 193: input data error 93\n**** Input Data Error No. 93 ****\nSection \"PILE BATTER "
       "AND SLOPE\": the value 50 is not allowed for effective slope angle (ground slope minus "
       "batter, degrees) for the cemented c-phi p-y curves of soil layer 1, which must lie within "
       "-45 and 45 degrees.\nReport:"},
      {"NoLrfdCombinations",
       "lrfd_elastic_pipe_soft_clay_us.inp",
       nullptr,
       {{"LRFD FACTORS AND CASES\n3\n", "LRFD FACTORS AND CASES\n0\n"}},
       "Result 194: input data error 94\n***** Input Data Error No. 94 *****\nNumber of LRFD load "
       "combinations outside of the valid range of 1 to 100.\nReport:"},
      {"LrfdPointsOutOfOrder",
       "lrfd_elastic_pipe_soft_clay_us.inp",
       nullptr,
       {{"1 1 8000 100000 100000 0\n", "1 1 8000 100000 100000 2\n2 0 1\n1 10 1\n"}},
       "Result 196: input data error 96\n***** Input Data Error No. 96 *****\nInput appears to be "
       "out-of-order for LRFD distributed load 1\nReport:"},
      {"LrfdLoadsOutOfOrder",
       "lrfd_elastic_pipe_soft_clay_us.inp",
       nullptr,
       {{"2 2 6000 50000 40000 0\n", "3 2 6000 50000 40000 0\n"}},
       "Result 197: input data error 97\n***** Input Data Error No. 97 *****\nInput appears to be "
       "out-of-order for LRFD loading\nReport:"},
      {"NoLrfdLoads",
       "lrfd_elastic_pipe_soft_clay_us.inp",
       nullptr,
       {{"LRFD LOADS\n3\n", "LRFD LOADS\n0\n"}},
       "Result 198: input data error 98\n***** Input Data Error No. 98 *****\nNumber of LRFD loads "
       "specified is 0 This is outside of the valid range to 1 to 100\nReport:"},
      {"MisspeltKeyword",
       "elastic_pile_soft_clay_us.inp",
       nullptr,
       {{"SOIL LAYERS\n", "SOIL LAYER\n"}},
       "Result 199: input data error 99\n***** Input Error No. 99 *****\nThe following line is "
       "unrecognized or is out-of-order\nReport:"},
      {"SectionOutOfOrder",
       "elastic_pile_soft_clay_us.inp",
       nullptr,
       {{"SECTIONS\n1\n1\n", "SECTIONS\n1\n2\n"}},
       "Result 199: input data error 99\n***** Input Error No. 99 *****\nThe input line was "
       "unrecognized or is out-of-order\nReport:"},
      {"PileInNoSoil",
       "elastic_pile_soft_clay_us.inp",
       nullptr,
       {{kClay, "1\n16 0 70\n50 0\n50 0\n"}},
       "Result 211: runtime error 11\n**** Runtime Error No. 11 ****\nProblem:  Solution failed "
       "due to small pivot value.\nReport:"},
      {"ApiSandDefaultKWithoutUnits",
       "elastic_pile_soft_clay_us.inp",
       nullptr,
       {{kClay, "1\n7 0 70\n60 30 0\n60 30 0\n"}, {"Units USCS\n", ""}},
       "Result 213: runtime error 13\n**** Runtime Error No. 13 ****\nProblem:  Generic units have "
       "been selected for use in computations in combination with default values of k for a layer "
       "classified as API sand criteria.\nReport:"},
      {"CementedSlopeAboveFriction",
       "elastic_pile_soft_clay_us.inp",
       nullptr,
       {{kClay, "1\n15 0 70\n60 200 30 0 0\n60 200 30 0 0\n"},
        {"LOADING\n", "PILE BATTER AND SLOPE\n40\n0\nLOADING\n"}},
       "Result 223: runtime error 23\n**** Runtime Error No. 23 ****\nProblem:  The angle of the "
       "ground slope can not be greater than the angle of friction for cemented silt.\nReport:"},
      {"ThrustAboveCompression",
       "drilled_shaft_soft_clay_us.inp",
       nullptr,
       {{"1 1 20000 0 0 1 1\n", "1 1 20000 0 1e8 1 1\n"}},
       "Result 224: runtime error 24\n**** Runtime Error No. 24 ****\nProblem:  The axial thrust "
       "load for load case no. 1 exceeds the axial structural capacity in compression.\nReport:"},
      {"ThrustBeyondTension",
       "drilled_shaft_soft_clay_us.inp",
       nullptr,
       {{"1 1 20000 0 0 1 1\n", "1 1 20000 0 -1e8 1 1\n"}},
       "Result 225: runtime error 25\n**** Runtime Error No. 25 ****\nProblem:  The axial thrust "
       "load for load case no. 1 exceeds the axial structural capacity in tension.\nReport:"},
      {"LrfdThrustAboveCompression",
       "lrfd_elastic_pipe_soft_clay_us.inp",
       "drilled_shaft_soft_clay_us.inp",
       {{"1 1 8000 100000 100000 0\n", "1 1 8000 100000 1e8 0\n"}},
       "Result 226: runtime error 26\n**** Runtime Error No. 26 ****\nProblem:  The axial thrust "
       "loading for LRFD load case no. 1 exceeds the nominal axial compression capacity.\nReport:"},
      {"LrfdTensionBeyondCapacity",
       "lrfd_elastic_pipe_soft_clay_us.inp",
       "drilled_shaft_soft_clay_us.inp",
       {{"1 1 8000 100000 100000 0\n", "1 1 8000 100000 -1e8 0\n"}},
       "Result 227: runtime error 27\n**** Runtime Error No. 27 ****\nProblem:  The axial thrust "
       "load for LRFD load case no. 1 exceeds the nominal axial tension capacity.\nReport:"},
      {"NoRuleAtClayOverFrozen",
       "elastic_pile_soft_clay_us.inp",
       nullptr,
       {{kClay, "2\n1 0 30\n50 400 0.02\n50 400 0.02\n18 30 70\n"}},
       "Result 230: runtime error 30\n***** Runtime Error No. 30 *****\nError in fn_c, please "
       "report by email to the program's technical support\nReport:"},
      {"FrozenOverSandOnANode",
       "elastic_pile_soft_clay_us.inp",
       nullptr,
       {{kClay, "2\n18 0 30\n6 30 70\n60 30 0\n60 30 0\n"}},
       "Result 231: runtime error 31\n**** Runtime Error No. 31 ****\nThe computed value of soil "
       "modulus computed in Reese Sand is not-a-number for node number 51.\nReport:"},
      {"BarWiderThanShaft",
       "drilled_shaft_soft_clay_us.inp",
       nullptr,
       {{"\n1.128\n", "\n40\n"}},
       "Result 239: runtime error 39\n**** Runtime Error No. 39 ****\nProblem:  Input value for "
       "rebar diameter is greater than pile diameter.\nReport:"},
      {"NegativeCover",
       "drilled_shaft_soft_clay_us.inp",
       nullptr,
       {{"\n3\n0\nUnconfined", "\n-3\n0\nUnconfined"}},
       "Result 241: runtime error 41\n**** Runtime Error No. 41 ****\nProblem:  Clear cover over "
       "rebar is less than zero.\nReport:"},
      {"FiveBarsPerBundle",
       "drilled_shaft_soft_clay_us.inp",
       nullptr,
       {{"29000000\n12\n1\n", "29000000\n12\n5\n"}},
       "Result 243: runtime error 43\n**** Runtime Error No. 43 ****\nProblem:  Number of bars per "
       "bundle is less than zero or greater than 3.\nReport:"},
      {"NoRoomForTheBarCircle",
       "drilled_shaft_soft_clay_us.inp",
       nullptr,
       {{"29000000\n12\n1\n0\n1.128\n1.0\n3\n", "29000000\n3\n1\n0\n1.128\n1.0\n18\n"}},
       "Result 244: runtime error 44\n**** RUNTIME ERROR NO. 44 ****\nProblem:  Computed diameter "
       "of "
       "rebar circle is less than or equal to zero.\nReport:"},
      {"PushoverAtIterationsLimit",
       "drilled_shaft_stiffness_pushover_us.inp",
       nullptr,
       {{"IterationsLimit\n100\n", "IterationsLimit\n30\n"}, {"5\n1.0\n0.2\n", "5\n50\n0.2\n"}},
       "Result 248: runtime error 48\n**** Runtime Error No. 48 ****\nThe limit on iterations has "
       "been reached in computing pile pushover analysis.\nReport:"},
      {"MatrixCaseAtIterationsLimit",
       "drilled_shaft_stiffness_pushover_us.inp",
       nullptr,
       {{"IterationsLimit\n100\n", "IterationsLimit\n30\n"},
        {"FOUNDATION STIFFNESS\n1\n5\n0\n", "FOUNDATION STIFFNESS\n2\n5\n0\n50\n0.5\n"}},
       "Result 245: runtime error 45\nA computational error occurred when computing the pile-head "
       "stiffness matrix\nThe analysis has reached the iterations limit.\nReport:"},
      {"BucklingSmallestThrustAboveCapacity",
       "steel_pipe_buckling_length_us.inp",
       nullptr,
       {{"100000\n1000000\n", "1e8\n1e9\n"}},
       "Result 249: runtime error 49\n**** Runtime Error No. 49 ****\nProblem:  The input value "
       "for minimum compresion load for buckling analysis exceeds the axial structural capacity in "
       "compression.\nReport:"},
      {"BucklingLargestThrustAboveCapacity",
       "steel_pipe_buckling_length_us.inp",
       nullptr,
       {{"100000\n1000000\n", "100000\n1e9\n"}},
       "Result 250: runtime error 50\n**** Runtime Error No. 50 ****\nProblem:  The input value "
       "for maximum compresion load for buckling analysis exceeds the axial structural capacity in "
       "compression.\nReport:"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::string deck = c.example == nullptr ? "" : Read(kSource / "examples" / c.example);
    if (c.sections_from != nullptr) {
      const std::string from = sections(deck);
      deck.replace(deck.find(from), from.size(),
                   sections(Read(kSource / "examples" / c.sections_from)));
    }
    for (const Edit& e : c.edits) {
      const std::string from = e.from == kClay ? "SOIL LAYERS\n" + std::string(kClay) : e.from;
      const std::string to = e.from == kClay ? "SOIL LAYERS\n" + std::string(e.to) : e.to;
      const std::size_t at = deck.find(from);
      ASSERT_NE(at, std::string::npos) << from;
      deck.replace(at, from.size(), to);
    }
    std::ofstream(dir_ / "pile.inp") << deck;
    const Output o = Tavro("pile.inp");
    EXPECT_EQ(o.status, 2) << o.text;
    EXPECT_NE(o.text.find(c.says), std::string::npos) << o.text;
  }
}

// An option line the reader did not recognise changes nothing in the
// analysis; after the result line each is named on the standard error
// stream, in the order of the deck, whatever the result.
TEST_F(HostTest, UnrecognisedOptionLinesAreNamedOnTheStandardErrorStream) {
  const std::string example = Read(kSource / "examples" / "elastic_pile_soft_clay_us.inp");
  const auto with = [&](std::string deck, const std::string& from, const std::string& to) {
    deck.replace(deck.find(from), from.size(), to);
    return deck;
  };
  struct Case {
    std::string deck;
    const char* out;  // the start of the standard output
    const char* err;  // the standard error stream
  };
  const std::string misspelt = with(with(example, "Loading STATIC\n", "Loading CYCLC\n"),
                                    "ComputeKmatrix NO\n", "ComputeKmatrx YES\n");
  const Case cases[] = {
      {misspelt, "Result 0: the analysis ended normally\nReport:",
       "tavro: Option line not recognised: Loading CYCLC\n"
       "tavro: Option line not recognised: ComputeKmatrx YES\n"},
      {with(misspelt, "IterationsLimit\n100\n", "IterationsLimit\n10\n"),
       "Result 181: input data error 81\n***** Input Data Error No. 81 *****\n",
       "tavro: Option line not recognised: Loading CYCLC\n"
       "tavro: Option line not recognised: ComputeKmatrx YES\n"},
      {example, "Result 0: the analysis ended normally\nReport:", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.out);
    std::ofstream(dir_ / "pile.inp") << c.deck;
    const Output o = Tavro("pile.inp 2>err.txt");
    EXPECT_EQ(o.text.find(c.out), 0u) << o.text;
    EXPECT_EQ(Read(dir_ / "err.txt"), c.err);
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
