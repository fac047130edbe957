// Headless frame cost: 1,000 objects with an Update component, and 1,000 suspended routines
// resumed once per frame.
#include <benchmark/benchmark.h>

#include "platform/core/log.h"
#include "platform/reflect/reflect.h"
#include "platform/runtime/engine.h"
#include "platform/runtime/scene_manager.h"
#include "platform/scene/behaviour.h"

namespace {

// A minimal per-frame load: one transform rotation, scaled by the frame's delta time. The routine
// benchmark also uses one as the host that its routines run on.
class Spinner : public engine::Behaviour {
    CLOCKRUN_OBJECT_INLINE(Spinner, engine::Behaviour)
public:
    float speed = 90;

protected:
    void Update() override { transform().Rotate({0, speed * engine::Time::deltaTime(), 0}); }
};

// Never finishes: each resume adds one to `n` and suspends until the next frame. `n` is held by
// reference, so it must outlive the last resume.
engine::Routine EveryFrame(int& n) {
    while (true) {
        ++n;
        co_await engine::NextFrame{};
    }
}

void BM_FrameWith1000UpdatingObjects(benchmark::State& state) {
    engine::Log::SetConsole(false);
    engine::Engine e;
    e.scenes().CreateScene("bench");
    for (int i = 0; i < 1000; ++i) engine::GameObject::Create("o").AddComponent<Spinner>();
    // Two frames outside the timed loop keep first-frame work out of the measurement.
    e.RunFrames(2);
    for (auto _ : state) e.Frame();
    // Counts 1000 items per frame, so the reported rate is object updates per second, not frames.
    state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_FrameWith1000UpdatingObjects)->Unit(benchmark::kMicrosecond);

void BM_Resume1000Routines(benchmark::State& state) {
    engine::Log::SetConsole(false);
    engine::Engine e;
    e.scenes().CreateScene("bench");
    // The host's own Update runs in each timed frame too, one call beside the 1000 resumes.
    auto& host = engine::GameObject::Create("host").AddComponent<Spinner>();
    int n = 0;
    for (int i = 0; i < 1000; ++i) host.StartRoutine(EveryFrame(n));
    e.RunFrames(2);
    for (auto _ : state) e.Frame();
    state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_Resume1000Routines)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
