// What the presenter pays each frame before drawing: building the render frame from a scene of
// 2,000 mesh renderers (a long track with gates and props) and 100 labels; and advancing 200
// animators that each key a child's position and active flag.
#include <benchmark/benchmark.h>

#include "platform/anim/animator.h"
#include "platform/core/log.h"
#include "platform/frame/render_frame_builder.h"
#include "platform/graphics/mesh_renderer.h"
#include "platform/graphics/text_mesh.h"
#include "platform/runtime/engine.h"
#include "platform/runtime/scene_manager.h"

namespace {

// The scene is built once, outside the timed loop: 200 pieces of 10 parts give the 2,000
// renderers. Each pass then rebuilds the same frame object from an unchanged scene.
void BM_BuildFrameWith2000Renderers(benchmark::State& state) {
    engine::Log::SetConsole(false);
    // Declared before the engine, so it is destroyed after it: every renderer holds a pointer to
    // this one material.
    engine::Material shared;
    engine::Engine e;
    e.scenes().CreateScene("bench");
    for (int piece = 0; piece < 200; ++piece) {
        engine::GameObject& root = engine::GameObject::Create("Piece");
        root.transform().SetPosition({0, 0, piece * 10.0f});
        for (int i = 0; i < 10; ++i) {
            auto& r =
                engine::GameObject::Create("Part", &root.transform()).AddComponent<engine::MeshRenderer>();
            r.SetSharedMaterial(&shared);
            r.transform().SetLocalPosition({static_cast<float>(i), 0, 0});
        }
        // Only even pieces get a label, hence 100 labels for 200 pieces.
        if (piece % 2 == 0)
            engine::GameObject::Create("Label", &root.transform()).AddComponent<engine::TextMesh>().text =
                "x2";
    }
    engine::RenderFrame frame;
    for (auto _ : state) {
        engine::RenderFrameBuilder::Build(frame);
        benchmark::DoNotOptimize(frame.meshes.data());
    }
    // Items are renderers, with labels left out; 2000 has to follow the loop bounds above (200 *
    // 10).
    state.SetItemsProcessed(state.iterations() * 2000);
}
BENCHMARK(BM_BuildFrameWith2000Renderers)->Unit(benchmark::kMicrosecond);

// Times whole engine frames, so the per-item figure includes the rest of the frame loop as well as
// the animators.
void BM_Advance200Animators(benchmark::State& state) {
    engine::Log::SetConsole(false);
    // Outlives the engine declared further down, because all 200 animators point at this one
    // controller.
    engine::AnimatorController controller;
    engine::AnimatorState idle;
    idle.name = "Idle";
    idle.clip.loop = true;
    // Curve paths must match the child names created below: "Body" under the target, "Body/Eye"
    // one level deeper. The last key repeats the first, so the loop closes without a jump.
    engine::AnimationCurve bob{"Body", engine::AnimatedProperty::LocalPosition, {}};
    bob.keys = {{0, {0, 0, 0, 1}, engine::KeyValueKind::Vector3},
                {0.5f, {0, 1, 0, 1}, engine::KeyValueKind::Vector3},
                {1, {0, 0, 0, 1}, engine::KeyValueKind::Vector3}};
    engine::AnimationCurve blink{"Body/Eye", engine::AnimatedProperty::Active, {}};
    blink.keys = {{0, {1, 0, 0, 1}, engine::KeyValueKind::Bool},
                  {0.9f, {0, 0, 0, 1}, engine::KeyValueKind::Bool}};
    idle.clip.curves = {bob, blink};
    // The braces copy idle, so its clip has to be complete by this point, and the states must be
    // in place before Resolve runs.
    controller.states = {idle};
    controller.Resolve();
    engine::Engine e;
    e.scenes().CreateScene("bench");
    for (int i = 0; i < 200; ++i) {
        engine::GameObject& o = engine::GameObject::Create("Target");
        engine::GameObject& body = engine::GameObject::Create("Body", &o.transform());
        engine::GameObject::Create("Eye", &body.transform());
        o.AddComponent<engine::Animator>().controller = &controller;
    }
    // Two frames run untimed, which keeps first-frame work out of the measurement.
    e.RunFrames(2);
    for (auto _ : state) e.Frame();
    state.SetItemsProcessed(state.iterations() * 200);
}
BENCHMARK(BM_Advance200Animators)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
