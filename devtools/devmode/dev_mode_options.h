#pragma once
// The developer options: named numbers saved as "param_" + name, one editable line each under
// `entryLinesParent` (a scrolling list in the debug menu). Names beyond `defaultValues` default to
// 0; a name that is not listed reads 0 with an error.
#include <map>
#include <string>
#include <vector>

#include "framework/core/remote_config.h"
#include "platform/scene/behaviour.h"
#include "platform/scene/game_object.h"

namespace Tovrin::Karrow::DevModeSystem {

class DevModeOptions : public engine::Behaviour, public IRemoteConfig {
    CLOCKRUN_OBJECT(DevModeOptions, engine::Behaviour)
public:
    static constexpr const char* PARAM_SAVE_PREFIX = "param_";

    std::vector<std::string> parameterNames;
    std::vector<float> defaultValues;
    engine::Ref<engine::GameObject> entryLinePrefab;
    engine::Ref<engine::Transform> entryLinesParent;

    float GetValue(const std::string& paramName) override;
    void SetValue(const std::string& paramName, float value) override;
    bool HasValue(const std::string& paramName) override;
    void LoadValues();
    void InitUI();
    void OnValueSaved(std::string paramName, float value);

    static void Reflect(engine::TypeBuilder<DevModeOptions>& t);

protected:
    void Awake() override;
    void Start() override;

private:
    std::map<std::string, float> parameterDictionary;
};

}  // namespace Tovrin::Karrow::DevModeSystem
