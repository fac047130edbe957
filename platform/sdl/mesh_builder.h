#pragma once
// CPU geometry for the primitive meshes, built once and uploaded by the renderer. Triangles are
// wound so that Cross(b - a, c - a) points out of the surface; textures read upright and unmirrored
// from outside (u to the viewer's right, v up).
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

MeshData BuildPrimitiveMesh(PrimitiveMesh mesh);

}  // namespace engine::sdl
