#pragma once
// A conveyor belt beside the track: every collected filling collectible jumps onto it (to the
// belt's x) and becomes its child; the belt carries its children along their own forward axis at
// three times its speed, into the filling gate at its end, and scrolls its texture.
#include "framework/core/game_events.h"
#include "platform/graphics/mesh_renderer.h"
#include "platform/scene/behaviour.h"

namespace Tovrin::Game {

class ConveyorBelt : public engine::Behaviour {
    CLOCKRUN_OBJECT(ConveyorBelt, engine::Behaviour)
public:
    static constexpr float kJumpPower = 3;
    static constexpr float kJumpDuration = 0.5f;

    float speed = 5;
    engine::Ref<engine::MeshRenderer> _meshRenderer;  // its own, or its surface's among its children
    float yOffset = 0;

    void OnFillingCollectibleCollected(engine::Object* sender, const FillingCollectibleCollectedEvent& e);
    void MoveChildObjectsForward();
    // An older vertical scroll on the fixed step; nothing calls it.
    void MoveMaterialTexture();

    static void Reflect(engine::TypeBuilder<ConveyorBelt>& t);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Update() override;
};

}  // namespace Tovrin::Game
