// Benchmarks of whole runs: the soft-clay steel pipe of the examples at 500
// increments, as one reported load case, as a call of the entry with 1 and
// with 10 load cases, a call whose input holds only the signature and END,
// and the same small input as a whole process of the host program; the
// reported load case of the same pile in weak rock and in loess; and the
// elastic pile of the soft-clay example as an elastic-plastic pile past its
// plastic moment.
#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>

#include "control/analyses/analyses.h"
#include "control/run_data/run_data.h"
#include "control/tvrun.h"
#include "report_io/report_io.h"

extern char** environ;

namespace tavro {
namespace {

namespace fs = std::filesystem;

// The shipped steel pipe in soft clay (24-in pipe, 60 ft, 20 kips) with the
// number of increments and load cases given; case k carries 20 + k - 1 kips.
std::string Steel_Pipe_Deck(int increments, int cases) {
  std::ifstream in(fs::path(TAVRO_EXAMPLES_DIR) / "steel_pipe_soft_clay_us.inp");
  std::stringstream ss;
  ss << in.rdbuf();
  std::string deck = ss.str();
  const std::string inc = "NumberPileIncrements\n100\n";
  const auto at = deck.find(inc);
  if (at != std::string::npos) {
    deck.replace(at, inc.size(), "NumberPileIncrements\n" + std::to_string(increments) + "\n");
  }
  const std::string loading = "LOADING\n1\n1 1 20000 0 0 1 1\n";
  const auto lat = deck.find(loading);
  if (lat != std::string::npos) {
    std::string block = "LOADING\n" + std::to_string(cases) + "\n";
    for (int k = 1; k <= cases; ++k) {
      block += std::to_string(k) + " 1 " + std::to_string(20000 + 1000 * (k - 1)) + " 0 0 1 1\n";
    }
    deck.replace(lat, loading.size(), block);
  }
  return deck;
}

// A private folder holding NAMES.DAT and the input; the entry runs in it.
class BenchDir {
 public:
  explicit BenchDir(const std::string& deck) {
    char tmpl[] = "/tmp/tavro-bench-XXXXXX";
    dir_ = mkdtemp(tmpl);
    old_ = fs::current_path();
    std::ofstream(dir_ / "in.dat", std::ios::binary) << deck;
    std::ofstream(dir_ / "NAMES.DAT") << (dir_ / "in.dat").string() << "\n"
                                      << (dir_ / "out.txt").string() << "\n"
                                      << (dir_ / "plot.txt").string() << "\n"
                                      << (dir_ / "msg.txt").string() << "\n";
    fs::current_path(dir_);
  }
  ~BenchDir() {
    std::error_code ec;
    fs::current_path(old_, ec);
    fs::remove_all(dir_, ec);
  }
  BenchDir(const BenchDir&) = delete;
  BenchDir& operator=(const BenchDir&) = delete;
  const fs::path& Path() const { return dir_; }

 private:
  fs::path dir_, old_;
};

// One converged load case at 500 increments with its report and plot
// records (written to /dev/null); the sections were computed once before.
// Repeats the load cases of a deck after one set-up run of it, writing to
// /dev/null.
void Repeat_Load_Cases(benchmark::State& state, const std::string& deck) {
  Reset_To_Fresh_Process_State();
  BenchDir dir(deck);
  if (Tavro_Run(kInterfaceVersion, 1, 0) != 0) {
    state.SkipWithError("the set-up run did not end normally");
    return;
  }
  for (TextOut* f : {&Report(), &RunMsg(), &Plot()}) f->Open("/dev/null");
  for (auto _ : state) {
    RunState.ErrorStatus = 0;
    Run_Load_Cases();
  }
  for (TextOut* f : {&Report(), &RunMsg(), &Plot()}) f->Close();
  if (RunState.i_Cases_Converged != 1) state.SkipWithError("the load case did not converge");
}

void BM_Load_Case_500_Reported(benchmark::State& state) {
  Repeat_Load_Cases(state, Steel_Pipe_Deck(500, 1));
}
BENCHMARK(BM_Load_Case_500_Reported)->Unit(benchmark::kMillisecond);

// A whole call of the entry: reading, echo, section, load cases, end.
void BM_Run_Soft_Clay_500(benchmark::State& state) {
  const int cases = static_cast<int>(state.range(0));
  Reset_To_Fresh_Process_State();
  BenchDir dir(Steel_Pipe_Deck(500, cases));
  int result = 0;
  for (auto _ : state) result = Tavro_Run(kInterfaceVersion, 1, 0);
  if (result != 0 || RunState.i_Cases_Converged != cases)
    state.SkipWithError("the run did not end normally");
}
BENCHMARK(BM_Run_Soft_Clay_500)->Arg(1)->Arg(10)->Unit(benchmark::kMillisecond);

// A call whose input is the signature and END: the fixed cost of a call.
void BM_Run_Signature_Only(benchmark::State& state) {
  Reset_To_Fresh_Process_State();
  BenchDir dir("TAVROK11\nEND\n");
  for (auto _ : state) {
    const int result = Tavro_Run(kInterfaceVersion, 1, 0);
    benchmark::DoNotOptimize(result);
  }
}
BENCHMARK(BM_Run_Signature_Only)->Unit(benchmark::kMicrosecond);

// The same input as a process of the host program: loading the library and
// its start-up included.
void BM_Process_Signature_Only(benchmark::State& state) {
  BenchDir dir("TAVROK11\nEND\n");
  const std::string host = TAVRO_HOST_PATH;
  const std::string out = dir.Path().string();
  const std::string input = (dir.Path() / "in.dat").string();
  for (auto _ : state) {
    char* argv[] = {const_cast<char*>(host.c_str()), const_cast<char*>("--out-dir"),
                    const_cast<char*>(out.c_str()), const_cast<char*>(input.c_str()), nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", 0, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", 0, 0);
    pid_t pid = 0;
    int status = 0;
    if (posix_spawn(&pid, host.c_str(), &actions, nullptr, argv, environ) != 0 ||
        waitpid(pid, &status, 0) != pid) {
      posix_spawn_file_actions_destroy(&actions);
      state.SkipWithError("the host program did not start");
      return;
    }
    posix_spawn_file_actions_destroy(&actions);
  }
}
BENCHMARK(BM_Process_Signature_Only)->Unit(benchmark::kMillisecond)->UseRealTime();

// The steel pipe's load case at 500 increments in weak rock (code 10) or loess
// (code 14) instead of the soft clay: the p-y stations of the criteria whose
// curves are kept for the case.
std::string Steel_Pipe_In(int code) {
  std::string deck = Steel_Pipe_Deck(500, 1);
  const std::string clay = "SOIL LAYERS\n1\n1 0 70\n50 400 0.02\n50 1000 0.02\n";
  const std::string layer = code == 10 ? "SOIL LAYERS\n1\n10 0 70\n130 300 2000 50 0.0005\n"
                                         "130 400 2000 60 0.0005\n"
                                       : "SOIL LAYERS\n1\n14 0 70\n100 20\n100 40\n";
  const auto at = deck.find(clay);
  if (at != std::string::npos) deck.replace(at, clay.size(), layer);
  return deck;
}

void BM_Load_Case_500_Criterion(benchmark::State& state) {
  Repeat_Load_Cases(state, Steel_Pipe_In(static_cast<int>(state.range(0))));
}
BENCHMARK(BM_Load_Case_500_Criterion)->Arg(10)->Arg(14)->Unit(benchmark::kMillisecond);

// The soft-clay example's 24-in elastic pile as an elastic-plastic pile
// (Mp 1.4e6 in-lb) under its 20 kips, 1000 iterations, tolerance 1e-5 in: a
// hinge forms, solved in the equations, and the case iterates on the soil. The counter
// "iterations" is the case's iteration count.
std::string Plastic_Hinge_Deck(int increments = 100) {
  std::ifstream in(fs::path(TAVRO_EXAMPLES_DIR) / "elastic_pile_soft_clay_us.inp");
  std::stringstream ss;
  ss << in.rdbuf();
  std::string deck = ss.str();
  const std::pair<std::string, std::string> edits[] = {
      {"IterationsLimit\n100\n", "IterationsLimit\n1000\n"},
      {"NumberPileIncrements\n100\n", "NumberPileIncrements\n" + std::to_string(increments) + "\n"},
      {"SECTIONS\n1\n1\n11\n60\n2\n3600000\n",
       "SECTIONS\n1\n1\n12\n60\n0\n0\n2\n3600000\n1400000\n1400000\n"},
  };
  for (const auto& [from, to] : edits) {
    const auto at = deck.find(from);
    if (at != std::string::npos) deck.replace(at, from.size(), to);
  }
  return deck;
}

void BM_Load_Case_Plastic_Hinge(benchmark::State& state) {
  Repeat_Load_Cases(state, Plastic_Hinge_Deck());
  state.counters["iterations"] = LoadCaseState.i_Iteration;
}
BENCHMARK(BM_Load_Case_Plastic_Hinge)->Unit(benchmark::kMillisecond);

// The same case at 500 increments, where each solve costs five times as much.
void BM_Load_Case_Plastic_Hinge_500(benchmark::State& state) {
  Repeat_Load_Cases(state, Plastic_Hinge_Deck(500));
  state.counters["iterations"] = LoadCaseState.i_Iteration;
}
BENCHMARK(BM_Load_Case_Plastic_Hinge_500)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tavro
