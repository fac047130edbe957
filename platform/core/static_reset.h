#pragma once
// One reset hook for every per-type static (event buses, interface buses, singleton instances,
// menu instances...): each registers a reset function once, and tests call ResetAll before each case
// so every test starts from a fresh process-like state. A static registers by keeping a
// StaticResetRegistration beside it (a function-local static, a static member, or a member of the
// state it resets), so the reset is registered exactly when the state first exists.
namespace engine {

class StaticReset {
public:
    // A plain function (a lambda without captures): every reset touches only statics, and a
    // registration in a template then costs its unit no type-erased callable.
    using ResetFunction = void (*)();
    // Registers a function run by ResetAll. Safe to call from static initialisers.
    static void Register(ResetFunction reset);
    static void ResetAll();
};

// Registers `reset` when it is built:
//   static State state;
//   static engine::StaticResetRegistration reset{[] { state = {}; }};
class StaticResetRegistration {
public:
    explicit StaticResetRegistration(StaticReset::ResetFunction reset) { StaticReset::Register(reset); }
};

}  // namespace engine
