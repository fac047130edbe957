/*
 * Builds the world each developer tools test runs in and implements the loader's recording calls.
 * SetUp goes from the base engine to type registration, then screen and input, then the modules,
 * each handed to the asset store before it is bootstrapped. The locator must be up before the
 * loader and database are registered with it, and the progression manager comes last.
 */
#include "tests/devtools/devtools_fixture.h"

#include "devtools/register_types.h"
#include "framework/core/event_bus_config_module.h"
#include "framework/core/register_types.h"
#include "framework/levels/level_service_locator.h"
#include "framework/levels/progression_manager.h"
#include "platform/core/time.h"
#include "platform/data/assets.h"
#include "platform/input/input_injector.h"
#include "platform/input/input_system.h"
#include "platform/input/screen.h"
#include "platform/reflect/reflect.h"
#include "platform/ui/pointer_events.h"

namespace devtools_tests {

CLOCKRUN_DEFINE_OBJECT(StandInLoader)
CLOCKRUN_DEFINE_OBJECT(StandInDatabase)

void StandInLoader::ReloadCurrentLevel() {
    requests.push_back({"reload", current, false, engine::Time::timeScale()});
}
void StandInLoader::LoadNextLevel() {
    // The request is recorded before the counters move: with current at 0 it holds index 1, and
    // only then do current and virtualIndex go up by one.
    requests.push_back({"next", current + 1, false, engine::Time::timeScale()});
    ++current;
    ++virtualIndex;
}
void StandInLoader::LoadLevelWithIndex(int index, std::optional<bool>, bool overwrite) {
    requests.push_back({"index", index, overwrite, engine::Time::timeScale()});
    // Only current follows the jump; virtualIndex stays put even when overwrite is true, so the
    // flag shows up in the recorded request alone.
    current = index;
}

void DevToolsTest::SetUp() {
    EngineTest::SetUp();
    Tovrin::Karrow::Common::RegisterFrameworkCoreTypes();
    Tovrin::DevTools::RegisterDevToolsTypes();
    engine::Screen::Set(1080, 1920, 400);
    engine::InputSystem::Install(engine());

    auto config = std::make_unique<Tovrin::Karrow::Common::EventBusConfigModule>();
    config->LogEmit = false;
    // Taken while the unique_ptr still owns the module: the move below empties the pointer but
    // leaves the object at its address.
    auto& configModule = *config;
    engine::Assets::Add("resources/modules/TestEventBusConfig.json", std::move(config));
    configModule.Bootstrap();

    auto locator = std::make_unique<lm::LevelServiceLocator>();
    auto& locatorModule = *locator;
    engine::Assets::Add("resources/modules/LevelServiceLocator.json", std::move(locator));
    locatorModule.Bootstrap();
    auto ownedLoader = std::make_unique<StandInLoader>();
    // A plain pointer for the tests to read through; ownership moves to the asset store on the
    // next line.
    loader = ownedLoader.get();
    engine::Assets::Add("resources/modules/StandInLoader.json", std::move(ownedLoader));
    auto ownedDatabase = std::make_unique<StandInDatabase>();
    database = ownedDatabase.get();
    engine::Assets::Add("resources/modules/StandInDatabase.json", std::move(ownedDatabase));
    for (const char* scene :
         {"scenes/Meadow.scene.json", "scenes/Harbour.scene.json", "scenes/Summit.scene.json"}) {
        lm::SceneLevel level;
        level.sceneReference = scene;
        level.levelAdRelation = lm::LevelAdRelation::Default;
        database->levels.push_back(level);
    }
    locatorModule.RegisterActiveLoader(*loader);
    locatorModule.RegisterActiveDatabase(*database);
    auto progression = std::make_unique<lm::ProgressionManager>();
    auto& progressionModule = *progression;
    engine::Assets::Add("resources/modules/ProgressionManager.json", std::move(progression));
    progressionModule.Bootstrap();
    progressionModule.BootstrapSecondPass();
}

GameParameter DevToolsTest::Parameter(std::string name, std::string defaultText, GameParameterType type,
                                      bool saved, bool tracked) {
    GameParameter p;
    p.name = std::move(name);
    p.defaultValueString = std::move(defaultText);
    p.parameterType = type;
    p.isSaved = saved;
    p.isTracked = tracked;
    return p;
}

GameParameterTable& DevToolsTest::Table(std::vector<GameParameter> parameters) {
    // Capturing by reference is enough because Make runs the lambda before it returns, while the
    // object is still inactive.
    return Make<GameParameterTable>("Table",
                                    [&](GameParameterTable& t) { t.parameters = std::move(parameters); });
}

void DevToolsTest::Tap(engine::Vector2 at) {
    engine::InputInjector::PointerDown(7, at);
    // The press gets a frame of its own; otherwise press and release would both come before the
    // same poll.
    Frames(1);
    engine::InputInjector::PointerUp(7);
    Frames(1);
}

void DevToolsTest::Click(engine::Button& button) {
    engine::PointerEventData data;
    button.OnPointerClick(data);
}

}  // namespace devtools_tests
