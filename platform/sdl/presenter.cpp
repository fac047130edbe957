/*
 * Runs the window's frame loop on SDL, OpenGL and ImGui. PollEvents shows each SDL event to ImGui,
 * translates it and passes on what ImGui does not claim. Draw renders the 3D scene straight into
 * the back buffer, while the UI and developer windows are recorded in ImGui's draw lists and drawn
 * over it at the end; Present then swaps. Everything lives in Impl, whose Start builds it in
 * dependency order and whose Stop takes it down, also after a Start that failed halfway.
 */
#include "platform/sdl/presenter.h"

#include <chrono>
#include <set>
#include <string>

#include <backends/imgui_impl_opengl3.h>
#include <backends/imgui_impl_sdl.h>
#include <imgui.h>

#include "platform/core/log.h"
#include "platform/sdl/event_translator.h"
#include "platform/sdl/font_set.h"
#include "platform/sdl/gl.h"
#include "platform/sdl/mipmaps.h"
#include "platform/sdl/scene_renderer.h"
#include "platform/sdl/screenshot.h"
#include "platform/sdl/texture_cache.h"
#include "platform/sdl/ui_painter.h"
#include "platform/sdl/window.h"

namespace engine::sdl {
namespace {

using Clock = std::chrono::steady_clock;

// The shadow map's side when left to the renderer: a software rasterizer draws the shadow pass on
// the CPU, where a quarter of the texels is a visible saving and a barely visible softening.
constexpr int kHardwareShadowMapSize = 2048;
constexpr int kSoftwareShadowMapSize = 1024;

double MillisecondsBetween(Clock::time_point from, Clock::time_point to) {
    return std::chrono::duration<double, std::milli>(to - from).count();
}

bool IsFunctionKey(Key key) {
    // Relies on F1 to F12 standing together and in order in the Key enum.
    return key >= Key::F1 && key <= Key::F12;
}

}  // namespace

struct Presenter::Impl {
    Window window;
    ImGuiContext* imgui = nullptr;
    bool imguiSdl = false;
    bool imguiGl = false;
    FontSet fonts;
    std::unique_ptr<TextureCache> textures;
    std::unique_ptr<SceneRenderer> scene;
    std::unique_ptr<UiPainter> painter;
    EventTranslator translator;
    std::function<void()> developerUi;
    std::set<int> gamePointers;  // pointers whose press the game saw and whose release it awaits
    FrameStats stats;
    Clock::time_point lastFrameStart{};
    Vector2 drawnSize;
    // True from the end of Draw until Present, the span in which the back buffer can be read for a
    // screenshot.
    bool drawnNotPresented = false;
    bool glErrorReported = false;
    std::vector<std::string> pendingScreenshots;

    // The ImGui backend puts the GL texture's name in TexID, so this is valid only once its device
    // objects exist.
    GLuint FontAtlas() const {
        return static_cast<GLuint>(reinterpret_cast<intptr_t>(ImGui::GetIO().Fonts->TexID));
    }
    void RefreshSizes() { translator.SetSizes(window.WindowSize(), window.DrawableSize()); }
    // Reads the back buffer, so it must run after a frame is drawn and before the swap.
    bool Capture(const std::string& path) {
        std::string error;
        if (!SaveFramebufferPng(static_cast<int>(drawnSize.x), static_cast<int>(drawnSize.y), GL_BACK, path,
                                &error)) {
            Log::Error("screenshot " + path + ": " + error);
            return false;
        }
        Log::Info("screenshot saved to " + path);
        return true;
    }
    bool Start(const PresenterConfig& config, std::string* error);
    void Stop();
};

// On failure it returns with whatever was already set up still in place; Open then calls Stop to
// release it.
bool Presenter::Impl::Start(const PresenterConfig& config, std::string* error) {
    WindowOptions options;
    options.width = config.width;
    options.height = config.height;
    options.title = config.title.empty() ? "clockrun" : config.title;
    options.vsync = config.vsync;
    options.hidden = config.hidden;
    options.samples = config.samples;
    if (!window.Open(options, error)) return false;
    RefreshSizes();

    IMGUI_CHECKVERSION();
    imgui = ImGui::CreateContext();
    ImGuiIO& io = ImGui::GetIO();
    io.IniFilename = nullptr;  // developer window layout is not worth a file in the working folder
    fonts.AddTo(*io.Fonts, config.dataDir);
    io.FontDefault = fonts.DeveloperFont();
    ImGui::StyleColorsDark();
    imguiSdl = ImGui_ImplSDL2_InitForOpenGL(window.handle(), window.context());
    // The GL backend starts only if the SDL one did. The two flags tell Stop which of them to shut
    // down.
    imguiGl = imguiSdl && ImGui_ImplOpenGL3_Init(kGlslVersion);
    // ImGui would otherwise create these objects at the first frame, but the atlas texture must
    // exist now for the mipmaps below.
    if (!imguiGl || !ImGui_ImplOpenGL3_CreateDeviceObjects()) {
        if (error) *error = "ImGui could not start its SDL2 and OpenGL3 backends";
        return false;
    }
    // Big glyphs are drawn scaled down for smaller text and far-away labels: give them mipmaps.
    glBindTexture(GL_TEXTURE_2D, FontAtlas());
    unsigned char* atlas = nullptr;
    int atlasWidth = 0, atlasHeight = 0;
    // The pixels belong to the atlas and are not freed here. Level 0 is already on the GPU, so
    // only the smaller levels are uploaded.
    io.Fonts->GetTexDataAsRGBA32(&atlas, &atlasWidth, &atlasHeight);
    UploadMipmaps(atlas, atlasWidth, atlasHeight, GL_RGBA);  // as the ImGui backend uploaded it
    // Set together with the full chain: a texture with a mipmap filter but missing levels is
    // incomplete and does not sample properly.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);

    textures = std::make_unique<TextureCache>(config.dataDir);
    scene = std::make_unique<SceneRenderer>(*textures, fonts);
    // A size of 0 or more is taken as given, so 0 still means no shadows; a negative one picks by
    // renderer.
    const int shadowMapSize = config.shadowMapSize >= 0   ? config.shadowMapSize
                              : window.softwareRenderer() ? kSoftwareShadowMapSize
                                                          : kHardwareShadowMapSize;
    // scene is already set here, so after a failure IsOpen would report true until Stop resets it.
    if (!scene->Init(shadowMapSize, error)) return false;
    painter = std::make_unique<UiPainter>(fonts, *textures);
    lastFrameStart = Clock::now();
    return true;
}

// Each step checks or tolerates what was never created, so this can run on a closed presenter, a
// half-started one, or twice in a row.
void Presenter::Impl::Stop() {
    // GL deletes act on the current context, so this window's context must be the current one.
    if (window.IsOpen()) SDL_GL_MakeCurrent(window.handle(), window.context());
    // GL objects go while the context still exists.
    painter.reset();
    scene.reset();
    // Goes after the painter and the scene, which were both constructed with a reference to it.
    textures.reset();
    // The backends keep their state in the ImGui context, so both shut down before it is
    // destroyed.
    if (imguiGl) ImGui_ImplOpenGL3_Shutdown();
    if (imguiSdl) ImGui_ImplSDL2_Shutdown();
    if (imgui) ImGui::DestroyContext(imgui);
    imgui = nullptr;
    imguiSdl = imguiGl = false;
    // The atlas these fonts were added to went with the ImGui context, so a reopened window starts
    // with a new set.
    fonts = FontSet();
    gamePointers.clear();
    stats = {};
    glErrorReported = false;
    for (const std::string& path : pendingScreenshots)
        Log::Warning("screenshot " + path + ": closed before the frame was drawn");
    pendingScreenshots.clear();
    window.Close();
}

Presenter::Presenter() : impl_(std::make_unique<Impl>()) {}
Presenter::~Presenter() {
    Close();
}

bool Presenter::Open(const PresenterConfig& config, std::string* error) {
    // Opening an open presenter replaces its window; the old one is closed even if the new one
    // then fails.
    Close();
    if (impl_->Start(config, error)) return true;
    impl_->Stop();
    return false;
}

void Presenter::Close() {
    impl_->Stop();
}
bool Presenter::IsOpen() const {
    // The scene is created late in Start and reset in Stop, so it serves as the open flag.
    return impl_->scene != nullptr;
}

std::vector<PresenterEvent> Presenter::PollEvents() {
    std::vector<PresenterEvent> events;
    if (!IsOpen()) return events;
    const ImGuiIO& io = ImGui::GetIO();
    std::vector<PresenterEvent> translated;
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        // ImGui sees every event, including those the game gets. Its WantCapture flags are worked
        // out in NewFrame, so the choices below rest on the last frame's windows.
        ImGui_ImplSDL2_ProcessEvent(&event);
        // Sizes are refreshed before the translation, so this event and those after it are
        // converted with the new ones.
        if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
            impl_->RefreshSizes();
        translated.clear();
        impl_->translator.Translate(event, translated);
        for (PresenterEvent& e : translated) {
            bool toGame = true;
            if (const auto* down = std::get_if<PointerDown>(&e)) {
                toGame = !io.WantCaptureMouse;
                // Remembers the press, so that a drag from the game onto a developer window keeps
                // reporting its moves and its release.
                if (toGame) impl_->gamePointers.insert(down->pointerId);
            } else if (const auto* move = std::get_if<PointerMove>(&e)) {
                toGame = !io.WantCaptureMouse || impl_->gamePointers.count(move->pointerId) > 0;
            } else if (const auto* up = std::get_if<PointerUp>(&e)) {
                // The erase must stand first: with the operands swapped, a release outside ImGui
                // would skip it and leave the id in the set, and later moves over a developer
                // window would reach the game.
                toGame = impl_->gamePointers.erase(up->pointerId) > 0 || !io.WantCaptureMouse;
            } else if (std::holds_alternative<MouseWheel>(e)) {
                toGame = !io.WantCaptureMouse;
            } else if (const auto* key = std::get_if<KeyDown>(&e)) {
                toGame = !io.WantCaptureKeyboard || IsFunctionKey(key->key);
            } else if (const auto* key = std::get_if<KeyUp>(&e)) {
                toGame = !io.WantCaptureKeyboard || IsFunctionKey(key->key);
            } else if (std::holds_alternative<TextInput>(e)) {
                toGame = !io.WantTextInput;
            }
            if (toGame) events.push_back(std::move(e));
        }
    }
    return events;
}

void Presenter::Render(const RenderFrame& frame) {
    Draw(frame);
    Present();
}

void Presenter::Draw(const RenderFrame& frame) {
    if (!IsOpen()) return;
    Impl& impl = *impl_;
    const Clock::time_point start = Clock::now();
    // Measured from one Draw's start to the next, so it covers everything done in between, the
    // swap and its wait included.
    impl.stats.frameMs = MillisecondsBetween(impl.lastFrameStart, start);
    impl.lastFrameStart = start;

    const Vector2 drawable = impl.window.DrawableSize();
    const Vector2 points = impl.window.WindowSize();
    ImGui_ImplOpenGL3_NewFrame();
    ImGui_ImplSDL2_NewFrame();
    // Opens the ImGui frame that the painter and developerUi record into; ImGui::Render closes it.
    ImGui::NewFrame();

    int drawCalls =
        impl.scene->Draw(frame, static_cast<int>(drawable.x), static_cast<int>(drawable.y), impl.FontAtlas());
    // Converts drawable pixels to the points ImGui works in: 540 points over 1080 pixels gives
    // 0.5. A drawable of zero width uses 1 rather than dividing by zero.
    const float pixelsToPoints = drawable.x > 0 ? points.x / drawable.x : 1.0f;
    // The background list is drawn beneath all ImGui windows, which keeps developer windows above
    // the game's UI.
    impl.painter->Paint(*ImGui::GetBackgroundDrawList(), frame.ui, pixelsToPoints);
    if (impl.developerUi) impl.developerUi();
    ImGui::Render();
    ImDrawData* drawData = ImGui::GetDrawData();
    for (int i = 0; i < drawData->CmdListsCount; ++i) {
        for (const ImDrawCmd& command : drawData->CmdLists[i]->CmdBuffer) {
            // Counts only commands that draw triangles; callbacks and empty commands are passed
            // over.
            if (!command.UserCallback && command.ElemCount > 0) ++drawCalls;
        }
    }
    ImGui_ImplOpenGL3_RenderDrawData(drawData);
    // One report is enough to send someone looking; a broken driver would otherwise flood the log.
    if (const GLenum glError = glGetError(); glError != GL_NO_ERROR && !impl.glErrorReported) {
        Log::Warning("presenter: OpenGL error " + std::to_string(glError) + " while drawing a frame");
        impl.glErrorReported = true;
    }

    // Kept for Capture, since the window may have another size by the time a screenshot is asked
    // for.
    impl.drawnSize = drawable;
    impl.drawnNotPresented = true;
    // The queued screenshots must be taken here, before a swap makes the back buffer undefined.
    // Their time counts towards renderMs below.
    for (const std::string& path : impl.pendingScreenshots) impl.Capture(path);
    impl.pendingScreenshots.clear();
    impl.stats.drawCalls = drawCalls;
    impl.stats.objectCount =
        static_cast<int>(frame.meshes.size() + frame.texts.size() + frame.particles.size() + frame.ui.size());
    impl.stats.renderMs = MillisecondsBetween(start, Clock::now());
}

void Presenter::Present() {
    if (!IsOpen()) return;
    const Clock::time_point start = Clock::now();
    impl_->window.Swap();
    impl_->stats.presentMs = MillisecondsBetween(start, Clock::now());
    impl_->drawnNotPresented = false;
}

bool Presenter::SaveScreenshot(const std::string& path) {
    if (!IsOpen()) return false;
    if (!impl_->drawnNotPresented) {
        // After a swap the back buffer's content is undefined and the front buffer cannot be read
        // back everywhere (not under Xvfb, not on GLES), so the next frame is captured instead.
        impl_->pendingScreenshots.push_back(path);
        return true;
    }
    return impl_->Capture(path);
}

FrameStats Presenter::LastStats() const {
    // Stop clears the stats, so after Close this returns default values.
    return impl_->stats;
}
Vector2 Presenter::DrawableSize() const {
    return impl_->window.DrawableSize();
}
float Presenter::Dpi() {
    return impl_->window.Dpi();
}
void Presenter::SetDeveloperUi(std::function<void()> draw) {
    // Stop leaves this callback alone, so it survives closing and reopening. An empty function
    // turns the developer windows off.
    impl_->developerUi = std::move(draw);
}
bool Presenter::ImGuiWantsPointer() const {
    // ImGui::GetIO needs a context, so without one the answer is false.
    return impl_->imgui && ImGui::GetIO().WantCaptureMouse;
}
bool Presenter::ImGuiWantsKeyboard() const {
    return impl_->imgui && ImGui::GetIO().WantCaptureKeyboard;
}

void Presenter::SetTextInput(bool active) {
    if (!IsOpen()) return;
    active ? SDL_StartTextInput() : SDL_StopTextInput();
}

}  // namespace engine::sdl
