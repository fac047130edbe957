/*
 * Turns a value into text through one template that picks its branch at compile time from the
 * value's type. The traits in detail recognise the template families that need a form of their
 * own. ValueText calls itself for variant alternatives, map entries and list items, so nested data
 * follows the same rules. Branches are tried from top to bottom and the first match wins, with
 * streaming and then the type name as last resorts.
 */
#pragma once
// The ordinary text form of a value, as framework messages and event summaries print it: numbers
// in the platform's general format (2.5, 10, True), enumerations by name (their number when they
// have none), objects by name, lists as [a, b], "null" for empty references and callables, and other
// records by their type name.
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

#include "framework/core/type_name.h"
#include "platform/core/enum_names.h"
#include "platform/core/object.h"
#include "platform/text/format.h"

namespace Tovrin::Karrow::Common {

namespace detail {
// The primary templates answer false and the partial specialisations true, so only the exact
// template matches: a class derived from std::vector is not taken for a list.
template <typename T>
struct IsRef : std::false_type {};
template <typename T>
struct IsRef<engine::Ref<T>> : std::true_type {};
template <typename T>
struct IsFunction : std::false_type {};
template <typename R, typename... A>
struct IsFunction<std::function<R(A...)>> : std::true_type {};
template <typename T>
struct IsVariant : std::false_type {};
template <typename... A>
struct IsVariant<std::variant<A...>> : std::true_type {};
template <typename T>
struct IsMap : std::false_type {};
template <typename K, typename V, typename C, typename A>
struct IsMap<std::map<K, V, C, A>> : std::true_type {};
template <typename T>
struct IsVector : std::false_type {};
template <typename T, typename A>
struct IsVector<std::vector<T, A>> : std::true_type {};
template <typename T>
concept Streamable = requires(std::ostream& out, const T& v) {
    out << v;
};
}  // namespace detail

template <typename V>
std::string ValueText(const V& value) {
    // bool also counts as an integral type, so it has to be tested before the integer branch,
    // which would print 1 instead of True.
    if constexpr (std::is_same_v<V, bool>) {
        return engine::ToString(value);
    } else if constexpr (std::is_enum_v<V>) {
        // The name table is searched by number: SplashScreenLifetimeStage value 2 gives
        // BeforeFadeOut, while 7 matches no entry and prints 7.
        const int number = static_cast<int>(value);
        for (const auto& [v, name] : engine::EnumNames<V>::Get())
            if (v == number) return name;
        return engine::ToString(number);
    } else if constexpr (std::is_integral_v<V>) {
        // Widening keeps the sign and makes character types print as numbers: a char 'A' gives 65.
        if constexpr (std::is_signed_v<V>)
            return engine::ToString(static_cast<long long>(value));
        else
            return engine::ToString(static_cast<unsigned long long>(value));
    } else if constexpr (std::is_floating_point_v<V>) {
        return engine::ToString(value);
    } else if constexpr (std::is_same_v<std::decay_t<V>, const char*> ||
                         std::is_same_v<std::decay_t<V>, char*>) {
        // A string literal arrives as a char array, hence the decay in the test. A null pointer
        // gives empty text, since std::string must not be built from null.
        return value ? std::string(value) : std::string();
    } else if constexpr (std::is_convertible_v<const V&, std::string_view>) {
        return std::string(std::string_view(value));
    } else if constexpr (std::is_same_v<V, std::monostate>) {
        return "null";
    } else if constexpr (detail::IsRef<V>::value) {
        const engine::Object* object = value.GetObject();
        return object ? object->name() : "null";
    } else if constexpr (std::is_pointer_v<V> &&
                         std::is_base_of_v<engine::Object, std::remove_pointer_t<V>>) {
        return value ? value->name() : "null";
    } else if constexpr (detail::IsFunction<V>::value) {
        return value ? "function" : "null";
    } else if constexpr (detail::IsVariant<V>::value) {
        // Recurses with the alternative held at run time; std::visit throws if the variant is
        // valueless.
        return std::visit([](const auto& alternative) { return ValueText(alternative); }, value);
    } else if constexpr (detail::IsMap<V>::value) {
        std::string text = "{";
        // Text longer than the opening brace means an entry is already written, so a separator is
        // due: {1: a, 2: b}.
        for (const auto& [key, item] : value)
            text += (text.size() > 1 ? ", " : "") + ValueText(key) + ": " + ValueText(item);
        return text + "}";
    } else if constexpr (detail::IsVector<V>::value) {
        std::string text = "[";
        for (const auto& item : value) text += (text.size() > 1 ? ", " : "") + ValueText(item);
        return text + "]";
    } else if constexpr (detail::Streamable<V>) {
        std::ostringstream out;
        out << value;
        return out.str();
    } else {
        // Records without a text form of their own print their type's name.
        return Extensions::GetFormattedName(typeid(V));
    }
}

}  // namespace Tovrin::Karrow::Common
