#include "platform/ui/canvas_group.h"

#include "platform/reflect/reflect.h"
#include "platform/scene/game_object.h"

namespace engine {

CLOCKRUN_DEFINE_OBJECT(CanvasGroup)

void CanvasGroup::Reflect(TypeBuilder<CanvasGroup>& t) {
    t.Field("alpha", &CanvasGroup::alpha_)
        .Field("interactable", &CanvasGroup::interactable_)
        .Field("blocksRaycasts", &CanvasGroup::blocksRaycasts_)
        .Field("ignoreParentGroups", &CanvasGroup::ignoreParentGroups_);
}

void CanvasGroup::State::Apply(const CanvasGroup& group) {
    if (group.ignoreParentGroups_) *this = {};
    alpha *= group.alpha_;
    interactable = interactable && group.interactable_;
    blocksRaycasts = blocksRaycasts && group.blocksRaycasts_;
}

namespace {
// Folds the groups from the top down, starting at the lowest group that ignores its parents.
void FoldFrom(const Transform* t, CanvasGroup::State& state) {
    if (!t) return;
    // Compared by type rather than cast: this runs for every widget every frame.
    const CanvasGroup* group = nullptr;
    for (const auto& c : t->gameObject().components())
        if (&c->GetType() == &CanvasGroup::StaticType() && c->enabled())
            group = static_cast<const CanvasGroup*>(c.get());
    if (!group || !group->ignoreParentGroups()) FoldFrom(t->parent(), state);
    if (group) state.Apply(*group);
}
}  // namespace

CanvasGroup::State CanvasGroup::EffectiveAt(const GameObject& object) {
    State state;
    FoldFrom(&object.transform(), state);
    return state;
}

}  // namespace engine
