/*
 * Picks one preset when Init runs and hands its frame rate to the application. The singleton base
 * calls Init from Bootstrap, after the instance is registered; ChoosePreset then makes and logs
 * the choice, and ApplyPreset writes the setting. The Reflect methods bind the field names through
 * which data fills the presets.
 */
#include "framework/core/startup_configurator.h"

#include "framework/core/value_text.h"
#include "platform/core/log.h"
#include "platform/reflect/reflect.h"

namespace Tovrin::Karrow::Common::Configuration {

CLOCKRUN_DEFINE_OBJECT(StartupConfigurationPreset)
CLOCKRUN_DEFINE_OBJECT(StartupConfigurator)

void StartupConfigurationPreset::Reflect(engine::TypeBuilder<StartupConfigurationPreset>& t) {
    t.Field("TargetFrameRate", &StartupConfigurationPreset::TargetFrameRate);
}

void PlatformPreset::Reflect(engine::TypeBuilder<PlatformPreset>& t) {
    t.Field("platform", &PlatformPreset::platform).Field("preset", &PlatformPreset::preset);
}

void StartupConfigurator::Reflect(engine::TypeBuilder<StartupConfigurator>& t) {
    t.Field("editorPreset", &StartupConfigurator::editorPreset)
        .Field("fallbackPreset", &StartupConfigurator::fallbackPreset)
        .Field("platformPresets", &StartupConfigurator::platformPresets);
}

void StartupConfigurator::Init() {
    if (StartupConfigurationPreset* preset = ChoosePreset()) ApplyPreset(*preset);
}

StartupConfigurationPreset* StartupConfigurator::ChoosePreset() const {
    const engine::RuntimePlatform platform = engine::AppFacts::platform();
    // This scan comes before the editor check, so even inside an editor a matching entry wins over
    // editorPreset.
    for (const PlatformPreset& entry : platformPresets) {
        if (entry.platform != platform) continue;
        engine::Log::Info(
            engine::Format("{0}: using platform preset for {1}", "StartupConfigurator", ValueText(platform)));
        // A matching entry settles the choice even when its preset is null; Init then applies
        // nothing.
        return entry.preset.Get();
    }
    if (engine::AppFacts::isEditor() && editorPreset) {
        engine::Log::Info("StartupConfigurator: using editorPreset");
        return editorPreset.Get();
    }
    // Logged before fallbackPreset is looked at, so the warning also appears when that is null.
    engine::Log::Warning("StartupConfigurator: using fallbackPreset");
    return fallbackPreset.Get();
}

void StartupConfigurator::ApplyPreset(const StartupConfigurationPreset& config) {
    engine::AppFacts::SetTargetFrameRate(config.TargetFrameRate);
}

}  // namespace Tovrin::Karrow::Common::Configuration
