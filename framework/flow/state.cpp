/*
 * Ties a state's enabled flag to being current: Setup clears it, and Enter and Exit switch it
 * before calling the subclass's hook.
 */
#include "framework/flow/state.h"

#include "framework/flow/state_machine.h"
#include "platform/reflect/reflect.h"

namespace Tovrin::Karrow::Common {

CLOCKRUN_DEFINE_OBJECT(State)

void State::Setup(Common::StateMachine& stateMachine) {
    StateMachine = &stateMachine;
    SetEnabled(false);
}

void State::Enter() {
    SetEnabled(true);
    OnEnter();
}

void State::Exit() {
    SetEnabled(false);
    OnExit();
}

}  // namespace Tovrin::Karrow::Common
