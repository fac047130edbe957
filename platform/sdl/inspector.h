#pragma once
// The F1 inspector of development builds: ImGui windows with the hierarchy of every loaded scene
// and, for the selected object, its transform and its components with their designer fields,
// edited live through reflection. Draw it inside the presenter's ImGui frame.
#include <string>

#include "platform/core/object.h"

namespace engine {
class Component;
class GameObject;
class Renderer;
}  // namespace engine

namespace engine::sdl {

class Inspector {
public:
    void Draw();

    GameObject* selected() const { return selected_.Get(); }
    void Select(GameObject* object) { selected_ = object; }

private:
    void DrawHierarchy();
    void DrawNode(GameObject& object);
    void DrawSelection(GameObject& object);
    void DrawTransform(GameObject& object);
    void DrawComponent(Component& component);
    void DrawMaterials(Renderer& renderer);
    void DrawFields(Object& target);

    Ref<GameObject> selected_;
    std::string lastError_;
};

}  // namespace engine::sdl
