/*
 * Gives each object a process-wide number and a shared liveness record, through which weak handles
 * learn of its end.
 */
#include "platform/scene/object.h"

#include "platform/reflect/reflect.h"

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

// Handles keep the record alive after the object, so they read null here rather than freed memory.
Object::~Object() { liveness_->object = nullptr; }

template <>
const TypeInfo& TypeOf<Object>() {
    static const TypeInfo info = [] {
        TypeInfo t;
        t.name = "Object";
        t.isObject = true;
        return t;
    }();
    return info;
}

const TypeInfo& Object::StaticType() { return TypeOf<Object>(); }

}  // namespace engine
