#pragma once
// The F3 overlay of development builds: frame time and frames per second averaged over the recent
// frames, a graph of them, the draw calls and how many objects there are. It takes no input, so
// the game under it stays playable.
#include <array>
#include <cstddef>

#include "platform/render/render_frame.h"

namespace engine::sdl {

class FrameTimeOverlay {
public:
    // After each frame is shown.
    void Record(const FrameStats& stats);
    // Inside the presenter's ImGui frame; `sceneObjects` is the number of live game objects.
    void Draw(size_t sceneObjects) const;

    // Over the recorded frames (at most kHistory), 0 before the first.
    double averageFrameMs() const;

    static constexpr size_t kHistory = 120;

private:
    std::array<float, kHistory> frameMs_{};
    size_t next_ = 0;
    size_t count_ = 0;
    FrameStats last_;
};

}  // namespace engine::sdl
