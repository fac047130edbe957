/*
 * Lays out the current event system's elements and lets each visible graphic append its own
 * commands, flipping rects from a bottom-left to a top-left origin. Without a current event system
 * nothing is appended.
 */
#include "platform/ui/ui_commands.h"

#include "platform/input/screen.h"
#include "platform/render/render_frame.h"
#include "platform/ui/event_system.h"
#include "platform/ui/graphic.h"

namespace engine {

void BuildUiCommands(std::vector<UiCommand>& out) {
    EventSystem* events = EventSystem::current();
    if (!events) return;
    UiLayout& layout = events->layout();
    layout.Rebuild();
    const float screenHeight = static_cast<float>(Screen::height());
    for (const UiElement& e : layout.elements()) {
        if (e.alpha <= 0) continue;
        GraphicPlacement placement;
        // The top edge becomes the new y: on a screen 1000 high, a rect from y 100 to 300 starts
        // at 700.
        placement.screenRect = Rect(e.rect.x, screenHeight - e.rect.yMax(), e.rect.width, e.rect.height);
        placement.scale = e.scale;
        placement.alpha = e.alpha;
        // Marks where this graphic's commands begin, so its clip leaves earlier elements' commands
        // alone.
        const size_t first = out.size();
        e.graphic->AppendCommands(placement, out);
        if (!e.clip) continue;
        // The masks' cut, in the same top-left pixels as the commands, narrowed by any of their own.
        const Rect clip(e.clip->x, screenHeight - e.clip->yMax(), e.clip->width, e.clip->height);
        for (size_t i = first; i < out.size(); ++i) out[i].clip = out[i].clip ? Intersection(*out[i].clip, clip) : clip;
    }
}

}  // namespace engine
