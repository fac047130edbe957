/*
 * Builds a small playable game out of JSON text and drives it for the tests. SetUp only registers
 * types and writes files; nothing is loaded until LoadGameScene bootstraps the modules, connects
 * the journal and opens the scene, and StartSession then adds the first level. The gap between
 * writing and loading lets a test store settings that the start-up will read. The journal turns
 * events into plain text lines in the order they arrive, so tests can check both counts and
 * sequence. Helpers for the state machine need a running level, and those for menus need the
 * loaded scene.
 */
#include "tests/game/run_fixture.h"

#include <algorithm>

#include "framework/core/event_bus.h"
#include "framework/core/module_registry.h"
#include "framework/core/register_types.h"
#include "framework/flow/menu_manager.h"
#include "framework/flow/register_types.h"
#include "framework/levels/register_types.h"
#include "game/register_types.h"
#include "platform/input/screen.h"
#include "platform/ui/ui_automation.h"

namespace game_testing {

namespace {

using Tovrin::Karrow::Common::EventBus;

// A level as the game's data lays it out: the state machine with its three states in order and the
// States holder on the root, the level label on its own canvas, and the finish line.
std::string LevelPrefab(int index) {
    // The index goes into the root's name, so index 1 gives "Level1". The ids let components refer
    // to each other inside the prefab: the machine lists its states by id, and the States holder
    // points at the same three. The label starts as "Level ?" so that a number in it can only have
    // been written at run time, and it is no raycast target, so it takes no clicks from the
    // screens.
    return R"({ "root": { "name": "Level)" + std::to_string(index) + R"(", "components": [
        { "type": "StateMachine", "states": ["tutorial", "gameplay", "ending"] },
        { "type": "TutorialState", "id": "tutorial" },
        { "type": "GameplayState", "id": "gameplay" },
        { "type": "EndingState", "id": "ending" },
        { "type": "States", "tutorialState": "tutorial", "gameplayState": "gameplay", "endingState": "ending" }
      ],
      "children": [
        { "name": "Hud", "components": [ { "type": "RectTransform" }, { "type": "Canvas", "sortingOrder": 1 } ],
          "children": [
            { "name": "LevelLabel", "id": "label", "components": [
                { "type": "RectTransform", "anchorMin": [0.5, 1], "anchorMax": [0.5, 1],
                  "anchoredPosition": [0, -120], "sizeDelta": [600, 120] },
                { "type": "Text", "text": "Level ?", "raycastTarget": false },
                { "type": "LevelNumberView", "levelLabel": "label" } ] } ] },
        { "name": "FinishLine", "position": [0, 0, 80], "components": [
            { "type": "BoxCollider", "isTrigger": true, "size": [8, 4, 1] },
            { "type": "FinishLine" } ] }
      ] } })";
}

// The game scene: the screens under one canvas, each screen filling it; buttons fill the lower
// half of their screen so a click at their centre cannot land elsewhere.
constexpr const char* kGameScene = R"({ "objects": [
  { "name": "Main Camera", "components": [ { "type": "Camera" }, { "type": "CameraBrain", "blendTime": 0 } ] },
  { "name": "Cameras", "components": [
      { "type": "CameraManager", "cameras": ["follow", "overview", "side"] } ],
    "children": [
      { "name": "Follow", "components": [ { "type": "VirtualCamera", "id": "follow" } ] },
      { "name": "Overview", "active": false, "components": [ { "type": "VirtualCamera", "id": "overview" } ] },
      { "name": "Side", "components": [ { "type": "VirtualCamera", "id": "side" } ] } ] },
  { "name": "Sound", "id": "soundManager", "components": [ { "type": "SoundManager", "CrossObj": "cross" } ] },
  { "name": "Canvas", "components": [
      { "type": "RectTransform" }, { "type": "Canvas" },
      { "type": "MenuManager", "menus": ["start", "run", "end"] } ],
    "children": [
      { "name": "StartScreen", "id": "start", "components": [
          { "type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0] },
          { "type": "TutorialMenu", "StartGameButton": "startButton" } ],
        "children": [
          { "name": "StartButton", "id": "startButton", "components": [
              { "type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 0.5], "sizeDelta": [0, 0] },
              { "type": "Image" }, { "type": "Button" } ] } ] },
      { "name": "RunScreen", "id": "run", "components": [
          { "type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0] },
          { "type": "AlwaysOpenMenu" } ] },
      { "name": "EndScreen", "id": "end", "components": [
          { "type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0] },
          { "type": "EndingMenu" } ],
        "children": [
          { "name": "Level", "id": "endLevel", "components": [
              { "type": "RectTransform" }, { "type": "Text" }, { "type": "LevelNumberView", "levelLabel": "endLevel" } ] },
          { "name": "NextLevelButton", "components": [
              { "type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 0.5], "sizeDelta": [0, 0] },
              { "type": "Image" },
              { "type": "Button", "onClick": [ { "target": "end", "type": "EndingMenu", "method": "NextLevel" } ] } ] } ] },
      { "name": "SoundButton", "components": [
          { "type": "RectTransform", "anchorMin": [0, 0.9], "anchorMax": [0.1, 1], "sizeDelta": [0, 0] },
          { "type": "Image" },
          { "type": "Button", "onClick": [ { "target": "soundManager", "type": "SoundManager", "method": "OnOff" } ] } ],
        "children": [
          { "name": "Cross", "id": "cross", "components": [
              { "type": "RectTransform" }, { "type": "Image", "raycastTarget": false } ] } ] } ] }
] })";

}  // namespace

// Each listener is bound to this journal's address, so the journal must stay where it is while
// events go out. Calling this twice on the same bus would risk recording every event twice, so
// LoadGameScene calls it once per session.
void RunJournal::Listen() {
    namespace core = Tovrin::Karrow::Common;
    EventBus<core::LevelStartEvent>::AddListener({this, &RunJournal::OnLevelStart});
    EventBus<Tovrin::Game::FinishLineCrossedEvent>::AddListener({this, &RunJournal::OnFinishLineCrossed});
    EventBus<Tovrin::Karrow::UpgradeSystem::ResourceChangeEvent>::AddListener(
        {this, &RunJournal::OnResourceChange});
    EventBus<lm::Events::LevelCompletedEvent>::AddListener({this, &RunJournal::OnLevelCompleted});
    EventBus<lm::Events::LevelLoadStartedEvent>::AddListener({this, &RunJournal::OnLevelLoadStarted});
    EventBus<Tovrin::Game::Events::NextLevelButtonClickedEvent>::AddListener(
        {this, &RunJournal::OnNextLevelClicked});
}

// Lines are compared whole, so the expected text must include every part that the handlers below
// put in, spaces as well.
int RunJournal::Count(const std::string& line) const {
    return static_cast<int>(std::count(lines.begin(), lines.end(), line));
}

void RunJournal::OnLevelStart(engine::Object*, const Tovrin::Karrow::Common::LevelStartEvent& e) {
    // What the start button has done by the time the event goes out.
    const bool clicked = engine::Log::CapturedContains(engine::LogLevel::Info, "Clicked");
    // A first start from the start screen gives "LevelStart 0 0 before Clicked in TutorialState".
    // The flag looks through the entire captured log, so once one start has logged "Clicked", each
    // later start in that test reads "after Clicked". The check on stateName is needed because
    // calling an empty std::function throws.
    lines.push_back("LevelStart " + std::to_string(e.LevelIndex) + " " + std::to_string(e.VirtualIndex) +
                    (clicked ? " after Clicked" : " before Clicked") + " in " +
                    (stateName ? stateName() : ""));
}

void RunJournal::OnFinishLineCrossed(engine::Object*, const Tovrin::Game::FinishLineCrossedEvent&) {
    lines.push_back("FinishLineCrossed");
}

void RunJournal::OnResourceChange(engine::Object*,
                                  const Tovrin::Karrow::UpgradeSystem::ResourceChangeEvent& e) {
    // The cast cuts off the fraction, so a change of 2.9 would be noted as 2; the line suits whole
    // amounts only.
    lines.push_back("ResourceChange " + e.resourceName + " " +
                    std::to_string(static_cast<int>(e.valueChange)));
}

void RunJournal::OnLevelCompleted(engine::Object*, const lm::Events::LevelCompletedEvent& e) {
    // A won first level gives "LevelCompleted 0 success".
    lines.push_back("LevelCompleted " + std::to_string(e.LevelIndex()) +
                    (e.IsSuccess() ? " success" : " fail"));
}

void RunJournal::OnLevelLoadStarted(engine::Object*, const lm::Events::LevelLoadStartedEvent&) {
    // Only the moment is noted, because the place of this line among the others is what it can
    // tell a test.
    lines.push_back("LevelLoadStarted");
}

void RunJournal::OnNextLevelClicked(engine::Object*,
                                    const Tovrin::Game::Events::NextLevelButtonClickedEvent&) {
    lines.push_back("NextLevelButtonClicked");
}

void RunTest::SetUp() {
    EngineTest::SetUp();
    // A fixed size gives the anchored screens and buttons known rectangles, so a click at a
    // button's centre lands at the same pixel in every run.
    engine::Screen::Set(1080, 1920, 400);
    // All type names used in the JSON below must be known before LoadGameScene reads the files, so
    // the four registrations come first.
    Tovrin::Karrow::Common::RegisterFrameworkCoreTypes();
    Tovrin::Karrow::Common::RegisterFlowTypes();
    lm::RegisterLevelTypes();
    Tovrin::Game::RegisterGameTypes();

    std::string records;
    // Writes one prefab per level and collects the matching database records in the same order, so
    // record i refers to the level named with i. The separator is left out for i = 0, because JSON
    // allows no comma before the first element.
    for (int i = 0; i < kLevelCount; ++i) {
        const std::string prefab = "levels/Level" + std::to_string(i) + ".prefab.json";
        WriteData(prefab, LevelPrefab(i));
        records += std::string(i ? ", " : "") + R"({ "prefab": ")" + prefab +
                   R"(", "levelType": "Normal", "levelAdRelation": "Default" })";
    }
    WriteData("resources/modules/EventBusConfigModule.json", R"({ "type": "EventBusConfigModule" })");
    WriteData("resources/modules/LevelServiceLocator.json", R"({ "type": "LevelServiceLocator" })");
    // With the virtual index persistent, a stored value from an earlier session decides which
    // number the first level shows; the label test relies on this by storing 40 and expecting
    // index 41.
    WriteData("resources/modules/PrefabLevelLoader.json",
              R"({ "type": "PrefabLevelLoader", "LevelLoadMethodAfterCompletion": "Linear",
                   "VirtualLevelIndexPersistence": "Persistent" })");
    WriteData("resources/modules/PrefabLevelDatabase.json",
              R"({ "type": "PrefabLevelDatabase", "Levels": [)" + records + "] }");
    WriteData("resources/modules/ProgressionManager.json", R"({ "type": "ProgressionManager" })");
    WriteData("resources/modules/GameConfig.json", R"({ "type": "GameConfig", "Shared": {} })");
    // These paths have to match the files written above letter for letter; a new module needs both
    // its own file and an entry here.
    WriteData("resources/ModuleRegistry.json", R"({ "type": "ModuleRegistry", "modules": [
        "resources/modules/EventBusConfigModule.json", "resources/modules/LevelServiceLocator.json",
        "resources/modules/PrefabLevelLoader.json", "resources/modules/PrefabLevelDatabase.json",
        "resources/modules/ProgressionManager.json", "resources/modules/GameConfig.json" ] })");
    WriteData("scenes/Game.scene.json", kGameScene);
}

void RunTest::LoadGameScene() {
    // The modules come up before the scene, whose components may use them as they wake. The
    // journal listens from between the two, so events sent during the scene load are recorded as
    // well.
    Tovrin::Karrow::Common::Bootstrapper::Bootstrap();
    // The state is looked up when an event arrives and not now, since no level exists yet at this
    // point. The lambda therefore needs a running level by the time a level start goes out.
    journal.stateName = [this] { return CurrentStateName(); };
    journal.Listen();
    engine().scenes().LoadSceneImmediate("scenes/Game.scene.json");
}

void RunTest::StartSession() {
    LoadGameScene();
    // The scene is already there, so the level's opening state finds the menu manager and the
    // start screen it has to open.
    Loader().LoadFirstLevel();
    Frames(1);
}

Tovrin::Karrow::Common::StateMachine& RunTest::Machine() {
    // Both the level and its machine are dereferenced unchecked, so this may be called only while
    // a level with a StateMachine on its root is loaded. The machine is looked up on each call,
    // which keeps the result right after a level change.
    return *Level().GetComponent<Tovrin::Karrow::Common::StateMachine>();
}

std::string RunTest::CurrentStateName() {
    const Tovrin::Karrow::Common::State* state = Machine().CurrentState();
    // A machine that has no current state is reported as "none", so tests can compare plain
    // strings in either case.
    return state ? state->GetType().name : "none";
}

std::string RunTest::OpenMenuName() {
    // The manager itself must exist, so the game scene has to be loaded first; only the active
    // menu may be null.
    const auto* menu = Tovrin::Karrow::Common::MenuManager::Instance()->ActiveMenu();
    return menu ? menu->GetType().name : "none";
}

void RunTest::Click(const std::string& path) {
    // A failed ASSERT leaves only this helper: the frames are skipped, but the calling test
    // carries on. The path in the message then tells which click was missed.
    ASSERT_TRUE(engine::UiAutomation::Click(path)) << path;
    Frames(3);
}

int RunTest::LogCount(engine::LogLevel level, const std::string& message) const {
    int count = 0;
    // Level and text must both match exactly, and each match adds 1. The count covers everything
    // captured so far, including messages from before the last click.
    for (const auto& entry : engine::Log::Captured())
        count += entry.level == level && entry.message == message;
    return count;
}

}  // namespace game_testing
