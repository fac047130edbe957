/*
 * Moves the texture offsets of the renderer on the same object by speed times the frame's time
 * step. It writes to the renderer's own material copy, so other objects sharing the asset stay
 * still.
 */
#include "platform/graphics/texture_scroller.h"

#include <cmath>

#include "platform/core/time.h"
#include "platform/graphics/mesh_renderer.h"
#include "platform/reflect/reflect.h"
#include "platform/scene/game_object.h"

namespace engine {

CLOCKRUN_DEFINE_OBJECT(TextureScroller)

void TextureScroller::Reflect(TypeBuilder<TextureScroller>& t) {
    t.Field("speed", &TextureScroller::speed)
        .Field("scrollEmission", &TextureScroller::scrollEmission)
        .Field("unscaledTime", &TextureScroller::unscaledTime);
}

namespace {

// Offsets repeat every whole UV unit; keeping them in [0, 1) keeps their precision in long runs.
Vector2 Scrolled(Vector2 offset, Vector2 step) {
    // Floor also wraps backwards scrolling: -0.25 becomes 0.75.
    const auto wrap = [](float v) { return v - std::floor(v); };
    return {wrap(offset.x + step.x), wrap(offset.y + step.y)};
}

}  // namespace

void TextureScroller::Update() {
    Renderer* renderer = GetComponent<Renderer>();
    if (!renderer) return;
    const float dt = unscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime();
    // Leaves before material() is called, since that call would give the renderer its own copy
    // even when nothing moves.
    if (dt == 0 || (speed.x == 0 && speed.y == 0)) return;
    Material* material = renderer->material();
    const Vector2 step = speed * dt;
    material->baseMapOffset = Scrolled(material->baseMapOffset, step);
    if (scrollEmission) material->emissionOffset = Scrolled(material->emissionOffset, step);
}

}  // namespace engine
