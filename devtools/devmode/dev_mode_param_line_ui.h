#pragma once
// One line of the developer options: the parameter's name, its value in an input field and a save
// button that raises onValueSaved with the name and the typed number.
#include <string>

#include "platform/events/callback_list.h"
#include "platform/scene/behaviour.h"
#include "platform/ui/input_field.h"
#include "platform/ui/text.h"

namespace Tovrin::Karrow::DevModeSystem {

class DevModeParamLineUI : public engine::Behaviour {
    CLOCKRUN_OBJECT(DevModeParamLineUI, engine::Behaviour)
public:
    engine::Ref<engine::Text> paramNameText;
    engine::Ref<engine::InputField> paramValueInputField;
    engine::CallbackList<std::string, float> onValueSaved;

    void DisplayValue(const std::string& paramName, float paramValue);
    // A text that is not a number logs and saves nothing.
    void OnSaveButtonClicked();
    const std::string& name() const { return paramName; }

    static void Reflect(engine::TypeBuilder<DevModeParamLineUI>& t);

private:
    std::string paramName;
};

}  // namespace Tovrin::Karrow::DevModeSystem
