#pragma once
// Opens the cheat menu after `clickCount` taps within `duration` seconds, each strictly closer
// than `radius` pixels to the `pivot` corner, in the build whose version is the game parameter
// "cheatMenuLastVersion". It is switched off while the menu is open and lives across scene loads.
#include <string>

#include "devtools/corner_gesture.h"
#include "framework/core/cheat_events.h"
#include "platform/scene/behaviour.h"
#include "platform/scene/game_object.h"

namespace Tovrin::Common::Cheats {
class CheatMenu;
}

namespace Tovrin::Common::Cheat {

class CheatMenuCreator : public engine::Behaviour {
    CLOCKRUN_OBJECT(CheatMenuCreator, engine::Behaviour)
public:
    static constexpr const char* CHEAT_MENU_LAST_VERSION_PARAM_NAME = "cheatMenuLastVersion";
    static constexpr const char* DEFAULT_LAST_VERSION_FOR_MENU = "2.7.19";

    Pivot pivot = Pivot::TopLeft;
    float radius = 150;
    int clickCount = 3;
    float duration = 2;
    engine::Ref<engine::GameObject> cheatMenuPrefab;

    // The application's version is the allowed one. A version text that does not parse logs and
    // answers false.
    bool CheatMenuCheckVersion();
    engine::Vector2 GetPivotPosition() const { return PivotPosition(pivot); }
    void OpenCheatMenu();
    Cheats::CheatMenu* cheatMenu() const;

    void OnCheatMenuOpened(engine::Object* sender, const Karrow::Cheats::Events::CheatMenuOpenedEvent& e);
    void OnCheatMenuClosed(engine::Object* sender, const Karrow::Cheats::Events::CheatMenuClosedEvent& e);

    static void Reflect(engine::TypeBuilder<CheatMenuCreator>& t);

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    CornerTaps _clickTimers;
    engine::Ref<Cheats::CheatMenu> _cheatMenu;
};

}  // namespace Tovrin::Common::Cheat
