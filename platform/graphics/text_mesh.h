#pragma once
// A world-space label: text in the object's local XY plane, read from the -Z side. The text may
// carry rich-text tags (<b>, <color=...>, <size=...>...), drawn as styled runs.
#include <string>

#include "platform/math/math.h"
#include "platform/render/render_frame.h"
#include "platform/scene/component.h"

namespace engine {

class TextMesh final : public Component {
    CLOCKRUN_OBJECT(TextMesh, Component)
public:
    std::string text;
    Color color{1, 1, 1, 1};
    // One font unit is characterSize / 10 world units: fontSize 10 at size 1 is a line one unit tall.
    float characterSize = 1;
    float fontSize = 10;
    TextAnchor anchor = TextAnchor::MiddleCenter;
    bool bold = false;
    bool richText = true;

    // The label as the presenter draws it, at the object's world transform.
    TextDraw ToDraw() const;

    static void Reflect(TypeBuilder<TextMesh>& t);
};

}  // namespace engine
