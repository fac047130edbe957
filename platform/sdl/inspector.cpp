/*
 * Draws two ImGui windows anew each frame from the live scene objects: a tree of the loaded scenes
 * and the details of the selected object. A click in the tree sets selected_, which the details
 * window reads, walking down from the object to its components, their fields and a renderer's
 * materials. Transform and name edits go straight to setters, while reflected fields go through
 * EditField, whose failures land in lastError_.
 */
#include "platform/sdl/inspector.h"

#include <imgui.h>
#include <imgui_stdlib.h>

#include "platform/graphics/mesh_renderer.h"
#include "platform/runtime/scene_manager.h"
#include "platform/scene/game_object.h"
#include "platform/sdl/field_editor.h"

namespace engine::sdl {
namespace {

// With no saved settings, the FirstUseEver positions and sizes below apply afresh in each run.
constexpr ImGuiWindowFlags kToolWindow = ImGuiWindowFlags_NoSavedSettings;

bool DragVector3(const char* label, Vector3 value, Vector3& out, float speed) {
    float v[3] = {value.x, value.y, value.z};
    if (!ImGui::DragFloat3(label, v, speed)) return false;
    out = {v[0], v[1], v[2]};
    return true;
}

}  // namespace

// The tree comes first, so an object clicked in it is already shown by DrawSelection in the same
// frame.
void Inspector::Draw() {
    DrawHierarchy();
    if (GameObject* object = selected_.Get()) DrawSelection(*object);
}

void Inspector::DrawHierarchy() {
    const ImVec2 display = ImGui::GetIO().DisplaySize;
    ImGui::SetNextWindowPos({8, 40}, ImGuiCond_FirstUseEver);
    ImGui::SetNextWindowSize({display.x * 0.45f, display.y * 0.45f}, ImGuiCond_FirstUseEver);
    ImGui::SetNextWindowBgAlpha(0.85f);
    if (ImGui::Begin("Hierarchy", nullptr, kToolWindow)) {
        for (SceneContents* scene : SceneManager::Current().LoadedScenes(true)) {
            // ImGui takes the ID from "###" onwards, so a scene keeps its open state when renamed,
            // and two scenes with one name stay apart by handle.
            const std::string title = scene->name + "###scene" + std::to_string(scene->handle);
            if (!ImGui::TreeNodeEx(title.c_str(), ImGuiTreeNodeFlags_DefaultOpen)) continue;
            for (GameObject* root : scene->roots) DrawNode(*root);
            ImGui::TreePop();
        }
    }
    // End must follow Begin even when Begin returned false for a collapsed window.
    ImGui::End();
}

void Inspector::DrawNode(GameObject& object) {
    ImGuiTreeNodeFlags flags = ImGuiTreeNodeFlags_OpenOnArrow | ImGuiTreeNodeFlags_OpenOnDoubleClick |
                               ImGuiTreeNodeFlags_SpanAvailWidth;
    const auto& children = object.transform().children();
    if (children.empty()) flags |= ImGuiTreeNodeFlags_Leaf;
    if (selected_.Get() == &object) flags |= ImGuiTreeNodeFlags_Selected;
    const bool inactive = !object.activeInHierarchy();
    if (inactive) ImGui::PushStyleColor(ImGuiCol_Text, ImGui::GetStyleColorVec4(ImGuiCol_TextDisabled));
    // Every node has the label "node", so the object's address is what makes its ID unique.
    ImGui::PushID(&object);
    const bool open = ImGui::TreeNodeEx("node", flags, "%s", object.name().c_str());
    ImGui::PopID();
    if (inactive) ImGui::PopStyleColor();
    // Tests the last item drawn, so it must come before the children. A click on the arrow only
    // folds the node and leaves the selection alone.
    if (ImGui::IsItemClicked() && !ImGui::IsItemToggledOpen()) {
        selected_ = &object;
        lastError_.clear();
    }
    // A closed node pushed nothing, so TreePop is due only past this point; leaves count as open
    // and do reach it.
    if (!open) return;
    // A copy: a child may be reparented or destroyed by an edit made this frame.
    const std::vector<Transform*> snapshot(children.begin(), children.end());
    for (Transform* child : snapshot) DrawNode(child->gameObject());
    ImGui::TreePop();
}

void Inspector::DrawSelection(GameObject& object) {
    const ImVec2 display = ImGui::GetIO().DisplaySize;
    // Fits beside the hierarchy window: on a display 1000 wide that one spans 8 to 458 and this
    // one 466 to 992, leaving gaps of 8.
    ImGui::SetNextWindowPos({display.x * 0.45f + 16, 40}, ImGuiCond_FirstUseEver);
    ImGui::SetNextWindowSize({display.x * 0.55f - 24, display.y * 0.7f}, ImGuiCond_FirstUseEver);
    ImGui::SetNextWindowBgAlpha(0.85f);
    bool open = true;
    if (ImGui::Begin("Inspector", &open, kToolWindow)) {
        bool active = object.activeSelf();
        if (ImGui::Checkbox("##active", &active)) object.SetActive(active);
        ImGui::SameLine();
        std::string name = object.name();
        if (ImGui::InputText("##name", &name, ImGuiInputTextFlags_EnterReturnsTrue)) object.SetName(name);
        ImGui::TextDisabled("tag %s, layer %d, id %d", object.tag().c_str(), object.layer(),
                            object.GetInstanceID());
        // Drawn before the fields, so an error raised by an edit below shows from the next frame
        // and stays until a node is clicked.
        if (!lastError_.empty()) ImGui::TextColored({1.0f, 0.45f, 0.4f, 1}, "%s", lastError_.c_str());
        DrawTransform(object);
        // Index-based: an edit (SetActive, a field with side effects) may add or remove components.
        for (size_t i = 0; i < object.components().size(); ++i) {
            Component* component = object.components()[i].get();
            // The transform already has its own section above, and empty slots are skipped.
            if (component && !dynamic_cast<Transform*>(component)) DrawComponent(*component);
        }
    }
    ImGui::End();
    // The close button clears open; dropping the selection is what keeps the window from being
    // drawn next frame.
    if (!open) selected_ = nullptr;
}

void Inspector::DrawTransform(GameObject& object) {
    if (!ImGui::CollapsingHeader("Transform", ImGuiTreeNodeFlags_DefaultOpen)) return;
    Transform& t = object.transform();
    Vector3 v;
    // Each setter runs only when its own row was dragged, so moving an object doesn't write its
    // rotation back through Euler angles.
    if (DragVector3("position", t.localPosition(), v, 0.05f)) t.SetLocalPosition(v);
    if (DragVector3("rotation", t.localEulerAngles(), v, 0.5f)) t.SetLocalEulerAngles(v);
    if (DragVector3("scale", t.localScale(), v, 0.01f)) t.SetLocalScale(v);
}

void Inspector::DrawComponent(Component& component) {
    // Keeps two components of the same type apart, since their header text and "##enabled" box
    // would otherwise share IDs.
    ImGui::PushID(&component);
    bool enabled = component.enabled();
    if (ImGui::Checkbox("##enabled", &enabled)) component.SetEnabled(enabled);
    ImGui::SameLine();
    if (ImGui::CollapsingHeader(component.GetType().name.c_str(), ImGuiTreeNodeFlags_DefaultOpen)) {
        DrawFields(component);
        if (auto* renderer = dynamic_cast<Renderer*>(&component)) DrawMaterials(*renderer);
    }
    ImGui::PopID();
}

void Inspector::DrawMaterials(Renderer& renderer) {
    for (int i = 0; i < renderer.materialCount(); ++i) {
        // The renderer's own copy when it has one; otherwise edits reach the shared asset.
        Material* material =
            renderer.HasOwnMaterial(i) ? renderer.GetMaterial(i) : renderer.sharedMaterials[i].Get();
        if (!material) continue;
        ImGui::PushID(i);
        const std::string title = "material " + std::to_string(i) + ": " + material->name() +
                                  (renderer.HasOwnMaterial(i) ? "" : " (shared)");
        if (ImGui::TreeNode(title.c_str())) {
            DrawFields(*material);
            ImGui::TreePop();
        }
        ImGui::PopID();
    }
}

void Inspector::DrawFields(Object& target) {
    for (const FieldInfo& field : target.GetType().fields) {
        ImGui::PushID(field.name.c_str());
        std::string error;
        // EditField also returns false for an untouched field, so only a filled error counts; this
        // way later fields don't wipe an earlier message.
        if (!EditField(field, target, &error) && !error.empty()) lastError_ = error;
        ImGui::PopID();
    }
}

}  // namespace engine::sdl
