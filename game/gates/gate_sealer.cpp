/*
 * Steps through sealObjects one call at a time: OnHit picks the next object, ThrowRandomly sends
 * it off and destroys it when its jump ends, and a call that finds no object left clears isSealed.
 * UpgradeGate polls that flag on its own calls, so nothing is sent to it. PunchAnim scales from
 * the size Awake stored, and PunchGate is shared with UpgradeGate.
 */
#include "game/gates/gate_sealer.h"

#include "platform/core/random.h"
#include "platform/physics/collider.h"
#include "platform/reflect/reflect.h"
#include "platform/runtime/engine.h"
#include "platform/scene/game_object.h"
#include "platform/tween/tweens.h"

namespace Tovrin::Game {

CLOCKRUN_DEFINE_OBJECT(GateSealer)

void GateSealer::Reflect(engine::TypeBuilder<GateSealer>& t) {
    t.Field("sealObjects", &GateSealer::sealObjects)
        .Field("sealObjectThrowForce", &GateSealer::sealObjectThrowForce)
        .Method("OnHit", &GateSealer::OnHit)
        .Method("PunchAnim", &GateSealer::PunchAnim);
}

void GateSealer::Awake() {
    gateScale = transform().localScale();
}

void GateSealer::OnHit() {
    // An empty list opens on the first hit. The counter stays at the list's size, so later hits
    // end here too.
    if (sealObjectCounter >= static_cast<int>(sealObjects.size())) {
        isSealed = false;
        // Open, the seal stops no more bullets: they go on to the gate behind.
        if (auto* collider = GetComponent<engine::Collider>()) collider->SetEnabled(false);
        return;
    }
    ThrowRandomly(sealObjects[sealObjectCounter].Get());
    ++sealObjectCounter;
}

void GateSealer::ThrowRandomly(engine::GameObject* seal) {
    const float f = sealObjectThrowForce;
    // Drawn in this order, so a seeded run throws the same arcs.
    const float dx = engine::Random::Range(-f, f);
    // With a force of 5, dy falls between 2.5 and 5 and dz between -5 and -1.
    const float dy = engine::Random::Range(f * 0.5f, f);
    const float dz = engine::Random::Range(-f, -1.0f);
    // An empty slot still uses up a hit and its three draws, so it does not shift the random
    // sequence.
    if (!seal) return;
    engine::Ref<engine::GameObject> thrown(seal);
    engine::Tweens::Jump(seal->transform(), transform().position() + engine::Vector3{dx, dy, dz}, kJumpPower,
                         1, kJumpDuration)
        .SetEase(engine::Ease::OutQuad)
        .OnComplete([thrown] {
            if (thrown) engine::Destroy(thrown.Get());
        });
}

void GateSealer::PunchAnim() {
    PunchGate(transform(), gateScale, punchTween);
}

void PunchGate(engine::Transform& gate, const engine::Vector3& baseScale, engine::TweenHandle& punchTween) {
    // Without finishing the running punch, a quick second one would start from a half-punched
    // scale.
    if (punchTween.IsActive()) punchTween.Kill(true);
    punchTween = engine::Tweens::PunchScale(gate, baseScale * 0.2f, 0.1f, 7, 0.4f);
}

}  // namespace Tovrin::Game
