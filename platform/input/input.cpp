/*
 * A stateless front for the current input system: each query looks the system up again and
 * translates its answer. When there is none, queries return false, zero or empty values, so game
 * code can poll without checking first.
 */
#include "platform/input/input.h"

#include "platform/input/input_system.h"

namespace engine {
namespace {

// Without an input system nothing has been pressed.
const InputSystem* Current() {
    return InputSystem::Current();
}

}  // namespace

bool Input::GetMouseButtonDown(int button) {
    const InputSystem* s = Current();
    // Other button numbers answer false before the system is consulted.
    return button == 0 && s && s->primaryDown();
}

bool Input::GetMouseButton(int button) {
    const InputSystem* s = Current();
    return button == 0 && s && s->primaryHeld();
}

bool Input::GetMouseButtonUp(int button) {
    const InputSystem* s = Current();
    return button == 0 && s && s->primaryUp();
}

Vector2 Input::mousePosition() {
    const InputSystem* s = Current();
    return s ? s->primaryPosition() : Vector2{};
}

bool Input::GetKeyDown(KeyCode key) {
    const InputSystem* s = Current();
    return s && s->KeyDown(key);
}

bool Input::GetKey(KeyCode key) {
    const InputSystem* s = Current();
    return s && s->KeyHeld(key);
}

bool Input::GetKeyUp(KeyCode key) {
    const InputSystem* s = Current();
    return s && s->KeyUp(key);
}

bool Input::anyKeyDown() {
    const InputSystem* s = Current();
    // A press of the primary pointer counts as a key here too.
    return s && (s->anyKeyDown() || s->primaryDown());
}

const std::string& Input::inputString() {
    // Static because the function returns a reference, which must outlive the call.
    static const std::string none;
    const InputSystem* s = Current();
    return s ? s->typedText() : none;
}

int Input::touchCount() {
    const InputSystem* s = Current();
    return s ? static_cast<int>(s->touches().size()) : 0;
}

Touch Input::GetTouch(int index) {
    const InputSystem* s = Current();
    // An index out of range gives a default Touch, whose phase is Began and finger id 0. It looks
    // like a real touch, so check touchCount first.
    if (!s || index < 0 || index >= static_cast<int>(s->touches().size())) return {};
    return s->touches()[static_cast<size_t>(index)];
}

}  // namespace engine
