#pragma once
// Turns SDL events into presenter events: window points become drawable pixels, touch fingers get
// small stable pointer ids, the mouse events SDL fakes from touches are dropped (the fingers are
// already reported), and keys map onto the presenter's own Key names.
#include <cstdint>
#include <optional>
#include <vector>

#include <SDL.h>

#include "platform/sdl/presenter_events.h"

namespace engine::sdl {

Key ToKey(SDL_Keycode key);

class EventTranslator {
public:
    // The window's size in points and its drawable size in pixels.
    void SetSizes(Vector2 windowPoints, Vector2 drawablePixels);
    void Translate(const SDL_Event& event, std::vector<PresenterEvent>& out);

private:
    Vector2 ToPixels(float x, float y) const { return {x * scale_.x, y * scale_.y}; }
    int FingerPointer(SDL_FingerID finger, bool claim);

    Vector2 scale_{1, 1};
    Vector2 drawable_{0, 0};
    std::vector<std::optional<SDL_FingerID>> fingers_;  // index is the pointer id
};

}  // namespace engine::sdl
