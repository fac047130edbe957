/*
 * Decides sphere against box with one point-to-box distance test, whichever of the two comes first
 * in the arguments. Every other pair of shape kinds comes back as nullopt, so the caller needs
 * another test for those.
 */
#include "platform/physics/shape_overlap.h"

#include <btBulletCollisionCommon.h>

namespace engine {
namespace {

bool SphereOverlapsBox(const btSphereShape& sphere, const btVector3& centre, const btBoxShape& box,
                       const btTransform& boxPose) {
    // The nearest point of the inner box to the centre, in the box's frame.
    const btVector3 local = boxPose.invXform(centre);
    const btVector3& inner = box.getHalfExtentsWithoutMargin();
    btScalar gap2 = 0;
    for (int k = 0; k < 3; ++k) {
        // Not positive while the centre lies between the two faces on this axis, so a centre
        // inside the inner box keeps gap2 at 0. With half extents of 1, a centre at (1.75, 2, 0)
        // gives 0.5625 + 1 = 1.5625, which a reach of 1.25 just touches.
        const btScalar out = btFabs(local[k]) - inner[k];
        if (out > 0) gap2 += out * out;
    }
    const btScalar reach = sphere.getRadius() + box.getMargin();
    return gap2 <= reach * reach;
}

}  // namespace

std::optional<bool> ShapesOverlap(const btCollisionShape& a, const btTransform& poseA,
                                  const btCollisionShape& b, const btTransform& poseB) {
    const int kindA = a.getShapeType(), kindB = b.getShapeType();
    if (kindA == SPHERE_SHAPE_PROXYTYPE && kindB == BOX_SHAPE_PROXYTYPE)
        return SphereOverlapsBox(static_cast<const btSphereShape&>(a), poseA.getOrigin(),
                                 static_cast<const btBoxShape&>(b), poseB);
    if (kindA == BOX_SHAPE_PROXYTYPE && kindB == SPHERE_SHAPE_PROXYTYPE)
        return SphereOverlapsBox(static_cast<const btSphereShape&>(b), poseB.getOrigin(),
                                 static_cast<const btBoxShape&>(a), poseA);
    return std::nullopt;
}

}  // namespace engine
