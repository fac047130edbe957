/*
 * Opens the start screen on entry and turns a click on its button into a level start event
 * followed by a transition to the gameplay state named by States. The click is hooked up in
 * OnEnable, so the menu and its button must be there by then. StartLevel needs StateMachine to be
 * set before the first click.
 */
#include "game/tutorial_state.h"

#include <stdexcept>

#include "framework/core/common_events.h"
#include "framework/core/event_bus.h"
#include "framework/flow/state_machine.h"
#include "game/level_lifetime.h"
#include "game/menus.h"
#include "game/states.h"
#include "platform/core/log.h"
#include "platform/reflect/reflect.h"
#include "platform/ui/button.h"

namespace Tovrin::Game {

using Karrow::Common::EventBus;
using Karrow::Common::LevelStartEvent;

CLOCKRUN_DEFINE_OBJECT(TutorialState)

void TutorialState::Reflect(engine::TypeBuilder<TutorialState>& t) {
    t.Method("StartLevel", &TutorialState::StartLevel);
}

void TutorialState::OnEnable() {
    TutorialMenu* menu = TutorialMenu::Instance();
    if (!menu || !menu->StartGameButton) {
        engine::Log::Warning(
            std::string("TutorialState: ") +
            (menu ? "the TutorialMenu has no StartGameButton" : "no TutorialMenu in the scene") +
            ", the level cannot be started");
        // The state stays enabled without a click handler; the next OnEnable tries again.
        return;
    }
    // Once, however often the state is switched on: a second copy would start the run twice per tap.
    engine::CallbackList<>& onClick = menu->StartGameButton->onClick;
    onClick.RemoveListener(this, &TutorialState::StartLevel);
    onClick.AddListener(this, &TutorialState::StartLevel);
}

void TutorialState::OnEnter() {
    TutorialMenu::Open();
}

void TutorialState::OnExit() {
    if (!IsBeingDestroyed(*this)) TutorialMenu::Close();
}

void TutorialState::StartLevel() {
    // Announced before the transition, so the run has started when the start screen closes.
    EventBus<LevelStartEvent>::Emit(this, LevelStartEvent{0, 0});
    engine::Log::Info("Clicked");
    States* states = States::Instance();
    // A scene without a holder and a holder without a gameplayState both give null here and end in
    // the same exception below.
    const Karrow::Common::State* gameplay = states ? states->gameplayState.Get() : nullptr;
    // Tested before the transition, which dereferences the machine.
    if (!StateMachine) throw std::logic_error("TutorialState: no StateMachine has set this state up");
    if (!gameplay) throw std::runtime_error("Given State does not exist in StateMachine!");
    StateMachine->TransitionTo(*gameplay);
}

}  // namespace Tovrin::Game
