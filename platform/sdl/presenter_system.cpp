#include "platform/sdl/presenter_system.h"

#include <chrono>
#include <ctime>
#include <filesystem>

#include "platform/audio/audio_backend.h"
#include "platform/core/app_facts.h"
#include "platform/core/log.h"
#include "platform/core/time.h"
#include "platform/frame/render_frame_builder.h"
#include "platform/input/input.h"
#include "platform/input/screen.h"
#include "platform/runtime/engine.h"
#include "platform/scene/game_object.h"
#include "platform/sdl/sdl_audio.h"
#include "platform/ui/event_system.h"
#include "platform/ui/input_field.h"
#include "platform/ui/ui_commands.h"

namespace engine::sdl {
namespace {

// clockrun-20250131-142502-317.png: sortable, and two presses in one second do not collide.
std::string ScreenshotName() {
    using namespace std::chrono;
    // One clock reading supplies both the seconds and the milliseconds, so the two parts of the
    // name belong to the same instant.
    const auto now = system_clock::now();
    const std::time_t seconds = system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&seconds, &local);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
    const auto millis = duration_cast<milliseconds>(now.time_since_epoch()).count() % 1000;
    char name[64];
    // Padding to three digits keeps names in time order: 7 ms becomes 007 and sorts before 317.
    std::snprintf(name, sizeof name, "clockrun-%s-%03d.png", stamp, static_cast<int>(millis));
    return name;
}

SdlAudioBackend* Device() {
    return dynamic_cast<SdlAudioBackend*>(&Audio::Backend());
}

}  // namespace

PresenterSystem::PresenterSystem(std::unique_ptr<Presenter> presenter, PresenterSystemOptions options)
    : presenter_(std::move(presenter)), options_(std::move(options)) {
    ApplyScreen(presenter_->DrawableSize());
    presenter_->SetDeveloperUi([this] { DrawDeveloperUi(); });
    // SDL starts with text input on; it stays off until an input field (or a tool window) wants it.
    presenter_->SetTextInput(false);
    if (options_.audio) {
        std::string error;
        std::shared_ptr<SdlAudioSubsystem> audio = SdlAudioSubsystem::Start(&error);
        if (auto device = audio ? SdlAudioBackend::Open(audio, &error) : nullptr) {
            Audio::SetBackend(std::move(device));
            ownsAudio_ = true;
        } else {
            Log::Warning("audio: no sound device (" + error + "); the game plays silently");
            // Shutting SDL's audio down waits for its ALSA device watcher, up to a tenth of a
            // second: not before the first frame, but once the window has closed.
            keptAudio_ = std::move(audio);
        }
    }
}

PresenterSystem::~PresenterSystem() {
    if (ownsAudio_ && Device()) Audio::SetBackend(nullptr);
    presenter_->SetDeveloperUi(nullptr);
}

PresenterSystem* PresenterSystem::Current() {
    Engine* engine = Engine::TryGet();
    return engine ? engine->GetSystem<PresenterSystem>() : nullptr;
}

void PresenterSystem::Input() {
    // The input system has applied this frame's keys by now, whether the window or a script
    // pressed them; a key reads as down for one frame per press, so each press toggles once.
    ReactToToolKeys();
    Pump();
    SyncTextInput();
}

void PresenterSystem::ReactToToolKeys() {
    if (Input::GetKeyDown(KeyCode::F12)) SaveScreenshotNow();
    if (!AppFacts::isDevelopmentBuild()) return;
    if (Input::GetKeyDown(KeyCode::F3)) overlayVisible_ = !overlayVisible_;
    if (Input::GetKeyDown(KeyCode::F1)) inspectorVisible_ = !inspectorVisible_;
}

void PresenterSystem::EndOfFrame() {
    // Picks up what arrived during the frame; text input is not adjusted until the next Input.
    Pump();
}

void PresenterSystem::Pump() {
    Handle(InjectWindowEvents(presenter_->PollEvents(), drawableHeight_));
}

void PresenterSystem::Handle(const WindowSignals& signals) {
    if (signals.quit) quit_ = true;
    if (signals.resized) ApplyScreen(*signals.resized);
    if (signals.focused) {
        // The game goes on as the engine's time says; only the sound stops while the window is away.
        if (SdlAudioBackend* device = Device()) *signals.focused ? device->Resume() : device->Pause();
    }
}

void PresenterSystem::ApplyScreen(Vector2 drawable) {
    if (drawable.x < 1 || drawable.y < 1) return;  // minimised: keep the last real size
    drawableHeight_ = drawable.y;
    Screen::Set(static_cast<int>(drawable.x), static_cast<int>(drawable.y),
                options_.dpi ? *options_.dpi : presenter_->Dpi());
}

void PresenterSystem::SyncTextInput() {
    // The inspector has fields to type in, so it needs text input even when no game field is
    // focused.
    bool wanted = inspectorVisible_ && AppFacts::isDevelopmentBuild();
    if (EventSystem* events = EventSystem::current())
        if (GameObject* selected = events->currentSelectedGameObject())
            if (const InputField* field = selected->GetComponent<InputField>()) wanted |= field->isFocused();
    // `textInput_` holds the state last requested, so SDL hears only of changes.
    if (wanted == textInput_) return;
    presenter_->SetTextInput(wanted);
    textInput_ = wanted;
}

void PresenterSystem::SaveScreenshotNow() {
    const std::filesystem::path folder = options_.screenshotFolder.empty()
                                             ? std::filesystem::path(".")
                                             : std::filesystem::path(options_.screenshotFolder);
    // Before the frame is drawn, so the presenter saves the next frame it draws.
    presenter_->SaveScreenshot((folder / ScreenshotName()).string());
}

// Only notes the request, and a second call replaces it; the saving happens in Present.
void PresenterSystem::CaptureAtFrame(std::string path, int64_t frame) {
    capturePath_ = std::move(path);
    captureFrame_ = frame;
    capture_ = Capture::Pending;
}

void PresenterSystem::Present() {
    if (options_.drawOnlyCaptures && !(capture_ == Capture::Pending && Time::frameCount() >= captureFrame_))
        return;
    RenderFrameBuilder::Build(frame_);
    frame_.ui.clear();
    BuildUiCommands(frame_.ui);
    presenter_->Draw(frame_);
    if (capture_ == Capture::Pending && Time::frameCount() >= captureFrame_)
        capture_ = presenter_->SaveScreenshot(capturePath_) ? Capture::Saved : Capture::Failed;
    presenter_->Present();
    overlay_.Record(presenter_->LastStats());
}

void PresenterSystem::DrawDeveloperUi() {
    if (!AppFacts::isDevelopmentBuild()) return;
    if (overlayVisible_) overlay_.Draw(Engine::Get().ObjectCount());
    if (inspectorVisible_) inspector_.Draw();
}

}  // namespace engine::sdl
