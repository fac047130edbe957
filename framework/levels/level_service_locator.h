#pragma once
// The one place where the level services meet: the active level loader, level database and
// progression manager register here during the bootstrap, and the rest of the program reaches them
// by their common interfaces. It also enforces that there is exactly one of each.
// A kind missing from the module registry leaves its accessor empty; RequireService turns that into
// an error naming the kind.
#include <stdexcept>
#include <string>

#include "framework/core/singleton_module.h"

namespace Tovrin::Karrow::Common::LevelManagement {

class ILevelLoader;
class ILevelDatabase;
class ProgressionManager;

class LevelServiceLocator : public SingletonModule<LevelServiceLocator> {
    CLOCKRUN_OBJECT(LevelServiceLocator, SingletonModule<LevelServiceLocator>)
public:
    static constexpr const char* TypeName = "LevelServiceLocator";
    static constexpr const char* MenuName = "Tovrin/LevelServiceLocator";

    // Empty until the matching service has registered.
    ILevelLoader* ActiveLoader() const { return activeLoader_.Get(); }
    ILevelDatabase* ActiveDatabase() const { return activeDatabase_.Get(); }
    ProgressionManager* ActiveProgressionManager() const { return activeProgressionManager_.Get(); }

    // Called by the level services on themselves during the bootstrap. The same service again only
    // warns; a second service of a kind throws KarrowCommonException.
    void RegisterActiveLoader(ILevelLoader& levelLoader);
    void RegisterActiveDatabase(ILevelDatabase& levelDatabase);
    void RegisterActiveProgressionManager(ProgressionManager& progressionManager);

private:
    engine::Ref<ILevelLoader> activeLoader_;
    engine::Ref<ILevelDatabase> activeDatabase_;
    engine::Ref<ProgressionManager> activeProgressionManager_;
};

// A level service used through the locator while none of its kind is registered.
class LevelServiceNotRegistered : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

// The registered service of a kind, or LevelServiceNotRegistered naming the kind.
template <typename T>
T& RequireService(T* service, const char* kind) {
    if (!service)
        throw LevelServiceNotRegistered(std::string("LevelServiceLocator: No ") + kind +
                                        " is registered! Check the module registry.");
    return *service;
}

}  // namespace Tovrin::Karrow::Common::LevelManagement
