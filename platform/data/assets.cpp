/*
 * Loads asset and prefab files on first request and hands out raw pointers to the cached result
 * afterwards. LoadAny normalises the path, looks in both maps, then reads the file and lets an
 * ObjectBuilder fill either a GameObject tree or one Asset of the type the file names. The entry
 * goes into the shared store before its references resolve and comes out again if that throws. The
 * store keeps ownership, so pointers must not be kept past Clear, the static reset or an Add over
 * the same path.
 */
#include "platform/data/assets.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>

#include "platform/core/static_reset.h"
#include "platform/data/data_root.h"
#include "platform/data/object_builder.h"
#include "platform/reflect/reflect.h"
#include "platform/reflect/type_registry.h"

namespace engine {

CLOCKRUN_DEFINE_OBJECT(Asset)

namespace {

// A prefab's template tree: never awake, only copied by Instantiate.
struct PrefabHolder {
    SceneContents contents;
    GameObject* root = nullptr;
};

struct Store {
    std::map<std::string, std::unique_ptr<Asset>, std::less<>> assets;
    std::map<std::string, std::unique_ptr<PrefabHolder>, std::less<>> prefabs;
    std::vector<std::string> loading;  // cycle guard for prefab-in-prefab references
};

Store& TheStore() {
    static Store store;
    static StaticResetRegistration reset{[] {
        TheStore().assets.clear();
        TheStore().prefabs.clear();
    }};
    return store;
}

// One file must have one cache key: "levels/../a.json" and "./a.json" both become "a.json".
std::string Normalise(const std::string& path) {
    std::string p = std::filesystem::path(path).lexically_normal().generic_string();
    while (p.rfind("./", 0) == 0) p = p.substr(2);
    return p;
}

bool EndsWith(const std::string& s, const char* suffix) {
    size_t n = std::char_traits<char>::length(suffix);
    return s.size() >= n && s.compare(s.size() - n, n, suffix) == 0;
}

}  // namespace

Object* Assets::LoadAny(const std::string& rawPath) {
    Store& store = TheStore();
    const std::string path = Normalise(rawPath);
    if (auto it = store.assets.find(path); it != store.assets.end()) return it->second.get();
    if (auto it = store.prefabs.find(path); it != store.prefabs.end()) return it->second->root;
    // A missing file gives null and is not cached, so a file that appears later is found by the
    // next call.
    if (!DataRoot::Exists(path)) return nullptr;
    Json j = ReadDataFile(path);

    if (EndsWith(path, ".prefab.json")) {
        if (!j.is_object() || !j.contains("root")) throw DataError(path, "", "a prefab file needs a \"root\" object");
        auto holder = std::make_unique<PrefabHolder>();
        ObjectBuilder builder(path);
        GameObject* root = nullptr;
        {
            PathScope scope(builder, "root");
            // BuildPlain marks each object as building and nothing here calls FinishBuilding, so
            // the template keeps that mark.
            root = &builder.Build(j["root"], holder->contents, nullptr);
        }
        holder->root = root;
        GameObject* result = root;
        // Cached before references resolve, so prefabs may name each other.
        store.prefabs.emplace(path, std::move(holder));
        try {
            builder.ResolveReferences();
        } catch (...) {
            store.prefabs.erase(path);
            throw;
        }
        return result;
    }

    if (!j.is_object() || !j.contains("type") || !j["type"].is_string())
        throw DataError(path, "", "an asset file needs a \"type\" naming its asset type");
    const std::string typeName = j["type"].get<std::string>();
    const TypeInfo* type = TypeRegistry::Find(typeName);
    if (!type) throw DataError(path, "type", "unknown asset type \"" + typeName + "\"");
    // This check is what makes the static_cast to Asset below valid.
    if (!type->create || !type->IsA(Asset::StaticType()))
        throw DataError(path, "type", "\"" + typeName + "\" is not an asset type");
    std::unique_ptr<Object> created = type->create();
    std::unique_ptr<Asset> asset(static_cast<Asset*>(created.release()));
    asset->SetName(StemOf(path));
    asset->assetPath_ = path;
    Asset* result = asset.get();
    // Cached before its fields are read, so assets that refer to each other in a circle get this
    // pointer instead of loading without end; in such a circle OnLoaded has not run yet.
    store.assets.emplace(path, std::move(asset));
    try {
        ObjectBuilder builder(path);
        // "type" was used above to choose the class; ReadFields would reject it as an unknown
        // field.
        builder.ReadFields(*result, j, {"type"});
        builder.ResolveReferences();
        result->OnLoaded();
    } catch (...) {
        store.assets.erase(path);
        throw;
    }
    return result;
}

// The asset must not be null. One already cached under the same normalised path is replaced and
// destroyed.
void Assets::Add(const std::string& path, std::unique_ptr<Asset> asset) {
    asset->assetPath_ = Normalise(path);
    if (asset->name().empty()) asset->SetName(StemOf(path));
    TheStore().assets[Normalise(path)] = std::move(asset);
}

void Assets::Clear() {
    TheStore().assets.clear();
    TheStore().prefabs.clear();
}

size_t Assets::Count() { return TheStore().assets.size() + TheStore().prefabs.size(); }

// "One.prefab" becomes "resources/One.prefab.json", while a name that already ends in .json only
// gains the folder.
std::string Resources::FileOf(const std::string& path) {
    std::string p = "resources/" + path;
    return EndsWith(p, ".json") ? p : p + ".json";
}

std::vector<std::string> Resources::FilesIn(const std::string& folder) {
    std::vector<std::string> out;
    std::error_code ec;
    const std::string base = "resources/" + folder;
    std::filesystem::path dir = DataRoot::Resolve(base);
    if (!std::filesystem::is_directory(dir, ec)) return out;
    for (auto& entry : std::filesystem::recursive_directory_iterator(dir, ec))
        if (entry.is_regular_file() && EndsWith(entry.path().string(), ".json"))
            out.push_back(Normalise(base + "/" + std::filesystem::relative(entry.path(), dir).generic_string()));
    // Directory iteration has no defined order; sorting gives the same list for the same files.
    std::sort(out.begin(), out.end());
    return out;
}

}  // namespace engine
