#pragma once
// The window of a run as a module of its own, libclockrun_window.so: app/window_module.cpp and the
// presenter (platform/sdl/) with SDL, OpenGL and Dear ImGui. The game loads it the first time a run
// opens a window or writes a PNG, so a headless run never loads those libraries and the fifty-odd
// they bring. The module reaches the engine through the game executable's own symbols (it exports
// them); the game reaches the module only through this interface, from Presentation.
#include <cstdint>
#include <string>
#include <vector>

#include "app/command_line.h"
#include "app/presentation.h"

namespace engine {
class Engine;
}

namespace app {

class WindowModule {
public:
    virtual ~WindowModule() = default;
    // As Presentation's, which hands these on.
    virtual bool Open(const Options& options, bool hidden, std::string* error) = 0;
    virtual bool isOpen() const = 0;
    virtual void Install(engine::Engine& engine, const Options& options) = 0;
    virtual bool quitRequested() const = 0;
    virtual void CaptureAtFrame(const std::string& path, int64_t frame) = 0;
    virtual Presentation::Capture capture() const = 0;
    virtual bool SavePng(const std::string& path, int width, int height, const std::vector<unsigned char>& rgba,
                         std::string* error) = 0;
};

// The module's one entry point: a new WindowModule, owned by the caller.
inline constexpr const char* kWindowModuleEntry = "clockrun_create_window_module";
using CreateWindowModule = WindowModule* (*)();

}  // namespace app
