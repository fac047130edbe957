/*
 * Keeps a scene's owned objects and its ordered list of roots, and lets Scene handles look up
 * their contents afresh on each call instead of storing a pointer.
 */
#include "platform/scene/scene.h"

#include <algorithm>

#include "platform/scene/game_object.h"
#include "platform/scene/scene_host.h"

namespace engine {

SceneContents::SceneContents() = default;
SceneContents::~SceneContents() = default;

void SceneContents::AddRoot(GameObject& object, int index) {
    // With three roots, index 1 inserts before the second, while -1 or 3 appends.
    if (index < 0 || index >= static_cast<int>(roots.size())) roots.push_back(&object);
    else roots.insert(roots.begin() + index, &object);
}

void SceneContents::RemoveRoot(GameObject& object) {
    roots.erase(std::remove(roots.begin(), roots.end(), &object), roots.end());
}

std::unique_ptr<GameObject> SceneContents::Release(GameObject& object) {
    for (size_t i = 0; i < objects.size(); ++i)
        if (objects[i].get() == &object) {
            std::unique_ptr<GameObject> out = std::move(objects[i]);
            // The last object fills the gap, so nothing else shifts but order is lost: releasing B
            // from A, B, C, D leaves A, D, C. The roots list is not touched here.
            objects[i] = std::move(objects.back());
            objects.pop_back();
            return out;
        }
    return nullptr;
}

SceneContents* Scene::Contents() const { return handle_ ? SceneHost::Current().FindScene(handle_) : nullptr; }
std::string Scene::name() const { return IsValid() ? Contents()->name : std::string(); }
std::string Scene::path() const { return IsValid() ? Contents()->path : std::string(); }
int Scene::buildIndex() const { return IsValid() ? Contents()->buildIndex : -1; }
bool Scene::isLoaded() const { return IsValid() && Contents()->isLoaded; }
int Scene::rootCount() const { return IsValid() ? static_cast<int>(Contents()->roots.size()) : 0; }
std::vector<GameObject*> Scene::GetRootGameObjects() const {
    return IsValid() ? Contents()->roots : std::vector<GameObject*>{};
}

}  // namespace engine
