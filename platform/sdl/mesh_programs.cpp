/*
 * Turns a set of feature bits into a compiled mesh shader. A draw's bits are first normalized,
 * then index a table of variants that fills on demand, each built from the same sources behind
 * different #define lines. Init must succeed before Get is called, because Get falls back to the
 * full variant and dereferences its slot unchecked. Building needs a current GL context.
 */
#include "platform/sdl/mesh_programs.h"

#include "platform/core/log.h"
#include "platform/sdl/scene_shaders.h"

namespace engine::sdl {
namespace {

// Bit sets that draw the same thing must share one slot: kBaseMap | kShadowed (9) becomes kBaseMap
// (1). The mask also keeps the result within 0..15, the bounds of variants_.
unsigned Normalized(unsigned features) {
    features &= kAllMeshFeatures;
    return (features & kLit) ? features : features & ~kShadowed;
}

bool IsBlack(const Color& c) {
    return c.r == 0 && c.g == 0 && c.b == 0;
}

}  // namespace

unsigned MaterialFeatures(const MaterialData& material) {
    unsigned features = 0;
    if (!material.baseMap.empty()) features |= kBaseMap;
    if (!IsBlack(material.emissionColor)) features |= kEmission;
    if (!material.unlit) features |= kLit;
    return features;
}

std::string MeshFeatureDefines(unsigned features) {
    features = Normalized(features);
    std::string defines;
    // Every name is defined, as 1 or 0. Features 5 give BASE_MAP 1, EMISSION 0, LIT 1, SHADOWED 0.
    const auto define = [&](const char* name, unsigned bit) {
        defines += std::string("#define ") + name + ((features & bit) ? " 1\n" : " 0\n");
    };
    define("BASE_MAP", kBaseMap);
    define("EMISSION", kEmission);
    define("LIT", kLit);
    define("SHADOWED", kShadowed);
    return defines;
}

bool MeshPrograms::Init(std::string* error) {
    for (auto& variant : variants_) variant.reset();
    return Build(kAllMeshFeatures, error);
}

MeshProgram& MeshPrograms::Get(unsigned features) {
    features = Normalized(features);
    if (!variants_[features]) {
        std::string error;
        if (!Build(features, &error)) {
            Log::Error("presenter: " + error + "; the full mesh shader draws instead");
            // An empty MeshProgram, whose program id is 0, marks the failure, so the build and its
            // log line are not repeated each frame.
            variants_[features].emplace();  // tried once: Get returns the full variant from now on
        }
    }
    MeshProgram& variant = *variants_[features];
    return variant.program.id() != 0 ? variant : *variants_[kAllMeshFeatures];
}

bool MeshPrograms::Build(unsigned features, std::string* error) {
    const std::string defines = MeshFeatureDefines(features);
    MeshProgram variant;
    if (!variant.program.Build("mesh", defines + shaders::kMeshVertex,
                               defines + shaders::kFog + shaders::kMeshFragment, error))
        return false;
    const GlProgram& p = variant.program;
    // The order must match the fields of MeshUniforms: all are GLint, so a swapped pair would
    // still compile.
    variant.uniforms = {p.Uniform("uModel"),
                        p.Uniform("uNormalMatrix"),
                        p.Uniform("uViewProjection"),
                        p.Uniform("uShadowMatrix"),
                        p.Uniform("uShadowNormalOffset"),
                        p.Uniform("uBaseColor"),
                        p.Uniform("uBaseMapTilingOffset"),
                        p.Uniform("uEmissionOffset"),
                        p.Uniform("uEmissionColor"),
                        p.Uniform("uClampEmission"),
                        p.Uniform("uToLight"),
                        p.Uniform("uLightColor"),
                        p.Uniform("uAmbient"),
                        p.Uniform("uCameraPosition"),
                        p.Uniform("uShadowStrength"),
                        p.Uniform("uShadowTexel"),
                        p.Uniform("uShadowDistance"),
                        p.Uniform("uFogColor"),
                        p.Uniform("uFogRange"),
                        p.Uniform("uExposure")};
    // glUniform1i writes to the program in use. The new program stays bound afterwards, so a Get
    // that builds changes the current program.
    p.Use();
    glUniform1i(p.Uniform("uBaseMap"), 0);
    glUniform1i(p.Uniform("uEmissionMap"), 1);
    glUniform1i(p.Uniform("uShadowMap"), 2);
    variants_[features] = std::move(variant);
    return true;
}

}  // namespace engine::sdl
