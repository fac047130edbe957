#pragma once
// A shuttling track piece: from where it stands on its first frame to (xOffSet, 0, zOffSet) away
// and back, at moveSpeed, pausing waitTime seconds at each end.
#include "platform/math/math.h"
#include "platform/scene/behaviour.h"

namespace Tovrin::Game {

class BackAndForthMovement : public engine::Behaviour {
    CLOCKRUN_OBJECT(BackAndForthMovement, engine::Behaviour)
public:
    static constexpr float kArrivalDistance = 0.01f;

    float moveSpeed = 5;  // units per second
    float xOffSet = 0;
    float zOffSet = 0;
    float waitTime = 1;             // seconds at each end
    engine::Vector3 startPosition;  // world positions, taken on the first frame
    engine::Vector3 endPosition;
    bool movingToEnd = true;
    float waitTimer = 0;  // seconds left to wait; a designer value delays the first move

    static void Reflect(engine::TypeBuilder<BackAndForthMovement>& t);

protected:
    void Start() override;
    void Update() override;
};

}  // namespace Tovrin::Game
