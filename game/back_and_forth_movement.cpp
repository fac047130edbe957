/*
 * Shuttles an object between two ends that Start fixes from its first position, with Update taking
 * one step per frame and counting down the pause at each end.
 */
#include "game/back_and_forth_movement.h"

#include "platform/core/time.h"
#include "platform/reflect/reflect.h"
#include "platform/scene/transform.h"

namespace Tovrin::Game {

using engine::Vector3;

CLOCKRUN_DEFINE_OBJECT(BackAndForthMovement)

void BackAndForthMovement::Reflect(engine::TypeBuilder<BackAndForthMovement>& t) {
    t.Field("moveSpeed", &BackAndForthMovement::moveSpeed)
        .Field("xOffSet", &BackAndForthMovement::xOffSet)
        .Field("zOffSet", &BackAndForthMovement::zOffSet)
        .Field("waitTime", &BackAndForthMovement::waitTime)
        .Field("movingToEnd", &BackAndForthMovement::movingToEnd)
        .Field("waitTimer", &BackAndForthMovement::waitTimer);
}

void BackAndForthMovement::Start() {
    startPosition = transform().position();
    endPosition = startPosition + Vector3{xOffSet, 0, zOffSet};
}

void BackAndForthMovement::Update() {
    const float dt = engine::Time::deltaTime();
    // The frame that uses up the wait still returns here, so movement resumes on the next frame
    // and leftover time is dropped.
    if (waitTimer > 0) {
        waitTimer -= dt;
        return;
    }
    const Vector3 goal = movingToEnd ? endPosition : startPosition;
    const Vector3 p = Vector3::MoveTowards(transform().position(), goal, moveSpeed * dt);
    transform().SetPosition(p);
    // With both offsets at 0 the ends coincide, so this holds at once and only the direction and
    // timer change.
    if (Vector3::Distance(p, goal) < kArrivalDistance) {
        movingToEnd = !movingToEnd;
        waitTimer = waitTime;
    }
}

}  // namespace Tovrin::Game
