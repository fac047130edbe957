/*
 * Caches the renderer on waking and shifts its texture offset by frame time in each Update, doing
 * nothing when there is no renderer.
 */
#include "game/track/material_offset_mover.h"

#include "platform/core/time.h"
#include "platform/reflect/reflect.h"
#include "platform/scene/game_object.h"

namespace Tovrin::Game {

CLOCKRUN_DEFINE_OBJECT(MaterialOffsetMover)

void MaterialOffsetMover::Reflect(engine::TypeBuilder<MaterialOffsetMover>& t) {
    t.Field("offsetMoveSpeed", &MaterialOffsetMover::offsetMoveSpeed);
}

void MaterialOffsetMover::Awake() {
    _renderer = GetComponent<engine::MeshRenderer>();
}

void MaterialOffsetMover::Update() {
    if (!_renderer) return;
    engine::Material* material = _renderer->material();
    // Only x moves: at speed 0.5 a frame of 0.02 s lowers it by 0.01, while y is written back
    // unchanged.
    const engine::Vector2 offset = material->GetTextureOffset("_BaseMap");
    material->SetTextureOffset("_BaseMap",
                               {offset.x - offsetMoveSpeed * engine::Time::deltaTime(), offset.y});
}

}  // namespace Tovrin::Game
