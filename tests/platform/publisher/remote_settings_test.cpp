/*
 * Checks how remote settings are layered and read. LoadRemoteSettings starts from the defaults in
 * code, lays a base file over them and then an optional override file, key by key, and a file that
 * cannot be used is logged and skipped as a whole. The typed getters return the caller's fallback
 * when a key is absent or holds another kind of value. The tests judge a load both by its values
 * and by the number of captured warnings and errors.
 */
#include "platform/publisher/remote_settings.h"

#include <gtest/gtest.h>

#include "platform/core/log.h"
#include "platform/core/static_reset.h"
#include "tests/platform/publisher/temp_folder.h"
#include "source_paths.h"

namespace engine::publisher {
namespace {

class RemoteSettingsTest : public ::testing::Test {
protected:
    // Starts each test with an empty capture, because several tests count the warnings and errors
    // exactly.
    void SetUp() override {
        StaticReset::ResetAll();
        Log::SetConsole(false);
        Log::StartCapture();
        Log::ClearCaptured();
    }
    void TearDown() override { Log::StopCapture(); }

    testing::TempFolder folder;
};

TEST_F(RemoteSettingsTest, DefaultsCoverEveryPacingKey) {
    const RemoteSettings settings;
    // The fallback passed in each of these calls differs from the expected value, so a key missing
    // from the defaults shows up as a failure.
    EXPECT_TRUE(settings.GetBool("vorlane_interstitial_enabled", false));
    EXPECT_EQ(settings.GetInt("vorlane_ads_interstitial_display_interval", -7), 30);
    EXPECT_EQ(settings.GetInt("vorlane_ads_interstitial_first_int_display_after_start", -7), 90);
    EXPECT_EQ(settings.GetInt("vorlane_ads_interstitial_first_level_to_display", -7), 1);
    EXPECT_EQ(settings.GetInt("vorlane_ads_interstitial_level_frequency", -7), 2);
    EXPECT_EQ(settings.GetString("vorlane_ads_display_logic", ""), "level_based");
    EXPECT_EQ(settings.GetInt("vorlane_ads_first_interstitial_delay", -7), 1200);
    EXPECT_EQ(settings.GetStringList("retry_periods", {}), (std::vector<std::string>{"2", "4", "8", "16"}));
    EXPECT_FALSE(settings.GetBool("back_up_enabled", true));
    EXPECT_DOUBLE_EQ(settings.GetDouble("sim_interstitial_fill_rate", 0.0), 1.0);
    EXPECT_EQ(settings.GetInt("no_such_key", 5), 5);
}

TEST_F(RemoteSettingsTest, ShippedFileMatchesTheCodeDefaults) {
    const RemoteSettings loaded =
        LoadRemoteSettings(std::string(CLOCKRUN_SOURCE_DATA_DIR) + "/config/remote_settings.json");
    // A missing file would also leave the defaults in place, so equal values prove nothing without
    // this check that the load logged no problem.
    EXPECT_EQ(Log::CapturedCount(LogLevel::Warning) + Log::CapturedCount(LogLevel::Error), 0u);
    EXPECT_EQ(loaded.Values(), RemoteSettings::DefaultValues());
}

TEST_F(RemoteSettingsTest, OverrideFileReplacesOnlyItsKeys) {
    const std::string base = folder.Write("base.json", R"({
        // comments are allowed
        "vorlane_ads_interstitial_display_interval": 45,
        "vorlane_ads_display_logic": "incremental",
        "custom_key": "base"
    })");
    const std::string override = folder.Write("override.json", R"({
        "vorlane_ads_interstitial_display_interval": 0, /* switches the timer lock off */
        "back_up_enabled": true
    })");

    // The interval is in both files and the override wins; the display logic is only in the base
    // and survives; the first delay is in neither and stays at its default.
    const RemoteSettings settings = LoadRemoteSettings(base, override);
    // Zero is a real value here and must not be mistaken for an absent key.
    EXPECT_EQ(settings.GetInt("vorlane_ads_interstitial_display_interval", -1), 0);
    EXPECT_TRUE(settings.GetBool("back_up_enabled", false));
    EXPECT_EQ(settings.GetString("vorlane_ads_display_logic", ""), "incremental");
    EXPECT_EQ(settings.GetString("custom_key", ""), "base");
    EXPECT_EQ(settings.GetInt("vorlane_ads_first_interstitial_delay", -1), 1200);  // in neither file
    EXPECT_EQ(Log::CapturedCount(LogLevel::Warning) + Log::CapturedCount(LogLevel::Error), 0u);
}

TEST_F(RemoteSettingsTest, MissingBaseFileWarnsAndKeepsTheDefaults) {
    const std::string missing = folder.File("absent.json");
    const RemoteSettings settings = LoadRemoteSettings(missing);
    EXPECT_EQ(settings.Values(), RemoteSettings::DefaultValues());
    // The warning has to name the path, so that a reader of the log can tell which file was not
    // found.
    EXPECT_TRUE(Log::CapturedContains(LogLevel::Warning, missing));
}

TEST_F(RemoteSettingsTest, MalformedFilesAreReportedAndIgnored) {
    struct Case {
        const char* what;
        const char* base;
        const char* override;
        // Also tells which file is broken: 30 is the code default, left when the base is unusable,
        // and 5 is the value from a good base.
        int expectedInterval;
    };
    // The last row is well-formed JSON, but 1e400 exceeds the largest double, about 1.8e308, and
    // so counts as a broken file too.
    const Case cases[] = {
        {"broken base, good override", R"({"vorlane_ads_interstitial_display_interval": 5,)",
         R"({"vorlane_ads_interstitial_level_frequency": 7})", 30},
        {"base not an object", "[1, 2]", R"({"vorlane_ads_interstitial_level_frequency": 7})", 30},
        {"good base, broken override", R"({"vorlane_ads_interstitial_display_interval": 5})", "{\"x\": }", 5},
        {"number beyond a double", R"({"vorlane_ads_interstitial_display_interval": 5})", "{\"x\": 1e400}", 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Makes the count of exactly one error apply to this row alone.
        Log::ClearCaptured();
        const std::string base = folder.Write("base.json", c.base);
        const std::string override = folder.Write("override.json", c.override);
        const RemoteSettings settings = LoadRemoteSettings(base, override);

        EXPECT_EQ(Log::CapturedCount(LogLevel::Error), 1u);
        const bool baseBroken = c.expectedInterval == 30;
        EXPECT_TRUE(Log::CapturedContains(LogLevel::Error, baseBroken ? base : override));
        EXPECT_EQ(settings.GetInt("vorlane_ads_interstitial_display_interval", -1), c.expectedInterval);
        // A broken base does not stop the override, which supplies 7. In the other rows the
        // override is dropped and the base lacks this key, so the default of 2 remains.
        EXPECT_EQ(settings.GetInt("vorlane_ads_interstitial_level_frequency", -1), baseBroken ? 7 : 2);
    }
}

TEST_F(RemoteSettingsTest, ValueOfAnotherKindGivesTheCallersDefault) {
    RemoteSettings settings(nlohmann::json::parse(R"({"flag": 1, "count": "3", "whole": 30.0, "half": 2.5,
                                                       "name": 4, "list": [1, true]})"));
    // The number 1 is not taken as a boolean. The fallback is true as well, so it is the warning
    // count at the end that shows the refusal.
    EXPECT_TRUE(settings.GetBool("flag", true));
    EXPECT_EQ(settings.GetInt("count", 9), 9);
    // 30.0 has no fractional part and reads as an integer without a warning, while 2.5 below is
    // refused and not rounded.
    EXPECT_EQ(settings.GetInt("whole", 9), 30);
    EXPECT_EQ(settings.GetInt("half", 9), 9);
    EXPECT_EQ(settings.GetString("name", "dflt"), "dflt");
    // The boolean spoils the whole list: the fallback is returned, not the part that could be
    // read.
    EXPECT_EQ(settings.GetStringList("list", {"a"}), std::vector<std::string>{"a"});
    // One warning each for flag, count, half, name and list; whole is the only one accepted.
    EXPECT_EQ(Log::CapturedCount(LogLevel::Warning), 5u);
}

}  // namespace
}  // namespace engine::publisher
