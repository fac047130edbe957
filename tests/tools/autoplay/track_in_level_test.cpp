// The track's gates and clocks in the real first level, played by the bot: the gun shoots the clock
// series open and fills a door past its first level, and passing the gates grows the gun (more
// minute hands, stronger pins).
#include <gtest/gtest.h>

#include <algorithm>

#include "framework/core/module_registry.h"
#include "framework/core/register_types.h"
#include "framework/flow/register_types.h"
#include "framework/levels/register_types.h"
#include "game/gun/minute_script.h"
#include "game/gun/pin_manager.h"
#include "game/gun/pin_script.h"
#include "game/register_types.h"
#include "platform/input/screen.h"
#include "tests/game/gate_events_journal.h"
#include "tests/support/engine_fixture.h"
#include "tools/autoplay/autoplayer.h"
#include "tools/autoplay/level_progress.h"
#include "upgrades/register_types.h"

namespace tools::autoplay {
namespace {

// Plays the shipped game scene with the bot at the controls until one level has been completed,
// then compares the gun with how it stood at the start. The set-up registers the component types
// before it bootstraps and loads the scene that uses them, and installs the bot before the scene
// as well. While the level runs, a journal collects the gate events as text lines. The test reads
// those lines for the clocks and doors, and reads the live scene objects for the gun.
class TrackInLevelTest : public testing_support::EngineTest {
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
    static int MinuteHands() {
        return static_cast<int>(engine::FindObjectsOfType<Tovrin::Game::MinuteScript>().size());
    }
    // Sums the power of the pins in place and skips empty slots. The manager is used without a
    // check, so call this only while a PinManager is in the scene.
    static int PinPowers() {
        int sum = 0;
        for (const auto& pin : engine::FindObjectOfType<Tovrin::Game::PinManager>()->pins)
            if (pin) sum += pin->pinPower;
        return sum;
    }
};

TEST_F(TrackInLevelTest, TheBotShootsTheClocksOpenFillsADoorAndPassingTheGatesGrowsTheGun) {
    game_tests::GateEventsJournal journal;
    LevelProgress& progress = LevelProgress::Install(engine::Engine::Get(), 1);
    // Minus one means not sampled yet; a real count is never negative, so the block in the loop
    // runs once.
    int handsAtStart = -1, pinsAtStart = -1;
    // Stops at 5400 frames, so a bot that gets stuck ends in a failed assertion and not in an
    // endless loop.
    for (int frame = 0; frame < 90 * 60 && !progress.limitReached(); ++frame) {
        Frames(1);
        if (handsAtStart < 0 && engine::FindObjectOfType<Tovrin::Game::PinManager>()) {
            Frames(1);  // the upgrades announced at start-up have set the gun up
            handsAtStart = MinuteHands();
            pinsAtStart = PinPowers();
        }
    }
    // An assertion and not an expectation: the checks below mean nothing for a level that was not
    // finished.
    ASSERT_TRUE(progress.limitReached());
    auto count = [&](const std::string& line) {
        return std::count(journal.lines.begin(), journal.lines.end(), line);
    };
    EXPECT_EQ(count("NextClock"), 3) << "the whole series shot open";
    // A door reports the number it pays out, so a 2 or 3 in either kind of event shows that it was
    // filled past its first level. Which door the bot fills is left open.
    const bool doorLevelledUp =
        std::any_of(journal.lines.begin(), journal.lines.end(), [](const std::string& l) {
            return l == "AddNewMinute 2" || l == "AddNewMinute 3" || l == "LevelUpPin 2" ||
                   l == "LevelUpPin 3";
        });
    EXPECT_TRUE(doorLevelledUp) << testing::PrintToString(journal.lines);
    EXPECT_GT(MinuteHands(), handsAtStart);
    EXPECT_GT(PinPowers(), pinsAtStart);
    // The whole run, loading included, must not have logged a single error.
    EXPECT_EQ(engine::Log::CapturedCount(engine::LogLevel::Error), 0u);
}

}  // namespace
}  // namespace tools::autoplay
