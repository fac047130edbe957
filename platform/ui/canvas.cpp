/*
 * Works out how large a canvas is in its own units and how many pixels one unit covers.
 * CanvasScaler derives both from the screen size, and Canvas falls back to raw pixels at scale 1
 * without a usable scaler. Enabled canvases are registered with the event system's layout.
 */
#include "platform/ui/canvas.h"

#include <cmath>

#include "platform/input/screen.h"
#include "platform/reflect/reflect.h"
#include "platform/scene/game_object.h"
#include "platform/ui/event_system.h"

CLOCKRUN_ENUM_NAMES(engine::Canvas::RenderMode, {0, "ScreenSpaceOverlay"})
CLOCKRUN_ENUM_NAMES(engine::CanvasScaler::ScaleMode, {0, "ConstantPixelSize"}, {1, "ScaleWithScreenSize"})

namespace engine {

CLOCKRUN_DEFINE_OBJECT(Canvas)
CLOCKRUN_DEFINE_OBJECT(CanvasScaler)

void Canvas::Reflect(TypeBuilder<Canvas>& t) {
    t.Field("sortingOrder", &Canvas::sortingOrder_)
        .Field("overrideSorting", &Canvas::overrideSorting_)
        .Field("renderMode", &Canvas::renderMode_);
}

float Canvas::scaleFactor() const {
    const CanvasScaler* scaler = GetComponent<CanvasScaler>();
    float s = scaler ? scaler->ScaleFor(Screen::width(), Screen::height()) : 1.0f;
    // Keeps the result positive so that callers can divide by it; size() falls back under the same
    // condition.
    return s > 0 ? s : 1.0f;
}

Vector2 Canvas::size() const {
    if (const CanvasScaler* scaler = GetComponent<CanvasScaler>();
        scaler && scaler->ScaleFor(Screen::width(), Screen::height()) > 0)
        return scaler->CanvasSize(Screen::width(), Screen::height());
    return {static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
}

bool Canvas::isRootCanvas() const {
    for (const Transform* t = transform().parent(); t; t = t->parent())
        if (t->gameObject().GetComponent<Canvas>()) return false;
    return true;
}

Canvas& Canvas::rootCanvas() {
    Canvas* root = this;
    // Doesn't stop at the first canvas found: the last one met on the way up is the outermost.
    for (const Transform* t = transform().parent(); t; t = t->parent())
        if (Canvas* c = t->gameObject().GetComponent<Canvas>()) root = c;
    return *root;
}

void Canvas::OnEnable() {
    EventSystem::Get().layout().AddCanvas(*this);
}

void Canvas::OnDisable() {
    // Unlike OnEnable this goes through current(), which may be null; then there is no layout to
    // leave.
    if (EventSystem* es = EventSystem::current()) es->layout().RemoveCanvas(*this);
}

void CanvasScaler::Reflect(TypeBuilder<CanvasScaler>& t) {
    t.Field("uiScaleMode", &CanvasScaler::uiScaleMode_)
        .Field("referenceResolution", &CanvasScaler::referenceResolution_)
        .Field("matchWidthOrHeight", &CanvasScaler::matchWidthOrHeight_)
        .Field("scaleFactor", &CanvasScaler::scaleFactor_)
        .Field("columnOnWideScreens", &CanvasScaler::columnOnWideScreens_);
}

bool CanvasScaler::InColumn(int screenWidth, int screenHeight) const {
    // Compares aspect ratios by cross-multiplying, which needs both reference sides positive. A
    // 1920x1080 screen with a 1080x1920 reference gives 1920 * 1920 > 1080 * 1080, so it is in a
    // column; an equal aspect is not.
    return columnOnWideScreens_ && uiScaleMode_ == ScaleMode::ScaleWithScreenSize && referenceResolution_.x > 0 &&
           referenceResolution_.y > 0 &&
           static_cast<float>(screenWidth) * referenceResolution_.y >
               static_cast<float>(screenHeight) * referenceResolution_.x;
}

Vector2 CanvasScaler::CanvasSize(int screenWidth, int screenHeight) const {
    // Divides by the scale unchecked, so the caller must first make sure it is positive, as
    // Canvas::size does.
    const float s = ScaleFor(screenWidth, screenHeight);
    const Vector2 screen{static_cast<float>(screenWidth) / s, static_cast<float>(screenHeight) / s};
    if (!InColumn(screenWidth, screenHeight)) return screen;
    // Full height, with the width cut to the reference aspect: 1920x1080 on a 1080x1920 reference
    // has scale 0.5625 and height 1920, hence width 1080 instead of about 3413.
    return {screen.y * referenceResolution_.x / referenceResolution_.y, screen.y};
}

float CanvasScaler::ScaleFor(int screenWidth, int screenHeight) const {
    if (uiScaleMode_ == ScaleMode::ConstantPixelSize) return scaleFactor_;
    if (referenceResolution_.x <= 0 || referenceResolution_.y <= 0) return 1;
    if (InColumn(screenWidth, screenHeight)) return static_cast<float>(screenHeight) / referenceResolution_.y;
    // Blending logarithms makes doubling and halving cancel out. A screen twice the reference
    // width and half its height gives 1 and -1, so a match of 0.5 yields scale 1, where a plain
    // average of 2 and 0.5 would give 1.25.
    const float logWidth = std::log2(static_cast<float>(screenWidth) / referenceResolution_.x);
    const float logHeight = std::log2(static_cast<float>(screenHeight) / referenceResolution_.y);
    return std::exp2(Mathf::Lerp(logWidth, logHeight, Mathf::Clamp01(matchWidthOrHeight_)));
}

}  // namespace engine
