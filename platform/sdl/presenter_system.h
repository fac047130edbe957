#pragma once
// Puts the windowed presenter into the engine's frame. At the input step it pumps the window's
// events into the engine's input, and it pumps again right after each frame is shown: the injector
// queues for the next frame, so what the player did while looking at a frame reaches the very next
// input step. At the presentation step it builds the frame from the scenes and the UI and draws it.
// It also answers for the window's side of a run: closing, resizing (the Screen follows the
// drawable size) and focus (audio pauses). The tool keys (F12 screenshots and, in development
// builds only, the F3 frame-time overlay and the F1 inspector) answer the engine's key input, so a
// scripted press works as a real one does.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "platform/render/render_frame.h"
#include "platform/runtime/engine_system.h"
#include "platform/sdl/frame_time_overlay.h"
#include "platform/sdl/inspector.h"
#include "platform/sdl/presenter.h"
#include "platform/sdl/window_input.h"

namespace engine::sdl {

struct PresenterSystemOptions {
    // Where F12 saves its screenshots; empty saves them in the current folder.
    std::string screenshotFolder;
    // Replaces the density the display reports (--dpi).
    std::optional<float> dpi;
    // Opens the sound device and makes it the audio backend for as long as the system lives.
    bool audio = true;
    // Draws only the frame a capture asks for (a hidden window that exists for a screenshot): the
    // frames before it cost nothing, so a headless capture late in a run is quick.
    bool drawOnlyCaptures = false;
};

class SdlAudioSubsystem;

class PresenterSystem final : public EngineSystem {
public:
    SystemOrder order() const override { return SystemOrder::Presentation; }
    enum class Capture { None, Pending, Saved, Failed };

    // Takes a presenter that is already open.
    explicit PresenterSystem(std::unique_ptr<Presenter> presenter, PresenterSystemOptions options = {});
    ~PresenterSystem() override;
    PresenterSystem(const PresenterSystem&) = delete;
    PresenterSystem& operator=(const PresenterSystem&) = delete;

    // The current engine's presenter system, or null.
    static PresenterSystem* Current();

    void Input() override;
    void Present() override;
    void EndOfFrame() override;

    // The window was closed (or the system asked the app to quit).
    bool quitRequested() const { return quit_; }
    // Saves the frame drawn when Time::frameCount() reaches `frame` to `path`.
    void CaptureAtFrame(std::string path, int64_t frame);
    Capture capture() const { return capture_; }

    Presenter& presenter() { return *presenter_; }
    // The frame drawn last, as built from the scenes.
    const RenderFrame& lastFrame() const { return frame_; }
    const FrameTimeOverlay& overlay() const { return overlay_; }
    Inspector& inspector() { return inspector_; }
    bool overlayVisible() const { return overlayVisible_; }
    bool inspectorVisible() const { return inspectorVisible_; }

    // What a window event batch asks for beyond input; the pump calls it, tests may too.
    void Handle(const WindowSignals& signals);

private:
    void Pump();
    void ReactToToolKeys();
    void ApplyScreen(Vector2 drawable);
    void SyncTextInput();
    void SaveScreenshotNow();
    void DrawDeveloperUi();

    // SDL's audio after no device opened, let go after the window has closed (members go in
    // reverse order; see SdlAudioSubsystem).
    std::shared_ptr<SdlAudioSubsystem> keptAudio_;
    std::unique_ptr<Presenter> presenter_;
    PresenterSystemOptions options_;
    RenderFrame frame_;
    FrameTimeOverlay overlay_;
    Inspector inspector_;
    float drawableHeight_ = 0;
    bool quit_ = false;
    bool ownsAudio_ = false;

    bool textInput_ = false;
    bool overlayVisible_ = false;
    bool inspectorVisible_ = false;
    std::string capturePath_;
    int64_t captureFrame_ = 0;
    Capture capture_ = Capture::None;
};

}  // namespace engine::sdl
