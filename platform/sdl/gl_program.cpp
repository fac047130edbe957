/*
 * Compiles two shader stages and links them into a program that the object owns. Build works on
 * local names and replaces id_ only after a successful link, so a failed rebuild leaves the
 * previous program usable. Building, moving onto a live program and destruction all call GL, so
 * the owning context must be current.
 */
#include "platform/sdl/gl_program.h"

#include <utility>
#include <vector>

namespace engine::sdl {
namespace {

std::string InfoLog(GLuint object, bool isProgram) {
    GLint length = 0;
    isProgram ? glGetProgramiv(object, GL_INFO_LOG_LENGTH, &length)
              : glGetShaderiv(object, GL_INFO_LOG_LENGTH, &length);
    // The reported length includes the terminator and may be 0; the buffer holds at least one zero
    // byte, so an empty log yields an empty string.
    std::vector<char> log(static_cast<size_t>(length > 1 ? length : 1), '\0');
    isProgram ? glGetProgramInfoLog(object, length, nullptr, log.data())
              : glGetShaderInfoLog(object, length, nullptr, log.data());
    return log.data();
}

GLuint Compile(GLenum stage, std::string_view body, std::string* error) {
    // GLSL requires #version to come first, so the prelude leads and bodies must not carry their
    // own. The copy also supplies the terminating zero that glShaderSource needs when no lengths
    // are given, which a string_view does not guarantee.
    const std::string source = std::string(kShaderPrelude) + std::string(body);
    const char* text = source.c_str();
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint ok = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok == GL_TRUE) return shader;
    if (error)
        *error =
            (stage == GL_VERTEX_SHADER ? "vertex shader: " : "fragment shader: ") + InfoLog(shader, false);
    glDeleteShader(shader);
    return 0;
}

}  // namespace

GlProgram::GlProgram(GlProgram&& other) noexcept : id_(std::exchange(other.id_, 0)) {}

GlProgram& GlProgram::operator=(GlProgram&& other) noexcept {
    // Without this check, a self-move would delete the program and then keep its dead name.
    if (this != &other) {
        if (id_) glDeleteProgram(id_);
        id_ = std::exchange(other.id_, 0);
    }
    return *this;
}

GlProgram::~GlProgram() {
    if (id_) glDeleteProgram(id_);
}

bool GlProgram::Build(std::string_view name, std::string_view vertexBody, std::string_view fragmentBody,
                      std::string* error) {
    std::string stageError;
    const GLuint vertex = Compile(GL_VERTEX_SHADER, vertexBody, &stageError);
    // Skipped when the vertex stage failed, so stageError still holds the first failure.
    const GLuint fragment = vertex ? Compile(GL_FRAGMENT_SHADER, fragmentBody, &stageError) : 0;
    GLuint program = 0;
    if (vertex && fragment) {
        program = glCreateProgram();
        glAttachShader(program, vertex);
        glAttachShader(program, fragment);
        glLinkProgram(program);
        GLint ok = GL_FALSE;
        glGetProgramiv(program, GL_LINK_STATUS, &ok);
        if (ok != GL_TRUE) {
            stageError = "link: " + InfoLog(program, true);
            glDeleteProgram(program);
            program = 0;
        }
    }
    // A linked program no longer needs its shader objects; GL frees them once the program they are
    // attached to goes too.
    if (vertex) glDeleteShader(vertex);
    if (fragment) glDeleteShader(fragment);
    if (!program) {
        if (error) *error = "shader program '" + std::string(name) + "': " + stageError;
        return false;
    }
    // Uniform locations belong to the program that was linked, so callers must query them again
    // after a successful rebuild.
    if (id_) glDeleteProgram(id_);
    id_ = program;
    return true;
}

}  // namespace engine::sdl
