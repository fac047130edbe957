/*
 * Defines the three screens' objects and reflects the start button reference and the next-level
 * click handler.
 */
#include "game/menus.h"

#include "framework/core/event_bus.h"
#include "framework/core/game_events.h"
#include "platform/reflect/reflect.h"

namespace Tovrin::Game {

CLOCKRUN_DEFINE_OBJECT(TutorialMenu)
CLOCKRUN_DEFINE_OBJECT(AlwaysOpenMenu)
CLOCKRUN_DEFINE_OBJECT(EndingMenu)

void TutorialMenu::Reflect(engine::TypeBuilder<TutorialMenu>& t) {
    t.Field("StartGameButton", &TutorialMenu::StartGameButton);
}

void EndingMenu::Reflect(engine::TypeBuilder<EndingMenu>& t) {
    // The string is the name reflection knows the handler by, so renaming it breaks any data that
    // refers to it.
    t.Method("NextLevel", &EndingMenu::NextLevel);
}

void EndingMenu::NextLevel() {
    Karrow::Common::EventBus<Events::NextLevelButtonClickedEvent>::Emit(this, {});
}

}  // namespace Tovrin::Game
