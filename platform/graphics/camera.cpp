/*
 * Tracks the enabled cameras and converts between world space and screen pixels. OnEnable and
 * OnDisable maintain the list that main and allCameras read. The conversions work in the camera's
 * own axes: HalfExtents gives the size of the view at depth 1, LocalDirection turns a pixel into a
 * direction there, and the object's transform carries it into the world. The overloads without a
 * screen size pass on the current Screen size.
 */
#include "platform/graphics/camera.h"

#include <algorithm>

#include "platform/core/static_reset.h"
#include "platform/input/screen.h"
#include "platform/reflect/reflect.h"
#include "platform/scene/game_object.h"

namespace engine {

CLOCKRUN_DEFINE_OBJECT(Camera)

void Camera::Reflect(TypeBuilder<Camera>& t) {
    t.Field("fieldOfView", &Camera::fieldOfView)
        .Field("nearClipPlane", &Camera::nearClipPlane)
        .Field("farClipPlane", &Camera::farClipPlane)
        .Field("backgroundColor", &Camera::backgroundColor);
}

namespace {

// The list holds plain pointers and owns no camera; the registered reset empties it.
std::vector<Camera*>& Enabled() {
    static std::vector<Camera*> cameras;
    static StaticResetRegistration reset{[] { Enabled().clear(); }};
    return cameras;
}

// Half extents of the view at one unit in front of the camera.
Vector2 HalfExtents(const Camera& camera, const Vector2& screenSize) {
    const float aspect = screenSize.y > 0 ? screenSize.x / screenSize.y : 1.0f;
    // The tangent takes half the vertical angle in radians: 60 degrees gives 0.577, which a 1920 x
    // 1080 screen widens to 1.026.
    const float halfHeight = Mathf::Tan(camera.fieldOfView * 0.5f * Mathf::Deg2Rad);
    return {halfHeight * aspect, halfHeight};
}

// The screen point as a direction in the camera's axes, with z = 1.
Vector3 LocalDirection(const Camera& camera, const Vector2& screenPoint, const Vector2& screenSize) {
    const Vector2 half = HalfExtents(camera, screenSize);
    // Maps 0 to the full width onto -1 to 1, so pixel 1440 of 1920 gives 0.5. A screen without
    // width answers the centre instead of dividing by zero.
    const float nx = screenSize.x > 0 ? 2.0f * screenPoint.x / screenSize.x - 1.0f : 0.0f;
    const float ny = screenSize.y > 0 ? 2.0f * screenPoint.y / screenSize.y - 1.0f : 0.0f;
    return {nx * half.x, ny * half.y, 1.0f};
}

Vector2 ScreenSize() {
    return {static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
}

}  // namespace

void Camera::OnEnable() {
    Enabled().push_back(this);
}

void Camera::OnDisable() {
    std::erase(Enabled(), this);
}

Camera* Camera::main() {
    const auto& cameras = Enabled();
    for (Camera* c : cameras)
        if (c->CompareTag("MainCamera")) return c;
    return cameras.empty() ? nullptr : cameras.front();
}

// This is the live list, so enabling or disabling a camera while looping over it invalidates the
// loop; copy it first.
const std::vector<Camera*>& Camera::allCameras() {
    return Enabled();
}

CameraView Camera::ToView() const {
    CameraView v;
    v.position = transform().position();
    v.rotation = transform().rotation();
    v.fieldOfView = fieldOfView;
    v.nearClip = nearClipPlane;
    v.farClip = farClipPlane;
    v.clearColor = backgroundColor;
    return v;
}

Ray Camera::ScreenPointToRay(const Vector2& screenPoint) const {
    return ScreenPointToRay(screenPoint, ScreenSize());
}

Vector3 Camera::WorldToScreenPoint(const Vector3& worldPoint) const {
    return WorldToScreenPoint(worldPoint, ScreenSize());
}

Vector3 Camera::ScreenToWorldPoint(const Vector3& screenPoint) const {
    return ScreenToWorldPoint(screenPoint, ScreenSize());
}

Ray Camera::ScreenPointToRay(const Vector2& screenPoint, const Vector2& screenSize) const {
    const Vector3 local = LocalDirection(*this, screenPoint, screenSize);
    const Quaternion rotation = transform().rotation();
    // The local z is 1, so scaling by the near distance puts the origin on the near plane. Ray
    // normalizes the direction.
    return Ray(transform().position() + rotation * (local * nearClipPlane), rotation * local);
}

Vector3 Camera::WorldToScreenPoint(const Vector3& worldPoint, const Vector2& screenSize) const {
    const Vector3 local = transform().rotation().Inverse() * (worldPoint - transform().position());
    const Vector2 half = HalfExtents(*this, screenSize);
    // A point in the camera's own plane has no projection; nudging it keeps the result finite.
    const float depth = Mathf::Abs(local.z) < 1e-6f ? 1e-6f : local.z;
    const float nx = local.x / (depth * half.x);
    const float ny = local.y / (depth * half.y);
    // The returned z keeps its sign: behind the camera it is negative and x and y come out
    // mirrored, so check it before using them. At 60 degrees, a point 0.577 up at depth 2 has ny =
    // 0.5 and lands at three quarters of the height.
    return {(nx + 1) * 0.5f * screenSize.x, (ny + 1) * 0.5f * screenSize.y, local.z};
}

Vector3 Camera::ScreenToWorldPoint(const Vector3& screenPoint, const Vector2& screenSize) const {
    const Vector3 local = LocalDirection(*this, {screenPoint.x, screenPoint.y}, screenSize) * screenPoint.z;
    return transform().position() + transform().rotation() * local;
}

}  // namespace engine
