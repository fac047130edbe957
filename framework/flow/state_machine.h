#pragma once
// A component that owns an ordered list of State components and keeps exactly one of them, the
// current state, enabled while it runs. Position 0 is the initial state, entered on the machine's
// first frame; disabling the machine exits the current state and re-enabling enters it again.
#include <vector>

#include "framework/flow/state.h"

namespace Tovrin::Karrow::Common {

class StateMachine : public engine::Behaviour {
    CLOCKRUN_OBJECT(StateMachine, engine::Behaviour)
public:
    // Designer-set; the order is the order of TransitionToNextState.
    std::vector<engine::Ref<State>> states;

    // states[_currentStateIndex], or null when the index is outside the list.
    State* CurrentState() const;

    // Exits the current state and enters the one at index; the index is already current while
    // the old state's OnExit runs. A transition to the current state exits and re-enters it.
    void TransitionAt(int index);
    // Throws std::runtime_error when the state is not in this machine's list.
    void TransitionTo(const State& state);
    // The next position, wrapping from the last state to the first.
    void TransitionToNextState();

    static void Reflect(engine::TypeBuilder<StateMachine>& t);

protected:
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

private:
    int _currentStateIndex = 0;
    bool _started = false;
};

}  // namespace Tovrin::Karrow::Common
