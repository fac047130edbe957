#pragma once
// The SDL2 window with its OpenGL context: portrait by default, resizable, high-DPI aware, vsync.
// Multisampling is chosen from the renderer unless asked for (a software rasterizer pays for every
// sample on the CPU, so it gets none) and quietly dropped where the driver cannot give it, so the
// window opens anywhere a GL 3.3 core (or GLES 3.0) context exists.
#include <string>
#include <string_view>
#include <vector>

#include <SDL.h>

#include "platform/math/vector2.h"

namespace engine::sdl {

struct WindowOptions {
    int width = 540;
    int height = 960;
    std::string title = "clockrun";
    bool vsync = true;
    bool hidden = false;
    // Samples per pixel; kAutoSamples lets the renderer decide (4 on a GPU, none in software).
    int samples = kAutoSamples;
    static constexpr int kAutoSamples = -1;
};

// True for the GL_RENDERER names of rasterizers that run on the CPU (Mesa's llvmpipe, softpipe and
// swrast, SwiftShader, ...).
bool IsSoftwareRenderer(std::string_view renderer);

// The sample counts a window asks for in turn when the driver refuses a count: the one requested,
// each lower power of two down to 2, then none (a driver that has no 8x usually has 4x).
std::vector<int> SampleCountsToTry(int requested);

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
    // What the context turned out to be.
    bool softwareRenderer() const { return softwareRenderer_; }

private:
    bool CreateWindowAndContext(const WindowOptions& options, Uint32 flags, int samples);

    SDL_Window* window_ = nullptr;
    SDL_GLContext context_ = nullptr;
    bool ownsVideo_ = false;
    bool dpiFallbackLogged_ = false;
    bool softwareRenderer_ = false;
};

}  // namespace engine::sdl
