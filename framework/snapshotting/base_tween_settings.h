#pragma once
// A designer-set recipe for any tween: start delay, ease (a named one or a drawn curve) and
// speed-based timing. It does not set the duration: the tween keeps the one its creator gave it,
// which speed-based timing reads as units per second.
#include "platform/tween/ease.h"
#include "platform/tween/ease_curve.h"

namespace engine {
template <typename C>
class TypeBuilder;
}

namespace Tovrin::Karrow::Common::Snapshotting {

struct BaseTweenSettings {
    static constexpr const char* kTypeName = "BaseTweenSettings";

    float duration = 0.0f;
    float delay = 0.0f;
    bool speedBased = false;
    bool customCurve = false;
    engine::Ease ease = engine::Ease::Linear;
    engine::EaseCurve curve;  // the ease when customCurve is set

    float Duration() const { return duration; }
    // The same number, read by the tween engine as a speed when speedBased is set.
    float Speed() const { return duration; }
    float TotalDuration() const { return duration + delay; }

    // Works on any tween handle (plain or sequence) and returns it.
    template <typename Handle>
    Handle ApplySettings(const Handle& tween) const {
        Handle result = tween.SetDelay(delay);
        result = customCurve ? result.SetEase(curve) : result.SetEase(ease);
        if (speedBased) result = result.SetSpeedBased(true);
        return result;
    }

    static void Reflect(engine::TypeBuilder<BaseTweenSettings>& t);
};

}  // namespace Tovrin::Karrow::Common::Snapshotting
