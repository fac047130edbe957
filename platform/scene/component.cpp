#include "platform/scene/component.h"

#include <typeinfo>

#include "platform/reflect/reflect.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene_host.h"

namespace engine {

CLOCKRUN_DEFINE_OBJECT(Component)

Transform& Component::transform() const { return gameObject_->transform(); }

const std::string& Component::tag() const { return gameObject_->tag(); }

bool Component::CompareTag(std::string_view t) const { return gameObject_->CompareTag(t); }

unsigned Component::OverriddenCallbacks() const {
    // Trigger delivery asks this for every component of every touching object each step; the
    // answer depends only on the class, so it is worked out once.
    if (overriddenCallbacks_ == kCallbacksUnknown) {
        const TypeInfo& type = GetType();
        overriddenCallbacks_ =
            type.cppType && *type.cppType == typeid(*this) ? type.framePhases : kAllCallbacks;
    }
    return overriddenCallbacks_;
}

bool Component::isActiveAndEnabled() const {
    return enabled_ && !destroyed_ && gameObject_ && gameObject_->activeInHierarchy();
}

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    if (!gameObject_ || gameObject_->IsBuilding() || !gameObject_->activeInHierarchy()) return;
    SceneHost& host = SceneHost::Current();
    if (enabled) host.ActivateComponent(*this);
    else host.DeactivateComponent(*this);
}

}  // namespace engine
