#pragma once
// A filling collectible: a clock waiting beside a conveyor belt. When the figure touches it, or
// runs level with it, it announces itself once (FillingCollectibleCollectedEvent) and the belt
// takes it on towards the filling gate.
#include "framework/core/common_events.h"
#include "framework/core/game_events.h"
#include "game/track_object_interfaces.h"
#include "platform/scene/behaviour.h"

namespace Tovrin::Game {

class FillingCollectible : public engine::Behaviour, public IInteractable {
    CLOCKRUN_OBJECT(FillingCollectible, engine::Behaviour)
public:
    float fillValue = 3;  // grows with each completed track clock; nothing reads it
    engine::Ref<engine::Transform> playerTransform;
    bool isCollected = false;

    // Announces the collectible, once.
    void Interact() override;
    void CheckZPositionOfPlayerAndGetCollected();

    void OnNextClockEvent(engine::Object* sender, const NextClockEvent& e);
    void OnLevelStart(engine::Object* sender, const Karrow::Common::LevelStartEvent& e);

    static void Reflect(engine::TypeBuilder<FillingCollectible>& t);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Update() override;

private:
    void Collect();
    bool _reportedMissingPlayer = false;
};

}  // namespace Tovrin::Game
