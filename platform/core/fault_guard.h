#pragma once
// Contained faults: every callback the engine makes into game code (lifecycle, fixed and late
// updates, trigger contacts, tween and sequence callbacks, animation events, invokes, routines, UI
// handlers, persistent calls) runs through Guard, so one faulty component never ends the game.
//
// The first exception from an owner at a call site is logged as an error, in this form:
//   Uncaught exception in <site> of <Type> on "<object path>": <message>
// e.g. `Uncaught exception in Update of PlayerController on "Runner/Body": index out of range`.
// Later exceptions from the same owner at the same site are counted but not logged again (a
// throwing Update would otherwise fill the log every frame). A call without an owner logs each
// time, as `Uncaught exception in <site>: <message>`.
#include <exception>
#include <string>
#include <string_view>

#include "platform/core/object.h"

namespace engine {

namespace detail {
// The guarded calls under way, innermost first. ~Object clears an owner destroyed during its own
// call, so the report never reads a freed object.
struct GuardFrame {
    const Object* owner;
    int ownerId;
    GuardFrame* outer;
};
inline thread_local GuardFrame* g_guardTop = nullptr;
void ReportFault(const GuardFrame& frame, std::string_view site, const char* message);
}  // namespace detail

// Runs `call`; an exception it throws is reported as above and goes no further. `owner` is the
// component (or object, or asset) the call belongs to; null when none does.
template <typename F>
void Guard(const Object* owner, std::string_view site, F&& call) {
    detail::GuardFrame frame{owner, owner ? owner->GetInstanceID() : 0, detail::g_guardTop};
    detail::g_guardTop = &frame;
    try {
        call();
    } catch (const std::exception& e) {
        detail::ReportFault(frame, site, e.what());
    } catch (...) {
        detail::ReportFault(frame, site, "unknown exception");
    }
    detail::g_guardTop = frame.outer;
}

// Runs a callback that belongs to no component (runtime listeners, scene callbacks, system steps).
template <typename F>
void Guard(F&& call) {
    Guard(nullptr, "an engine callback", call);
}

// Faults contained since the last static reset, logged or not.
long ContainedFaultCount();

}  // namespace engine
