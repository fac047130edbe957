/*
 * Turns each call into an InputEvent and hands it to the engine's InputSystem queue through
 * Inject, so polled state stays as it was until a later input step applies the event.
 */
#include "platform/input/input_injector.h"

#include "platform/input/input_system.h"
#include "platform/runtime/engine.h"

namespace engine {

// Install adds the input system on first use, so events can be queued before anything else has
// asked for it.
void InputInjector::Inject(InputEvent event, int framesLater) {
    InputSystem::Install(Engine::Get()).Enqueue(std::move(event), framesLater);
}

void InputInjector::PointerDown(int pointerId, Vector2 screenPosition) {
    Inject(InputEvent::Pointer(InputEvent::Kind::PointerDown, pointerId, screenPosition));
}

void InputInjector::PointerMove(int pointerId, Vector2 screenPosition) {
    Inject(InputEvent::Pointer(InputEvent::Kind::PointerMove, pointerId, screenPosition));
}

void InputInjector::PointerUp(int pointerId, Vector2 screenPosition) {
    Inject(InputEvent::Pointer(InputEvent::Kind::PointerUp, pointerId, screenPosition));
}

// Queued events count: a down at (5, 5) followed at once by this call lifts at (5, 5).
void InputInjector::PointerUp(int pointerId) {
    PointerUp(pointerId, InputSystem::Install(Engine::Get()).LastKnownPosition(pointerId));
}

void InputInjector::KeyDown(KeyCode key) {
    Inject(InputEvent::Key(InputEvent::Kind::KeyDown, key));
}

void InputInjector::KeyUp(KeyCode key) {
    Inject(InputEvent::Key(InputEvent::Kind::KeyUp, key));
}

void InputInjector::Text(std::string_view utf8) {
    Inject(InputEvent::Typed(std::string(utf8)));
}

void InputInjector::SetScreen(int width, int height, float dpi) {
    Inject(InputEvent::ScreenChange(width, height, dpi));
}

}  // namespace engine
