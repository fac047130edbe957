/*
 * Fires bullets and flies them to the end of their range. Shoot and ShootFiveBullet check
 * isShooting, get the bullet for the gun's level from CurrentTemplate and call Fire, which makes
 * the copy, sets its damage and starts one MoveBullet routine for it. The level start opens firing
 * and the finish closes it, though bullets already in the air fly on. The bullets share one parent
 * object, made by Flights on first use and cleared by OnHostDeactivated and OnDestroy.
 */
#include "game/gun/shoot_manager.h"

#include "framework/core/event_bus.h"
#include "game/gun/bullet.h"
#include "game/gun/pin_manager.h"
#include "platform/core/log.h"
#include "platform/core/time.h"
#include "platform/physics/rigidbody.h"
#include "platform/reflect/reflect.h"
#include "platform/runtime/engine.h"

namespace Tovrin::Game {

using Karrow::Common::EventBus;
using Karrow::Common::LevelStartEvent;

CLOCKRUN_DEFINE_OBJECT(ShootManager)

void ShootManager::Reflect(engine::TypeBuilder<ShootManager>& t) {
    t.Field("bulletPrefab", &ShootManager::bulletPrefab)
        .Field("firePoint", &ShootManager::firePoint)
        .Field("bulletSpeed", &ShootManager::bulletSpeed)
        .Field("maxBulletDistance", &ShootManager::maxBulletDistance)
        .Field("shootDirection", &ShootManager::shootDirection)
        .Field("nextFireTime", &ShootManager::nextFireTime)
        .Field("isShooting", &ShootManager::isShooting)
        .Field("PinManagerObj", &ShootManager::PinManagerObj);
}

void ShootManager::OnEnable() {
    EventBus<LevelStartEvent>::AddListener({this, &ShootManager::OnLevelStart});
    EventBus<UpgradeCommandEvent>::AddListener({this, &ShootManager::OnUpgradeCommandEvent});
    EventBus<GameFinishEvent>::AddListener({this, &ShootManager::OnGameFinishEvent});
}

void ShootManager::OnDisable() {
    EventBus<LevelStartEvent>::RemoveListener({this, &ShootManager::OnLevelStart});
    EventBus<UpgradeCommandEvent>::RemoveListener({this, &ShootManager::OnUpgradeCommandEvent});
    EventBus<GameFinishEvent>::RemoveListener({this, &ShootManager::OnGameFinishEvent});
}

void ShootManager::OnLevelStart(engine::Object*, const LevelStartEvent&) {
    isShooting = true;
}

void ShootManager::OnUpgradeCommandEvent(engine::Object*, const UpgradeCommandEvent& e) {
    // MoveBullet reads the range each frame, so bullets already in the air get the longer range as
    // well.
    if (e.upgradeName == kDistanceUpgrade) maxBulletDistance += e.value * kDistancePerUpgradePoint;
}

void ShootManager::OnGameFinishEvent(engine::Object*, const GameFinishEvent&) {
    isShooting = false;
}

void ShootManager::Shoot(int damage) {
    if (!isShooting) return;
    if (const engine::GameObject* bulletTemplate = CurrentTemplate())
        Fire(*bulletTemplate, damage, shootDirection);
}

void ShootManager::ShootFiveBullet(int damage) {
    if (!isShooting) return;
    // Looked up once for the whole fan, so the five bullets look alike and a missing template logs
    // one error, not five.
    const engine::GameObject* bulletTemplate = CurrentTemplate();
    if (!bulletTemplate) return;
    // The steps of -2 to 2 leave the middle bullet on the line of a single shot. They are added
    // before MoveBullet normalizes the direction, so the same kFanStep spreads less when
    // shootDirection is longer.
    for (int i = -2; i <= 2; ++i)
        Fire(*bulletTemplate, damage,
             shootDirection + engine::Vector3(kFanStep * static_cast<float>(i), 0, 0));
}

const engine::GameObject* ShootManager::CurrentTemplate() {
    const std::string owner = "ShootManager: \"" + gameObject().name() + "\" ";
    if (bulletPrefab.empty()) {
        engine::Log::Error(owner + "has no bulletPrefab, the shot is skipped");
        return nullptr;
    }
    int level = 0;
    if (PinManagerObj) {
        level = PinManagerObj->GunVisualNum;
    } else if (!warnedNoPinManager_) {
        // Remembered so that the warning comes once and not with each shot; level 0 is used from
        // then on.
        warnedNoPinManager_ = true;
        engine::Log::Warning(owner + "has no PinManagerObj, it fires the first bullet look");
    }
    // The remainder is taken non-negative: a level below 0 must not index before the array.
    const int count = static_cast<int>(bulletPrefab.size());
    // With 3 templates, level 4 gives index 1 and level -1 gives index 2, so the looks repeat when
    // the levels outrun the array.
    const int index = ((level % count) + count) % count;
    const engine::GameObject* chosen = bulletPrefab[static_cast<size_t>(index)].Get();
    if (!chosen)
        engine::Log::Error(owner + "has no bullet template at bulletPrefab[" + std::to_string(index) +
                           "], the shot is skipped");
    return chosen;
}

void ShootManager::Fire(const engine::GameObject& bulletTemplate, int damage,
                        const engine::Vector3& direction) {
    // Checked before the copy is made, so a skipped shot leaves no bullet behind.
    if (!firePoint) {
        engine::Log::Error("ShootManager: \"" + gameObject().name() +
                           "\" has no firePoint, the shot is skipped");
        return;
    }
    engine::GameObject& bullet =
        engine::Instantiate(bulletTemplate, firePoint->position(), firePoint->rotation(), &Flights());
    // A copy without a Bullet still flies and is removed at the end of its range; it only has no
    // damage to deal.
    if (Bullet* b = bullet.GetComponent<Bullet>())
        b->damage = damage;
    else
        engine::Log::Error("ShootManager: bullet template \"" + bulletTemplate.name() +
                           "\" has no Bullet, it hits nothing");
    // The routine outlives this call, so MoveBullet takes its arguments by value, and the Ref lets
    // it notice a bullet that a hit has destroyed.
    StartRoutine(MoveBullet(engine::Ref<engine::GameObject>(bullet), direction));
}

engine::Transform& ShootManager::Flights() {
    // The parent is made apart from the gun, so moving the gun does not drag along the bullets in
    // flight.
    if (!flights_) {
        engine::GameObject& flights = engine::GameObject::Create(gameObject().name() + " bullets");
        flights.AddComponent<engine::Rigidbody>().isKinematic = true;
        flights_ = &flights;
    }
    return flights_->transform();
}

void ShootManager::OnDestroy() {
    // Not being a child of the gun, this object would not go with it.
    if (flights_) engine::Destroy(flights_.Get());
}

void ShootManager::OnHostDeactivated() {
    // The flights stop with the gun; their bullets would otherwise hang in the air for good.
    if (flights_)
        for (engine::Transform* bullet : flights_->transform().children())
            engine::Destroy(bullet->gameObject());
    Behaviour::OnHostDeactivated();
}

engine::Routine ShootManager::MoveBullet(engine::Ref<engine::GameObject> bullet, engine::Vector3 direction) {
    float travelled = 0;
    // The directions in a fan differ in length; without this the bullets would fly at different
    // speeds, and travelled, which counts only speed and time, would no longer match the distance
    // flown.
    direction = direction.Normalized();
    while (true) {
        // A bullet destroyed by a hit would only use up the rest of its range here, without moving
        // and without anything left to destroy at its end, so its flight ends with it: with a long
        // range and a fast gun those idle flights outnumbered the bullets in the air fifty to one.
        if (!bullet) co_return;
        // Tested before the move, so the last step can overshoot: with a range of 10 and steps of
        // 3, a bullet flies 12 and is removed on the next frame.
        if (travelled >= maxBulletDistance) {
            engine::Destroy(bullet.Get());
            co_return;
        }
        const float step = bulletSpeed * engine::Time::deltaTime();
        bullet->transform().Translate(direction * step);
        travelled += step;
        co_await engine::NextFrame{};
    }
}

}  // namespace Tovrin::Game
