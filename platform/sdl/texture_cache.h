#pragma once
// Textures loaded on first use from the data folder's textures/ and kept for the presenter's life.
// A texture that cannot be read shows as a magenta and black checker, with one warning per path.
#include <string>
#include <unordered_map>

#include "platform/sdl/gl.h"

namespace engine::sdl {

struct Texture {
    GLuint id = 0;
    int width = 0;
    int height = 0;
};

class TextureCache {
public:
    explicit TextureCache(std::string dataDir);

    // "belt", "belt.png" and "textures/belt.png" all name <dataDir>/textures/belt.png. An empty
    // name gives White().
    const Texture& Get(const std::string& name);
    const Texture& White();
    // The file a texture name resolves to.
    std::string ResolvePath(const std::string& name) const;

private:
    struct Entry {
        GlTexture texture;
        Texture info;
    };
    const Texture& Store(const std::string& key, GLuint id, int width, int height);
    const Texture& Missing(const std::string& name, const std::string& path, const char* reason);

    std::string dataDir_;
    std::unordered_map<std::string, Entry> entries_;
};

}  // namespace engine::sdl
