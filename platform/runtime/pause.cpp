/*
 * Keeps the list of pause holders in Time::State() and switches the time scale to 0 and back as
 * that list fills and empties. Every public method goes through LiveOwners first, so destroyed
 * owners are dropped at the next call, and even a query such as IsPaused can set the game running
 * again.
 */
#include "platform/runtime/pause.h"

#include <algorithm>

#include "platform/core/time.h"

namespace engine {
namespace {

// Drops owners that are gone; resumes the game when that leaves none.
std::vector<Ref<Object>>& LiveOwners() {
    TimeState& t = Time::State();
    // Without this check, a call made while nothing is paused would overwrite the current time
    // scale with an old saved one.
    const bool wasPaused = !t.pauseOwners.empty();
    std::erase_if(t.pauseOwners, [](const Ref<Object>& owner) { return !owner.Alive(); });
    if (wasPaused && t.pauseOwners.empty()) t.timeScale = t.resumeTimeScale;
    return t.pauseOwners;
}

auto Find(std::vector<Ref<Object>>& owners, const Object& owner) {
    return std::find_if(owners.begin(), owners.end(),
                        [&](const Ref<Object>& held) { return held.Get() == &owner; });
}

}  // namespace

void Pause::Take(const Object& owner) {
    auto& owners = LiveOwners();
    if (Find(owners, owner) != owners.end()) return;
    TimeState& t = Time::State();
    // The first owner alone saves the scale. At 0.5 it saves 0.5 and sets 0; a second owner saving
    // again would store 0, and the last release would leave the game stopped.
    if (owners.empty()) {
        t.resumeTimeScale = t.timeScale;
        t.timeScale = 0;
    }
    owners.emplace_back(const_cast<Object*>(&owner));
}

void Pause::Release(const Object& owner) {
    auto& owners = LiveOwners();
    auto found = Find(owners, owner);
    if (found == owners.end()) return;
    owners.erase(found);
    if (owners.empty()) Time::State().timeScale = Time::State().resumeTimeScale;
}

bool Pause::IsPaused() {
    return !LiveOwners().empty();
}

bool Pause::IsHeldBy(const Object& owner) {
    auto& owners = LiveOwners();
    return Find(owners, owner) != owners.end();
}

int Pause::OwnerCount() {
    return static_cast<int>(LiveOwners().size());
}

}  // namespace engine
