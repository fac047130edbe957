#pragma once
// Loads, unloads and finds scenes. The ordered scene list comes from data/build.json (index 0 is
// the splash, 1 the game). Loads requested during a frame complete at its end, like unloads, so
// no object disappears under a running callback; LoadSceneImmediate is for start-up and tests.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/scene/scene.h"

namespace engine {

enum class LoadSceneMode { Single, Additive };

// Progress of a deferred scene operation.
struct AsyncOperation {
    bool isDone = false;
    std::vector<std::function<void()>> completed;
    void OnCompleted(std::function<void()> callback) {
        if (isDone)
            callback();
        else
            completed.push_back(std::move(callback));
    }
};

class SceneManager {
public:
    SceneManager();
    ~SceneManager();

    // Static facade over the current engine's scene manager.
    static SceneManager& Current();

    void SetBuildList(std::vector<std::string> scenePaths);
    const std::vector<std::string>& buildList() const { return buildList_; }
    int sceneCountInBuildSettings() const { return static_cast<int>(buildList_.size()); }
    int BuildIndexOf(const std::string& path) const;

    // Completes at the end of the frame; the handle returned becomes valid then.
    Scene LoadScene(const std::string& path, LoadSceneMode mode = LoadSceneMode::Single);
    Scene LoadScene(int buildIndex, LoadSceneMode mode = LoadSceneMode::Single);
    // Loads now; throws DataError on bad data (nothing of the scene is left behind).
    Scene LoadSceneImmediate(const std::string& path, LoadSceneMode mode = LoadSceneMode::Single);
    std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& path, LoadSceneMode mode);
    std::shared_ptr<AsyncOperation> UnloadSceneAsync(Scene scene);
    // An empty scene, made active when none is.
    Scene CreateScene(const std::string& name);

    Scene GetActiveScene() const;
    bool SetActiveScene(Scene scene);
    Scene GetSceneByPath(const std::string& path) const;
    Scene GetSceneByName(const std::string& name) const;
    Scene GetSceneAt(int index) const;
    int sceneCount() const;
    // The scene that DontDestroyOnLoad objects live in (created on first use).
    SceneContents& Persistent();
    SceneContents* Find(int handle) const;
    std::vector<SceneContents*> LoadedScenes(bool includePersistent = true) const;

    // Called after each scene load completes (with the loaded scene).
    std::vector<std::function<void(Scene, LoadSceneMode)>> sceneLoaded;

    // Runs the operations requested this frame; called by the engine at the end of a frame.
    void ProcessPending();
    // Why the first requested load that could not happen failed (a missing scene, bad data, a build
    // index out of range); empty while every load has worked. The game treats it as fatal: it
    // would otherwise run on with nothing loaded.
    const std::string& loadFailure() const { return loadFailure_; }
    // Makes "cannot load <what>: <reason>" the load failure (unless one came first) and logs it:
    // also for content the game loads beside scenes and cannot go on without, a level's template.
    void ReportLoadFailure(const std::string& what, const std::string& reason);
    void UnloadAll();

private:
    struct Pending;
    SceneContents& NewScene(const std::string& name, const std::string& path);
    void Unload(SceneContents& scene);
    std::string ResolvePath(const std::string& path) const;
    static void SetOwner(GameObject& object, SceneContents& scene);
    Scene LoadNow(const std::string& path, LoadSceneMode mode, int reservedHandle);

    std::vector<std::unique_ptr<SceneContents>> scenes_;
    std::unique_ptr<SceneContents> persistent_;
    std::vector<std::string> buildList_;
    int activeHandle_ = 0;
    int nextHandle_ = 1;
    std::vector<std::unique_ptr<Pending>> pending_;
    std::string loadFailure_;
};

}  // namespace engine
