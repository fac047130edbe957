/*
 * Draws one frame's 3D scene to the window with OpenGL and returns how many draw calls that took.
 * Init builds the shaders, mesh buffers and shadow map once and has to succeed before the first
 * Draw. Draw gathers the camera's matrices into a FrameContext, picks a detail level per mesh and
 * renders the shadow map. It then draws opaque meshes, sky, transparent meshes, text and particles
 * in that order, since each stage relies on the depth and blend state left by the one before.
 * Detail choices are stored by mesh index and shared by the shadow and colour passes, so both must
 * walk the same mesh list.
 */
#include "platform/sdl/scene_renderer.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "platform/render/camera_matrices.h"
#include "platform/sdl/scene_shaders.h"
#include "platform/sdl/texture_cache.h"

namespace engine::sdl {
namespace {

// Position, normal and uv take 3 + 3 + 2 floats, the layout Upload describes to GL; an added field
// or padding stops the build here.
static_assert(sizeof(MeshVertex) == 8 * sizeof(float));
static_assert(sizeof(TextVertex) == 9 * sizeof(float));

// Stands in for the fog's start when fog is off. Twice this value still fits in a float, so the
// range sent to the shader stays finite.
constexpr float kNoFog = 1e30f;

// A point p is on the inner side when Dot(normal, p) + distance is at least zero. The normal is
// not unit length, so that sum is a true distance multiplied by the normal's length.
struct Plane {
    Vector3 normal;
    float distance;
};

// The six clip planes of a view-projection matrix, pointing inwards (Gribb and Hartmann).
std::array<Plane, 6> FrustumPlanes(const Matrix4x4& m) {
    std::array<Plane, 6> planes;
    // Clip space keeps -w <= x <= w, and likewise for y and z. Each pair of bounds becomes row 3
    // plus the axis row and row 3 minus it, so entries 0 and 1 bound x, 2 and 3 bound y, and 4 and
    // 5 bound z.
    const Vector4 w = m.GetRow(3);
    for (int axis = 0; axis < 3; ++axis) {
        const Vector4 r = m.GetRow(axis);
        const Vector4 low{w.x + r.x, w.y + r.y, w.z + r.z, w.w + r.w};
        const Vector4 high{w.x - r.x, w.y - r.y, w.z - r.z, w.w - r.w};
        planes[axis * 2] = {{low.x, low.y, low.z}, low.w};
        planes[axis * 2 + 1] = {{high.x, high.y, high.z}, high.w};
    }
    return planes;
}

bool SphereVisible(const std::array<Plane, 6>& planes, const Vector3& centre, float radius) {
    for (const Plane& plane : planes) {
        // Scaling the radius by the normal's length saves normalising the planes: with a normal of
        // length 2 and a radius of 3, the sphere is out once the sum drops below -6. A sphere just
        // outside a corner can still pass, which costs a draw but loses nothing visible.
        if (Vector3::Dot(plane.normal, centre) + plane.distance < -radius * plane.normal.Magnitude())
            return false;
    }
    return true;
}

// Matrices are stored column by column, so column 1 is elements 4, 5 and 6; the fourth element is
// left out.
Vector3 Column(const Matrix4x4& m, int col) {
    return {m.m[col * 4], m.m[col * 4 + 1], m.m[col * 4 + 2]};
}

// The longest axis column gives the largest scale: a scale of (1, 3, 2) gives 3. Comparing squared
// lengths leaves a single square root to take.
float MaxScale(const Matrix4x4& m) {
    return std::sqrt(Mathf::Max(Column(m, 0).SqrMagnitude(),
                                Mathf::Max(Column(m, 1).SqrMagnitude(), Column(m, 2).SqrMagnitude())));
}

// The cofactor matrix is the inverse transpose up to a positive factor (once the determinant's sign
// is taken out), which is all a normal needs before it is normalised; it also survives zero scales.
void NormalMatrix(const Matrix4x4& model, float out[9], float& determinant) {
    const Vector3 c0 = Column(model, 0), c1 = Column(model, 1), c2 = Column(model, 2);
    determinant = Vector3::Dot(c0, Vector3::Cross(c1, c2));
    const float sign = determinant < 0 ? -1.0f : 1.0f;
    // For a scale of (2, 1, 1) the columns come out as (1, 0, 0), (0, 2, 0) and (0, 0, 2), twice
    // the inverse transpose's 0.5, 1, 1. Their directions are what matter, so the shader has to
    // normalise the result.
    const Vector3 columns[3] = {Vector3::Cross(c1, c2) * sign, Vector3::Cross(c2, c0) * sign,
                                Vector3::Cross(c0, c1) * sign};
    for (int c = 0; c < 3; ++c) {
        out[c * 3] = columns[c].x;
        out[c * 3 + 1] = columns[c].y;
        out[c * 3 + 2] = columns[c].z;
    }
}

void SetColor3(GLint location, const Color& c) {
    glUniform3f(location, c.r, c.g, c.b);
}
void SetVector3(GLint location, const Vector3& v) {
    glUniform3f(location, v.x, v.y, v.z);
}
void SetMatrix(GLint location, const Matrix4x4& m) {
    glUniformMatrix4fv(location, 1, GL_FALSE, m.m);
}

void SetFog(GLint colorLocation, GLint rangeLocation, const FogData& fog) {
    const Color& color = fog.color;
    glUniform3f(colorLocation, color.r, color.g, color.b);
    if (fog.enabled) {
        // An end at or before the start is moved just past it, so the range does not collapse:
        // start 10 and end 5 become 10 and 10.01.
        glUniform2f(rangeLocation, fog.start, Mathf::Max(fog.end, fog.start + 0.01f));
    } else {
        glUniform2f(rangeLocation, kNoFog, 2 * kNoFog);
    }
}

void SetFog(const GlProgram& program, const FogData& fog) {
    SetFog(program.Uniform("uFogColor"), program.Uniform("uFogRange"), fog);
}

// Needs the target vertex array and its GL_ARRAY_BUFFER bound first, because GL records the buffer
// bound at this moment along with the pointer. The offset is in bytes from the start of that
// buffer.
void SetAttribute(GLuint index, GLint components, GLsizei stride, size_t offset) {
    glEnableVertexAttribArray(index);
    glVertexAttribPointer(index, components, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offset));
}

// How far, in pixels, a round primitive drawn coarser may stray from its finest outline: under half
// a pixel, so its edge pixels barely change.
constexpr float kOutlineTolerance = 0.5f;

// The radius of a round primitive's curved outline once drawn with this model matrix.
float RoundRadius(const Matrix4x4& model) {
    // Round primitives have a radius of 0.5 at scale 1, so a largest scale of 4 gives 2 world
    // units.
    return 0.5f * MaxScale(model);
}

// Whatever is not listed here counts as closed, and the shadow pass culls its back faces. A new
// open primitive has to be added, or it may cast no shadow from one side.
bool IsClosed(PrimitiveMesh mesh) {
    return mesh != PrimitiveMesh::Plane && mesh != PrimitiveMesh::Quad;
}

}  // namespace

// What the passes of a single Draw call share. It refers to the caller's frame, so it must not
// outlive that call.
struct SceneRenderer::FrameContext {
    const RenderFrame& frame;
    Matrix4x4 view{};
    Matrix4x4 viewProjection{};
    std::array<Plane, 6> frustum{};
    Vector3 cameraPosition{};
    Vector3 cameraRight{};
    Vector3 cameraUp{};
    // Pixels per world unit one unit in front of the camera.
    float pixelsPerUnit = 0;
    // When false, the shadow view below keeps its initial value and the meshes are lit with a
    // shadow strength of zero.
    bool shadows = false;
    ShadowView shadow{};
};

// Primitives that are not round exist at the finest detail alone, so the requested detail is
// ignored for them; their other slots are left unfilled by Init.
const SceneRenderer::GpuMesh& SceneRenderer::Mesh(PrimitiveMesh mesh, int detail) const {
    return meshes_[static_cast<size_t>(mesh)][static_cast<size_t>(IsRound(mesh) ? detail : kFinestDetail)];
}

void SceneRenderer::Upload(const MeshData& data, GpuMesh& mesh) {
    mesh.vertexArray = GlVertexArray(GenVertexArray());
    mesh.vertices = GlBuffer(GenBuffer());
    mesh.indices = GlBuffer(GenBuffer());
    glBindVertexArray(mesh.vertexArray.id());
    glBindBuffer(GL_ARRAY_BUFFER, mesh.vertices.id());
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.vertices.size() * sizeof(MeshVertex)),
                 data.vertices.data(), GL_STATIC_DRAW);
    // The index buffer binding is stored in the vertex array, so it must happen while that array
    // is bound. Binding the array is then enough for glDrawElements to find its indices.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, mesh.indices.id());
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.indices.size() * sizeof(uint16_t)),
                 data.indices.data(), GL_STATIC_DRAW);
    SetAttribute(0, 3, sizeof(MeshVertex), offsetof(MeshVertex, position));
    SetAttribute(1, 3, sizeof(MeshVertex), offsetof(MeshVertex, normal));
    SetAttribute(2, 2, sizeof(MeshVertex), offsetof(MeshVertex, uv));
    mesh.indexCount = static_cast<GLsizei>(data.indices.size());
    mesh.boundingRadius = data.boundingRadius;
}

// Needs a current GL context. The programs build in turn and the first failure ends the chain with
// false, before any mesh is uploaded.
bool SceneRenderer::Init(int shadowMapSize, std::string* error) {
    auto fogged = [](const char* fragmentBody) { return std::string(shaders::kFog) + fragmentBody; };
    if (!meshPrograms_.Init(error) ||
        !depthProgram_.Build("shadow depth", shaders::kDepthVertex, shaders::kDepthFragment, error) ||
        !skyProgram_.Build("sky", shaders::kSkyVertex, shaders::kSkyFragment, error) ||
        !particleProgram_.Build("particle", shaders::kParticleVertex, fogged(shaders::kParticleFragment),
                                error) ||
        !textProgram_.Build("world text", shaders::kTextVertex, fogged(shaders::kTextFragment), error)) {
        return false;
    }
    // glUniform1i writes to the program in use, hence Use first. The sampler keeps unit 0 from
    // then on, which is where DrawTexts binds the atlas.
    textProgram_.Use();
    glUniform1i(textProgram_.Uniform("uAtlas"), 0);

    for (int kind = 0; kind < static_cast<int>(meshes_.size()); ++kind) {
        const auto primitive = static_cast<PrimitiveMesh>(kind);
        for (int detail = IsRound(primitive) ? 0 : kFinestDetail; detail <= kFinestDetail; ++detail)
            Upload(BuildPrimitiveMesh(primitive, detail), meshes_[kind][detail]);
    }

    // The attributes are described once, before the buffer has any data. They refer to the buffer
    // object, so DrawTexts can refill its storage each frame without setting them again.
    textStream_ = {GlVertexArray(GenVertexArray()), GlBuffer(GenBuffer())};
    glBindVertexArray(textStream_.vertexArray.id());
    glBindBuffer(GL_ARRAY_BUFFER, textStream_.vertices.id());
    SetAttribute(0, 3, sizeof(TextVertex), offsetof(TextVertex, position));
    SetAttribute(1, 2, sizeof(TextVertex), offsetof(TextVertex, uv));
    SetAttribute(2, 4, sizeof(TextVertex), offsetof(TextVertex, color));

    particleStream_ = {GlVertexArray(GenVertexArray()), GlBuffer(GenBuffer())};
    glBindVertexArray(particleStream_.vertexArray.id());
    glBindBuffer(GL_ARRAY_BUFFER, particleStream_.vertices.id());
    // Position, corner and colour take 3 + 2 + 4 floats, 36 bytes per vertex, with offsets of 0,
    // 12 and 20 bytes. DrawParticles must append its values in this same order.
    constexpr GLsizei particleStride = 9 * sizeof(float);
    SetAttribute(0, 3, particleStride, 0);
    SetAttribute(1, 2, particleStride, 3 * sizeof(float));
    SetAttribute(2, 4, particleStride, 5 * sizeof(float));

    // The sky triangle has no vertex attributes, but a core profile context still wants a vertex
    // array bound to draw.
    emptyVertexArray_ = GlVertexArray(GenVertexArray());
    glBindVertexArray(0);

    if (shadowMapSize > 0 && !shadowMap_.Create(shadowMapSize)) {
        // Not fatal: the scene draws unshadowed.
        shadowMap_ = ShadowMap();
    }
    return true;
}

int SceneRenderer::Draw(const RenderFrame& frame, int width, int height, GLuint fontAtlas) {
    drawCalls_ = 0;
    // Marks the uniforms held by each mesh program as out of date; DrawMeshes compares this number
    // to decide when to send them again.
    ++frameNumber_;
    // A height of zero would divide by zero, so the aspect falls back to 1.
    const float aspect = height > 0 ? static_cast<float>(width) / static_cast<float>(height) : 1.0f;
    const Quaternion cameraRotation = frame.camera.rotation.Normalized();
    FrameContext context{frame};
    context.view = ViewMatrix(frame.camera);
    context.viewProjection = ViewProjectionMatrix(frame.camera, aspect);
    context.frustum = FrustumPlanes(context.viewProjection);
    context.cameraPosition = frame.camera.position;
    context.cameraRight = cameraRotation * Vector3::Right();
    context.cameraUp = cameraRotation * Vector3::Up();
    // Half the height over the tangent of half the vertical field of view: 1080 pixels at 60
    // degrees give 540 / 0.577, about 935 pixels for one unit at distance 1.
    context.pixelsPerUnit =
        static_cast<float>(height) * 0.5f / std::tan(frame.camera.fieldOfView * Mathf::Deg2Rad * 0.5f);

    const bool anyCaster =
        std::any_of(frame.meshes.begin(), frame.meshes.end(), [](const MeshDraw& d) { return d.castShadow; });
    // Without a shadow map, some strength and at least one caster, the pass would change nothing
    // on screen, so it is skipped whole.
    context.shadows = shadowMap_.size() > 0 && frame.light.shadowStrength > 0 && anyCaster;
    // GL state carries over between frames and a clear obeys the scissor box, so a box left on
    // would leave part of the window uncleared.
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_BLEND);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glFrontFace(GL_CW);  // the view mirrors Z, so outward-facing triangles turn clockwise on screen
    // Must run before the shadow pass, which already reads the chosen meshes.
    ChooseDetails(context);
    if (context.shadows) {
        context.shadow = FitShadowView(frame.camera, aspect, frame.light, shadowMap_.size());
        DrawShadowPass(frame, context.shadow);
    }

    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, width, height);
    // A depth clear obeys the depth mask: with writes off, the last frame's depths would stay and
    // hide the new meshes.
    glDepthMask(GL_TRUE);
    const Color& clear = frame.camera.clearColor;
    glClearColor(clear.r, clear.g, clear.b, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);

    // Opaque meshes near to far so hidden pixels fail the depth test early; transparent far to near.
    std::vector<std::pair<float, DrawItem>> opaque, transparent;
    // The third row of the view matrix, picked out of column order. Its dot product with a point,
    // plus element 14, is the point's eye-space z.
    const Vector3 viewDepthRow{context.view.m[2], context.view.m[6], context.view.m[10]};
    for (size_t i = 0; i < frame.meshes.size(); ++i) {
        const MeshDraw& draw = frame.meshes[i];
        const Vector3 centre = draw.model.GetPosition();
        if (!SphereVisible(context.frustum, centre, Reach(draw))) continue;
        // GL eye space looks down -Z, so the distance in front of the camera is -z.
        const float depth = -(Vector3::Dot(viewDepthRow, centre) + context.view.m[14]);
        // Shadows fade out by the shadow distance: a mesh wholly past it has none to look up.
        const bool shadowed =
            context.shadows && draw.receiveShadow &&
            (centre - context.cameraPosition).Magnitude() - Reach(draw) < frame.light.shadowDistance;
        // The feature bits choose the shader variant, so a mesh with no shadow to look up takes
        // one without that work.
        const unsigned features = MaterialFeatures(draw.material) | (shadowed ? kShadowed : 0u);
        (draw.material.transparent ? transparent : opaque)
            .push_back({depth, {&draw, detailed_[i], features}});
    }
    // Stable, so a renderer's extra material slots, at the same depth as its first, still draw over
    // it in slot order (the depth test passes equal depths).
    std::stable_sort(opaque.begin(), opaque.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::stable_sort(transparent.begin(), transparent.end(),
                     [](const auto& a, const auto& b) { return a.first > b.first; });
    std::vector<DrawItem> ordered;
    for (const auto& [depth, item] : opaque) ordered.push_back(item);
    // Splits the joined list: items before this index are opaque, the rest transparent.
    const size_t opaqueCount = ordered.size();
    for (const auto& [depth, item] : transparent) ordered.push_back(item);

    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    DrawMeshes(context, {ordered.begin(), ordered.begin() + static_cast<std::ptrdiff_t>(opaqueCount)});
    // The sky after the opaque meshes, so only the pixels they left uncovered pay for its shading.
    if (frame.fog.enabled) DrawSky(context);
    glEnable(GL_BLEND);
    // Alpha has its own factors so that an opaque background stays opaque: a source alpha of 0.3
    // over 1 gives 0.3 + 1 * 0.7 = 1.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // Transparent surfaces are still tested against the opaque depths but write none, so one layer
    // cannot hide another drawn after it.
    glDepthMask(GL_FALSE);
    DrawMeshes(context, {ordered.begin() + static_cast<std::ptrdiff_t>(opaqueCount), ordered.end()});
    // Text and particles show from both sides, whichever way their triangles wind.
    glDisable(GL_CULL_FACE);
    DrawTexts(context, fontAtlas);
    DrawParticles(context);

    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glDisable(GL_DEPTH_TEST);
    glBindVertexArray(0);
    return drawCalls_;
}

// A world-space radius around the model's position that encloses the mesh. It uses the finest mesh
// whatever detail is drawn, so ChooseDetails can call it before a detail is chosen and culling
// does not shift with detail.
float SceneRenderer::Reach(const MeshDraw& draw) const {
    return Mesh(draw.mesh, kFinestDetail).boundingRadius * MaxScale(draw.model);
}

// Each mesh's detail follows its size on the screen. Its shadow takes the same: the shadow lies near
// its caster, so it is about as large on the screen, and a shadow-map texel never covers less than
// a pixel within the shadows' reach.
void SceneRenderer::ChooseDetails(const FrameContext& context) {
    const RenderFrame& frame = context.frame;
    const Vector3 viewDepthRow{context.view.m[2], context.view.m[6], context.view.m[10]};
    // Gets one entry per mesh in frame order, culled ones included, because later loops look it up
    // with the index into frame.meshes. Skipping a mesh here would pair the ones after it with
    // wrong geometry.
    detailed_.clear();
    for (const MeshDraw& draw : frame.meshes) {
        const float depth = -(Vector3::Dot(viewDepthRow, draw.model.GetPosition()) + context.view.m[14]);
        // Sized where its nearest point could be, so a mesh reaching up to the camera keeps its detail.
        const float nearest = depth - Reach(draw);
        // A radius of 1 at a nearest distance of 10, with 935 pixels per unit, is judged as 93.5
        // pixels. Past a positive near clip the divisor is also above zero; anything closer takes
        // the finest detail.
        const int detail =
            nearest > frame.camera.nearClip
                ? RoundDetailFor(RoundRadius(draw.model) * context.pixelsPerUnit / nearest, kOutlineTolerance)
                : kFinestDetail;
        detailed_.push_back(&Mesh(draw.mesh, detail));
    }
}

void SceneRenderer::DrawShadowPass(const RenderFrame& frame, const ShadowView& shadow) {
    shadowMap_.BeginPass();
    glEnable(GL_POLYGON_OFFSET_FILL);
    // Pushes the stored depths slightly away from the light, more on steep slopes, so that lit
    // surfaces are less prone to shadow themselves through rounding.
    glPolygonOffset(1.5f, 2.0f);
    depthProgram_.Use();
    const GLint mvp = depthProgram_.Uniform("uLightModelViewProjection");
    const std::array<Plane, 6> lightVolume = FrustumPlanes(shadow.viewProjection);
    // A closed mesh's faces turned away from the light lie behind its lit ones and never win the
    // depth test, so they are culled; planes and quads have no back faces to cast with.
    const bool lightMirrors = shadow.viewProjection.Determinant() < 0;
    glCullFace(GL_BACK);
    for (size_t i = 0; i < frame.meshes.size(); ++i) {
        const MeshDraw& draw = frame.meshes[i];
        // Tested against the light's volume rather than the camera's view, since a caster off
        // screen can still throw its shadow into the picture.
        if (!draw.castShadow || !SphereVisible(lightVolume, draw.model.GetPosition(), Reach(draw))) continue;
        const GpuMesh& mesh = *detailed_[i];
        if (IsClosed(draw.mesh)) {
            glEnable(GL_CULL_FACE);
            // Two mirrorings cancel out: the winding flips when either the model or the light's
            // projection mirrors, but not when both do.
            glFrontFace((draw.model.Determinant() < 0) != lightMirrors ? GL_CCW : GL_CW);
        } else {
            glDisable(GL_CULL_FACE);
        }
        SetMatrix(mvp, shadow.viewProjection * draw.model);
        glBindVertexArray(mesh.vertexArray.id());
        glDrawElements(GL_TRIANGLES, mesh.indexCount, GL_UNSIGNED_SHORT, nullptr);
        ++drawCalls_;
    }
    // The offset and winding would otherwise carry over into the colour passes. Draw turns culling
    // on again itself.
    glDisable(GL_CULL_FACE);
    glFrontFace(GL_CW);
    glDisable(GL_POLYGON_OFFSET_FILL);
}

// Runs with the opaque depths in place and the depth test on. Without fog it is not called, and
// the clear colour remains as the background.
void SceneRenderer::DrawSky(const FrameContext& context) {
    glDisable(GL_CULL_FACE);
    // Stays off on return, which suits the transparent meshes that follow.
    glDepthMask(GL_FALSE);
    skyProgram_.Use();
    SetMatrix(skyProgram_.Uniform("uInverseViewProjection"), context.viewProjection.Inverse());
    SetVector3(skyProgram_.Uniform("uCameraPosition"), context.cameraPosition);
    SetColor3(skyProgram_.Uniform("uSkyColor"), context.frame.camera.clearColor);
    SetColor3(skyProgram_.Uniform("uHorizonColor"), context.frame.fog.color);
    glBindVertexArray(emptyVertexArray_.id());
    glDrawArrays(GL_TRIANGLES, 0, 3);
    ++drawCalls_;
    // Draw enables culling once for both mesh passes, so without this the transparent meshes would
    // show their back faces.
    glEnable(GL_CULL_FACE);
}

// Writes to the program in use, so the caller must have called Use on the one these locations
// belong to.
void SceneRenderer::SetFrameUniforms(const FrameContext& context, const MeshUniforms& u) const {
    const RenderFrame& frame = context.frame;
    SetMatrix(u.viewProjection, context.viewProjection);
    SetMatrix(u.shadowMatrix, context.shadow.textureMatrix);
    // Grows with the texel, so a coarser map gets a larger offset: texels of 0.04 units give 0.06.
    glUniform1f(u.shadowNormalOffset, context.shadow.texelWorldSize * 1.5f);
    const Vector3 toLight = -frame.light.direction.Normalized();
    // Points from the surface to the light, against the light's direction. A direction that
    // normalises to zero is replaced by straight up, as if lit from overhead.
    SetVector3(u.toLight, toLight.SqrMagnitude() > 0 ? toLight : Vector3::Up());
    SetColor3(u.lightColor, frame.light.color * frame.light.intensity);
    SetColor3(u.ambient, frame.light.ambient);
    glUniform1f(u.exposure, frame.light.exposure);
    SetVector3(u.cameraPosition, context.cameraPosition);
    // The variants without shadows share this code, and a strength of zero covers a frame whose
    // shadow pass was skipped. Strengths above 1 count as 1.
    glUniform1f(u.shadowStrength, context.shadows ? Mathf::Clamp01(frame.light.shadowStrength) : 0.0f);
    glUniform1f(u.shadowTexel, shadowMap_.size() > 0 ? 1.0f / static_cast<float>(shadowMap_.size()) : 0.0f);
    glUniform1f(u.shadowDistance, frame.light.shadowDistance);
    SetFog(u.fogColor, u.fogRange, frame.fog);
}

// Draws in the order given, which the blending of transparent meshes depends on. Blending, depth
// writes and culling are the caller's to set.
void SceneRenderer::DrawMeshes(const FrameContext& context, const std::vector<DrawItem>& draws) {
    if (draws.empty()) return;
    glActiveTexture(GL_TEXTURE2);
    // Bound once for the whole list, as the loop's own textures use units 0 and 1.
    glBindTexture(GL_TEXTURE_2D, context.shadows ? shadowMap_.texture() : 0);

    const MeshProgram* current = nullptr;
    for (const auto& [draw, mesh, features] : draws) {
        MeshProgram& variant = meshPrograms_.Get(features);
        const MeshUniforms& u = variant.uniforms;
        // Neighbouring draws with the same features keep the program, avoiding a switch for each
        // mesh.
        if (&variant != current) {
            current = &variant;
            variant.program.Use();
            // A program remembers its uniforms, so each variant gets the frame's values on its
            // first use in a frame. The transparent pass then reuses what the opaque pass sent,
            // which holds because both share one context.
            if (variant.frame != frameNumber_) {
                SetFrameUniforms(context, u);
                variant.frame = frameNumber_;
            }
        }
        const MaterialData& material = draw->material;
        float normalMatrix[9];
        float determinant = 0;
        NormalMatrix(draw->model, normalMatrix, determinant);
        // A mirroring scale turns the winding around.
        glFrontFace(determinant < 0 ? GL_CCW : GL_CW);
        SetMatrix(u.model, draw->model);
        glUniformMatrix3fv(u.normalMatrix, 1, GL_FALSE, normalMatrix);
        const Color& base = material.baseColor;
        glUniform4f(u.baseColor, base.r, base.g, base.b, base.a);
        glUniform4f(u.baseMapTilingOffset, material.baseMapTiling.x, material.baseMapTiling.y,
                    material.baseMapOffset.x, material.baseMapOffset.y);
        if (features & kBaseMap) {
            glActiveTexture(GL_TEXTURE0);
            glBindTexture(GL_TEXTURE_2D, textures_.Get(material.baseMap).id);
        }
        if (features & kEmission) {
            glUniform2f(u.emissionOffset, material.emissionOffset.x, material.emissionOffset.y);
            SetColor3(u.emissionColor, material.emissionColor);
            glUniform1i(u.clampEmission, material.clampEmission ? 1 : 0);
            glActiveTexture(GL_TEXTURE1);
            glBindTexture(GL_TEXTURE_2D, textures_.Get(material.emissionMap).id);
        }
        glBindVertexArray(mesh->vertexArray.id());
        glDrawElements(GL_TRIANGLES, mesh->indexCount, GL_UNSIGNED_SHORT, nullptr);
        ++drawCalls_;
    }
    // A mirrored mesh at the end of the list would otherwise leave the winding reversed.
    glFrontFace(GL_CW);
    glActiveTexture(GL_TEXTURE0);
}

// Joins the frame's world texts into one buffer and one draw call. They are not sorted, so
// overlapping texts blend in the order the frame lists them.
void SceneRenderer::DrawTexts(const FrameContext& context, GLuint fontAtlas) {
    // Clearing keeps the vector's memory, so a steady amount of text needs no new allocation each
    // frame.
    textVertices_.clear();
    for (const TextDraw& text : context.frame.texts) AppendWorldText(fonts_, text, textVertices_);
    if (textVertices_.empty()) return;
    textProgram_.Use();
    SetMatrix(textProgram_.Uniform("uViewProjection"), context.viewProjection);
    SetVector3(textProgram_.Uniform("uCameraPosition"), context.cameraPosition);
    SetFog(textProgram_, context.frame.fog);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, fontAtlas);
    glBindVertexArray(textStream_.vertexArray.id());
    glBindBuffer(GL_ARRAY_BUFFER, textStream_.vertices.id());
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(textVertices_.size() * sizeof(TextVertex)),
                 textVertices_.data(), GL_STREAM_DRAW);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(textVertices_.size()));
    ++drawCalls_;
}

void SceneRenderer::DrawParticles(const FrameContext& context) {
    const auto& particles = context.frame.particles;
    if (particles.empty()) return;
    // Covering particles far to near, then the additive ones (their order does not matter).
    std::vector<std::pair<float, const ParticleDraw*>> ordered;
    ordered.reserve(particles.size());
    const Vector3 viewDepthRow{context.view.m[2], context.view.m[6], context.view.m[10]};
    for (const ParticleDraw& p : particles) {
        // The full size serves as the radius: a square of size 1 has its corners 0.71 from the
        // centre, so this encloses it with room to spare.
        if (!SphereVisible(context.frustum, p.position, p.size)) continue;
        // Leaves out the view's translation, which would add the same amount to each particle and
        // not change their order.
        ordered.push_back({Vector3::Dot(viewDepthRow, p.position), &p});
    }
    std::stable_sort(ordered.begin(), ordered.end(), [](const auto& a, const auto& b) {
        if (a.second->additive != b.second->additive) return !a.second->additive;
        return a.first < b.first;  // eye z is negative in front: smaller z is farther
    });
    particleVertices_.clear();
    // Equal to the count while no additive particle has been found, so a frame without any gives
    // an empty second range.
    size_t additiveStart = ordered.size();
    for (size_t i = 0; i < ordered.size(); ++i) {
        const ParticleDraw& p = *ordered[i].second;
        // The sort put additive particles last, so the first one found marks where they start.
        // With five particles and the first additive at index 3, the ranges are 0 to 3 and 3 to 5.
        if (p.additive && additiveStart == ordered.size()) additiveStart = i;
        // Built from the camera's own axes, so the square faces the camera from wherever it is
        // seen.
        const Vector3 right = context.cameraRight * (p.size * 0.5f), up = context.cameraUp * (p.size * 0.5f);
        // Two triangles sharing a diagonal. The same ±1 pair places the corner and goes to the
        // shader as its position within the square.
        const float corners[6][2] = {{-1, -1}, {1, 1}, {1, -1}, {-1, -1}, {-1, 1}, {1, 1}};
        for (const auto& corner : corners) {
            const Vector3 position = p.position + right * corner[0] + up * corner[1];
            particleVertices_.insert(particleVertices_.end(),
                                     {position.x, position.y, position.z, corner[0], corner[1], p.color.r,
                                      p.color.g, p.color.b, p.color.a});
        }
    }
    // Particles may exist and all be outside the view; nothing is uploaded then.
    if (ordered.empty()) return;
    particleProgram_.Use();
    SetMatrix(particleProgram_.Uniform("uViewProjection"), context.viewProjection);
    SetVector3(particleProgram_.Uniform("uCameraPosition"), context.cameraPosition);
    SetFog(particleProgram_, context.frame.fog);
    glBindVertexArray(particleStream_.vertexArray.id());
    glBindBuffer(GL_ARRAY_BUFFER, particleStream_.vertices.id());
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(particleVertices_.size() * sizeof(float)),
                 particleVertices_.data(), GL_STREAM_DRAW);
    const GLint additive = particleProgram_.Uniform("uAdditive");
    // Both ranges live in one buffer and differ in blending, so a frame needs two draw calls at
    // most. Additive blending keeps the full background colour and adds to it.
    const auto drawRange = [&](size_t first, size_t last, bool add) {
        if (first >= last) return;
        glUniform1i(additive, add ? 1 : 0);
        // Alpha accumulates towards opaque so the window never turns see-through.
        glBlendFuncSeparate(GL_SRC_ALPHA, add ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA, GL_ONE,
                            GL_ONE_MINUS_SRC_ALPHA);
        // Six vertices per particle: particles 3 to 5 become vertex 18 and a count of 12.
        glDrawArrays(GL_TRIANGLES, static_cast<GLint>(first * 6), static_cast<GLsizei>((last - first) * 6));
        ++drawCalls_;
    };
    drawRange(0, additiveStart, false);
    // Comes second so that covering particles do not dim the glow already added.
    drawRange(additiveStart, ordered.size(), true);
}

}  // namespace engine::sdl
