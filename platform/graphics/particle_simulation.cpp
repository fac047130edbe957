/*
 * Steps each listed particle system once per frame. Systems enter the list through Install, which
 * reuses the engine's simulation or adds one.
 */
#include "platform/graphics/particle_simulation.h"

#include "platform/core/fault_guard.h"
#include "platform/core/time.h"
#include "platform/graphics/particle_system.h"
#include "platform/runtime/engine.h"

namespace engine {

ParticleSimulation& ParticleSimulation::Install() {
    Engine& engine = Engine::Get();
    if (auto* existing = engine.GetSystem<ParticleSimulation>()) return *existing;
    return engine.AddSystem(std::make_unique<ParticleSimulation>());
}

// Never creates anything, so a system being disabled can leave the list without bringing the
// simulation back; callers must handle null.
ParticleSimulation* ParticleSimulation::Find() {
    Engine* engine = Engine::TryGet();
    return engine ? engine->GetSystem<ParticleSimulation>() : nullptr;
}

void ParticleSimulation::Animate() {
    const float dt = Time::deltaTime();
    list_.ForEach([dt](ParticleSystem& p) { Guard(&p, "ParticleSystem update", [&] { p.Simulate(dt); }); });
}

}  // namespace engine
