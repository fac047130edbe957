// Starting the game, measured from outside as the whole process, one launch per repetition (run it
// pinned: `taskset -c N build/release/bench/bench_process_start`; the game inherits the core).
//   HeadlessFirstFrame/existing   clockrun --headless --frames 1 --save-dir DIR on the save folder
//                                 of an earlier run (goal: median under 20 ms)
//   HeadlessFirstFrame/fresh      the same in a new save folder each time: a first launch
//   Version                       clockrun --version: starting the process and loading its libraries
//   WindowedFirstFrame            launch to the end of the first frame in the window (goal: under
//                                 300 ms; needs a display: xvfb-run -a, LIBGL_ALWAYS_SOFTWARE=1 for
//                                 the software renderer). A probe library preloaded into the game
//                                 notes the first buffer swap; the process's exit is not counted.
// CLOCKRUN_BENCH_GAME=PATH times another build of the game (an older one, for a before and after).
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// Runs the game with `args` (output to /dev/null) and waits for it; its exit code.
int RunGame(const std::vector<std::string>& args, const std::vector<std::string>& extraEnvironment = {}) {
    const char* other = std::getenv("CLOCKRUN_BENCH_GAME");
    std::vector<std::string> all = {other ? other : CLOCKRUN_GAME_BINARY};
    all.insert(all.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (std::string& a : all) argv.push_back(a.data());
    argv.push_back(nullptr);
    std::vector<std::string> environment = extraEnvironment;
    for (char** e = environ; *e; ++e) environment.emplace_back(*e);
    std::vector<char*> envp;
    for (std::string& e : environment) envp.push_back(e.data());
    envp.push_back(nullptr);

    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&files, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, argv[0], &files, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&files);
    if (spawned != 0) return -1;
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

fs::path Scratch(const std::string& name) {
    return fs::temp_directory_path() / ("clockrun_bench_start_" + std::to_string(getpid()) + "_" + name);
}

void HeadlessFirstFrame(benchmark::State& state, bool freshFolder) {
    const fs::path base = Scratch(freshFolder ? "fresh" : "existing");
    fs::remove_all(base);
    if (!freshFolder && RunGame({"--headless", "--frames", "1", "--save-dir", base.string()}) != 0) {
        state.SkipWithError("the game does not run headless");
        return;
    }
    int launch = 0;
    for (auto _ : state) {
        const fs::path folder = freshFolder ? base / std::to_string(launch++) : base;
        const auto start = Clock::now();
        const int code = RunGame({"--headless", "--frames", "1", "--save-dir", folder.string()});
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
        if (code != 0) state.SkipWithError("the game exited with an error");
    }
    fs::remove_all(base);
}

void Version(benchmark::State& state) {
    for (auto _ : state) {
        const auto start = Clock::now();
        if (RunGame({"--version"}) != 0) state.SkipWithError("--version failed");
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
    }
}

void WindowedFirstFrame(benchmark::State& state) {
    if (!std::getenv("DISPLAY")) {
        state.SkipWithError("needs a display (xvfb-run -a)");
        return;
    }
    const fs::path base = Scratch("window");
    fs::create_directories(base);
    const fs::path stamp = base / "first_frame";
    const std::vector<std::string> environment = {"LD_PRELOAD=" CLOCKRUN_FIRST_FRAME_PROBE,
                                                  "CLOCKRUN_FIRST_FRAME_FILE=" + stamp.string()};
    const std::vector<std::string> args = {"--frames", "1", "--save-dir", (base / "save").string()};
    RunGame(args, environment);  // the save folder, and the system's caches, as a player's
    for (auto _ : state) {
        fs::remove(stamp);
        const auto start = Clock::now();
        const int code = RunGame(args, environment);
        long long shown = 0;
        std::ifstream(stamp) >> shown;
        if (code != 0 || shown == 0) {
            state.SkipWithError("the window showed no frame");
            break;
        }
        const auto end = Clock::time_point(std::chrono::nanoseconds(shown));
        state.SetIterationTime(std::chrono::duration<double>(end - start).count());
    }
    fs::remove_all(base);
}

}  // namespace

BENCHMARK_CAPTURE(HeadlessFirstFrame, existing, false)
    ->UseManualTime()->Iterations(1)->Repetitions(20)->ReportAggregatesOnly(true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(HeadlessFirstFrame, fresh, true)
    ->UseManualTime()->Iterations(1)->Repetitions(20)->ReportAggregatesOnly(true)->Unit(benchmark::kMillisecond);
BENCHMARK(Version)
    ->UseManualTime()->Iterations(1)->Repetitions(20)->ReportAggregatesOnly(true)->Unit(benchmark::kMillisecond);
BENCHMARK(WindowedFirstFrame)
    ->UseManualTime()->Iterations(1)->Repetitions(10)->ReportAggregatesOnly(true)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
