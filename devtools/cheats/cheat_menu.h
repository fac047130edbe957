#pragma once
// The cheat menu: an overlay made once from its template and afterwards shown and hidden through its
// canvas group. While shown it holds a pause of its own (the game runs again when no menu holds
// one), shows the level, loads levels, blocks ads per level, gives coins, runs a stopwatch and takes
// typed commands: "clear" deletes every saved key and restarts the game.
#include "devtools/adblock/add_blocker.h"
#include "devtools/cheats/cheat_level_loader.h"
#include "devtools/cheats/cheat_widgets.h"
#include "devtools/cheats/timekeeper.h"
#include "framework/core/common_events.h"
#include "platform/scene/behaviour.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas_group.h"

namespace Tovrin::Common::Cheats {

class CheatMenu : public engine::Behaviour {
    CLOCKRUN_OBJECT(CheatMenu, engine::Behaviour)
public:
    engine::Ref<CheatCurrentLevelInfoHandler> currentLevelInfoHandler;
    engine::Ref<Cheat::LevelLoader::CheatLevelLoader> cheatLevelLoader;
    engine::Ref<Karrow::Cheats::AddBlocker> ISAdBlocker;
    engine::Ref<Karrow::Cheats::AddBlocker> RVAdBlocker;
    engine::Ref<Karrow::Cheats::AddBlocker> ISAndRVAdBlocker;
    engine::Ref<Karrow::Cheats::Timekeeper> timekeeper;
    engine::Ref<engine::Button> closeButton;

    void OpenMenu();
    void CloseMenu();
    bool IsMenuOpen() const;

    void OnCommand(engine::Object* sender, const Karrow::Common::CommandEvent& e);

    static void Reflect(engine::TypeBuilder<CheatMenu>& t);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    engine::Ref<engine::CanvasGroup> _canvasGroup;
};

}  // namespace Tovrin::Common::Cheats
