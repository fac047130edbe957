/*
 * Runs tweens that carry a transform to a stored position, rotation and scale, and steps frames to
 * see where it is at known times. A builder combines a transform, a snapshot and a configuration,
 * and building it starts one sequence with a part for each enabled switch. Further tests cover
 * reusable timing settings applied to a finished tween, and a component that travels between two
 * snapshots and can turn back midway. The last ones load that component from scene data and feed
 * it an invalid state.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/core/exceptions.h"
#include "framework/snapshotting/base_tween_settings.h"
#include "framework/snapshotting/register_types.h"
#include "framework/snapshotting/snapshot_tween_builder.h"
#include "framework/snapshotting/snapshot_tweens.h"
#include "framework/snapshotting/two_way_tweener.h"
#include "platform/tween/tweens.h"
#include "tests/support/engine_fixture.h"

namespace {

using namespace Tovrin::Karrow::Common::Snapshotting;
using engine::Ease;
using engine::Quaternion;
using engine::Vector3;
using Tovrin::Karrow::Common::ArgumentOutOfRangeError;

// One-second tweens at 60 frames per second: frame n shows time n/60.
class SnapshotTweenTest : public testing_support::EngineTest {
protected:
    // The parent's offset and turn make local and world targets differ: the mover starts at local
    // (0, 0, 0) but at world (100, 0, 0). A tween that used the wrong space would end far from the
    // expected point.
    void SetUp() override {
        EngineTest::SetUp();
        parent = &engine::GameObject::Create("Parent").transform();
        parent->SetLocalPosition({100, 0, 0});
        parent->SetLocalRotation(Quaternion::Euler(0, 90, 0));
        mover = &engine::GameObject::Create("Mover", parent).transform();
    }
    engine::Transform* parent = nullptr;
    engine::Transform* mover = nullptr;
    const Snapshot target{{4, 0, 0}, Quaternion::Euler(0, 90, 0), {3, 3, 3}};
};

TEST_F(SnapshotTweenTest, ADefaultBuilderMovesAllThreeLocallyAndLinearlyTogetherInOneSecond) {
    // The builder gets neither a duration nor a configuration, so this pins the defaults. Frame 30
    // is half of one second, hence 2 of 4 units, 45 of 90 degrees and a scale of 2 between 1 and
    // 3.
    engine::SequenceHandle sequence = DOOrient(*mover, target).Build();
    Frames(30);
    EXPECT_TRUE(engine::Approximately(mover->localPosition(), {2, 0, 0}, 1e-4f));
    EXPECT_TRUE(engine::Approximately(mover->localRotation(), Quaternion::Euler(0, 45, 0), 1e-4f));
    EXPECT_TRUE(engine::Approximately(mover->localScale(), {2, 2, 2}, 1e-4f));
    EXPECT_TRUE(sequence.IsPlaying());

    Frames(30);
    EXPECT_TRUE(engine::Approximately(mover->localPosition(), target.Position));
    EXPECT_TRUE(engine::Approximately(mover->localRotation(), target.Rotation));
    EXPECT_TRUE(engine::Approximately(mover->localScale(), target.Scale));
    // The target values are reached on frame 60. The handle is checked one frame later, when the
    // finished sequence has been dropped.
    Frames(1);
    EXPECT_FALSE(sequence.IsActive());
}

TEST_F(SnapshotTweenTest, SpacesEasesAndSwitchesComeFromTheConfiguration) {
    DOOrient(*mover, target, 2.0f)
        .SetAllSpace(Space::World)
        .SetPositionEase(Ease::InQuad)
        .SetRotationTweenEnabled(false)
        .SetLocalScaleTweenEnabled(false)
        .Build();
    // Building moves nothing yet, so the start can still be read here. It is x = 100 and the
    // target is 4. In-quad at half time gives 0.5 squared, a quarter, so x is 100 - 24 = 76 after
    // 60 frames.
    const Vector3 start = mover->position();
    Frames(60);  // half of 2 s, eased to a quarter of the way
    EXPECT_TRUE(engine::Approximately(mover->position(), start + (target.Position - start) * 0.25f, 1e-3f));
    Frames(60);
    EXPECT_TRUE(engine::Approximately(mover->position(), target.Position, 1e-4f));
    // The mover's untouched local values show that the disabled parts were left out, although the
    // space was set for both position and rotation.
    EXPECT_EQ(mover->localRotation(), Quaternion::Identity());
    EXPECT_EQ(mover->localScale(), Vector3::One());
}

TEST_F(SnapshotTweenTest, AllSwitchesOffBuildsAnEmptySequence) {
    engine::SequenceHandle sequence = DOOrient(*mover, target).SetAllTweensEnabled(false).Build();
    // The handle does not give the sequence directly, so it is locked and cast to reach the item
    // count. Even with nothing to move, a real sequence exists.
    auto built = std::dynamic_pointer_cast<engine::Sequence>(sequence.Lock());
    ASSERT_TRUE(built);
    EXPECT_EQ(built->ItemCount(), 0u);
    Frames(60);
    EXPECT_EQ(mover->localPosition(), Vector3::Zero());
}

TEST_F(SnapshotTweenTest, BuildersShareTheirConfigurationAndCopyTheirOwnFields) {
    auto config = std::make_shared<SnapshotTweenConfig>();
    const SnapshotTweenBuilder first = DOOrient(*mover, target, config);
    // The setters work on a const builder. Snapshot and target changes go into a returned copy,
    // but the duration is written to the configuration that both builders point to, so it changes
    // for the first one as well.
    const SnapshotTweenBuilder second = first.SetSnapshot(Snapshot()).SetTarget(*parent).SetDuration(3);
    EXPECT_EQ(config->Duration, 3);
    EXPECT_EQ(first.Config, second.Config);
    EXPECT_EQ(first.Target.Get(), mover);
    EXPECT_TRUE(first.Snapshot.Equals(target));
    EXPECT_EQ(second.Target.Get(), parent);

    // Replacing the configuration affects the returned copy alone. From here the two builders no
    // longer share settings, and the 7 does not reach the old object, which stays at 3.
    const SnapshotTweenBuilder detached = first.SetConfig(std::make_shared<SnapshotTweenConfig>());
    detached.SetDuration(7);
    EXPECT_EQ(config->Duration, 3);

    SnapshotTweenConfig owned;
    // A configuration passed by reference is written in place and not copied, so the caller's
    // object holds the new settings after the chain. Keep it alive as long as a builder made from
    // it is in use.
    DOOrient(*mover, target, owned).SetAllEase(Ease::OutBack).SetAllSpace(Space::World);
    EXPECT_EQ(owned.PositionEase, Ease::OutBack);
    EXPECT_EQ(owned.LocalScaleEase, Ease::OutBack);
    EXPECT_EQ(owned.RotationSpace, Space::World);
}

TEST_F(SnapshotTweenTest, TheConfigurationIsReadWhenBuilding) {
    auto config = std::make_shared<SnapshotTweenConfig>();
    DOOrient(*mover, target, config).Build();
    // The running sequence has already taken its one second and its three parts from the
    // configuration. If it read them again later, the mover would be far from the target after 60
    // frames.
    config->SetDuration(10).SetAllTweensEnabled(false);
    Frames(60);
    EXPECT_TRUE(engine::Approximately(mover->localPosition(), target.Position));
}

TEST_F(SnapshotTweenTest, TheSequenceTargetsTheTransformSoItCanBeKilledByIt) {
    DOOrient(*mover, target).Build();
    Frames(1);
    EXPECT_TRUE(engine::Tweens::IsTweening(*mover));
    // The count is 1 although position, rotation and scale are all moving, because the parts
    // belong to one sequence and are killed with it.
    EXPECT_EQ(engine::Tweens::Kill(*mover), 1);
    const Vector3 stopped = mover->localPosition();
    Frames(10);
    EXPECT_EQ(mover->localPosition(), stopped);
}

TEST_F(SnapshotTweenTest, ABadSpaceIsRejectedBeforeAnythingIsCreated) {
    const Space bad = static_cast<Space>(2);
    // The second case is the demanding one. Its position space is valid, so checking each part
    // just before creating it would leave a position tween behind, and the active count below
    // would not be 0.
    for (auto build : std::vector<std::function<void()>>{
             [&] { DOOrient(*mover, target).SetPositionSpace(bad).Build(); },
             [&] { DOOrient(*mover, target).SetRotationSpace(bad).Build(); },
             [&] { DOOrientPosition(*mover, target, bad, 1, false); },
             [&] { DOOrientRotation(*mover, target, bad, 1); },
         }) {
        try {
            build();
            ADD_FAILURE() << "no error";
        } catch (const ArgumentOutOfRangeError& e) {
            EXPECT_EQ(e.ParamName(), "space");
        }
    }
    EXPECT_EQ(engine::TweenManager::Get().ActiveCount(), 0);
}

TEST_F(SnapshotTweenTest, SettingsDelayAndEaseButKeepTheCreatorsDuration) {
    BaseTweenSettings settings;
    settings.duration = 2;
    settings.delay = 0.5f;
    settings.ease = Ease::Linear;
    EXPECT_EQ(settings.TotalDuration(), 2.5f);
    EXPECT_EQ(settings.Speed(), 2);

    float value = 0;
    // The tween was created with 4 seconds, and the settings' own 2 must not replace that. Delay
    // and ease are what they contribute here.
    settings.ApplySettings(
        engine::Tweens::To([&] { return value; }, [&](float v) { value = v; }, 1.0f, 4.0f));
    // 29 frames are about 0.483 s, just short of the 0.5 s delay. With the next 121 the total is
    // 150 frames or 2.5 s, which leaves 2 s of movement out of 4 and so the value 0.5.
    Frames(29);
    EXPECT_EQ(value, 0);
    Frames(121);  // 2 s past the delay of a 4 s tween
    EXPECT_NEAR(value, 0.5f, 1e-3f);
}

TEST_F(SnapshotTweenTest, SpeedBasedSettingsReadTheDurationAsUnitsPerSecond) {
    BaseTweenSettings settings;
    settings.duration = 2;
    settings.speedBased = true;
    // The straight curve from (0, 0) to (1, 1) stands in for the ease and keeps progress even. 4
    // units at 2 per second take 2 s, so 60 frames cover half the distance.
    settings.customCurve = true;
    settings.curve = engine::EaseCurve::Linear(0, 0, 1, 1);
    settings.ApplySettings(
        DOLocalMove(*mover, target, settings.Duration(), false));  // 4 units at 2 per second
    Frames(60);
    EXPECT_TRUE(engine::Approximately(mover->localPosition(), {2, 0, 0}, 1e-3f));
    Frames(60);
    EXPECT_TRUE(engine::Approximately(mover->localPosition(), {4, 0, 0}, 1e-4f));
}

class TwoWayTweenerTest : public SnapshotTweenTest {
protected:
    void SetUp() override {
        SnapshotTweenTest::SetUp();
        // The component moves the object it sits on, so it is added to the mover. Both end points
        // are set before a test starts the first tween.
        tweener = &mover->gameObject().AddComponent<TwoWayTweener>();
        tweener->FirstSnapshot = Snapshot();
        tweener->SecondSnapshot = target;
    }
    TwoWayTweener* tweener = nullptr;
};

TEST_F(TwoWayTweenerTest, NamesTheDestinationAtOnceAndClearsTheFlagBeforeTheCallback) {
    std::vector<std::string> seen;
    // The callback records the flag as it is at that moment. Code run from the callback can
    // therefore rely on the tweener no longer reporting itself as busy.
    tweener->TweenToNext(false, [&] { seen.push_back(tweener->IsCurrentlyTweening ? "tweening" : "done"); });
    EXPECT_EQ(tweener->CurrentState, TwoWayTweener::State::Second);
    EXPECT_TRUE(tweener->IsCurrentlyTweening);
    // One frame short of the full second the callback must still be silent. Two further frames
    // bring the end, and the single entry shows that it ran once.
    Frames(59);
    EXPECT_TRUE(seen.empty());
    Frames(2);
    EXPECT_EQ(seen, std::vector<std::string>{"done"});
    EXPECT_FALSE(tweener->IsCurrentlyTweening);
    EXPECT_TRUE(engine::Approximately(mover->localPosition(), target.Position));
}

TEST_F(TwoWayTweenerTest, ASecondCallTurnsBackFromWhereverTheObjectIs) {
    tweener->TweenToNext();
    // 15 frames are a quarter of a second, which puts x near 1 out of 4. The bounds are loose
    // because the exact turning point does not matter, as later checks are relative to it.
    Frames(15);
    const Vector3 turnedAt = mover->localPosition();
    EXPECT_GT(turnedAt.x, 0.5f);
    EXPECT_LT(turnedAt.x, 1.5f);
    int callbacks = 0;
    tweener->TweenToNext(false, [&] { ++callbacks; });
    EXPECT_EQ(tweener->CurrentState, TwoWayTweener::State::First);
    // The call itself must not move the object. The way back starts at the turning point and takes
    // a whole second even though the distance is shorter, so 30 frames leave half of it.
    EXPECT_EQ(mover->localPosition(), turnedAt);

    Frames(30);  // half of the way back, linear from the turning point
    EXPECT_TRUE(engine::Approximately(mover->localPosition(), turnedAt * 0.5f, 1e-3f));
    Frames(31);
    EXPECT_TRUE(engine::Approximately(mover->localPosition(), Vector3::Zero(), 1e-4f));
    EXPECT_EQ(callbacks, 1);
    EXPECT_FALSE(tweener->IsCurrentlyTweening);
}

TEST_F(TwoWayTweenerTest, CompletingTheActiveTweenJumpsToItsEndFirst) {
    int firstDone = 0;
    tweener->TweenToSecond(false, [&] { ++firstDone; });
    Frames(15);
    // With true, the tween in progress is finished first: its callback runs and the mover jumps to
    // the second snapshot, all within this call. The way back then starts from there and not from
    // the quarter point.
    tweener->TweenToFirst(true);
    EXPECT_EQ(firstDone, 1);
    EXPECT_TRUE(engine::Approximately(mover->localPosition(), target.Position, 1e-4f));
    EXPECT_TRUE(engine::Approximately(mover->localScale(), target.Scale, 1e-4f));
    EXPECT_EQ(tweener->CurrentState, TwoWayTweener::State::First);
    Frames(61);
    EXPECT_TRUE(engine::Approximately(mover->localPosition(), Vector3::Zero(), 1e-4f));
}

TEST_F(SnapshotTweenTest, ATweenerReadsItsSnapshotsAndConfigurationsFromSceneData) {
    // The loader finds the component by the type name in the scene text, so the types must be
    // registered before the scene is loaded.
    RegisterSnapshottingTypes();
    WriteData("scenes/Door.scene.json", R"({ "objects": [ { "name": "Door", "components": [ {
        "type": "TwoWayTweener",
        "FirstSnapshot": { "Position": [0, 0, 0], "Rotation": [0, 0, 0], "Scale": [1, 1, 1] },
        "SecondSnapshot": { "Position": [0, 2, 0], "Rotation": [0, 90, 0], "Scale": [1, 1, 1] },
        "ToSecondTweenConfig": { "Duration": 0.25, "PositionSpace": "World", "RotationEase": "OutBack",
                                 "LocalScaleTweenEnabled": false },
        "CurrentState": "Second" } ] } ] })");
    engine().scenes().LoadSceneImmediate("scenes/Door.scene.json");
    auto* door = engine().Find("Door")->GetComponent<TwoWayTweener>();
    ASSERT_NE(door, nullptr);
    // A rotation in the data is three angles in degrees and is turned into a quaternion on
    // reading. Spaces, eases and the state are given by name.
    EXPECT_TRUE(door->SecondSnapshot == Snapshot({0, 2, 0}, Quaternion::Euler(0, 90, 0), Vector3::One()));
    EXPECT_EQ(door->ToSecondTweenConfig.Duration, 0.25f);
    EXPECT_EQ(door->ToSecondTweenConfig.PositionSpace, Space::World);
    EXPECT_EQ(door->ToSecondTweenConfig.RotationEase, Ease::OutBack);
    EXPECT_FALSE(door->ToSecondTweenConfig.LocalScaleTweenEnabled);
    // The scene text has no entry for this configuration, so it keeps the default of one second.
    EXPECT_EQ(door->ToFirstTweenConfig.Duration, 1.0f);
    EXPECT_EQ(door->CurrentState, TwoWayTweener::State::Second);
}

TEST_F(TwoWayTweenerTest, AnUnknownStateIsRejected) {
    // 5 matches neither state, so there is no next destination to choose, and the call must throw
    // instead of picking one.
    tweener->CurrentState = static_cast<TwoWayTweener::State>(5);
    EXPECT_THROW(tweener->TweenToNext(), ArgumentOutOfRangeError);
}

}  // namespace
