/*
 * Checks when the engine resumes routines and what ends them, using a Recorder as host.
 * StartRoutine runs a routine up to its first wait, and Frames(n) then drives the resumes, so
 * counters usually read one more than the frames or steps that passed. The routines report through
 * references to locals of the test, which must stay alive as long as the routine may still be
 * resumed.
 */
#include <gtest/gtest.h>

#include "tests/platform/scene/probes.h"
#include "tests/support/engine_fixture.h"

using namespace engine;

namespace {

class RoutineTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        probes::RegisterProbes();
        probes::Calls().clear();
    }
};

// The coroutine keeps doneAt as a reference, not a copy, and writes it only after the wait; the
// tests preset -1 to tell "not finished" from a real time.
Routine WaitThenMark(float seconds, bool realtime, double& doneAt) {
    if (realtime)
        co_await WaitForSecondsRealtime{seconds};
    else
        co_await WaitForSeconds{seconds};
    doneAt = Time::realtimeSinceStartup();
}

TEST_F(RoutineTest, ScaledWaitsFollowTheTimeScaleAndRealtimeWaitsDoNot) {
    Time::SetTimeScale(0.5f);
    auto& host = GameObject::Create("host").AddComponent<probes::Recorder>();
    double scaledAt = -1, realAt = -1;
    host.StartRoutine(WaitThenMark(1.0f, false, scaledAt));
    host.StartRoutine(WaitThenMark(1.0f, true, realAt));
    Frames(150);  // 2.5 s of real time
    EXPECT_NEAR(realAt, 1.0, 1.0 / 30);
    EXPECT_NEAR(scaledAt, 2.0, 1.0 / 30);  // one scaled second takes two real seconds
}

Routine Counter(int& n) {
    while (true) {
        // Counts before waiting, so n is 1 right after StartRoutine and 1 + 3 = 4 after three
        // frames.
        ++n;
        co_await NextFrame{};
    }
}

TEST_F(RoutineTest, RunsAtOnceThenOncePerFrameAndStopsWhenTheHostObjectIsDeactivated) {
    GameObject& go = GameObject::Create("host");
    auto& host = go.AddComponent<probes::Recorder>();
    int n = 0;
    RoutineId id = host.StartRoutine(Counter(n));
    EXPECT_EQ(n, 1);  // ran up to its first wait inside StartRoutine
    Frames(3);
    EXPECT_EQ(n, 4);
    host.SetEnabled(false);  // disabling the component alone does not stop it
    Frames(1);
    EXPECT_EQ(n, 5);
    go.SetActive(false);
    EXPECT_FALSE(host.IsRoutineRunning(id));
    go.SetActive(true);
    Frames(2);
    // Deactivation ended the routine for good; activating the object again does not bring it back.
    EXPECT_EQ(n, 5);
}

Routine EachFixedStep(int& n) {
    while (true) {
        ++n;
        co_await WaitForFixedUpdate{};
    }
}

Routine FixedStepThenFrame(int& afterSteps, int& afterFrames) {
    while (true) {
        co_await WaitForFixedUpdate{};
        ++afterSteps;
        co_await NextFrame{};
        ++afterFrames;
    }
}

// Two or three fixed steps a frame: a routine waiting for the fixed step resumes after each, one
// waiting for the next frame once a frame, and one that alternates is resumed by whichever it
// waits for now (a fixed step in one frame, the frame's routines in the next).
TEST_F(RoutineTest, FixedStepWaitsResumeAfterEveryStepAndFrameWaitsOncePerFrame) {
    engine().SetFrameTime(0.05f);
    auto& host = GameObject::Create("host").AddComponent<probes::Recorder>();
    int steps = 0, frames = 0, afterSteps = 0, afterFrames = 0;
    host.StartRoutine(EachFixedStep(steps));
    host.StartRoutine(Counter(frames));
    host.StartRoutine(FixedStepThenFrame(afterSteps, afterFrames));
    Frames(6);
    // Six frames of 0.05 s make 0.3 s, which is 15 fixed steps of 0.02 s.
    EXPECT_EQ(host.fixedUpdates, 15);
    EXPECT_EQ(steps, 1 + host.fixedUpdates);
    EXPECT_EQ(frames, 1 + 6);
    // Each wait takes a frame of its own, so six frames are shared out as three and three.
    EXPECT_EQ(afterSteps, 3);
    EXPECT_EQ(afterFrames, 3);
}

TEST_F(RoutineTest, StopsWhenTheHostIsDestroyedAndCanBeStoppedByHand) {
    GameObject& go = GameObject::Create("host");
    auto& host = go.AddComponent<probes::Recorder>();
    int a = 0, b = 0;
    RoutineId first = host.StartRoutine(Counter(a));
    host.StartRoutine(Counter(b));
    host.StopRoutine(first);
    Frames(2);
    // Stopped before any frame ran, so only the count made inside StartRoutine remains, while b
    // reaches 1 + 2 = 3.
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 3);
    Destroy(go);
    Frames(3);
    EXPECT_EQ(b, 4);  // its last resume was in the frame of the Destroy call
    EXPECT_EQ(engine().RoutineCount(), 0u);
}

Routine Inner(std::vector<std::string>& log) {
    log.push_back("inner start");
    co_await WaitForSeconds{0.1f};
    log.push_back("inner end");
}

Routine Outer(std::vector<std::string>& log) {
    log.push_back("outer start");
    // Inner starts at once, within the same StartRoutine call, and Outer continues only after
    // Inner has run to its end.
    co_await Inner(log);
    log.push_back("outer end");
}

TEST_F(RoutineTest, AwaitingAnotherRoutineWaitsForItToFinish) {
    auto& host = GameObject::Create("host").AddComponent<probes::Recorder>();
    std::vector<std::string> log;
    host.StartRoutine(Outer(log));
    EXPECT_EQ(log, (std::vector<std::string>{"outer start", "inner start"}));
    // The 0.1 s wait takes about 6 frames at 60 per second; 10 leave some room.
    Frames(10);
    EXPECT_EQ(log, (std::vector<std::string>{"outer start", "inner start", "inner end", "outer end"}));
}

Routine Throws() {
    // Waiting first makes the exception come out of a resume during a frame instead of out of the
    // StartRoutine call.
    co_await NextFrame{};
    throw std::runtime_error("routine failed");
}

TEST_F(RoutineTest, AnExceptionEndsTheRoutineWithAnErrorLogged) {
    auto& host = GameObject::Create("host").AddComponent<probes::Recorder>();
    host.StartRoutine(Throws());
    Frames(2);
    EXPECT_TRUE(Logged(LogLevel::Error, "routine failed"));
    // The failed routine is also dropped from the engine's count, not merely logged.
    EXPECT_EQ(engine().RoutineCount(), 0u);
}

TEST_F(RoutineTest, InvokesCallReflectedMethodsByNameOnceOrRepeatedly) {
    auto& host = GameObject::Create("host").AddComponent<probes::Recorder>();
    host.label = "h";
    host.Invoke("Ping", 0.5f);
    // 0.5 s is 30 frames: after 29 the call must still be pending, and after two more it must have
    // happened.
    Frames(29);
    EXPECT_TRUE(probes::Calls().empty() || probes::Calls().back() != "h:Ping");
    Frames(2);
    EXPECT_EQ(probes::Calls().back(), "h:Ping");
    probes::Calls().clear();
    host.InvokeRepeating("Ping", 0.0f, 0.25f);
    Frames(60);
    // Calls fall due at 0, 0.25, 0.5, 0.75 and 1 s, five in all; the tolerance of one allows for
    // rounding at either end.
    EXPECT_NEAR(std::count(probes::Calls().begin(), probes::Calls().end(), "h:Ping"), 5, 1);
    EXPECT_TRUE(host.IsInvoking("Ping"));
    host.CancelInvoke("Ping");
    EXPECT_FALSE(host.IsInvoking("Ping"));
    host.Invoke("NoSuchMethod", 0);
    // Checked without running a frame: an unknown name is reported by Invoke itself.
    EXPECT_TRUE(Logged(LogLevel::Error, "NoSuchMethod"));
}

}  // namespace
