/*
 * Opens the ending screen on entry and closes it on exit, unless the level is being destroyed.
 */
#include "game/ending_state.h"

#include "game/level_lifetime.h"
#include "game/menus.h"
#include "platform/reflect/reflect.h"

namespace Tovrin::Game {

CLOCKRUN_DEFINE_OBJECT(EndingState)

void EndingState::OnEnter() {
    EndingMenu::Open();
}

void EndingState::OnExit() {
    if (!IsBeingDestroyed(*this)) EndingMenu::Close();
}

}  // namespace Tovrin::Game
