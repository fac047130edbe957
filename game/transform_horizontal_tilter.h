#pragma once
// Leans the runner's visual into its sideways movement: the heading of the last frame's move,
// measured from world forward about world up, becomes the lean (at most maxTilt degrees), which
// the object follows smoothly. A tilt, once begun, is held for at least minTiltDuration seconds.
#include <limits>

#include "platform/math/math.h"
#include "platform/scene/behaviour.h"

namespace Tovrin::Game {

class TransformHorizontalTilter : public engine::Behaviour {
    CLOCKRUN_OBJECT(TransformHorizontalTilter, engine::Behaviour)
public:
    float minTilt = 0;             // degrees, 0 to 180: the smallest heading that counts as a tilt
    float maxTilt = 30;            // degrees, 0 to 180: the largest lean
    float angularLerpSpeed = 4;    // per second: each frame covers angularLerpSpeed x frame time of the way
    float minTiltDuration = 0.5f;  // seconds

    float Angle() const { return _angle; }
    bool Tilted() const { return _tilted; }

    static void Reflect(engine::TypeBuilder<TransformHorizontalTilter>& t);

protected:
    void Awake() override;
    void Update() override;

private:
    engine::Vector3 _pos;
    float _angle = 0;
    bool _tilted = false;
    float _lastTiltedTime = std::numeric_limits<float>::lowest();
};

}  // namespace Tovrin::Game
