#pragma once
// The window of a run, when it has one: opens the presenter (or says why it cannot), installs it
// into the engine and answers the run loop's questions (was the window closed, was the requested
// screenshot saved). A build without the presenter gets a stand-in that never opens.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/command_line.h"

namespace engine {
class Engine;
}

namespace app {

// Whether this build has the windowed presenter.
bool HasWindowSupport();
// Writes a picture drawn in memory (RGBA, top row first) as a PNG with the presenter's writer;
// false with the reason when it cannot (a build without the presenter has no writer).
bool SavePng(const std::string& path, int width, int height, const std::vector<unsigned char>& rgba,
             std::string* error);

class Presentation {
public:
    enum class Capture { None, Pending, Saved, Failed };

    Presentation();
    ~Presentation();
    Presentation(const Presentation&) = delete;
    Presentation& operator=(const Presentation&) = delete;

    // Opens the window (hidden: an offscreen one that only renders, for screenshots of headless
    // runs). False with the reason when no window or GL context can be had here.
    bool Open(const Options& options, bool hidden, std::string* error);
    bool isOpen() const;
    // Hands the open window to the engine as its presenter system; call once the engine exists.
    void Install(engine::Engine& engine, const Options& options);

    bool quitRequested() const;
    void CaptureAtFrame(const std::string& path, int64_t frame);
    Capture capture() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace app
