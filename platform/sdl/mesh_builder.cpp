#include "platform/sdl/mesh_builder.h"

#include <cmath>

namespace engine::sdl {
namespace {

// A regular polygon of n sides inscribed in a circle of radius r strays r (1 - cos(pi / n)) inside
// it at each side's middle.
float OutlineError(float radius, int segments) {
    return radius * (1.0f - std::cos(Mathf::PI / static_cast<float>(segments)));
}

// One point of a lathe profile: radius and height, the profile normal (radial, up) and v.
struct ProfilePoint {
    float radius, y, normalRadial, normalUp, v;
};

// `right` and `up` are whole edges, not half extents. The normal is stored as given while the
// winding follows from up x right, so a caller must pass a normal in that direction or lighting
// and facing disagree.
void AddQuadFace(MeshData& mesh, Vector3 center, Vector3 right, Vector3 up, Vector3 normal) {
    const auto base = static_cast<uint16_t>(mesh.vertices.size());
    const Vector3 halfRight = right * 0.5f, halfUp = up * 0.5f;
    mesh.vertices.push_back({center - halfRight - halfUp, normal, {0, 0}});
    mesh.vertices.push_back({center + halfRight - halfUp, normal, {1, 0}});
    mesh.vertices.push_back({center + halfRight + halfUp, normal, {1, 1}});
    mesh.vertices.push_back({center - halfRight + halfUp, normal, {0, 1}});
    // right x up points into the face in this left-handed world, so wind against it.
    for (const int i : {0, 2, 1, 0, 3, 2}) mesh.indices.push_back(static_cast<uint16_t>(base + i));
}

// Sweeps a top-to-bottom profile around +Y in `segments` steps, with u growing towards the viewer's
// right.
void AddLathe(MeshData& mesh, const std::vector<ProfilePoint>& profile, int segments) {
    const auto base = static_cast<uint16_t>(mesh.vertices.size());
    const int columns = segments + 1;
    for (const ProfilePoint& p : profile) {
        for (int j = 0; j <= segments; ++j) {
            const float angle = 2.0f * Mathf::PI * static_cast<float>(j) / static_cast<float>(segments);
            const float c = std::cos(angle), s = std::sin(angle);
            mesh.vertices.push_back({{p.radius * c, p.y, p.radius * s},
                                     Vector3{p.normalRadial * c, p.normalUp, p.normalRadial * s}.Normalized(),
                                     {static_cast<float>(j) / static_cast<float>(segments), p.v}});
        }
    }
    for (size_t i = 0; i + 1 < profile.size(); ++i) {
        for (int j = 0; j < segments; ++j) {
            const auto at = [&](size_t row, int column) {
                return static_cast<uint16_t>(base + row * columns + column);
            };
            const uint16_t topLeft = at(i, j), topRight = at(i, j + 1);
            const uint16_t bottomLeft = at(i + 1, j), bottomRight = at(i + 1, j + 1);
            // A row of radius zero is a pole: one of the two triangles would be degenerate.
            if (profile[i + 1].radius > 0)
                mesh.indices.insert(mesh.indices.end(), {bottomLeft, topRight, bottomRight});
            if (profile[i].radius > 0)
                mesh.indices.insert(mesh.indices.end(), {bottomLeft, topLeft, topRight});
        }
    }
}

std::vector<ProfilePoint> SphereProfile(float radius, float yTop, float yBottom, int rings,
                                        float vOf(float)) {
    // Two hemispheres of `radius` centred at yTop and yBottom; equal centres make a sphere.
    std::vector<ProfilePoint> profile;
    for (int i = 0; i <= rings; ++i) {
        const float phi = Mathf::PI * static_cast<float>(i) / static_cast<float>(rings);
        const float centre = i <= rings / 2 ? yTop : yBottom;
        const float y = centre + radius * std::cos(phi);
        profile.push_back(
            {i == 0 || i == rings ? 0.0f : radius * std::sin(phi), y, std::sin(phi), std::cos(phi), vOf(y)});
        if (i == rings / 2 && yTop != yBottom) {
            profile.push_back({radius, yBottom, 1, 0, vOf(yBottom)});
        }
    }
    return profile;
}

// Each face has its own four vertices, 24 in all, because corners shared between faces could not
// hold three different normals.
MeshData BuildCube() {
    MeshData mesh;
    const Vector3 x = Vector3::Right(), y = Vector3::Up(), z = Vector3::Forward();
    AddQuadFace(mesh, -z * 0.5f, x, y, -z);
    AddQuadFace(mesh, z * 0.5f, -x, y, z);
    AddQuadFace(mesh, x * 0.5f, z, y, x);
    AddQuadFace(mesh, -x * 0.5f, -z, y, -x);
    AddQuadFace(mesh, y * 0.5f, x, z, y);
    AddQuadFace(mesh, -y * 0.5f, x, -z, -y);
    return mesh;
}

MeshData BuildCylinder(int segments) {
    MeshData mesh;
    constexpr float r = 0.5f;
    AddLathe(mesh, {{0, 1, 0, 1, 1}, {r, 1, 0, 1, 0}}, segments);
    AddLathe(mesh, {{r, 1, 1, 0, 1}, {r, -1, 1, 0, 0}}, segments);
    AddLathe(mesh, {{r, -1, 0, -1, 1}, {0, -1, 0, -1, 0}}, segments);
    return mesh;
}

MeshData BuildPlane() {
    // Ten by ten cells like the usual editor plane, so per-vertex effects have something to bend.
    MeshData mesh;
    constexpr int cells = 10;
    for (int row = 0; row <= cells; ++row) {
        for (int col = 0; col <= cells; ++col) {
            const float u = static_cast<float>(col) / cells, v = static_cast<float>(row) / cells;
            mesh.vertices.push_back({{u * 10 - 5, 0, v * 10 - 5}, Vector3::Up(), {u, v}});
        }
    }
    for (int row = 0; row < cells; ++row) {
        for (int col = 0; col < cells; ++col) {
            const auto at = [](int r, int c) { return static_cast<uint16_t>(r * (cells + 1) + c); };
            const uint16_t bl = at(row, col), br = at(row, col + 1), tl = at(row + 1, col),
                           tr = at(row + 1, col + 1);
            mesh.indices.insert(mesh.indices.end(), {bl, tr, br, bl, tl, tr});
        }
    }
    return mesh;
}

}  // namespace

bool IsRound(PrimitiveMesh mesh) {
    return mesh == PrimitiveMesh::Sphere || mesh == PrimitiveMesh::Capsule || mesh == PrimitiveMesh::Cylinder;
}

int RoundDetailFor(float radius, float tolerance) {
    for (int detail = 0; detail < kFinestDetail; ++detail) {
        // Compared with the finest outline, which itself strays a little inside the true circle.
        if (OutlineError(radius, kRoundSegments[detail]) -
                OutlineError(radius, kRoundSegments[kFinestDetail]) <=
            tolerance)
            return detail;
    }
    return kFinestDetail;
}

MeshData BuildPrimitiveMesh(PrimitiveMesh kind, int detail) {
    const int segments = kRoundSegments[static_cast<size_t>(Mathf::Clamp(detail, 0, kFinestDetail))];
    MeshData mesh;
    switch (kind) {
        case PrimitiveMesh::Cube:
            mesh = BuildCube();
            break;
        case PrimitiveMesh::Sphere:
            AddLathe(mesh, SphereProfile(0.5f, 0, 0, segments / 2, [](float y) { return y + 0.5f; }),
                     segments);
            break;
        case PrimitiveMesh::Cylinder:
            mesh = BuildCylinder(segments);
            break;
        case PrimitiveMesh::Capsule:
            AddLathe(mesh,
                     SphereProfile(0.5f, 0.5f, -0.5f, segments / 2, [](float y) { return (y + 1) * 0.5f; }),
                     segments);
            break;
        case PrimitiveMesh::Plane:
            mesh = BuildPlane();
            break;
        case PrimitiveMesh::Quad:
            AddQuadFace(mesh, Vector3::Zero(), Vector3::Right(), Vector3::Up(), Vector3::Back());
            break;
    }
    for (const MeshVertex& v : mesh.vertices) {
        mesh.boundingRadius = Mathf::Max(mesh.boundingRadius, v.position.Magnitude());
    }
    return mesh;
}

}  // namespace engine::sdl
