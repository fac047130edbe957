// The clock gun's share of a running level's frame (beside level_frame.cpp): the first levels as
// shipped, with the gun switched off, and with the gun upgraded to many fast hands, so that dozens
// of bullets fly and their trigger tests run each physics step. Counters: bullets in flight and
// live tweens, sampled every 30 frames.
#include <benchmark/benchmark.h>

#include "bench/level_harness.h"
#include "framework/core/event_bus.h"
#include "framework/core/upgrade_system_events.h"
#include "game/gun/bullet.h"
#include "game/gun/shoot_manager.h"
#include "platform/tween/tween_manager.h"

namespace {

using bench::Game;
using bench::kRunFrames;
using Tovrin::Karrow::Common::EventBus;
using Tovrin::Karrow::UpgradeSystem::Events::ApplyUpgradeEvent;

enum class GunSetup { Shipped, Off, Upgraded };

void Prepare(GunSetup setup) {
    if (setup == GunSetup::Off) {
        for (auto* gun : engine::FindObjectsOfType<Tovrin::Game::ShootManager>())
            gun->gameObject().SetActive(false);
    } else if (setup == GunSetup::Upgraded) {
        // As the upgrade manager announces them: the hour and minute speeds, then six more hands.
        EventBus<ApplyUpgradeEvent>::Emit(nullptr, {0, {90}});
        EventBus<ApplyUpgradeEvent>::Emit(nullptr, {1, {210}});
        EventBus<ApplyUpgradeEvent>::Emit(nullptr, {3, {6}});
    }
}

void RunGunFrames(benchmark::State& state, GunSetup setup) {
    Game game(false);
    game.engine->RunFrames(2);
    auto startLevel = [&] {
        game.LoadAnotherLevel(false);
        Prepare(setup);
        game.TapStart();
    };
    startLevel();
    int frames = 0;
    double bullets = 0, tweens = 0, samples = 0;
    for (auto _ : state) {
        game.engine->Frame();
        if (++frames % 30 == 0) {
            state.PauseTiming();
            bullets += static_cast<double>(engine::FindObjectsOfType<Tovrin::Game::Bullet>().size());
            tweens += engine::TweenManager::Get().ActiveCount();
            ++samples;
            state.ResumeTiming();
        }
        if (frames < kRunFrames) continue;
        state.PauseTiming();
        startLevel();
        frames = 0;
        state.ResumeTiming();
    }
    if (samples > 0) {
        state.counters["bullets"] = bullets / samples;
        state.counters["tweens"] = tweens / samples;
    }
}

void BM_RunningLevelFrameGunAsShipped(benchmark::State& state) {
    RunGunFrames(state, GunSetup::Shipped);
}
BENCHMARK(BM_RunningLevelFrameGunAsShipped)->Unit(benchmark::kMicrosecond);

void BM_RunningLevelFrameGunOff(benchmark::State& state) {
    RunGunFrames(state, GunSetup::Off);
}
BENCHMARK(BM_RunningLevelFrameGunOff)->Unit(benchmark::kMicrosecond);

void BM_RunningLevelFrameGunUpgraded(benchmark::State& state) {
    RunGunFrames(state, GunSetup::Upgraded);
}
BENCHMARK(BM_RunningLevelFrameGunUpgraded)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
