/*
 * Builds the configuration in layers and reads it back by kind. LoadRemoteSettings starts from the
 * code defaults and merges the base file and then the override, so the later layer wins for each
 * key. The getters never convert between unrelated kinds: a wrong one logs a warning on every read
 * and gives the caller's fallback, which need not equal the value in DefaultValues.
 */
#include "platform/publisher/remote_settings.h"

#include <cmath>
#include <fstream>
#include <limits>
#include <sstream>

#include "platform/core/log.h"
#include "platform/data/json_file.h"

namespace engine::publisher {
namespace {

void WarnKind(const std::string& key, const char* expected, const nlohmann::json& value) {
    Log::Warning("Remote settings: \"" + key + "\" is " + value.type_name() + ", expected " + expected +
                 "; using the default");
}

// Missing is left for the caller to report, since its wording differs between the two files;
// Invalid has already been logged. A file that exists but can't be opened also counts as Missing.
enum class FileResult { Missing, Invalid, Read };

// Merges the top-level keys of one file into `values`.
FileResult MergeFile(const std::string& path, nlohmann::json& values) {
    std::ifstream file(path, std::ios::binary);
    if (!file) return FileResult::Missing;
    std::stringstream text;
    text << file.rdbuf();
    nlohmann::json parsed;
    try {
        parsed = ParseJson(text.str(), path);
    } catch (const DataError& error) {
        Log::Error("Remote settings file " + path + " is malformed: " + error.what());
        return FileResult::Invalid;
    }
    if (!parsed.is_object()) {
        Log::Error("Remote settings file " + path + " is malformed: the top level must be an object, not " +
                   parsed.type_name());
        return FileResult::Invalid;
    }
    // Reached only after the parse and the shape check, so a bad file leaves the values untouched.
    // The merge is shallow: a list or object replaces the earlier one whole, and a null replaces
    // it too, after which the getters warn and fall back.
    for (auto& [key, value] : parsed.items()) values[key] = value;
    return FileResult::Read;
}

}  // namespace

RemoteSettings::RemoteSettings() : values_(DefaultValues()) {}

RemoteSettings::RemoteSettings(nlohmann::json values) : values_(std::move(values)) {
    // Look-ups and Set work by key, so anything but an object becomes an empty one. The default
    // values are not filled in here.
    if (!values_.is_object()) values_ = nlohmann::json::object();
}

nlohmann::json RemoteSettings::DefaultValues() {
    // nlohmann reads this as an object only while every entry is a pair that starts with a string;
    // one odd entry would make the whole value an array.
    return {
        {"vorlane_interstitial_enabled", true},
        {"vorlane_ads_interstitial_display_interval", 30},
        {"vorlane_ads_interstitial_first_int_display_after_start", 90},
        {"vorlane_ads_interstitial_first_level_to_display", 1},
        {"vorlane_ads_interstitial_level_frequency", 2},
        {"vorlane_ads_display_logic", "level_based"},
        {"vorlane_ads_first_interstitial_delay", 1200},
        {"retry_periods", {"2", "4", "8", "16"}},
        {"back_up_enabled", false},
        {"sim_mediation_init_delay_seconds", 0.5},
        {"sim_interstitial_load_latency_seconds", 1.0},
        {"sim_interstitial_fill_rate", 1.0},
        {"sim_ad_display_seconds", 5.0},
        {"sim_ad_click_chance", 0.0},
        {"sim_mediation_initializes", true},
        {"sim_interstitial_display_fail_rate", 0.0},
    };
}

bool RemoteSettings::GetBool(const std::string& key, bool fallback) const {
    auto it = values_.find(key);
    if (it == values_.end()) return fallback;
    if (!it->is_boolean()) {
        WarnKind(key, "a boolean", *it);
        return fallback;
    }
    return it->get<bool>();
}

int RemoteSettings::GetInt(const std::string& key, int fallback) const {
    auto it = values_.find(key);
    if (it == values_.end()) return fallback;
    if (it->is_number_integer()) {
        // Read wide first, so that 3000000000 fails the range check instead of being narrowed to a
        // wrong int.
        const int64_t value = it->get<int64_t>();
        if (value >= std::numeric_limits<int>::min() && value <= std::numeric_limits<int>::max())
            return static_cast<int>(value);
    } else if (it->is_number_float()) {
        // Hand-edited files write 30.0 as readily as 30.
        const double value = it->get<double>();
        // 30.0 passes as 30; 30.5 and 1e12 fall through to the warning below. The range is checked
        // before the cast, which is undefined for a double that int can't hold.
        if (std::floor(value) == value && std::abs(value) <= std::numeric_limits<int>::max())
            return static_cast<int>(value);
    }
    WarnKind(key, "a whole number", *it);
    return fallback;
}

double RemoteSettings::GetDouble(const std::string& key, double fallback) const {
    auto it = values_.find(key);
    if (it == values_.end()) return fallback;
    // Whole numbers count as well, so 5 reads as 5.0.
    if (!it->is_number()) {
        WarnKind(key, "a number", *it);
        return fallback;
    }
    return it->get<double>();
}

std::string RemoteSettings::GetString(const std::string& key, const std::string& fallback) const {
    auto it = values_.find(key);
    if (it == values_.end()) return fallback;
    if (!it->is_string()) {
        WarnKind(key, "a string", *it);
        return fallback;
    }
    return it->get<std::string>();
}

std::vector<std::string> RemoteSettings::GetStringList(const std::string& key,
                                                       const std::vector<std::string>& fallback) const {
    auto it = values_.find(key);
    if (it == values_.end()) return fallback;
    if (!it->is_array()) {
        WarnKind(key, "a list", *it);
        return fallback;
    }
    std::vector<std::string> list;
    // One entry of another kind rejects the whole list, so a caller never gets a partly read one.
    // A number becomes its JSON text, 2 giving "2" and 2.5 giving "2.5". An empty list is valid
    // and is returned empty, not replaced by the fallback.
    for (const auto& entry : *it) {
        if (entry.is_string()) {
            list.push_back(entry.get<std::string>());
        } else if (entry.is_number()) {
            list.push_back(entry.dump());
        } else {
            WarnKind(key, "a list of strings", *it);
            return fallback;
        }
    }
    return list;
}

RemoteSettings LoadRemoteSettings(const std::string& path, const std::string& overridePath) {
    nlohmann::json values = RemoteSettings::DefaultValues();
    // With 30 in the defaults, 45 in the base file and 60 in the override, a key ends as 60;
    // without the override it ends as 45. An empty path skips its layer without a warning.
    if (!path.empty() && MergeFile(path, values) == FileResult::Missing) {
        Log::Warning("Remote settings file " + path + " not found, using the defaults");
    }
    if (!overridePath.empty() && MergeFile(overridePath, values) == FileResult::Missing)
        Log::Warning("Remote settings override " + overridePath + " not found, ignored");
    return RemoteSettings(std::move(values));
}

}  // namespace engine::publisher
