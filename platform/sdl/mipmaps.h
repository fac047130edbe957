#pragma once
// Mipmaps built on the CPU: a software rasterizer generates them by drawing with a blit shader it
// first has to compile, which cost the window's start about 50 ms for the font atlas alone.
#include <cstdint>
#include <vector>

namespace engine::sdl {

// The next smaller level of an RGBA8 image: half the size (at least 1), each texel the mean of the
// 2x2 it covers (an odd edge repeats its last row or column).
std::vector<uint8_t> HalveRgba(const uint8_t* rgba, int width, int height);

// Uploads every smaller level of the texture bound to GL_TEXTURE_2D from its level-0 pixels, in
// level 0's internal format (GL_RGBA or GL_RGBA8: every level must have the same).
void UploadMipmaps(const uint8_t* rgba, int width, int height, int internalFormat);

}  // namespace engine::sdl
