#pragma once
// Data assets: objects loaded from a JSON file under data/ (modules, level databases, materials,
// animator controllers, upgrade definitions...). The resource store owns them; everything else
// holds Ref<T>. A file names its type: { "type": "ModuleRegistry", ...fields }.
#include <string>

#include "platform/core/object.h"
#include "platform/reflect/type_info.h"

namespace engine {

class Asset : public Object {
    CLOCKRUN_OBJECT(Asset, Object)
public:
    // The data-relative path it was loaded from (empty for assets made in code).
    const std::string& assetPath() const { return assetPath_; }
    // Called once after all fields and references are set.
    virtual void OnLoaded() {}

private:
    friend class Assets;
    std::string assetPath_;
};

}  // namespace engine
