/*
 * Holds one restart request in static state, which Request sets, the queries read, and Clear or a
 * static reset returns to its defaults.
 */
#include "platform/runtime/restart.h"

#include "platform/core/static_reset.h"

namespace engine {
namespace {
struct RestartState {
    bool requested = false;
    bool wipe = false;
};
RestartState& State() {
    static RestartState state;
    static StaticResetRegistration reset{[] { state = {}; }};
    return state;
}
}  // namespace

void Restart::Request(bool wipeSettings) {
    State().requested = true;
    // A wipe, once asked for, sticks: Request(true) followed by Request(false) still wipes.
    State().wipe = State().wipe || wipeSettings;
}
bool Restart::Requested() {
    return State().requested;
}
bool Restart::WipeSettings() {
    return State().wipe;
}
void Restart::Clear() {
    State() = {};
}

}  // namespace engine
