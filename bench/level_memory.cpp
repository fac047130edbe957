// Memory over a long bot run: the game headless with the autoplayer, as `clockrun --headless
// --autoplay --levels N` plays it. The heap in use is sampled as each level completes, while that
// level is still loaded. Levels differ in size by a megabyte or two, so the figure compares each
// level of the database with itself: for every level index seen more than once from level 20 on
// (the first levels fill caches that then stay), the heap's change between its first and last
// sample over the levels played in between, averaged over the indexes. A flat run keeps it at
// about zero. Slow (a level is ~1,600 frames): run it on its own, e.g.
//   build/release/bench/bench_level_memory --benchmark_filter=/400
#include <benchmark/benchmark.h>
#include <malloc.h>
#include <sys/resource.h>

#include <map>
#include <utility>
#include <vector>

#include "bench/level_harness.h"
#include "tools/autoplay/level_progress.h"

namespace {

constexpr int kSettledLevel = 20;

double HeapInUse() {
    return static_cast<double>(mallinfo2().uordblks);
}

struct Sample {
    int level;  // 1-based count of completed levels
    double heap;
};

// The mean over level indexes of (last - first heap) / (levels between them).
double GrowthPerLevel(const std::map<int, std::vector<Sample>>& byIndex) {
    double sum = 0;
    int indexes = 0;
    for (const auto& [index, samples] : byIndex) {
        if (samples.size() < 2) continue;
        sum += (samples.back().heap - samples.front().heap) / (samples.back().level - samples.front().level);
        ++indexes;
    }
    return indexes ? sum / indexes : 0;
}

void BM_BotRunMemory(benchmark::State& state) {
    const int levels = static_cast<int>(state.range(0));
    for (auto _ : state) {
        bench::Game game(true, bench::Game::Publisher::With);
        tools::autoplay::LevelProgress progress(levels);
        bench::lm::PrefabLevelLoader& loader = bench::lm::PrefabLevelLoader::Instance();
        std::map<int, std::vector<Sample>> byIndex;  // from the settled level on
        double lastHeap = 0;
        // A level that never ends must not hang the benchmark: a generous frame cap per level.
        int sampled = 0;
        for (long frame = 0; !progress.limitReached() && frame < 20'000L * levels; ++frame) {
            game.engine->Frame();
            if (progress.completed() == sampled) continue;
            sampled = progress.completed();
            lastHeap = HeapInUse();
            if (sampled >= kSettledLevel) byIndex[loader.CurrentLevelIndex()].push_back({sampled, lastHeap});
        }
        if (sampled <= kSettledLevel) {
            state.SkipWithError("the bot completed too few levels");
            return;
        }
        state.counters["levels"] = sampled;
        state.counters["bytes/level"] = GrowthPerLevel(byIndex);
        state.counters["heap_MB"] = lastHeap / 1e6;
        rusage usage{};
        getrusage(RUSAGE_SELF, &usage);
        state.counters["peak_rss_MB"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
    }
}

BENCHMARK(BM_BotRunMemory)->Arg(50)->Arg(400)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace

BENCHMARK_MAIN();
