// The sandbox scene loads from the game data, and a click on its button reaches the demo through
// the event system: the count shows, the cube spins, the bar fills and the burst fires.
#include <gtest/gtest.h>

#include "app/app.h"
#include "app/sandbox_demo.h"
#include "platform/input/screen.h"
#include "platform/tween/tweens.h"
#include "platform/ui/ui_automation.h"
#include "tests/support/engine_fixture.h"

namespace {

class SandboxSceneTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        app::RegisterAllTypes();
        engine::Screen::Set(540, 960, 160);
        engine().scenes().LoadSceneImmediate("scenes/Sandbox.scene.json");
        Frames(2);
        demo = engine().FindObjectOfType<app::SandboxDemo>();
        ASSERT_NE(demo, nullptr);
    }

    app::SandboxDemo* demo = nullptr;
};

TEST_F(SandboxSceneTest, AClickCountsSpinsFillsAndBursts) {
    ASSERT_TRUE(demo->counterLabel && demo->spinTarget && demo->progress && demo->burst && demo->dial);
    EXPECT_EQ(demo->counterLabel->shownText(), "Clicks: 0");
    EXPECT_EQ(demo->progress->type(), engine::Image::Type::Filled);
    const int particlesBefore = demo->burst->particleCount();

    ASSERT_TRUE(engine::UiAutomation::Click("Canvas/Spin Button"));
    Frames(3);
    EXPECT_EQ(demo->clicks(), 1);
    EXPECT_EQ(demo->counterLabel->shownText(), "Clicks: 1");
    EXPECT_TRUE(engine::Tweens::IsTweening(*demo->spinTarget));
    EXPECT_GE(demo->burst->particleCount(), particlesBefore + demo->burstCount - 1);

    Frames(60);
    EXPECT_FALSE(engine::Tweens::IsTweening(*demo->spinTarget));
    EXPECT_NEAR(demo->spinTarget->localEulerAngles().y, 20, 0.1f) << "a whole turn ends where it began";
    EXPECT_NEAR(demo->progress->fillAmount(), 0.1f, 1e-4f);
    EXPECT_EQ(engine::Log::CapturedCount(engine::LogLevel::Error), 0u);
}

}  // namespace
