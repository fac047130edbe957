/*
 * Boots the framework from JSON data and checks which frame-rate preset ends up applied. The
 * fixture writes two presets, a configurator that refers to them and a registry that lists the
 * configurator, then runs the bootstrapper. The tests vary the platform list and read back the
 * target frame rate and the log.
 */
#include "framework/core/startup_configurator.h"

#include <gtest/gtest.h>

#include "framework/core/module_registry.h"
#include "tests/framework/core/core_fixture.h"

namespace core_tests {
using namespace Tovrin::Karrow::Common;
using namespace Tovrin::Karrow::Common::Configuration;

class StartupConfiguratorTest : public CoreTest {
protected:
    // `platformPresets` is pasted in as raw JSON, so it must be a complete array. Set the platform
    // before calling this, because the preset is chosen while Bootstrap runs.
    void BootWith(const std::string& platformPresets) {
        WriteData("resources/p30.json", R"({"type": "StartupConfigurationPreset", "TargetFrameRate": 30})");
        WriteData("resources/p90.json", R"({"type": "StartupConfigurationPreset", "TargetFrameRate": 90})");
        WriteData("resources/m.json", R"({"type": "StartupConfigurator", "editorPreset": "resources/p90.json",
                  "fallbackPreset": "resources/p30.json", "platformPresets": )" +
                                          platformPresets + "}");
        WriteData("resources/ModuleRegistry.json",
                  R"({"type": "ModuleRegistry", "modules": ["resources/m.json"]})");
        Bootstrapper::Bootstrap();
    }
};

TEST_F(StartupConfiguratorTest, ThePresetOfTheRunningPlatformWins) {
    engine::AppFacts::SetPlatform(engine::RuntimePlatform::Android);
    BootWith(R"([{"platform": "IPhonePlayer", "preset": "resources/p30.json"},
                 {"platform": "Android", "preset": "resources/p90.json"}])");
    EXPECT_EQ(engine::AppFacts::targetFrameRate(), 90);
    // editorPreset also gives 90, so the rate alone does not prove that the platform entry was
    // used; this log line does.
    EXPECT_TRUE(Logged(engine::LogLevel::Info, "StartupConfigurator: using platform preset for Android"));
    EXPECT_EQ(&StartupConfigurator::Instance(), ModuleRegistry::LoadModule<StartupConfigurator>());
}

TEST_F(StartupConfiguratorTest, OnADeviceWithoutAnEntryTheFallbackApplies) {
    BootWith("[]");
    EXPECT_EQ(engine::AppFacts::targetFrameRate(), 30);
    EXPECT_TRUE(Logged(engine::LogLevel::Warning, "StartupConfigurator: using fallbackPreset"));
}

}  // namespace core_tests
