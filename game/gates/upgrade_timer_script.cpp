/*
 * Collects the level gates on the first contact, then sinks the frame and destroys it when the
 * tween ends.
 */
#include "game/gates/upgrade_timer_script.h"

#include "game/gates/level_gate_script.h"
#include "platform/reflect/reflect.h"
#include "platform/runtime/engine.h"
#include "platform/scene/game_object.h"
#include "platform/tween/tweens.h"

namespace Tovrin::Game {

CLOCKRUN_DEFINE_OBJECT(UpgradeTimerScript)

void UpgradeTimerScript::Reflect(engine::TypeBuilder<UpgradeTimerScript>& t) {
    t.Field("childGates", &UpgradeTimerScript::childGates);
}

void UpgradeTimerScript::Interact() {
    // The frame is still there during the 0.7 second sink, so a repeated contact has to be turned
    // away.
    if (_passed) return;
    _passed = true;
    for (const auto& gate : childGates)
        if (gate) gate->Collect();
    engine::Ref<engine::GameObject> self(gameObject());
    engine::Tweens::MoveY(transform(), kSinkY, kSinkDuration).OnComplete([self] {
        if (self) engine::Destroy(self.Get());
    });
}

}  // namespace Tovrin::Game
