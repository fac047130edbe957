#include "platform/physics/shape_overlap.h"

#include <btBulletCollisionCommon.h>
#include <gtest/gtest.h>

#include <random>

namespace {

using engine::ShapesOverlap;

// Bullet's own answer: its contact algorithm for the pair reports a point at zero distance or closer.
bool BulletOverlap(const btCollisionShape& a, const btTransform& poseA, const btCollisionShape& b,
                   const btTransform& poseB) {
    struct Result : btManifoldResult {
        using btManifoldResult::btManifoldResult;
        void addContactPoint(const btVector3&, const btVector3&, btScalar depth) override {
            if (depth <= 0) touching = true;
        }
        bool touching = false;
    };
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher(&configuration);
    btCollisionObject objectA, objectB;
    objectA.setCollisionShape(const_cast<btCollisionShape*>(&a));
    objectB.setCollisionShape(const_cast<btCollisionShape*>(&b));
    const btCollisionObjectWrapper wrapA(nullptr, &a, &objectA, poseA, -1, -1);
    const btCollisionObjectWrapper wrapB(nullptr, &b, &objectB, poseB, -1, -1);
    btCollisionAlgorithm* algorithm =
        dispatcher.findAlgorithm(&wrapA, &wrapB, nullptr, BT_CONTACT_POINT_ALGORITHMS);
    Result result(&wrapA, &wrapB);
    algorithm->processCollision(&wrapA, &wrapB, btDispatcherInfo(), &result);
    algorithm->~btCollisionAlgorithm();
    dispatcher.freeCollisionAlgorithm(algorithm);
    return result.touching;
}

btTransform At(btVector3 origin, btQuaternion turn = btQuaternion::getIdentity()) {
    return btTransform(turn, origin);
}

// A 2 x 1 x 1 box with rounded edges of 0.1 and a sphere of radius 0.25 about it, either way round.
TEST(ShapesOverlap, SphereAndBoxAsBulletShapesThem) {
    btBoxShape box(btVector3(1, 0.5f, 0.5f));
    box.setMargin(0.1f);
    btSphereShape sphere(0.25f);
    struct Case {
        btVector3 centre;
        bool overlap;
    };
    const Case cases[] = {
        {{0, 0, 0}, true},                  // the centres together
        {{0.9f, 0.4f, 0}, true},            // the centre inside the box, near an edge
        {{1.2f, 0, 0}, true},               // 0.05 into an end face
        {{1.3f, 0, 0}, false},              // 0.05 off it
        {{1.112f, 0.612f, 0}, true},        // beyond an edge, 0.05 into its round
        {{1.127f, 0.627f, 0.627f}, false},  // off a corner: 0.22 from the sharp one, 0.04 off the round
    };
    for (const Case& c : cases) {
        const btTransform boxPose = At({3, -1, 2}, btQuaternion(btVector3(0, 1, 1).normalized(), 0.7f));
        const btTransform spherePose = At(boxPose * c.centre);
        EXPECT_EQ(ShapesOverlap(sphere, spherePose, box, boxPose), c.overlap)
            << c.centre.x() << " " << c.centre.y();
        EXPECT_EQ(ShapesOverlap(box, boxPose, sphere, spherePose), c.overlap);
        EXPECT_EQ(BulletOverlap(sphere, spherePose, box, boxPose), c.overlap);
    }
}

// Random thin and thick boxes and spheres at random poses agree with Bullet, away from the boundary
// where an iterative answer is only as good as its tolerance.
TEST(ShapesOverlap, AgreesWithBulletsContactAlgorithm) {
    std::mt19937 random(3);
    std::uniform_real_distribution<btScalar> unit(0, 1), signed_(-1, 1);
    int overlaps = 0;
    for (int i = 0; i < 2000; ++i) {
        const btVector3 half(0.02f + unit(random), 0.02f + unit(random), 0.02f + unit(random));
        btBoxShape box(half);
        box.setMargin(std::min(btScalar(0.04), half[half.minAxis()] * btScalar(0.5)));
        btSphereShape sphere(0.02f + unit(random));
        const btTransform boxPose =
            At({signed_(random), signed_(random), signed_(random)},
               btQuaternion(signed_(random), signed_(random), signed_(random), 1).normalized());
        const btTransform spherePose = At(btVector3(signed_(random), signed_(random), signed_(random)) * 2);

        const btVector3 local = boxPose.invXform(spherePose.getOrigin());
        btVector3 nearest = local;
        nearest.setMax(-box.getHalfExtentsWithoutMargin());
        nearest.setMin(box.getHalfExtentsWithoutMargin());
        const btScalar gap = (local - nearest).length() - sphere.getRadius() - box.getMargin();
        if (btFabs(gap) < 1e-3f) continue;

        const bool bullet = BulletOverlap(sphere, spherePose, box, boxPose);
        ASSERT_EQ(ShapesOverlap(sphere, spherePose, box, boxPose), bullet) << "case " << i;
        ASSERT_EQ(ShapesOverlap(box, boxPose, sphere, spherePose),
                  BulletOverlap(box, boxPose, sphere, spherePose));
        overlaps += bullet;
    }
    EXPECT_GT(overlaps, 150);  // both answers well represented
    EXPECT_LT(overlaps, 1850);
}

TEST(ShapesOverlap, OtherPairsAreLeftToBullet) {
    btBoxShape box(btVector3(1, 1, 1));
    btSphereShape sphere(1);
    btCapsuleShape capsule(0.5f, 1);
    const btTransform here = btTransform::getIdentity();
    EXPECT_FALSE(ShapesOverlap(box, here, box, here).has_value());
    EXPECT_FALSE(ShapesOverlap(sphere, here, sphere, here).has_value());
    EXPECT_FALSE(ShapesOverlap(capsule, here, box, here).has_value());
    EXPECT_FALSE(ShapesOverlap(sphere, here, capsule, here).has_value());
}

}  // namespace
