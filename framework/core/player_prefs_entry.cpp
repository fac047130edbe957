/*
 * Connects the typed entries to the settings store. Each constructor hands its base a getter and
 * setter pair, which Value() and SetValue() later call with the entry's key. Constructing an entry
 * only records these, so static entries can be built before the store is first used.
 */
#include "framework/core/player_prefs_entry.h"

#include "platform/settings/settings_store.h"

namespace Tovrin::Karrow::Common {
namespace {
engine::SettingsStore& Store() {
    return engine::Settings::Store();
}

// The const reference parameters match PlayerPrefsGetter<int> and PlayerPrefsSetter<int> exactly,
// as a function pointer converts no parameter types.
int GetInt(const std::string& key, const int& defaultValue) {
    return Store().GetInt(key, defaultValue);
}
void SetInt(const std::string& key, const int& value) {
    Store().SetInt(key, value);
}
float GetFloat(const std::string& key, const float& defaultValue) {
    return Store().GetFloat(key, defaultValue);
}
void SetFloat(const std::string& key, const float& value) {
    Store().SetFloat(key, value);
}
std::string GetString(const std::string& key, const std::string& defaultValue) {
    return Store().GetString(key, defaultValue);
}
void SetString(const std::string& key, const std::string& value) {
    Store().SetString(key, value);
}
}  // namespace

namespace detail {
// Defined outside the unnamed namespace because the base template in the header calls it from
// other translation units.
bool StoreHasKey(const std::string& key) {
    return Store().HasKey(key);
}
void StoreDeleteKey(const std::string& key) {
    Store().DeleteKey(key);
}
}  // namespace detail

PlayerPrefsEntryInt::PlayerPrefsEntryInt(std::string key, int defaultValue)
    : PlayerPrefsEntryBase(std::move(key), defaultValue, &GetInt, &SetInt) {}

PlayerPrefsEntryFloat::PlayerPrefsEntryFloat(std::string key, float defaultValue)
    : PlayerPrefsEntryBase(std::move(key), defaultValue, &GetFloat, &SetFloat) {}

PlayerPrefsEntryString::PlayerPrefsEntryString(std::string key, std::string defaultValue)
    : PlayerPrefsEntryBase(std::move(key), std::move(defaultValue), &GetString, &SetString) {}

PlayerPrefsEntryBool::PlayerPrefsEntryBool(std::string key, bool defaultValue)
    : PlayerPrefsEntryBase(std::move(key), defaultValue, &GetBool, &SetBool) {}

// The default goes through the same int form: for an absent key with default true, the store gets
// 1 as its default, and 1 != 0 gives true.
bool PlayerPrefsEntryBool::GetBool(const std::string& key, const bool& defaultValue) {
    return Store().GetInt(key, defaultValue ? 1 : 0) != 0;
}

void PlayerPrefsEntryBool::SetBool(const std::string& key, const bool& value) {
    Store().SetInt(key, value ? 1 : 0);
}

}  // namespace Tovrin::Karrow::Common
