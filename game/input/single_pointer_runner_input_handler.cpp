/*
 * Relays one finger's press, drag and release to the registered listeners. The base class filters
 * the pointers and calls the three OnSinglePointer methods, which convert positions to inches
 * where needed and go through ForEachListener. The list holds weak references, so entries can go
 * empty and are tested before each call.
 */
#include "game/input/single_pointer_runner_input_handler.h"

#include <algorithm>

#include "platform/input/screen.h"
#include "platform/reflect/reflect.h"

namespace Tovrin::Common::Input {

CLOCKRUN_DEFINE_OBJECT(SinglePointerRunnerInputHandler)

void SinglePointerRunnerInputHandler::AddListener(ISinglePointerRunnerInputListener& listener) {
    // A listener joining while a finger is down has missed the down event, so it gets its start
    // here, before any drag can reach it.
    if (Input()) listener.OnInputStart();
    // Each level's runner joins this long-lived surface; those of levels gone leave here.
    std::erase_if(_listeners, [](const auto& l) { return !l; });
    _listeners.emplace_back(&listener);
}

void SinglePointerRunnerInputHandler::RemoveListener(ISinglePointerRunnerInputListener& listener) {
    if (Input()) listener.OnInputEnd();
    // Removing a listener that is not in the list leaves the list unchanged; erasing at end()
    // would be undefined.
    auto found = std::find(_listeners.begin(), _listeners.end(), &listener);
    if (found != _listeners.end()) _listeners.erase(found);
}

engine::Vector2 SinglePointerRunnerInputHandler::CumulativeDrag(const engine::PointerEventData& eventData) {
    // A finger that moved 320 dots right on a 160 dpi screen gives x = 2 inches, so the same
    // finger movement steers equally on dense and coarse screens.
    return (eventData.position - eventData.pressPosition) / engine::Screen::dpi();
}

template <typename Call>
void SinglePointerRunnerInputHandler::ForEachListener(Call&& call) const {
    // Iterating _listeners itself would break when a callback adds or removes an entry, since that
    // can invalidate the vector's iterators.
    const auto listeners = _listeners;
    for (auto it = listeners.rbegin(); it != listeners.rend(); ++it) {
        ISinglePointerRunnerInputListener* listener = it->Get();
        // Skips destroyed listeners and those removed by an earlier listener of this walk.
        if (listener && std::find(_listeners.begin(), _listeners.end(), listener) != _listeners.end())
            call(*listener);
    }
}

void SinglePointerRunnerInputHandler::OnSinglePointerDown(const engine::PointerEventData&) {
    ForEachListener([](ISinglePointerRunnerInputListener& l) { l.OnInputStart(); });
}

void SinglePointerRunnerInputHandler::OnSinglePointerDrag(const engine::PointerEventData& eventData) {
    const engine::Vector2 drag = CumulativeDrag(eventData);
    ForEachListener([&](ISinglePointerRunnerInputListener& l) { l.OnDrag(drag); });
}

void SinglePointerRunnerInputHandler::OnSinglePointerUp(const engine::PointerEventData& eventData) {
    const engine::Vector2 drag = CumulativeDrag(eventData);
    ForEachListener([&](ISinglePointerRunnerInputListener& l) {
        // The release position may differ from the last drag event's, so it is delivered as a
        // final drag while the listener still counts the press as running.
        l.OnDrag(drag);
        l.OnInputEnd();
    });
}

}  // namespace Tovrin::Common::Input
