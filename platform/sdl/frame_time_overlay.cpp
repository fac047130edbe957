/*
 * Keeps recent frame times in a ring buffer and draws them in a small ImGui window. Record
 * overwrites the oldest slot once the buffer is full, and Draw unrolls the ring into time order
 * for the graph. The render time, draw calls and drawn objects come from the latest frame alone,
 * not from an average.
 */
#include "platform/sdl/frame_time_overlay.h"

#include <algorithm>

#include <imgui.h>
#include <imgui_internal.h>

namespace engine::sdl {

void FrameTimeOverlay::Record(const FrameStats& stats) {
    last_ = stats;
    frameMs_[next_] = static_cast<float>(stats.frameMs);
    next_ = (next_ + 1) % kHistory;
    count_ = std::min(count_ + 1, kHistory);
}

// Slots fill from index 0, so the first count_ entries are valid both before and after the ring
// wraps.
double FrameTimeOverlay::averageFrameMs() const {
    if (count_ == 0) return 0;
    double sum = 0;
    for (size_t i = 0; i < count_; ++i) sum += frameMs_[i];
    return sum / static_cast<double>(count_);
}

void FrameTimeOverlay::Draw(size_t sceneObjects) const {
    constexpr ImGuiWindowFlags flags =
        ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_AlwaysAutoResize | ImGuiWindowFlags_NoSavedSettings |
        ImGuiWindowFlags_NoFocusOnAppearing | ImGuiWindowFlags_NoNav | ImGuiWindowFlags_NoInputs;
    const ImVec2 display = ImGui::GetIO().DisplaySize;
    // The pivot {1, 0} anchors the top right corner: on a display 1280 wide, the window's right
    // edge sits at 1272 whatever its width.
    ImGui::SetNextWindowPos({display.x - 8, 8}, ImGuiCond_Always, {1, 0});
    ImGui::SetNextWindowBgAlpha(0.6f);
    if (ImGui::Begin("Frame time", nullptr, flags)) {
        // Above the inspector's windows even after they were clicked (it takes no focus itself).
        ImGui::BringWindowToDisplayFront(ImGui::GetCurrentWindow());
        const double average = averageFrameMs();
        ImGui::Text("%.2f ms  %.0f fps", average, average > 0 ? 1000.0 / average : 0.0);
        // Oldest first, so the graph scrolls to the left.
        std::array<float, kHistory> ordered{};
        // Once full, next_ points at the oldest entry: with next_ at 5, reading runs from 5 to 119
        // and then 0 to 4.
        const size_t start = count_ < kHistory ? 0 : next_;
        for (size_t i = 0; i < count_; ++i) ordered[i] = frameMs_[(start + i) % kHistory];
        const float peak = count_ ? *std::max_element(ordered.begin(), ordered.begin() + count_) : 0.0f;
        // The scale's top never drops below 33.4 ms, so a steady 16.7 ms stays at half height
        // instead of filling the graph.
        ImGui::PlotLines("##frames", ordered.data(), static_cast<int>(count_), 0, nullptr, 0,
                         std::max(peak, 33.4f), {180, 40});
        ImGui::Text("render %.2f ms", last_.renderMs);
        ImGui::Text("%d draw calls", last_.drawCalls);
        ImGui::Text("%zu objects, %d drawn", sceneObjects, last_.objectCount);
    }
    ImGui::End();
}

}  // namespace engine::sdl
