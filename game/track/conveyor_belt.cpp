/*
 * Moves collected items onto the belt and along it. The collected event starts a jump, and the end
 * of the jump makes the item a child of the belt. From then on Update moves it with the other
 * children and scrolls the belt's texture.
 */
#include "game/track/conveyor_belt.h"

#include "framework/core/event_bus.h"
#include "game/track/filling_collectible.h"
#include "platform/core/time.h"
#include "platform/reflect/reflect.h"
#include "platform/scene/game_object.h"
#include "platform/tween/tweens.h"

namespace Tovrin::Game {

using Karrow::Common::EventBus;

namespace {
constexpr const char* kScrolledMap = "_BaseMap";
}

CLOCKRUN_DEFINE_OBJECT(ConveyorBelt)

void ConveyorBelt::Reflect(engine::TypeBuilder<ConveyorBelt>& t) {
    t.Field("speed", &ConveyorBelt::speed).Field("yOffset", &ConveyorBelt::yOffset);
}

void ConveyorBelt::OnEnable() {
    EventBus<FillingCollectibleCollectedEvent>::AddListener(
        {this, &ConveyorBelt::OnFillingCollectibleCollected});
}

void ConveyorBelt::OnDisable() {
    EventBus<FillingCollectibleCollectedEvent>::RemoveListener(
        {this, &ConveyorBelt::OnFillingCollectibleCollected});
}

void ConveyorBelt::Start() {
    // A belt object scaled to the belt's size would shear what it carries, so the visible surface
    // may sit on a child; it is not carried.
    _meshRenderer = GetComponent<engine::MeshRenderer>();
    if (!_meshRenderer) _meshRenderer = GetComponentInChildren<engine::MeshRenderer>();
}

void ConveyorBelt::OnFillingCollectibleCollected(engine::Object*, const FillingCollectibleCollectedEvent& e) {
    if (!e.fillingCollectible) return;
    engine::Transform& carried = e.fillingCollectible->transform();
    const engine::Vector3 at = carried.position();
    engine::Ref<ConveyorBelt> belt(this);
    engine::Ref<engine::Transform> item(carried);
    // The jump changes only x in the end: an item at (2, 0.5, 40) lands at (6, 0.5, 40) on a belt
    // whose x is 6.
    engine::Tweens::Jump(carried, {transform().position().x, at.y, at.z}, kJumpPower, 1, kJumpDuration)
        .OnComplete([belt, item] {
            // Parenting waits for the landing, because Update would otherwise push the item
            // forward while the jump is still moving it. Either object may be gone by then, hence
            // the test of both.
            if (belt && item) item->SetParent(&belt->transform(), true);
        });
}

void ConveyorBelt::Update() {
    MoveChildObjectsForward();
    if (!_meshRenderer) return;
    engine::Material* material = _meshRenderer->material();
    const engine::Vector2 offset = material->GetTextureOffset(kScrolledMap);
    material->SetTextureOffset(kScrolledMap, {offset.x - speed * engine::Time::deltaTime(), offset.y});
}

void ConveyorBelt::MoveChildObjectsForward() {
    // The surface is left out so that it stays in place under the items; a renderer on the belt
    // object itself matches no child, and then every child moves.
    const engine::Transform* surface = _meshRenderer ? &_meshRenderer->transform() : nullptr;
    // Speed 5 and a frame of 0.02 s give a step of 0.3.
    const float step = speed * 3 * engine::Time::deltaTime();
    for (engine::Transform* child : transform().children())
        if (child != surface) child->Translate(engine::Vector3::Forward() * step);
}

void ConveyorBelt::MoveMaterialTexture() {
    if (!_meshRenderer) return;
    yOffset += engine::Time::fixedDeltaTime() * speed;
    _meshRenderer->material()->SetMainTextureOffset({0, yOffset});
}

}  // namespace Tovrin::Game
