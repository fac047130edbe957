/*
 * Counts the exceptions that Guard catches and builds their log lines, with a set of owner and
 * site pairs to silence repeats until a static reset clears both.
 */
#include "platform/core/fault_guard.h"

#include <set>
#include <utility>

#include "platform/core/log.h"
#include "platform/core/static_reset.h"

namespace engine {
namespace {

struct FaultState {
    std::set<std::pair<int, std::string>> reported;  // (owner instance id, site)
    long count = 0;
};

FaultState& State() {
    static FaultState state;
    static StaticResetRegistration reset{[] { state = FaultState{}; }};
    return state;
}

}  // namespace

long ContainedFaultCount() {
    return State().count;
}

namespace detail {

void ReportFault(const GuardFrame& frame, std::string_view site, const char* message) {
    FaultState& state = State();
    ++state.count;
    std::string line = "Uncaught exception in ";
    line += site;
    if (frame.ownerId) {
        // Keyed by id because the owner pointer is null once the owner died during the call.
        // emplace yields false for a known pair, after the count has risen.
        if (!state.reported.emplace(frame.ownerId, std::string(site)).second) return;
        if (frame.owner)
            line += " of " + TypeNameOf(*frame.owner) + " on \"" + PathOf(*frame.owner) + "\"";
        else
            line += " of an object destroyed during the call";
    }
    line += ": ";
    line += message;
    Log::Error(line);
}

}  // namespace detail
}  // namespace engine
