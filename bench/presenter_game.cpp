// Whole frames of the game scene in a 540x960 window while the autoplayer runs the first level:
// the engine's frame, building the render frame and the UI, drawing with Mesa's software rasteriser
// and presenting. Reports frames per second, the presenter's submission (render_ms: building and
// submitting the frame), the swap (present_ms: mostly waiting for the rasteriser's threads to
// finish the frame) and the rest of the frame on the main thread (main_ms: the engine's update and
// the render frame's build); the CPU column is the main thread's. The plain/0 run has the scene's
// look and motion taken away (the props beside the track, the figure's animator, particles, the
// progress bar and the UI's motion), so the two runs side by side show what they cost. Needs a display:
//   LIBGL_ALWAYS_SOFTWARE=1 xvfb-run -a -s "-screen 0 1280x1024x24" bench_presenter_game
// Pinned to a few cores (taskset -c 0-3) it shows a small machine. With LP_NUM_THREADS=0 the
// rasteriser works on the main thread, so pinned to one core the frame time is the frame's whole CPU
// cost, which a busy machine disturbs far less than a frame spread over threads.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>

#include "app/app.h"
#include "framework/core/module_registry.h"
#include "game/feel/level_progress_bar.h"
#include "platform/anim/animator.h"
#include "platform/core/log.h"
#include "platform/core/static_reset.h"
#include "platform/graphics/particle_system.h"
#include "platform/input/screen.h"
#include "platform/runtime/engine.h"
#include "platform/runtime/scene_manager.h"
#include "platform/scene/transform.h"
#include "platform/settings/settings_store.h"
#include "platform/ui/ui_motion.h"

#if CLOCKRUN_HAS_PRESENTER
#include "platform/sdl/presenter_system.h"
#include "source_paths.h"
#include "tools/autoplay/autoplayer.h"

namespace {

template <typename T>
void DisableAll(const engine::Engine& e) {
    for (T* component : e.FindObjectsOfType<T>(true)) component->SetEnabled(false);
}

// What the scene looks like without the decoration and motion that only make it feel alive.
void StripLookAndMotion(const engine::Engine& e) {
    for (engine::Transform* t : e.FindObjectsOfType<engine::Transform>(true)) {
        const std::string& name = t->gameObject().name();
        if (name == "Props" || name == "TreeLeft" || name == "TreeRight" || name == "Rock")
            t->gameObject().SetActive(false);
    }
    for (auto* particles : e.FindObjectsOfType<engine::ParticleSystem>(true)) particles->Stop(true, true);
    for (auto* bar : e.FindObjectsOfType<Tovrin::Game::LevelProgressBar>(true))
        bar->gameObject().SetActive(false);
    DisableAll<engine::Animator>(e);
    DisableAll<engine::ParticleSystem>(e);
    DisableAll<engine::UiPulse>(e);
    DisableAll<engine::UiSway>(e);
    DisableAll<engine::UiTick>(e);
    DisableAll<engine::UiPopIn>(e);
    DisableAll<engine::UiFadeOut>(e);
}

void BM_GameFrame(benchmark::State& state) {
    engine::Log::SetConsole(false);
    if (!std::getenv("DISPLAY")) {
        state.SkipWithError("needs a display: run it under xvfb-run");
        return;
    }
    engine::sdl::PresenterConfig config;
    config.hidden = true;
    config.vsync = false;
    config.dataDir = CLOCKRUN_SOURCE_DATA_DIR;
    auto presenter = std::make_unique<engine::sdl::Presenter>();
    std::string error;
    if (!presenter->Open(config, &error)) {
        state.SkipWithError(("no window: " + error).c_str());
        return;
    }
    engine::StaticReset::ResetAll();  // the benchmark may run this function more than once
    engine::Settings::Install(std::make_unique<engine::MemorySettingsStore>());
    app::RegisterAllTypes();
    engine::Screen::SetResolution(540, 960);
    engine::Engine e;
    Tovrin::Karrow::Common::Bootstrapper::Bootstrap();
    tools::autoplay::Autoplayer::Install(e);
    e.scenes().LoadSceneImmediate("scenes/Game.scene.json");
    engine::sdl::PresenterSystemOptions options;
    options.audio = false;
    auto& system = e.AddSystem(std::make_unique<engine::sdl::PresenterSystem>(std::move(presenter), options));
    e.RunFrames(120);  // the start screen, the start tap, shader compiles and texture uploads
    if (state.range(0) == 0) StripLookAndMotion(e);

    double renderMs = 0, presentMs = 0, frameMs = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        e.Frame();
        frameMs +=
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        renderMs += system.presenter().LastStats().renderMs;
        presentMs += system.presenter().LastStats().presentMs;
    }
    const double n = static_cast<double>(state.iterations());
    const engine::FrameStats stats = system.presenter().LastStats();
    state.counters["draw_calls"] = stats.drawCalls;
    state.counters["drawn_objects"] = stats.objectCount;
    state.counters["render_ms"] = renderMs / n;
    state.counters["present_ms"] = presentMs / n;
    state.counters["main_ms"] = (frameMs - renderMs - presentMs) / n;
    state.counters["fps"] = benchmark::Counter(n, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_GameFrame)
    ->ArgName("feel")
    ->Arg(1)
    ->Arg(0)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MinTime(3);

}  // namespace
#endif

BENCHMARK_MAIN();
