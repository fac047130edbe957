/*
 * Hands a component's timed routines and named calls to the current scene host's scheduler and
 * keeps no state here. Calls that start or cancel work for this component pass *this along, while
 * stopping or querying one routine needs just its id.
 */
#include "platform/scene/behaviour.h"

#include "platform/reflect/reflect.h"
#include "platform/scene/scene_host.h"
#include "platform/scene/scheduler.h"

namespace engine {

CLOCKRUN_DEFINE_OBJECT(Behaviour)

RoutineId Behaviour::StartRoutine(Routine routine) {
    return SceneHost::Current().scheduler().StartRoutine(*this, std::move(routine));
}
void Behaviour::StopRoutine(RoutineId id) {
    SceneHost::Current().scheduler().StopRoutine(id);
}
void Behaviour::StopAllRoutines() {
    // Without a current host this does nothing, so OnHostDeactivated can come through here at any
    // time.
    if (SceneHost* host = SceneHost::TryCurrent()) host->scheduler().StopAllRoutines(*this);
}
bool Behaviour::IsRoutineRunning(RoutineId id) const {
    return SceneHost::Current().scheduler().IsRoutineRunning(id);
}

void Behaviour::Invoke(const std::string& method, float delay) {
    // The -1 fills the place where InvokeRepeating passes its interval.
    SceneHost::Current().scheduler().Invoke(*this, method, delay, -1);
}
void Behaviour::InvokeRepeating(const std::string& method, float delay, float rate) {
    SceneHost::Current().scheduler().Invoke(*this, method, delay, rate);
}
void Behaviour::CancelInvoke() {
    if (SceneHost* host = SceneHost::TryCurrent()) host->scheduler().CancelInvoke(*this, nullptr);
}
void Behaviour::CancelInvoke(const std::string& method) {
    SceneHost::Current().scheduler().CancelInvoke(*this, &method);
}
bool Behaviour::IsInvoking(const std::string& method) const {
    return SceneHost::Current().scheduler().IsInvoking(*this, method);
}

}  // namespace engine
