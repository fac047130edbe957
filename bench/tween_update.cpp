// Cost of the tween update: 2,000 running tweens, one per transform, advanced one frame at a
// time. The per_tween counter is the time of one frame's update divided by the tween count.
#include <benchmark/benchmark.h>

#include "platform/core/log.h"
#include "platform/runtime/engine.h"
#include "platform/runtime/scene_manager.h"
#include "platform/scene/game_object.h"
#include "platform/tween/tweens.h"

namespace {

using namespace engine;

constexpr int kTweens = 2000;
constexpr float kFrame = 1.0f / 60.0f;

struct World {
    World() {
        Log::SetConsole(false);
        engine.scenes().CreateScene("Bench");
    }
    Engine engine;
};

void Report(benchmark::State& state, int tweens) {
    // Seconds per tween update, printed with an SI prefix ("36n" is 36 ns).
    state.counters["per_tween"] = benchmark::Counter(
        tweens, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

// World-space moves on root transforms, looping back and forth so every tween keeps running.
void BM_MoveTweens(benchmark::State& state) {
    World world;
    for (int i = 0; i < kTweens; ++i) {
        Transform& t = GameObject::Create("mover").transform();
        t.SetPosition({static_cast<float>(i), 0, 0});
        Tweens::Move(t, {static_cast<float>(i), 5, 10}, 1.0f + i * 0.001f).SetLoops(-1, LoopType::Yoyo);
    }
    TweenManager& tweens = TweenManager::Get();
    for (auto _ : state) tweens.Update(kFrame, kFrame);
    Report(state, kTweens);
}
BENCHMARK(BM_MoveTweens);

// The game's mix: local moves of children, endless speed-based spins and scale punches.
void BM_MixedTweens(benchmark::State& state) {
    World world;
    Transform& root = GameObject::Create("root").transform();
    for (int i = 0; i < kTweens; ++i) {
        Transform& t = GameObject::Create("child", &root).transform();
        switch (i % 3) {
            case 0:
                Tweens::LocalMove(t, {1, 2, 3}, 2).SetLoops(-1, LoopType::Yoyo);
                break;
            case 1:
                Tweens::LocalRotate(t, {0, 360, 0}, 90, RotateMode::LocalAxisAdd)
                    .SetSpeedBased()
                    .SetEase(Ease::Linear)
                    .SetLoops(-1, LoopType::Incremental);
                break;
            default:
                Tweens::PunchScale(t, {0.3f, 0.3f, 0.3f}, 0.5f, 1, 1).SetLoops(-1);
                break;
        }
    }
    TweenManager& tweens = TweenManager::Get();
    for (auto _ : state) tweens.Update(kFrame, kFrame);
    Report(state, kTweens);
}
BENCHMARK(BM_MixedTweens);

}  // namespace

BENCHMARK_MAIN();
