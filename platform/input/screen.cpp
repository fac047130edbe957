/*
 * Keeps one process-wide screen size and density, which setters sanitize on the way in and getters
 * read directly.
 */
#include "platform/input/screen.h"

#include "platform/core/log.h"
#include "platform/core/static_reset.h"

namespace engine {
namespace {

struct ScreenState {
    int width = Screen::kDefaultWidth;
    int height = Screen::kDefaultHeight;
    float dpi = Screen::kFallbackDpi;
};

ScreenState& State() {
    static ScreenState state;
    // Static, so the reset to defaults is registered once, on first access.
    static StaticResetRegistration reset{[] { State() = {}; }};
    return state;
}

}  // namespace

int Screen::width() {
    return State().width;
}
int Screen::height() {
    return State().height;
}
float Screen::dpi() {
    return State().dpi > 0 ? State().dpi : kFallbackDpi;
}
float Screen::reportedDpi() {
    return State().dpi;
}

void Screen::Set(int width, int height, float dpi) {
    SetResolution(width, height);
    SetDpi(dpi);
}

void Screen::SetResolution(int width, int height) {
    // At least one pixel, so dividing by a dimension stays defined.
    State().width = width > 0 ? width : 1;
    State().height = height > 0 ? height : 1;
}

void Screen::SetDpi(float dpi) {
    // Warns only when a positive density is lost; further zeros stay quiet. Zero is stored, so
    // reportedDpi gives 0 while dpi gives 160.
    if (dpi <= 0 && State().dpi > 0)
        Log::Warning("The screen reports no dpi; using " + std::to_string(static_cast<int>(kFallbackDpi)));
    State().dpi = dpi > 0 ? dpi : 0;
}

}  // namespace engine
