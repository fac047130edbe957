#include "platform/scene/behaviour.h"

#include "platform/reflect/reflect.h"
#include "platform/runtime/engine.h"

namespace engine {

CLOCKRUN_DEFINE_OBJECT(Behaviour)

RoutineId Behaviour::StartRoutine(Routine routine) {
    return Engine::Get().scheduler().StartRoutine(*this, std::move(routine));
}
void Behaviour::StopRoutine(RoutineId id) {
    Engine::Get().scheduler().StopRoutine(id);
}
void Behaviour::StopAllRoutines() {
    if (Engine* e = Engine::TryGet()) e->scheduler().StopAllRoutines(*this);
}
bool Behaviour::IsRoutineRunning(RoutineId id) const {
    return Engine::Get().scheduler().IsRoutineRunning(id);
}

void Behaviour::Invoke(const std::string& method, float delay) {
    Engine::Get().scheduler().Invoke(*this, method, delay, -1);
}
void Behaviour::InvokeRepeating(const std::string& method, float delay, float rate) {
    Engine::Get().scheduler().Invoke(*this, method, delay, rate);
}
void Behaviour::CancelInvoke() {
    if (Engine* e = Engine::TryGet()) e->scheduler().CancelInvoke(*this, nullptr);
}
void Behaviour::CancelInvoke(const std::string& method) {
    Engine::Get().scheduler().CancelInvoke(*this, &method);
}
bool Behaviour::IsInvoking(const std::string& method) const {
    return Engine::Get().scheduler().IsInvoking(*this, method);
}

}  // namespace engine
