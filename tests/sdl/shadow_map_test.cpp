/*
 * Fits a light's shadow view around a camera and checks the result by projecting known world
 * points into the shadow texture. Points in view must land inside the 0 to 1 range, texels must
 * not crawl when the camera moves, and a vertical light must still give finite numbers. No window
 * or graphics context is used, because FitShadowView is tested through its returned matrix and
 * texel size alone.
 */
#include "platform/sdl/shadow_map.h"

#include <cmath>

#include <gtest/gtest.h>

namespace engine::sdl {
namespace {

// Divides by w after the matrix, so x and y are texture coordinates and z is the depth; a point
// the map covers has all three between 0 and 1.
Vector3 ToShadowTexture(const ShadowView& view, const Vector3& world) {
    const Vector4 p = view.textureMatrix * Vector4{world.x, world.y, world.z, 1};
    return {p.x / p.w, p.y / p.w, p.z / p.w};
}

CameraView RunnerCamera() {
    CameraView camera;
    camera.position = {0, 6, -8};
    camera.rotation = Quaternion::Euler(25, 0, 0);
    return camera;
}

TEST(ShadowFit, CoversTheViewUpToTheShadowDistance) {
    const CameraView camera = RunnerCamera();
    LightData light;
    const float aspect = 540.0f / 960.0f;
    const ShadowView view = FitShadowView(camera, aspect, light, 2048);
    // Half the view's height and width at distance 1. Multiplied by a distance they give the
    // view's edges there, and the width is 0.5625 of the height.
    const float tanY = std::tan(camera.fieldOfView * Mathf::Deg2Rad / 2), tanX = tanY * aspect;
    for (const float distance : {camera.nearClip, light.shadowDistance * 0.5f, light.shadowDistance}) {
        for (const float sx : {-1.0f, 1.0f}) {
            for (const float sy : {-1.0f, 1.0f}) {
                // A corner of the view's cross-section in camera space, with z forward. Three
                // distances with four corners each make 12 points.
                const Vector3 local{sx * tanX * distance, sy * tanY * distance, distance};
                const Vector3 world = camera.position + camera.rotation * local;
                const Vector3 p = ToShadowTexture(view, world);
                EXPECT_GT(p.x, 0);
                EXPECT_LT(p.x, 1);
                EXPECT_GT(p.y, 0);
                EXPECT_LT(p.y, 1);
                EXPECT_GT(p.z, 0);
                EXPECT_LT(p.z, 1);
            }
        }
    }
    // A tall caster above the view still lands inside the depth range.
    EXPECT_GT(ToShadowTexture(view, camera.position + Vector3{0, 20, 10}).z, 0);
}

TEST(ShadowFit, KeepsTexelsStillAsTheCameraMovesAndTurns) {
    CameraView camera = RunnerCamera();
    LightData light;
    const ShadowView before = FitShadowView(camera, 0.5625f, light, 1024);
    const Vector3 fixedPoint{1.3f, 0.2f, 9.7f};
    const Vector3 a = ToShadowTexture(before, fixedPoint);

    // Moving the camera shifts the map by whole texels only, so the point keeps its spot within a texel.
    camera.position += Vector3{0.37f, 0, 1.91f};
    const ShadowView moved = FitShadowView(camera, 0.5625f, light, 1024);
    const Vector3 b = ToShadowTexture(moved, fixedPoint);
    // Signed distance to the nearest whole texel: 3.01 gives 0.01 and 2.99 gives -0.01, so both
    // count as nearly whole. Rounding down would turn 2.99 into 0.99.
    const auto fraction = [](float texels) { return texels - std::round(texels); };
    EXPECT_NEAR(fraction((a.x - b.x) * 1024), 0, 0.02f);
    EXPECT_NEAR(fraction((a.y - b.y) * 1024), 0, 0.02f);

    // Turning the camera must not change the texel size, or the grid that the map moves on would
    // itself change.
    camera.rotation = Quaternion::Euler(25, 70, 0);
    EXPECT_FLOAT_EQ(FitShadowView(camera, 0.5625f, light, 1024).texelWorldSize, before.texelWorldSize);
}

TEST(ShadowFit, LightStraightDownStillGivesAView) {
    LightData light;
    // This direction is parallel to the world's up axis, where a view basis built from a cross
    // product with up collapses to zero length and yields NaN.
    light.direction = {0, -1, 0};
    const ShadowView view = FitShadowView(RunnerCamera(), 1, light, 512);
    const Vector3 p = ToShadowTexture(view, {0, 0, 10});
    EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z));
    EXPECT_GT(view.texelWorldSize, 0);
}

}  // namespace
}  // namespace engine::sdl
