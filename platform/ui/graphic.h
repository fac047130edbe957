#pragma once
// The base of everything a canvas draws (images, labels): a colour, whether it takes raycasts, and
// a tint that widgets set (a button's state colours, a toggle's checkmark) apart from the designer's
// colour. Graphics turn themselves into the presenter's UI draw commands.
#include <vector>

#include "platform/math/math.h"
#include "platform/scene/component.h"

namespace engine {

class RectTransform;
struct UiCommand;

// Where the layout put a graphic this frame.
struct GraphicPlacement {
    Rect screenRect;  // pixels, origin at the top left (the presenter's convention)
    float scale = 1;  // canvas units to pixels, for sizes such as font sizes
    float alpha = 1;  // canvas groups' alpha
};

class Graphic : public Component {
    CLOCKRUN_OBJECT(Graphic, Component)
public:
    const Color& color() const { return color_; }
    void SetColor(const Color& color) { color_ = color; }
    bool raycastTarget() const { return raycastTarget_; }
    void SetRaycastTarget(bool value) { raycastTarget_ = value; }
    const Color& tint() const { return tint_; }
    void SetTint(const Color& tint) { tint_ = tint; }
    // The colour drawn, before canvas-group alpha.
    Color drawColor() const { return color_ * tint_; }

    RectTransform* rectTransform() const;

    virtual void AppendCommands(const GraphicPlacement& placement, std::vector<UiCommand>& out) const = 0;

    static void Reflect(TypeBuilder<Graphic>& t);

protected:
    Color color_ = Color::White();
    bool raycastTarget_ = true;

private:
    Color tint_ = Color::White();
};

}  // namespace engine
