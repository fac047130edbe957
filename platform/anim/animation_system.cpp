/*
 * Advances every listed animator once per Animate call, each under its own Guard and with scaled
 * or unscaled time as that animator asks.
 */
#include "platform/anim/animation_system.h"

#include "platform/anim/animator.h"
#include "platform/core/fault_guard.h"
#include "platform/core/time.h"
#include "platform/runtime/engine.h"

namespace engine {

AnimationSystem& AnimationSystem::Install() {
    Engine& engine = Engine::Get();
    if (auto* existing = engine.GetSystem<AnimationSystem>()) return *existing;
    return engine.AddSystem(std::make_unique<AnimationSystem>());
}

// Null without an engine or before Install, so a caller that is shutting down creates nothing.
AnimationSystem* AnimationSystem::Find() {
    Engine* engine = Engine::TryGet();
    return engine ? engine->GetSystem<AnimationSystem>() : nullptr;
}

void AnimationSystem::Animate() {
    list_.ForEach([](Animator& a) {
        Guard(&a, "Animator update",
              [&] { a.Advance(a.useUnscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime()); });
    });
}

}  // namespace engine
