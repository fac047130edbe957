// The UI conveniences of Tweens: they sit with the UI, above the tween core, which knows the UI
// types by name alone.
#include "platform/tween/tweens.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/graphic.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"

namespace engine {

// The lambdas hold the group by reference, so neither may run once it is destroyed. The other
// tweens here follow the same pattern, and `alpha` is the value to end on, not a change to add.
TweenHandle Tweens::Fade(CanvasGroup& group, float alpha, float duration) {
    auto get = [&group] { return group.alpha(); };
    auto set = [&group](float a) { group.SetAlpha(a); };
    return Add(std::make_shared<ValueTween<float>>(get, set, alpha, duration), &group);
}

TweenHandle Tweens::Fade(Graphic& graphic, float alpha, float duration) {
    auto get = [&graphic] { return graphic.color().a; };
    // Takes the current colour at each step and replaces only its alpha, so a change to the other
    // channels made meanwhile survives.
    auto set = [&graphic](float a) { graphic.SetColor(graphic.color().WithAlpha(a)); };
    return Add(std::make_shared<ValueTween<float>>(get, set, alpha, duration), &graphic);
}

// Writes the whole colour, alpha included, so it competes with a Fade running on the same graphic.
TweenHandle Tweens::Recolor(Graphic& graphic, const Color& to, float duration) {
    auto get = [&graphic] { return graphic.color(); };
    auto set = [&graphic](Color c) { graphic.SetColor(c); };
    return Add(std::make_shared<ValueTween<Color>>(get, set, to, duration), &graphic);
}

TweenHandle Tweens::Fill(Image& image, float amount, float duration) {
    auto get = [&image] { return image.fillAmount(); };
    auto set = [&image](float f) { image.SetFillAmount(f); };
    return Add(std::make_shared<ValueTween<float>>(get, set, amount, duration), &image);
}

// UiSway writes the same anchoredPosition in its Update, so the two overwrite each other on one
// element.
TweenHandle Tweens::AnchorMove(RectTransform& rect, const Vector2& to, float duration) {
    auto get = [&rect] { return rect.anchoredPosition(); };
    auto set = [&rect](Vector2 p) { rect.SetAnchoredPosition(p); };
    return Add(std::make_shared<ValueTween<Vector2>>(get, set, to, duration), &rect);
}

}  // namespace engine
