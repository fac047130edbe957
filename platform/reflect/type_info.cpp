/*
 * Copies a base type's member lists into a derived type and edits them by name, so a lookup walks
 * one flat list and never climbs the base chain.
 */
#include "platform/reflect/type_info.h"

namespace engine {

TypeInfo::TypeInfo() = default;
TypeInfo::TypeInfo(const TypeInfo&) = default;
TypeInfo::TypeInfo(TypeInfo&&) noexcept = default;
TypeInfo& TypeInfo::operator=(const TypeInfo&) = default;
TypeInfo& TypeInfo::operator=(TypeInfo&&) noexcept = default;
TypeInfo::~TypeInfo() = default;

void TypeInfo::InheritFrom(const TypeInfo& baseType) {
    base = &baseType;
    // Assignment drops whatever the lists held, so this must run before the type's own SetField
    // calls.
    fields = baseType.fields;
    methods = baseType.methods;
}

namespace {
// Replaces the entry of the same name, or appends.
template <typename Entry>
void SetByName(std::vector<Entry>& entries, Entry entry) {
    for (auto& existing : entries)
        if (existing.name == entry.name) {
            // Overwriting in place keeps the base's position: redeclaring b in a, b, c leaves the
            // order unchanged.
            existing = std::move(entry);
            return;
        }
    entries.push_back(std::move(entry));
}
}  // namespace

void TypeInfo::SetField(FieldInfo field) { SetByName(fields, std::move(field)); }

void TypeInfo::SetMethod(MethodInfo method) { SetByName(methods, std::move(method)); }

}  // namespace engine
