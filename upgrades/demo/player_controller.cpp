/*
 * Turns a pointer drag into a ground direction, which Update hands to the linked player each frame
 * while the drag is long enough.
 */
#include "upgrades/demo/player_controller.h"

#include "platform/reflect/reflect.h"

namespace Tovrin::Karrow::UpgradeSystem::Demo {

CLOCKRUN_DEFINE_OBJECT(PlayerController)

void PlayerController::Reflect(engine::TypeBuilder<PlayerController>& t) {
    t.Field("player", &PlayerController::player).Field("axis", &PlayerController::axis);
}

void PlayerController::OnDrag(engine::PointerEventData& eventData) {
    const engine::Vector2 drag = eventData.position - eventData.pressPosition;
    const float length = drag.Magnitude();
    _input = length > axis;
    // Screen y becomes world z: a drag of (30, 40) has length 50 and gives (0.6, 0, 0.8). A zero
    // length is kept out of the division.
    _direction = length > 0 ? engine::Vector3{drag.x / length, 0, drag.y / length} : engine::Vector3{};
}

void PlayerController::Update() {
    if (_input && player) player->MoveInDirection(_direction);
}

}  // namespace Tovrin::Karrow::UpgradeSystem::Demo
