/*
 * Records in a routine's promise what it waits for at each co_await. The await_suspend variants
 * set the kind of wait and, where needed, a deadline, a predicate or a child id; the coroutine
 * then stays suspended until it is resumed from outside.
 */
#include "platform/scene/routine.h"

#include "platform/core/time.h"
#include "platform/scene/scene_host.h"
#include "platform/scene/scheduler.h"

namespace engine::detail {

Routine RoutinePromise::get_return_object() { return Routine(Routine::Handle::from_promise(*this)); }

template <>
void RoutinePromise::Awaiter<NextFrame>::await_suspend(std::coroutine_handle<>) noexcept {
    promise->wait.kind = RoutineWait::Kind::NextFrame;
}
template <>
void RoutinePromise::Awaiter<WaitForSeconds>::await_suspend(std::coroutine_handle<>) noexcept {
    promise->wait.kind = RoutineWait::Kind::Seconds;
    // The deadline is fixed at the moment of suspension: waiting 0.5 seconds at time 10 gives
    // 10.5. The realtime variant below does the same on the unscaled clock.
    promise->wait.resumeAt = Time::timeAsDouble() + what.seconds;
}
template <>
void RoutinePromise::Awaiter<WaitForSecondsRealtime>::await_suspend(std::coroutine_handle<>) noexcept {
    promise->wait.kind = RoutineWait::Kind::Realtime;
    promise->wait.resumeAt = Time::State().realtimeSinceStartup + what.seconds;
}
template <>
void RoutinePromise::Awaiter<WaitForFixedUpdate>::await_suspend(std::coroutine_handle<>) noexcept {
    promise->wait.kind = RoutineWait::Kind::FixedUpdate;
}
template <>
void RoutinePromise::Awaiter<WaitUntil>::await_suspend(std::coroutine_handle<>) noexcept {
    promise->wait.kind = RoutineWait::Kind::Until;
    promise->wait.predicate = std::move(what.predicate);
}
template <>
void RoutinePromise::Awaiter<WaitWhile>::await_suspend(std::coroutine_handle<>) noexcept {
    promise->wait.kind = RoutineWait::Kind::While;
    promise->wait.predicate = std::move(what.predicate);
}

RoutinePromise::NestedAwaiter RoutinePromise::await_transform(Routine&& nested) {
    return NestedAwaiter{this, std::move(nested)};
}

bool RoutinePromise::NestedAwaiter::await_suspend(std::coroutine_handle<>) {
    RoutineId child;
    // Returning false from await_suspend resumes the waiting routine at once, so no wait is
    // recorded for a child that finished during its start.
    if (!SceneHost::Current().scheduler().StartNested(std::move(nested), child)) return false;  // already done: go on
    promise->wait.kind = RoutineWait::Kind::Child;
    promise->wait.child = child.value;
    return true;
}

}  // namespace engine::detail
