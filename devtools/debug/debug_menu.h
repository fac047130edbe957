#pragma once
// The framework's debug menu, made from the "DebugMenuOverride" or "DebugMenu" template by the
// secret trigger: loads levels (by level number, without overwriting the virtual index), hides the
// rest of the UI, deletes the saves (and restarts the game), and holds a pause of its own while it
// exists when `pauseGame` is on. A project's own menu may derive from it and override the operations.
#include "framework/core/common_events.h"
#include "platform/scene/behaviour.h"
#include "platform/ui/canvas.h"
#include "platform/ui/dropdown.h"

namespace Tovrin::Karrow::Common {

class DebugMenu : public engine::Behaviour {
    CLOCKRUN_OBJECT(DebugMenu, engine::Behaviour)
public:
    engine::Ref<engine::Dropdown> levelDropdown;
    bool pauseGame = true;
    // Whether the other canvases are enabled; shared by every menu, so it outlives one.
    static bool& uiEnabled();

    virtual void LoadNextLevel();
    virtual void ReloadCurrentLevel();
    virtual void LoadLevelWithIndex();
    virtual void ToggleUI();
    virtual void DeleteSaves();
    virtual void CloseDebugMenu();

    static void Reflect(engine::TypeBuilder<DebugMenu>& t);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    engine::Ref<engine::Canvas> canvas;
};

}  // namespace Tovrin::Karrow::Common
