// Memory over a long bot run: the game headless with the autoplayer, as `clockrun --headless
// --autoplay --levels N` plays it. The heap in use is sampled twice per level: as the level starts
// (its start button tapped: the level is loaded and the one before it is gone) and as it completes
// (while its bullets, coin animations and contacts are still in flight).
//
// Levels differ in size by a megabyte or two, so each figure compares every level of the database
// with itself: for every level index seen more than once from level 40 on, the least-squares slope
// of its samples over the levels completed, averaged over the indexes. The first levels fill caches
// that then stay, and the clock level, which climbs once a level, makes the gates and the ending
// take more shots: the bullets in flight as a level starts rise with it until about level 30, then
// stay (from level 20 the figure reads some 50 B per level of that rise; from level 30 on, zero).
// A single sample can sit a few hundred kilobytes off its neighbours (how many bullets and coin
// animations happen to be in flight), so a slope through every sample, not the first and the last,
// is what stays near zero for a flat run.
//
//   bytes/level          from the start samples: what the run keeps level after level
//   bytes/level_in_play  from the completion samples: also what a level holds in flight
//   bytes/level_se       the standard error of bytes/level, from the scatter about each slope
//   heap_MB_at_20, heap_MB   the heap at the start of level 21 and of the run's last level
//
// Slow (a level is ~1,600 frames): run it on its own, e.g.
//   build/release/bench/bench_level_memory --benchmark_filter=/400
#include <benchmark/benchmark.h>
#include <malloc.h>
#include <sys/resource.h>

#include <cmath>
#include <map>
#include <vector>

#include "bench/level_harness.h"
#include "framework/core/common_events.h"
#include "framework/core/event_bus.h"
#include "tools/autoplay/level_progress.h"

namespace {

constexpr int kSettledLevel = 40;
constexpr int kReportedLevel = 20;  // heap_MB_at_20

double HeapInUse() {
    return static_cast<double>(mallinfo2().uordblks);
}

struct Sample {
    int levelIndex;  // in the database
    int completed;   // levels completed when it was taken
    double heap;
};

struct Growth {
    double bytesPerLevel = 0;
    double standardError = 0;  // 0 when no index has the three samples a scatter needs
};

// The mean over level indexes of the least-squares slope of heap over levels completed.
Growth GrowthPerLevel(const std::vector<Sample>& samples) {
    std::map<int, std::vector<const Sample*>> byIndex;
    for (const Sample& s : samples) byIndex[s.levelIndex].push_back(&s);
    double slopes = 0, variances = 0;
    int indexes = 0;
    for (const auto& [index, series] : byIndex) {
        const double n = static_cast<double>(series.size());
        if (n < 2) continue;
        double meanX = 0, meanY = 0;
        for (const Sample* s : series) meanX += s->completed, meanY += s->heap;
        meanX /= n;
        meanY /= n;
        double sxy = 0, sxx = 0;
        for (const Sample* s : series) {
            sxy += (s->completed - meanX) * (s->heap - meanY);
            sxx += (s->completed - meanX) * (s->completed - meanX);
        }
        const double slope = sxy / sxx;
        double residuals = 0;
        for (const Sample* s : series) {
            const double r = s->heap - meanY - slope * (s->completed - meanX);
            residuals += r * r;
        }
        if (n > 2) variances += residuals / (n - 2) / sxx;
        slopes += slope;
        ++indexes;
    }
    if (indexes == 0) return {};
    return {slopes / indexes, std::sqrt(variances) / indexes};
}

// Notes each level start the bot makes.
struct StartWatch {
    bool started = false;
    void OnLevelStart(engine::Object*, const Tovrin::Karrow::Common::LevelStartEvent&) { started = true; }
};

void BM_BotRunMemory(benchmark::State& state) {
    using Tovrin::Karrow::Common::EventBus;
    using Tovrin::Karrow::Common::LevelStartEvent;
    const int levels = static_cast<int>(state.range(0));
    for (auto _ : state) {
        bench::Game game(true, bench::Game::Publisher::With);
        auto& progress = tools::autoplay::LevelProgress::Install(*game.engine, levels);
        StartWatch watch;
        EventBus<LevelStartEvent>::AddListener({&watch, &StartWatch::OnLevelStart});
        bench::lm::PrefabLevelLoader& loader = bench::lm::PrefabLevelLoader::Instance();
        // Room for every sample up front: the records must not grow the heap they measure.
        std::vector<Sample> atStart, atCompletion;
        atStart.reserve(static_cast<size_t>(levels) + 1);
        atCompletion.reserve(static_cast<size_t>(levels) + 1);
        double reportedHeap = 0, lastHeap = 0;  // at level starts
        // A level that never ends must not hang the benchmark: a generous frame cap per level.
        int completed = 0;
        for (long frame = 0; !progress.limitReached() && frame < 20'000L * levels; ++frame) {
            game.engine->Frame();
            if (watch.started) {
                watch.started = false;
                const double heap = HeapInUse();
                if (completed == kReportedLevel) reportedHeap = heap;
                lastHeap = heap;
                if (completed >= kSettledLevel) atStart.push_back({loader.CurrentLevelIndex(), completed, heap});
            }
            if (progress.completed() == completed) continue;
            completed = progress.completed();
            if (completed >= kSettledLevel) atCompletion.push_back({loader.CurrentLevelIndex(), completed, HeapInUse()});
        }
        EventBus<LevelStartEvent>::RemoveListener({&watch, &StartWatch::OnLevelStart});
        if (completed <= kSettledLevel) {
            state.SkipWithError("the bot completed too few levels");
            return;
        }
        state.counters["levels"] = completed;
        const Growth kept = GrowthPerLevel(atStart);
        state.counters["bytes/level"] = kept.bytesPerLevel;
        state.counters["bytes/level_se"] = kept.standardError;
        state.counters["bytes/level_in_play"] = GrowthPerLevel(atCompletion).bytesPerLevel;
        state.counters["heap_MB_at_20"] = reportedHeap / 1e6;
        state.counters["heap_MB"] = lastHeap / 1e6;
        rusage usage{};
        getrusage(RUSAGE_SELF, &usage);
        state.counters["peak_rss_MB"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
    }
}

BENCHMARK(BM_BotRunMemory)->Arg(100)->Arg(400)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace

BENCHMARK_MAIN();
