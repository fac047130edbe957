#pragma once
// The matrices that take world points to OpenGL clip space for a CameraView. The world is
// left-handed (+Z forward), GL eye space right-handed (looking down -Z), so the view flips Z.
#include "platform/render/render_frame.h"

namespace engine {

// World to eye space: the inverse of the camera's unscaled transform, then Z mirrored.
Matrix4x4 ViewMatrix(const CameraView& camera);
Matrix4x4 ProjectionMatrix(const CameraView& camera, float aspect);
inline Matrix4x4 ViewProjectionMatrix(const CameraView& camera, float aspect) {
    return ProjectionMatrix(camera, aspect) * ViewMatrix(camera);
}

}  // namespace engine
