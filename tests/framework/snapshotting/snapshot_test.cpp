/*
 * Checks a value made of position, rotation and scale, first on its own and then against live
 * transforms. The pure tests cover text output, approximate and exact comparison, hashing and
 * interpolation. The fixture tests put a child under a moved, turned and scaled parent, so that
 * local and world values differ and a mix-up of spaces shows. Values are read from the child by
 * constructor or helper, then written or blended into transforms, and an invalid space must raise
 * an error on either path.
 */
#include "framework/snapshotting/snapshot.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "framework/core/exceptions.h"
#include "framework/snapshotting/snapshot_extensions.h"
#include "tests/support/engine_fixture.h"

namespace {

using namespace Tovrin::Karrow::Common::Snapshotting;
using engine::Quaternion;
using engine::Vector3;
using Tovrin::Karrow::Common::ArgumentOutOfRangeError;

// One past the two named spaces. The cast gives a value that no valid branch accepts, and the
// error later reports it as the text "2".
const Space kBadSpace = static_cast<Space>(2);

Snapshot Identity() {
    return {Vector3::Zero(), Quaternion::Identity(), Vector3::One()};
}

TEST(SnapshotText, PrintsOneDecimalByDefaultAndHonoursAFormat) {
    EXPECT_EQ(Identity().ToString(),
              "Snapshot[ P: (0.0, 0.0, 0.0) | R: (0.0, 0.0, 0.0, 1.0) | S: (1.0, 1.0, 1.0) ]");
    // 1.25 is exact in binary, so it is a true tie at one decimal. The expected 1.3 pins rounding
    // away from zero, where rounding to even would give 1.2.
    Snapshot s({1.25f, -2, 1000}, Quaternion::Identity(), {0.5f, 0.5f, 0.5f});
    EXPECT_EQ(s.ToString("0.#"), "Snapshot[ P: (1.3, -2, 1000) | R: (0, 0, 0, 1) | S: (0.5, 0.5, 0.5) ]");
    // The same tie rule at zero decimals turns a scale of 0.5 into 1 and not 0, while 1.25 falls
    // to 1.
    EXPECT_EQ(s.ToString("n0"), "Snapshot[ P: (1, -2, 1,000) | R: (0, 0, 0, 1) | S: (1, 1, 1) ]");
}

TEST(SnapshotEquality, OperatorIsApproximateAndEqualsIsExact) {
    const Snapshot a = Identity();
    // A shift of 0.000001 lies inside the tolerance of ==, while the 0.0001 used below lies
    // outside it. The pair brackets the tolerance without fixing its exact value.
    const Snapshot nearby = a.WithPosition({0.000001f, 0, 0});
    EXPECT_TRUE(a == nearby);
    EXPECT_FALSE(a.Equals(nearby));

    EXPECT_FALSE(a == a.WithPosition({0.0001f, 0, 0}));
    EXPECT_FALSE(a == a.WithScale({1, 1.0001f, 1}));
    EXPECT_TRUE(a.Equals(a.Clone()));
}

TEST(SnapshotEquality, ANegatedQuaternionIsNotEqualAlthoughTheOrientationIsTheSame) {
    const Quaternion q = Quaternion::Euler(10, 20, 30);
    const Snapshot a = Identity().WithRotation(q);
    // Flipping the sign of all four components describes the same turn, so this shows that both
    // comparisons look at the stored numbers and not at the resulting orientation.
    const Snapshot negated = Identity().WithRotation({-q.x, -q.y, -q.z, -q.w});
    EXPECT_FALSE(a == negated);
    EXPECT_FALSE(a.Equals(negated));
    EXPECT_TRUE(a == Identity().WithRotation(Quaternion::Euler(10, 20, 30.00001f)));
}

TEST(SnapshotEquality, HashAgreesWithEqualsAcrossSignedZeroAndNaN) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const Snapshot zero = Identity();
    // 0.0 and -0.0 compare equal but have different bits. A hash taken straight from the bits
    // would break the rule that equal snapshots share a hash.
    const Snapshot negativeZero({-0.0f, 0, -0.0f}, Quaternion::Identity(), Vector3::One());
    EXPECT_TRUE(zero.Equals(negativeZero));
    EXPECT_EQ(zero.GetHashCode(), negativeZero.GetHashCode());

    const Snapshot a = Identity().WithRotation({nan, 0, 0, 1});
    // NaN is unequal to itself under the language's ==, so Equals needs its own rule for it.
    // Negation changes the sign bit, which the hash must not let through either.
    const Snapshot b = Identity().WithRotation({-nan, 0, 0, 1});
    EXPECT_TRUE(a.Equals(b));
    EXPECT_EQ(a.GetHashCode(), b.GetHashCode());
}

TEST(SnapshotEquality, HashFollowsTheShiftAndMultiplyRecipe) {
    // Worked out by hand from the float bit patterns: shifts are 32-bit and arithmetic.
    EXPECT_EQ(Identity().GetHashCode(), -224395264);
    const Snapshot s({1.5f, -2, 3}, {0, 0.70710677f, 0, 0.70710677f}, {2, 2, 2});
    EXPECT_EQ(s.GetHashCode(), 925365681);
    EXPECT_NE(s.GetHashCode(), s.WithPosition({1.5f, -2, 3.0001f}).GetHashCode());
}

TEST(SnapshotLerp, ClampsTAndSlerpsTheRotation) {
    const Snapshot a({0, 0, 0}, Quaternion::Identity(), {1, 1, 1});
    const Snapshot b({10, -4, 2}, Quaternion::Euler(0, 90, 0), {3, 3, 3});
    // A t of 2 is held at 1 and a t of -1 at 0, so the results are the end points and do not
    // overshoot to, say, x = 20 or x = -10.
    EXPECT_TRUE(Snapshot::Lerp(a, b, 2) == b);
    EXPECT_TRUE(Snapshot::Lerp(a, b, -1) == a);

    const Snapshot half = a.LerpTowards(b, 0.5f);
    EXPECT_TRUE(half == Snapshot({5, -2, 1}, Quaternion::Euler(0, 45, 0), {2, 2, 2})) << half.ToString("F4");
}

class SnapshotTransformTest : public testing_support::EngineTest {
protected:
    // The child's world position follows from these numbers: local (0, 0, 1) is scaled by 2 to (0,
    // 0, 2), turned 90 degrees about y to (2, 0, 0), then moved by the parent to (3, 0, 0). Its
    // world scale is 2 times (1, 3, 1), so (2, 6, 2).
    void SetUp() override {
        EngineTest::SetUp();
        parent = &engine::GameObject::Create("Parent").transform();
        parent->SetLocalPosition({1, 0, 0});
        parent->SetLocalRotation(Quaternion::Euler(0, 90, 0));
        parent->SetLocalScale({2, 2, 2});
        child = &engine::GameObject::Create("Child", parent).transform();
        child->SetLocalPosition({0, 0, 1});
        child->SetLocalRotation(Quaternion::Euler(30, 0, 0));
        child->SetLocalScale({1, 3, 1});
    }
    engine::Transform* parent = nullptr;
    engine::Transform* child = nullptr;
};

TEST_F(SnapshotTransformTest, ReadsEachPartInItsOwnSpace) {
    const Snapshot world(*child, Space::World, Space::World, Space::World);
    EXPECT_TRUE(engine::Approximately(world.Position, {3, 0, 0}));
    EXPECT_TRUE(engine::Approximately(world.Rotation, child->rotation()));
    EXPECT_TRUE(engine::Approximately(world.Scale, {2, 6, 2}));

    // Each part takes its own space argument, in the order position, rotation, scale. Local values
    // are read back as they were stored, so they can be compared exactly, while derived world
    // values need a tolerance.
    const Snapshot mixed = SnapshotExtensions::TakeSnapshot(*child, Space::Self, Space::World, Space::Self);
    EXPECT_EQ(mixed.Position, Vector3(0, 0, 1));
    EXPECT_TRUE(engine::Approximately(mixed.Rotation, child->rotation()));
    EXPECT_EQ(mixed.Scale, Vector3(1, 3, 1));

    // The short constructor uses one space for position and rotation, and its flag picks local
    // scale when true and global scale when false.
    const Snapshot worldWithLocalScale(*child, Space::World, true);
    EXPECT_TRUE(engine::Approximately(worldWithLocalScale.Position, {3, 0, 0}));
    EXPECT_EQ(worldWithLocalScale.Scale, Vector3(1, 3, 1));
}

// The checks run position, rotation, scale. With all three bad the first is reported, and each
// later case makes the earlier arguments valid so that the next check is reached.
TEST_F(SnapshotTransformTest, ABadSpaceIsNamedInCheckOrder) {
    struct Case {
        Space position, rotation, scale;
        const char* parameter;
    };
    for (const Case& c : {Case{kBadSpace, kBadSpace, kBadSpace, "positionGetSpace"},
                          Case{Space::World, kBadSpace, kBadSpace, "rotationGetSpace"},
                          Case{Space::Self, Space::Self, kBadSpace, "scaleGetSpace"}}) {
        try {
            Snapshot(*child, c.position, c.rotation, c.scale);
            ADD_FAILURE() << "no error for " << c.parameter;
        } catch (const ArgumentOutOfRangeError& e) {
            EXPECT_EQ(e.ParamName(), c.parameter);
            EXPECT_EQ(e.ActualValue(), "2");
        }
    }
}

TEST_F(SnapshotTransformTest, AppliesOnlyTheChosenPartsAndScaleAlwaysAsLocal) {
    const Snapshot taken(*child, Space::World, false);  // global scale (2, 6, 2)
    engine::Transform& other = engine::GameObject::Create("Other", parent).transform();
    // The global scale (2, 6, 2) is written as a local scale although this object's parent also
    // scales by 2. Its resulting world scale is therefore larger than the one that was captured.
    taken.SetTransform(other, Space::World, true, false, true);
    EXPECT_TRUE(engine::Approximately(other.position(), {3, 0, 0}));
    EXPECT_EQ(other.localRotation(), Quaternion::Identity());
    EXPECT_EQ(other.localScale(), Vector3(2, 6, 2));

    // Position is set locally and rotation in world space. Under a parent turned by 90 degrees, a
    // world identity rotation needs a compensating local rotation, so the world value is the one
    // checked.
    SnapshotExtensions::SetFromSnapshot(other, Identity().WithPosition({5, 5, 5}), true, Space::Self, true,
                                        Space::World, false);
    EXPECT_EQ(other.localPosition(), Vector3(5, 5, 5));
    EXPECT_TRUE(engine::Approximately(other.rotation(), Quaternion::Identity()));
    EXPECT_EQ(other.localScale(), Vector3(2, 6, 2));
}

TEST_F(SnapshotTransformTest, SingleStepsRejectABadSpaceWithoutAName) {
    EXPECT_THROW(Identity().SetTransformPosition(*child, kBadSpace), ArgumentOutOfRangeError);
    try {
        Identity().SetTransformRotation(*child, kBadSpace);
        FAIL();
    } catch (const ArgumentOutOfRangeError& e) {
        EXPECT_EQ(e.ParamName(), "");
    }
    // The failed calls must not have written anything before they threw.
    EXPECT_EQ(child->localPosition(), Vector3(0, 0, 1));
}

TEST_F(SnapshotTransformTest, PartialMovesBlendFromTheCurrentValueAndReturnIt) {
    const Snapshot target({4, 0, 0}, Quaternion::Euler(0, 90, 0), {3, 3, 3});
    engine::Transform& t = engine::GameObject::Create("Mover").transform();

    // A quarter of the way from 0 to 4 gives 1. The next call starts from that 1, and its t of 5
    // is held at 1, so it lands on 4 and not beyond.
    EXPECT_EQ(SnapshotExtensions::LerpPosition(t, target, 0.25f, Space::World), Vector3(1, 0, 0));
    EXPECT_EQ(SnapshotExtensions::LerpPosition(t, target, 5, Space::Self), Vector3(4, 0, 0));
    EXPECT_EQ(t.localPosition(), Vector3(4, 0, 0));

    // The three flags switch position, rotation and scale. Scale goes halfway from 1 to 3, and the
    // position stays at the 4 set above.
    SnapshotExtensions::Lerp(t, target, 0.5f, Space::Self, false, true, true);
    EXPECT_TRUE(engine::Approximately(t.localRotation(), Quaternion::Euler(0, 45, 0)));
    EXPECT_EQ(t.localScale(), Vector3(2, 2, 2));

    try {
        SnapshotExtensions::SlerpRotation(t, target, 1, kBadSpace);
        FAIL();
    } catch (const ArgumentOutOfRangeError& e) {
        // The blending helpers name their argument, unlike the single-step setters, which leave
        // the name empty.
        EXPECT_EQ(e.ParamName(), "space");
    }
}

}  // namespace
