/*
 * Gives the developer menus one way to reach the level services, with null or an empty list in
 * place of an exception when there are none. Each call asks the locator again, so callers should
 * check the result and not keep it.
 */
#include "devtools/level_access.h"

#include "framework/core/exceptions.h"
#include "framework/levels/level_service_locator.h"
#include "platform/core/log.h"

namespace Tovrin::DevTools {

namespace lm = Karrow::Common::LevelManagement;

namespace {
const lm::LevelServiceLocator* Locator() {
    // Instance reports a missing locator by throwing; turning that into null lets the callers use
    // a plain check.
    try {
        return &lm::LevelServiceLocator::Instance();
    } catch (const Karrow::Common::KarrowCommonException&) {
        return nullptr;
    }
}
}  // namespace

lm::ILevelLoader* ActiveLoader() {
    const lm::LevelServiceLocator* locator = Locator();
    return locator ? locator->ActiveLoader() : nullptr;
}

lm::ILevelDatabase* ActiveDatabase() {
    const lm::LevelServiceLocator* locator = Locator();
    return locator ? locator->ActiveDatabase() : nullptr;
}

std::vector<std::string> LevelNames() {
    std::vector<std::string> names;
    if (lm::ILevelDatabase* database = ActiveDatabase())
        for (int i = 0; i < database->LevelCount(); ++i) names.push_back((*database)[i].Name());
    return names;
}

void CompleteAndLoadNextLevel(const std::string& who) {
    const lm::LevelServiceLocator* locator = Locator();
    lm::ProgressionManager* progression = locator ? locator->ActiveProgressionManager() : nullptr;
    lm::ILevelLoader* loader = ActiveLoader();
    if (!progression || !loader) {
        // When both are missing, the message names the level loader.
        engine::Log::Error(who + ": there is no " + (loader ? "progression manager" : "level loader") +
                           " to load the next level with");
        return;
    }
    // The completion is handled before the load, so progress is updated while the finished level
    // is still the current one.
    progression->HandleLevelComplete(true, 0);
    loader->LoadNextLevel();
}

}  // namespace Tovrin::DevTools
