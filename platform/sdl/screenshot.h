#pragma once
// Reads the default framebuffer back and writes it as an opaque PNG, top row first; and the PNG
// writer itself, for pictures drawn in memory (the balance report's chart).
#include <string>
#include <vector>

#include "platform/sdl/gl.h"

namespace engine::sdl {

// `buffer` is the default framebuffer's GL_BACK (or, on desktop GL, GL_FRONT). Creates the file's
// parent folders.
// Writes `rgba` (width x height pixels, 4 bytes each, top row first) as a PNG; creates the file's
// parent folders.
bool WritePng(const std::string& path, int width, int height, const std::vector<unsigned char>& rgba,
              std::string* error);

bool SaveFramebufferPng(int width, int height, GLenum buffer, const std::string& path, std::string* error);

}  // namespace engine::sdl
