/*
 * Tests timelines built from tweens, intervals, callbacks and nested sequences. A builder chain
 * places the steps in time, the engine's frames then play them, and the tests look at transforms
 * and at callback marks that carry a frame number. Steps have to be added before the sequence
 * starts. Much of the checking concerns when a child reads its start value and in what order steps
 * run when the timeline jumps, loops or turns back.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/platform/tween/tween_fixture.h"

using namespace engine;

namespace tween_tests {
namespace {

// Adds a log of callback marks to the tween fixture, so that one vector comparison checks both the
// order and the frame of the callbacks.
class SequenceTest : public TweenTest {
protected:
    // Records "name@frame" for the frame each callback runs in.
    std::function<void()> Mark(std::string name) {
        // The name is copied into the callback, but the log is reached through this, so the
        // callback must not outlive the fixture. The frame is read when the callback runs, not
        // when it is made.
        return [this, name] { marks.push_back(name + "@" + std::to_string(Time::frameCount())); };
    }
    std::vector<std::string> marks;
};

TEST_F(SequenceTest, AppendedTweensReadTheirStartWhenTheirTurnComes) {
    Transform& t = Make();
    // The first move fills 0 to 1 s and the second 1 to 2 s. Join shares the start of the step
    // appended last, so the scale runs from 1 to 1.5 s. Insert takes an absolute time and runs
    // alongside, from 0.5 to 1 s.
    Tweens::Sequence()
        .Append(Tweens::MoveX(t, 2, 1).SetEase(Ease::Linear))
        .Append(Tweens::MoveX(t, -2, 1).SetEase(Ease::Linear).SetRelative())
        .Join(Tweens::ScaleY(t, 3, 0.5f).SetEase(Ease::Linear))
        .Insert(0.5f, Tweens::MoveZ(t, 1, 0.5f).SetEase(Ease::Linear));
    Seconds(0.5f);
    EXPECT_NEAR(t.position().x, 1.0f, 1e-4f);
    EXPECT_EQ(t.position().z, 0.0f);    // the inserted tween starts now
    EXPECT_EQ(t.localScale().y, 1.0f);  // the joined one waits for the second step
    Seconds(0.75f);
    EXPECT_NEAR(t.position().x, 1.5f, 1e-3f);  // a quarter of the way back from 2
    EXPECT_EQ(t.position().z, 1.0f);
    EXPECT_NEAR(t.localScale().y, 2.0f, 1e-3f);
    Seconds(0.75f);
    // The relative move read x = 2 when its turn came and ended at 2 - 2 = 0. Had it read its
    // start while the chain was built, it would have ended at -2.
    EXPECT_EQ(t.position(), Vector3(0, 0, 1));
    EXPECT_EQ(t.localScale().y, 3.0f);
}

TEST_F(SequenceTest, CallbacksAndIntervalsFireAtTheirTimes) {
    // Frames are 1/60 s: time 0.5 is reached in frame 30, 1.0 in frame 60.
    Transform& t = Make();
    // PrependInterval comes late in the chain but shifts all that was placed before it, the
    // inserted callback too: 0.11 becomes 0.61 s, first reached in frame 37 since 0.61 * 60 =
    // 36.6.
    TweenHandle seq = Tweens::Sequence()
                          .AppendCallback(Mark("start"))
                          .AppendInterval(0.25f)
                          .Append(Tweens::MoveX(t, 1, 0.25f).OnComplete(Mark("move")))
                          .InsertCallback(0.11f, Mark("inserted"))
                          .AppendCallback(Mark("end"))
                          .PrependInterval(0.5f)
                          .OnComplete(Mark("sequence"));
    EXPECT_NEAR(seq.Duration(), 1.0f, 1e-6f);
    Seconds(1.1f);
    // Three marks share frame 60. The order is the child's own completion, then the callback
    // appended after it, then the completion of the whole sequence.
    const std::vector<std::string> expected{"start@30", "inserted@37", "move@60", "end@60", "sequence@60"};
    EXPECT_EQ(marks, expected);
    EXPECT_FALSE(seq.IsActive());
}

TEST_F(SequenceTest, PrependPutsATweenFirst) {
    Transform& t = Make();
    // Prepend pushes the existing move back by 0.5 s. That move then starts from 1, not 0, and is
    // at 3 halfway to 5.
    Tweens::Sequence()
        .Append(Tweens::MoveX(t, 5, 0.5f).SetEase(Ease::Linear))
        .Prepend(Tweens::MoveX(t, 1, 0.5f).SetEase(Ease::Linear));
    Seconds(0.5f);
    EXPECT_EQ(t.position().x, 1.0f);
    Seconds(0.25f);
    EXPECT_NEAR(t.position().x, 3.0f, 1e-3f);
}

TEST_F(SequenceTest, CompleteRunsEveryRemainingStepAndCallback) {
    Transform& t = Make();
    TweenHandle seq = Tweens::Sequence()
                          .Append(Tweens::MoveX(t, 1, 1))
                          .AppendCallback(Mark("a"))
                          .Append(Tweens::MoveY(t, 2, 1))
                          .AppendCallback(Mark("b"))
                          .OnComplete(Mark("done"));
    Seconds(0.5f);
    // At this point the first move is half done and the second has not begun. Completing finishes
    // one, runs the other and fires the callbacks in timeline order, all within frame 30.
    seq.Kill(true);
    EXPECT_EQ(t.position(), Vector3(1, 2, 0));
    EXPECT_EQ(marks, (std::vector<std::string>{"a@30", "b@30", "done@30"}));
}

TEST_F(SequenceTest, KillingASequenceKillsItsChildrenWhereTheyAre) {
    Transform& t = Make();
    TweenHandle move = Tweens::MoveX(t, 1, 1).SetEase(Ease::Linear);
    // SetTarget ties the sequence itself to the transform, which is how Kill(t) finds it. The
    // child goes down with its parent, and x stays at the halfway value.
    TweenHandle seq = Tweens::Sequence().Append(move).AppendCallback(Mark("never")).SetTarget(t);
    Seconds(0.5f);
    EXPECT_TRUE(move.IsActive());
    EXPECT_TRUE(Tweens::IsTweening(t));
    EXPECT_EQ(Tweens::Kill(t), 1);  // the sequence: its children are not root tweens
    EXPECT_FALSE(move.IsActive());
    Seconds(1);
    EXPECT_NEAR(t.position().x, 0.5f, 1e-4f);
    EXPECT_TRUE(marks.empty());
}

TEST_F(SequenceTest, RestartLoopsReplayFromTheRecordedStarts) {
    Transform& t = Make();
    Tweens::Sequence()
        .Append(Tweens::MoveX(t, 1, 0.5f).SetEase(Ease::Linear))
        .Append(Tweens::MoveX(t, 3, 0.5f).SetEase(Ease::Linear))
        .Join(Tweens::MoveY(t, 2, 0.5f).SetEase(Ease::Linear))
        .AppendCallback(Mark("end"))
        .SetLoops(2);
    // One pass lasts 1 s, so this is 0.25 s into the second. The first move is halfway from 0 to 1
    // again, and y, which belongs to a later step, must already be back at 0.
    Seconds(1.25f);
    // The second loop: every step is back at its start, the later ones too.
    EXPECT_TRUE(Approximately(t.position(), Vector3(0.5f, 0, 0), 1e-3f)) << t.position();
    Seconds(0.5f);
    EXPECT_TRUE(Approximately(t.position(), Vector3(2, 1, 0), 1e-3f))
        << t.position();  // from 1, as the first time
    Seconds(0.25f);
    EXPECT_EQ(t.position(), Vector3(3, 2, 0));
    EXPECT_EQ(marks, (std::vector<std::string>{"end@60", "end@120"}));
}

TEST_F(SequenceTest, YoyoLoopsPlayTheTimelineBackwards) {
    Transform& t = Make();
    Tweens::Sequence()
        .Append(Tweens::MoveX(t, 1, 0.5f).SetEase(Ease::Linear))
        .Append(Tweens::MoveY(t, 1, 0.5f).SetEase(Ease::Linear))
        .InsertCallback(0, Mark("start"))
        .AppendCallback(Mark("end"))
        .SetLoops(2, LoopType::Yoyo);
    // At 1.25 s the timeline is at 0.75 on its way back, with y half undone and x still whole. The
    // turn at 1 s counts as one pass, so the end mark appears once.
    Seconds(1.25f);
    EXPECT_TRUE(Approximately(t.position(), Vector3(1, 0.5f, 0), 1e-3f)) << t.position();
    Seconds(0.5f);
    EXPECT_TRUE(Approximately(t.position(), Vector3(0.5f, 0, 0), 1e-3f)) << t.position();
    Seconds(0.25f);
    EXPECT_EQ(t.position(), Vector3(0, 0, 0));
    // Each callback fires once per time the timeline passes it, either way.
    EXPECT_EQ(marks, (std::vector<std::string>{"start@1", "end@60", "start@120"}));
}

TEST_F(SequenceTest, OneLongStepDrivesTweensInTimeOrder) {
    Transform& t = Make();
    TweenHandle seq = Tweens::Sequence()
                          .AppendInterval(0.5f)
                          .Append(Tweens::MoveX(t, 5, 0.5f))
                          .Insert(0, Tweens::MoveX(t, 1, 0.5f));
    // The move added last comes first in time. Running the steps in the order they were added
    // would leave x at 1 instead of 5.
    seq.Complete();
    EXPECT_EQ(t.position().x, 5.0f);
}

TEST_F(SequenceTest, SequencesNestAndLoopedChildrenTakeTheirWholeLength) {
    Transform& t = Make();
    SequenceHandle inner = Tweens::Sequence()
                               .Append(Tweens::MoveX(t, 1, 0.25f).SetEase(Ease::Linear))
                               .Append(Tweens::MoveY(t, 1, 0.25f).SetEase(Ease::Linear));
    // The inner sequence takes 0 to 0.5 s. The z move counts with both its loops, 2 * 0.25 s, so
    // the callback appended after it falls at 1 s, frame 60.
    Tweens::Sequence()
        .Append(inner)
        .Append(Tweens::MoveZ(t, 1, 0.25f).SetEase(Ease::Linear).SetLoops(2, LoopType::Yoyo))
        .AppendCallback(Mark("end"));
    Seconds(0.5f);
    EXPECT_EQ(t.position(), Vector3(1, 1, 0));
    Seconds(0.25f);
    EXPECT_NEAR(t.position().z, 1.0f, 1e-4f);  // out, and now coming back
    Seconds(0.25f);
    EXPECT_EQ(t.position(), Vector3(1, 1, 0));
    EXPECT_EQ(marks, (std::vector<std::string>{"end@60"}));
}

TEST_F(SequenceTest, EmptySequenceCompletesAtTheNextUpdate) {
    bool done = false;
    // Even with nothing to play, completion waits for an update, so a caller can still attach
    // callbacks after creating the sequence.
    TweenHandle seq = Tweens::Sequence().OnComplete([&] { done = true; });
    EXPECT_FALSE(done);
    Frames(1);
    EXPECT_TRUE(done);
    EXPECT_FALSE(seq.IsActive());
}

TEST_F(SequenceTest, DelayedCallAndDelaysInsideASequence) {
    Transform& t = Make();
    Tweens::DelayedCall(0.5f, Mark("call"));
    // A child's delay is part of its length: 0.25 + 0.5 = 0.75 s, which puts the end mark in frame
    // 45. At 0.5 s the move has run for half its time.
    TweenHandle seq = Tweens::Sequence()
                          .Append(Tweens::MoveX(t, 1, 0.5f).SetDelay(0.25f).SetEase(Ease::Linear))
                          .AppendCallback(Mark("end"));
    EXPECT_NEAR(seq.Duration(), 0.75f, 1e-6f);
    Seconds(0.5f);
    EXPECT_NEAR(t.position().x, 0.5f, 1e-3f);
    Seconds(0.5f);
    EXPECT_EQ(marks, (std::vector<std::string>{"call@30", "end@45"}));
}

TEST_F(SequenceTest, OnlyFreshTweensJoinAndOnlyBeforeTheStart) {
    Transform& t = Make();
    TweenHandle started = Tweens::MoveX(t, 1, 1);
    // One frame is enough to start the tween, after which it can no longer be taken into a
    // sequence.
    Frames(1);
    SequenceHandle seq = Tweens::Sequence().AppendInterval(1).Append(started);
    EXPECT_TRUE(Logged(LogLevel::Warning, "only a fresh tween"));
    // The interval alone lets the sequence start here, so the next Append comes too late.
    Frames(1);
    seq.Append(Tweens::MoveY(t, 1, 1));
    EXPECT_TRUE(Logged(LogLevel::Warning, "already started"));
    EXPECT_TRUE(started.IsActive());  // untouched, still running on its own
}

}  // namespace
}  // namespace tween_tests
