/*
 * Keeps the developer parameters in a map backed by the settings store. Awake fills the map from
 * the store, and Start then builds the lines from it, so the values must be loaded before the
 * lines are made. A line's save comes back through OnValueSaved into SetValue, which updates both
 * the map and the store.
 */
#include "devtools/devmode/dev_mode_options.h"

#include "devtools/devmode/dev_mode_param_line_ui.h"
#include "platform/core/log.h"
#include "platform/reflect/reflect.h"
#include "platform/runtime/engine.h"
#include "platform/settings/settings_store.h"

namespace Tovrin::Karrow::DevModeSystem {

CLOCKRUN_DEFINE_OBJECT(DevModeOptions)

void DevModeOptions::Reflect(engine::TypeBuilder<DevModeOptions>& t) {
    t.Field("parameterNames", &DevModeOptions::parameterNames)
        .Field("defaultValues", &DevModeOptions::defaultValues)
        .Field("entryLinePrefab", &DevModeOptions::entryLinePrefab)
        .Field("entryLinesParent", &DevModeOptions::entryLinesParent);
}

void DevModeOptions::Awake() {
    parameterDictionary.clear();
    LoadValues();
}

void DevModeOptions::Start() {
    InitUI();
}

void DevModeOptions::LoadValues() {
    engine::SettingsStore& store = engine::Settings::Store();
    for (size_t i = 0; i < parameterNames.size(); ++i) {
        // Names and defaults are paired by position: with three names and two defaults, the third
        // falls back to 0.
        const float fallback = i < defaultValues.size() ? defaultValues[i] : 0.0f;
        // A saved value wins over the default. Loading writes nothing back, so a changed default
        // still takes effect for a parameter that was never saved.
        parameterDictionary[parameterNames[i]] =
            store.GetFloat(PARAM_SAVE_PREFIX + parameterNames[i], fallback);
    }
}

void DevModeOptions::InitUI() {
    if (!entryLinePrefab || !entryLinesParent) return;
    // The lines' parent lays them out (a vertical layout group in the menu's scroll view).
    for (const std::string& name : parameterNames) {
        engine::GameObject& line = engine::Instantiate(*entryLinePrefab, entryLinesParent.Get());
        line.SetName("Line " + name);
        auto* ui = line.GetComponent<DevModeParamLineUI>();
        if (!ui) {
            engine::Log::Error("DevModeOptions: the line template has no DevModeParamLineUI");
            // Ends the whole loop: the lines all come from the same template, so the next one
            // would fail in the same way.
            return;
        }
        ui->DisplayValue(name, parameterDictionary[name]);
        // The line only reports the new number; keeping and saving it happens here.
        ui->onValueSaved.AddListener(this, &DevModeOptions::OnValueSaved);
    }
}

float DevModeOptions::GetValue(const std::string& paramName) {
    auto found = parameterDictionary.find(paramName);
    if (found != parameterDictionary.end()) return found->second;
    engine::Log::Error("DevModeOptions: there is no developer parameter " + paramName + "; reading 0");
    return 0;
}

bool DevModeOptions::HasValue(const std::string& paramName) {
    return parameterDictionary.contains(paramName);
}

void DevModeOptions::SetValue(const std::string& paramName, float value) {
    // Updating the map as well lets GetValue return the new number without a reload. A name that
    // is not listed is added too, but LoadValues reads back only the listed ones.
    parameterDictionary[paramName] = value;
    engine::Settings::Store().SetFloat(PARAM_SAVE_PREFIX + paramName, value);
}

void DevModeOptions::OnValueSaved(std::string paramName, float value) {
    SetValue(paramName, value);
}

}  // namespace Tovrin::Karrow::DevModeSystem
