/*
 * Steps objects through simulated frames and checks how far the track's movers carry or turn them:
 * the runner, the visual's tilt, the shuttle and the treadmill. Level start and finish are emitted
 * on the event bus, as the movers that depend on them listen there. Sixty frames make one second,
 * so most expected distances are simply speed times time. The helpers build the figure and the
 * belt, and loops destroy their objects so that one case cannot affect the next.
 */
#include <gtest/gtest.h>

#include "framework/core/event_bus.h"
#include "game/back_and_forth_movement.h"
#include "game/move_forward.h"
#include "game/player.h"
#include "game/transform_horizontal_tilter.h"
#include "game/treadmilll.h"
#include "platform/physics/collider.h"
#include "tests/game/game_fixture.h"

namespace game_tests {
namespace {

using engine::GameObject;
using engine::Vector3;
using Tovrin::Karrow::Common::EventBus;
using Tovrin::Karrow::Common::LevelStartEvent;
using namespace Tovrin::Game;

class TrackMoversTest : public GameTest {
protected:
    static void StartLevel() { EventBus<LevelStartEvent>::Emit(nullptr, {}); }

    // The figure's trigger, standing at z unless it runs.
    GameObject& Figure(float z, bool runs) {
        GameObject& figure = GameObject::Create("Figure");
        figure.transform().SetPosition({0, 0, z});
        auto& trigger = figure.AddComponent<engine::SphereCollider>();
        trigger.isTrigger = true;
        figure.AddComponent<Player>();
        if (runs) figure.AddComponent<MoveForward>();
        Frames(1);  // a runner stands on its first frame, whatever came before
        return figure;
    }
    // A belt along z from `from` to `to`.
    Treadmilll& Belt(float from, float to, float speed) {
        GameObject& belt = GameObject::Create("Belt");
        // The object stands at the middle and the box reaches half its length each way: Belt(0,
        // 40, 5) is centred at z = 20 and covers 0 to 40.
        belt.transform().SetPosition({0, 0, (from + to) / 2});
        belt.AddComponent<engine::BoxCollider>().size = {3, 0.2f, to - from};
        auto& treadmill = belt.AddComponent<Treadmilll>();
        treadmill.treadmillSpeed = speed;
        return treadmill;
    }
};

TEST_F(TrackMoversTest, TheRunnerStandsUntilTheLevelStartsAndRunsAlongItsOwnForwardUntilTheFinish) {
    GameObject& runner = GameObject::Create("Runner");
    // With the runner turned away from the world's z axis, a mover that used world forward would
    // show up in z instead of x.
    runner.transform().SetEulerAngles({0, 90, 0});  // facing +x
    auto& move = runner.AddComponent<MoveForward>();
    Frames(10);
    EXPECT_EQ(runner.transform().position(), Vector3::Zero());

    StartLevel();
    Frames(60);
    // Sixty frames are one second, at 5 units per second.
    EXPECT_NEAR(runner.transform().position().x, 5, 1e-3);
    EXPECT_NEAR(runner.transform().position().z, 0, 1e-4);

    EventBus<FinishLineCrossedEvent>::Emit(nullptr, {});
    const Vector3 stopped = runner.transform().position();
    Frames(10);
    EXPECT_EQ(runner.transform().position(), stopped);

    // A count of zero shows that the disabled mover has taken both its listeners off the buses.
    move.SetEnabled(false);
    EXPECT_EQ(EventBus<LevelStartEvent>::GetListenerCount(), 0);
    EXPECT_EQ(EventBus<FinishLineCrossedEvent>::GetListenerCount(), 0);
}

TEST_F(TrackMoversTest, ASidewaysGlideLeansTheVisualTowardsItsHeadingUpToMaxTilt) {
    struct Case {
        Vector3 step;
        float angle;  // after one frame: target x 4/60
    };
    // 45 degrees leans 30 (the limit); a step under 0.01 counts as running straight.
    for (const Case& c : {Case{{0.1f, 0, 0.1f}, 2}, Case{{-0.1f, 0, 0.1f}, -2}, Case{{0.005f, 0, 0.005f}, 0},
                          Case{{0.1f, 0, 0.2f}, 26.5650512f * 4 / 60}}) {
        GameObject& visual = GameObject::Create("Visual");
        auto& tilter = visual.AddComponent<TransformHorizontalTilter>();
        // The tilter works from the movement between frames, so it needs one frame at the starting
        // position before the step.
        Frames(1);
        visual.transform().SetPosition(c.step);
        Frames(1);
        EXPECT_NEAR(tilter.Angle(), c.angle, 1e-4) << c.step.x << "," << c.step.z;
        const Vector3 facing = visual.transform().forward();
        // Measures the visual's real facing as well, since a correct stored angle alone would not
        // prove that it turned. A step to the right gives a positive angle.
        EXPECT_NEAR(Vector3::SignedAngle(Vector3::Forward(), facing, Vector3::Up()), c.angle, 1e-3);
        engine::DestroyImmediate(&visual);
    }
}

TEST_F(TrackMoversTest, ATiltHoldsForItsMinimumDurationBeforeEasingBack) {
    GameObject& visual = GameObject::Create("Visual");
    auto& tilter = visual.AddComponent<TransformHorizontalTilter>();
    tilter.minTilt = 10;
    Frames(1);
    visual.transform().SetPosition({0.1f, 0, 0.1f});
    Frames(1);
    // One frame brings the angle to just a few degrees, well below 10, so it is not the angle
    // reached so far that minTilt is compared with.
    EXPECT_TRUE(tilter.Tilted());
    const float leaned = tilter.Angle();
    // 25 frames are about 0.42 s, still inside the hold. The ten after them bring it to about 0.58
    // s, past the half second, so the angle has begun to shrink but has not reached 0.
    Frames(25);  // standing still within half a second of the tilt
    EXPECT_EQ(tilter.Angle(), leaned);
    Frames(10);
    EXPECT_FALSE(tilter.Tilted());
    EXPECT_LT(tilter.Angle(), leaned);
    EXPECT_GT(tilter.Angle(), 0);
}

TEST_F(TrackMoversTest, AShuttleGoesToItsOffsetWaitsThereThenComesBack) {
    GameObject& shuttle = GameObject::Create("Shuttle");
    shuttle.transform().SetPosition({2, 0, 10});
    auto& movement = shuttle.AddComponent<BackAndForthMovement>();
    movement.xOffSet = 1;
    movement.zOffSet = -1;  // 1.41 at 5 per second: 17 frames
    Frames(17);
    // The comparison is exact because the last step lands on the end point instead of passing it.
    EXPECT_EQ(shuttle.transform().position(), (Vector3{3, 0, 9}));
    EXPECT_FALSE(movement.movingToEnd);

    // 17 frames of travel are followed by 55 of waiting, about 0.92 s. Ten more pass the full
    // second and start the way back, and another 20 leave enough time for its 17 frames.
    Frames(55);  // most of the one-second wait
    EXPECT_EQ(shuttle.transform().position(), (Vector3{3, 0, 9}));
    Frames(10);
    EXPECT_LT(shuttle.transform().position().x, 3);
    Frames(20);
    EXPECT_EQ(shuttle.transform().position(), (Vector3{2, 0, 10}));
    EXPECT_TRUE(movement.movingToEnd) << "and waits again before the next trip";
}

TEST_F(TrackMoversTest, ATreadmillCarriesOrHoldsBackTheFigureOnTopOfItsRun) {
    struct Case {
        float beltSpeed;
        bool runs;
        float covered;  // over one second on the belt
    };
    // The belt's speed adds to the figure's own 5 per second: 5 + 0 covers 5, -5 + 5 holds it in
    // place, and 5 + 5 covers 10.
    for (const Case& c : {Case{5, false, 5}, Case{-5, true, 0}, Case{5, true, 10}}) {
        GameObject& figure = Figure(2, c.runs);
        Treadmilll& belt = Belt(0, 40, c.beltSpeed);
        StartLevel();
        Frames(3);  // the first physics steps find the contact
        EXPECT_TRUE(belt.isOnTreadmill);
        EXPECT_EQ(belt.playerTransform.Get(), &figure.transform());
        // Taken after the contact is found, so the frames before the belt took hold do not count.
        const float z = figure.transform().position().z;
        Frames(60);
        EXPECT_NEAR(figure.transform().position().z - z, c.covered, 1e-3)
            << c.beltSpeed << (c.runs ? " running" : " standing");
        engine::DestroyImmediate(&figure);
        engine::DestroyImmediate(&belt.gameObject());
    }
}

TEST_F(TrackMoversTest, LeavingTheTreadmillEndsItsPush) {
    GameObject& figure = Figure(2, true);
    Treadmilll& belt = Belt(0, 6, 5);
    StartLevel();
    Frames(60);  // 10 per second on the belt: off it within half a second
    EXPECT_FALSE(belt.isOnTreadmill);
    EXPECT_FALSE(belt.playerTransform);
    // Off the belt the figure has just its own run left: 30 frames at 5 per second are 2.5 units.
    const float z = figure.transform().position().z;
    Frames(30);
    EXPECT_NEAR(figure.transform().position().z - z, 2.5f, 1e-3);

    // Other colliders on the belt are not carried.
    GameObject& crate = GameObject::Create("Crate");
    // Halfway along the belt, so the crate surely touches it and standing still cannot be due to a
    // missed contact.
    crate.transform().SetPosition({0, 0, 3});
    crate.AddComponent<engine::SphereCollider>().isTrigger = true;
    Frames(10);
    EXPECT_FALSE(belt.isOnTreadmill);
    EXPECT_EQ(crate.transform().position().z, 3);
}

}  // namespace
}  // namespace game_tests
