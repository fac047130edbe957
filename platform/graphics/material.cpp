/*
 * Gives access to a material's fields by property name and copies them out for cloning and
 * drawing. The named getters and setters go through Expect, which resolves the name with Lookup
 * and checks that it is a colour or a texture, as the caller needs; a mismatch comes back as None
 * and lands in the fallback branch. Clone and ToData list the fields one by one, as Reflect does,
 * so a new field has to be added to each of them.
 */
#include "platform/graphics/material.h"

#include "platform/core/log.h"
#include "platform/reflect/reflect.h"

namespace engine {

CLOCKRUN_DEFINE_OBJECT(Material)

void Material::Reflect(TypeBuilder<Material>& t) {
    t.Field("baseColor", &Material::baseColor)
        .Field("baseMap", &Material::baseMap)
        .Field("baseMapTiling", &Material::baseMapTiling)
        .Field("baseMapOffset", &Material::baseMapOffset)
        .Field("emissionMap", &Material::emissionMap)
        .Field("emissionOffset", &Material::emissionOffset)
        .Field("emissionColor", &Material::emissionColor)
        .Field("clampEmission", &Material::clampEmission)
        .Field("transparent", &Material::transparent)
        .Field("unlit", &Material::unlit);
}

namespace {

enum class Property { None, BaseColor, EmissionColor, BaseMap, EmissionMap };

// Matches the whole name, case included. An alias gives the same value as the current name, so
// callers need not tell them apart.
Property Lookup(std::string_view name) {
    if (name == "_BaseColor" || name == "_Color") return Property::BaseColor;
    if (name == "_EmissionColor") return Property::EmissionColor;
    if (name == "_BaseMap" || name == "_MainTex") return Property::BaseMap;
    if (name == "_EmissionMap") return Property::EmissionMap;
    return Property::None;
}

bool IsColor(Property p) {
    return p == Property::BaseColor || p == Property::EmissionColor;
}
bool IsTexture(Property p) {
    return p == Property::BaseMap || p == Property::EmissionMap;
}

// Looks a property up and warns (naming the material) when it is not of the kind asked for.
Property Expect(const Material& m, std::string_view name, bool color) {
    Property p = Lookup(name);
    // A known name of the wrong kind fails as well: SetColor with "_BaseMap" warns and changes
    // nothing.
    if (color ? IsColor(p) : IsTexture(p)) return p;
    Log::Warning("Material \"" + m.name() + "\" has no " + (color ? "colour" : "texture") + " property \"" +
                 std::string(name) + "\"");
    return Property::None;
}

}  // namespace

void Material::SetColor(std::string_view property, const Color& color) {
    switch (Expect(*this, property, true)) {
        case Property::BaseColor:
            baseColor = color;
            break;
        case Property::EmissionColor:
            emissionColor = color;
            break;
        default:
            break;
    }
}

Color Material::GetColor(std::string_view property) const {
    switch (Expect(*this, property, true)) {
        case Property::BaseColor:
            return baseColor;
        case Property::EmissionColor:
            return emissionColor;
        default:
            return Color::Black();
    }
}

void Material::SetTextureOffset(std::string_view property, const Vector2& offset) {
    switch (Expect(*this, property, false)) {
        case Property::BaseMap:
            baseMapOffset = offset;
            break;
        case Property::EmissionMap:
            emissionOffset = offset;
            break;
        default:
            break;
    }
}

Vector2 Material::GetTextureOffset(std::string_view property) const {
    switch (Expect(*this, property, false)) {
        case Property::BaseMap:
            return baseMapOffset;
        case Property::EmissionMap:
            return emissionOffset;
        default:
            return Vector2::Zero();
    }
}

void Material::SetTextureScale(std::string_view property, const Vector2& scale) {
    // It does not matter which map was named, only that it is a texture, since one tiling serves
    // both.
    if (Expect(*this, property, false) != Property::None) baseMapTiling = scale;
}

Vector2 Material::GetTextureScale(std::string_view property) const {
    return Expect(*this, property, false) != Property::None ? baseMapTiling : Vector2::One();
}

void Material::SetTexture(std::string_view property, std::string path) {
    switch (Expect(*this, property, false)) {
        case Property::BaseMap:
            // The path was taken by value, so it can be moved into the field; after a failed
            // lookup it is dropped.
            baseMap = std::move(path);
            break;
        case Property::EmissionMap:
            emissionMap = std::move(path);
            break;
        default:
            break;
    }
}

const std::string& Material::GetTexture(std::string_view property) const {
    // Static because the method returns a reference, which would dangle if this were an ordinary
    // local.
    static const std::string none;
    switch (Expect(*this, property, false)) {
        case Property::BaseMap:
            // The caller gets the field itself, so a later SetTexture shows through the reference,
            // which must not outlive the material.
            return baseMap;
        case Property::EmissionMap:
            return emissionMap;
        default:
            return none;
    }
}

bool Material::HasProperty(std::string_view property) const {
    // Asks Lookup rather than Expect, so probing for a name logs no warning.
    return Lookup(property) != Property::None;
}

std::unique_ptr<Material> Material::Clone() const {
    auto copy = std::make_unique<Material>();
    // Cloning a clone adds the suffix again: "Rock (Instance)" becomes "Rock (Instance)
    // (Instance)".
    copy->SetName(name() + " (Instance)");
    copy->baseColor = baseColor;
    copy->baseMap = baseMap;
    copy->baseMapTiling = baseMapTiling;
    copy->baseMapOffset = baseMapOffset;
    copy->emissionMap = emissionMap;
    copy->emissionOffset = emissionOffset;
    copy->emissionColor = emissionColor;
    copy->clampEmission = clampEmission;
    copy->transparent = transparent;
    copy->unlit = unlit;
    return copy;
}

MaterialData Material::ToData() const {
    MaterialData d;
    d.baseColor = baseColor;
    d.baseMap = baseMap;
    d.baseMapTiling = baseMapTiling;
    d.baseMapOffset = baseMapOffset;
    d.emissionMap = emissionMap;
    d.emissionOffset = emissionOffset;
    d.emissionColor = emissionColor;
    d.clampEmission = clampEmission;
    d.transparent = transparent;
    d.unlit = unlit;
    return d;
}

}  // namespace engine
