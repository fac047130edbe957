/*
 * Each slot index addresses two parallel arrays: the shared asset references and own_, the
 * renderer's private copies. Mutable access creates a copy on demand, drawing prefers the copy
 * over the asset, and assigning a shared asset discards it. own_ is grown only in GetMaterial and
 * may be shorter than sharedMaterials, so code that indexes it must check its size separately.
 */
#include "platform/graphics/mesh_renderer.h"

#include "platform/graphics/render_enum_names.h"
#include "platform/reflect/reflect.h"

namespace engine {

CLOCKRUN_DEFINE_OBJECT(Renderer)
CLOCKRUN_DEFINE_OBJECT(MeshRenderer)

void Renderer::Reflect(TypeBuilder<Renderer>& t) {
    t.Field("sharedMaterials", &Renderer::sharedMaterials)
        .Field("castShadows", &Renderer::castShadows)
        .Field("receiveShadows", &Renderer::receiveShadows);
}

void MeshRenderer::Reflect(TypeBuilder<MeshRenderer>& t) {
    t.Field("mesh", &MeshRenderer::mesh);
}

Material* Renderer::sharedMaterial() const {
    return sharedMaterials.empty() ? nullptr : sharedMaterials[0].Get();
}

void Renderer::SetSharedMaterial(Material* material) {
    SetSharedMaterial(0, material);
}

void Renderer::SetSharedMaterial(int index, Material* material) {
    if (index < 0) return;
    // Skipped slots are filled with empty references: setting index 2 on a renderer without slots
    // gives three, of which 0 and 1 hold no asset.
    if (index >= materialCount()) sharedMaterials.resize(index + 1);
    sharedMaterials[index] = material;
    // DrawnMaterial looks at own_ first, so a leftover copy would hide the new asset. Pointers
    // obtained earlier from GetMaterial for this slot are invalid after this.
    if (index < static_cast<int>(own_.size())) own_[index].reset();
}

Material* Renderer::material() {
    if (sharedMaterials.empty()) sharedMaterials.resize(1);
    return GetMaterial(0);
}

Material* Renderer::GetMaterial(int index) {
    if (index < 0 || index >= materialCount()) return nullptr;
    // Growing moves the owning pointers, not the materials, so pointers handed out for other slots
    // stay valid.
    if (own_.size() < sharedMaterials.size()) own_.resize(sharedMaterials.size());
    if (!own_[index]) {
        if (const Material* shared = sharedMaterials[index].Get()) {
            own_[index] = shared->Clone();
        } else {
            own_[index] = std::make_unique<Material>();
            own_[index]->SetName("Default (Instance)");
        }
    }
    return own_[index].get();
}

std::vector<Material*> Renderer::materials() {
    std::vector<Material*> out;
    out.reserve(sharedMaterials.size());
    for (int i = 0; i < materialCount(); ++i) out.push_back(GetMaterial(i));
    return out;
}

bool Renderer::HasOwnMaterial(int index) const {
    return index >= 0 && index < static_cast<int>(own_.size()) && own_[index];
}

const Material* Renderer::DrawnMaterial(int index) const {
    if (index < 0 || index >= materialCount()) return nullptr;
    if (HasOwnMaterial(index)) return own_[index].get();
    return sharedMaterials[index].Get();
}

}  // namespace engine
