#pragma once
// A picture or a plain coloured rect on a canvas: a sprite (a texture path under textures/, empty
// for a plain rect), simple or filled (horizontal, vertical or radial, by fillAmount from an origin).
#include <string>

#include "platform/ui/graphic.h"

namespace engine {

class Image final : public Graphic {
    CLOCKRUN_OBJECT(Image, Graphic)
public:
    enum class Type { Simple, Filled };
    // Horizontal fills from the left (origin 0) or right (1); Vertical from the bottom (0) or top
    // (1); Radial360 starts at the bottom (0), right (1), top (2) or left (3).
    enum class FillMethod { Horizontal, Vertical, Radial360 };

    const std::string& sprite() const { return sprite_; }
    void SetSprite(std::string sprite) { sprite_ = std::move(sprite); }
    Type type() const { return type_; }
    void SetType(Type type) { type_ = type; }
    FillMethod fillMethod() const { return fillMethod_; }
    void SetFillMethod(FillMethod method) { fillMethod_ = method; }
    float fillAmount() const { return fillAmount_; }
    void SetFillAmount(float amount) { fillAmount_ = Mathf::Clamp01(amount); }
    int fillOrigin() const { return fillOrigin_; }
    void SetFillOrigin(int origin) { fillOrigin_ = origin; }
    bool fillClockwise() const { return fillClockwise_; }
    void SetFillClockwise(bool value) { fillClockwise_ = value; }
    bool preserveAspect() const { return preserveAspect_; }
    void SetPreserveAspect(bool value) { preserveAspect_ = value; }
    float cornerRadius() const { return cornerRadius_; }
    void SetCornerRadius(float radius) { cornerRadius_ = radius; }

    void AppendCommands(const GraphicPlacement& placement, std::vector<UiCommand>& out) const override;

    static void Reflect(TypeBuilder<Image>& t);

protected:
    void Awake() override { fillAmount_ = Mathf::Clamp01(fillAmount_); }

private:
    std::string sprite_;
    Type type_ = Type::Simple;
    FillMethod fillMethod_ = FillMethod::Horizontal;
    float fillAmount_ = 1;
    int fillOrigin_ = 0;
    bool fillClockwise_ = true;
    bool preserveAspect_ = false;
    float cornerRadius_ = 0;  // canvas units
};

}  // namespace engine
