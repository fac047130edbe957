#pragma once
// Typed handles on single keys of the settings store: each fixes its key, value type and default
// once, so callers read and write entry.Value() instead of repeating key strings. Entries cache
// nothing; the store is the only copy, so any number of entries on one key always agree.
#include <functional>
#include <string>
#include <vector>

namespace Tovrin::Karrow::Common {

template <typename T>
using PlayerPrefsGetter = T (*)(const std::string& key, const T& defaultValue);
template <typename T>
using PlayerPrefsSetter = void (*)(const std::string& key, const T& value);

namespace detail {
bool StoreHasKey(const std::string& key);
void StoreDeleteKey(const std::string& key);
}  // namespace detail

template <typename TValue>
class PlayerPrefsEntryBase {
public:
    virtual ~PlayerPrefsEntryBase() = default;

    const std::string& Key() const { return key_; }
    bool HasValue() const { return detail::StoreHasKey(key_); }
    // The stored value, or the default when the key is absent.
    TValue Value() const { return _getter(key_, _defaultValue); }
    // Writes even when the value is unchanged, then notifies OnValueSet with (old, new).
    void SetValue(const TValue& value) {
        const TValue old = Value();
        _setter(key_, value);
        for (const auto& notify : OnValueSet) notify(old, value);
    }
    void Delete() { detail::StoreDeleteKey(key_); }

    std::vector<std::function<void(const TValue& oldValue, const TValue& newValue)>> OnValueSet;

protected:
    PlayerPrefsEntryBase(std::string key, TValue defaultValue, PlayerPrefsGetter<TValue> getter,
                         PlayerPrefsSetter<TValue> setter)
        : _getter(getter), _setter(setter), key_(std::move(key)), _defaultValue(std::move(defaultValue)) {}

    PlayerPrefsGetter<TValue> _getter;
    PlayerPrefsSetter<TValue> _setter;

private:
    std::string key_;
    TValue _defaultValue;
};

class PlayerPrefsEntryInt : public PlayerPrefsEntryBase<int> {
public:
    explicit PlayerPrefsEntryInt(std::string key, int defaultValue = 0);
};

class PlayerPrefsEntryFloat : public PlayerPrefsEntryBase<float> {
public:
    explicit PlayerPrefsEntryFloat(std::string key, float defaultValue = 0);
};

class PlayerPrefsEntryString : public PlayerPrefsEntryBase<std::string> {
public:
    explicit PlayerPrefsEntryString(std::string key, std::string defaultValue = {});
};

// Stored as the int 1 or 0; any int other than 0 reads as true.
class PlayerPrefsEntryBool : public PlayerPrefsEntryBase<bool> {
public:
    explicit PlayerPrefsEntryBool(std::string key, bool defaultValue = false);
    static bool GetBool(const std::string& key, const bool& defaultValue);
    static void SetBool(const std::string& key, const bool& value);
};

}  // namespace Tovrin::Karrow::Common
