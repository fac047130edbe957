#pragma once
// The windowed presenter: opens the game's window, reports its input as PresenterEvents, draws each
// RenderFrame (3D scene, then the UI over it, then any developer windows) and saves screenshots.
// SDL, OpenGL and ImGui stay behind this header.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/render/render_frame.h"
#include "platform/sdl/presenter_events.h"

namespace engine::sdl {

struct PresenterConfig {
    int width = 540;
    int height = 960;
    bool vsync = true;
    bool hidden = false;
    // Holds textures/ and, optionally, fonts/.
    std::string dataDir;
    std::string title = "clockrun";
    // Multisampling of the window (0 or 1 turns it off) and the shadow map's size (0 turns shadows
    // off); by default both suit the renderer: 4 samples and 2048 on a GPU, none and 1024 on a
    // software rasterizer.
    int samples = kAuto;
    int shadowMapSize = kAuto;
    static constexpr int kAuto = -1;
};

class Presenter {
public:
    Presenter();
    ~Presenter();
    Presenter(const Presenter&) = delete;
    Presenter& operator=(const Presenter&) = delete;

    // False, with the reason in `error`, when no window or GL context can be had.
    bool Open(const PresenterConfig& config, std::string* error);
    void Close();
    bool IsOpen() const;

    // Everything that happened since the last call. Pointer events over a developer window and key
    // and text events while one is typing go to ImGui only; a pointer that went down in the game
    // keeps reporting to the game until it is released. F1 to F12 always reach the game.
    std::vector<PresenterEvent> PollEvents();

    // Draw followed by Present.
    void Render(const RenderFrame& frame);
    // Draws the frame into the back buffer; a screenshot taken before Present captures it.
    void Draw(const RenderFrame& frame);
    void Present();
    // Writes a frame as a PNG, creating parent folders. Between Draw and Present it saves the frame
    // just drawn and says whether that worked; at any other time (an F12 press handled before the
    // frame is drawn, say) it saves the next frame drawn, returns true and logs any failure then.
    bool SaveScreenshot(const std::string& path);

    FrameStats LastStats() const;
    Vector2 DrawableSize() const;
    float Dpi();

    // Called inside each frame's ImGui frame, after the UI is drawn: the place for developer windows.
    void SetDeveloperUi(std::function<void()> draw);
    bool ImGuiWantsPointer() const;
    bool ImGuiWantsKeyboard() const;
    // Starts or stops text input (on phones this shows or hides the on-screen keyboard).
    void SetTextInput(bool active);

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine::sdl
