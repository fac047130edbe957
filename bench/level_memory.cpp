// Memory over a long bot run: the game headless with the autoplayer, as `clockrun --headless
// --autoplay --levels N` plays it. The heap in use is sampled after each completed level; the
// figure is the growth per level from level 20 on (the first levels fill caches that then stay),
// which a flat run keeps at about zero. Slow (a level is ~1,600 frames): run it on its own, e.g.
//   build/release/bench/bench_level_memory --benchmark_filter=/400
#include <benchmark/benchmark.h>
#include <malloc.h>
#include <sys/resource.h>

#include <vector>

#include "bench/level_harness.h"
#include "tools/autoplay/level_progress.h"

namespace {

constexpr int kSettledLevel = 20;

double HeapInUse() {
    return static_cast<double>(mallinfo2().uordblks);
}

void BM_BotRunMemory(benchmark::State& state) {
    const int levels = static_cast<int>(state.range(0));
    for (auto _ : state) {
        bench::Game game(true, bench::Game::Publisher::With);
        tools::autoplay::LevelProgress progress(levels);
        std::vector<double> heap;  // after each completed level
        // A level that never ends must not hang the benchmark: a generous frame cap per level.
        for (long frame = 0; !progress.limitReached() && frame < 20'000L * levels; ++frame) {
            game.engine->Frame();
            if (progress.completed() > static_cast<int>(heap.size())) heap.push_back(HeapInUse());
        }
        if (static_cast<int>(heap.size()) <= kSettledLevel) {
            state.SkipWithError("the bot completed too few levels");
            return;
        }
        const double from = heap[kSettledLevel - 1];
        const double to = heap.back();
        const double spanLevels = static_cast<double>(heap.size() - kSettledLevel);
        state.counters["levels"] = static_cast<double>(heap.size());
        state.counters["bytes/level"] = (to - from) / spanLevels;
        state.counters["heap_MB"] = to / 1e6;
        rusage usage{};
        getrusage(RUSAGE_SELF, &usage);
        state.counters["peak_rss_MB"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
    }
}

BENCHMARK(BM_BotRunMemory)->Arg(50)->Arg(400)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace

BENCHMARK_MAIN();
