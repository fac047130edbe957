#pragma once
// The one registry asset (data/resources/ModuleRegistry.json) that lists every module in the order
// the bootstrap initialises them, and the bootstrapper the app calls once before the first scene.
#include <vector>

#include "framework/core/module.h"
#include "platform/core/object.h"

namespace Tovrin::Karrow::Common {

class ModuleRegistry : public engine::Asset {
    CLOCKRUN_OBJECT(ModuleRegistry, engine::Asset)
public:
    static constexpr const char* TypeName = "ModuleRegistry";
    static constexpr const char* MenuName = "Tovrin/ModuleRegistry";

    std::vector<engine::Ref<Module>> modules;

    // Asks the resource store each time; throws KarrowCommonException when there is none or several.
    static ModuleRegistry& Load();
    // Every module's first pass in list order, then every module's second pass.
    void Bootstrap();

    // The first listed module that is a T (or derives from it); null when there is none.
    template <typename T>
    T* GetModules() const {
        for (const auto& module : modules)
            if (T* t = dynamic_cast<T*>(module.Get())) return t;
        return nullptr;
    }
    template <typename T>
    static T* LoadModule() {
        return Load().GetModules<T>();
    }

    static void Reflect(engine::TypeBuilder<ModuleRegistry>& t);
};

class Bootstrapper {
public:
    // Loads the registry and runs both passes. Once per run; tests may repeat it after a StaticReset.
    static void Bootstrap();
};

}  // namespace Tovrin::Karrow::Common
