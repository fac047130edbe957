// UI raycasts over a screen of 200 elements: 20 panels of 10 buttons with a label each, the way a
// menu-heavy screen looks. Measures the raycast alone (layout cached), the layout pass that a
// change to the UI costs before the next raycast, and a whole frame with a finger dragging.
#include <benchmark/benchmark.h>

#include <vector>

#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/input/input_injector.h"
#include "platform/input/screen.h"
#include "platform/runtime/engine.h"
#include "platform/runtime/scene_manager.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/event_system.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_builder.h"

namespace {

using namespace engine;

// 20 panels x (a button image + a label) x 5 = 200 graphics, 100 of them buttons.
void BuildScreen() {
    Screen::Set(1080, 1920, 400);
    GameObject& canvas = ui::CreateCanvas("Canvas");
    for (int p = 0; p < 20; ++p) {
        const float x = 135.0f + 270.0f * static_cast<float>(p % 4);
        const float y = 192.0f + 384.0f * static_cast<float>(p / 4);
        GameObject& panel =
            ui::CreateElement("Panel", canvas.transform(), {0, 0}, {0, 0}, {x, y}, {260, 370});
        for (int b = 0; b < 5; ++b) {
            GameObject& button =
                ui::CreateElement("Button", panel.transform(), {0, 1}, {1, 1},
                                  {0, -10 - 72.0f * static_cast<float>(b)}, {-20, 64}, {0.5f, 1});
            button.AddComponent<Image>();
            button.AddComponent<Button>();
            GameObject& label = ui::CreateStretched("Label", button.transform());
            label.AddComponent<Text>().SetText("Button");
        }
    }
}

std::vector<Vector2> Points(int count) {
    std::vector<Vector2> points;
    for (int i = 0; i < count; ++i)
        points.push_back({Random::Range(0.0f, 1080.0f), Random::Range(0.0f, 1920.0f)});
    return points;
}

void BM_RaycastOver200Elements(benchmark::State& state) {
    Log::SetConsole(false);
    Engine e;
    e.scenes().CreateScene("bench");
    BuildScreen();
    UiLayout& layout = EventSystem::Get().layout();
    layout.Rebuild();
    const std::vector<Vector2> points = Points(1024);
    size_t i = 0;
    for (auto _ : state) benchmark::DoNotOptimize(layout.Raycast(points[i++ & 1023]));
    state.counters["elements"] = static_cast<double>(layout.elements().size());
}
BENCHMARK(BM_RaycastOver200Elements)->Unit(benchmark::kMicrosecond);

void BM_LayoutOf200Elements(benchmark::State& state) {
    Log::SetConsole(false);
    Engine e;
    e.scenes().CreateScene("bench");
    BuildScreen();
    UiLayout& layout = EventSystem::Get().layout();
    for (auto _ : state) {
        layout.Rebuild();
        benchmark::DoNotOptimize(layout.elements().data());
    }
}
BENCHMARK(BM_LayoutOf200Elements)->Unit(benchmark::kMicrosecond);

void BM_FrameWithADraggingFinger(benchmark::State& state) {
    Log::SetConsole(false);
    Engine e;
    e.scenes().CreateScene("bench");
    BuildScreen();
    InputInjector::PointerDown(0, {540, 960});
    e.Frame();
    float x = 540;
    for (auto _ : state) {
        x = x > 1000 ? 100 : x + 7;
        InputInjector::PointerMove(0, {x, 960});
        e.Frame();
    }
}
BENCHMARK(BM_FrameWithADraggingFinger)->Unit(benchmark::kMicrosecond);

// The same frame without input: what the 200 elements cost the frame loop by themselves.
void BM_FrameWithoutInput(benchmark::State& state) {
    Log::SetConsole(false);
    Engine e;
    e.scenes().CreateScene("bench");
    BuildScreen();
    e.Frame();
    for (auto _ : state) e.Frame();
}
BENCHMARK(BM_FrameWithoutInput)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
