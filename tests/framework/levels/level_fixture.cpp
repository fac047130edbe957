/*
 * Turns short descriptions of levels and settings into JSON module files, prefabs and a module
 * registry, then runs the bootstrapper on them. Boot is the step the others lead to: it adds a
 * default database and loader if the test wrote none, writes the registry, bootstraps and then
 * attaches the event log. NextSession replaces the engine and static state but keeps the flags
 * that say what was written, so a later Boot reuses those files.
 */
#include "tests/framework/levels/level_fixture.h"

#include <algorithm>

#include "framework/core/module_registry.h"
#include "framework/core/register_types.h"
#include "framework/levels/register_types.h"
#include "platform/core/static_reset.h"

namespace level_testing {

namespace {

// Adds the quotes and escapes nothing, so the text must not contain quotes or backslashes itself.
std::string Quoted(const std::string& text) {
    return "\"" + text + "\"";
}

const char* TypeText(LevelType type) {
    switch (type) {
        case LevelType::Tutorial:
            return "Tutorial";
        case LevelType::Bonus:
            return "Bonus";
        // kWithoutPrefab has no case of its own and ends up here, so its record reads as a Normal
        // level with a null prefab.
        default:
            return "Normal";
    }
}

}  // namespace

std::vector<LevelType> Normal(int count) {
    return std::vector<LevelType>(count, LevelType::Normal);
}

void LoadEventLog::Listen() {
    using namespace lm::Events;
    // Listeners are bound to this log's address. NextSession empties the log by assigning to it in
    // place, and the next Boot registers it again on the new buses.
    Tovrin::Karrow::Common::EventBus<LevelLoadStartedEvent>::AddListener({this, &LoadEventLog::OnStarted});
    Tovrin::Karrow::Common::EventBus<LevelLoadCompletedEvent>::AddListener(
        {this, &LoadEventLog::OnCompleted});
    Tovrin::Karrow::Common::EventBus<LevelCompletedEvent>::AddListener(
        {this, &LoadEventLog::OnLevelCompleted});
}

void LevelTest::SetUp() {
    EngineTest::SetUp();
    InstallTypes();
    WriteData("resources/modules/EventBusConfigModule.json",
              R"({ "type": "EventBusConfigModule", "LogEmit": false })");
    WriteData("resources/modules/LevelServiceLocator.json", R"({ "type": "LevelServiceLocator" })");
    WriteData("resources/modules/ProgressionManager.json", R"({ "type": "ProgressionManager" })");
}

void LevelTest::InstallTypes() {
    Tovrin::Karrow::Common::RegisterFrameworkCoreTypes();
    lm::RegisterLevelTypes();
}

void LevelTest::WriteDatabase(const std::vector<LevelType>& levels) {
    std::string records;
    // The position in the vector becomes the level index, so entry 1 is Level1. The prefab file is
    // written even for kWithoutPrefab; just the reference in the record is null.
    for (size_t i = 0; i < levels.size(); ++i) {
        const std::string name = "Level" + std::to_string(i);
        const std::string prefab = "prefabs/" + name + ".prefab.json";
        // Placed away from the origin: the loader puts each copy back at the origin.
        WriteData(prefab, R"({ "root": { "name": ")" + name +
                              R"(", "position": [1, 2, 3], "rotation": [0, 90, 0] } })");
        if (!records.empty()) records += ",\n";
        records += "{ \"prefab\": " + (levels[i] == kWithoutPrefab ? std::string("null") : Quoted(prefab)) +
                   ", \"levelType\": " + Quoted(TypeText(levels[i])) + ", \"levelAdRelation\": \"Default\" }";
    }
    WriteData("resources/modules/PrefabLevelDatabase.json",
              R"({ "type": "PrefabLevelDatabase", "Levels": [)" + records + "] }");
    wroteDatabase_ = true;
}

void LevelTest::WriteLoader(const LoaderSettings& settings) {
    WriteData("resources/modules/PrefabLevelLoader.json",
              R"({ "type": "PrefabLevelLoader", "LevelLoadMethodAfterCompletion": ")" + settings.loadMethod +
                  R"(", "VirtualLevelIndexPersistence": ")" + settings.persistence + "\" }");
    wroteLoader_ = true;
}

void LevelTest::WriteRegistry(const std::vector<std::string>& modules) {
    std::string list;
    for (const auto& module : modules)
        list += (list.empty() ? "" : ", ") + Quoted("resources/modules/" + module + ".json");
    WriteData("resources/ModuleRegistry.json", R"({ "type": "ModuleRegistry", "modules": [)" + list + "] }");
}

void LevelTest::Boot(const std::vector<std::string>& modules) {
    if (!wroteDatabase_) WriteDatabase(Normal(5));
    if (!wroteLoader_) WriteLoader();
    WriteRegistry(modules);
    Tovrin::Karrow::Common::Bootstrapper::Bootstrap();
    // Listening starts after the bootstrap, so the log holds loads the test asks for and none
    // raised while modules start.
    if (std::find(modules.begin(), modules.end(), "EventBusConfigModule") != modules.end()) events.Listen();
}

void LevelTest::BootLevels(const std::vector<LevelType>& levels, const LoaderSettings& settings) {
    WriteDatabase(levels);
    WriteLoader(settings);
    Boot();
}

void LevelTest::UseSettingsFile(const std::string& path) {
    settingsFile_ = path;
    engine::Settings::Install(engine::SqliteSettingsStore::Open(path));
}

void LevelTest::NextSession() {
    // The engine goes before the static reset, so objects destroyed with it do not outlive the
    // modules and buses they were using.
    engine_.reset();
    engine::StaticReset::ResetAll();  // closes the settings file, forgets modules, buses and assets
    // Without this, a message from the previous session could satisfy a log check in the next one.
    engine::Log::ClearCaptured();
    events = {};
    if (!settingsFile_.empty()) UseSettingsFile(settingsFile_);
    // Types are registered again after the reset and before the next Boot reads module files that
    // name them.
    InstallTypes();
    engine_ = std::make_unique<engine::Engine>();
    engine_->scenes().CreateScene("Test");
}

int LevelTest::Count(engine::LogLevel level, const std::string& text) const {
    int count = 0;
    // Counts entries of exactly this level that contain the text anywhere in the message.
    for (const auto& entry : engine::Log::Captured())
        if (entry.level == level && entry.message.find(text) != std::string::npos) ++count;
    return count;
}

}  // namespace level_testing
