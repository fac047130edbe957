/*
 * Runs coroutine routines and delayed method calls for behaviours, from two lists kept in the
 * order entries were added. StartRoutine and ResumeRoutines both go through Resume, which runs a
 * coroutine to its next suspension and records what it waits for; later passes test that record.
 * Ending a routine or an invoke only marks its entry, and a separate sweep removes it, because the
 * lists may be in use further up the call stack.
 */
#include "platform/scene/scheduler.h"

#include <algorithm>
#include <utility>

#include "platform/core/fault_guard.h"
#include "platform/core/log.h"
#include "platform/core/time.h"
#include "platform/scene/behaviour.h"
#include "platform/scene/game_object.h"

namespace engine {

struct Scheduler::RoutineEntry {
    RoutineId id;
    Ref<Behaviour> host;
    const Behaviour* hostKey = nullptr;  // for lookups after the host is gone
    Routine::Handle handle;
    // Frame of the last suspension. ResumeRoutines wants a strictly later frame, so a routine
    // started during Update does not go on in the same frame.
    int64_t waitFrame = 0;
    int64_t waitFixedStep = 0;
    // What it waits for, as it said when it last suspended: read here, each pass over the
    // routines leaves the coroutine frames of those not due untouched.
    detail::RoutineWait::Kind waitKind = detail::RoutineWait::Kind::None;
    // Only ever goes from false to true. The coroutine frame lives on until
    // CollectFinishedRoutines destroys it.
    bool finished = false;
    // True while the coroutine is on the call stack; ResumeRoutines skips it then, since resuming
    // a coroutine that is not suspended is undefined behaviour.
    bool running = false;
};

struct Scheduler::InvokeEntry {
    Ref<Behaviour> host;
    const Behaviour* hostKey = nullptr;
    std::string method;
    double due = 0;
    float rate = -1;
    bool cancelled = false;
};

Scheduler::Scheduler() = default;

Scheduler::~Scheduler() {
    StopAll();
}

void Scheduler::StopAll() {
    for (auto& r : routines_)
        if (r->handle && !r->running) r->handle.destroy();
    routines_.clear();
    invokes_.clear();
}

// ---- routines ------------------------------------------------------------------------------

RoutineId Scheduler::StartRoutine(Behaviour& host, Routine routine) {
    if (!routine) return {};
    if (!host.gameObject().activeInHierarchy() || host.destroyed_) {
        Log::Warning("Routine couldn't be started because the game object \"" + host.gameObject().name() +
                     "\" is inactive");
        return {};
    }
    auto entry = std::make_unique<RoutineEntry>();
    entry->id = RoutineId{nextRoutineId_++};
    entry->host = Ref<Behaviour>(&host);
    entry->hostKey = &host;
    entry->handle = routine.Release();
    RoutineEntry* e = entry.get();
    routines_.push_back(std::move(entry));
    // The list may grow during this call as the routine starts others, but each entry is allocated
    // separately, so the reference stays valid.
    Resume(*e);
    // Read before the sweep, which frees the entry if the routine already ran to its end. The
    // caller still gets a set id, for which IsRoutineRunning answers false.
    RoutineId id = e->id;
    CollectFinishedRoutines();
    return id;
}

void Scheduler::Resume(RoutineEntry& entry) {
    auto& promise = entry.handle.promise();
    promise.wait = {};
    // Resumes nest: when routine A awaits a new routine B, this goes from A to B and back to A, so
    // StartNested finds the right parent each time.
    RoutineEntry* previous = std::exchange(resuming_, &entry);
    entry.running = true;
    ++resumeDepth_;
    entry.handle.resume();
    --resumeDepth_;
    entry.running = false;
    resuming_ = previous;
    entry.waitFrame = Time::frameCount();
    // With 7 steps counted, a routine suspending inside FixedUpdate waits for step 7 and resumes
    // in that step's pass; one suspending elsewhere waits for step 8.
    entry.waitFixedStep = fixedSteps_ + (inFixedUpdate_ ? 0 : 1);
    entry.waitKind = promise.wait.kind;
    if (promise.exception) {
        // Rethrown inside Guard, so a failing routine is handled like any other guarded call of
        // its host and then ends.
        engine::Guard(entry.host.Get(), "a routine", [&] { std::rethrow_exception(promise.exception); });
        entry.finished = true;
    }
    if (promise.done) entry.finished = true;
}

bool Scheduler::StartNested(Routine routine, RoutineId& childId) {
    RoutineEntry* parent = resuming_;
    if (!parent || !parent->host) return false;
    childId = StartRoutine(*parent->host, std::move(routine));
    return childId && IsRoutineRunning(childId);
}

void Scheduler::BeginFixedUpdate() {
    ++fixedSteps_;
    inFixedUpdate_ = true;
}

void Scheduler::ResumeRoutines(bool fixedStep) {
    const int64_t frame = Time::frameCount();
    const double now = Time::timeAsDouble();
    const double realNow = Time::State().realtimeSinceStartup;
    // The count is fixed up front: routines started during the pass are appended past it and have
    // already run to their first wait.
    for (size_t i = 0, n = routines_.size(); i < n; ++i) {
        RoutineEntry& e = *routines_[i];
        if (e.finished || e.running) continue;
        if (!e.host || !e.host->gameObject().activeInHierarchy()) {
            e.finished = true;
            continue;
        }
        using Kind = detail::RoutineWait::Kind;
        bool ready = false;
        if (fixedStep) {
            ready = e.waitKind == Kind::FixedUpdate && fixedSteps_ >= e.waitFixedStep;
        } else if (frame > e.waitFrame) {
            const auto& wait = e.handle.promise().wait;
            switch (e.waitKind) {
                case Kind::None:
                case Kind::NextFrame:
                    ready = true;
                    break;
                case Kind::Seconds:
                    // The small tolerance keeps rounding in the clock from delaying a wait by a
                    // whole frame.
                    ready = now + 1e-9 >= wait.resumeAt;
                    break;
                case Kind::Realtime:
                    ready = realNow + 1e-9 >= wait.resumeAt;
                    break;
                case Kind::Until:
                    // An empty predicate never becomes ready here, while under While it is ready
                    // at once.
                    ready = wait.predicate && wait.predicate();
                    break;
                case Kind::While:
                    ready = !wait.predicate || !wait.predicate();
                    break;
                case Kind::Child:
                    // A nested child sits after its parent in the list, so when it finishes in
                    // this pass the parent goes on in a later one.
                    ready = !IsRoutineRunning(RoutineId{wait.child});
                    break;
                case Kind::FixedUpdate:
                    break;
            }
        }
        if (ready) Resume(e);
    }
    CollectFinishedRoutines();
}

void Scheduler::CollectFinishedRoutines() {
    // While a routine is being resumed, callers up the stack hold references to entries and
    // indices into the list. The outermost caller sweeps once the depth is back to zero.
    if (resumeDepth_) return;
    auto it = std::remove_if(routines_.begin(), routines_.end(), [](const std::unique_ptr<RoutineEntry>& e) {
        if (!e->finished) return false;
        if (e->handle) e->handle.destroy();
        return true;
    });
    routines_.erase(it, routines_.end());
}

// A routine may stop itself: it is only marked, runs on to its next suspension, and is destroyed
// after that.
void Scheduler::StopRoutine(RoutineId id) {
    for (auto& e : routines_)
        if (e->id == id) e->finished = true;
    CollectFinishedRoutines();
}

void Scheduler::StopAllRoutines(const Behaviour& host) {
    bool any = false;
    for (auto& e : routines_)
        if (e->hostKey == &host && !e->finished) e->finished = any = true;
    if (any) CollectFinishedRoutines();
}

bool Scheduler::IsRoutineRunning(RoutineId id) const {
    for (const auto& e : routines_)
        if (e->id == id) return !e->finished;
    return false;
}

// ---- invokes -------------------------------------------------------------------------------

void Scheduler::Invoke(Behaviour& host, const std::string& method, float delay, float rate) {
    if (!host.GetType().FindMethod(method)) {
        Log::Error("Trying to Invoke method " + host.GetType().name + "." + method + " couldn't be called.");
        return;
    }
    // A negative delay counts as zero, and even then the call waits for a RunInvokes pass rather
    // than happening here.
    invokes_.push_back(
        {Ref<Behaviour>(&host), &host, method, Time::timeAsDouble() + std::max(0.0f, delay), rate, false});
}

void Scheduler::CancelInvoke(const Behaviour& host, const std::string* method) {
    // Marks instead of erasing, so a method called by RunInvokes can cancel without shifting the
    // indices of the loop.
    for (auto& i : invokes_)
        if (i.hostKey == &host && (!method || i.method == *method)) i.cancelled = true;
}

bool Scheduler::IsInvoking(const Behaviour& host, const std::string& method) const {
    for (const auto& i : invokes_)
        if (!i.cancelled && i.host && i.hostKey == &host && i.method == method) return true;
    return false;
}

void Scheduler::RunInvokes() {
    const double now = Time::timeAsDouble();
    for (size_t i = 0, n = invokes_.size(); i < n; ++i) {
        if (invokes_[i].cancelled) continue;
        if (!invokes_[i].host) {
            invokes_[i].cancelled = true;
            continue;
        }
        if (now + 1e-9 < invokes_[i].due) continue;
        // Host and method name are copied out because the called method may add invokes, which can
        // reallocate the list.
        Behaviour* host = invokes_[i].host.Get();
        std::string method = invokes_[i].method;
        // Updated before the call, so a one-shot method no longer counts as invoking itself and
        // may schedule itself again. A repeat runs at most once per pass: due at 1.0 with rate 0.5
        // and now 2.2, it runs, becomes due at 1.5, and catches up on later passes.
        if (invokes_[i].rate > 0)
            invokes_[i].due += invokes_[i].rate;
        else
            invokes_[i].cancelled = true;
        if (const MethodInfo* m = host->GetType().FindMethod(method))
            engine::Guard(host, "Invoke(\"" + method + "\")", [&] { m->invoke(*host, MethodArg{}); });
    }
    std::erase_if(invokes_, [](const InvokeEntry& e) { return e.cancelled; });
}

}  // namespace engine
