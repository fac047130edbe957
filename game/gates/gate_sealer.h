#pragma once
// The seal in front of an upgrade gate: each hit throws one seal object off (in array order) in a
// random arc; the hit after the last seal is gone opens the gate behind, so k seals open on the
// (k + 1)-th hit. Nothing in code hits it: the level's data wires OnHit() to the seal's bullet
// contact (a HitEventAdapter beside it). Once open, its own collider (if any) stops catching bullets.
#include <vector>

#include "game/track_object_interfaces.h"
#include "platform/math/math.h"
#include "platform/scene/behaviour.h"
#include "platform/tween/tween_handle.h"

namespace Tovrin::Game {

class GateSealer : public engine::Behaviour, public IInteractable {
    CLOCKRUN_OBJECT(GateSealer, engine::Behaviour)
public:
    static constexpr float kJumpPower = 5;
    static constexpr float kJumpDuration = 2;

    std::vector<engine::Ref<engine::GameObject>> sealObjects;
    float sealObjectThrowForce = 5;
    int sealObjectCounter = 0;
    bool isSealed = true;
    engine::TweenHandle punchTween;
    engine::Vector3 gateScale;

    void OnHit();
    // The figure passes through the seal.
    void Interact() override {}
    void ThrowRandomly(engine::GameObject* seal);
    void PunchAnim();

    static void Reflect(engine::TypeBuilder<GateSealer>& t);

protected:
    void Awake() override;
};

// A punch of the local scale by a fifth of `baseScale`, finishing a running one first.
void PunchGate(engine::Transform& gate, const engine::Vector3& baseScale, engine::TweenHandle& punchTween);

}  // namespace Tovrin::Game
