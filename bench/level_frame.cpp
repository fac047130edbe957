// The real game headless: one frame of a running level (the game alone, and with the autoplayer
// steering), and one level played by the autoplayer from its load to its completion.
#include <benchmark/benchmark.h>

#include "bench/level_harness.h"
#include "tools/autoplay/level_progress.h"

namespace {

using bench::Game;
using bench::kRunFrames;
namespace lm = bench::lm;

void RunLevelFrames(benchmark::State& state, bool autoplay) {
    Game game(autoplay);
    game.engine->RunFrames(2);
    game.LoadAnotherLevel(!autoplay);
    int frames = 0;
    for (auto _ : state) {
        game.engine->Frame();
        if (++frames < kRunFrames) continue;
        state.PauseTiming();
        game.LoadAnotherLevel(!autoplay);
        frames = 0;
        state.ResumeTiming();
    }
}

void BM_RunningLevelFrame(benchmark::State& state) {
    RunLevelFrames(state, false);
}
BENCHMARK(BM_RunningLevelFrame)->Unit(benchmark::kMicrosecond);

void BM_RunningLevelFrameWithAutoplayer(benchmark::State& state) {
    RunLevelFrames(state, true);
}
BENCHMARK(BM_RunningLevelFrameWithAutoplayer)->Unit(benchmark::kMicrosecond);

// From the level's load, through its start screen, its run and the finish line, to its completion;
// the levels of the database in turn.
void BM_PlayOneLevel(benchmark::State& state) {
    Game game(true);
    auto& progress = tools::autoplay::LevelProgress::Install(*game.engine);
    game.engine->RunFrames(2);
    lm::PrefabLevelLoader& loader = lm::PrefabLevelLoader::Instance();
    int64_t frames = 0;
    for (auto _ : state) {
        loader.LoadLevelWithIndex((loader.CurrentLevelIndex() + 1) % loader.GetLevelDatabase().LevelCount());
        const int before = progress.completed();
        while (progress.completed() == before) {
            game.engine->Frame();
            ++frames;
        }
    }
    state.counters["frames"] = benchmark::Counter(static_cast<double>(frames) / state.iterations());
    state.counters["succeeded"] =
        benchmark::Counter(static_cast<double>(progress.succeeded()) / progress.completed());
}
BENCHMARK(BM_PlayOneLevel)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
