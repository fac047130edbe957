/*
 * Sends the inherited door level in one AddNewMinuteEvent on the first pass.
 */
#include "game/gates/minute_gate_script.h"

#include "framework/core/event_bus.h"
#include "framework/core/game_events.h"
#include "platform/reflect/reflect.h"
#include "platform/runtime/engine.h"
#include "platform/scene/game_object.h"

namespace Tovrin::Game {

CLOCKRUN_DEFINE_OBJECT(MinuteGateScript)

void MinuteGateScript::Interact() {
    // Destruction waits for the end of the frame, so a second contact can still get here.
    if (!Pass()) return;
    Karrow::Common::EventBus<AddNewMinuteEvent>::Emit(this, {DoorLevel()});
    engine::Destroy(&gameObject());
}

}  // namespace Tovrin::Game
