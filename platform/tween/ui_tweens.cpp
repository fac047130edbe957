// The UI and material conveniences of Tweens, kept apart so the tween core needs neither.
#include "platform/graphics/material.h"
#include "platform/tween/tweens.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/graphic.h"
#include "platform/ui/image.h"

namespace engine {

// SetAlpha clamps to 0..1 but the tween does not: a linear fade from 0 to 1.5 looks finished after
// two thirds of its duration, then stays at 1.
TweenHandle Tweens::Fade(CanvasGroup& group, float alpha, float duration) {
    auto get = [&group] { return group.alpha(); };
    auto set = [&group](float a) { group.SetAlpha(a); };
    return Add(std::make_shared<ValueTween<float>>(get, set, alpha, duration), &group);
}

// Each write takes the graphic's current colour and replaces alpha alone, so red, green and blue
// may change meanwhile.
TweenHandle Tweens::Fade(Graphic& graphic, float alpha, float duration) {
    auto get = [&graphic] { return graphic.color().a; };
    auto set = [&graphic](float a) { graphic.SetColor(graphic.color().WithAlpha(a)); };
    return Add(std::make_shared<ValueTween<float>>(get, set, alpha, duration), &graphic);
}

// Writes all four channels, alpha included. Run together with a Fade of the same graphic,
// whichever writes later in a frame decides the alpha.
TweenHandle Tweens::Recolor(Graphic& graphic, const Color& to, float duration) {
    auto get = [&graphic] { return graphic.color(); };
    auto set = [&graphic](Color c) { graphic.SetColor(c); };
    return Add(std::make_shared<ValueTween<Color>>(get, set, to, duration), &graphic);
}

// Leave snapping off for this one: rounding to whole numbers would turn 0.4 into 0 and 0.6 into 1.
TweenHandle Tweens::Fill(Image& image, float amount, float duration) {
    auto get = [&image] { return image.fillAmount(); };
    auto set = [&image](float f) { image.SetFillAmount(f); };
    return Add(std::make_shared<ValueTween<float>>(get, set, amount, duration), &image);
}

TweenHandle Tweens::Recolor(Material& material, std::string property, const Color& to, float duration) {
    // Each lambda owns a copy of the property name, since the parameter ends with this call while
    // the tween goes on using it. The material is held by reference.
    auto get = [&material, property] { return material.GetColor(property); };
    auto set = [&material, property](Color c) { material.SetColor(property, c); };
    return Add(std::make_shared<ValueTween<Color>>(get, set, to, duration), &material);
}

TweenHandle Tweens::TextureOffset(Material& material, std::string property, const Vector2& to,
                                  float duration) {
    // The name is copied into both lambdas, as in Recolor; both offset components are tweened
    // together.
    auto get = [&material, property] { return material.GetTextureOffset(property); };
    auto set = [&material, property](Vector2 o) { material.SetTextureOffset(property, o); };
    return Add(std::make_shared<ValueTween<Vector2>>(get, set, to, duration), &material);
}

}  // namespace engine
