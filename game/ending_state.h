#pragma once
// A state that shows the ending screen. The game's code never enters it; a level's data may reach
// it through the state machine's own transitions.
#include "framework/flow/state.h"

namespace Tovrin::Game {

class EndingState : public Karrow::Common::State {
    CLOCKRUN_OBJECT(EndingState, Karrow::Common::State)

protected:
    void OnEnter() override;
    // A level on its way out leaves the screens alone: the next level may have opened its own.
    void OnExit() override;
};

}  // namespace Tovrin::Game
