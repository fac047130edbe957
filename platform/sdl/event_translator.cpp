/*
 * Appends at most one PresenterEvent per SDL event to the caller's vector. Mouse positions arrive
 * in window points and are multiplied by scale_, while finger positions arrive as fractions of the
 * window and are multiplied by drawable_, so both end up in drawable pixels. SetSizes supplies
 * both factors and has to run before Translate, and again whenever the window changes size. The
 * only state Translate itself changes is the finger table: a press claims a slot and a release
 * empties it.
 */
#include "platform/sdl/event_translator.h"

namespace engine::sdl {
namespace {

// Right and middle presses get ids of their own, so they can be told apart from the primary
// pointer; the left button and any extra buttons share kMousePointerId.
int MouseButtonPointer(uint8_t button) {
    switch (button) {
        case SDL_BUTTON_RIGHT:
            return -2;
        case SDL_BUTTON_MIDDLE:
            return -3;
        default:
            return kMousePointerId;
    }
}

}  // namespace

// The range checks rely on consecutive values on both sides: SDLK_c is SDLK_a + 2, so it becomes
// Key::A + 2. Letters, digits and function keys must therefore stay in order inside Key. A key
// with no entry becomes Key::Other and still produces events.
Key ToKey(SDL_Keycode key) {
    if (key >= SDLK_a && key <= SDLK_z) return static_cast<Key>(static_cast<int>(Key::A) + (key - SDLK_a));
    if (key >= SDLK_0 && key <= SDLK_9) return static_cast<Key>(static_cast<int>(Key::Num0) + (key - SDLK_0));
    if (key >= SDLK_F1 && key <= SDLK_F12)
        return static_cast<Key>(static_cast<int>(Key::F1) + (key - SDLK_F1));
    switch (key) {
        case SDLK_SPACE:
            return Key::Space;
        case SDLK_ESCAPE:
            return Key::Escape;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            return Key::Enter;
        case SDLK_BACKSPACE:
            return Key::Backspace;
        case SDLK_DELETE:
            return Key::Delete;
        case SDLK_TAB:
            return Key::Tab;
        case SDLK_LEFT:
            return Key::Left;
        case SDLK_RIGHT:
            return Key::Right;
        case SDLK_UP:
            return Key::Up;
        case SDLK_DOWN:
            return Key::Down;
        case SDLK_HOME:
            return Key::Home;
        case SDLK_END:
            return Key::End;
        default:
            return Key::Other;
    }
}

void EventTranslator::SetSizes(Vector2 windowPoints, Vector2 drawablePixels) {
    drawable_ = drawablePixels;
    // An 800 by 600 point window with a 1600 by 1200 drawable gives a scale of 2, so a click at
    // (100, 50) becomes pixel (200, 100). An axis of zero size keeps a factor of 1 instead of
    // dividing by zero.
    scale_ = {windowPoints.x > 0 ? drawablePixels.x / windowPoints.x : 1.0f,
              windowPoints.y > 0 ? drawablePixels.y / windowPoints.y : 1.0f};
}

// Looks for the finger before claiming a slot, so a repeated press keeps its id. With two fingers
// on 0 and 1, lifting the first frees 0 for the next finger while the other stays 1. Slots are
// emptied but not erased, because erasing would shift the ids of fingers still down.
int EventTranslator::FingerPointer(SDL_FingerID finger, bool claim) {
    for (size_t i = 0; i < fingers_.size(); ++i) {
        if (fingers_[i] == finger) return static_cast<int>(i);
    }
    if (!claim) return -1;
    for (size_t i = 0; i < fingers_.size(); ++i) {
        if (!fingers_[i]) {
            fingers_[i] = finger;
            return static_cast<int>(i);
        }
    }
    fingers_.push_back(finger);
    return static_cast<int>(fingers_.size() - 1);
}

void EventTranslator::Translate(const SDL_Event& event, std::vector<PresenterEvent>& out) {
    switch (event.type) {
        case SDL_QUIT:
            out.push_back(QuitRequested{});
            break;
        case SDL_WINDOWEVENT:
            switch (event.window.event) {
                case SDL_WINDOWEVENT_CLOSE:
                    out.push_back(QuitRequested{});
                    break;
                case SDL_WINDOWEVENT_SIZE_CHANGED:
                    // Reports the stored drawable size, not the size in the event, which is in
                    // window points; SetSizes must already have received the new size.
                    out.push_back(
                        WindowResized{static_cast<int>(drawable_.x), static_cast<int>(drawable_.y)});
                    break;
                case SDL_WINDOWEVENT_FOCUS_LOST:
                    out.push_back(FocusLost{});
                    break;
                case SDL_WINDOWEVENT_FOCUS_GAINED:
                    out.push_back(FocusGained{});
                    break;
                default:
                    break;
            }
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            if (event.button.which == SDL_TOUCH_MOUSEID) break;
            const int pointer = MouseButtonPointer(event.button.button);
            const Vector2 position =
                ToPixels(static_cast<float>(event.button.x), static_cast<float>(event.button.y));
            if (event.type == SDL_MOUSEBUTTONDOWN) {
                out.push_back(PointerDown{pointer, position});
            } else {
                out.push_back(PointerUp{pointer, position});
            }
            break;
        }
        case SDL_MOUSEMOTION:
            if (event.motion.which == SDL_TOUCH_MOUSEID) break;
            out.push_back(PointerMove{kMousePointerId, ToPixels(static_cast<float>(event.motion.x),
                                                                static_cast<float>(event.motion.y))});
            break;
        case SDL_MOUSEWHEEL: {
            if (event.wheel.which == SDL_TOUCH_MOUSEID) break;
            // A flipped wheel reports negated amounts, so a y of -1 becomes 1 and the direction
            // matches an ordinary wheel.
            const float flip = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
            out.push_back(MouseWheel{
                {static_cast<float>(event.wheel.x) * flip, static_cast<float>(event.wheel.y) * flip}});
            break;
        }
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            const int pointer = FingerPointer(event.tfinger.fingerId, event.type == SDL_FINGERDOWN);
            if (pointer < 0) break;  // a finger we never saw go down
            const Vector2 position{event.tfinger.x * drawable_.x, event.tfinger.y * drawable_.y};
            if (event.type == SDL_FINGERDOWN) {
                out.push_back(PointerDown{pointer, position});
            } else if (event.type == SDL_FINGERMOTION) {
                out.push_back(PointerMove{pointer, position});
            } else {
                out.push_back(PointerUp{pointer, position});
                // The slot is released only after PointerUp has taken the id, leaving it free for
                // the next press.
                fingers_[static_cast<size_t>(pointer)].reset();
            }
            break;
        }
        case SDL_KEYDOWN:
            out.push_back(KeyDown{ToKey(event.key.keysym.sym), event.key.repeat != 0});
            break;
        case SDL_KEYUP:
            out.push_back(KeyUp{ToKey(event.key.keysym.sym)});
            break;
        case SDL_TEXTINPUT:
            out.push_back(TextInput{event.text.text});
            break;
        default:
            break;
    }
}

}  // namespace engine::sdl
