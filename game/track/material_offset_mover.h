#pragma once
// Scrolls its renderer's base texture sideways every frame, offsetMoveSpeed UV units per second.
#include "platform/graphics/mesh_renderer.h"
#include "platform/scene/behaviour.h"

namespace Tovrin::Game {

class MaterialOffsetMover : public engine::Behaviour {
    CLOCKRUN_OBJECT(MaterialOffsetMover, engine::Behaviour)
public:
    float offsetMoveSpeed = 0;
    engine::Ref<engine::MeshRenderer> _renderer;

    static void Reflect(engine::TypeBuilder<MaterialOffsetMover>& t);

protected:
    void Awake() override;
    void Update() override;
};

}  // namespace Tovrin::Game
