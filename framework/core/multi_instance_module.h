#pragma once
// A module type of which any number of instances may be listed; they register nowhere.
#include <string>

#include "framework/core/module.h"
#include "framework/core/type_name.h"
#include "platform/reflect/reflect.h"

namespace Tovrin::Karrow::Common {

template <typename T>
class MultiInstanceModule : public Module {
    CLOCKRUN_OBJECT_INLINE(MultiInstanceModule, Module)
public:
    static const std::string& FormattedTypeName() {
        static const std::string name = Utils::GetFormattedName<T>();
        return name;
    }

protected:
    MultiInstanceModule() = default;
};

}  // namespace Tovrin::Karrow::Common
