/*
 * Turns texture names into GL textures and keeps each result in one map, so a name reaches the
 * disk only on its first request. A lookup checks the map, then resolves a path, decodes the file
 * to RGBA, flips its rows and uploads it with mipmaps. A file that fails to decode takes the same
 * route into the map as a small checker, and an empty name leads to a single white texel.
 * Uploading needs a current GL context.
 */
#include "platform/sdl/texture_cache.h"

#include <cstring>
#include <filesystem>
#include <utility>
#include <vector>

#include <stb_image.h>

#include "platform/core/log.h"
#include "platform/sdl/mipmaps.h"

namespace engine::sdl {
namespace {

// RGBA rows bottom-up, as GL expects with v = 0 at the bottom of the image.
GLuint UploadRgba(const unsigned char* pixels, int width, int height, bool smooth) {
    const GLuint id = GenTexture();
    glBindTexture(GL_TEXTURE_2D, id);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
    if (smooth) {
        UploadMipmaps(pixels, width, height, GL_RGBA8);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    } else {
        // Without mipmaps the minifying filter must be set too: GL's default one reads mipmaps,
        // and the texture would be incomplete.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    }
    return id;
}

}  // namespace

TextureCache::TextureCache(std::string dataDir) : dataDir_(std::move(dataDir)) {}

std::string TextureCache::ResolvePath(const std::string& name) const {
    std::string relative = name;
    constexpr std::string_view prefix = "textures/";
    // The prefix is optional and the extension defaults to .png: "textures/ui/belt" becomes
    // "ui/belt", then "ui/belt.png". Anything after a last dot counts as an extension, so
    // "belt.v2" gets no ".png".
    if (relative.compare(0, prefix.size(), prefix) == 0) relative.erase(0, prefix.size());
    if (!std::filesystem::path(relative).has_extension()) relative += ".png";
    return (std::filesystem::path(dataDir_) / "textures" / relative).string();
}

const Texture& TextureCache::Store(const std::string& key, GLuint id, int width, int height) {
    // An unordered_map keeps its elements in place when it grows, so references handed out earlier
    // stay valid as more textures are added.
    Entry& entry = entries_[key];
    entry.texture = GlTexture(id);
    entry.info = {id, width, height};
    return entry.info;
}

const Texture& TextureCache::White() {
    // A key no texture name can take.
    constexpr const char* key = "\x01white";
    if (auto it = entries_.find(key); it != entries_.end()) return it->second.info;
    const unsigned char white[4] = {255, 255, 255, 255};
    return Store(key, UploadRgba(white, 1, 1, false), 1, 1);
}

const Texture& TextureCache::Missing(const std::string& name, const std::string& path, const char* reason) {
    // Stored under the name itself, so the warning is written once per path.
    Log::Warning("texture '" + name + "' (" + path + "): " + reason + "; drawing a checker instead");
    constexpr int size = 8;
    std::vector<unsigned char> pixels(size * size * 4);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            unsigned char* p = &pixels[(y * size + x) * 4];
            // Halving the coordinates makes squares of 2 by 2 texels: (0,0) sums to 0 and is
            // magenta, (2,0) sums to 1 and is black, (2,2) sums to 2 and is magenta again.
            const bool magenta = ((x / 2) + (y / 2)) % 2 == 0;
            p[0] = magenta ? 255 : 0;
            p[1] = 0;
            p[2] = magenta ? 255 : 0;
            p[3] = 255;
        }
    }
    return Store(name, UploadRgba(pixels.data(), size, size, false), size, size);
}

const Texture& TextureCache::Get(const std::string& name) {
    if (name.empty()) return White();
    if (auto it = entries_.find(name); it != entries_.end()) return it->second.info;

    const std::string path = ResolvePath(name);
    int width = 0, height = 0, channels = 0;
    // The last argument forces four channels whatever the file holds; the row size below and the
    // upload depend on it.
    unsigned char* pixels = stbi_load(path.c_str(), &width, &height, &channels, 4);
    if (!pixels) return Missing(name, path, stbi_failure_reason() ? stbi_failure_reason() : "unreadable");

    const size_t rowBytes = static_cast<size_t>(width) * 4;
    std::vector<unsigned char> row(rowBytes);
    // Swaps rows from the outside in, as the decoder gives the top row first. With a height of 5
    // it swaps 0 with 4 and 1 with 3, and the middle row stays.
    for (int y = 0; y < height / 2; ++y) {
        unsigned char* top = pixels + y * rowBytes;
        unsigned char* bottom = pixels + (height - 1 - y) * rowBytes;
        std::memcpy(row.data(), top, rowBytes);
        std::memcpy(top, bottom, rowBytes);
        std::memcpy(bottom, row.data(), rowBytes);
    }
    const GLuint id = UploadRgba(pixels, width, height, true);
    stbi_image_free(pixels);
    return Store(name, id, width, height);
}

}  // namespace engine::sdl
