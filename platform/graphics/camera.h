#pragma once
// The camera that frames the 3D scene: a perspective view along its object's forward axis. The
// main camera (what the render frame shows) is the enabled one tagged "MainCamera", or else the
// first enabled one. Screen points are in pixels with the origin at the bottom left of the
// Screen (or of a screen of the given size); a screen point's z is its distance in front of the
// camera.
#include <vector>

#include "platform/graphics/ray.h"
#include "platform/math/math.h"
#include "platform/render/render_frame.h"
#include "platform/scene/component.h"

namespace engine {

class Camera final : public Component {
    CLOCKRUN_OBJECT(Camera, Component)
public:
    float fieldOfView = 60;  // vertical, degrees
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000;
    Color backgroundColor{0.45f, 0.72f, 0.96f, 1};

    static Camera* main();
    // Every enabled camera in an active object, in the order they were enabled.
    static const std::vector<Camera*>& allCameras();

    CameraView ToView() const;
    Ray ScreenPointToRay(const Vector2& screenPoint) const;
    Vector3 WorldToScreenPoint(const Vector3& worldPoint) const;
    Vector3 ScreenToWorldPoint(const Vector3& screenPoint) const;
    Ray ScreenPointToRay(const Vector2& screenPoint, const Vector2& screenSize) const;
    Vector3 WorldToScreenPoint(const Vector3& worldPoint, const Vector2& screenSize) const;
    Vector3 ScreenToWorldPoint(const Vector3& screenPoint, const Vector2& screenSize) const;

    static void Reflect(TypeBuilder<Camera>& t);

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
