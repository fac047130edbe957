/*
 * Keeps one process-wide map from type name to TypeInfo, filled by Add and read by the lookups.
 */
#include "platform/reflect/type_registry.h"

#include <stdexcept>

namespace engine {
namespace {
// Created on first use; std::less<> lets Find search with a string_view directly.
std::map<std::string, const TypeInfo*, std::less<>>& Types() {
    static std::map<std::string, const TypeInfo*, std::less<>> types;
    return types;
}
}  // namespace

void TypeRegistry::Add(const TypeInfo& type) {
    // Adding the same TypeInfo again is harmless. Only its address is stored, so it must outlive
    // the map.
    auto [it, inserted] = Types().emplace(type.name, &type);
    if (!inserted && it->second != &type)
        throw std::logic_error("TypeRegistry: two different types are named \"" + type.name + "\"");
}

const TypeInfo* TypeRegistry::Find(std::string_view name) {
    auto it = Types().find(name);
    return it == Types().end() ? nullptr : it->second;
}

std::vector<const TypeInfo*> TypeRegistry::All() {
    std::vector<const TypeInfo*> out;
    for (const auto& [name, type] : Types()) out.push_back(type);
    return out;
}

}  // namespace engine
