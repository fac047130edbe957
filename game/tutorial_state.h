#pragma once
// The level's first state: the start screen is open and the run waits for the start button, whose
// tap announces the level start and moves the machine on to the gameplay state.
#include "framework/flow/state.h"
#include "platform/core/object.h"

namespace Tovrin::Game {

class TutorialState : public Karrow::Common::State {
    CLOCKRUN_OBJECT(TutorialState, Karrow::Common::State)
public:
    // The start button's click handler.
    void StartLevel();

    static void Reflect(engine::TypeBuilder<TutorialState>& t);

protected:
    // Hooks StartLevel onto the start screen's button each time the state is switched on.
    void OnEnable() override;
    void OnEnter() override;
    // A level on its way out leaves the screens alone: the next level may have opened its own.
    void OnExit() override;
};

}  // namespace Tovrin::Game
