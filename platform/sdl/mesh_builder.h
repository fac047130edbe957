#pragma once
// CPU geometry for the primitive meshes, built once and uploaded by the renderer. Triangles are
// wound so that Cross(b - a, c - a) points out of the surface; textures read upright and unmirrored
// from outside (u to the viewer's right, v up).
#include <array>
#include <cstdint>
#include <vector>

#include "platform/render/render_frame.h"

namespace engine::sdl {

struct MeshVertex {
    Vector3 position;
    Vector3 normal;
    Vector2 uv;
};

struct MeshData {
    std::vector<MeshVertex> vertices;
    std::vector<uint16_t> indices;
    // Distance from the local origin to the farthest vertex, for culling.
    float boundingRadius = 0;
};

// The round primitives (sphere, capsule, cylinder) come in several details: this many segments
// around their axis (a sphere's pole-to-pole rings are half as many), coarsest first. The finest is
// the primitive itself; the others stand in for it where it is drawn small.
inline constexpr std::array<int, 5> kRoundSegments = {8, 12, 16, 24, 32};
inline constexpr int kFinestDetail = static_cast<int>(kRoundSegments.size()) - 1;

bool IsRound(PrimitiveMesh mesh);

// The coarsest detail whose outline keeps within `tolerance` of the finest one's for a round
// primitive of the given radius (both in the same unit: pixels on the screen, texels in a shadow map).
int RoundDetailFor(float radius, float tolerance);

// `detail` indexes kRoundSegments and only shapes the round primitives.
MeshData BuildPrimitiveMesh(PrimitiveMesh mesh, int detail = kFinestDetail);

}  // namespace engine::sdl
