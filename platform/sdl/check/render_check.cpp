// clockrun_render_check: opens the presenter, renders the check frame for a number of frames and
// saves the last one as a PNG. With --bench it runs without vsync and reports frame times.
//   clockrun_render_check --out out.png --frames 30 [--size 540x960] [--bench] [--data DIR]
//                         [--samples N] [--shadow-map N] [--hidden] [--overlay]
// --overlay also draws an ImGui window through the developer UI hook.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include <imgui.h>

#include "platform/core/log.h"
#include "platform/sdl/check/check_scene.h"
#include "platform/sdl/presenter.h"
#include "source_paths.h"

namespace {

struct Options {
    std::string out = "render_check.png";
    int frames = 30;
    bool bench = false;
    bool overlay = false;
    engine::sdl::PresenterConfig presenter;
};

// Returns the exit code for bad arguments, so that Parse can print the message and leave in one
// statement.
int Usage(const char* message) {
    std::fprintf(
        stderr,
        "%s\nusage: clockrun_render_check [--out FILE] [--frames N] [--size WxH] [--bench] [--data DIR]\n"
        "                             [--samples N] [--shadow-map N] [--hidden] [--overlay]\n",
        message);
    return 2;
}

// Accepts a whole string holding a decimal number from 0 to 100000. Empty text fails because
// nothing was consumed, "12x" because of what is left over, and a number too big for long because
// strtol returns its limit, which is out of range. On failure out is left unchanged.
bool ParseInt(const char* text, int& out) {
    char* end = nullptr;
    const long value = std::strtol(text, &end, 10);
    if (end == text || *end != '\0' || value < 0 || value > 100000) return false;
    out = static_cast<int>(value);
    return true;
}

// Returns 0 when parsed, or the exit code to leave with.
int Parse(int argc, char** argv, Options& options) {
    // Set before the loop so that --data can replace it.
    options.presenter.dataDir = CLOCKRUN_SOURCE_DATA_DIR;
    options.presenter.title = "clockrun render check";
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // An option that needs a value but comes last matches no branch below and ends in the
        // "unknown or incomplete" message.
        const bool hasValue = i + 1 < argc;
        if (arg == "--bench") {
            options.bench = true;
        } else if (arg == "--overlay") {
            options.overlay = true;
        } else if (arg == "--hidden") {
            options.presenter.hidden = true;
        } else if (arg == "--out" && hasValue) {
            options.out = argv[++i];
        } else if (arg == "--data" && hasValue) {
            options.presenter.dataDir = argv[++i];
        } else if (arg == "--frames" && hasValue) {
            if (!ParseInt(argv[++i], options.frames) || options.frames < 1)
                return Usage("--frames needs a count >= 1");
        } else if (arg == "--samples" && hasValue) {
            if (!ParseInt(argv[++i], options.presenter.samples)) return Usage("--samples needs a count");
        } else if (arg == "--shadow-map" && hasValue) {
            if (!ParseInt(argv[++i], options.presenter.shadowMapSize))
                return Usage("--shadow-map needs a size");
        } else if (arg == "--size" && hasValue) {
            const std::string size = argv[++i];
            const size_t x = size.find('x');
            // "540x960" splits at index 3 into 540 and 960. Only the first x splits, so
            // "540x960x2" leaves "960x2", which ParseInt refuses.
            if (x == std::string::npos || !ParseInt(size.substr(0, x).c_str(), options.presenter.width) ||
                !ParseInt(size.substr(x + 1).c_str(), options.presenter.height) ||
                options.presenter.width < 16 || options.presenter.height < 16) {
                return Usage("--size needs WIDTHxHEIGHT, e.g. 540x960");
            }
        } else if (arg == "--help") {
            Usage("Renders the presenter's check frame and saves a screenshot.");
            // Help is not a failure, but Parse must still stop the program: 1 marks this case and
            // main turns it into exit code 0, while errors keep their 2.
            return 1;
        } else {
            return Usage(("unknown or incomplete argument: " + arg).c_str());
        }
    }
    // Applied after the loop, so the place of --bench among the arguments does not matter.
    if (options.bench) options.presenter.vsync = false;
    return 0;
}

// Sorts its own copy, leaving the caller's samples in frame order. The position is rounded down
// without interpolation: for 27 samples, 0.95 gives 24.7 and picks index 24, and 0.5 picks index
// 13, the middle one.
double Percentile(std::vector<double> values, double fraction) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    return values[static_cast<size_t>(fraction * static_cast<double>(values.size() - 1))];
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    if (const int code = Parse(argc, argv, options); code != 0) return code == 1 ? 0 : code;

    engine::sdl::Presenter presenter;
    std::string error;
    if (!presenter.Open(options.presenter, &error)) {
        std::fprintf(stderr, "clockrun_render_check: cannot open the presenter: %s\n", error.c_str());
        return 1;
    }
    std::vector<double> frameMs, renderMs;
    // The overlay callback reads this by reference. It is refreshed only after Present, so the
    // window shows the figures of the frame before.
    engine::FrameStats last;
    if (options.overlay) {
        presenter.SetDeveloperUi([&] {
            ImGui::SetNextWindowPos({10, 200}, ImGuiCond_Always);
            ImGui::Begin("frame", nullptr,
                         ImGuiWindowFlags_AlwaysAutoResize | ImGuiWindowFlags_NoSavedSettings);
            ImGui::Text("%.2f ms  %d draw calls  %d objects", last.frameMs, last.drawCalls, last.objectCount);
            ImGui::End();
        });
    }
    // Stays false unless the last planned frame is reached and its screenshot succeeds, so closing
    // the window early also ends in exit code 1.
    bool saved = false;
    for (int frame = 0; frame < options.frames; ++frame) {
        bool quit = false;
        // Goes through the whole batch of events instead of stopping at the first quit request.
        for (const auto& event : presenter.PollEvents())
            quit |= std::holds_alternative<engine::sdl::QuitRequested>(event);
        if (quit) break;
        // The drawable size is asked for again each frame, so the scene is built for the current
        // size of the window.
        presenter.Draw(engine::sdl::BuildCheckFrame(frame, presenter.DrawableSize()));
        // Taken after the last frame is drawn and before it is presented.
        if (frame == options.frames - 1) saved = presenter.SaveScreenshot(options.out);
        presenter.Present();
        last = presenter.LastStats();
        // The first frames pay for shader compiles and texture uploads.
        if (frame >= 3) {
            frameMs.push_back(last.frameMs);
            renderMs.push_back(last.renderMs);
        }
    }
    const engine::Vector2 size = presenter.DrawableSize();
    std::printf("rendered %d frames at %dx%d (%.0f dpi): %d draw calls, %d objects\n", options.frames,
                static_cast<int>(size.x), static_cast<int>(size.y), presenter.Dpi(), last.drawCalls,
                last.objectCount);
    // A run of three frames or fewer has no samples; skipping the report then also avoids dividing
    // by zero in the mean.
    if (options.bench && !frameMs.empty()) {
        double sum = 0;
        for (const double ms : frameMs) sum += ms;
        // The frame rate printed below comes from this mean, not from averaging per-frame rates: a
        // mean of 4 ms is reported as 250 fps.
        const double mean = sum / static_cast<double>(frameMs.size());
        std::printf(
            "frame time over %zu frames: mean %.2f ms (%.0f fps), median %.2f ms, p95 %.2f ms; "
            "CPU submit median %.2f ms\n",
            frameMs.size(), mean, 1000.0 / mean, Percentile(frameMs, 0.5), Percentile(frameMs, 0.95),
            Percentile(renderMs, 0.5));
    }
    presenter.Close();
    // Checked after the statistics are printed, so a bench run still reports its times when the
    // file could not be written.
    if (!saved) {
        std::fprintf(stderr, "clockrun_render_check: the screenshot was not saved to %s\n",
                     options.out.c_str());
        return 1;
    }
    return 0;
}
