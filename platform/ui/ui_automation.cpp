/*
 * Drives the UI with made-up pointer input, so clicks and drags take the same route as injected
 * events rather than calling handlers directly. Objects are found by path, turned into a screen
 * point and pressed there; the later events of a gesture are spread over following frames.
 */
#include "platform/ui/ui_automation.h"

#include <algorithm>
#include <string>

#include "platform/core/log.h"
#include "platform/input/input_injector.h"
#include "platform/runtime/engine.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_geometry.h"

namespace engine {

// "Canvas/Menu/Play" looks for "Menu/Play" under a root named "Canvas". Roots may share a name, so
// a missing or inactive child moves the search on to the next root.
GameObject* UiAutomation::Find(std::string_view path) {
    const size_t slash = path.find('/');
    const std::string_view rootName = path.substr(0, slash);
    for (GameObject* root : Engine::Get().AllRoots()) {
        if (root->name() != rootName || !root->activeInHierarchy()) continue;
        if (slash == std::string_view::npos) return root;
        Transform* found = root->transform().Find(path.substr(slash + 1));
        if (found && found->gameObject().activeInHierarchy()) return &found->gameObject();
    }
    return nullptr;
}

bool UiAutomation::Click(GameObject& object, int pointerId) {
    if (!object.activeInHierarchy()) {
        Log::Warning("UiAutomation: cannot click \"" + object.name() + "\": it is inactive");
        return false;
    }
    const Rect rect = FrameOf(object).screenRect;
    if (rect.width <= 0 || rect.height <= 0) {
        Log::Warning("UiAutomation: cannot click \"" + object.name() + "\": it has no area on the screen");
        return false;
    }
    Tap(rect.center(), pointerId);
    // True means the tap was injected at the centre, not that this object received it; another
    // object may lie on top.
    return true;
}

bool UiAutomation::Click(std::string_view path, int pointerId) {
    GameObject* object = Find(path);
    if (!object) {
        Log::Warning("UiAutomation: no active object at \"" + std::string(path) + "\"");
        return false;
    }
    return Click(*object, pointerId);
}

void UiAutomation::Tap(Vector2 screenPosition, int pointerId) {
    InputInjector::Inject(InputEvent::Pointer(InputEvent::Kind::PointerDown, pointerId, screenPosition));
    InputInjector::Inject(InputEvent::Pointer(InputEvent::Kind::PointerUp, pointerId, screenPosition), 1);
}

void UiAutomation::Drag(Vector2 from, Vector2 to, int frames, int pointerId) {
    // At least one step, so the division below is never by zero and the pointer always reaches the
    // end point.
    frames = std::max(1, frames);
    InputInjector::Inject(InputEvent::Pointer(InputEvent::Kind::PointerDown, pointerId, from));
    for (int i = 1; i <= frames; ++i) {
        // From x 0 to 100 in 4 frames, the moves land on 25, 50, 75 and 100.
        const Vector2 at =
            Vector2::LerpUnclamped(from, to, static_cast<float>(i) / static_cast<float>(frames));
        InputInjector::Inject(InputEvent::Pointer(InputEvent::Kind::PointerMove, pointerId, at), i);
    }
    // Shares the last move's frame but is injected after it.
    InputInjector::Inject(InputEvent::Pointer(InputEvent::Kind::PointerUp, pointerId, to), frames);
}

}  // namespace engine
