#include "game/input/single_pointer_input_handler.h"

#include "platform/reflect/reflect.h"
#include "platform/ui/event_system.h"

namespace Tovrin::Common::Input {

CLOCKRUN_DEFINE_OBJECT(SinglePointerInputHandler)

void SinglePointerInputHandler::OnPointerDown(engine::PointerEventData& eventData) {
    if (Input()) return;
    _pointerId = eventData.pointerId;
    OnSinglePointerDown(eventData);
}

void SinglePointerInputHandler::OnDrag(engine::PointerEventData& eventData) {
    if (eventData.pointerId != _pointerId) return;
    OnSinglePointerDrag(eventData);
}

void SinglePointerInputHandler::OnPointerUp(engine::PointerEventData& eventData) {
    if (eventData.pointerId != _pointerId) return;
    _pointerId = NullPointerID;
    OnSinglePointerUp(eventData);
}

void SinglePointerInputHandler::OnDisable() {
    if (!Input()) return;
    // The real release will go to a disabled component, so end the press here with a blank event
    // (both positions zero) for the held pointer.
    engine::PointerEventData release(engine::EventSystem::current());
    release.pointerId = _pointerId;
    OnPointerUp(release);
}

}  // namespace Tovrin::Common::Input
