/*
 * Checks the generated primitive meshes: their size, normals, texture coordinates and triangle
 * winding, and the choice of detail for round shapes. The parameterized tests run once per
 * primitive and go through its detail levels, so a coarse mesh has to meet the same expectations
 * as the finest one. Separate tests cover what those cannot: the switch between details by size on
 * screen, and the absolute direction in which the flat shapes face.
 */
#include "platform/sdl/mesh_builder.h"

#include <limits>
#include <vector>

#include <gtest/gtest.h>

namespace engine::sdl {
namespace {

struct PrimitiveCase {
    PrimitiveMesh mesh;
    const char* name;
    float boundingRadius;
    Vector3 min, max;
};

// GoogleTest finds this overload by argument lookup and prints the name in its messages instead of
// the raw bytes of the struct.
void PrintTo(const PrimitiveCase& c, std::ostream* out) {
    *out << c.name;
}

class PrimitiveMeshTest : public testing::TestWithParam<PrimitiveCase> {};

// Every detail of a round primitive keeps its size: the coarser ones still reach the same extremes.
std::vector<MeshData> AllDetails(PrimitiveMesh kind) {
    std::vector<MeshData> details;
    // Shapes that are not round have no coarser versions worth testing, so the loop runs just once
    // for them.
    for (int detail = IsRound(kind) ? 0 : kFinestDetail; detail <= kFinestDetail; ++detail)
        details.push_back(BuildPrimitiveMesh(kind, detail));
    return details;
}

TEST_P(PrimitiveMeshTest, HasTheUsualSizeAndUnitNormals) {
    for (const MeshData& mesh : AllDetails(GetParam().mesh)) {
        ASSERT_FALSE(mesh.indices.empty());
        EXPECT_EQ(mesh.indices.size() % 3, 0u);
        // Starts inverted, far outside the size of these meshes, so the first vertex replaces both
        // bounds.
        Vector3 low{1e9f, 1e9f, 1e9f}, high{-1e9f, -1e9f, -1e9f};
        for (const MeshVertex& v : mesh.vertices) {
            EXPECT_NEAR(v.normal.Magnitude(), 1.0f, 1e-4f);
            EXPECT_GE(v.uv.x, 0.0f);
            EXPECT_LE(v.uv.x, 1.0f);
            EXPECT_GE(v.uv.y, 0.0f);
            EXPECT_LE(v.uv.y, 1.0f);
            low = Vector3::Min(low, v.position);
            high = Vector3::Max(high, v.position);
        }
        EXPECT_TRUE(Approximately(low, GetParam().min, 1e-4f)) << low;
        EXPECT_TRUE(Approximately(high, GetParam().max, 1e-4f)) << high;
        EXPECT_NEAR(mesh.boundingRadius, GetParam().boundingRadius, 1e-4f);
        for (uint16_t index : mesh.indices) ASSERT_LT(index, mesh.vertices.size());
    }
}

// Culling and lighting both depend on every triangle facing the way its normals say.
TEST_P(PrimitiveMeshTest, TrianglesFaceOutwardWithUnmirroredTextures) {
    for (const MeshData& mesh : AllDetails(GetParam().mesh)) {
        for (size_t i = 0; i < mesh.indices.size(); i += 3) {
            const MeshVertex& a = mesh.vertices[mesh.indices[i]];
            const MeshVertex& b = mesh.vertices[mesh.indices[i + 1]];
            const MeshVertex& c = mesh.vertices[mesh.indices[i + 2]];
            const Vector3 face = Vector3::Cross(b.position - a.position, c.position - a.position);
            // Has to come before the normalizing below: a triangle without area has no direction
            // to compare.
            ASSERT_GT(face.Magnitude(), 1e-7f) << "degenerate triangle " << i / 3;
            // Vertex normals differ across a curved triangle, so their average stands for the side
            // it should face.
            const Vector3 normal = (a.normal + b.normal + c.normal).Normalized();
            ASSERT_GT(Vector3::Dot(face.Normalized(), normal), 0.0f)
                << "triangle " << i / 3 << " faces inwards";

            // In a left-handed world, right x up points away from a viewer, i.e. against the normal.
            const Vector3 e1 = b.position - a.position, e2 = c.position - a.position;
            const Vector2 d1 = b.uv - a.uv, d2 = c.uv - a.uv;
            const float uvArea = d1.x * d2.y - d2.x * d1.y;
            // Dividing by a texture area close to zero would give meaningless axes, so such
            // triangles are left out of the mirror check.
            if (Mathf::Abs(uvArea) < 1e-9f) continue;
            // Solves e1 = tangent * d1.x + bitangent * d1.y, and the same for e2, for the
            // directions in which u and v grow. On the quad they are right and up, whose cross
            // product is +z against a normal of -z: the dot product is -1, so not mirrored.
            const Vector3 tangent = (e1 * d2.y - e2 * d1.y) / uvArea;
            const Vector3 bitangent = (e2 * d1.x - e1 * d2.x) / uvArea;
            ASSERT_LT(Vector3::Dot(Vector3::Cross(tangent, bitangent), normal), 0.0f)
                << "texture mirrored on triangle " << i / 3;
        }
    }
}

// The radius is that of a sphere around the origin through the farthest vertex: the square root of
// 0.5² + 1² = 1.118 at the cylinder's rim, but only 1 for the capsule, whose ends are rounded.
INSTANTIATE_TEST_SUITE_P(
    Primitives, PrimitiveMeshTest,
    testing::Values(
        PrimitiveCase{PrimitiveMesh::Cube, "Cube", 0.8660254f, {-0.5f, -0.5f, -0.5f}, {0.5f, 0.5f, 0.5f}},
        PrimitiveCase{PrimitiveMesh::Sphere, "Sphere", 0.5f, {-0.5f, -0.5f, -0.5f}, {0.5f, 0.5f, 0.5f}},
        PrimitiveCase{PrimitiveMesh::Cylinder, "Cylinder", 1.118034f, {-0.5f, -1, -0.5f}, {0.5f, 1, 0.5f}},
        PrimitiveCase{PrimitiveMesh::Capsule, "Capsule", 1.0f, {-0.5f, -1, -0.5f}, {0.5f, 1, 0.5f}},
        PrimitiveCase{PrimitiveMesh::Plane, "Plane", 7.0710678f, {-5, 0, -5}, {5, 0, 5}},
        PrimitiveCase{PrimitiveMesh::Quad, "Quad", 0.7071068f, {-0.5f, -0.5f, 0}, {0.5f, 0.5f, 0}}),
    [](const testing::TestParamInfo<PrimitiveCase>& info) { return info.param.name; });

TEST(RoundDetail, CoarsensWhileTheOutlineStaysWithinTheTolerance) {
    // Radius in pixels -> segments, for half a pixel of tolerance: an 8-gon strays 0.071 r further
    // inside than the 32-gon, a 12-gon 0.029 r, a 16-gon 0.014 r, a 24-gon 0.0037 r.
    const struct {
        float radius;
        int segments;
    } cases[] = {{0, 8},
                 {6.9f, 8},
                 {7.2f, 12},
                 {17, 12},
                 {17.5f, 16},
                 {34, 16},
                 {35.5f, 24},
                 {133, 24},
                 {135, 32},
                 {1e6f, 32},
                 {std::numeric_limits<float>::infinity(), 32}};
    // The cases sit on either side of each switch, at tolerance / stray: 0.5 / 0.071 is about 7,
    // so 6.9 keeps 8 segments and 7.2 takes 12.
    for (const auto& c : cases)
        EXPECT_EQ(kRoundSegments[static_cast<size_t>(RoundDetailFor(c.radius, 0.5f))], c.segments)
            << c.radius;
    // NaN fails every ordered comparison, so the result depends on how the checks are written; an
    // unknown size must end at the finest detail.
    EXPECT_EQ(RoundDetailFor(std::numeric_limits<float>::quiet_NaN(), 0.5f), kFinestDetail);
}

// The winding test only compares triangles with their own normals and would still pass if both
// were flipped, so the direction is pinned here.
TEST(PrimitiveMeshFacing, PlaneFacesUpAndQuadFacesTheDefaultCamera) {
    for (const MeshVertex& v : BuildPrimitiveMesh(PrimitiveMesh::Plane).vertices)
        EXPECT_EQ(v.normal, Vector3::Up());
    for (const MeshVertex& v : BuildPrimitiveMesh(PrimitiveMesh::Quad).vertices)
        EXPECT_EQ(v.normal, Vector3::Back());
}

}  // namespace
}  // namespace engine::sdl
