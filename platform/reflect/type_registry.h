#pragma once
// Maps type names used in game data ("MoveForward") to their TypeInfo and factory. Each library
// registers its types explicitly (static libraries drop self-registering objects).
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/reflect/type_info.h"

namespace engine {

class TypeRegistry {
public:
    template <typename T>
    static void Register() {
        Add(T::StaticType());
    }
    static void Add(const TypeInfo& type);
    static const TypeInfo* Find(std::string_view name);
    static std::vector<const TypeInfo*> All();
};

}  // namespace engine
