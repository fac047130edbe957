/*
 * Checks the camera matrices by sending world points through them and looking at where they land.
 * Clip gives the homogeneous result and Ndc divides it by w, so the tests can compare screen
 * position, depth and the sign of w. The last test checks the view matrix directly.
 */
#include "platform/render/camera_matrices.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

Vector4 Clip(const CameraView& camera, const Vector3& world, float aspect = 1.0f) {
    return ViewProjectionMatrix(camera, aspect) * Vector4{world.x, world.y, world.z, 1};
}

// Needs a nonzero w. A point behind the camera has a negative w, which would flip its signs, so
// such points are tested on w alone.
Vector3 Ndc(const Vector4& clip) {
    return {clip.x / clip.w, clip.y / clip.w, clip.z / clip.w};
}

// Offsets from the camera, not world points. The right and up ones keep the distance ahead, such
// as {1, 0, 5}, so they stay in front of the camera.
struct ViewCase {
    const char* what;
    Quaternion rotation;
    Vector3 ahead, right, up;
};

TEST(CameraMatrices, MapTheCamerasAxesOntoTheScreen) {
    const ViewCase cases[] = {
        {"identity looks along +Z", Quaternion::Identity(), {0, 0, 5}, {1, 0, 5}, {0, 1, 5}},
        {"yaw 90 looks along +X", Quaternion::Euler(0, 90, 0), {5, 0, 0}, {5, 0, -1}, {5, 1, 0}},
        {"pitch 90 looks down", Quaternion::Euler(90, 0, 0), {0, -5, 0}, {1, -5, 0}, {0, -5, 1}},
    };
    for (const ViewCase& c : cases) {
        SCOPED_TRACE(c.what);
        CameraView camera;
        // Away from the origin, so a view matrix that forgets the translation fails.
        camera.position = {1, 2, 3};
        camera.rotation = c.rotation;
        const Vector4 ahead = Clip(camera, camera.position + c.ahead);
        EXPECT_GT(ahead.w, 0);
        EXPECT_NEAR(Ndc(ahead).x, 0, 1e-4f);
        EXPECT_NEAR(Ndc(ahead).y, 0, 1e-4f);
        EXPECT_GT(Ndc(Clip(camera, camera.position + c.right)).x, 0.1f);
        EXPECT_GT(Ndc(Clip(camera, camera.position + c.up)).y, 0.1f);
        EXPECT_LT(Clip(camera, camera.position - c.ahead).w, 0) << "behind the camera";
    }
}

// The near plane maps to -1 and the far plane to 1, as OpenGL expects.
TEST(CameraMatrices, ClipPlanesMapToTheDepthRange) {
    CameraView camera;
    camera.nearClip = 0.5f;
    camera.farClip = 200;
    EXPECT_NEAR(Ndc(Clip(camera, {0, 0, 0.5f})).z, -1, 1e-4f);
    EXPECT_NEAR(Ndc(Clip(camera, {0, 0, 200})).z, 1, 1e-3f);
}

TEST(CameraMatrices, FieldOfViewIsVerticalAndAspectWidens) {
    CameraView camera;
    camera.fieldOfView = 90;
    // At 45 degrees up the point sits on the top edge; the same angle sideways is inside a tall screen's
    // edge.
    EXPECT_NEAR(Ndc(Clip(camera, {0, 1, 1}, 0.5f)).y, 1, 1e-4f);
    // Half of 90 degrees gives a half-height of 1 at z 1, and the aspect of 0.5 makes the
    // half-width 0.5, so this point is on the right edge.
    EXPECT_NEAR(Ndc(Clip(camera, {0.5f, 0, 1}, 0.5f)).x, 1, 1e-4f);
}

// A quaternion of length 2 still means no rotation, and its length must not scale the view. The
// remaining -1 turns the world's +Z ahead into the view's -Z.
TEST(CameraMatrices, ViewIgnoresAnUnnormalisedRotation) {
    CameraView camera;
    camera.rotation = {0, 0, 0, 2};
    EXPECT_TRUE(Approximately(ViewMatrix(camera), Matrix4x4::Scale({1, 1, -1}), 1e-5f));
}

}  // namespace
}  // namespace engine
