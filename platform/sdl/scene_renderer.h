#pragma once
// Draws the 3D part of a RenderFrame: the shadow map, the sky, opaque meshes front to back,
// transparent meshes back to front, world-space labels and particles. Everything but the meshes
// themselves is built on the CPU each frame and sent in a few batched draws.
#include <array>
#include <string>
#include <vector>

#include "platform/render/render_frame.h"
#include "platform/sdl/gl.h"
#include "platform/sdl/gl_program.h"
#include "platform/sdl/mesh_builder.h"
#include "platform/sdl/mesh_programs.h"
#include "platform/sdl/shadow_map.h"
#include "platform/sdl/world_text.h"

namespace engine::sdl {

class FontSet;
class TextureCache;

class SceneRenderer {
public:
    SceneRenderer(TextureCache& textures, const FontSet& fonts) : textures_(textures), fonts_(fonts) {}

    // Compiles the shaders and uploads the primitive meshes; a shadowMapSize of 0 turns shadows off.
    bool Init(int shadowMapSize, std::string* error);
    // Draws into the default framebuffer of the given drawable size. Returns the draw calls made.
    int Draw(const RenderFrame& frame, int width, int height, GLuint fontAtlas);

private:
    struct GpuMesh {
        GlVertexArray vertexArray;
        GlBuffer vertices;
        GlBuffer indices;
        GLsizei indexCount = 0;
        float boundingRadius = 0;
    };
    struct Stream {
        GlVertexArray vertexArray;
        GlBuffer vertices;
    };
    struct FrameContext;
    // A mesh draw with the detail of its primitive chosen for its size on the screen, and the
    // shader features (MeshFeature bits) it needs.
    struct DrawItem {
        const MeshDraw* draw;
        const GpuMesh* mesh;
        unsigned features;
    };

    static void Upload(const MeshData& data, GpuMesh& mesh);
    const GpuMesh& Mesh(PrimitiveMesh mesh, int detail) const;
    // How far from its centre a draw's mesh reaches.
    float Reach(const MeshDraw& draw) const;
    void ChooseDetails(const FrameContext& context);
    void DrawShadowPass(const RenderFrame& frame, const ShadowView& shadow);
    void DrawSky(const FrameContext& context);
    void SetFrameUniforms(const FrameContext& context, const MeshUniforms& uniforms) const;
    void DrawMeshes(const FrameContext& context, const std::vector<DrawItem>& draws);
    void DrawTexts(const FrameContext& context, GLuint fontAtlas);
    void DrawParticles(const FrameContext& context);

    TextureCache& textures_;
    const FontSet& fonts_;
    // Each primitive at every detail of kRoundSegments; the others only at the finest.
    std::array<std::array<GpuMesh, kRoundSegments.size()>, 6> meshes_;
    MeshPrograms meshPrograms_;
    GlProgram depthProgram_, skyProgram_, particleProgram_, textProgram_;
    uint64_t frameNumber_ = 0;
    ShadowMap shadowMap_;
    GlVertexArray emptyVertexArray_;
    Stream textStream_, particleStream_;
    // The mesh of each of the frame's draws at the detail its size asks for.
    std::vector<const GpuMesh*> detailed_;
    std::vector<TextVertex> textVertices_;
    std::vector<float> particleVertices_;
    int drawCalls_ = 0;
};

}  // namespace engine::sdl
