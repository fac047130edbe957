/*
 * Numbers objects from 1, since Guard uses 0 for no owner, and clears an object's liveness record
 * on destruction, which empties every Ref to it.
 */
#include "platform/core/object.h"

#include "platform/core/fault_guard.h"

namespace engine {
namespace {
int NextInstanceId() {
    static int next = 0;
    return ++next;
}
}  // namespace

Object::Object() : instanceId_(NextInstanceId()), liveness_(std::make_shared<detail::Liveness>()) {
    liveness_->object = this;
}

Object::~Object() {
    liveness_->object = nullptr;
    // Nested guards may share this owner, so the walk goes on past a match.
    for (detail::GuardFrame* f = detail::g_guardTop; f; f = f->outer)
        if (f->owner == this) f->owner = nullptr;
}

}  // namespace engine
