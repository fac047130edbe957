/*
 * Replays a batch of window events in order, passing pointer, key and text events on to the input
 * injector and gathering resize, focus and quit into the signals it returns. Pointer positions are
 * flipped vertically on the way, using a height that a resize in the same batch updates. Keys pass
 * through a translation that yields None for those without a counterpart, and these are dropped.
 */
#include "platform/sdl/window_input.h"

#include "platform/input/input_injector.h"

namespace engine::sdl {
namespace {

// The mouse's left button and fingers; the right and middle buttons mean nothing to the game.
constexpr bool IsGamePointer(int pointerId) {
    return pointerId == kMousePointerId || pointerId >= 0;
}

// One overload per kind of window event.
struct Injection {
    WindowSignals& signals;
    // Refers to the caller's local, so a new height outlives the single event this object is built
    // for.
    float& height;

    // With a height of 960, y = 100 becomes 860; after a resize to 800 the same y becomes 700.
    Vector2 Flip(Vector2 p) const { return {p.x, height - p.y}; }

    void operator()(const PointerDown& e) const {
        if (IsGamePointer(e.pointerId)) InputInjector::PointerDown(e.pointerId, Flip(e.position));
    }
    void operator()(const PointerMove& e) const {
        if (IsGamePointer(e.pointerId)) InputInjector::PointerMove(e.pointerId, Flip(e.position));
    }
    void operator()(const PointerUp& e) const {
        if (IsGamePointer(e.pointerId)) InputInjector::PointerUp(e.pointerId, Flip(e.position));
    }
    // std::visit needs an overload for every kind of event, so the ignored wheel still has one.
    void operator()(const MouseWheel&) const {}
    void operator()(const KeyDown& e) const {
        // Repeats still reach the game: a held backspace keeps deleting in an input field.
        if (const KeyCode code = ToKeyCode(e.key); code != KeyCode::None) InputInjector::KeyDown(code);
    }
    void operator()(const KeyUp& e) const {
        if (const KeyCode code = ToKeyCode(e.key); code != KeyCode::None) InputInjector::KeyUp(code);
    }
    void operator()(const TextInput& e) const {
        if (!e.utf8.empty()) InputInjector::Text(e.utf8);
    }
    void operator()(const WindowResized& e) const {
        height = static_cast<float>(e.height);
        // Later events overwrite earlier ones, so the last size and focus state of a batch stand,
        // while quit stays set once requested.
        signals.resized = Vector2{static_cast<float>(e.width), height};
    }
    void operator()(const FocusLost&) const { signals.focused = false; }
    void operator()(const FocusGained&) const { signals.focused = true; }
    void operator()(const QuitRequested&) const { signals.quit = true; }
};

}  // namespace

KeyCode ToKeyCode(Key key) {
    const int k = static_cast<int>(key);
    // The offset arithmetic needs both enums to list these ranges in the same order without gaps;
    // the same holds for digits and function keys.
    if (key >= Key::A && key <= Key::Z)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + k - static_cast<int>(Key::A));
    if (key >= Key::Num0 && key <= Key::Num9)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + k - static_cast<int>(Key::Num0));
    if (key >= Key::F1 && key <= Key::F12)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + k - static_cast<int>(Key::F1));
    switch (key) {
        case Key::Space:
            return KeyCode::Space;
        case Key::Escape:
            return KeyCode::Escape;
        case Key::Enter:
            return KeyCode::Return;
        case Key::Backspace:
            return KeyCode::Backspace;
        case Key::Delete:
            return KeyCode::Delete;
        case Key::Tab:
            return KeyCode::Tab;
        case Key::Left:
            return KeyCode::LeftArrow;
        case Key::Right:
            return KeyCode::RightArrow;
        case Key::Up:
            return KeyCode::UpArrow;
        case Key::Down:
            return KeyCode::DownArrow;
        case Key::Home:
            return KeyCode::Home;
        case Key::End:
            return KeyCode::End;
        default:
            return KeyCode::None;
    }
}

WindowSignals InjectWindowEvents(const std::vector<PresenterEvent>& events, float drawableHeight) {
    WindowSignals signals;
    float height = drawableHeight;
    // The order matters: pointer events before a resize flip with the old height, those after it
    // with the new one.
    for (const PresenterEvent& event : events) std::visit(Injection{signals, height}, event);
    return signals;
}

}  // namespace engine::sdl
