/*
 * Drives the listed states from the component's life-cycle callbacks and from transition requests,
 * all sharing the current index. Awake binds and disables the states, Start enters the current
 * one, and OnDisable and OnEnable exit and re-enter it. TransitionTo and TransitionToNextState
 * only work out a position; TransitionAt checks it and makes the switch.
 */
#include "framework/flow/state_machine.h"

#include <stdexcept>
#include <string>

#include "platform/reflect/reflect.h"

namespace Tovrin::Karrow::Common {

CLOCKRUN_DEFINE_OBJECT(StateMachine)

void StateMachine::Reflect(engine::TypeBuilder<StateMachine>& t) {
    t.Field("states", &StateMachine::states);
}

State* StateMachine::CurrentState() const {
    if (_currentStateIndex < 0 || _currentStateIndex >= static_cast<int>(states.size())) return nullptr;
    return states[_currentStateIndex].Get();
}

void StateMachine::TransitionAt(int index) {
    if (index < 0 || index >= static_cast<int>(states.size()))
        throw std::out_of_range("StateMachine: no state at position " + std::to_string(index) + " of " +
                                std::to_string(states.size()));
    // Fetched before the index moves, because CurrentState() depends on it.
    State* previous = CurrentState();
    _currentStateIndex = index;
    if (previous) previous->Exit();
    // The entered state is the one asked for here, even if a nested transition inside OnExit
    // moved the index on.
    if (State* next = states[index].Get()) next->Enter();
}

void StateMachine::TransitionTo(const State& state) {
    // States are matched by address, and the first match wins if one is listed twice.
    for (size_t i = 0; i < states.size(); ++i)
        if (states[i].Get() == &state) return TransitionAt(static_cast<int>(i));
    throw std::runtime_error("Given State does not exist in StateMachine!");
}

void StateMachine::TransitionToNextState() {
    const int count = static_cast<int>(states.size());
    // Without this return an empty list would lead to a modulo by zero.
    if (count == 0) return;
    // With 3 states, position 2 gives (2 + 1) % 3 = 0.
    TransitionAt((_currentStateIndex + 1) % count);
}

void StateMachine::Awake() {
    for (const auto& state : states)
        if (state) state->Setup(*this);
}

void StateMachine::OnEnable() {
    // Before Start has run, entering is left to Start; otherwise the initial state would be
    // entered twice.
    if (!_started) return;
    if (State* current = CurrentState()) current->Enter();
}

void StateMachine::Start() {
    _started = true;
    if (State* current = CurrentState()) current->Enter();
}

void StateMachine::OnDisable() {
    if (State* current = CurrentState()) current->Exit();
}

}  // namespace Tovrin::Karrow::Common
