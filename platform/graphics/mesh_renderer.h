#pragma once
// Renderers: what makes an object visible. A renderer holds material slots that point at shared
// material assets; asking for `material()` gives the renderer its own copy of a slot (made on first
// access and drawn from then on), so recolouring one object never touches another or the asset.
// A MeshRenderer draws one of the primitive meshes; a primitive has one surface, so each extra
// material slot draws it again over the first (give overlay materials `transparent`).
#include <memory>
#include <vector>

#include "platform/graphics/material.h"
#include "platform/scene/component.h"

namespace engine {

class Renderer : public Component {
    CLOCKRUN_OBJECT(Renderer, Component)
public:
    std::vector<Ref<Material>> sharedMaterials;
    bool castShadows = true;
    bool receiveShadows = true;

    int materialCount() const { return static_cast<int>(sharedMaterials.size()); }
    // The asset in slot 0 (null when there is none). Setting it drops the renderer's own copy.
    Material* sharedMaterial() const;
    void SetSharedMaterial(Material* material);
    void SetSharedMaterial(int index, Material* material);

    // The renderer's own copy of slot 0 (a renderer without slots gets one), of every slot, or of
    // one slot (null past the last). A slot without an asset copies a plain white material.
    Material* material();
    std::vector<Material*> materials();
    Material* GetMaterial(int index);
    bool HasOwnMaterial(int index) const;

    // What the slot draws with: its own copy when made, else the shared asset (may be null).
    const Material* DrawnMaterial(int index) const;

    static void Reflect(TypeBuilder<Renderer>& t);

private:
    std::vector<std::unique_ptr<Material>> own_;
};

class MeshRenderer final : public Renderer {
    CLOCKRUN_OBJECT(MeshRenderer, Renderer)
public:
    PrimitiveMesh mesh = PrimitiveMesh::Cube;

    static void Reflect(TypeBuilder<MeshRenderer>& t);
};

}  // namespace engine
