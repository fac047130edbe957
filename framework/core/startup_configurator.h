#pragma once
// Per-platform start-up settings, applied once during the module bootstrap: a preset asset per
// platform (with an editor and a fallback preset) sets the application's target frame rate.
#include <vector>

#include "framework/core/singleton_module.h"
#include "platform/core/app_facts.h"
#include "platform/data/asset.h"

namespace Tovrin::Karrow::Common::Configuration {

class StartupConfigurationPreset : public engine::Asset {
    CLOCKRUN_OBJECT(StartupConfigurationPreset, engine::Asset)
public:
    static constexpr const char* TypeName = "StartupConfigurationPreset";
    static constexpr const char* MenuName = "Tovrin/StartupConfigurationPreset";

    int TargetFrameRate = 0;  // frames per second requested from the platform

    static void Reflect(engine::TypeBuilder<StartupConfigurationPreset>& t);
};

// One entry of the platform map, as data writes it: { "platform": "Android", "preset": "..." }.
struct PlatformPreset {
    static constexpr const char* kTypeName = "PlatformPreset";
    engine::RuntimePlatform platform = engine::RuntimePlatform::LinuxPlayer;
    engine::Ref<StartupConfigurationPreset> preset;
    static void Reflect(engine::TypeBuilder<PlatformPreset>& t);
};

class StartupConfigurator : public SingletonModule<StartupConfigurator> {
    CLOCKRUN_OBJECT(StartupConfigurator, SingletonModule<StartupConfigurator>)
public:
    static constexpr const char* TypeName = "StartupConfigurator";
    static constexpr const char* MenuName = "Tovrin/StartupConfigurator";

    engine::Ref<StartupConfigurationPreset> editorPreset;  // only inside an authoring editor
    engine::Ref<StartupConfigurationPreset> fallbackPreset;
    std::vector<PlatformPreset> platformPresets;  // a map: the first entry of a platform counts

    // The running platform's preset, else the editor preset inside an editor, else the fallback
    // (null when the data gives none).
    StartupConfigurationPreset* ChoosePreset() const;
    void ApplyPreset(const StartupConfigurationPreset& config);

    static void Reflect(engine::TypeBuilder<StartupConfigurator>& t);

protected:
    // Without any preset the platform's default frame rate stays.
    void Init() override;
};

}  // namespace Tovrin::Karrow::Common::Configuration
