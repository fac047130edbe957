/*
 * Assembles the test gun from the root outwards: animator controller, template holder, managers,
 * fire point, then the face with its pins. The controller is registered with the assets, while the
 * animator gets a plain pointer to it. Pins go into both the fixture's list and the pin manager's,
 * in the same order, so index i means the same pin in either. BulletTemplate needs the holder made
 * earlier in SetUp; Wall stands alone and can be called at any point in a test.
 */
#include "tests/game/gun/gun_fixture.h"

#include "platform/reflect/reflect.h"
#include "platform/runtime/engine.h"

namespace game_tests {

CLOCKRUN_DEFINE_OBJECT(HitRecorder)

void GunTest::SetUp() {
    GameTest::SetUp();
    auto controller = std::make_unique<engine::AnimatorController>();
    engine::AnimatorParameter shoot;
    shoot.name = "Shoot";
    controller->parameters.push_back(shoot);
    engine::AnimatorState idle;
    idle.name = "Idle";
    controller->states.push_back(idle);
    controller->Resolve();
    // Read before the move below, which leaves the unique_ptr empty.
    auto* gunController = controller.get();
    engine::Assets::Add("animators/TestGun.controller.json", std::move(controller));

    templates = &engine::GameObject::Create("Templates");
    // Must be inactive before BulletTemplate hangs bullets under it, or the templates would take
    // part in the scene and be counted by Bullets().
    templates->SetActive(false);

    gunRoot = &engine::GameObject::Create("Gun");
    shooter = &gunRoot->AddComponent<gun::ShootManager>();
    pinManager = &gunRoot->AddComponent<gun::PinManager>();
    animator = &gunRoot->AddComponent<engine::Animator>();
    animator->controller = gunController;
    engine::GameObject& firePoint = engine::GameObject::Create("FirePoint", &gunRoot->transform());
    firePoint.transform().SetLocalEulerAngles({90, 0, 0});  // local y down the track
    shooter->firePoint = &firePoint.transform();
    shooter->bulletPrefab = {&BulletTemplate("BulletA"), &BulletTemplate("BulletB"),
                             &BulletTemplate("BulletC")};
    shooter->PinManagerObj = pinManager;

    // The face stands up, its normal towards -z (the viewer behind the gun), 12 o'clock up.
    face = &engine::GameObject::Create("Face", &gunRoot->transform());
    face->transform().SetLocalPosition({0, 0, -2});
    // Turning -90 degrees about x sends local y to world -z and local z to world up, so a hand at
    // angle 0 points at 12 o'clock.
    face->transform().SetLocalEulerAngles({-90, 0, 0});
    for (int i = 0; i < 4; ++i) {
        const float angle = 45.0f + 90.0f * static_cast<float>(i);
        engine::GameObject& pin = engine::GameObject::Create("Pin" + std::to_string(i), &face->transform());
        pin.SetTag(gun::PinScript::kPinTag);
        // Turns a point at 12 o'clock about the face's normal: for i = 0, 45 degrees puts the pin
        // at about (0.42, 0, 0.42). With its 0.08 sphere it covers 0.52 to 0.68 from the centre,
        // within the 0.8 reach of a Hand.
        pin.transform().SetLocalPosition(engine::Quaternion::Euler(0, angle, 0) *
                                         engine::Vector3(0, 0, kPinRadius));
        pin.AddComponent<engine::SphereCollider>().radius = 0.08f;
        // Head is child 0 and Label child 1. The pin upgrade test reads both by index, so a child
        // added here must come after them.
        engine::GameObject::Create("Head", &pin.transform());
        engine::GameObject& label = engine::GameObject::Create("Label", &pin.transform());
        auto& script = pin.AddComponent<gun::PinScript>();
        script.pinPowerText = &label.AddComponent<engine::TextMesh>();
        pins.push_back(&script);
        pinManager->pins.emplace_back(&script);
    }
}

engine::GameObject& GunTest::BulletTemplate(const std::string& name) {
    engine::GameObject& bullet = engine::GameObject::Create(name, &templates->transform());
    bullet.SetTag(gun::Bullet::kTag);
    auto& collider = bullet.AddComponent<engine::BoxCollider>();
    collider.isTrigger = true;
    collider.size = {0.2f, 1.0f, 0.2f};
    bullet.AddComponent<gun::Bullet>();
    return bullet;
}

engine::GameObject& GunTest::Wall(float z, const std::string& tag) {
    engine::GameObject& wall = engine::GameObject::Create("Wall");
    wall.SetTag(tag);
    wall.transform().SetPosition({0, 0, z});
    auto& collider = wall.AddComponent<engine::BoxCollider>();
    collider.isTrigger = true;
    // Thin along the flight path: a wall at z = 6 reaches from 5.9 to 6.1, and is wide enough to
    // cross the fire point's line.
    collider.size = {10, 10, 0.2f};
    return wall;
}

}  // namespace game_tests
