// Whole frames of the game scene in a 540x960 window while the autoplayer runs the first level:
// the engine's frame, building the render frame and the UI, drawing with Mesa's software rasteriser
// and presenting. Reports frames per second and the presenter's share (render_ms: building and
// submitting the frame) beside the rest of the frame (main_ms). Needs a display:
//   LIBGL_ALWAYS_SOFTWARE=1 xvfb-run -a -s "-screen 0 1280x1024x24" bench_presenter_game
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>

#include "app/app.h"
#include "framework/core/module_registry.h"
#include "platform/core/log.h"
#include "platform/core/static_reset.h"
#include "platform/input/screen.h"
#include "platform/runtime/engine.h"
#include "platform/runtime/scene_manager.h"
#include "platform/settings/settings_store.h"

#if CLOCKRUN_HAS_PRESENTER
#include "platform/sdl/presenter_system.h"
#include "source_paths.h"
#include "tools/autoplay/autoplayer.h"

namespace {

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

    double renderMs = 0, frameMs = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        e.Frame();
        frameMs +=
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        renderMs += system.presenter().LastStats().renderMs;
    }
    const double n = static_cast<double>(state.iterations());
    const engine::FrameStats stats = system.presenter().LastStats();
    state.counters["draw_calls"] = stats.drawCalls;
    state.counters["drawn_objects"] = stats.objectCount;
    state.counters["render_ms"] = renderMs / n;
    state.counters["main_ms"] = (frameMs - renderMs) / n;
    state.counters["fps"] = benchmark::Counter(n, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_GameFrame)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3);

}  // namespace
#endif

BENCHMARK_MAIN();
