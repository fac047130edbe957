/*
 * Shrinks an image on the CPU by averaging 2x2 blocks, and repeats that on its own output to
 * upload a texture's whole mipmap chain.
 */
#include "platform/sdl/mipmaps.h"

#include <algorithm>

#include "platform/sdl/gl.h"

namespace engine::sdl {

std::vector<uint8_t> HalveRgba(const uint8_t* rgba, int width, int height) {
    const int w = std::max(1, width / 2), h = std::max(1, height / 2);
    std::vector<uint8_t> out(static_cast<size_t>(w) * static_cast<size_t>(h) * 4);
    // A side of 1 stays 1, so 2 * x + 1 would read column 1 of a one-column image; the clamp
    // returns it to 0.
    const auto at = [&](int x, int y, int c) {
        return static_cast<unsigned>(
            rgba[(static_cast<size_t>(std::min(y, height - 1)) * static_cast<size_t>(width) +
                  static_cast<size_t>(std::min(x, width - 1))) *
                     4 +
                 static_cast<size_t>(c)]);
    };
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < 4; ++c) {
                const unsigned sum = at(2 * x, 2 * y, c) + at(2 * x + 1, 2 * y, c) + at(2 * x, 2 * y + 1, c) +
                                     at(2 * x + 1, 2 * y + 1, c);
                // Adding 2 rounds to nearest: a sum of 6 gives 2, not 1. The largest sum, 1020,
                // gives 255.
                out[(static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x)) * 4 +
                    static_cast<size_t>(c)] = static_cast<uint8_t>((sum + 2) / 4);
            }
    return out;
}

void UploadMipmaps(const uint8_t* rgba, int width, int height, int internalFormat) {
    std::vector<uint8_t> level;
    const uint8_t* source = rgba;
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    // An 8x2 image uploads 4x1, 2x1 and 1x1 as levels 1 to 3; a 1x1 image uploads nothing.
    for (int index = 1; width > 1 || height > 1; ++index) {
        level = HalveRgba(source, width, height);
        width = std::max(1, width / 2);
        height = std::max(1, height / 2);
        glTexImage2D(GL_TEXTURE_2D, index, internalFormat, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     level.data());
        source = level.data();
    }
}

}  // namespace engine::sdl
