/*
 * Registers the fields of the light and the fog for reflection and fills a LightData from a
 * light's settings. The direction is not a stored field: it is read from the object's transform on
 * each call, so turning the object turns the light.
 */
#include "platform/graphics/light.h"

#include "platform/reflect/reflect.h"
#include "platform/scene/transform.h"

namespace engine {

CLOCKRUN_DEFINE_OBJECT(Light)
CLOCKRUN_DEFINE_OBJECT(Fog)

void Light::Reflect(TypeBuilder<Light>& t) {
    t.Field("color", &Light::color)
        .Field("intensity", &Light::intensity)
        .Field("ambientColor", &Light::ambientColor)
        .Field("shadowStrength", &Light::shadowStrength)
        .Field("shadowDistance", &Light::shadowDistance)
        .Field("exposure", &Light::exposure);
}

void Fog::Reflect(TypeBuilder<Fog>& t) {
    t.Field("color", &Fog::color)
        .Field("startDistance", &Fog::startDistance)
        .Field("endDistance", &Fog::endDistance);
}

LightData Light::ToData() const {
    // The settings go across as they are; nothing is clamped here.
    LightData d;
    d.direction = transform().forward();
    d.color = color;
    d.intensity = intensity;
    d.ambient = ambientColor;
    d.shadowStrength = shadowStrength;
    d.shadowDistance = shadowDistance;
    d.exposure = exposure;
    return d;
}

}  // namespace engine
