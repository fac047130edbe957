#pragma once
// One reset hook for every per-type static (event buses, interface buses, singleton instances,
// menu instances...): each registers a reset function once, and tests call ResetAll before each case
// so every test starts from a fresh process-like state. A static registers by keeping a
// StaticResetRegistration beside it (a function-local static, a static member, or a member of the
// state it resets), so the reset is registered exactly when the state first exists.
#include <functional>

namespace engine {

class StaticReset {
public:
    // Registers a function run by ResetAll. Safe to call from static initialisers.
    static void Register(std::function<void()> reset);
    static void ResetAll();
};

// Registers `reset` when it is built:
//   static State state;
//   static engine::StaticResetRegistration reset{[] { state = {}; }};
class StaticResetRegistration {
public:
    explicit StaticResetRegistration(std::function<void()> reset) { StaticReset::Register(std::move(reset)); }
};

}  // namespace engine
