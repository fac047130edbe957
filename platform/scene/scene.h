#pragma once
// Scenes: a handle (`Scene`) that game code keeps and tests with IsValid, and the contents the
// scene manager owns (its game objects, in root order).
#include <memory>
#include <string>
#include <vector>

namespace engine {

class GameObject;

struct SceneContents {
    int handle = 0;
    std::string name;
    std::string path;
    int buildIndex = -1;
    bool isLoaded = false;
    bool unloading = false;
    std::vector<std::unique_ptr<GameObject>> objects;  // ownership, any order
    std::vector<GameObject*> roots;                    // hierarchy order

    SceneContents();
    ~SceneContents();
    void AddRoot(GameObject& object, int index = -1);
    void RemoveRoot(GameObject& object);
    std::unique_ptr<GameObject> Release(GameObject& object);
};

class Scene {
public:
    Scene() = default;
    explicit Scene(int handle) : handle_(handle) {}

    bool IsValid() const { return Contents() != nullptr; }
    int handle() const { return handle_; }
    std::string name() const;
    std::string path() const;
    int buildIndex() const;
    bool isLoaded() const;
    int rootCount() const;
    std::vector<GameObject*> GetRootGameObjects() const;
    SceneContents* Contents() const;
    bool operator==(const Scene& o) const { return handle_ == o.handle_; }

private:
    int handle_ = 0;
};

}  // namespace engine
