#pragma once
// Colour helpers for UI images.
#include "platform/ui/image.h"

namespace Tovrin::Karrow::Common::Extensions {

// Keeps the image's colour and replaces its alpha.
inline void SetColorAlpha(engine::Image& image, float alpha) {
    image.SetColor(image.color().WithAlpha(alpha));
}

}  // namespace Tovrin::Karrow::Common::Extensions
