#pragma once
// A plain pick-up: touched by the figure, it hides its mesh, plays its effect, announces itself by
// name and goes after destroyTime seconds.
#include <string>

#include "game/track_object_interfaces.h"
#include "platform/graphics/particle_system.h"
#include "platform/scene/behaviour.h"

namespace Tovrin::Game {

class Collectible : public engine::Behaviour, public IInteractable {
    CLOCKRUN_OBJECT(Collectible, engine::Behaviour)
public:
    std::string collectibleName;
    engine::Ref<engine::GameObject> collectibleMesh;  // the visible part
    engine::Ref<engine::ParticleSystem> collectingParticle;
    float destroyTime = 3;

    void Interact() override;
    // Bullets pass through it.
    void OnHit() {}

    static void Reflect(engine::TypeBuilder<Collectible>& t);
};

}  // namespace Tovrin::Game
