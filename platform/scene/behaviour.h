#pragma once
// The base of scripted components: a component that hosts timed routines and invokes by name.
#include <string>

#include "platform/scene/component.h"
#include "platform/scene/routine.h"

namespace engine {

class Behaviour : public Component {
    CLOCKRUN_OBJECT(Behaviour, Component)
public:
    // Runs the routine at once up to its first wait; the frame loop resumes it from then on.
    RoutineId StartRoutine(Routine routine);
    void StopRoutine(RoutineId id);
    void StopAllRoutines();
    bool IsRoutineRunning(RoutineId id) const;

    // Calls the reflected method `method` after `delay` scaled seconds (then every `rate` seconds).
    void Invoke(const std::string& method, float delay);
    void InvokeRepeating(const std::string& method, float delay, float rate);
    void CancelInvoke();
    void CancelInvoke(const std::string& method);
    bool IsInvoking(const std::string& method) const;

protected:
    void OnHostDeactivated() override { StopAllRoutines(); }
};

}  // namespace engine
