#pragma once
// Starting and stopping timed routines on a chosen host: any behaviour, the run-wide surrogate
// or the active scene's surrogate.
#include "platform/scene/behaviour.h"
#include "platform/scene/routine.h"

namespace Tovrin::Karrow::Common::Extensions {

inline engine::RoutineId StartCoroutineIn(engine::Routine routine, engine::Behaviour& host) {
    return host.StartRoutine(std::move(routine));
}
inline void StopCoroutineIn(engine::RoutineId routine, engine::Behaviour& host) {
    host.StopRoutine(routine);
}

engine::RoutineId StartCoroutineInGlobalSurrogate(engine::Routine routine);
void StopCoroutineInGlobalSurrogate(engine::RoutineId routine);
engine::RoutineId StartCoroutineInSceneSurrogate(engine::Routine routine);
void StopCoroutineInSceneSurrogate(engine::RoutineId routine);

}  // namespace Tovrin::Karrow::Common::Extensions
