/*
 * Watches for the figure and announces the collectible through Collect. Two ways lead there: a
 * touch through Interact, and the z comparison made each frame. Both check isCollected, so
 * whichever comes first shuts out the other.
 */
#include "game/track/filling_collectible.h"

#include "framework/core/event_bus.h"
#include "framework/core/interface_bus.h"
#include "platform/core/log.h"
#include "platform/reflect/reflect.h"
#include "platform/scene/game_object.h"

namespace Tovrin::Game {

using Karrow::Common::EventBus;
using Karrow::Common::LevelStartEvent;

CLOCKRUN_DEFINE_OBJECT(FillingCollectible)

void FillingCollectible::Reflect(engine::TypeBuilder<FillingCollectible>& t) {
    t.Field("fillValue", &FillingCollectible::fillValue);
}

void FillingCollectible::OnEnable() {
    EventBus<LevelStartEvent>::AddListener({this, &FillingCollectible::OnLevelStart});
    EventBus<NextClockEvent>::AddListener({this, &FillingCollectible::OnNextClockEvent});
}

void FillingCollectible::OnDisable() {
    EventBus<LevelStartEvent>::RemoveListener({this, &FillingCollectible::OnLevelStart});
    EventBus<NextClockEvent>::RemoveListener({this, &FillingCollectible::OnNextClockEvent});
}

void FillingCollectible::OnLevelStart(engine::Object*, const LevelStartEvent&) {}

// Each event received while enabled adds 1, so a fillValue of 3 becomes 5 after two clocks.
void FillingCollectible::OnNextClockEvent(engine::Object*, const NextClockEvent&) {
    fillValue += 1;
}

void FillingCollectible::Start() {
    playerTransform = Karrow::Common::InterfaceBus<engine::Transform>::Get();
}

void FillingCollectible::Update() {
    CheckZPositionOfPlayerAndGetCollected();
}

void FillingCollectible::CheckZPositionOfPlayerAndGetCollected() {
    if (isCollected) return;
    if (!playerTransform) {
        // The figure may register after this woke; until then there is nothing to compare with.
        playerTransform = Karrow::Common::InterfaceBus<engine::Transform>::Get();
        if (!playerTransform) {
            // The flag limits the warning to one, since this branch runs again every frame while
            // the transform is missing.
            if (!_reportedMissingPlayer)
                engine::Log::Warning("FillingCollectible: no player transform on the interface bus; \"" +
                                     gameObject().name() + "\" waits to be touched");
            _reportedMissingPlayer = true;
            return;
        }
    }
    // With >= a figure that goes from z 9.8 to 10.3 in one frame still collects a clock at 10.
    if (playerTransform->position().z >= transform().position().z) Collect();
}

void FillingCollectible::Interact() {
    if (!isCollected) Collect();
}

void FillingCollectible::Collect() {
    // The flag is set before the event goes out, so a listener that leads back to Interact can't
    // announce the item twice.
    isCollected = true;
    EventBus<FillingCollectibleCollectedEvent>::Emit(this, {engine::Ref<FillingCollectible>(this)});
}

}  // namespace Tovrin::Game
