#pragma once
// The real game headless for benchmarks: the game scene with its first level loaded as the app boots
// it, and the next level loaded and started as a player would.
#include <memory>

#include "app/app.h"
#include "framework/core/module_registry.h"
#include "framework/levels/prefab_level_loader.h"
#include "game/menus.h"
#include "ops/publisher_setup.h"
#include "platform/core/log.h"
#include "platform/core/static_reset.h"
#include "platform/input/screen.h"
#include "platform/runtime/engine.h"
#include "platform/runtime/scene_manager.h"
#include "platform/settings/settings_store.h"
#include "platform/ui/button.h"
#include "platform/ui/ui_automation.h"
#include "tools/autoplay/autoplayer.h"

namespace bench {

namespace lm = Tovrin::Karrow::Common::LevelManagement;

// Frames of one level's run after which the benchmark starts the level again (a level is over in
// about 1,600 frames).
constexpr int kRunFrames = 1200;

// The game scene with its first level loaded, as the app boots it. With the publisher (its SDK, the
// bridge that loads the next level after the ending screen, the ad service) the bot plays level
// after level as `clockrun --headless --autoplay` does; without it, a level ends at its ending screen.
struct Game {
    std::unique_ptr<engine::Engine> engine;

    enum class Publisher { Without, With };

    explicit Game(bool autoplay, Publisher publisher = Publisher::Without) {
        engine::StaticReset::ResetAll();
        engine::Log::SetConsole(false);
        engine::Settings::Install(std::make_unique<engine::MemorySettingsStore>());
        app::RegisterAllTypes();
        engine::Screen::Set(1080, 1920, 400);
        engine = std::make_unique<engine::Engine>();
        Tovrin::Karrow::Common::Bootstrapper::Bootstrap();
        if (publisher == Publisher::With) Tovrin::Ops::InstallPublisher(*engine, {.keepReports = false});
        if (autoplay) tools::autoplay::Autoplayer::Install(*engine);
        engine->scenes().LoadSceneImmediate("scenes/Game.scene.json");
        if (publisher == Publisher::With) Tovrin::Ops::InstallAdService();
    }
    ~Game() {
        engine.reset();
        engine::StaticReset::ResetAll();
    }
    // The next level of the database loaded, and its start button tapped as a player would. The
    // same level is not loaded twice in a row: its replaced copy lingers until the end of the next
    // frame, and the two finish lines would meet in that frame's physics step.
    void LoadAnotherLevel(bool tapStart) {
        lm::PrefabLevelLoader& loader = lm::PrefabLevelLoader::Instance();
        loader.LoadLevelWithIndex((loader.CurrentLevelIndex() + 1) % loader.GetLevelDatabase().LevelCount());
        engine->RunFrames(40);
        if (tapStart) TapStart();
    }
    void TapStart() {
        engine::UiAutomation::Click(Tovrin::Game::TutorialMenu::Instance()->StartGameButton->gameObject());
        engine->RunFrames(3);
    }
};

}  // namespace bench
