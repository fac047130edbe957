#pragma once
// The running level: the in-run screen is open until the ending has finished, then the ending
// screen. The machine stays here until the level's objects go away.
#include "framework/core/game_events.h"
#include "framework/flow/state.h"

namespace Tovrin::Game {

class GameplayState : public Karrow::Common::State {
    CLOCKRUN_OBJECT(GameplayState, Karrow::Common::State)
public:
    void OnGameFinishEvent(engine::Object* sender, const GameFinishEvent& e);

protected:
    void OnEnter() override;
    // A level on its way out leaves the screens alone: the next level may have opened its own.
    void OnExit() override;
    // A level destroyed under a running state may take this state before the machine can exit it.
    void OnDestroy() override;
};

}  // namespace Tovrin::Game
