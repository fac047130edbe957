/*
 * Exposes colour and raycast flag as data fields, leaving the tint to code, and finds the
 * RectTransform anew on each call.
 */
#include "platform/ui/graphic.h"

#include "platform/reflect/reflect.h"
#include "platform/scene/game_object.h"
#include "platform/ui/rect_transform.h"

namespace engine {

CLOCKRUN_DEFINE_OBJECT(Graphic)

void Graphic::Reflect(TypeBuilder<Graphic>& t) {
    t.Field("color", &Graphic::color_).Field("raycastTarget", &Graphic::raycastTarget_);
}

RectTransform* Graphic::rectTransform() const {
    return GetComponent<RectTransform>();
}

}  // namespace engine
