#pragma once
// One reset hook for every per-type static (event buses, interface buses, singleton instances,
// menu instances...): each registers a reset function once, and tests call ResetAll before each case
// so every test starts from a fresh process-like state.
#include <functional>

namespace engine {

class StaticReset {
public:
    // Registers a function run by ResetAll. Safe to call from static initialisers.
    static void Register(std::function<void()> reset);
    static void ResetAll();
};

// Registers `reset` once per distinct Tag type, the first time this is evaluated:
//   static inline engine::StaticResetRegistration<EventBus> registration{[] { listeners.clear(); }};
template <typename Tag>
struct StaticResetRegistration {
    explicit StaticResetRegistration(std::function<void()> reset) { StaticReset::Register(std::move(reset)); }
};

}  // namespace engine
