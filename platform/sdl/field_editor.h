#pragma once
// Live editing of one reflected designer field, for the inspector: the field is shown through its
// JSON form (FieldInfo::write) and a change is read back through FieldInfo::read, exactly as game
// data would set it. Numbers, bools, strings, enums (by name), vectors, rotations and colours are
// editable; references, lists and structs are shown as JSON.
#include <string>

#include "platform/reflect/type_info.h"

namespace engine {
class Object;
}

namespace engine::sdl {

// Sets `field` of `target` from a JSON value; false, with the data error's message, when the value
// does not fit the field.
bool WriteField(const FieldInfo& field, Object& target, const Json& value, std::string* error);
// Whether the inspector offers an editor for this field type (others are shown read-only).
bool IsEditableField(const FieldInfo& field);

// Draws the field's editor inside the current ImGui window; true when it changed the field.
bool EditField(const FieldInfo& field, Object& target, std::string* error);

}  // namespace engine::sdl
