/*
 * Moves the object forward each frame at a current speed that events switch between zero and
 * moveSpeed. Update has no running flag: standing still is simply a speed of zero. The event bus
 * reaches the component only between OnEnable and OnDisable.
 */
#include "game/move_forward.h"

#include "framework/core/event_bus.h"
#include "platform/core/time.h"
#include "platform/reflect/reflect.h"
#include "platform/scene/transform.h"

namespace Tovrin::Game {

using Karrow::Common::EventBus;
using Karrow::Common::LevelStartEvent;

CLOCKRUN_DEFINE_OBJECT(MoveForward)

void MoveForward::Reflect(engine::TypeBuilder<MoveForward>& t) {
    t.Field("moveSpeed", &MoveForward::moveSpeed);
}

void MoveForward::OnEnable() {
    EventBus<LevelStartEvent>::AddListener({this, &MoveForward::OnLevelStart});
    EventBus<FinishLineCrossedEvent>::AddListener({this, &MoveForward::OnFinishLineCrossedEvent});
}

void MoveForward::OnDisable() {
    // Each removal names the same object and method as its AddListener call; a listener added in
    // OnEnable needs its counterpart here.
    EventBus<LevelStartEvent>::RemoveListener({this, &MoveForward::OnLevelStart});
    EventBus<FinishLineCrossedEvent>::RemoveListener({this, &MoveForward::OnFinishLineCrossedEvent});
}

void MoveForward::Start() {
    _currentSpeed = 0;
}

void MoveForward::OnLevelStart(engine::Object*, const LevelStartEvent&) {
    // moveSpeed is copied at this moment, so changing it during a run has no effect until the next
    // level start.
    _currentSpeed = moveSpeed;
}

void MoveForward::OnFinishLineCrossedEvent(engine::Object*, const FinishLineCrossedEvent&) {
    _currentSpeed = 0;
}

void MoveForward::Update() {
    // At speed 5 a frame of 0.02 s moves 0.1 units, so the distance per second does not depend on
    // the frame rate.
    transform().Translate(engine::Vector3::Forward() * (_currentSpeed * engine::Time::deltaTime()));
}

}  // namespace Tovrin::Game
