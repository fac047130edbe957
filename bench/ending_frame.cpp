// One frame of a level's ending (beside level_frame.cpp): the autoplayer has run a level to its
// finish line, and the big clock counts down while its targets pop up every twentieth of a second,
// the gun keeps firing at them, hits pay coins and push the hand over the marks. Timed frames are
// frames of the countdown, which is kept from ending. With the shipped gun, and with a gun upgraded
// to many fast hands, so that many targets are hit each second. Counter: bullets in flight, sampled
// every 30 frames.
#include <benchmark/benchmark.h>

#include "bench/level_harness.h"
#include "framework/core/event_bus.h"
#include "framework/core/upgrade_system_events.h"
#include "game/ending/ending_clock_manager_script.h"
#include "game/gun/bullet.h"

namespace {

using bench::Game;
using Tovrin::Game::EndingClockManagerScript;
using Tovrin::Karrow::Common::EventBus;
using Tovrin::Karrow::UpgradeSystem::Events::ApplyUpgradeEvent;

// A level's run takes about 1,600 frames; one that has not reached its countdown by then is stuck.
constexpr int kMaxFramesToCountdown = 6000;

// The level's big clock once its countdown runs, or empty.
engine::Ref<EndingClockManagerScript> CountingClock() {
    for (EndingClockManagerScript* clock : engine::FindObjectsOfType<EndingClockManagerScript>())
        if (clock->countingDown) return engine::Ref<EndingClockManagerScript>(clock);
    return {};
}

void RunEndingFrames(benchmark::State& state, bool upgradedGun) {
    Game game(true);
    game.engine->RunFrames(2);
    game.LoadAnotherLevel(false);
    if (upgradedGun) {
        // As the upgrade manager announces them: the hour and minute speeds, then six more hands.
        EventBus<ApplyUpgradeEvent>::Emit(nullptr, {0, {90}});
        EventBus<ApplyUpgradeEvent>::Emit(nullptr, {1, {210}});
        EventBus<ApplyUpgradeEvent>::Emit(nullptr, {3, {6}});
    }
    engine::Ref<EndingClockManagerScript> clock;
    for (int i = 0; i < kMaxFramesToCountdown && !(clock = CountingClock()); ++i) game.engine->Frame();
    if (!clock) return state.SkipWithError("the level did not reach its big clock's countdown");
    int frames = 0;
    double bullets = 0, samples = 0;
    for (auto _ : state) {
        // The countdown never ends, so every timed frame is one of the ending's.
        clock->countdownTimer = 10;
        game.engine->Frame();
        if (++frames % 30 == 0) {
            state.PauseTiming();
            bullets += static_cast<double>(engine::FindObjectsOfType<Tovrin::Game::Bullet>().size());
            ++samples;
            state.ResumeTiming();
        }
    }
    if (samples > 0) state.counters["bullets"] = bullets / samples;
}

void BM_EndingFrame(benchmark::State& state) {
    RunEndingFrames(state, false);
}
BENCHMARK(BM_EndingFrame)->Unit(benchmark::kMicrosecond);

void BM_EndingFrameWithUpgradedGun(benchmark::State& state) {
    RunEndingFrames(state, true);
}
BENCHMARK(BM_EndingFrameWithUpgradedGun)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
