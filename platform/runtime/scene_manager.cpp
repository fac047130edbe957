/*
 * Owns the scenes and carries out their loading and unloading. LoadScene and the async calls put a
 * Pending entry in a queue, and ProcessPending later works through it with LoadNow and Unload;
 * LoadSceneImmediate skips the queue. Scenes are passed around as integer handles, which Find
 * turns back into contents, with 0 meaning no scene. The persistent scene is held apart from the
 * list, so a Single load leaves it alone.
 */
#include "platform/runtime/scene_manager.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "platform/core/fault_guard.h"
#include "platform/core/log.h"
#include "platform/data/data_root.h"
#include "platform/data/object_builder.h"
#include "platform/runtime/engine.h"

namespace engine {

// For a load, handle is the number reserved for the future scene; for an unload it names the scene
// to remove. The path and mode matter to loads alone.
struct SceneManager::Pending {
    enum class Kind { Load, Unload } kind;
    std::string path;
    LoadSceneMode mode = LoadSceneMode::Single;
    int handle = 0;
    std::shared_ptr<AsyncOperation> operation;
};

SceneManager::SceneManager() = default;
SceneManager::~SceneManager() = default;

SceneManager& SceneManager::Current() {
    return Engine::Get().scenes();
}

void SceneManager::SetBuildList(std::vector<std::string> scenePaths) {
    buildList_ = std::move(scenePaths);
}

int SceneManager::BuildIndexOf(const std::string& path) const {
    for (size_t i = 0; i < buildList_.size(); ++i)
        if (buildList_[i] == path) return static_cast<int>(i);
    return -1;
}

// An exact path, listed or present on disk, wins over a match by scene name. An unknown name comes
// back unchanged, with no error raised here.
std::string SceneManager::ResolvePath(const std::string& path) const {
    if (BuildIndexOf(path) >= 0 || DataRoot::Exists(path)) return path;
    for (const auto& p : buildList_)  // by scene name, as game code often asks
        if (StemOf(p) == path) return p;
    return path;
}

// Leaves isLoaded for the caller to set. The returned reference survives growth of scenes_,
// because the list holds pointers to the scenes.
SceneContents& SceneManager::NewScene(const std::string& name, const std::string& path) {
    auto scene = std::make_unique<SceneContents>();
    scene->handle = nextHandle_++;
    scene->name = name;
    scene->path = path;
    scene->buildIndex = BuildIndexOf(path);
    SceneContents& ref = *scene;
    scenes_.push_back(std::move(scene));
    return ref;
}

Scene SceneManager::CreateScene(const std::string& name) {
    SceneContents& s = NewScene(name, "");
    s.isLoaded = true;
    // A new scene becomes active only when there is no active one to replace.
    if (!Find(activeHandle_)) activeHandle_ = s.handle;
    return Scene(s.handle);
}

Scene SceneManager::LoadSceneImmediate(const std::string& requested, LoadSceneMode mode) {
    return LoadNow(requested, mode, 0);
}

// A reservedHandle of 0 keeps the handle NewScene assigns; any other value is one that a queued
// load has already given out.
Scene SceneManager::LoadNow(const std::string& requested, LoadSceneMode mode, int reservedHandle) {
    // An empty path would resolve to the data folder itself.
    if (requested.empty()) throw DataError("", "", "no scene was named (the scene path is empty)");
    const std::string path = ResolvePath(requested);
    Json j = ReadDataFile(path);
    if (!j.is_object() || !j.contains("objects") || !j["objects"].is_array())
        throw DataError(path, "", "a scene file needs an \"objects\" list");

    // Built aside first: a load that fails leaves the loaded scenes as they were.
    auto staging = std::make_unique<SceneContents>();
    ObjectBuilder builder(path);
    {
        PathScope scope(builder, "objects");
        for (size_t i = 0; i < j["objects"].size(); ++i) {
            PathScope item(builder, i);
            builder.Build(j["objects"][i], *staging, nullptr);
        }
    }
    // Runs after all roots are built, so that an object can refer to one that comes later in the
    // file.
    builder.ResolveReferences();

    if (mode == LoadSceneMode::Single) {
        // Unload just marks a scene as not loaded, and the entries are erased afterwards, so the
        // list is not changed by this loop itself.
        for (auto& s : scenes_) Unload(*s);
        std::erase_if(scenes_, [](const std::unique_ptr<SceneContents>& s) { return !s->isLoaded; });
    }
    SceneContents& scene = NewScene(StemOf(path), path);
    // Makes the Scene returned earlier by LoadScene valid. If 5 was reserved and NewScene then
    // took 6, the scene ends up as 5 and 6 goes unused.
    if (reservedHandle) scene.handle = reservedHandle;
    scene.objects = std::move(staging->objects);
    scene.roots = std::move(staging->roots);
    // The objects were built in staging, which is gone when this method returns, so their owner
    // must become the scene that stays.
    for (auto& o : scene.objects) SetOwner(*o, scene);
    scene.isLoaded = true;
    // An additive load leaves the active scene alone if there is one. This is set before waking,
    // so Awake code already sees the right active scene.
    if (mode == LoadSceneMode::Single || !Find(activeHandle_)) activeHandle_ = scene.handle;
    // A copy, because code run while waking can create objects and so change scene.roots. All
    // roots are finished before the first one wakes.
    std::vector<GameObject*> roots = scene.roots;
    for (GameObject* root : roots) ObjectBuilder::FinishBuilding(*root);
    Engine& engine = Engine::Get();
    for (GameObject* root : roots) engine.AwakeTree(*root);
    Scene handle(scene.handle);
    // Iterating over a copy lets a callback subscribe or unsubscribe without disturbing this loop.
    auto callbacks = sceneLoaded;
    for (auto& cb : callbacks) Guard([&] { cb(handle, mode); });
    return handle;
}

void SceneManager::SetOwner(GameObject& object, SceneContents& scene) {
    object.owner_ = &scene;
}

// The Scene returned refers to nothing until ProcessPending has run the load; if the load fails,
// its handle never finds a scene.
Scene SceneManager::LoadScene(const std::string& path, LoadSceneMode mode) {
    LoadSceneAsync(path, mode);
    return Scene(pending_.back()->handle);
}

Scene SceneManager::LoadScene(int buildIndex, LoadSceneMode mode) {
    // A bad index queues nothing: the failure is recorded and an empty Scene returned.
    if (buildIndex < 0 || buildIndex >= sceneCountInBuildSettings()) {
        ReportLoadFailure("scene", "build index " + std::to_string(buildIndex) + " is out of range (" +
                          std::to_string(sceneCountInBuildSettings()) + " scenes in data/build.json)");
        return Scene();
    }
    return LoadScene(buildList_[buildIndex], mode);
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(const std::string& path, LoadSceneMode mode) {
    auto p = std::make_unique<Pending>();
    p->kind = Pending::Kind::Load;
    p->path = ResolvePath(path);
    p->mode = mode;
    p->handle = nextHandle_++;  // the handle the scene will have once loaded
    p->operation = std::make_shared<AsyncOperation>();
    auto op = p->operation;
    pending_.push_back(std::move(p));
    return op;
}

std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(Scene scene) {
    auto op = std::make_shared<AsyncOperation>();
    SceneContents* contents = scene.Contents();
    if (!contents || contents == persistent_.get()) {
        Log::Warning("UnloadSceneAsync: the scene is not loaded");
        // Already done on return, so a caller waiting on isDone does not hang.
        op->isDone = true;
        return op;
    }
    contents->unloading = true;
    auto p = std::make_unique<Pending>();
    p->kind = Pending::Kind::Unload;
    p->handle = contents->handle;
    p->operation = op;
    pending_.push_back(std::move(p));
    return op;
}

// Requests made while a batch runs, by Awake code or callbacks, land in the emptied pending_ and
// are handled in another round of the same call.
void SceneManager::ProcessPending() {
    while (!pending_.empty()) {
        auto batch = std::move(pending_);
        pending_.clear();
        for (auto& p : batch) {
            if (p->kind == Pending::Kind::Load) {
                try {
                    // A DataError is reported instead of passed on, and the operation is still
                    // marked done below, so isDone alone does not mean the scene loaded.
                    LoadNow(p->path, p->mode, p->handle);
                } catch (const DataError& e) {
                    ReportLoadFailure("scene", e.what());
                }
            } else if (SceneContents* s = Find(p->handle)) {
                // Skipped when the scene is already gone, for example after a Single load earlier
                // in the batch; the operation completes all the same.
                Unload(*s);
                std::erase_if(scenes_, [](const std::unique_ptr<SceneContents>& x) { return !x->isLoaded; });
                // If the active scene was the one removed, the first remaining scene takes over,
                // or 0 when none is left.
                if (!Find(activeHandle_)) activeHandle_ = scenes_.empty() ? 0 : scenes_.front()->handle;
            }
            p->operation->isDone = true;
            // Moved out first, so the callbacks run once and can safely alter the operation's own
            // list.
            auto callbacks = std::move(p->operation->completed);
            for (auto& cb : callbacks) Guard(cb);
        }
    }
}

void SceneManager::ReportLoadFailure(const std::string& what, const std::string& reason) {
    Log::Error("Cannot load " + what + ": " + reason);
    // Keeps the first failure, often the cause of later ones, which are still logged.
    if (loadFailure_.empty()) loadFailure_ = "cannot load " + what + ": " + reason;
}

// Empties the scene but leaves its entry in scenes_; callers erase it by looking at isLoaded. The
// roots are copied because destroying them can change scene.roots.
void SceneManager::Unload(SceneContents& scene) {
    Engine& engine = Engine::Get();
    std::vector<GameObject*> roots = scene.roots;
    for (GameObject* root : roots) engine.DestroyImmediate(root);
    scene.objects.clear();
    scene.roots.clear();
    scene.isLoaded = false;
}

void SceneManager::UnloadAll() {
    for (auto& s : scenes_) Unload(*s);
    scenes_.clear();
    if (persistent_) Unload(*persistent_);
    activeHandle_ = 0;
}

Scene SceneManager::GetActiveScene() const {
    // A handle whose scene has gone yields an empty Scene rather than a stale one.
    return Find(activeHandle_) ? Scene(activeHandle_) : Scene();
}

bool SceneManager::SetActiveScene(Scene scene) {
    SceneContents* s = scene.Contents();
    // The persistent scene cannot be made active, nor can one that is not loaded.
    if (!s || s == persistent_.get() || !s->isLoaded) return false;
    activeHandle_ = s->handle;
    return true;
}

Scene SceneManager::GetSceneByPath(const std::string& path) const {
    for (const auto& s : scenes_)
        if (s->isLoaded && s->path == path) return Scene(s->handle);
    return Scene();
}

Scene SceneManager::GetSceneByName(const std::string& name) const {
    for (const auto& s : scenes_)
        if (s->isLoaded && s->name == name) return Scene(s->handle);
    return Scene();
}

Scene SceneManager::GetSceneAt(int index) const {
    return index >= 0 && index < static_cast<int>(scenes_.size()) ? Scene(scenes_[index]->handle) : Scene();
}

int SceneManager::sceneCount() const {
    return static_cast<int>(scenes_.size());
}

// Created on first use and kept out of scenes_, so sceneCount and GetSceneAt do not include it,
// while Find still reaches it by handle.
SceneContents& SceneManager::Persistent() {
    if (!persistent_) {
        persistent_ = std::make_unique<SceneContents>();
        persistent_->handle = nextHandle_++;
        persistent_->name = "DontDestroyOnLoad";
        persistent_->isLoaded = true;
    }
    return *persistent_;
}

SceneContents* SceneManager::Find(int handle) const {
    if (handle == 0) return nullptr;
    for (const auto& s : scenes_)
        if (s->handle == handle) return s.get();
    if (persistent_ && persistent_->handle == handle) return persistent_.get();
    return nullptr;
}

std::vector<SceneContents*> SceneManager::LoadedScenes(bool includePersistent) const {
    std::vector<SceneContents*> out;
    for (const auto& s : scenes_)
        if (s->isLoaded) out.push_back(s.get());
    if (includePersistent && persistent_) out.push_back(persistent_.get());
    return out;
}

}  // namespace engine
