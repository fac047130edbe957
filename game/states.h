#pragma once
// The scene-wide holder through which a level's states name each other: a state asks its machine
// for a transition to States::Instance()->gameplayState. One lives in each level, next to the
// level's state machine.
#include "framework/flow/state.h"
#include "platform/scene/behaviour.h"

namespace Tovrin::Game {

class States : public engine::Behaviour {
    CLOCKRUN_OBJECT(States, engine::Behaviour)
public:
    engine::Ref<Karrow::Common::State> tutorialState;
    engine::Ref<Karrow::Common::State> gameplayState;
    engine::Ref<Karrow::Common::State> endingState;

    // The running level's holder, or null when the loaded scenes have none.
    static States* Instance();

    static void Reflect(engine::TypeBuilder<States>& t);

protected:
    // A level that replaces another wakes while the old one still waits for its end-of-frame
    // destruction, so a holder whose objects are being destroyed gives way to the new one; any other
    // second holder is a mistake in the data and removes itself.
    void Awake() override;
    void OnDestroy() override;
};

}  // namespace Tovrin::Game
