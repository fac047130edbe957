/*
 * Collects what one rendered image needs from the live scene into a RenderFrame. Cameras are
 * brought up to date first, then a depth-first walk over the engine's roots gathers meshes, texts
 * and particles and notes a light and a fog. The camera view, light and fog are filled in last.
 */
#include "platform/frame/render_frame_builder.h"

#include "platform/camera/camera_system.h"
#include "platform/graphics/camera.h"
#include "platform/graphics/light.h"
#include "platform/graphics/mesh_renderer.h"
#include "platform/graphics/particle_system.h"
#include "platform/graphics/text_mesh.h"
#include "platform/runtime/engine.h"

namespace engine {

namespace {

struct Walk {
    RenderFrame& frame;
    const Light* light = nullptr;
    const Fog* fog = nullptr;

    void Visit(const GameObject& object) {
        // Returning before the child loop hides the whole subtree, whereas a disabled component
        // below drops only itself.
        if (!object.activeSelf()) return;
        for (const auto& c : object.components()) {
            if (!c->enabled()) continue;
            Component* component = c.get();
            if (auto* r = dynamic_cast<MeshRenderer*>(component))
                AddMesh(*r);
            else if (auto* t = dynamic_cast<TextMesh*>(component))
                frame.texts.push_back(t->ToDraw());
            else if (auto* p = dynamic_cast<ParticleSystem*>(component))
                p->AppendDraws(frame.particles);
            else if (auto* l = dynamic_cast<Light*>(component); l && !light)
                light = l;
            else if (auto* f = dynamic_cast<Fog*>(component); f && !fog)
                fog = f;
        }
        for (const Transform* child : object.transform().children()) Visit(child->gameObject());
    }

    void AddMesh(const MeshRenderer& r) {
        const Matrix4x4 model = r.transform().localToWorldMatrix();
        // No material slot still draws, in the default white.
        const int slots = r.materialCount() > 0 ? r.materialCount() : 1;
        // One draw per material slot, sharing mesh and matrix: three materials give three draws,
        // none gives one.
        for (int i = 0; i < slots; ++i) {
            MeshDraw d;
            d.mesh = r.mesh;
            d.model = model;
            if (const Material* m = r.DrawnMaterial(i)) d.material = m->ToData();
            d.castShadow = r.castShadows;
            d.receiveShadow = r.receiveShadows;
            frame.meshes.push_back(std::move(d));
        }
    }
};

}  // namespace

void RenderFrameBuilder::Build(RenderFrame& frame) {
    // Emptying the lists lets a caller pass the same frame again without last time's draws.
    frame.meshes.clear();
    frame.texts.clear();
    frame.particles.clear();
    // Comes before the scene is read, so what the update changes shows in this frame.
    if (auto* cameras = CameraSystem::Find()) cameras->UpdateIfNeeded();

    Walk walk{frame};
    if (Engine* engine = Engine::TryGet())
        for (const GameObject* root : engine->AllRoots()) walk.Visit(*root);

    // Reset first, so a reused frame does not keep an old view when there is no main camera.
    frame.camera = CameraView{};
    if (const Camera* camera = Camera::main()) frame.camera = camera->ToView();
    frame.light = walk.light ? walk.light->ToData() : LightData{};
    frame.fog = walk.fog ? walk.fog->ToData() : FogData{};
}

RenderFrame RenderFrameBuilder::Build() {
    RenderFrame frame;
    Build(frame);
    return frame;
}

}  // namespace engine
