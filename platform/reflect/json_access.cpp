/*
 * Wraps single nlohmann::json operations in plain functions: type tests, whole-number reads,
 * element access and in-place writes. Readers are expected to test the type before they fetch a
 * value. Writers build a tree from the top, filling the null slots that Append and Member hand
 * back.
 */
#include "platform/reflect/json_access.h"

#include <cmath>
#include <nlohmann/json.hpp>

namespace engine::jsonio {

bool IsNull(const Json& j) {
    return j.is_null();
}
bool IsInteger(const Json& j) {
    return j.is_number_integer();
}
bool IsString(const Json& j) {
    return j.is_string();
}
bool IsArray(const Json& j) {
    return j.is_array();
}
bool IsObject(const Json& j) {
    return j.is_object();
}

std::optional<int64_t> SignedWhole(const Json& j) {
    // Tested first because is_number_integer is also true for unsigned values. Read as int64_t,
    // 18446744073709551615 would wrap to -1; here in_range refuses it.
    if (j.is_number_unsigned()) {
        const auto n = j.get<uint64_t>();
        if (std::in_range<int64_t>(n)) return static_cast<int64_t>(n);
    } else if (j.is_number_integer()) {
        return j.get<int64_t>();
    } else if (j.is_number_float()) {
        // The bounds as doubles: 2^63 itself is the first value out of range.
        const double d = j.get<double>();
        // 3.0 equals its truncation and passes, 3.5 does not. The bounds come before the cast
        // because converting a double outside the target range is undefined.
        if (std::trunc(d) == d && d >= -9223372036854775808.0 && d < 9223372036854775808.0)
            return static_cast<int64_t>(d);
    }
    return std::nullopt;
}

std::optional<uint64_t> UnsignedWhole(const Json& j) {
    if (j.is_number_unsigned()) return j.get<uint64_t>();
    if (j.is_number_integer()) {
        const auto n = j.get<int64_t>();
        if (n >= 0) return static_cast<uint64_t>(n);
    } else if (j.is_number_float()) {
        const double d = j.get<double>();
        if (std::trunc(d) == d && d >= 0 && d < 18446744073709551616.0) return static_cast<uint64_t>(d);
    }
    return std::nullopt;
}

const std::string& String(const Json& j) {
    // The reference points into j, so it must not outlive j or a change to its value.
    return j.get_ref<const std::string&>();
}
size_t Size(const Json& j) {
    return j.size();
}
const Json& At(const Json& array, size_t index) {
    return array[index];
}
void ForEachMember(const Json& object, const std::function<void(const std::string&, const Json&)>& visit) {
    for (auto it = object.begin(); it != object.end(); ++it) visit(it.key(), *it);
}

void SetNull(Json& out) {
    out = nullptr;
}
void SetSigned(Json& out, int64_t value) {
    out = value;
}
void SetUnsigned(Json& out, uint64_t value) {
    out = value;
}
void SetString(Json& out, const std::string& value) {
    out = value;
}
void SetEmptyArray(Json& out) {
    out = Json::array();
}
void SetEmptyObject(Json& out) {
    out = Json::object();
}
Json& Append(Json& array) {
    array.push_back(nullptr);
    // Valid only until the next Append to the same array, which may move the elements.
    return array.back();
}
Json& Member(Json& object, const std::string& key) {
    return object[key];
}

}  // namespace engine::jsonio
