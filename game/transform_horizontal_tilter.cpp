/*
 * Derives a heading from the change in position since _pos and eases the object's rotation towards
 * it. Awake sets the first _pos, and each Update that isn't held moves it on. The two tilt fields
 * decide whether a straight frame holds the lean or starts its return to zero.
 */
#include "game/transform_horizontal_tilter.h"

#include "platform/core/time.h"
#include "platform/reflect/reflect.h"
#include "platform/scene/transform.h"

namespace Tovrin::Game {

using engine::Vector3;

CLOCKRUN_DEFINE_OBJECT(TransformHorizontalTilter)

void TransformHorizontalTilter::Reflect(engine::TypeBuilder<TransformHorizontalTilter>& t) {
    t.Field("minTilt", &TransformHorizontalTilter::minTilt)
        .Field("maxTilt", &TransformHorizontalTilter::maxTilt)
        .Field("angularLerpSpeed", &TransformHorizontalTilter::angularLerpSpeed)
        .Field("minTiltDuration", &TransformHorizontalTilter::minTiltDuration);
}

void TransformHorizontalTilter::Awake() {
    _pos = transform().position();
}

void TransformHorizontalTilter::Update() {
    const Vector3 p = transform().position();
    const Vector3 moved = p - _pos;
    // A move shorter than 0.01 counts as straight ahead, since so small a step gives no usable
    // direction.
    const Vector3 heading = moved.Magnitude() < 0.01f ? Vector3::Forward() : moved.Normalized();
    const float h = Vector3::SignedAngle(Vector3::Forward(), heading, Vector3::Up());
    const float now = engine::Time::time();

    float target = 0;
    if (engine::Mathf::Abs(h) < minTilt) {
        // A tilt holds for minTiltDuration: a straight frame then changes nothing, not even _pos, so
        // the next frame measures its move from the older position.
        if (now - _lastTiltedTime <= minTiltDuration) return;
        _tilted = false;
    } else {
        if (!_tilted) {
            _tilted = true;
            // Set only when a tilt begins, so the hold runs from its start and not from its latest
            // tilted frame.
            _lastTiltedTime = now;
        }
        target = engine::Mathf::Clamp(h, -maxTilt, maxTilt);
    }
    _pos = p;
    // From 0 towards 30 at speed 4, a frame of 0.02 s covers 0.08 of the gap, or 2.4 degrees; the
    // clamp keeps a long frame from overshooting.
    _angle += (target - _angle) * engine::Mathf::Clamp01(angularLerpSpeed * engine::Time::deltaTime());
    transform().SetRotation(engine::Quaternion::AngleAxis(_angle, Vector3::Up()));
}

}  // namespace Tovrin::Game
