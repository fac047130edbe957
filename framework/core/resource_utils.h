#pragma once
// Loading the one asset of a type from the resource store, failing loudly on none or several.
#include <algorithm>
#include <string>
#include <vector>

#include "framework/core/exceptions.h"
#include "framework/core/type_name.h"
#include "platform/data/assets.h"

namespace Tovrin::Karrow::Common::Utils {

// Every T at the resource path: the file itself and, when the path names a folder, the Ts in it.
template <typename T>
std::vector<T*> LoadAllResources(const std::string& path) {
    std::vector<T*> found;
    if (T* single = engine::Resources::Load<T>(path)) found.push_back(single);
    for (T* inFolder : engine::Resources::LoadAll<T>(path))
        if (std::find(found.begin(), found.end(), inFolder) == found.end()) found.push_back(inFolder);
    return found;
}

template <typename T>
T& LoadSingleResource(const std::string& path) {
    const std::vector<T*> found = LoadAllResources<T>(path);
    if (found.empty())
        throw KarrowCommonException(
            "No instances of " + GetFormattedName<T>() +
            " found! Make sure an instance exists under the root of a Resources folder.");
    if (found.size() > 1)
        throw KarrowCommonException(
            "Multiple instances of " + GetFormattedName<T>() +
            " found! Make sure there is only one instance under the roots of all Resources "
            "folders combined.");
    return *found.front();
}

}  // namespace Tovrin::Karrow::Common::Utils
