#pragma once
// The SDL2 window with its OpenGL context: portrait by default, resizable, high-DPI aware, vsync.
// Multisampling is asked for and quietly dropped where the driver cannot give it (e.g. some
// software renderers), so the window opens anywhere a GL 3.3 core (or GLES 3.0) context exists.
#include <string>

#include <SDL.h>

#include "platform/math/vector2.h"

namespace engine::sdl {

struct WindowOptions {
    int width = 540;
    int height = 960;
    std::string title = "clockrun";
    bool vsync = true;
    bool hidden = false;
    int samples = 4;
};

class Window {
public:
    Window() = default;
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;
    ~Window() { Close(); }

    bool Open(const WindowOptions& options, std::string* error);
    void Close();
    bool IsOpen() const { return window_ != nullptr; }

    SDL_Window* handle() const { return window_; }
    SDL_GLContext context() const { return context_; }
    Vector2 DrawableSize() const;
    Vector2 WindowSize() const;
    // Dots per inch of the window's display; a display that reports none counts as 160 dpi.
    float Dpi();
    void Swap() { SDL_GL_SwapWindow(window_); }

private:
    SDL_Window* window_ = nullptr;
    SDL_GLContext context_ = nullptr;
    bool ownsVideo_ = false;
    bool dpiFallbackLogged_ = false;
};

}  // namespace engine::sdl
