/*
 * Empties the settings store before asking for the restart, so the new start does not find the old
 * keys.
 */
#include "devtools/save_wipe.h"

#include "platform/core/log.h"
#include "platform/runtime/restart.h"
#include "platform/settings/settings_store.h"

namespace Tovrin::DevTools {

void WipeSavesAndRestart(const std::string& who) {
    engine::Settings::Store().DeleteAll();
    engine::Log::Info(who + ": every saved key deleted; the game starts again");
    engine::Restart::Request(true);
}

}  // namespace Tovrin::DevTools
