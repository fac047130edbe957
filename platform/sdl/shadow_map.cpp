/*
 * Fits an orthographic light view around the part of the camera's view that gets shadows, and
 * manages the depth texture that view is drawn into. FitShadowView is plain arithmetic and yields
 * one matrix for drawing casters and one for looking the result up. ShadowMap::Create must succeed
 * before BeginPass, which readies the map for the draws that follow. The mapSize given to the fit
 * has to match the map's real size, or the snapping steps no longer line up with its texels.
 */
#include "platform/sdl/shadow_map.h"

#include <cmath>

#include "platform/render/camera_matrices.h"

namespace engine::sdl {
namespace {

// Casters up to this far behind the covered sphere (towards the light) still cast into it.
constexpr float kCasterReach = 40.0f;

}  // namespace

ShadowView FitShadowView(const CameraView& camera, float aspect, const LightData& light, int mapSize) {
    // The bounding sphere of the view frustum between the near clip and the shadow distance.
    const float nearDistance = camera.nearClip;
    // Kept at least one unit past the near clip, because the centre below is divided by
    // farDistance - nearDistance.
    const float farDistance = Mathf::Max(light.shadowDistance, nearDistance + 1.0f);
    const float tanY = std::tan(camera.fieldOfView * Mathf::Deg2Rad * 0.5f);
    const float tanX = tanY * aspect;
    // The sphere's centre on the view axis that is equally far from the near and far corners.
    const float nearSq = nearDistance * nearDistance * (1 + tanX * tanX + tanY * tanY);
    const float farSq = farDistance * farDistance * (1 + tanX * tanX + tanY * tanY);
    float along = ((farSq - nearSq) / (2.0f * (farDistance - nearDistance)));
    // Wide views put the equally distant point beyond the far plane. With near 1, far 3 and a
    // cornerRatio of 1 it is (18 - 2) / 4 = 4, which clamps to 3, and the radius becomes sqrt(9) =
    // 3.
    along = Mathf::Clamp(along, nearDistance, farDistance);
    const float cornerRatio = tanX * tanX + tanY * tanY;
    // Rounding up hides tiny float differences between frames, which would otherwise change the
    // texel size and undo the snapping.
    const float radius = std::ceil(std::sqrt(Mathf::Max(
        (farDistance - along) * (farDistance - along) + farDistance * farDistance * cornerRatio,
        (along - nearDistance) * (along - nearDistance) + nearDistance * nearDistance * cornerRatio)));
    const Vector3 forward = camera.rotation.Normalized() * Vector3::Forward();
    const Vector3 centre = camera.position + forward * along;

    // A rotation-only light view (any handedness will do: the same matrix writes and reads the map).
    Vector3 travel = light.direction.Normalized();
    // A unit vector has squared length 1, so a value under 0.5 means the light gave no usable
    // direction.
    if (travel.SqrMagnitude() < 0.5f) travel = Vector3::Down();
    // The cross product of near-parallel vectors collapses towards zero, so a light pointing
    // almost straight up or down needs another helper axis.
    const Vector3 helperUp = Mathf::Abs(travel.y) > 0.99f ? Vector3::Forward() : Vector3::Up();
    const Vector3 side = Vector3::Cross(travel, helperUp).Normalized();
    const Vector3 up = Vector3::Cross(side, travel);
    Matrix4x4 rotation = Matrix4x4::Identity();
    rotation.SetRow(0, {side.x, side.y, side.z, 0});
    rotation.SetRow(1, {up.x, up.y, up.z, 0});
    // The view looks down its negative z, so positive z leads back towards the light.
    rotation.SetRow(2, {-travel.x, -travel.y, -travel.z, 0});

    // A radius of 32 on a 2048 map gives 64 / 2048 = 0.03125 world units. mapSize must be above
    // zero.
    const float texel = 2.0f * radius / static_cast<float>(mapSize);
    Vector3 lightCentre = rotation.MultiplyPoint3x4(centre);
    // Texels lie in the light's x and y, so z needs no snapping.
    lightCentre.x = std::floor(lightCentre.x / texel) * texel;
    lightCentre.y = std::floor(lightCentre.y / texel) * texel;
    // This point is already in light space, which is why the translation below is applied after
    // the rotation.
    const Vector3 eye{lightCentre.x, lightCentre.y, lightCentre.z + radius + kCasterReach};
    const Matrix4x4 view = Matrix4x4::Translate(-eye) * rotation;
    const Matrix4x4 projection =
        Matrix4x4::Orthographic(-radius, radius, -radius, radius, 0.0f, 2.0f * radius + kCasterReach);

    ShadowView result;
    result.viewProjection = projection * view;
    // Maps clip space from -1..1 to 0..1, scaling first: -1 becomes -0.5 and then 0, while 1
    // becomes 0.5 and then 1.
    result.textureMatrix = Matrix4x4::Translate({0.5f, 0.5f, 0.5f}) * Matrix4x4::Scale({0.5f, 0.5f, 0.5f}) *
                           result.viewProjection;
    result.texelWorldSize = texel;
    return result;
}

bool ShadowMap::Create(int size) {
    texture_ = GlTexture(GenTexture());
    glBindTexture(GL_TEXTURE_2D, texture_.id());
    glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, size, size, 0, GL_DEPTH_COMPONENT, GL_UNSIGNED_INT,
                 nullptr);
    // Linear filtering of a compared depth texture gives a free 2x2 blend per lookup.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    // A lookup passes, meaning lit, when its own depth is no greater than the stored one.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);

    framebuffer_ = GlFramebuffer(GenFramebuffer());
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_.id());
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, texture_.id(), 0);
    const GLenum none = GL_NONE;
    // There is no colour attachment, so colour drawing and reading are both turned off.
    glDrawBuffers(1, &none);
    glReadBuffer(GL_NONE);
    const bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    size_ = complete ? size : 0;
    if (!complete) {
        framebuffer_.Reset();
        texture_.Reset();
    }
    return complete;
}

void ShadowMap::BeginPass() const {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_.id());
    glViewport(0, 0, size_, size_);
    // glClear obeys the depth mask, so a mask left off by earlier drawing would keep the old
    // depths.
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
}

}  // namespace engine::sdl
