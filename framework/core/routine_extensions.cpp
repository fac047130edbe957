/*
 * Binds the generic start and stop helpers to the two surrogate hosts, looking up the host's
 * instance on each call.
 */
#include "framework/core/routine_extensions.h"

#include "framework/core/behaviour_surrogates.h"

namespace Tovrin::Karrow::Common::Extensions {

engine::RoutineId StartCoroutineInGlobalSurrogate(engine::Routine routine) {
    return StartCoroutineIn(std::move(routine), GlobalMonoBehaviourSurrogate::Instance());
}
// A routine id goes back to the kind of host that started it, so pair this with
// StartCoroutineInGlobalSurrogate, not the scene variant.
void StopCoroutineInGlobalSurrogate(engine::RoutineId routine) {
    StopCoroutineIn(routine, GlobalMonoBehaviourSurrogate::Instance());
}
engine::RoutineId StartCoroutineInSceneSurrogate(engine::Routine routine) {
    return StartCoroutineIn(std::move(routine), SceneMonoBehaviourSurrogate::Instance());
}
void StopCoroutineInSceneSurrogate(engine::RoutineId routine) {
    StopCoroutineIn(routine, SceneMonoBehaviourSurrogate::Instance());
}

}  // namespace Tovrin::Karrow::Common::Extensions
