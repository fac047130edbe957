/*
 * Swaps the in-run screen for the ending screen when the finish event arrives, listening for it
 * from entry until exit or destruction.
 */
#include "game/gameplay_state.h"

#include "framework/core/event_bus.h"
#include "game/level_lifetime.h"
#include "game/menus.h"
#include "platform/reflect/reflect.h"

namespace Tovrin::Game {

using Karrow::Common::EventBus;

CLOCKRUN_DEFINE_OBJECT(GameplayState)

void GameplayState::OnEnter() {
    AlwaysOpenMenu::Open();
    // Added after the gameplay components' own listeners, so the ending screen opens first.
    EventBus<GameFinishEvent>::AddListener({this, &GameplayState::OnGameFinishEvent});
}

void GameplayState::OnExit() {
    if (!IsBeingDestroyed(*this)) AlwaysOpenMenu::Close();
    // Outside the check above: the listener has to go even when the screen is left alone, or the
    // bus would keep a callback into this state.
    EventBus<GameFinishEvent>::RemoveListener({this, &GameplayState::OnGameFinishEvent});
}

void GameplayState::OnDestroy() {
    EventBus<GameFinishEvent>::RemoveListener({this, &GameplayState::OnGameFinishEvent});
}

void GameplayState::OnGameFinishEvent(engine::Object*, const GameFinishEvent&) {
    EndingMenu::Open();
}

}  // namespace Tovrin::Game
