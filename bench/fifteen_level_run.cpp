// The whole loop as the bot plays it: `clockrun --headless --autoplay --levels 15` in process, from
// the splash through fifteen levels on a fresh save folder (goal: under 2 s of wall time on one
// core). The resident memory is sampled every 20 ms while it runs: the goal is a flat line under
// 100 MB (rss_early_mb, a tenth of the way in, against rss_last_mb, and the peak). The same fifteen
// levels in the benchmarks' game harness read it as each level completes (the figure at every level
// goes to stderr): the first run in the process shows what new levels add, a later run that the
// process keeps what it took.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "app/app.h"
#include "bench/level_harness.h"
#include "platform/core/log.h"
#include "platform/core/static_reset.h"
#include "tools/autoplay/level_progress.h"

namespace {

double ResidentMb() {
    long pages = 0, resident = 0;
    if (FILE* f = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2) resident = 0;
        std::fclose(f);
    }
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

// Sends stdout to /dev/null while it lives: the run's progress lines would bury the benchmark's table.
class QuietStdout {
public:
    QuietStdout() : saved_(dup(STDOUT_FILENO)) {
        std::fflush(stdout);
        const int sink = open("/dev/null", O_WRONLY);
        if (sink >= 0) dup2(sink, STDOUT_FILENO), close(sink);
    }
    ~QuietStdout() {
        std::fflush(stdout);
        if (saved_ >= 0) dup2(saved_, STDOUT_FILENO), close(saved_);
    }
    QuietStdout(const QuietStdout&) = delete;
    QuietStdout& operator=(const QuietStdout&) = delete;

private:
    int saved_;
};

// Samples the resident memory on a thread of its own while it lives.
class MemoryTrace {
public:
    MemoryTrace()
        : thread_([this] {
              while (!stop_) {
                  {
                      std::lock_guard lock(mutex_);
                      samples_.push_back(ResidentMb());
                  }
                  std::this_thread::sleep_for(std::chrono::milliseconds(20));
              }
          }) {}
    ~MemoryTrace() { Stop(); }
    std::vector<double> Stop() {
        stop_ = true;
        if (thread_.joinable()) thread_.join();
        return samples_;
    }

private:
    std::atomic<bool> stop_{false};
    std::mutex mutex_;
    std::vector<double> samples_;
    std::thread thread_;
};

// First, so that it reads a fresh process: the memory the first levels allocate stays with the
// process and is reused by the runs after it.
void BM_FifteenLevelsMemoryPerLevel(benchmark::State& state) {
    constexpr int kLevels = 15;
    for (auto _ : state) {
        // The next level is asked of the publisher's SDK, as in the app.
        bench::Game game(true, bench::Game::Publisher::With);
        auto& progress = tools::autoplay::LevelProgress::Install(*game.engine, kLevels);
        std::vector<double> resident;  // after each completed level
        for (long frame = 0; !progress.limitReached() && frame < 20'000L * kLevels; ++frame) {
            game.engine->Frame();
            if (progress.completed() > static_cast<int>(resident.size())) resident.push_back(ResidentMb());
        }
        if (resident.size() < kLevels) return state.SkipWithError("the bot completed too few levels");
        double step = 0;
        std::string each;
        for (size_t i = 0; i < resident.size(); ++i) {
            if (i) step = std::max(step, resident[i] - resident[i - 1]);
            char figure[16];
            std::snprintf(figure, sizeof figure, "%s%.1f", i ? " " : "", resident[i]);
            each += figure;
        }
        state.counters["rss_level1_mb"] = resident.front();
        state.counters["rss_level15_mb"] = resident.back();
        state.counters["rss_max_step_mb"] = step;
        std::fprintf(stderr, "resident MB after each level: %s\n", each.c_str());
    }
}
BENCHMARK(BM_FifteenLevelsMemoryPerLevel)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

void BM_FifteenLevelBotRun(benchmark::State& state) {
    std::vector<double> samples;
    for (auto _ : state) {
        std::string pattern = (std::filesystem::temp_directory_path() / "clockrun-bench-XXXXXX").string();
        const std::string folder = mkdtemp(pattern.data()) ? pattern : ".";
        engine::StaticReset::ResetAll();
        engine::Log::SetConsole(false);
        app::Options options;
        options.headless = options.autoplay = true;
        options.levels = 15;
        options.seed = 7;
        options.saveDir = folder;
        options.logFile = folder + "/clockrun.log";
        MemoryTrace trace;
        int result;
        {
            QuietStdout quiet;
            result = app::Run(options);
        }
        samples = trace.Stop();
        if (result != 0) state.SkipWithError("the run failed");
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }
    if (samples.size() >= 10) {  // of the last run
        state.counters["rss_early_mb"] = samples[samples.size() / 10];
        state.counters["rss_last_mb"] = samples.back();
        state.counters["rss_peak_mb"] = *std::max_element(samples.begin(), samples.end());
    }
}
BENCHMARK(BM_FifteenLevelBotRun)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
