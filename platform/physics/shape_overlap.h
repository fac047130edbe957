#pragma once
// Whether two trigger shapes overlap, decided in closed form for the pairs that Bullet only has its
// general iterative algorithm for (GJK, and EPA once the shapes interpenetrate), which builds and
// frees a contact manifold on every call. A trigger needs no contact points, only the yes or no.
//
// The shapes are Bullet's own: a box is its inner box grown by its margin (edges and corners
// rounded by the margin), a sphere its centre grown by its radius. Touching counts as overlapping.
#include <optional>

class btCollisionShape;
class btTransform;

namespace engine {

// The answer where one is known in closed form (a sphere and a box), nothing otherwise.
std::optional<bool> ShapesOverlap(const btCollisionShape& a, const btTransform& poseA,
                                  const btCollisionShape& b, const btTransform& poseB);

}  // namespace engine
