/*
 * Steps through a series of child objects by hiding the current child and showing the next, with
 * index as the only progress kept.
 */
#include "game/track/collectiable_clock_manager_script.h"

#include <algorithm>

#include "platform/reflect/reflect.h"
#include "platform/scene/game_object.h"

namespace Tovrin::Game {

CLOCKRUN_DEFINE_OBJECT(CollectiableClockManagerScript)

void CollectiableClockManagerScript::Reflect(engine::TypeBuilder<CollectiableClockManagerScript>& t) {
    t.Field("index", &CollectiableClockManagerScript::index)
        .Method("OnNextClockEvent", &CollectiableClockManagerScript::OnNextClockEvent);
}

void CollectiableClockManagerScript::OnNextClockEvent() {
    auto setActive = [this](int child, bool active) {
        if (engine::Transform* t = transform().GetChild(child)) t->gameObject().SetActive(active);
    };
    // A shorter series ends at its last child instead of reading past it.
    const int last = std::min(transform().childCount(), kMaxClocks) - 1;
    // With three children last is 2, so index goes 0, 1, 2 and a further call just activates child
    // 2 again; ten children stop at index 7.
    if (index < last) {
        setActive(index, false);
        ++index;
        setActive(index, true);
    } else {
        setActive(last, true);
    }
}

}  // namespace Tovrin::Game
