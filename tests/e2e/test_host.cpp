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
// error's heading and the first line of its message from the message file (a
// "Problem:" text to its first full stop, its continuation lines joined);
// other results are followed by the file list at once.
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

// The errors written only to the report: the terminal shows their heading
// and first line from there, the numbered forms and those without a number.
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
       "The pile-head stiffness matrix cannot be formed because load case 1 has no solution\n"
       "Report:"},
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
