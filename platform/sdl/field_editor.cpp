/*
 * Maps a reflected field's type name to an ImGui widget and moves its value through JSON both
 * ways. EditField takes the current value from field.write, lets one widget alter a local copy
 * and, only on a change, hands the new JSON to WriteField, which runs field.read and turns a
 * DataError into a message. Nothing is kept between calls, so the field itself is the only state.
 */
#include "platform/sdl/field_editor.h"

#include <array>

#include <imgui.h>
#include <imgui_stdlib.h>
#include <nlohmann/json.hpp>

#include "platform/core/object.h"
#include "platform/data/object_builder.h"

namespace engine::sdl {
namespace {

// Matched against FieldInfo::typeName letter for letter. EditField doesn't consult this list but
// has its own chain of branches, so a new type must be added in both places.
const char* const kEditableTypes[] = {"bool",    "int",     "float",   "string",     "enum",
                                      "Vector2", "Vector3", "Vector4", "Quaternion", "Color"};

void* InstanceOf(Object& target) {
    return static_cast<void*>(&target);
}

template <size_t N>
bool ToFloats(const Json& value, std::array<float, N>& out) {
    // Longer arrays pass and their extra elements are ignored. A non-number fails midway with out
    // partly filled: [1, 2, "x"] for N = 3 leaves 1 and 2 in it, so use out only on true.
    if (!value.is_array() || value.size() < N) return false;
    for (size_t i = 0; i < N; ++i) {
        if (!value[i].is_number()) return false;
        out[i] = value[i].get<float>();
    }
    return true;
}

template <size_t N>
Json FromFloats(const std::array<float, N>& values) {
    Json out = Json::array();
    for (const float v : values) out.push_back(v);
    return out;
}

// Edits an N-float field with a drag box per component.
template <size_t N>
bool DragFloats(const char* label, const Json& value, Json& edited, float speed) {
    std::array<float, N> v{};
    if (!ToFloats(value, v)) return false;
    bool changed = false;
    if constexpr (N == 2) changed = ImGui::DragFloat2(label, v.data(), speed);
    if constexpr (N == 3) changed = ImGui::DragFloat3(label, v.data(), speed);
    if constexpr (N == 4) changed = ImGui::DragFloat4(label, v.data(), speed);
    if (changed) edited = FromFloats(v);
    return changed;
}

}  // namespace

bool IsEditableField(const FieldInfo& field) {
    for (const char* type : kEditableTypes)
        if (field.typeName == type) return true;
    return false;
}

// Only DataError becomes a false result; other exceptions pass through to the caller. The error
// pointer may be null.
bool WriteField(const FieldInfo& field, Object& target, const Json& value, std::string* error) {
    ObjectBuilder context("inspector");
    try {
        PathScope scope(context, field.name);
        field.read(InstanceOf(target), value, context);
        return true;
    } catch (const DataError& e) {
        if (error) *error = field.name + ": " + e.message();
        return false;
    }
}

// False means either untouched or rejected by WriteField; only the latter fills error, which is
// how Inspector::DrawFields tells them apart.
bool EditField(const FieldInfo& field, Object& target, std::string* error) {
    Json value;
    field.write(InstanceOf(target), value);
    const char* label = field.name.c_str();
    const std::string& type = field.typeName;
    Json edited;
    bool changed = false;

    if (type == "bool" && value.is_boolean()) {
        bool v = value.get<bool>();
        if ((changed = ImGui::Checkbox(label, &v))) edited = v;
    } else if (type == "int" && value.is_number()) {
        int v = value.get<int>();
        if ((changed = ImGui::DragInt(label, &v, 0.2f))) edited = v;
    } else if (type == "float" && value.is_number()) {
        float v = value.get<float>();
        if ((changed = ImGui::DragFloat(label, &v, 0.01f, 0, 0, "%.3f"))) edited = v;
    } else if ((type == "string" || type == "enum") && value.is_string()) {
        // Applied on Enter: half-typed enum names and paths would not read.
        std::string v = value.get<std::string>();
        if ((changed = ImGui::InputText(label, &v, ImGuiInputTextFlags_EnterReturnsTrue))) edited = v;
    } else if (type == "Vector2") {
        changed = DragFloats<2>(label, value, edited, 0.01f);
    } else if (type == "Vector3") {
        changed = DragFloats<3>(label, value, edited, 0.01f);
    } else if (type == "Vector4") {
        changed = DragFloats<4>(label, value, edited, 0.01f);
    } else if (type == "Quaternion") {
        changed = DragFloats<3>(label, value, edited, 0.5f);
    } else if (type == "Color") {
        std::array<float, 4> v{1, 1, 1, 1};
        if (ToFloats(value, v) && (changed = ImGui::ColorEdit4(label, v.data()))) edited = FromFloats(v);
    } else {
        // Also reached by the scalar and text types when their JSON has another shape, such as an
        // int field that wrote null.
        ImGui::TextDisabled("%s", label);
        ImGui::SameLine();
        ImGui::TextWrapped("%s", value.dump().c_str());
        return false;
    }
    // The short circuit matters: edited is still null JSON until a widget reports a change.
    return changed && WriteField(field, target, edited, error);
}

}  // namespace engine::sdl
