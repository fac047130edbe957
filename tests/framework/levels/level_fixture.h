#pragma once
// Level management under test: a scratch data folder with level prefabs, the level modules and a
// module registry written from a short description, bootstrapped like the game does at start-up.
#include <string>
#include <vector>

#include "framework/core/event_bus.h"
#include "framework/core/level_management_events.h"
#include "framework/levels/level.h"
#include "framework/levels/level_service_locator.h"
#include "framework/levels/prefab_level_loader.h"
#include "framework/levels/progression_manager.h"
#include "platform/settings/settings_store.h"
#include "tests/support/engine_fixture.h"

namespace level_testing {

namespace lm = Tovrin::Karrow::Common::LevelManagement;
using lm::LevelType;

// Module files written by the fixture, by the name a registry lists them with.
inline const std::vector<std::string> kGameModules = {"EventBusConfigModule", "LevelServiceLocator",
                                                      "PrefabLevelLoader", "PrefabLevelDatabase",
                                                      "ProgressionManager"};

struct LoaderSettings {
    std::string loadMethod = "Linear";
    std::string persistence = "Persistent";
};

// Every load event seen, in order.
struct LoadEventLog {
    std::vector<lm::Events::LevelLoadStartedEvent> started;
    std::vector<lm::Events::LevelLoadCompletedEvent> completed;
    std::vector<lm::Events::LevelCompletedEvent> levelsCompleted;

    void Listen();
    void OnStarted(engine::Object*, const lm::Events::LevelLoadStartedEvent& e) { started.push_back(e); }
    void OnCompleted(engine::Object*, const lm::Events::LevelLoadCompletedEvent& e) {
        completed.push_back(e);
    }
    void OnLevelCompleted(engine::Object*, const lm::Events::LevelCompletedEvent& e) {
        levelsCompleted.push_back(e);
    }
};

class LevelTest : public testing_support::EngineTest {
protected:
    void SetUp() override;

    // prefabs/Level<i>.prefab.json for each record and the database listing them.
    void WriteDatabase(const std::vector<LevelType>& levels);
    void WriteLoader(const LoaderSettings& settings = {});
    void WriteRegistry(const std::vector<std::string>& modules = kGameModules);
    // Writes the defaults for whatever has not been written, bootstraps and starts logging events.
    void Boot(const std::vector<std::string>& modules = kGameModules);
    // The usual game: five normal records unless given, the loader settings given.
    void BootLevels(const std::vector<LevelType>& levels, const LoaderSettings& settings = {});

    // Ends this session and starts the next one on a SQLite store file, as the app does on relaunch.
    void UseSettingsFile(const std::string& path);
    void NextSession();

    lm::PrefabLevelLoader& Loader() { return lm::PrefabLevelLoader::Instance(); }
    lm::ProgressionManager& Progression() { return lm::ProgressionManager::Instance(); }
    lm::LevelServiceLocator& Locator() { return lm::LevelServiceLocator::Instance(); }
    engine::SettingsStore& Prefs() { return engine::Settings::Store(); }
    int Count(engine::LogLevel level, const std::string& text) const;

    LoadEventLog events;

private:
    void InstallTypes();
    bool wroteDatabase_ = false;
    bool wroteLoader_ = false;
    std::string settingsFile_;
};

inline constexpr const char* kLastSuccessfulLevelIndex = "Tovrin.Karrow.Common__LastSuccessfulLevelIndex";
inline constexpr const char* kDidCompleteAtLeastOnce = "Tovrin.Karrow.Common__DidCompleteAtLeastOnce";
inline constexpr const char* kLastSuccessfulVirtualLevelIndex =
    "Tovrin.Karrow.Common__LastSuccessfulVirtualLevelIndex";
inline constexpr const char* kRandomState = "level_loader_random_state";

// A record whose prefab reference is left empty (a designer's mistake).
inline constexpr LevelType kWithoutPrefab = static_cast<LevelType>(-1);

std::vector<LevelType> Normal(int count);

}  // namespace level_testing
