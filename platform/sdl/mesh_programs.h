#pragma once
// The mesh shader in the variants the frame's draws need. Each variant leaves out what its draws
// cannot show (a base map, emission, lighting, shadows): a software rasterizer runs every
// instruction of a shader for every pixel, branches included, so a white base map, a black
// emission or a shadow beyond the shadows' reach would cost as much as real ones. A variant is
// built when it is first drawn, so a scene pays only for the ones it uses.
#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "platform/render/render_frame.h"
#include "platform/sdl/gl_program.h"

namespace engine::sdl {

// What a mesh variant draws, as bits; kShadowed only counts together with kLit.
enum MeshFeature : unsigned {
    kBaseMap = 1u << 0,
    kEmission = 1u << 1,
    kLit = 1u << 2,
    kShadowed = 1u << 3,
};
inline constexpr unsigned kAllMeshFeatures = kBaseMap | kEmission | kLit | kShadowed;

// The features a material needs; kShadowed is added by the caller, who knows whether shadows reach
// the draw.
unsigned MaterialFeatures(const MaterialData& material);

// The #define lines that switch a variant's parts on and off, put in front of both shader bodies.
std::string MeshFeatureDefines(unsigned features);

struct MeshUniforms {
    GLint model, normalMatrix, viewProjection, shadowMatrix, shadowNormalOffset;
    GLint baseColor, baseMapTilingOffset, emissionOffset, emissionColor, clampEmission;
    GLint toLight, lightColor, ambient, cameraPosition;
    GLint shadowStrength, shadowTexel, shadowDistance, fogColor, fogRange, exposure;
};

struct MeshProgram {
    GlProgram program;
    MeshUniforms uniforms{};
    // The frame whose shared values (camera, light, fog) the program holds.
    uint64_t frame = 0;
};

class MeshPrograms {
public:
    // Builds the variant with every part, so a fault in the shaders shows when the renderer starts.
    bool Init(std::string* error);
    // The variant for `features`; built now if it is new. Should one fail to build, which the full
    // variant building makes unlikely, the full one stands in (it draws the same, only slower).
    MeshProgram& Get(unsigned features);

private:
    bool Build(unsigned features, std::string* error);

    std::array<std::optional<MeshProgram>, kAllMeshFeatures + 1> variants_;
};

}  // namespace engine::sdl
