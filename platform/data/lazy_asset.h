#pragma once
// A reference to an asset by its data path that loads the asset the first time it is asked for,
// not when the data naming it is read. A database of level templates is the case: reading it at
// start-up would otherwise build every level's template to play one. The file must exist when the
// data is read (a missing one is a DataError then, as for any reference); bad data in it is a
// DataError from Get, naming the asset's file.
#include <string>
#include <utility>

#include "platform/core/object.h"
#include "platform/reflect/json_access.h"
#include "platform/reflect/load_context.h"

namespace engine {

namespace detail {
// The asset at `path`, loaded now if it was not yet; throws DataError when it cannot be loaded.
Object* LoadLazyAsset(const std::string& path);
[[noreturn]] void FailLazyAssetType(const std::string& path, const std::string& expected);
// Reads an asset path (or null, giving "") into `path`, failing unless the file exists.
void ReadLazyAssetPath(std::string& path, const Json& j, LoadContext& ctx);
}  // namespace detail

template <typename T>
class LazyAsset {
public:
    LazyAsset() = default;
    explicit LazyAsset(std::string path) : path_(std::move(path)) {}

    // The data path; empty for none.
    const std::string& path() const { return path_; }
    explicit operator bool() const { return !path_.empty(); }

    // Null when there is no path; throws DataError when the file does not load as a T.
    T* Get() const {
        if (path_.empty()) return nullptr;
        T* asset = dynamic_cast<T*>(detail::LoadLazyAsset(path_));
        if (!asset) detail::FailLazyAssetType(path_, T::StaticType().name);
        return asset;
    }

private:
    std::string path_;
};

// As a designer field: the path, or null. Declared here so the asset's header is enough;
// reflect.h adds the default.
template <typename T, typename>
struct FieldTraits;

template <typename T>
struct FieldTraits<LazyAsset<T>, void> {
    static std::string Name() { return "reference"; }
    static void Read(LazyAsset<T>& v, const Json& j, LoadContext& ctx) {
        std::string path;
        detail::ReadLazyAssetPath(path, j, ctx);
        v = LazyAsset<T>(std::move(path));
    }
    static void Write(const LazyAsset<T>& v, Json& out) {
        if (v)
            jsonio::SetString(out, v.path());
        else
            jsonio::SetNull(out);
    }
    static void Copy(LazyAsset<T>& d, const LazyAsset<T>& s, CloneContext&) { d = s; }
};

}  // namespace engine
