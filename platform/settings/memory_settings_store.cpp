/*
 * Keeps settings in a map of typed values in memory. A write replaces whatever the key held, type
 * included, and the getters share one lookup that falls back to the caller's default. A
 * transaction writes straight to the map, so reads inside it see its changes, and an exception
 * restores a copy.
 */
#include "platform/settings/settings_store.h"

namespace engine {
namespace {

template <typename T, typename Map>
T Lookup(const Map& values, const std::string& key, const T& defaultValue) {
    auto found = values.find(key);
    if (found == values.end()) return defaultValue;
    // The type must match exactly, with no conversion: after SetInt("a", 3), GetFloat("a", 1.5f)
    // returns 1.5 although HasKey("a") is true.
    const T* value = std::get_if<T>(&found->second);
    return value ? *value : defaultValue;
}

}  // namespace

int MemorySettingsStore::GetInt(const std::string& key, int defaultValue) {
    return Lookup(values_, key, defaultValue);
}

float MemorySettingsStore::GetFloat(const std::string& key, float defaultValue) {
    return Lookup(values_, key, defaultValue);
}

std::string MemorySettingsStore::GetString(const std::string& key, const std::string& defaultValue) {
    return Lookup(values_, key, defaultValue);
}

void MemorySettingsStore::SetInt(const std::string& key, int value) {
    values_[key] = value;
}
void MemorySettingsStore::SetFloat(const std::string& key, float value) {
    values_[key] = value;
}
void MemorySettingsStore::SetString(const std::string& key, const std::string& value) {
    values_[key] = value;
}
bool MemorySettingsStore::HasKey(const std::string& key) {
    return values_.contains(key);
}
void MemorySettingsStore::DeleteKey(const std::string& key) {
    values_.erase(key);
}
void MemorySettingsStore::DeleteAll() {
    values_.clear();
}

void MemorySettingsStore::Transaction(const std::function<void()>& writes) {
    // A nested call joins the outer transaction: its writes are undone only if the exception
    // leaves the outermost call.
    if (transactionDepth_ > 0) return writes();
    // Nothing here outlives the process, so only an exception has anything to undo.
    auto before = values_;
    ++transactionDepth_;
    try {
        writes();
    } catch (...) {
        --transactionDepth_;
        values_ = std::move(before);
        throw;
    }
    --transactionDepth_;
}

}  // namespace engine
