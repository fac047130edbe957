#pragma once
// One state of a StateMachine: a component that is enabled exactly while it is the machine's
// current state, so only the current state runs per frame. Subclasses react to being entered
// and left through OnEnter and OnExit.
#include "platform/reflect/type_info.h"
#include "platform/scene/behaviour.h"

namespace Tovrin::Karrow::Common {

class StateMachine;

class State : public engine::Behaviour {
    CLOCKRUN_OBJECT(State, engine::Behaviour)
public:
    // The owning machine, set by Setup.
    engine::Ref<Common::StateMachine> StateMachine;

    // Binds the state to its machine and switches it off until it is entered.
    virtual void Setup(Common::StateMachine& stateMachine);
    // Enabling runs the component's own OnEnable before OnEnter (and OnDisable before OnExit).
    void Enter();
    void Exit();

protected:
    virtual void OnEnter() = 0;
    virtual void OnExit() = 0;
};

}  // namespace Tovrin::Karrow::Common
