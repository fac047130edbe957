/*
 * Tests single tweens from creation to their end: what they write, how eases, loops, delays and
 * speed shape the way, and how they are paused, completed or killed. Tweens are created through
 * static functions, configured by chained setters and advanced by the engine's frames, while the
 * returned handle controls them and can outlive them. A tween reads its start value when it begins
 * to run, not when it is created, and several tests depend on that. The last ones cover destroyed
 * targets, callbacks that change tweens during the update, and routines that wait for a tween.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/scene/behaviour.h"
#include "tests/platform/tween/tween_fixture.h"

using namespace engine;

namespace tween_tests {
namespace {

TEST_F(TweenTest, TransformTweensReachTheirEndValues) {
    Transform& parent = Make({10, 0, 0});
    Transform& t = Make({1, 2, 3});
    t.SetParent(&parent);
    // Move works in world space, so the parent's offset of 10 does not show in the result.
    // LocalMove further down aims at (1, 1, 1) under that parent, which is (11, 1, 1) in the
    // world.
    Tweens::Move(t, {4, 5, 6}, 0.5f);
    Tweens::Scale(t, 2.0f, 0.5f);
    Tweens::LocalRotate(t, {0, 90, 0}, 0.5f);
    Seconds(0.5f);
    EXPECT_EQ(t.position(), Vector3(4, 5, 6));
    EXPECT_EQ(t.localScale(), Vector3(2, 2, 2));
    EXPECT_TRUE(Approximately(t.localRotation(), Quaternion::Euler(0, 90, 0)));

    Tweens::LocalMove(t, {1, 1, 1}, 0.5f);
    // The single-axis scale must keep the 2 that the uniform scale left in y and z.
    Tweens::ScaleX(t, 0.5f, 0.5f);
    Seconds(0.5f);
    EXPECT_EQ(t.localPosition(), Vector3(1, 1, 1));
    EXPECT_EQ(t.position(), Vector3(11, 1, 1));
    EXPECT_EQ(t.localScale(), Vector3(0.5f, 2, 2));
}

TEST_F(TweenTest, OneAxisMovesLeaveTheOtherAxesToOtherCode) {
    Transform& t = Make({0, 0, 10});
    // MoveZ may write z alone. If it wrote back a whole position remembered from its start, the x
    // offset set halfway through would be lost.
    Tweens::MoveZ(t, 6, 1).SetEase(Ease::Linear);
    Seconds(0.5f);
    t.SetPosition(t.position() + Vector3(3, 0, 0));  // say, steering while knocked back
    Seconds(0.5f);
    EXPECT_EQ(t.position(), Vector3(3, 0, 6));
}

TEST_F(TweenTest, EasesShapeTheWayAndDefaultToOutQuad) {
    Transform& a = Make();
    Transform& b = Make();
    Tweens::MoveX(a, 1, 1);
    Tweens::MoveX(b, 1, 1).SetEase(Ease::Linear);
    // Both are at progress 0.5. The default ease gives 1 - 0.5 * 0.5 = 0.75, the linear one 0.5.
    Seconds(0.5f);
    EXPECT_NEAR(a.position().x, 0.75f, 1e-4f);
    EXPECT_NEAR(b.position().x, 0.5f, 1e-4f);
}

TEST_F(TweenTest, StartValuesAreReadWhenTheDelayIsOver) {
    Transform& t = Make();
    // After one second in all, the delay has used 0.5 s and the move has run for 0.5 s. From 6 to
    // 10 that is 8; a start read at creation would give 5.
    TweenHandle h = Tweens::MoveX(t, 10, 1).SetDelay(0.5f).SetEase(Ease::Linear);
    Seconds(0.25f);
    EXPECT_EQ(t.position().x, 0);
    EXPECT_TRUE(h.IsPlaying());  // waiting out a delay counts as playing
    t.SetPosition({6, 0, 0});
    Seconds(0.75f);
    EXPECT_NEAR(t.position().x, 8.0f, 1e-3f);  // halfway from 6, where it stood at the start
}

TEST_F(TweenTest, RotateModes) {
    struct Case {
        RotateMode mode;
        Vector3 to;
        Quaternion halfway, end;
    };
    // The start is tilted on purpose. From the identity, adding a turn about the local axis and
    // about the world axis would give the same result.
    const Quaternion pitched = Quaternion::Euler(90, 0, 0);
    // The two add modes differ in the side of the multiplication: the local turn goes to the right
    // of the start rotation, the world turn to the left. FastBeyond360 interpolates the angles
    // themselves, so y passes 180 on its way to 360 and ends where it began.
    const Case cases[] = {
        // the short way round, as a slerp
        {RotateMode::Fast,
         {0, 270, 0},
         Quaternion::Slerp(pitched, Quaternion::Euler(0, 270, 0), 0.5f),
         Quaternion::Euler(0, 270, 0)},
        // from (90, 0, 0) to the angles as given
        {RotateMode::FastBeyond360, {90, 360, 0}, Quaternion::Euler(90, 180, 0), Quaternion::Euler(90, 0, 0)},
        {RotateMode::LocalAxisAdd,
         {0, 90, 0},
         pitched * Quaternion::Euler(0, 45, 0),
         pitched * Quaternion::Euler(0, 90, 0)},
        {RotateMode::WorldAxisAdd,
         {0, 90, 0},
         Quaternion::Euler(0, 45, 0) * pitched,
         Quaternion::Euler(0, 90, 0) * pitched},
    };
    for (const Case& c : cases) {
        Transform& t = Make();
        t.SetRotation(pitched);
        Tweens::Rotate(t, c.to, 1, c.mode).SetEase(Ease::Linear);
        Seconds(0.5f);
        EXPECT_TRUE(Approximately(t.rotation(), c.halfway, 1e-4f))
            << static_cast<int>(c.mode) << t.rotation();
        Seconds(0.5f);
        EXPECT_TRUE(Approximately(t.rotation(), c.end, 1e-4f)) << static_cast<int>(c.mode) << t.rotation();
    }
}

TEST_F(TweenTest, FullTurnBeyond360FromRest) {
    Transform& t = Make();
    // As orientations, 0 and 360 degrees are the same, and a slerp between them would not move.
    // The halfway check proves that the turn is really made.
    Tweens::Rotate(t, {0, 360, 0}, 0.5f, RotateMode::FastBeyond360).SetEase(Ease::Linear);
    Seconds(0.25f);
    EXPECT_TRUE(Approximately(t.rotation(), Quaternion::Euler(0, 180, 0), 1e-4f));  // halfway round
    Seconds(0.25f);
    EXPECT_TRUE(Approximately(t.rotation(), Quaternion::Identity(), 1e-5f));
}

TEST_F(TweenTest, QuaternionRotationTakesTheShortWay) {
    Transform& t = Make();
    // 300 degrees is the same as -60, so the short way passes -30 at the middle.
    Tweens::RotateQuaternion(t, Quaternion::Euler(0, 300, 0), 1).SetEase(Ease::Linear);
    Seconds(0.5f);
    EXPECT_TRUE(Approximately(t.rotation(), Quaternion::Euler(0, -30, 0), 1e-4f));
}

TEST_F(TweenTest, ValueTweensThroughGetterAndSetter) {
    float alpha = 0;
    int coins = 0;
    Color color = Color::Black();
    // The getter supplies the start value and the setter receives the results. The lambdas hold
    // references to the locals, which therefore have to outlive the tweens.
    Tweens::To([&] { return alpha; }, [&](float a) { alpha = a; }, 1.0f, 0.5f).SetEase(Ease::Linear);
    Tweens::To([&] { return coins; }, [&](int c) { coins = c; }, 7, 1.0f).SetEase(Ease::Linear);
    Tweens::To([&] { return color; }, [&](Color c) { color = c; }, Color(1, 0.5f, 0.25f, 0.5f), 1.0f);
    Seconds(0.25f);
    EXPECT_NEAR(alpha, 0.5f, 1e-4f);
    EXPECT_EQ(coins, 2);  // 1.75 rounds to 2
    Seconds(0.75f);
    EXPECT_EQ(alpha, 1.0f);
    EXPECT_EQ(coins, 7);
    EXPECT_EQ(color, Color(1, 0.5f, 0.25f, 0.5f));
}

TEST_F(TweenTest, RelativeAndSnapping) {
    Transform& t = Make({1, 1, 1});
    // A relative target is an offset from the start: (1, 1, 1) + (0, 2, 0).
    Tweens::Move(t, {0, 2, 0}, 1).SetRelative();
    Seconds(1);
    EXPECT_EQ(t.position(), Vector3(1, 3, 1));

    Transform& s = Make();
    Tweens::MoveX(s, 10, 1, /*snapping=*/true).SetEase(Ease::Linear);
    // 0.33 s rounds to 20 frames, a third of a second. The plain value would be 3.33, and snapping
    // makes it a whole 3.
    Seconds(0.33f);
    EXPECT_EQ(s.position().x, 3.0f);
}

TEST_F(TweenTest, CurveEase) {
    Transform& t = Make();
    // A curve that goes to 2 and comes back: progress overshoots, then lands on the end.
    EaseCurve thereAndBack({{0, 0, 0, 0}, {0.5f, 2, 0, 0}, {1, 1, 0, 0}});
    // The curve's output is used as progress without being clamped to 1, so its peak of 2 puts x
    // at 20.
    Tweens::MoveX(t, 10, 1).SetEase(thereAndBack);
    Seconds(0.5f);
    EXPECT_NEAR(t.position().x, 20.0f, 1e-3f);
    Seconds(0.5f);
    EXPECT_EQ(t.position().x, 10.0f);
}

// ---- kill, complete, targets ------------------------------------------------------------------

struct Events {
    std::vector<std::string> log;
    // Both callbacks hold a pointer to this object, so it must stay alive until the watched tween
    // has ended. Returning the handle allows the call to wrap a tween being built.
    TweenHandle Watch(TweenHandle h) {
        return h.OnComplete([this] { log.push_back("complete"); }).OnKill([this] { log.push_back("kill"); });
    }
};

TEST_F(TweenTest, KillLeavesTheValueKillCompleteAndCompleteJumpToTheEnd) {
    enum class How { Kill, KillComplete, Complete };
    struct Case {
        How how;
        float x;
        std::vector<std::string> log;
    };
    // Killing halfway leaves x at 5 and reports the kill alone. Both ways of completing jump to 10
    // and report completion before the kill.
    const Case cases[] = {
        {How::Kill, 5.0f, {"kill"}},
        {How::KillComplete, 10.0f, {"complete", "kill"}},
        {How::Complete, 10.0f, {"complete", "kill"}},  // auto-kill ends it after completing
    };
    for (const Case& c : cases) {
        Transform& t = Make();
        Events events;
        TweenHandle h = events.Watch(Tweens::MoveX(t, 10, 1).SetEase(Ease::Linear));
        Seconds(0.5f);
        if (c.how == How::Kill) h.Kill();
        if (c.how == How::KillComplete) h.Kill(true);
        if (c.how == How::Complete) h.Complete();
        EXPECT_NEAR(t.position().x, c.x, 1e-4f);
        EXPECT_EQ(events.log, c.log);
        EXPECT_FALSE(h.IsActive());
        // A full second is longer than the rest of the move, so a tween still alive would show up
        // here as a changed x or another log entry.
        Seconds(1);
        EXPECT_NEAR(t.position().x, c.x, 1e-4f) << "a dead tween writes nothing";
        EXPECT_EQ(events.log, c.log);
        h.Kill(true);  // calls on a dead handle do nothing
        EXPECT_EQ(events.log, c.log);
    }
}

TEST_F(TweenTest, CompletingATweenThatHasNotStartedReadsItsStartFirst) {
    Transform& t = Make();
    // No frame runs between creation and the kill, so the tween has to read its start while
    // completing: 1 + 3 = 4. Using the position at creation would give 3.
    TweenHandle h = Tweens::Move(t, {3, 0, 0}, 1).SetRelative();
    t.SetPosition({1, 0, 0});
    h.Kill(true);
    EXPECT_EQ(t.position(), Vector3(4, 0, 0));
}

TEST_F(TweenTest, WithoutAutoKillACompletedTweenStaysForRestart) {
    Transform& t = Make();
    // With auto-kill off, completion leaves the tween in place: the handle stays active but is no
    // longer playing.
    TweenHandle h = Tweens::MoveX(t, 2, 0.5f).SetAutoKill(false).SetEase(Ease::Linear);
    Seconds(0.5f);
    EXPECT_TRUE(h.IsActive());
    EXPECT_TRUE(h.IsComplete());
    EXPECT_FALSE(h.IsPlaying());
    // Restart writes the start value at once; x is 0 before another frame has run.
    h.Restart();
    EXPECT_EQ(t.position().x, 0.0f);
    Seconds(0.25f);
    EXPECT_NEAR(t.position().x, 1.0f, 1e-4f);
}

TEST_F(TweenTest, PauseAndPlay) {
    Transform& t = Make();
    TweenHandle h = Tweens::MoveX(t, 1, 1).SetEase(Ease::Linear);
    Seconds(0.25f);
    h.Pause();
    EXPECT_FALSE(h.IsPlaying());
    // The paused second must not count. After Play the move still needs the 0.75 s it had left.
    Seconds(1);
    EXPECT_NEAR(t.position().x, 0.25f, 1e-4f);
    h.Play();
    Seconds(0.75f);
    EXPECT_EQ(t.position().x, 1.0f);
}

TEST_F(TweenTest, KillByTarget) {
    Transform& a = Make();
    Transform& b = Make();
    Tweens::MoveX(a, 1, 1);
    Tweens::ScaleY(a, 3, 1);
    Tweens::MoveX(b, 1, 1);
    float value = 0;
    // A value tween has no transform of its own. SetTarget puts it under a, so that killing by
    // target finds it along with the move and the scale, which makes three.
    Tweens::To([&] { return value; }, [&](float v) { value = v; }, 1.0f, 1).SetTarget(a);
    Seconds(0.25f);
    EXPECT_TRUE(Tweens::IsTweening(a));
    EXPECT_EQ(Tweens::Kill(a, /*complete=*/true), 3);
    EXPECT_EQ(a.position().x, 1.0f);
    EXPECT_EQ(a.localScale().y, 3.0f);
    EXPECT_EQ(value, 1.0f);
    EXPECT_FALSE(Tweens::IsTweening(a));
    EXPECT_TRUE(Tweens::IsTweening(b));
    // Without the complete flag b stops partway, below 1. It was the last tween left, so the
    // manager's count must then be 0.
    EXPECT_EQ(Tweens::Kill(b), 1);
    EXPECT_LT(b.position().x, 1.0f);
    EXPECT_EQ(TweenManager::Get().ActiveCount(), 0);
}

// ---- loops ------------------------------------------------------------------------------------

TEST_F(TweenTest, Loops) {
    struct Case {
        LoopType type;
        float at1_5s, atEnd;
    };
    // At 1.5 s the second loop is half done. Restart goes 0 to 1 again and Yoyo 1 to 0, so both
    // read 0.5 and differ at the end alone; Incremental goes 1 to 2 and reads 1.5.
    const Case cases[] = {
        {LoopType::Restart, 0.5f, 1.0f},
        {LoopType::Yoyo, 0.5f, 0.0f},         // the second loop runs backwards: 1 -> 0
        {LoopType::Incremental, 1.5f, 2.0f},  // every loop adds the change again
    };
    for (const Case& c : cases) {
        Transform& t = Make();
        // Counts the ends of loops. The last loop counts too, so two loops give 2.
        int steps = 0;
        TweenHandle h =
            Tweens::MoveX(t, 1, 1).SetEase(Ease::Linear).SetLoops(2, c.type).OnStepComplete([&] { ++steps; });
        Seconds(1.5f);
        EXPECT_NEAR(t.position().x, c.at1_5s, 1e-4f) << static_cast<int>(c.type);
        EXPECT_EQ(h.CompletedLoops(), 1);
        Seconds(0.5f);
        EXPECT_EQ(t.position().x, c.atEnd) << static_cast<int>(c.type);
        EXPECT_EQ(steps, 2);
        EXPECT_FALSE(h.IsActive());
    }
}

TEST_F(TweenTest, YoyoEasesBackTheWayItCame) {
    Transform& t = Make();
    // On the way back the eased path is retraced: 0.25 s into the return is progress 0.75 on the
    // outward curve, 0.75 squared. Easing the return afresh would give 1 - 0.0625 = 0.9375.
    Tweens::MoveX(t, 1, 1).SetEase(Ease::InQuad).SetLoops(2, LoopType::Yoyo);
    Seconds(1.25f);
    EXPECT_NEAR(t.position().x, 0.5625f, 1e-4f);  // the value at 0.75 of the way out
}

TEST_F(TweenTest, EndlessLoopsRunUntilKilledAndCompleteEndsTheCurrentLoop) {
    Transform& t = Make();
    // A loop count of -1 means no end, and the duration is then reported as infinity. Ten whole
    // loops and a half put x at 10.5.
    TweenHandle h = Tweens::MoveX(t, 1, 1).SetEase(Ease::Linear).SetLoops(-1, LoopType::Incremental);
    Seconds(10.5f);
    EXPECT_NEAR(t.position().x, 10.5f, 1e-3f);
    EXPECT_TRUE(h.IsPlaying());
    EXPECT_EQ(h.Duration(), std::numeric_limits<float>::infinity());
    // There is no last loop to jump to, so Complete goes to the end of the eleventh, the one in
    // progress, and the tween ends there.
    h.Complete();
    EXPECT_NEAR(t.position().x, 11.0f, 1e-3f);
    EXPECT_FALSE(h.IsActive());
}

// ---- timing -----------------------------------------------------------------------------------

TEST_F(TweenTest, SpeedBasedDurationIsDistanceOverSpeed) {
    Transform& t = Make({1, 0, 0});
    // SetSpeedBased turns the third argument from seconds into units per second. The length
    // depends on the distance from the start value, so the test reads it after the tween has
    // begun.
    TweenHandle h = Tweens::Move(t, {1, 0, 10}, 5).SetSpeedBased().SetEase(Ease::Linear);
    Seconds(1);
    EXPECT_NEAR(h.Duration(), 2.0f, 1e-6f);  // 10 units at 5 per second
    EXPECT_NEAR(t.position().z, 5.0f, 1e-3f);
    Seconds(1);
    EXPECT_EQ(t.position(), Vector3(1, 0, 10));
}

TEST_F(TweenTest, SpeedBasedEndlessSpinTurnsAtItsSpeedAndSpeedZeroHolds) {
    Transform& spinning = Make();
    Transform& held = Make();
    held.SetLocalEulerAngles({0, 30, 0});
    // At 90 degrees per second a loop of 360 takes 4 s; five seconds add up to 450 degrees, which
    // is 90 again. Speed 0 has no finite duration and must simply hold the rotation. The first
    // pair spells out its type because the list's type is deduced from it.
    for (auto [t, speed] : {std::pair<Transform*, float>{&spinning, 90.0f}, {&held, 0.0f}})
        Tweens::LocalRotate(*t, {0, 360, 0}, speed, RotateMode::LocalAxisAdd)
            .SetSpeedBased()
            .SetEase(Ease::Linear)
            .SetLoops(-1, LoopType::Incremental);
    Seconds(1);
    EXPECT_TRUE(Approximately(spinning.localRotation(), Quaternion::Euler(0, 90, 0), 1e-4f));
    Seconds(4);  // past a whole turn
    EXPECT_TRUE(Approximately(spinning.localRotation(), Quaternion::Euler(0, 90, 0), 1e-3f));
    EXPECT_TRUE(Approximately(held.localRotation(), Quaternion::Euler(0, 30, 0), 1e-6f));
}

TEST_F(TweenTest, ZeroDurationAppliesAtTheNextTweenUpdate) {
    Transform& t = Make();
    bool completed = false;
    Tweens::LocalRotate(t, {0, 36, 0}, 0).OnComplete([&] { completed = true; });
    EXPECT_EQ(t.localRotation(), Quaternion::Identity());  // not at creation
    Frames(1);
    EXPECT_TRUE(Approximately(t.localRotation(), Quaternion::Euler(0, 36, 0)));
    EXPECT_TRUE(completed);
}

TEST_F(TweenTest, UnscaledTweensRunUnderTimeScaleZero) {
    Transform& scaled = Make();
    Transform& unscaled = Make();
    // The frames still run at scale 0, but they carry no game time. SetUpdate(true) makes the
    // second tween follow unscaled time, so it finishes while the first stays at 0.
    Time::SetTimeScale(0);
    Tweens::MoveX(scaled, 1, 0.5f);
    TweenHandle h = Tweens::MoveX(unscaled, 1, 0.5f).SetUpdate(true);
    Seconds(0.5f);
    EXPECT_EQ(scaled.position().x, 0.0f);
    EXPECT_EQ(unscaled.position().x, 1.0f);
    EXPECT_FALSE(h.IsActive());
    // The scaled tween was waiting, not lost, and carries on once game time flows again.
    Time::SetTimeScale(0.5f);
    Seconds(0.5f);
    EXPECT_NEAR(scaled.position().x, 0.75f, 1e-4f);  // a quarter second of game time: halfway, out-quad
}

// ---- lifetime and re-entrancy -----------------------------------------------------------------

TEST_F(TweenTest, ADestroyedTargetEndsItsTweensQuietly) {
    Transform& t = Make();
    GameObject& owner = GameObject::Create("owner");
    std::vector<std::string> log;
    TweenHandle move = Tweens::MoveX(t, 1, 1).OnComplete([&] { log.push_back("complete"); }).OnKill([&] {
        log.push_back("kill");
    });
    float value = 0;
    TweenHandle valueTween = Tweens::To([&] { return value; }, [&](float v) { value = v; }, 1.0f, 1)
                                 .SetTarget(owner)
                                 .OnUpdate([&] { log.push_back("update"); });
    Seconds(0.25f);
    // Drops the updates logged so far, so that what follows shows just the frames after the
    // objects are destroyed.
    log.clear();
    // This target is gone before the next frame. Its tween must end without calling either the
    // complete or the kill callback.
    DestroyImmediate(&t.gameObject());
    Destroy(owner);  // at the end of this frame: its tween still runs in this one
    Frames(1);
    EXPECT_EQ(log, std::vector<std::string>{"update"});
    Seconds(1);
    EXPECT_EQ(log, std::vector<std::string>{"update"});
    EXPECT_FALSE(move.IsActive());
    EXPECT_FALSE(valueTween.IsActive());
    // Losing a target is a normal end for a tween, so nothing may be logged about it.
    EXPECT_EQ(Log::CapturedCount(LogLevel::Warning) + Log::CapturedCount(LogLevel::Error), 0u);
}

TEST_F(TweenTest, CallbacksMayKillAndCreateTweensDuringTheUpdate) {
    Transform& a = Make();
    Transform& b = Make();
    Transform& c = Make();
    TweenHandle bMove = Tweens::MoveX(b, 1, 1).SetEase(Ease::Linear);
    TweenHandle created;
    // The callback runs while the manager is updating its tweens, so it removes and adds entries
    // in the middle of that pass. The new tween must wait for the next update; otherwise c would
    // already have moved in this frame.
    Tweens::MoveX(a, 1, 0.5f).OnComplete([&] {
        Tweens::Kill(a);  // itself, already ending
        bMove.Kill();
        created = Tweens::MoveX(c, 1, 0.5f).SetEase(Ease::Linear);
    });
    Seconds(0.5f);
    // Taking the value after the kill keeps the test independent of whether b was updated before
    // or after a in that frame.
    const float bAtKill = b.position().x;
    EXPECT_FALSE(bMove.IsActive());
    EXPECT_TRUE(created.IsActive());
    EXPECT_EQ(c.position().x, 0.0f);  // created inside the update: starts with the next one
    Seconds(0.25f);
    EXPECT_EQ(b.position().x, bAtKill);
    EXPECT_NEAR(c.position().x, 0.5f, 1e-4f);
}

TEST_F(TweenTest, ACallbackThatThrowsIsLoggedAndTheTweenStillEnds) {
    Transform& t = Make();
    // The exception must be caught around the callback. If it escaped, it would leave the frame
    // loop and fail the test; instead it is logged, and the tween ends at its target.
    TweenHandle h = Tweens::MoveX(t, 1, 0.1f).OnComplete([] { throw std::runtime_error("boom"); });
    Seconds(0.2f);
    EXPECT_TRUE(Logged(LogLevel::Error, "boom"));
    EXPECT_FALSE(h.IsActive());
    EXPECT_EQ(t.position().x, 1.0f);
}

// The handle is taken by value, so the suspended coroutine keeps its own copy. The flag is a
// reference, and the caller's variable has to outlive the routine.
Routine FadeThenMark(TweenHandle fade, bool& done) {
    co_await fade.WaitForCompletion();
    done = true;
}

TEST_F(TweenTest, RoutinesCanWaitForATween) {
    auto& host = GameObject::Create("host").AddComponent<Behaviour>();
    float alpha = 0;
    bool done = false;
    // The tween ends at 0.5 s. The checks at 0.4 and 0.6 s leave room on both sides, so the test
    // does not fix the exact frame in which the routine resumes.
    host.StartRoutine(
        FadeThenMark(Tweens::To([&] { return alpha; }, [&](float a) { alpha = a; }, 1.0f, 0.5f), done));
    Seconds(0.4f);
    EXPECT_FALSE(done);
    Seconds(0.2f);
    EXPECT_TRUE(done);
    EXPECT_EQ(alpha, 1.0f);
}

}  // namespace
}  // namespace tween_tests
