/*
 * Drives a StateMachine through its states on one GameObject and checks the exact order of the
 * callbacks. The fixture attaches three JournalState components, A, B and C, whose callbacks
 * append lines to one shared journal that the tests compare as a whole. The machine enters its
 * initial state during a frame and not on activation, so tests of later transitions run a frame
 * first. Those that check callbacks then clear the journal, so that it holds just the step under
 * test.
 */
#include "framework/flow/state_machine.h"

#include <gmock/gmock.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/reflect/reflect.h"
#include "tests/support/engine_fixture.h"

namespace {

using testing::ElementsAre;
using Tovrin::Karrow::Common::State;
using Tovrin::Karrow::Common::StateMachine;

std::vector<std::string> journal;

// Writes every callback to the journal; during OnExit it also notes the machine's current state.
class JournalState : public State {
    CLOCKRUN_OBJECT_INLINE(JournalState, State)
public:
    // Clearing the journal does not reset these counters, so they cover the state's whole life,
    // including the entry made in the first frame.
    int enters = 0;
    int exits = 0;

protected:
    void OnEnable() override { journal.push_back(name() + ".OnEnable"); }
    void OnDisable() override { journal.push_back(name() + ".OnDisable"); }
    void OnEnter() override {
        ++enters;
        journal.push_back(name() + ".OnEnter");
    }
    void OnExit() override {
        ++exits;
        // Inside a state, StateMachine is the inherited reference to its machine, not the type.
        // The expected journals show B as current while A exits, so the machine must switch its
        // current state before it calls OnExit on the old one.
        State* current = StateMachine->CurrentState();
        journal.push_back(name() + ".OnExit current=" + (current ? current->name() : "none"));
    }
};

class StateMachineTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        journal.clear();
        // Built inactive so the machine's Awake sees its designer list, as it would after a load.
        engine::GameObject& object = engine::GameObject::Create("Machine");
        object.SetActive(false);
        machine = &object.AddComponent<StateMachine>();
        // List order is what the tests count on: A is the initial state, index 1 is B, and C is
        // followed by A.
        for (const char* name : {"A", "B", "C"}) {
            JournalState& state = object.AddComponent<JournalState>();
            state.SetName(name);
            states.push_back(&state);
            machine->states.emplace_back(&state);
        }
        object.SetActive(true);
    }
    void TearDown() override {
        journal.clear();
        EngineTest::TearDown();
    }
    JournalState& A() { return *states[0]; }
    JournalState& B() { return *states[1]; }
    JournalState& C() { return *states[2]; }

    StateMachine* machine = nullptr;
    std::vector<JournalState*> states;
};

TEST_F(StateMachineTest, EntersTheInitialStateOnTheFirstFrameOnly) {
    EXPECT_TRUE(journal.empty());
    for (JournalState* state : states) EXPECT_FALSE(state->enabled());
    EXPECT_EQ(A().StateMachine.Get(), machine);

    // Two frames, so that a second entry in the later frame would add a journal line and fail the
    // match.
    Frames(2);
    EXPECT_THAT(journal, ElementsAre("A.OnEnable", "A.OnEnter"));
    EXPECT_TRUE(A().enabled());
    EXPECT_FALSE(B().enabled());
    EXPECT_FALSE(C().enabled());
    EXPECT_EQ(machine->CurrentState(), &A());
}

TEST_F(StateMachineTest, TransitionLeavesTheOldStateBeforeEnteringTheNewOne) {
    Frames(1);
    journal.clear();
    machine->TransitionTo(B());
    EXPECT_THAT(journal, ElementsAre("A.OnDisable", "A.OnExit current=B", "B.OnEnable", "B.OnEnter"));
    EXPECT_FALSE(A().enabled());
    EXPECT_TRUE(B().enabled());
}

TEST_F(StateMachineTest, NextStateWrapsFromTheLastToTheFirst) {
    Frames(1);
    machine->TransitionToNextState();
    machine->TransitionToNextState();
    EXPECT_EQ(machine->CurrentState(), &C());
    // Index 2 is the last of three, so the next step goes back to 0. A was entered in the first
    // frame and again here, which makes enters 2.
    machine->TransitionToNextState();
    EXPECT_EQ(machine->CurrentState(), &A());
    EXPECT_TRUE(A().enabled());
    EXPECT_FALSE(C().enabled());
    EXPECT_EQ(A().enters, 2);
}

TEST_F(StateMachineTest, TransitionToTheCurrentStateExitsAndReentersIt) {
    Frames(1);
    machine->TransitionAt(1);
    journal.clear();
    machine->TransitionTo(B());
    EXPECT_THAT(journal, ElementsAre("B.OnDisable", "B.OnExit current=B", "B.OnEnable", "B.OnEnter"));
    EXPECT_TRUE(B().enabled());
}

TEST_F(StateMachineTest, DisablingTheMachineExitsTheCurrentStateAndEnablingReentersIt) {
    Frames(1);
    machine->TransitionTo(B());
    journal.clear();
    // The machine keeps B as its current state while disabled, which is why enabling it returns to
    // B and not to the initial state A.
    machine->SetEnabled(false);
    EXPECT_THAT(journal, ElementsAre("B.OnDisable", "B.OnExit current=B"));
    EXPECT_FALSE(B().enabled());

    journal.clear();
    machine->SetEnabled(true);
    EXPECT_THAT(journal, ElementsAre("B.OnEnable", "B.OnEnter"));
    EXPECT_TRUE(B().enabled());
    // The extra frame shows that the first-frame entry does not run again: B was entered by the
    // transition and by the enabling, so 2.
    Frames(1);
    EXPECT_EQ(B().enters, 2);
}

TEST_F(StateMachineTest, AStateOfAnotherMachineIsRejectedWithoutATransition) {
    Frames(1);
    engine::GameObject& other = engine::GameObject::Create("Other");
    JournalState& stranger = other.AddComponent<JournalState>();
    journal.clear();
    try {
        machine->TransitionTo(stranger);
        // FAIL returns from the test, so the checks after the catch run only when the exception
        // came.
        FAIL() << "expected an exception";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "Given State does not exist in StateMachine!");
    }
    // An empty journal shows that the membership check comes before A is disabled or exited.
    EXPECT_TRUE(journal.empty());
    EXPECT_EQ(machine->CurrentState(), &A());
    EXPECT_TRUE(A().enabled());
}

}  // namespace
