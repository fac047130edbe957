#pragma once
// Advances every enabled animator in the frame's animation phase (after Update and the routines,
// before LateUpdate), so LateUpdate code sees this frame's pose. Installed by the first animator
// that is enabled.
#include "platform/runtime/engine_system.h"
#include "platform/scene/component_list.h"

namespace engine {

class Animator;

class AnimationSystem final : public EngineSystem {
public:
    SystemOrder order() const override { return SystemOrder::Animation; }
    static AnimationSystem& Install();
    static AnimationSystem* Find();

    void Animate() override;
    ComponentList<Animator>& list() { return list_; }

private:
    ComponentList<Animator> list_;
};

}  // namespace engine
