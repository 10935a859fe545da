// tavro: the small host program. It writes NAMES.DAT in a private temporary
// working folder, loads the engine library, calls TVRUN once and tells the
// user the result and where the three output files went.
#include <dlfcn.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>
#include <vector>

#include "error_heading.h"

namespace fs = std::filesystem;
using tavro::host::Block_Cause;
using tavro::host::Is_Numbered_Heading;
using tavro::host::Is_Unnumbered_Heading;

namespace {

constexpr std::int32_t kInterfaceVersion = 11009;
constexpr int kExitUsage = 64;
constexpr std::size_t kMaxNameLength = 256;

using TvrunFn = std::int32_t (*)(std::int32_t, std::int32_t, std::int32_t);

constexpr const char* kUsage = "usage: tavro [--decimal-comma] [--out-dir DIR] [--] INPUT\n";

int Usage(const std::string& problem) {
  std::fprintf(stderr, "tavro: %s\n%s", problem.c_str(), kUsage);
  return kExitUsage;
}

// The private working folder, its run-control file and the three outputs,
// kept as plain texts so that a signal handler reaches them with
// async-signal-safe calls only.
char g_Work_Dir[4096];
char g_Names_File[4096 + 16];
char g_Outputs[3][kMaxNameLength + 1];
// The host's own descriptors that hold the run's lock: the lock files (the
// stem's own first, then one beside each output a link leads elsewhere) and
// each output that was already a regular file.
constexpr int kLockFiles = 4;
constexpr int kLocks = kLockFiles + 3;
volatile sig_atomic_t g_Lock_Fds[kLocks] = {-1, -1, -1, -1, -1, -1, -1};
// Each lock file while this run holds its lock; removed when the run ends. A
// link may lead an output anywhere, so these names are not held to 256
// characters.
char g_Lock_Files[kLockFiles][4096 + 16];
constexpr int kSignals[] = {SIGHUP, SIGINT, SIGQUIT, SIGTERM};
constexpr int kHighestFd = 1024;  // the library's files are among the first descriptors

void Remove_Work_Folder() {
  if (g_Names_File[0] != '\0') unlink(g_Names_File);
  if (g_Work_Dir[0] != '\0') rmdir(g_Work_Dir);
}

// The four signals are held back while the working folder's names change, so
// the handler always knows the folder that exists.
void Hold_Signals(bool hold) {
  sigset_t set;
  sigemptyset(&set);
  for (int sig : kSignals) sigaddset(&set, sig);
  sigprocmask(hold ? SIG_BLOCK : SIG_UNBLOCK, &set, nullptr);
}

// Removes the working folder and forgets it, so a late signal touches no
// folder of the same name that another run may have made since.
void Finish_Work_Folder() {
  Hold_Signals(true);
  Remove_Work_Folder();
  g_Names_File[0] = '\0';
  g_Work_Dir[0] = '\0';
  Hold_Signals(false);
}

void Say(const char* text) {
  ssize_t ignored = write(STDERR_FILENO, text, std::strlen(text));
  (void)ignored;
}

bool Same_Inode(const struct stat& a, const struct stat& b) {
  return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

bool Is_Lock_Fd(int fd) {
  for (const volatile sig_atomic_t& held : g_Lock_Fds) {
    if (held == fd) return true;
  }
  return false;
}

// Removes each lock file while its lock is still held, so a run that opened
// it meanwhile finds the name gone and locks a new file. A file that has since
// taken the name, or one that holds data (a user's file of that name), is
// left alone.
void Remove_Lock_Files() {
  for (int i = 0; i < kLockFiles; ++i) {
    const char* name = g_Lock_Files[i];
    if (name[0] == '\0') continue;
    struct stat held {};
    struct stat named {};
    if (fstat(g_Lock_Fds[i], &held) == 0 && lstat(name, &named) == 0 && Same_Inode(held, named) &&
        held.st_size == 0) {
      unlink(name);
    }
  }
}

// An output is cut when the library holds it open: it opened (and emptied) it
// in this run and has not closed it. A file of an earlier run, or one the run
// has finished, is not held.
bool Held_Open(const char* path) {
  struct stat file {};
  if (path[0] == '\0' || stat(path, &file) != 0 || !S_ISREG(file.st_mode)) return false;
  for (int fd = 3; fd < kHighestFd; ++fd) {
    if (Is_Lock_Fd(fd)) continue;  // the host's lock, not the library's file
    struct stat held {};
    if (fstat(fd, &held) == 0 && held.st_dev == file.st_dev && held.st_ino == file.st_ino) {
      return true;
    }
  }
  return false;
}

// Ends a cut output with its own line saying so; the text the library still
// held in its buffers is lost.
void Mark_Cut(const char* path) {
  bool readable = true;
  int fd = open(path, O_RDWR | O_APPEND | O_CLOEXEC);
  if (fd < 0) {
    readable = false;
    fd = open(path, O_WRONLY | O_APPEND | O_CLOEXEC);
  }
  if (fd < 0) return;
  char last = '\n';
  if (!readable || (lseek(fd, -1, SEEK_END) >= 0 && read(fd, &last, 1) != 1)) last = 'x';
  constexpr char kLine[] = "\nThe run was interrupted: this file is incomplete.\n";
  const char* from = last == '\n' ? kLine + 1 : kLine;  // a cut line is ended first
  ssize_t ignored = write(fd, from, std::strlen(from));
  (void)ignored;
  close(fd);
}

// SIGHUP, SIGINT, SIGQUIT and SIGTERM: mark the outputs the run was writing,
// say so, remove the working folder and end with 128 + the signal's number.
extern "C" void On_Signal(int sig) {
  Say("\ntavro: interrupted\n");
  for (const char* path : g_Outputs) {
    if (!Held_Open(path)) continue;
    Mark_Cut(path);
    Say("tavro: ");
    Say(path);
    Say(" is incomplete\n");
  }
  Remove_Lock_Files();
  Remove_Work_Folder();
  _exit(128 + sig);
}

void Catch_Signals() {
  struct sigaction sa {};
  sa.sa_handler = On_Signal;
  sigemptyset(&sa.sa_mask);
  for (int sig : kSignals) sigaddset(&sa.sa_mask, sig);  // one handler at a time
  for (int sig : kSignals) {
    // A signal the caller ignores stays ignored (a run under nohup survives a hang-up).
    struct sigaction old {};
    if (sigaction(sig, nullptr, &old) == 0 && old.sa_handler == SIG_IGN) continue;
    sigaction(sig, &sa, nullptr);
  }
}

// The folder for the working folder: TMPDIR when it names one, else /tmp.
std::string Temp_Root() {
  const char* t = std::getenv("TMPDIR");
  std::error_code ec;
  if (t != nullptr && *t != '\0' && fs::is_directory(t, ec)) return t;
  return "/tmp";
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

std::string_view Trim(std::string_view s) {
  const std::size_t a = s.find_first_not_of(" \t\r");
  if (a == std::string_view::npos) return {};
  return s.substr(a, s.find_last_not_of(" \t\r") - a + 1);
}

// Each line of an output file, trimmed; a file that is not a regular file
// (a device such as /dev/full) is not read.
template <class Visit>
void For_Each_Line(const fs::path& path, Visit&& visit) {
  std::error_code ec;
  if (!fs::is_regular_file(path, ec)) return;
  std::ifstream f(path);
  std::string line;
  while (std::getline(f, line)) visit(Trim(line));
}

// The lines the run writes after an error's block.
bool Is_End_Line(std::string_view line) {
  return line.starts_with("Tavro ended prematurely") || line.starts_with("The analysis ended");
}

struct ErrorLines {
  std::string heading;
  std::string first;  // the cause the block gives, if any
};

// The last heading in a file for which is_heading holds, and the cause its
// block gives (`Block_Cause`). The block runs to the next heading (a line
// beginning "**") or to the lines the run writes after it.
template <class Heading>
ErrorLines Last_Error_Block(const fs::path& path, Heading&& is_heading) {
  ErrorLines found;
  std::vector<std::string> block;
  bool in_block = false;
  For_Each_Line(path, [&](std::string_view t) {
    if (is_heading(t)) {
      found.heading = std::string(t);
      block.clear();
      in_block = true;
    } else if (in_block && (t.starts_with("**") || Is_End_Line(t))) {
      in_block = false;
    } else if (in_block) {
      block.emplace_back(t);
    }
  });
  if (!found.heading.empty()) found.first = Block_Cause(block);
  return found;
}

// The heading of the error that ended the run and the first line of its
// message, so the terminal says what went wrong: from the message file, or
// from the report for the errors written only there.
void Print_Error_Heading(const fs::path& msg, const fs::path& report, std::int32_t result) {
  const bool input = result < 200;
  const int n = result % 100;
  const auto numbered = [&](std::string_view t) { return Is_Numbered_Heading(t, input, n); };
  ErrorLines e = Last_Error_Block(msg, numbered);
  if (e.heading.empty()) e = Last_Error_Block(report, numbered);
  if (e.heading.empty()) {
    e = Last_Error_Block(report,
                         [&](std::string_view t) { return Is_Unnumbered_Heading(t, input); });
  }
  if (e.heading.empty()) return;
  std::printf("%s\n", e.heading.c_str());
  if (!e.first.empty()) std::printf("%s\n", e.first.c_str());
}

// Each option line the reader did not recognise, as the message file lists
// it: such a line changes nothing in the analysis, which the user should know.
void Print_Unrecognised_Options(const fs::path& msg) {
  std::fflush(stdout);
  For_Each_Line(msg, [](std::string_view t) {
    if (t.starts_with("Option line not recognised: ")) {
      std::fprintf(stderr, "tavro: %.*s\n", static_cast<int>(t.size()), t.data());
    }
  });
}

// Opens an output to lock it, without creating it, and gives its status; -1
// unless it is a regular file (a fifo or a device is not even opened).
int Open_Regular(const char* path, struct stat& st) {
  if (stat(path, &st) != 0) return -1;
  int fd = -1;
  if (S_ISREG(st.st_mode)) {
    fd = open(path, O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0 && errno == EACCES) fd = open(path, O_WRONLY | O_NONBLOCK | O_CLOEXEC);
  }
  if (fd >= 0 && (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode))) {
    close(fd);
    fd = -1;
  }
  if (fd < 0 && !S_ISREG(st.st_mode)) errno = EINVAL;
  return fd;
}

// Why a run does not hold its lock: another run holds it (the lock of the
// output given, or of the stem when none), or a lock file cannot be made, used
// or locked (with the system's reason); kGone while taking it, when its name
// went away between the look and the open.
struct LockRefusal {
  enum Kind { kNone, kTaken, kNotMade, kNotUsable, kNotLockable, kGone };
  LockRefusal(Kind k = kNone, std::string why = {}, int e = 0)
      : kind(k), reason(std::move(why)), error(e) {}
  Kind kind;
  std::string reason;
  int error;           // the system's error number behind the reason, if any
  int output = -1;     // the output another run holds; -1 the stem's
  fs::path lock_file;  // the lock file that cannot be had
};

LockRefusal Refusal(LockRefusal::Kind kind, int error) {
  return {kind, std::strerror(error), error};
}

// Opens the lock file already under its name, never following a link and
// never waiting on a fifo: a name that is not a regular file is refused
// (and not even opened), and so is one that has become something else
// between the look and the open. Gives the refusal, or none with the file.
LockRefusal Open_Lock_File(const char* path, int& fd) {
  fd = -1;
  struct stat st {};
  if (lstat(path, &st) != 0) {
    return Refusal(errno == ENOENT ? LockRefusal::kGone : LockRefusal::kNotUsable, errno);
  }
  if (S_ISLNK(st.st_mode)) return {LockRefusal::kNotUsable, "it is a symbolic link"};
  if (!S_ISREG(st.st_mode)) return {LockRefusal::kNotUsable, "it is not a regular file"};
  fd = open(path, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0 && errno == EACCES) fd = open(path, O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    if (errno == ELOOP) return {LockRefusal::kNotUsable, "it is a symbolic link"};
    return Refusal(errno == ENOENT ? LockRefusal::kGone : LockRefusal::kNotUsable, errno);
  }
  if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    close(fd);
    fd = -1;
    return {LockRefusal::kNotUsable, "it is not a regular file"};
  }
  return {};
}

// A lock file, a regular file whatever the outputs are, held in the given
// slot. The run holding it removes it at its end, so a lock taken on a file
// that has lost its name meanwhile is taken again on the file now under it.
// A run never goes on without it: refused when another run holds it, and
// when it cannot be made (a folder the user cannot write to), its name holds
// no regular file this user can open (a link, even a dangling one, a fifo, a
// folder, another user's unreadable file), or it cannot be locked. The
// signals wait while it is made and its name recorded.
LockRefusal Lock_The_Lock_File(const fs::path& lock_file, int slot) {
  if (lock_file.string().size() >= sizeof g_Lock_Files[slot]) {
    LockRefusal refusal = Refusal(LockRefusal::kNotMade, ENAMETOOLONG);
    refusal.lock_file = lock_file;
    return refusal;
  }
  Hold_Signals(true);
  LockRefusal refusal{LockRefusal::kTaken};  // other runs kept making and removing it
  for (int attempt = 0; attempt < 100; ++attempt) {
    int fd = open(lock_file.c_str(), O_RDONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    const bool made = fd >= 0;
    if (!made) {
      if (errno != EEXIST) {
        refusal = Refusal(LockRefusal::kNotMade, errno);
        break;
      }
      LockRefusal opened = Open_Lock_File(lock_file.c_str(), fd);
      if (opened.kind == LockRefusal::kGone) continue;  // its run removed it meanwhile
      if (opened.kind != LockRefusal::kNone) {
        refusal = opened;
        break;
      }
    }
    if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
      const int error = errno;
      close(fd);
      if (error == EWOULDBLOCK) {
        refusal = {LockRefusal::kTaken};  // another run locked it first
        break;
      }
      if (made) unlink(lock_file.c_str());  // a folder without locks keeps no trace of the run
      refusal = Refusal(LockRefusal::kNotLockable, error);
      break;
    }
    struct stat held {};
    struct stat named {};
    if (fstat(fd, &held) == 0 && lstat(lock_file.c_str(), &named) == 0 && Same_Inode(held, named)) {
      g_Lock_Fds[slot] = fd;
      std::memcpy(g_Lock_Files[slot], lock_file.c_str(), lock_file.string().size() + 1);
      refusal = {};
      break;
    }
    close(fd);
  }
  Hold_Signals(false);
  refusal.lock_file = lock_file;
  return refusal;
}

// The file an output name leads to: the name in its folder with every link
// followed, of the folders and of the name itself, also a link to a file not
// there yet. Empty when no file can lie there (a folder that is missing or
// cannot be searched, links in a loop): the library's open fails as well.
fs::path Where_It_Lies(fs::path name) {
  for (int link = 0; link < 40; ++link) {
    std::error_code ec;
    const fs::path folder = fs::canonical(name.parent_path(), ec);
    if (ec) return {};
    name = folder / name.filename();
    struct stat st {};
    if (lstat(name.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return name;
    const fs::path target = fs::read_symlink(name, ec);
    if (ec) return {};
    name = folder / target;  // an absolute target replaces the folder
  }
  return {};
}

// The lock file of a file where it lies: `.STEM.lock` beside it, the stem's
// own lock file for the run's outputs named without links.
fs::path Lock_File_Of(const fs::path& file) {
  return file.parent_path() / ("." + file.stem().string() + ".lock");
}

// Locks the run's outputs for the whole run, so that a second run writing
// them, by whatever names, is refused before it writes anything: the stem's
// lock file; for each output, the lock file where it lies when a link leads
// it elsewhere (a file not there yet included), and the output itself when it
// already is a regular file. A device or a fifo (a report linked to
// /dev/null) has the stem's lock file alone. The host makes no output: the
// library makes the files it writes, so a run that ends before leaves none.
// Gives the refusal when another run holds a lock or a lock file cannot be
// had.
LockRefusal Lock_Outputs(const fs::path& lock_file, const fs::path (&outputs)[3]) {
  LockRefusal refusal = Lock_The_Lock_File(lock_file, 0);
  fs::path held[kLockFiles] = {Where_It_Lies(lock_file)};  // the held lock file is no link
  int lock_files = 1;
  for (int k = 0; refusal.kind == LockRefusal::kNone && k < 3; ++k) {
    const fs::path lies = Where_It_Lies(outputs[k]);
    if (lies.empty()) continue;
    struct stat st {};
    if (lstat(lies.c_str(), &st) == 0 ? !S_ISREG(st.st_mode) : errno != ENOENT) continue;
    const fs::path lock = Lock_File_Of(lies);
    if (std::find(held, held + lock_files, lock) == held + lock_files) {
      held[lock_files] = lock;
      refusal = Lock_The_Lock_File(lock, lock_files++);
      // A folder where this user can make no file: a file there keeps its
      // own lock below, and one not there cannot be made by the library.
      const int e = refusal.error;
      if (refusal.kind == LockRefusal::kNotMade && (e == EACCES || e == EPERM || e == EROFS)) {
        refusal = {};
      }
      if (refusal.kind != LockRefusal::kNone) {
        refusal.output = k;
        break;
      }
    }
    const int fd = Open_Regular(lies.c_str(), st);
    if (fd < 0) continue;
    bool locked = false;  // two names of one file are locked once
    for (const volatile sig_atomic_t& other_fd : g_Lock_Fds) {
      struct stat other {};
      if (other_fd >= 0 && fstat(other_fd, &other) == 0 && Same_Inode(st, other)) locked = true;
    }
    if (!locked && flock(fd, LOCK_EX | LOCK_NB) == 0) {
      g_Lock_Fds[kLockFiles + k] = fd;
    } else {
      if (!locked && errno == EWOULDBLOCK) {
        refusal = {LockRefusal::kTaken};
        refusal.output = k;
      }
      close(fd);
    }
  }
  return refusal;
}

// Gives the locks back, removing the lock files first.
void Unlock_Outputs() {
  Hold_Signals(true);
  Remove_Lock_Files();
  for (char* name : g_Lock_Files) name[0] = '\0';
  for (volatile sig_atomic_t& fd : g_Lock_Fds) {
    if (fd >= 0) close(fd);
    fd = -1;
  }
  Hold_Signals(false);
}

fs::path Library_Path() {
  std::error_code ec;
  fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  if (ec) return "libTavro11QX.so";
  return exe.parent_path() / "libTavro11QX.so";
}

}  // namespace

int main(int argc, char** argv) {
  // Past a file-size limit a write fails, as on a full disk, and the run ends
  // with the runtime error of that file instead of being killed.
  signal(SIGXFSZ, SIG_IGN);
  bool comma = false;
  bool options_done = false;
  std::string out_dir;
  std::string input;
  for (int i = 1; i < argc; ++i) {
    std::string_view a = argv[i];
    if (!options_done && (a == "--help" || a == "-h")) {
      std::printf("%s", kUsage);
      std::printf(
          "Analyses INPUT and writes STEM.out (report), STEM.plt (plot records) and STEM.msg\n"
          "(runtime messages) to DIR, by default the folder of INPUT.\n"
          "  --decimal-comma  write the report and the messages with a decimal comma\n"
          "  --out-dir DIR    write the three files to DIR\n"
          "  --               end of the options\n");
      return 0;
    } else if (!options_done && a == "--") {
      options_done = true;
    } else if (!options_done && a == "--decimal-comma") {
      comma = true;
    } else if (!options_done && a == "--out-dir") {
      if (i + 1 >= argc) return Usage("--out-dir needs a folder");
      out_dir = argv[++i];
    } else if (!options_done && a.size() > 1 && a[0] == '-') {
      return Usage("unknown option " + std::string(a));
    } else if (!input.empty()) {
      return Usage("only one INPUT file may be given");
    } else {
      input = std::string(a);
    }
  }
  if (input.empty()) return Usage("no INPUT file given");

  // The run-control file drops trailing blanks, so such a name would reach
  // another file.
  if (input.back() == ' ' || input.back() == '\t') {
    return Usage("the INPUT path \"" + input + "\" ends in a blank");
  }
  std::error_code ec;
  const fs::path in = fs::absolute(input, ec);
  if (ec || !fs::is_regular_file(in, ec))
    return Usage("INPUT " + input + " is not a readable file");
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

  int k = 0;
  for (const fs::path* p : {&report, &plot, &msg}) {
    std::memcpy(g_Outputs[k++], p->c_str(), p->string().size() + 1);
  }
  Catch_Signals();

  // A private working folder: NAMES.DAT never lands in the user's folder. The
  // signals wait until its name is known, and are taken from then on.
  const std::string root = Temp_Root();
  const std::string tmpl = root + "/tavro-run-XXXXXX";
  if (tmpl.size() >= sizeof g_Work_Dir) {
    std::fprintf(stderr, "tavro: the temporary folder %s has too long a name\n", root.c_str());
    return 2;
  }
  Hold_Signals(true);
  std::memcpy(g_Work_Dir, tmpl.c_str(), tmpl.size() + 1);
  const bool made = mkdtemp(g_Work_Dir) != nullptr;
  const int made_errno = errno;
  if (made) {
    std::memcpy(g_Names_File, g_Work_Dir, tmpl.size());
    std::memcpy(g_Names_File + tmpl.size(), "/NAMES.DAT", sizeof "/NAMES.DAT");
  } else {
    g_Work_Dir[0] = '\0';
  }
  const fs::path work = g_Work_Dir;
  Hold_Signals(false);
  if (!made) {
    std::fprintf(stderr, "tavro: cannot create a temporary working folder in %s: %s\n",
                 root.c_str(), std::strerror(made_errno));
    return 2;
  }
  {
    std::ofstream names(g_Names_File);
    names << in.string() << '\n'
          << report.string() << '\n'
          << plot.string() << '\n'
          << msg.string() << '\n';
    names.close();
    if (!names) {
      std::fprintf(stderr, "tavro: cannot write %s: %s\n", g_Names_File, std::strerror(errno));
      Finish_Work_Folder();
      return 2;
    }
  }

  const fs::path lib = Library_Path();
  void* handle = dlopen(lib.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (handle == nullptr) {
    std::fprintf(stderr, "tavro: cannot load %s: %s\n", lib.c_str(), dlerror());
    Finish_Work_Folder();
    return 2;
  }
  auto tvrun = reinterpret_cast<TvrunFn>(dlsym(handle, "TVRUN"));
  if (tvrun == nullptr) {
    std::fprintf(stderr, "tavro: %s has no entry TVRUN\n", lib.c_str());
    dlclose(handle);
    Finish_Work_Folder();
    return 2;
  }
  const fs::path lock_file = dir / ("." + stem + ".lock");
  const fs::path outputs[3] = {report, plot, msg};
  const LockRefusal refusal = Lock_Outputs(lock_file, outputs);
  if (refusal.kind != LockRefusal::kNone) {
    Unlock_Outputs();
    if (refusal.kind == LockRefusal::kTaken) {
      std::fprintf(stderr,
                   "tavro: %s is being written by another run; nothing was written (run again "
                   "when it has ended, or write to another --out-dir)\n",
                   outputs[std::max(refusal.output, 0)].c_str());
    } else {
      const bool used = refusal.kind == LockRefusal::kNotUsable;
      const char* what = refusal.kind == LockRefusal::kNotMade ? "made" : used ? "used" : "locked";
      std::fprintf(stderr,
                   "tavro: the lock file %s cannot be %s (%s); nothing was written (%swrite to "
                   "another --out-dir)\n",
                   refusal.lock_file.c_str(), what, refusal.reason.c_str(),
                   used ? "remove it, or " : "");
    }
    dlclose(handle);
    Finish_Work_Folder();
    return 2;
  }

  const fs::path here = fs::current_path(ec);
  fs::current_path(work, ec);
  const std::int32_t result = tvrun(kInterfaceVersion, comma ? 2 : 1, 0);
  fs::current_path(here, ec);
  dlclose(handle);
  Finish_Work_Folder();

  std::printf("Result %d: %s\n", static_cast<int>(result), Meaning(result).c_str());
  if (result >= 100 && result <= 299) Print_Error_Heading(msg, report, result);
  Print_Unrecognised_Options(msg);
  // Runtime errors 4-6: an output could not be opened or written in full (the
  // engine gave the reason on the standard error stream).
  if (result >= 204 && result <= 206) {
    const fs::path& failed = result == 204 ? report : result == 205 ? plot : msg;
    std::fprintf(stderr, "tavro: %s could not be opened or written in full (reason above)\n",
                 failed.c_str());
  }
  // Only files that exist are named: a file that could not be opened is not there.
  const char* const labels[3] = {"Report:           ", "Plot file:        ", "Runtime messages: "};
  for (int i = 0; i < 3; ++i) {
    if (fs::is_regular_file(outputs[i], ec)) std::printf("%s%s\n", labels[i], outputs[i].c_str());
  }
  Unlock_Outputs();
  return Exit_Status(result);
}
