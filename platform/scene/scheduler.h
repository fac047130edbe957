#pragma once
// The routines and invokes that behaviours host, owned by the engine, which resumes them at their
// places in the frame: routines waiting for the fixed step after each fixed step, the others and
// the due invokes after Update. A routine or invoke ends with its host: destroyed, or its object
// deactivated.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/object.h"
#include "platform/scene/routine.h"

namespace engine {

class Behaviour;

class Scheduler {
public:
    Scheduler();
    ~Scheduler();
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    // Runs the routine at once up to its first wait.
    RoutineId StartRoutine(Behaviour& host, Routine routine);
    void StopRoutine(RoutineId id);
    void StopAllRoutines(const Behaviour& host);
    bool IsRoutineRunning(RoutineId id) const;
    size_t RoutineCount() const { return routines_.size(); }
    // Starts a routine awaited by the one being resumed; false when it already finished.
    bool StartNested(Routine routine, RoutineId& childId);

    // Calls the host's reflected method after `delay` scaled seconds, then every `rate` seconds
    // when `rate` is positive.
    void Invoke(Behaviour& host, const std::string& method, float delay, float rate);
    // Every invoke of the host, or those of one method.
    void CancelInvoke(const Behaviour& host, const std::string* method);
    bool IsInvoking(const Behaviour& host, const std::string& method) const;

    // Ends every routine and invoke at once: the engine going down.
    void StopAll();

    // The frame's steps. A fixed step is counted as it begins; a routine that waits for the fixed
    // step from inside FixedUpdate resumes after the same step, from anywhere else after the next.
    void BeginFixedUpdate();
    void EndFixedUpdate() { inFixedUpdate_ = false; }
    void ResumeRoutines(bool fixedStep);
    void RunInvokes();

private:
    struct RoutineEntry;
    struct InvokeEntry;

    void Resume(RoutineEntry& entry);
    void CollectFinishedRoutines();

    std::vector<std::unique_ptr<RoutineEntry>> routines_;
    RoutineEntry* resuming_ = nullptr;  // the routine being resumed: one it awaits starts on its host
    std::vector<InvokeEntry> invokes_;
    uint64_t nextRoutineId_ = 1;
    int64_t fixedSteps_ = 0;
    bool inFixedUpdate_ = false;
    int resumeDepth_ = 0;
};

}  // namespace engine
