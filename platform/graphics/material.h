#pragma once
// Materials: the surface a renderer draws with (base colour and texture with tiling and offset, an
// emission texture and colour, transparency), loaded from data/materials/*.material.json. Game code
// reaches the properties by their shader names: "_BaseColor", "_BaseMap", "_EmissionMap",
// "_EmissionColor" (and the older aliases "_Color" and "_MainTex").
#include <memory>
#include <string>
#include <string_view>

#include "platform/data/asset.h"
#include "platform/math/math.h"
#include "platform/render/render_frame.h"

namespace engine {

class Material final : public Asset {
    CLOCKRUN_OBJECT(Material, Asset)
public:
    Color baseColor{1, 1, 1, 1};
    std::string baseMap;  // texture path, as in MaterialData
    Vector2 baseMapTiling{1, 1};
    Vector2 baseMapOffset;
    std::string emissionMap;
    Vector2 emissionOffset;
    Color emissionColor{0, 0, 0, 1};
    bool clampEmission = false;  // see MaterialData
    bool transparent = false;
    bool unlit = false;

    // Named properties. An unknown name logs a warning; getters then answer the neutral value.
    // The emission map shares the base map's tiling, so both names scale the same property.
    void SetColor(std::string_view property, const Color& color);
    Color GetColor(std::string_view property) const;
    void SetTextureOffset(std::string_view property, const Vector2& offset);
    Vector2 GetTextureOffset(std::string_view property) const;
    void SetTextureScale(std::string_view property, const Vector2& scale);
    Vector2 GetTextureScale(std::string_view property) const;
    void SetTexture(std::string_view property, std::string path);
    const std::string& GetTexture(std::string_view property) const;
    bool HasProperty(std::string_view property) const;

    // The main colour and texture offset ("_BaseColor", "_BaseMap").
    const Color& color() const { return baseColor; }
    void SetColor(const Color& color) { baseColor = color; }
    const Vector2& mainTextureOffset() const { return baseMapOffset; }
    void SetMainTextureOffset(const Vector2& offset) { baseMapOffset = offset; }

    // A copy with every property, named "<name> (Instance)", owned by the caller.
    std::unique_ptr<Material> Clone() const;
    MaterialData ToData() const;

    static void Reflect(TypeBuilder<Material>& t);
};

}  // namespace engine
