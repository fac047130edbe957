#pragma once
// Short type names for framework messages: no namespaces, template arguments in angle brackets
// ("EventBus<LevelStartEvent>", "Pair<int, Module>").
#include <string>
#include <string_view>
#include <typeinfo>

namespace Tovrin::Karrow::Common {

namespace Extensions {
std::string GetFormattedName(const std::type_info& type);
// The same rule over a demangled C++ type name.
std::string FormatTypeName(std::string_view demangledName);
// The part of text before the first occurrence of phrase; all of text when it does not occur.
std::string Before(std::string_view text, std::string_view phrase);
}  // namespace Extensions

namespace Utils {
template <typename T>
std::string GetFormattedName() {
    return Extensions::GetFormattedName(typeid(T));
}
}  // namespace Utils

}  // namespace Tovrin::Karrow::Common
