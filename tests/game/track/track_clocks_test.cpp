// Clocks on the track: winding by hits (label and hand), completion once (a fan of five in one
// step), the spin and the hand-over along a series, and a clock without a series.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>

#include "game/clock_level.h"
#include "game/track/collectiable_clock_manager_script.h"
#include "game/track/collectiable_clock_script.h"
#include "platform/physics/collider.h"
#include "tests/game/game_fixture.h"
#include "tests/game/gate_events_journal.h"

namespace game_tests {
namespace {

using engine::GameObject;
using testing::ElementsAre;
using namespace Tovrin::Game;

// Clocks are hit by calling OnHit directly, without bullets or physics, so a test decides exactly
// how many hits fall into one frame.
class TrackClocksTest : public GameTest {
protected:
    // Wires up the parts a clock works with: collider, hand, label and effect. Callers run a frame
    // before the first hit, after which the label shows the starting count. Pass a series'
    // transform to make the clock its child; null leaves it at the top level.
    CollectiableClockScript& MakeClock(int health, engine::Transform* series = nullptr) {
        GameObject& object = GameObject::Create("Clock", series);
        object.AddComponent<engine::SphereCollider>();
        auto& clock = object.AddComponent<CollectiableClockScript>();
        clock.clockHealt = health;
        clock.clockHand = &GameObject::Create("Hand", &object.transform()).transform();
        clock.progressTXT =
            &GameObject::Create("Label", &object.transform()).AddComponent<engine::TextMesh>();
        GameObject& effect = GameObject::Create("Effect", &object.transform());
        // Starts inactive so that finding it active later proves the completion switched it on.
        effect.SetActive(false);
        clock.particleEffect = &effect;
        return clock;
    }
    // A series of `count` clocks of health 1, the first one showing.
    CollectiableClockManagerScript& MakeSeries(int count) {
        GameObject& object = GameObject::Create("Series");
        auto& series = object.AddComponent<CollectiableClockManagerScript>();
        // Only child 0 is active, matching a series whose index starts at 0. With a count of 0 the
        // result is a manager without clocks, to which a test can add its own.
        for (int i = 0; i < count; ++i) MakeClock(1, &object.transform()).gameObject().SetActive(i == 0);
        Frames(1);
        return series;
    }
    // Gives the child indices whose own active flag is set, in child order. A healthy series
    // yields one entry, a finished one yields none.
    static std::vector<int> Showing(const CollectiableClockManagerScript& series) {
        std::vector<int> shown;
        for (int i = 0; i < series.transform().childCount(); ++i)
            if (series.transform().GetChild(i)->gameObject().activeSelf()) shown.push_back(i);
        return shown;
    }
    // Completes the showing clock and lets its spin end.
    void CompleteShowing(CollectiableClockManagerScript& series) {
        // at(0) throws when no clock is showing, so a series that ends too early fails the test
        // here instead of hitting a wrong clock.
        const int showing = Showing(series).at(0);
        series.transform().GetChild(showing)->gameObject().GetComponent<CollectiableClockScript>()->OnHit(1);
        // 35 frames are 0.58 s, just past the 0.5 s spin after which the clock hides and the next
        // one appears.
        Frames(35);
    }
    // Degrees around the up axis from the world's forward direction, between -180 and 180. At a
    // half turn the sign may come out either way, which is why the test compares the absolute
    // value there.
    static float HandAngle(const CollectiableClockScript& clock) {
        return engine::Vector3::SignedAngle(engine::Vector3::Forward(), clock.clockHand->forward(),
                                            engine::Vector3::Up());
    }
};

TEST_F(TrackClocksTest, AClockOfTenAtClockLevelOneNeedsTwentyAndItsHandTurnsWithEachHit) {
    // Has to be written before the clock's first frame: at level 1 a clockHealt of 10 becomes the
    // 20 that the label shows.
    ClockLevel::Write(1);
    GateEventsJournal journal;
    auto& series = MakeSeries(0);
    auto& clock = MakeClock(10, &series.transform());
    Frames(1);
    EXPECT_EQ(clock.progressTXT->text, "0/20");

    clock.OnHit(5);
    // 5 of 20 hits is a quarter turn, 90 degrees, which takes 0.9 s, so one second is enough for
    // the hand to arrive.
    Frames(60);  // 90 degrees at 100 per second
    EXPECT_EQ(clock.progressTXT->text, "5/20");
    EXPECT_NEAR(HandAngle(clock), 90, 0.01f);
    clock.OnHit(5);
    // The second of these hits arrives while the hand is still turning from 90 to 180. It puts the
    // hand at 180 immediately and starts the turn to 270, so 180 can be read without running a
    // frame.
    clock.OnHit(5);  // the next hit finishes the running turn first
    EXPECT_NEAR(std::fabs(HandAngle(clock)), 180, 0.01f);
    EXPECT_FALSE(clock.IsCompleted());
    clock.OnHit(5);
    EXPECT_TRUE(clock.IsCompleted());
    EXPECT_EQ(clock.progressTXT->text, "20/20");
    // Switched off at completion, while the clock is still visible and spinning.
    EXPECT_FALSE(clock.GetComponent<engine::Collider>()->enabled());
    EXPECT_TRUE(clock.particleEffect->activeSelf());
    // 15 frames are 0.25 s, halfway through the spin; 20 more make 0.58 s, after its end.
    Frames(15);
    EXPECT_TRUE(clock.gameObject().activeSelf()) << "spinning for 0.5 s";
    Frames(20);
    EXPECT_FALSE(clock.gameObject().activeSelf());
    EXPECT_THAT(journal.lines, ElementsAre("NextClock"));
}

TEST_F(TrackClocksTest, TheLabelNeverCountsPastTheHealth) {
    auto& clock = MakeClock(20, &MakeSeries(0).transform());
    Frames(1);
    // Five more than needed: the label stops at 20 while the clock still completes. No clock level
    // is written here, and the health of 20 is used unscaled.
    clock.OnHit(25);
    EXPECT_EQ(clock.progressTXT->text, "20/20");
    EXPECT_TRUE(clock.IsCompleted());
}

TEST_F(TrackClocksTest, AFanOfFiveArrivingInOneStepCompletesTheClockOnce) {
    GateEventsJournal journal;
    auto& series = MakeSeries(3);
    auto* first = series.transform().GetChild(0)->gameObject().GetComponent<CollectiableClockScript>();
    // No frame runs between the calls, so the clock itself must ignore hits after the one that
    // completes it. Otherwise the series would move on several times; index 1 and a single journal
    // line rule that out.
    for (int bullet = 0; bullet < 5; ++bullet) first->OnHit(1);
    Frames(35);
    EXPECT_THAT(journal.lines, ElementsAre("NextClock"));
    EXPECT_EQ(series.index, 1);
    EXPECT_THAT(Showing(series), ElementsAre(1));
}

TEST_F(TrackClocksTest, ASeriesShowsOneClockAtATimeAndEndsAtItsLastChild) {
    for (int count : {8, 3}) {
        SCOPED_TRACE(count);
        auto& series = MakeSeries(count);
        // Stops one short of the end. For a count of 8 that is seven completions, leaving index 7
        // showing.
        for (int done = 0; done < count - 1; ++done) CompleteShowing(series);
        EXPECT_EQ(series.index, count - 1);
        EXPECT_THAT(Showing(series), ElementsAre(count - 1));
        // Completing the last clock hides it, but the index stays on it because there is no
        // further child to show.
        CompleteShowing(series);
        EXPECT_EQ(series.index, count - 1) << "no child past the last";
        EXPECT_TRUE(Showing(series).empty());
    }
    auto& nine = MakeSeries(9);
    // Eight completions use up the clocks a series can hold. The ninth child exists but is not
    // switched on, so nothing is showing.
    for (int done = 0; done < 8; ++done) CompleteShowing(nine);
    EXPECT_TRUE(Showing(nine).empty()) << "a series holds eight clocks at most";
}

TEST_F(TrackClocksTest, AClockOutsideASeriesReportsItButStillHandsOverAndGoes) {
    GateEventsJournal journal;
    // No parent, hence no manager to hand over to. The error is logged, yet the event and the
    // hiding must not depend on the manager.
    auto& clock = MakeClock(1);
    Frames(1);
    clock.OnHit(1);
    Frames(35);
    EXPECT_TRUE(Logged(engine::LogLevel::Error, "has no CollectiableClockManagerScript"));
    EXPECT_THAT(journal.lines, ElementsAre("NextClock"));
    EXPECT_FALSE(clock.gameObject().activeSelf());
}

TEST_F(TrackClocksTest, AHealthBelowOneCountsAsOne) {
    // Zero and a negative value are both raised to 1, so the label has a sensible total and one
    // hit completes the clock.
    for (int health : {0, -4}) {
        auto& clock = MakeClock(health, &MakeSeries(0).transform());
        Frames(1);
        EXPECT_EQ(clock.progressTXT->text, "0/1");
        clock.OnHit(1);
        EXPECT_TRUE(clock.IsCompleted());
    }
}

}  // namespace
}  // namespace game_tests
