#pragma once
// Advances every enabled particle system in the frame's animation phase, with scaled time.
// Installed by the first particle system that is enabled.
#include "platform/runtime/engine_system.h"
#include "platform/scene/component_list.h"

namespace engine {

class ParticleSystem;

class ParticleSimulation final : public EngineSystem {
public:
    SystemOrder order() const override { return SystemOrder::Particles; }
    // The running engine's simulation, added on first use.
    static ParticleSimulation& Install();
    static ParticleSimulation* Find();

    void Animate() override;
    ComponentList<ParticleSystem>& list() { return list_; }

private:
    ComponentList<ParticleSystem> list_;
};

}  // namespace engine
