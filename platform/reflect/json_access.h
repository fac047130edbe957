#pragma once
// The few JSON operations the field templates of reflect.h need, out of line: every unit that
// defines a reflected type instantiates those templates, and through this header none of them has
// to parse the JSON library. Code that reads or writes data files itself includes
// <nlohmann/json.hpp> where it does so.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "platform/reflect/type_info.h"

namespace engine::jsonio {

bool IsNull(const Json& j);
bool IsInteger(const Json& j);  // signed or unsigned, not a float
bool IsString(const Json& j);
bool IsArray(const Json& j);
bool IsObject(const Json& j);

// The value when it is a whole number within the type (a float such as 3.0 counts; 3.5 does not).
std::optional<int64_t> SignedWhole(const Json& j);
std::optional<uint64_t> UnsignedWhole(const Json& j);
const std::string& String(const Json& j);  // only after IsString
size_t Size(const Json& j);                // of an array or an object
const Json& At(const Json& array, size_t index);
void ForEachMember(const Json& object,
                   const std::function<void(const std::string& key, const Json& value)>& visit);

// Writing: each replaces `out` with the value given.
void SetNull(Json& out);
void SetSigned(Json& out, int64_t value);
void SetUnsigned(Json& out, uint64_t value);
void SetString(Json& out, const std::string& value);
void SetEmptyArray(Json& out);
void SetEmptyObject(Json& out);
Json& Append(Json& array);                           // a new null element at the end
Json& Member(Json& object, const std::string& key);  // the member, added as null when new

}  // namespace engine::jsonio
