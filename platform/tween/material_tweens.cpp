// The material conveniences of Tweens: a named colour or texture offset of a material.
#include "platform/graphics/material.h"
#include "platform/tween/tweens.h"

namespace engine {

TweenHandle Tweens::Recolor(Material& material, std::string property, const Color& to, float duration) {
    // The lambdas keep their own copy of the property name but only a reference to the material,
    // so neither may run once the material is destroyed.
    auto get = [&material, property] { return material.GetColor(property); };
    auto set = [&material, property](Color c) { material.SetColor(property, c); };
    return Add(std::make_shared<ValueTween<Color>>(get, set, to, duration), &material);
}

TweenHandle Tweens::TextureOffset(Material& material, std::string property, const Vector2& to,
                                  float duration) {
    // Captured as in Recolor: the name by value, because this parameter is gone once the function
    // returns.
    auto get = [&material, property] { return material.GetTextureOffset(property); };
    auto set = [&material, property](Vector2 o) { material.SetTextureOffset(property, o); };
    return Add(std::make_shared<ValueTween<Vector2>>(get, set, to, duration), &material);
}

}  // namespace engine
