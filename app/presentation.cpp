#include "app/presentation.h"

#include "platform/data/data_root.h"
#include "platform/runtime/engine.h"

#if CLOCKRUN_HAS_PRESENTER
#include "platform/sdl/presenter.h"
#include "platform/sdl/presenter_system.h"
#include "platform/sdl/screenshot.h"
#endif

namespace app {

#if CLOCKRUN_HAS_PRESENTER

bool HasWindowSupport() {
    return true;
}

struct Presentation::Impl {
    std::unique_ptr<engine::sdl::Presenter> presenter;  // until installed
    bool hidden = false;
    bool installed = false;

    static engine::sdl::PresenterSystem* System() { return engine::sdl::PresenterSystem::Current(); }
};

bool Presentation::Open(const Options& options, bool hidden, std::string* error) {
    engine::sdl::PresenterConfig config;
    config.width = options.screenWidth;
    config.height = options.screenHeight;
    config.hidden = hidden;
    // A hidden window renders only the frames asked of it: waiting for vsync would only slow it.
    config.vsync = !hidden;
    config.dataDir = engine::DataRoot::Get();
    config.title = "clockrun";
    if (options.msaa) config.samples = *options.msaa;
    auto presenter = std::make_unique<engine::sdl::Presenter>();
    if (!presenter->Open(config, error)) return false;
    impl_->presenter = std::move(presenter);
    impl_->hidden = hidden;
    return true;
}

bool Presentation::isOpen() const {
    return impl_->presenter || impl_->installed;
}

void Presentation::Install(engine::Engine& engine, const Options& options) {
    if (!impl_->presenter) return;
    engine::sdl::PresenterSystemOptions system;
    system.screenshotFolder = options.saveDir;
    system.dpi = options.dpi;
    system.audio = !impl_->hidden;
    system.drawOnlyCaptures = impl_->hidden;
    engine.AddSystem(std::make_unique<engine::sdl::PresenterSystem>(std::move(impl_->presenter), system));
    impl_->installed = true;
}

bool Presentation::quitRequested() const {
    const auto* system = Impl::System();
    return system && system->quitRequested();
}

void Presentation::CaptureAtFrame(const std::string& path, int64_t frame) {
    if (auto* system = Impl::System()) system->CaptureAtFrame(path, frame);
}

Presentation::Capture Presentation::capture() const {
    using SystemCapture = engine::sdl::PresenterSystem::Capture;
    const auto* system = Impl::System();
    switch (system ? system->capture() : SystemCapture::None) {
        case SystemCapture::Pending:
            return Capture::Pending;
        case SystemCapture::Saved:
            return Capture::Saved;
        case SystemCapture::Failed:
            return Capture::Failed;
        default:
            return Capture::None;
    }
}

bool SavePng(const std::string& path, int width, int height, const std::vector<unsigned char>& rgba,
             std::string* error) {
    return engine::sdl::WritePng(path, width, height, rgba, error);
}

#else

bool HasWindowSupport() {
    return false;
}

bool SavePng(const std::string&, int, int, const std::vector<unsigned char>&, std::string* error) {
    if (error) *error = "this build leaves the presenter and its PNG writer out (CLOCKRUN_PRESENTER=OFF)";
    return false;
}

struct Presentation::Impl {};

bool Presentation::Open(const Options&, bool, std::string* error) {
    if (error) *error = "this build leaves the windowed presenter out (CLOCKRUN_PRESENTER=OFF)";
    return false;
}
bool Presentation::isOpen() const {
    return false;
}
void Presentation::Install(engine::Engine&, const Options&) {}
bool Presentation::quitRequested() const {
    return false;
}
void Presentation::CaptureAtFrame(const std::string&, int64_t) {}
Presentation::Capture Presentation::capture() const {
    return Capture::None;
}

#endif

Presentation::Presentation() : impl_(std::make_unique<Impl>()) {}
Presentation::~Presentation() = default;

}  // namespace app
