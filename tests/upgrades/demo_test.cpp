// The upgrade demo: the drag threshold, the vehicle's turn and drive, and its upgrades.
#include <gmock/gmock.h>

#include "platform/input/input_injector.h"
#include "platform/math/quaternion.h"
#include "platform/ui/event_system.h"
#include "platform/ui/image.h"
#include "tests/upgrades/upgrade_fixture.h"
#include "upgrades/demo/player.h"
#include "upgrades/demo/player_controller.h"
#include "upgrades/demo/player_upgrades.h"

namespace upgrade_tests {
namespace {

using Tovrin::Karrow::Common::EventBus;
using us::Demo::Player;
using us::Demo::PlayerController;
using us::Events::ApplyUpgradeEvent;

// Puts a vehicle in a fresh scene together with a screen-wide pad and moves it in three ways: by
// pointer drags that reach it through the pad's controller, by direct calls, and by upgrade events
// on the bus. SetUp builds both objects and links them, so each test starts from speed 4 and 90
// degrees a second. Drag leaves the pointer down, which lets a test look at the held state; the
// test itself has to release it before the next drag.
class DemoTest : public UpgradeTest {
protected:
    void SetUp() override {
        UpgradeTest::SetUp();
        engine::EventSystem::Install(engine());
        car = &Make<Player>("Car", [](Player& p) {
            p.SetSpeed(4);
            p.SetAngularSpeed(90);
        });
        car->gameObject().AddComponent<us::Demo::PlayerUpgrades>();
        engine::GameObject& canvas = engine::ui::CreateCanvas("Canvas");
        engine::GameObject& pad = engine::ui::CreateStretched("Pad", canvas.transform());
        pad.AddComponent<engine::Image>();
        controller = &pad.AddComponent<PlayerController>();
        controller->player = car;
    }
    // Drags `by` pixels from mid-screen and holds for `frames` frames.
    void Drag(engine::Vector2 by, int frames) {
        const engine::Vector2 from{540, 960};
        engine::InputInjector::PointerDown(1, from);
        Frames(1);
        engine::InputInjector::PointerMove(1, from + by * 0.5f);
        Frames(1);
        engine::InputInjector::PointerMove(1, from + by);
        Frames(frames);
    }

    Player* car = nullptr;
    PlayerController* controller = nullptr;
};

TEST_F(DemoTest, ADragPastTheThresholdDrivesAtFullSpeedWhateverItsLength) {
    // The value set here is not the distance that decides: 8 pixels still leave the vehicle
    // standing, while 12 set it moving.
    engine::EventSystem::Get().SetPixelDragThreshold(2);
    Drag({0, 8}, 30);
    EXPECT_FALSE(controller->input());
    EXPECT_EQ(car->transform().position(), engine::Vector3(0, 0, 0));
    engine::InputInjector::PointerUp(1);
    Frames(1);

    for (float length : {12.0f, 400.0f}) {
        car->transform().SetPosition({0, 0, 0});
        Drag({0, length}, 60);
        EXPECT_TRUE(controller->input());
        // At 60 frames a second the vehicle covers about 0.067 a frame, so the margin allows for
        // two frames. The long drag can use one, as its halfway move of 200 pixels is past the
        // threshold a frame before the 60 are counted.
        EXPECT_NEAR(car->transform().position().z, 4, 0.15f) << length;  // one second at speed 4, straight up
        engine::InputInjector::PointerUp(1);
        Frames(2);
        EXPECT_FALSE(controller->input());
    }
}

TEST_F(DemoTest, TurningHalfWayRoundAtNinetyDegreesASecondTakesTwoSeconds) {
    car->SetSpeed(0);
    Frames(1);  // a frame time to turn by
    const engine::Quaternion back = engine::Quaternion::LookRotation({0, 0, -1});
    // Each call turns by 90 / 60 = 1.5 degrees, so 119 calls reach 178.5 and leave 1.5 to go. The
    // call after the loop closes the gap, and is checked without another frame because it turns
    // the vehicle at once.
    for (int frame = 0; frame < 119; ++frame) {
        car->MoveInDirection({0, 0, -1});
        engine().RunFrames(1);
    }
    EXPECT_GT(engine::Quaternion::Angle(car->transform().rotation(), back), 0.5f);
    car->MoveInDirection({0, 0, -1});
    EXPECT_LT(engine::Quaternion::Angle(car->transform().rotation(), back), 0.01f);
}

TEST_F(DemoTest, UpgradesSetTheVehiclesPropertiesToTheAnnouncedValues) {
    EventBus<ApplyUpgradeEvent>::Emit(nullptr, {1, {1.5f}});
    EXPECT_EQ(car->transform().localScale(), engine::Vector3(1.5f, 1.5f, 1.5f));
    EventBus<ApplyUpgradeEvent>::Emit(nullptr, {1, {1.5f}});
    EXPECT_EQ(car->Size(), 1.5f) << "absolute values: announcing again changes nothing";
    EventBus<ApplyUpgradeEvent>::Emit(nullptr, {2, {9}});
    EventBus<ApplyUpgradeEvent>::Emit(nullptr, {0, {45}});
    EventBus<ApplyUpgradeEvent>::Emit(nullptr, {3, {100}});
    EXPECT_EQ(car->Speed(), 9);
    EXPECT_EQ(car->AngularSpeed(), 45);
}

}  // namespace
}  // namespace upgrade_tests
