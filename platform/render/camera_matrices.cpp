/*
 * Computes the view and projection matrices from a CameraView's values, keeping no state.
 */
#include "platform/render/camera_matrices.h"

namespace engine {

Matrix4x4 ViewMatrix(const CameraView& camera) {
    const Matrix4x4 cameraToWorld =
        Matrix4x4::TRS(camera.position, camera.rotation.Normalized(), Vector3::One());
    // The flip applies last: a point 5 units ahead has z = 5 after the inverse, then -5.
    return Matrix4x4::Scale({1, 1, -1}) * cameraToWorld.Inverse();
}

Matrix4x4 ProjectionMatrix(const CameraView& camera, float aspect) {
    // A zero or negative aspect falls back to square.
    return Matrix4x4::Perspective(camera.fieldOfView, aspect > 0 ? aspect : 1.0f, camera.nearClip,
                                  camera.farClip);
}

}  // namespace engine
