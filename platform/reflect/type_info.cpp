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
    fields = baseType.fields;
    methods = baseType.methods;
}

void TypeInfo::SetField(FieldInfo field) {
    for (auto& existing : fields)
        if (existing.name == field.name) {
            existing = std::move(field);
            return;
        }
    fields.push_back(std::move(field));
}

void TypeInfo::SetMethod(MethodInfo method) {
    for (auto& existing : methods)
        if (existing.name == method.name) {
            existing = std::move(method);
            return;
        }
    methods.push_back(std::move(method));
}

}  // namespace engine
