// Whole frames of the sandbox scene in a 540x960 window: the engine's frame, building the render
// frame and the UI, drawing with Mesa's software rasteriser and presenting. Draw calls and drawn
// objects per frame are reported as counters. Needs a display:
//   LIBGL_ALWAYS_SOFTWARE=1 xvfb-run -a -s "-screen 0 1280x1024x24" bench_presenter_sandbox
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "app/app.h"
#include "platform/core/log.h"
#include "platform/runtime/engine.h"
#include "platform/runtime/scene_manager.h"

#if CLOCKRUN_HAS_PRESENTER
#include "platform/sdl/presenter_system.h"
#include "source_paths.h"

namespace {

// Argument: the window's multisampling (4 as the game opens it, 0 off).
void BM_SandboxFrame(benchmark::State& state) {
    engine::Log::SetConsole(false);
    if (!std::getenv("DISPLAY")) {
        state.SkipWithError("needs a display: run it under xvfb-run");
        return;
    }
    engine::sdl::PresenterConfig config;
    config.hidden = true;
    config.vsync = false;
    config.samples = static_cast<int>(state.range(0));
    config.dataDir = CLOCKRUN_SOURCE_DATA_DIR;
    auto presenter = std::make_unique<engine::sdl::Presenter>();
    std::string error;
    if (!presenter->Open(config, &error)) {
        state.SkipWithError(("no window: " + error).c_str());
        return;
    }
    app::RegisterAllTypes();
    engine::Engine e;
    e.scenes().LoadSceneImmediate("scenes/Sandbox.scene.json");
    engine::sdl::PresenterSystemOptions options;
    options.audio = false;
    auto& system = e.AddSystem(std::make_unique<engine::sdl::PresenterSystem>(std::move(presenter), options));
    e.RunFrames(10);  // shader compiles and texture uploads

    for (auto _ : state) e.Frame();

    const engine::FrameStats stats = system.presenter().LastStats();
    state.counters["draw_calls"] = stats.drawCalls;
    state.counters["drawn_objects"] = stats.objectCount;
    state.counters["fps"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_SandboxFrame)->Arg(4)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3);

}  // namespace
#endif

BENCHMARK_MAIN();
