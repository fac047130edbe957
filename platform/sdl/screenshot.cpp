/*
 * Copies the default framebuffer into memory as RGBA bytes, reorders the rows and passes them to
 * the PNG writer, which can also be called alone with pixels made elsewhere. Both functions return
 * false on failure and fill `error` only when the caller passed one.
 */
#include "platform/sdl/screenshot.h"

#include <cstring>
#include <vector>

#include <stb_image_write.h>

#include "platform/core/files.h"

namespace engine::sdl {

bool SaveFramebufferPng(int width, int height, GLenum buffer, const std::string& path, std::string* error) {
    if (width <= 0 || height <= 0) {
        if (error) *error = "nothing drawn yet";
        return false;
    }
    const size_t rowBytes = static_cast<size_t>(width) * 4;
    std::vector<unsigned char> pixels(rowBytes * static_cast<size_t>(height));
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    glReadBuffer(buffer);
    // Rows must land back to back, since the copy below steps by rowBytes.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    if (glGetError() != GL_NO_ERROR) {
        if (error) *error = "reading the framebuffer failed";
        return false;
    }
    // GL's first row is the bottom one; blending may also have left alpha below opaque.
    std::vector<unsigned char> flipped(pixels.size());
    // With a height of 3, row 0 takes source row 2, row 1 stays and row 2 takes source row 0.
    for (int y = 0; y < height; ++y) {
        std::memcpy(&flipped[static_cast<size_t>(y) * rowBytes],
                    &pixels[static_cast<size_t>(height - 1 - y) * rowBytes], rowBytes);
    }
    for (size_t i = 3; i < flipped.size(); i += 4) flipped[i] = 255;

    return WritePng(path, width, height, flipped, error);
}

bool WritePng(const std::string& path, int width, int height, const std::vector<unsigned char>& rgba,
              std::string* error) {
    // stb gets a bare pointer and would read past a short vector, so the size must match exactly:
    // 2 x 3 pixels need 24 bytes.
    if (width <= 0 || height <= 0 || rgba.size() != static_cast<size_t>(width) * static_cast<size_t>(height) * 4) {
        if (error) *error = "the picture has no pixels or the wrong number of them";
        return false;
    }
    MakeParentFolder(path);
    if (!stbi_write_png(path.c_str(), width, height, 4, rgba.data(), width * 4)) {
        if (error) *error = "cannot write " + path;
        return false;
    }
    return true;
}

}  // namespace engine::sdl
