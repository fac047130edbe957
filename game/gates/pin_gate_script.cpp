/*
 * Sends the inherited door level in one LevelUpPinEvent on the first pass, then removes the gate.
 */
#include "game/gates/pin_gate_script.h"

#include "framework/core/event_bus.h"
#include "framework/core/game_events.h"
#include "platform/physics/collider.h"
#include "platform/reflect/reflect.h"
#include "platform/runtime/engine.h"
#include "platform/scene/game_object.h"

namespace Tovrin::Game {

CLOCKRUN_DEFINE_OBJECT(PinGateScript)

void PinGateScript::Awake() {
    _animator = GetComponentInChildren<engine::Animator>();
}

void PinGateScript::Interact() {
    if (!Pass()) return;
    Karrow::Common::EventBus<LevelUpPinEvent>::Emit(this, {DoorLevel()});
    // Destroy takes effect only at the end of the frame, so the collider is switched off
    // separately.
    if (auto* collider = GetComponent<engine::Collider>()) collider->SetEnabled(false);
    engine::Destroy(&gameObject());
}

}  // namespace Tovrin::Game
