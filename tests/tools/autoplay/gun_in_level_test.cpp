// The clock gun on the real runner in the real first level, played by the bot: bullets leave the
// fire point, fly down the track and are gone by the end of their range; at the ending, the misses
// go at the wall behind the targets.
#include <gtest/gtest.h>

#include <map>

#include "framework/core/event_bus.h"
#include "framework/core/game_events.h"
#include "framework/core/module_registry.h"
#include "framework/core/register_types.h"
#include "framework/flow/register_types.h"
#include "framework/levels/register_types.h"
#include "game/gun/bullet.h"
#include "game/gun/shoot_manager.h"
#include "game/register_types.h"
#include "platform/input/screen.h"
#include "tests/support/engine_fixture.h"
#include "tools/autoplay/autoplayer.h"
#include "tools/autoplay/level_progress.h"
#include "upgrades/register_types.h"

namespace tools::autoplay {
namespace {

using engine::Vector3;

// The frame in which the runner first touched the finish line; the shots after it are the ending's.
struct FinishWatch {
    const int* frame = nullptr;
    int finishFrame = -1;

    explicit FinishWatch(const int& currentFrame) : frame(&currentFrame) {
        Tovrin::Karrow::Common::EventBus<Tovrin::Game::FinishLineCrossedEvent>::AddListener(
            {this, &FinishWatch::OnCrossed});
    }
    void OnCrossed(engine::Object*, const Tovrin::Game::FinishLineCrossedEvent&) {
        if (finishFrame < 0) finishFrame = *frame;
    }
};

class GunInLevelTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Tovrin::Karrow::Common::RegisterFrameworkCoreTypes();
        Tovrin::Karrow::Common::RegisterFlowTypes();
        Tovrin::Karrow::Common::LevelManagement::RegisterLevelTypes();
        Tovrin::Game::RegisterGameTypes();
        Tovrin::Karrow::UpgradeSystem::RegisterUpgradeTypes();
        engine::Screen::Set(1080, 1920, 400);
        Tovrin::Karrow::Common::Bootstrapper::Bootstrap();
        Autoplayer::Install(engine());
        engine().scenes().LoadSceneImmediate("scenes/Game.scene.json");
    }
};

TEST_F(GunInLevelTest, TheBotsRunFiresBulletsFromTheFirePointDownTheTrackToTheirRange) {
    struct Flight {
        engine::Ref<engine::GameObject> bullet;
        Vector3 firstSeen, lastSeen, firePointAtShot;
        int frame = 0;
    };
    std::map<int, Flight> flights;
    LevelProgress& progress = LevelProgress::Install(engine::Engine::Get(), 1);
    Tovrin::Game::ShootManager* gun = nullptr;
    int frame = 0;
    const FinishWatch finish(frame);
    for (; frame < 90 * 60 && !progress.limitReached(); ++frame) {
        Frames(1);
        if (!gun) gun = engine::FindObjectOfType<Tovrin::Game::ShootManager>();
        if (!gun) continue;
        for (auto* b : engine::FindObjectsOfType<Tovrin::Game::Bullet>()) {
            auto [it, isNew] = flights.try_emplace(b->GetInstanceID());
            if (isNew)
                it->second = {
                    &b->gameObject(), b->transform().position(), {}, gun->firePoint->position(), frame};
            it->second.lastSeen = b->transform().position();
        }
    }
    ASSERT_TRUE(progress.limitReached());
    ASSERT_NE(gun, nullptr);
    ASSERT_GE(finish.finishFrame, 0);
    EXPECT_GT(flights.size(), 26u * 3) << "a few bullets a second over a run of about 26 seconds";

    const float step = gun->bulletSpeed / 60.0f;
    const int flightFrames = static_cast<int>(gun->maxBulletDistance / step) + 2;
    int fullRange = 0;
    int landed = 0;  // of the run's shots, before the finish line
    int endingShots = 0;
    for (const auto& [id, f] : flights) {
        // The gun fires on past the finish line: the last shots are still in the air (a range raised
        // by a "Distance" gate keeps them there longer).
        if (frame - f.frame < flightFrames) continue;
        const bool atTheEnding = f.frame > finish.finishFrame;
        (atTheEnding ? endingShots : landed) += 1;
        // Seen first after the frame of the shot: its first step is flown, and the runner moved on.
        EXPECT_LT(Vector3::Distance(f.firstSeen, f.firePointAtShot), 2 * step) << "bullet " << id;
        EXPECT_FALSE(f.bullet.Alive()) << "still flying after the level";
        const Vector3 flown = f.lastSeen - f.firstSeen;
        if (flown.Magnitude() < step) continue;  // stopped by a gate or a clock right away
        EXPECT_GT(flown.z, 0.9f * flown.Magnitude()) << "down the track";
        EXPECT_LT(flown.Magnitude(), gun->maxBulletDistance + step);
        const bool flewFullRange = flown.Magnitude() > gun->maxBulletDistance - 2 * step;
        if (atTheEnding)
            EXPECT_FALSE(flewFullRange) << "ending shot " << id << " passed the wall behind the targets";
        else
            fullRange += flewFullRange;
    }
    EXPECT_GT(endingShots, 0) << "the gun fires on at the ending";
    // Gates and clocks on the track stop most of the run's shots; a few fly their whole range.
    EXPECT_GE(fullRange, 3) << "of " << landed << " shots of the run";
    EXPECT_EQ(engine::Log::CapturedCount(engine::LogLevel::Error), 0u);
}

}  // namespace
}  // namespace tools::autoplay
