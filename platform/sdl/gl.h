#pragma once
// The OpenGL API the presenter draws with: desktop GL 3.3 core, or GLES 3.0 when built with
// CLOCKRUN_GLES. Code sticks to what both share; shaders get their #version line from here.
#if defined(CLOCKRUN_GLES)
#include <GLES3/gl3.h>
#else
#define GL_GLEXT_PROTOTYPES 1
#include <GL/glcorearb.h>
#endif

namespace engine::sdl {

#if defined(CLOCKRUN_GLES)
inline constexpr const char* kGlslVersion = "#version 300 es";
inline constexpr const char* kShaderPrelude =
    "#version 300 es\nprecision highp float;\nprecision highp sampler2DShadow;\n";
#else
inline constexpr const char* kGlslVersion = "#version 330 core";
inline constexpr const char* kShaderPrelude = "#version 330 core\n";
#endif

// Owns one GL object name and deletes it with the matching glDelete* call.
template <void (*Delete)(GLsizei, const GLuint*)>
class GlName {
public:
    GlName() = default;
    explicit GlName(GLuint id) : id_(id) {}
    GlName(GlName&& other) noexcept : id_(other.id_) { other.id_ = 0; }
    GlName& operator=(GlName&& other) noexcept {
        if (this != &other) {
            Reset();
            id_ = other.id_;
            other.id_ = 0;
        }
        return *this;
    }
    GlName(const GlName&) = delete;
    GlName& operator=(const GlName&) = delete;
    ~GlName() { Reset(); }

    GLuint id() const { return id_; }
    explicit operator bool() const { return id_ != 0; }
    void Reset() {
        if (id_ != 0) Delete(1, &id_);
        id_ = 0;
    }

private:
    GLuint id_ = 0;
};

using GlBuffer = GlName<glDeleteBuffers>;
using GlVertexArray = GlName<glDeleteVertexArrays>;
using GlTexture = GlName<glDeleteTextures>;
using GlFramebuffer = GlName<glDeleteFramebuffers>;

inline GLuint GenBuffer() {
    GLuint id = 0;
    glGenBuffers(1, &id);
    return id;
}
inline GLuint GenVertexArray() {
    GLuint id = 0;
    glGenVertexArrays(1, &id);
    return id;
}
inline GLuint GenTexture() {
    GLuint id = 0;
    glGenTextures(1, &id);
    return id;
}
inline GLuint GenFramebuffer() {
    GLuint id = 0;
    glGenFramebuffers(1, &id);
    return id;
}

}  // namespace engine::sdl
