// The reflection of the Object base, kept here so core/ knows nothing of type information.
#include "platform/core/object.h"
#include "platform/reflect/reflect.h"

namespace engine {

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

const TypeInfo& Object::StaticType() {
    return TypeOf<Object>();
}

const std::string& TypeNameOf(const Object& object) {
    return object.GetType().name;
}

}  // namespace engine
