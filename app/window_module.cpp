// Built into libclockrun_window.so only (see app/window_module.h), never into the game executable.
#include "app/window_module.h"

#include <memory>

#include "platform/data/data_root.h"
#include "platform/runtime/engine.h"
#include "platform/sdl/presenter.h"
#include "platform/sdl/presenter_system.h"
#include "platform/sdl/screenshot.h"

namespace app {
namespace {

// Holds the presenter only between Open and Install. After that the engine owns it inside a
// PresenterSystem, and the queries reach it through PresenterSystem::Current().
class SdlWindowModule final : public WindowModule {
public:
    bool Open(const Options& options, bool hidden, std::string* error) override {
        engine::sdl::PresenterConfig config;
        config.width = options.screenWidth;
        config.height = options.screenHeight;
        config.hidden = hidden;
        // A hidden window renders only the frames asked of it: waiting for vsync would only slow it.
        config.vsync = !hidden;
        config.dataDir = engine::DataRoot::Get();
        config.title = "clockrun";
        // Without --msaa the config keeps its own default sample count.
        if (options.msaa) config.samples = *options.msaa;
        auto presenter = std::make_unique<engine::sdl::Presenter>();
        if (!presenter->Open(config, error)) return false;
        // Kept only once it has opened, so a failed Open leaves the members as they were.
        presenter_ = std::move(presenter);
        hidden_ = hidden;
        return true;
    }

    // Install moves presenter_ away and leaves it null; installed_ keeps the answer true from then
    // on.
    bool isOpen() const override { return presenter_ || installed_; }

    void Install(engine::Engine& engine, const Options& options) override {
        // Does nothing before a successful Open, nor on a repeated call, since the first one gave
        // the presenter away.
        if (!presenter_) return;
        engine::sdl::PresenterSystemOptions system;
        system.screenshotFolder = options.saveDir;
        system.dpi = options.dpi;
        // Both switches follow from the hidden flag given to Open: a hidden window plays no audio
        // and draws just the frames to be captured.
        system.audio = !hidden_;
        system.drawOnlyCaptures = hidden_;
        engine.AddSystem(std::make_unique<engine::sdl::PresenterSystem>(std::move(presenter_), system));
        installed_ = true;
    }

    bool quitRequested() const override {
        // Null while no presenter system exists, which reads as no quit request.
        const auto* system = engine::sdl::PresenterSystem::Current();
        return system && system->quitRequested();
    }

    void CaptureAtFrame(const std::string& path, int64_t frame) override {
        // Call after Install: with no current system the request is dropped, not stored for later.
        if (auto* system = engine::sdl::PresenterSystem::Current()) system->CaptureAtFrame(path, frame);
    }

    Presentation::Capture capture() const override {
        using SystemCapture = engine::sdl::PresenterSystem::Capture;
        const auto* system = engine::sdl::PresenterSystem::Current();
        // Translates the presenter's enum into Presentation's own, so the game's side needs no
        // presenter header. A missing system gives None.
        switch (system ? system->capture() : SystemCapture::None) {
            case SystemCapture::Pending:
                return Presentation::Capture::Pending;
            case SystemCapture::Saved:
                return Presentation::Capture::Saved;
            case SystemCapture::Failed:
                return Presentation::Capture::Failed;
            default:
                return Presentation::Capture::None;
        }
    }

    bool SavePng(const std::string& path, int width, int height, const std::vector<unsigned char>& rgba,
                 std::string* error) override {
        // Uses no member, so it works on a module object that never opened a window.
        return engine::sdl::WritePng(path, width, height, rgba, error);
    }

private:
    std::unique_ptr<engine::sdl::Presenter> presenter_;  // until installed
    bool hidden_ = false;
    bool installed_ = false;
};

}  // namespace
}  // namespace app

// extern "C" keeps the name unmangled, so that dlsym finds it under the text in
// kWindowModuleEntry; the two must change together. Default visibility exports it even if the
// library is built with hidden symbols.
extern "C" __attribute__((visibility("default"))) app::WindowModule* clockrun_create_window_module() {
    return new app::SdlWindowModule();
}
