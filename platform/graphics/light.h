#pragma once
// The scene's directional light: it shines along its object's forward axis. It also carries the
// scene's ambient colour (the light that reaches surfaces facing away from it), the shadows and
// the exposure of lit colours.
#include "platform/math/math.h"
#include "platform/render/render_frame.h"
#include "platform/scene/component.h"

namespace engine {

class Light final : public Component {
    CLOCKRUN_OBJECT(Light, Component)
public:
    Color color{1, 0.97f, 0.92f, 1};
    float intensity = 1;
    Color ambientColor{0.46f, 0.5f, 0.58f, 1};
    float shadowStrength = 0.55f;
    float shadowDistance = 45;
    float exposure = 1;  // scales lit colours before the highlight roll-off

    LightData ToData() const;

    static void Reflect(TypeBuilder<Light>& t);
};

// Distance fog for the scene: the first enabled one in the loaded scenes applies.
class Fog final : public Component {
    CLOCKRUN_OBJECT(Fog, Component)
public:
    Color color{0.75f, 0.85f, 0.95f, 1};
    float startDistance = 30;
    float endDistance = 120;

    FogData ToData() const { return {true, color, startDistance, endDistance}; }

    static void Reflect(TypeBuilder<Fog>& t);
};

}  // namespace engine
