/*
 * Turns an image's settings into one UiImage draw command in screen pixels, or none when it would
 * be invisible, and names its fields and enum values for reflection.
 */
#include "platform/ui/image.h"

#include <cmath>

#include "platform/reflect/reflect.h"
#include "platform/render/render_frame.h"
#include "platform/scene/game_object.h"
#include "platform/scene/transform.h"
#include "platform/ui/rect_transform.h"

// The numbers are the enumerators' values, so they must follow the order in image.h.
CLOCKRUN_ENUM_NAMES(engine::Image::Type, {0, "Simple"}, {1, "Filled"})
CLOCKRUN_ENUM_NAMES(engine::Image::FillMethod, {0, "Horizontal"}, {1, "Vertical"}, {2, "Radial360"})

namespace engine {

CLOCKRUN_DEFINE_OBJECT(Image)

void Image::Reflect(TypeBuilder<Image>& t) {
    t.Field("sprite", &Image::sprite_)
        .Field("imageType", &Image::type_)  // "type" names the component in data
        .Field("fillMethod", &Image::fillMethod_)
        .Field("fillAmount", &Image::fillAmount_)
        .Field("fillOrigin", &Image::fillOrigin_)
        .Field("fillClockwise", &Image::fillClockwise_)
        .Field("preserveAspect", &Image::preserveAspect_)
        .Field("cornerRadius", &Image::cornerRadius_);
}

void Image::AppendCommands(const GraphicPlacement& placement, std::vector<UiCommand>& out) const {
    UiImage image;
    image.rect = placement.screenRect;
    const Color c = drawColor();
    if (c.a * placement.alpha <= 0) return;  // invisible (a dropdown's blocker, a hidden checkmark)
    // Alphas multiply: a colour at 0.5 in a group at 0.5 draws at 0.25.
    image.color = c.WithAlpha(c.a * placement.alpha);
    image.sprite = sprite_;
    if (type_ == Type::Filled) {
        switch (fillMethod_) {
            case FillMethod::Horizontal:
                image.fill = UiImage::Fill::Horizontal;
                break;
            case FillMethod::Vertical:
                image.fill = UiImage::Fill::Vertical;
                break;
            case FillMethod::Radial360:
                image.fill = UiImage::Fill::Radial360;
                break;
        }
        // Set for filled images only; a simple one keeps UiImage's defaults.
        image.fillAmount = fillAmount_;
        image.fillOrigin = fillOrigin_;
        image.fillClockwise = fillClockwise_;
    }
    image.preserveAspect = preserveAspect_;
    // A radius of 8 canvas units at scale 1.5 becomes 12 pixels.
    image.cornerRadius = cornerRadius_ * placement.scale;
    // Angles within 0.01 degrees of 0 or 360 count as unrotated, so rounding such as 359.995
    // causes no rotation.
    if (const float z = transform().eulerAngles().z; std::abs(z) > 0.01f && std::abs(z - 360.0f) > 0.01f) {
        image.rotation = z;
        // The pivot's y runs upwards but screen y runs downwards, so a pivot of (0.5, 0) becomes
        // (0.5, 1).
        if (const auto* rect = GetComponent<RectTransform>())
            image.rotationPivot = {rect->pivot().x, 1 - rect->pivot().y};
    }
    out.push_back({std::move(image), std::nullopt});
}

}  // namespace engine
