#pragma once
// Turns the screen's UI into the presenter's draw commands: every visible graphic of every enabled
// canvas, in draw order, with rects in pixels from the top left and canvas-group alpha applied.
#include <vector>

namespace engine {

struct UiCommand;

// Appends to `out`; lays the UI out first, so it reflects the frame's latest changes.
void BuildUiCommands(std::vector<UiCommand>& out);

}  // namespace engine
