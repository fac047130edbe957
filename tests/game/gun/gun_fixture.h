#pragma once
// A clock gun built in code the way the runner's prefab carries it: a gun root with the shoot
// manager, the pin manager and an animator with a "Shoot" trigger; a fire point facing world +z;
// a face (local y towards the viewer) with four pins at 45, 135, 225 and 315 degrees, radius 0.6;
// an hour hand and a minute hand turning about the face's normal. Bullet templates wait under an
// inactive holder, as prefab templates would, so only their copies take part.
#include <memory>
#include <string>
#include <vector>

#include "framework/core/common_events.h"
#include "framework/core/event_bus.h"
#include "framework/core/game_events.h"
#include "framework/core/upgrade_system_events.h"
#include "game/gun/bullet.h"
#include "game/gun/clock_manager_script.h"
#include "game/gun/hitable.h"
#include "game/gun/hour_script.h"
#include "game/gun/minute_script.h"
#include "game/gun/pin_manager.h"
#include "game/gun/pin_script.h"
#include "game/gun/shoot_manager.h"
#include "platform/anim/animator.h"
#include "platform/anim/animator_controller.h"
#include "platform/data/assets.h"
#include "platform/physics/collider.h"
#include "tests/game/game_fixture.h"

namespace game_tests {

namespace gun = Tovrin::Game;
using Tovrin::Karrow::Common::EventBus;

// Something a bullet can hit, recording each hit's damage.
class HitRecorder : public engine::Behaviour, public gun::IHitable {
    CLOCKRUN_OBJECT(HitRecorder, engine::Behaviour)
public:
    std::vector<int> hits;
    void OnHit(int damage) override { hits.push_back(damage); }
};

class GunTest : public GameTest {
protected:
    static constexpr float kPinRadius = 0.6f;

    void SetUp() override;

    // A bullet template named `name`: a trigger 1 long along its flight axis (local y).
    engine::GameObject& BulletTemplate(const std::string& name);
    // A hand (hour or minute) on the face, pointing at 12 (the face's local z), reaching the pins.
    template <typename Script>
    Script& Hand(const std::string& name) {
        engine::GameObject& hand = engine::GameObject::Create(name, &face->transform());
        auto& collider = hand.AddComponent<engine::BoxCollider>();
        collider.isTrigger = true;
        collider.center = {0, 0, 0.4f};
        collider.size = {0.05f, 0.05f, 0.8f};
        return hand.AddComponent<Script>();
    }
    // A trigger box across world z at `z` (in front of the fire point), tagged `tag`.
    engine::GameObject& Wall(float z, const std::string& tag = "Untagged");

    // Every bullet copy in the scene.
    std::vector<gun::Bullet*> Bullets() const { return engine::FindObjectsOfType<gun::Bullet>(); }
    static void Start() { EventBus<Tovrin::Karrow::Common::LevelStartEvent>::Emit(nullptr, {}); }
    static void Finish() { EventBus<gun::GameFinishEvent>::Emit(nullptr, {}); }
    static void Apply(int id, std::vector<float> values) {
        EventBus<Tovrin::Karrow::UpgradeSystem::Events::ApplyUpgradeEvent>::Emit(nullptr,
                                                                                 {id, std::move(values)});
    }
    static void Command(const std::string& name, float value) {
        EventBus<gun::UpgradeCommandEvent>::Emit(nullptr, {name, value});
    }
    void Seconds(float s) { Frames(static_cast<int>(s * 60.0f + 0.5f)); }

    engine::GameObject* gunRoot = nullptr;
    engine::GameObject* face = nullptr;
    engine::GameObject* templates = nullptr;
    gun::ShootManager* shooter = nullptr;
    gun::PinManager* pinManager = nullptr;
    engine::Animator* animator = nullptr;
    std::vector<gun::PinScript*> pins;
};

}  // namespace game_tests
