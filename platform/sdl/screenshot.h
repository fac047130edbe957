#pragma once
// Reads the default framebuffer back and writes it as an opaque PNG, top row first.
#include <string>

#include "platform/sdl/gl.h"

namespace engine::sdl {

// `buffer` is the default framebuffer's GL_BACK (or, on desktop GL, GL_FRONT). Creates the file's
// parent folders.
bool SaveFramebufferPng(int width, int height, GLenum buffer, const std::string& path, std::string* error);

}  // namespace engine::sdl
