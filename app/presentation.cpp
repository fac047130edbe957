/*
 * Forwards a run's window calls to a WindowModule that comes from a shared library loaded on
 * demand. LoadWindowModule looks up the library's entry point once per process, NewWindowModule
 * turns it into an owned object, and Presentation keeps the one it gets in Open. Before that, its
 * other calls do nothing or answer false or None. When CLOCKRUN_HAS_PRESENTER is off, stubs with
 * the same interface take over and give the reason as an error text.
 */
#include "app/presentation.h"

#if CLOCKRUN_HAS_PRESENTER
#include <dlfcn.h>

#include <filesystem>
#include <memory>

#include "app/window_module.h"
#endif

namespace app {

#if CLOCKRUN_HAS_PRESENTER

namespace {

namespace fs = std::filesystem;

// Beside the executable in a build tree; in lib/clockrun/ beside bin/ once installed.
std::vector<fs::path> ModulePlaces() {
    std::error_code ignored;
    const fs::path folder = fs::read_symlink("/proc/self/exe", ignored).parent_path();
    return {folder / CLOCKRUN_WINDOW_MODULE, folder / ".." / "lib" / "clockrun" / CLOCKRUN_WINDOW_MODULE};
}

// The window module, loaded the first time it is asked for and kept for the process: the engine's
// systems and the audio backend it installs run its code until the very end. Null, with the reason in
// `error`, when it cannot be loaded (not built or not installed, or a library it needs is missing).
CreateWindowModule LoadWindowModule(std::string* error) {
    static CreateWindowModule create = nullptr;
    static std::string failure;
    static bool tried = false;
    if (!tried) {
        // Set before the attempt, so a failure is remembered too: later calls get null and the
        // same text without searching the disk again.
        tried = true;
        std::string errors;
        for (const fs::path& place : ModulePlaces()) {
            std::error_code ignored;
            if (!fs::exists(place, ignored)) continue;
            // RTLD_NOW makes unresolved functions fail here, where the next place can still be
            // tried, and not at a first call in mid-run. RTLD_NODELETE keeps the code mapped for
            // the life of the process.
            void* module = dlopen(place.c_str(), RTLD_NOW | RTLD_LOCAL | RTLD_NODELETE);
            if (!module) {
                errors += std::string(errors.empty() ? "" : "; ") + dlerror();
                continue;
            }
            create = reinterpret_cast<CreateWindowModule>(dlsym(module, kWindowModuleEntry));
            if (create) break;
            errors += (errors.empty() ? "" : "; ") + place.string() + " has no " + kWindowModuleEntry;
        }
        if (!create)
            failure = "cannot load the window module " CLOCKRUN_WINDOW_MODULE " (" +
                      (errors.empty() ? "not beside the executable nor in ../lib/clockrun/" : errors) + ")";
    }
    // Runs on each call, so a caller that comes after the first failure still gets the reason. A
    // null `error` is allowed.
    if (!create && error) *error = failure;
    return create;
}

std::unique_ptr<WindowModule> NewWindowModule(std::string* error) {
    const CreateWindowModule create = LoadWindowModule(error);
    return std::unique_ptr<WindowModule>(create ? create() : nullptr);
}

}  // namespace

// Answers by really loading the module: a library that is there but cannot be loaded counts as no
// support.
bool HasWindowSupport() {
    return LoadWindowModule(nullptr) != nullptr;
}

struct Presentation::Impl {
    std::unique_ptr<WindowModule> window;  // once a window was asked for
};

bool Presentation::Open(const Options& options, bool hidden, std::string* error) {
    // A later Open reuses the module object. When none can be made, `error` already holds the
    // loader's reason and the && below stops before the call.
    if (!impl_->window) impl_->window = NewWindowModule(error);
    return impl_->window && impl_->window->Open(options, hidden, error);
}

bool Presentation::isOpen() const {
    return impl_->window && impl_->window->isOpen();
}

void Presentation::Install(engine::Engine& engine, const Options& options) {
    if (impl_->window) impl_->window->Install(engine, options);
}

bool Presentation::quitRequested() const {
    return impl_->window && impl_->window->quitRequested();
}

void Presentation::CaptureAtFrame(const std::string& path, int64_t frame) {
    if (impl_->window) impl_->window->CaptureAtFrame(path, frame);
}

Presentation::Capture Presentation::capture() const {
    return impl_->window ? impl_->window->capture() : Capture::None;
}

bool SavePng(const std::string& path, int width, int height, const std::vector<unsigned char>& rgba,
             std::string* error) {
    // A module object just for this call, separate from a Presentation's: writing a PNG needs the
    // library but no open window.
    const std::unique_ptr<WindowModule> window = NewWindowModule(error);
    return window && window->SavePng(path, width, height, rgba, error);
}

#else

bool HasWindowSupport() {
    return false;
}

bool SavePng(const std::string&, int, int, const std::vector<unsigned char>&, std::string* error) {
    if (error) *error = "this build leaves the presenter and its PNG writer out (CLOCKRUN_PRESENTER=OFF)";
    return false;
}

// Empty, but it must be a complete type for the constructor and destructor that both builds share
// below.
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
// Defined here and not in the header because unique_ptr needs the complete Impl to delete it.
Presentation::~Presentation() = default;

}  // namespace app
