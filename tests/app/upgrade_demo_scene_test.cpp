// The upgrade demo scene as `--scene scenes/UpgradeDemo.scene.json` opens it: a drag drives the
// vehicle, and a card bought with the demo's gems makes it faster at once.
#include <gtest/gtest.h>

#include "app/app.h"
#include "framework/core/module_registry.h"
#include "platform/input/screen.h"
#include "platform/data/data_root.h"
#include "platform/runtime/engine.h"
#include "platform/ui/image.h"
#include "platform/ui/ui_automation.h"
#include "tests/support/engine_fixture.h"
#include "upgrades/demo/player.h"
#include "upgrades/upgrade_resource.h"

namespace {

namespace us = Tovrin::Karrow::UpgradeSystem;

class UpgradeDemoSceneTest : public testing_support::EngineTest {
protected:
    // Types are registered before the scene loads, because the scene file names its components and
    // they must be known when it is read. Bootstrapping also comes first, and the two frames
    // afterwards let the loaded objects start before a test looks at them.
    void SetUp() override {
        EngineTest::SetUp();
        app::RegisterAllTypes();
        engine::Screen::Set(540, 960, 160);
        Tovrin::Karrow::Common::Bootstrapper::Bootstrap();
        engine().scenes().LoadSceneImmediate("scenes/UpgradeDemo.scene.json");
        Frames(2);
    }
};

// The speed goes from 3 to 4 with the purchase alone, before any drag, so the new stage reaches
// the vehicle without a reload.
TEST_F(UpgradeDemoSceneTest, ADragDrivesTheVehicleAndTheSpeedCardMakesItFaster) {
    auto* car = engine().FindObjectOfType<us::Demo::Player>();
    auto* gems = engine().FindObjectOfType<us::UpgradeResource>();
    ASSERT_TRUE(car && gems);
    EXPECT_EQ(car->Speed(), 3) << "stage 0 announced at start";

    ASSERT_TRUE(engine::UiAutomation::Click("Canvas/Upgrades/Speed"));
    Frames(3);
    EXPECT_EQ(car->Speed(), 4);
    EXPECT_EQ(gems->value, 300);

    // The start position is taken after the purchase, so only the drag counts. The finger moves
    // 120 pixels up, from y 480 to 600, and the 62 frames run slightly past the 60 given to the
    // drag.
    const engine::Vector3 before = car->transform().position();
    engine::UiAutomation::Drag({270, 480}, {270, 600}, 60);
    Frames(62);
    EXPECT_GT(car->transform().position().z - before.z, 2.0f) << "drove up the screen";
    EXPECT_EQ(engine::Log::CapturedCount(engine::LogLevel::Error), 0u);
}

// Each card shows its upgrade's picture, and everything counted in gems shows a gem, not the
// game's gold coin.
TEST_F(UpgradeDemoSceneTest, TheCardsShowTheirIconsAndGemsShowAGem) {
    // Returns an empty string when the object or its image is absent. It uses EXPECT because the
    // fatal ASSERT macros work only in functions that return void.
    auto sprite = [](const std::string& path) -> std::string {
        engine::GameObject* object = engine::UiAutomation::Find(path);
        EXPECT_TRUE(object && object->activeInHierarchy()) << path;
        const auto* image = object ? object->GetComponent<engine::Image>() : nullptr;
        return image ? image->sprite() : "";
    };
    for (const char* card : {"Turning", "Size", "Speed"}) {
        const std::string path = std::string("Canvas/Upgrades/") + card;
        const std::string icon = sprite(path + "/Icon");
        // Checked apart from the file, since an empty name would leave just "textures/" to look
        // up.
        EXPECT_FALSE(icon.empty()) << card;
        EXPECT_TRUE(engine::DataRoot::Exists("textures/" + icon)) << icon;
        EXPECT_EQ(sprite(path + "/Price/Coin"), "gem.png") << card;
    }
    EXPECT_EQ(sprite("Canvas/Gems/Icon"), "gem.png");
    EXPECT_TRUE(engine::DataRoot::Exists("textures/gem.png"));
}

}  // namespace
