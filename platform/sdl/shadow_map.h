#pragma once
// The directional light's shadow map: a depth texture covering a sphere around the near part of
// the camera's view. The sphere's size does not change as the camera turns and its centre snaps to
// whole texels, so shadow edges stay still instead of crawling while the camera moves.
#include "platform/render/render_frame.h"
#include "platform/sdl/gl.h"

namespace engine::sdl {

struct ShadowView {
    // World to light clip space, for rendering the map.
    Matrix4x4 viewProjection;
    // World to shadow-map texture space (xy in 0..1, z the compared depth), for looking it up.
    Matrix4x4 textureMatrix;
    // World size of one shadow-map texel.
    float texelWorldSize = 0;
};

ShadowView FitShadowView(const CameraView& camera, float aspect, const LightData& light, int mapSize);

class ShadowMap {
public:
    bool Create(int size);
    int size() const { return size_; }
    GLuint texture() const { return texture_.id(); }
    // Binds the map's framebuffer and viewport, and clears it.
    void BeginPass() const;

private:
    GlTexture texture_;
    GlFramebuffer framebuffer_;
    int size_ = 0;
};

}  // namespace engine::sdl
