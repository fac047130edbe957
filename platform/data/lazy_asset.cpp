#include "platform/data/lazy_asset.h"

#include "platform/data/assets.h"
#include "platform/data/data_root.h"

namespace engine::detail {

Object* LoadLazyAsset(const std::string& path) {
    Object* asset = Assets::LoadAny(path);
    // The file was there when the data naming it was read; it may have gone since.
    if (!asset) throw DataError(path, "", "cannot open the file");
    return asset;
}

void FailLazyAssetType(const std::string& path, const std::string& expected) {
    throw DataError(path, "", "is not a " + expected);
}

void ReadLazyAssetPath(std::string& path, const Json& j, LoadContext& ctx) {
    path.clear();
    if (jsonio::IsNull(j)) return;
    if (!jsonio::IsString(j)) ctx.Fail("expected an asset path or null");
    const std::string& given = jsonio::String(j);
    if (!DataRoot::Exists(given)) ctx.Fail("no asset file \"" + given + "\"");
    path = given;
}

}  // namespace engine::detail
