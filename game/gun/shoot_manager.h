#pragma once
// The gun's barrel: makes bullets from the template of the gun's current look, at the fire point,
// and flies each one straight along `shootDirection` in its own axes until it has travelled
// `maxBulletDistance` (read live, so a range raised mid-flight applies to bullets in the air).
// Fires only between the level start and the end of the game. Bullets still flying when the gun
// is deactivated or destroyed go with it (their flights stop there).
#include <vector>

#include "framework/core/common_events.h"
#include "framework/core/game_events.h"
#include "platform/scene/behaviour.h"
#include "platform/scene/game_object.h"

namespace Tovrin::Game {

class PinManager;

class ShootManager : public engine::Behaviour {
    CLOCKRUN_OBJECT(ShootManager, engine::Behaviour)
public:
    static constexpr const char* kDistanceUpgrade = "Distance";
    static constexpr float kDistancePerUpgradePoint = 0.5f;
    static constexpr float kFanStep = 0.1f;  // sideways direction added per bullet of the fan

    std::vector<engine::Ref<engine::GameObject>> bulletPrefab;  // one template per gun look
    engine::Ref<engine::Transform> firePoint;                   // where bullets appear, and their orientation
    float bulletSpeed = 10;                                     // units per second
    float maxBulletDistance = 10;                               // units a bullet travels before it is removed
    engine::Vector3 shootDirection{0, 1, 0};                    // in the bullet's own axes
    float nextFireTime = 0;                                     // kept for the data; nothing reads it
    bool isShooting = false;
    engine::Ref<PinManager> PinManagerObj;  // its GunVisualNum chooses the bullet template

    // One bullet, or a fan of five spread sideways (i = -2..2 adds kFanStep * i to x).
    void Shoot(int damage);
    void ShootFiveBullet(int damage);
    // The flight of one bullet: runs each frame from the frame of the shot.
    engine::Routine MoveBullet(engine::Ref<engine::GameObject> bullet, engine::Vector3 direction);

    void OnLevelStart(engine::Object* sender, const Karrow::Common::LevelStartEvent& e);
    void OnUpgradeCommandEvent(engine::Object* sender, const UpgradeCommandEvent& e);
    void OnGameFinishEvent(engine::Object* sender, const GameFinishEvent& e);

    static void Reflect(engine::TypeBuilder<ShootManager>& t);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnHostDeactivated() override;
    void OnDestroy() override;

private:
    // The parent of the bullets in flight, at the world's origin: one kinematic rigidbody holds
    // them all, so they never test against each other (a fan and a fast stream overlap).
    engine::Transform& Flights();
    // The template for the gun's current look, or null after logging why there is none.
    const engine::GameObject* CurrentTemplate();
    void Fire(const engine::GameObject& bulletTemplate, int damage, const engine::Vector3& direction);

    engine::Ref<engine::GameObject> flights_;
    bool warnedNoPinManager_ = false;
};

}  // namespace Tovrin::Game
