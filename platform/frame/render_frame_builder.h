#pragma once
// Fills a RenderFrame from the loaded scenes, so a presenter only draws: the main camera's view,
// the first enabled light and fog, and every enabled mesh renderer, text mesh and particle
// system in an active object. The UI list is left to the UI toolkit. Virtual cameras are brought
// up to date first if the camera system has not run yet this frame.
#include "platform/render/render_frame.h"

namespace engine {

class RenderFrameBuilder {
public:
    // Clears and refills everything but `frame.ui`; reusing one frame keeps its allocations.
    static void Build(RenderFrame& frame);
    static RenderFrame Build();
};

}  // namespace engine
