#pragma once
// A linked GLSL program built from vertex and fragment bodies written to the GLES 3.0 subset; the
// #version line and default precisions are prepended for the API in use.
#include <string>
#include <string_view>

#include "platform/sdl/gl.h"

namespace engine::sdl {

class GlProgram {
public:
    GlProgram() = default;
    GlProgram(GlProgram&& other) noexcept;
    GlProgram& operator=(GlProgram&& other) noexcept;
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;
    ~GlProgram();

    // On failure returns false with the compiler's or linker's log in `error`.
    bool Build(std::string_view name, std::string_view vertexBody, std::string_view fragmentBody,
               std::string* error);
    void Use() const { glUseProgram(id_); }
    GLint Uniform(const char* name) const { return glGetUniformLocation(id_, name); }
    GLuint id() const { return id_; }

private:
    GLuint id_ = 0;
};

}  // namespace engine::sdl
