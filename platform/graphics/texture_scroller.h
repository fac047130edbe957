#pragma once
// Scrolls a renderer's textures every frame (a conveyor belt, flowing water, a moving track): the
// base map's offset, and optionally the emission map's, moves by `speed` UV units per second. It
// writes the renderer's own material copy, so other objects sharing the material stay still.
#include "platform/math/math.h"
#include "platform/scene/component.h"

namespace engine {

class TextureScroller final : public Component {
    CLOCKRUN_OBJECT(TextureScroller, Component)
public:
    Vector2 speed{0, -1};
    bool scrollEmission = false;
    // Keeps scrolling while the game's time scale is 0 (a menu backdrop).
    bool unscaledTime = false;

    static void Reflect(TypeBuilder<TextureScroller>& t);

protected:
    void Update() override;
};

}  // namespace engine
