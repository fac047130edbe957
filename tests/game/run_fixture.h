#pragma once
// One run of the game under test: the framework's modules and a few level prefabs bootstrapped as at
// start-up, and a game scene written as a designer would (canvas with the menu manager and the three
// screens, sound button, camera rig). Each level carries its state machine, the States holder, a
// level label and a finish line. A journal records the run's events in the order they go out.
#include <functional>
#include <string>
#include <vector>

#include "framework/core/common_events.h"
#include "framework/core/game_events.h"
#include "framework/core/level_management_events.h"
#include "framework/core/upgrade_system_events.h"
#include "framework/flow/state_machine.h"
#include "framework/levels/prefab_level_loader.h"
#include "platform/scene/game_object.h"
#include "tests/support/engine_fixture.h"

namespace game_testing {

namespace lm = Tovrin::Karrow::Common::LevelManagement;

struct RunJournal {
    std::vector<std::string> lines;
    std::function<std::string()> stateName;  // the running level's state, noted with the level start
    void Listen();
    int Count(const std::string& line) const;

    void OnLevelStart(engine::Object*, const Tovrin::Karrow::Common::LevelStartEvent& e);
    void OnFinishLineCrossed(engine::Object*, const Tovrin::Game::FinishLineCrossedEvent&);
    void OnResourceChange(engine::Object*, const Tovrin::Karrow::UpgradeSystem::ResourceChangeEvent& e);
    void OnLevelCompleted(engine::Object*, const lm::Events::LevelCompletedEvent& e);
    void OnLevelLoadStarted(engine::Object*, const lm::Events::LevelLoadStartedEvent&);
    void OnNextLevelClicked(engine::Object*, const Tovrin::Game::Events::NextLevelButtonClickedEvent&);
};

class RunTest : public testing_support::EngineTest {
protected:
    static constexpr int kLevelCount = 3;

    void SetUp() override;
    // Loads the game scene; tests that need stored settings write them first.
    void LoadGameScene();
    // The game scene and the session's first level, with the level's first frames run.
    void StartSession();

    lm::PrefabLevelLoader& Loader() { return lm::PrefabLevelLoader::Instance(); }
    engine::GameObject& Level() { return *Loader().CurrentLevelRuntime(); }
    Tovrin::Karrow::Common::StateMachine& Machine();
    // The running level's current state's type name, or "none".
    std::string CurrentStateName();
    // The open menu's type name, or "none".
    std::string OpenMenuName();
    // A click on a UI element by its hierarchy path, pressed and released over the next frames.
    void Click(const std::string& path);
    int LogCount(engine::LogLevel level, const std::string& message) const;

    RunJournal journal;
};

}  // namespace game_testing
