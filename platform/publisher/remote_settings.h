#pragma once
// The publisher's remote configuration, read from a JSON file instead of the network: typed look-ups
// by key with a caller's default, the ad configuration (retry periods, back-up path) and the knobs of
// the simulated ad mediation. Loading never fails: bad or missing files fall back to code defaults.
#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace engine::publisher {

class RemoteSettings {
public:
    // Starts from DefaultValues().
    RemoteSettings();
    explicit RemoteSettings(nlohmann::json values);

    // Every key the game and the simulator read, with its default: the same content as
    // data/config/remote_settings.json ships with.
    static nlohmann::json DefaultValues();

    // The value under `key`, or `fallback` when the key is absent or holds another kind of value
    // (a warning is logged for the latter). Integers accept whole-number JSON numbers only.
    bool GetBool(const std::string& key, bool fallback) const;
    int GetInt(const std::string& key, int fallback) const;
    double GetDouble(const std::string& key, double fallback) const;
    std::string GetString(const std::string& key, const std::string& fallback) const;
    // A list of strings; numbers in the list are taken as their text ("retry_periods": [2, 4] works).
    std::vector<std::string> GetStringList(const std::string& key,
                                           const std::vector<std::string>& fallback) const;

    bool HasKey(const std::string& key) const { return values_.contains(key); }
    // Replaces or adds keys (tests and developer tools).
    void Set(const std::string& key, nlohmann::json value) { values_[key] = std::move(value); }
    const nlohmann::json& Values() const { return values_; }

private:
    nlohmann::json values_;
};

// Reads `path` and then, when given, `overridePath`, whose keys replace those of the first file. A
// missing base file warns and keeps the code defaults; a malformed or non-object file logs an error
// naming the file and the reason and is ignored. Keys absent from both files keep their defaults.
// JSON comments are allowed.
RemoteSettings LoadRemoteSettings(const std::string& path, const std::string& overridePath = "");

}  // namespace engine::publisher
