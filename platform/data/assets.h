#pragma once
// The resource store: loads assets and prefab templates by data-relative path and keeps them for
// the run. Resources::Load<T>("ModuleRegistry") reads data/resources/ModuleRegistry.json.
// A missing file gives nullptr; malformed data throws DataError (file, JSON path, what was expected).
#include <memory>
#include <string>
#include <vector>

#include "platform/data/asset.h"
#include "platform/scene/game_object.h"

namespace engine {

class Assets {
public:
    // An asset (or a prefab's template root, for *.prefab.json) by path relative to the data root.
    static Object* LoadAny(const std::string& path);
    template <typename T>
    static T* Load(const std::string& path) {
        return dynamic_cast<T*>(LoadAny(path));
    }
    static GameObject* LoadPrefab(const std::string& path) { return Load<GameObject>(path); }
    // Registers an asset made in code (tests) under a path.
    static void Add(const std::string& path, std::unique_ptr<Asset> asset);
    static void Clear();
    static size_t Count();
};

class Resources {
public:
    template <typename T>
    static T* Load(const std::string& path) {
        return Assets::Load<T>(FileOf(path));
    }
    // Every asset of type T in the folder (and its subfolders), in path order.
    template <typename T>
    static std::vector<T*> LoadAll(const std::string& folder) {
        std::vector<T*> out;
        for (const auto& file : FilesIn(folder))
            if (T* t = Assets::Load<T>(file)) out.push_back(t);
        return out;
    }
    // Kept for the engine API's sake: assets live for the run, so there is nothing to release.
    static void UnloadUnusedAssets() {}
    static std::string FileOf(const std::string& path);
    static std::vector<std::string> FilesIn(const std::string& folder);
};

}  // namespace engine
