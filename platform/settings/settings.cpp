/*
 * Holds the process-wide settings store and works out the default path for the settings file.
 * Store() makes a memory store when none is installed, and a later Install drops what that one
 * held.
 */
#include <pwd.h>
#include <unistd.h>

#include <cstdlib>

#include "platform/core/static_reset.h"
#include "platform/settings/settings_store.h"

namespace engine {
namespace {

std::unique_ptr<SettingsStore>& Installed() {
    static std::unique_ptr<SettingsStore> store;
    return store;
}

const StaticResetRegistration registration{[] { Settings::Reset(); }};

std::string EnvironmentValue(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

std::string HomeFolder() {
    std::string home = EnvironmentValue("HOME");
    // An empty HOME counts as unset; the password database comes next, then the current folder.
    if (!home.empty()) return home;
    const passwd* user = getpwuid(getuid());
    return user && user->pw_dir ? user->pw_dir : ".";
}

}  // namespace

SettingsStore& Settings::Store() {
    std::unique_ptr<SettingsStore>& store = Installed();
    if (!store) store = std::make_unique<MemorySettingsStore>();
    return *store;
}

void Settings::Install(std::unique_ptr<SettingsStore> store) {
    // Destroys the previous store, so references taken earlier from Store() dangle.
    Installed() = std::move(store);
}

void Settings::Reset() {
    Installed().reset();
}

std::string DefaultSettingsPath() {
    // The base directory convention ignores a relative XDG_DATA_HOME.
    std::string data = EnvironmentValue("XDG_DATA_HOME");
    // With HOME=/home/u and XDG_DATA_HOME=data, the result is
    // /home/u/.local/share/clockrun/settings.sqlite3.
    if (data.empty() || data.front() != '/') data = HomeFolder() + "/.local/share";
    return data + "/clockrun/settings.sqlite3";
}

}  // namespace engine
