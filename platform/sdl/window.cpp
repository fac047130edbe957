#include "platform/sdl/window.h"

#include <string>

#include "platform/core/log.h"
#include "platform/sdl/gl.h"

#if defined(__SANITIZE_ADDRESS__)
#include <dlfcn.h>
#include <link.h>
#endif

namespace engine::sdl {
namespace {

// LeakSanitizer reports when the process exits, after the GL driver and its helpers have been
// unloaded: their allocations would come from unknown modules that no suppression can name. Under
// the sanitizers every library loaded so far stays resident, so tests/sanitizers/lsan.supp can.
void KeepLibrariesForLeakReports() {
#if defined(__SANITIZE_ADDRESS__)
    dl_iterate_phdr(
        [](dl_phdr_info* info, size_t, void*) {
            if (info->dlpi_name && *info->dlpi_name)
                dlopen(info->dlpi_name, RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
            return 0;
        },
        nullptr);
#endif
}

constexpr float kFallbackDpi = 160.0f;

// SDL falls back to these where there is no display: they render, but nobody sees the window.
bool IsInvisibleDriver(const char* driver) {
    return driver && (SDL_strcmp(driver, "offscreen") == 0 || SDL_strcmp(driver, "dummy") == 0);
}

// SDL tries Wayland first, and libwayland prints a complaint of its own when it has no runtime
// folder to find a compositor in. Where none can be reached the driver is left out of the ones SDL
// tries, so the console says only what the game says. A driver named in SDL_VIDEODRIVER still wins.
void SkipUnreachableWayland() {
    const char* socket = SDL_getenv("WAYLAND_DISPLAY");
    const char* runtime = SDL_getenv("XDG_RUNTIME_DIR");
    if ((socket && socket[0] == '/') || (runtime && runtime[0] == '/')) return;
    std::string drivers;
    for (int i = 0; i < SDL_GetNumVideoDrivers(); ++i) {
        const char* name = SDL_GetVideoDriver(i);
        if (SDL_strcmp(name, "wayland") == 0) continue;
        drivers += (drivers.empty() ? "" : ",") + std::string(name);
    }
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, drivers.c_str(), SDL_HINT_DEFAULT);
}

// Attributes are read when the window and its context are created, so this has to run before
// SDL_CreateWindow and again before each retry. A sample count of 1 or less asks for no
// multisample buffer at all.
void RequestContext(int samples) {
#if defined(CLOCKRUN_GLES)
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
#else
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_FLAGS, SDL_GL_CONTEXT_FORWARD_COMPATIBLE_FLAG);
#endif
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, samples > 1 ? 1 : 0);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, samples > 1 ? samples : 0);
}

constexpr int kHardwareSamples = 4;

const char* GlString(GLenum name) {
    const GLubyte* text = glGetString(name);
    return text ? reinterpret_cast<const char*>(text) : "";
}

}  // namespace

bool IsSoftwareRenderer(std::string_view renderer) {
    for (std::string_view name :
         {"llvmpipe", "softpipe", "swrast", "SwiftShader", "Software Rasterizer", "Microsoft Basic Render"})
        if (renderer.find(name) != std::string_view::npos) return true;
    return false;
}

std::vector<int> SampleCountsToTry(int requested) {
    std::vector<int> counts;
    if (requested > 1) counts.push_back(requested);
    int lower = 2;
    while (lower * 2 < requested) lower *= 2;
    for (; lower >= 2 && lower < requested; lower /= 2) counts.push_back(lower);
    counts.push_back(0);
    return counts;
}

bool Window::Open(const WindowOptions& options, std::string* error) {
    Close();
    const auto fail = [&](const std::string& what) {
        if (error) *error = what + ": " + SDL_GetError();
        Close();
        return false;
    };
    // Touches arrive as fingers; the mouse must not pretend to be one.
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    if (!SDL_WasInit(SDL_INIT_VIDEO)) {
        SkipUnreachableWayland();
        if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) return fail("SDL video");
        ownsVideo_ = true;
    }
    // A window meant to be seen needs a display; hidden ones (screenshots) render offscreen too.
    // Asking for such a driver by name (SDL_VIDEODRIVER) is taken as meant.
    if (!options.hidden && IsInvisibleDriver(SDL_GetCurrentVideoDriver()) && !SDL_getenv("SDL_VIDEODRIVER")) {
        if (error)
            *error = std::string("no display (SDL found only its '") + SDL_GetCurrentVideoDriver() +
                     "' video driver)";
        Close();
        return false;
    }
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    flags |= options.hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN;
    // Left to the renderer, the first context has no multisampling: on a GPU the window is made
    // again with it, in software it stays (a second window would only cost start-up time).
    const bool automatic = options.samples < 0;
    if (!CreateWindowAndContext(options, flags, automatic ? 0 : options.samples))
        return fail(window_ ? "OpenGL context" : "window");
    softwareRenderer_ = IsSoftwareRenderer(GlString(GL_RENDERER));
    if (automatic && !softwareRenderer_) {
        SDL_GL_DeleteContext(context_);
        SDL_DestroyWindow(window_);
        context_ = nullptr;
        window_ = nullptr;
        if (!CreateWindowAndContext(options, flags, kHardwareSamples))
            return fail(window_ ? "OpenGL context" : "window");
    }
    SDL_GL_MakeCurrent(window_, context_);
    SDL_GL_SetSwapInterval(options.vsync ? 1 : 0);
    GLint samples = 0;
    glGetIntegerv(GL_SAMPLES, &samples);
    Log::Info(std::string("presenter: ") + GlString(GL_RENDERER) + ", " + GlString(GL_VERSION) + ", " +
              std::to_string(samples) + "x multisampling");
    return true;
}

bool Window::CreateWindowAndContext(const WindowOptions& options, Uint32 flags, int samples) {
    for (const int tried : SampleCountsToTry(samples)) {
        RequestContext(tried);
        window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                   options.width, options.height, flags);
        if (window_) context_ = SDL_GL_CreateContext(window_);
        if (context_ || tried == 0) break;
        if (window_) SDL_DestroyWindow(window_);
        window_ = nullptr;
    }
    return window_ && context_;
}

void Window::Close() {
    KeepLibrariesForLeakReports();
    if (context_) SDL_GL_DeleteContext(context_);
    if (window_) SDL_DestroyWindow(window_);
    context_ = nullptr;
    window_ = nullptr;
    if (ownsVideo_) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    ownsVideo_ = false;
}

// Size in pixels, (0, 0) without a window. On a 2x display a 540-point-wide window can be 1080
// pixels wide here while WindowSize() still says 540.
Vector2 Window::DrawableSize() const {
    int width = 0, height = 0;
    if (window_) SDL_GL_GetDrawableSize(window_, &width, &height);
    return {static_cast<float>(width), static_cast<float>(height)};
}

Vector2 Window::WindowSize() const {
    int width = 0, height = 0;
    if (window_) SDL_GetWindowSize(window_, &width, &height);
    return {static_cast<float>(width), static_cast<float>(height)};
}

float Window::Dpi() {
    float dpi = 0;
    // SDL returns a negative index when it cannot tell the display; the first display stands in
    // for it.
    const int display = window_ ? SDL_GetWindowDisplayIndex(window_) : 0;
    if (SDL_GetDisplayDPI(display < 0 ? 0 : display, &dpi, nullptr, nullptr) == 0 && dpi > 0) return dpi;
    if (!dpiFallbackLogged_) {
        Log::Info("presenter: the display reports no dots per inch; using 160");
        dpiFallbackLogged_ = true;
    }
    return kFallbackDpi;
}

}  // namespace engine::sdl
