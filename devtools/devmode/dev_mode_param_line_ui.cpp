/*
 * Shows one parameter and turns the typed text back into a number on save. It stores nothing
 * itself: whoever listens to onValueSaved does that. DisplayValue has to run first, as it sets the
 * name that is sent along.
 */
#include "devtools/devmode/dev_mode_param_line_ui.h"

#include "devtools/parameters/game_parameter.h"
#include "platform/core/log.h"
#include "platform/reflect/reflect.h"
#include "platform/text/format.h"

namespace Tovrin::Karrow::DevModeSystem {

CLOCKRUN_DEFINE_OBJECT(DevModeParamLineUI)

void DevModeParamLineUI::Reflect(engine::TypeBuilder<DevModeParamLineUI>& t) {
    t.Field("paramNameText", &DevModeParamLineUI::paramNameText)
        .Field("paramValueInputField", &DevModeParamLineUI::paramValueInputField)
        .Method("OnSaveButtonClicked", &DevModeParamLineUI::OnSaveButtonClicked);
}

void DevModeParamLineUI::DisplayValue(const std::string& name, float paramValue) {
    paramName = name;
    if (paramNameText) paramNameText->SetText(name);
    // Filled without notifying, so showing the stored value does not count as an edit by the user.
    if (paramValueInputField) paramValueInputField->SetTextWithoutNotify(engine::ToString(paramValue));
}

void DevModeParamLineUI::OnSaveButtonClicked() {
    const std::string text = paramValueInputField ? paramValueInputField->text() : std::string();
    const std::optional<float> value = Common::ParseFloat(text);
    // Leaves before the event is raised, so listeners keep the previous value; the typed text
    // stays in the field for correction.
    if (!value) {
        engine::Log::Error("DevModeParamLineUI: \"" + text + "\" is not a number; " + paramName +
                           " is not saved");
        return;
    }
    onValueSaved.Invoke(paramName, *value);
}

}  // namespace Tovrin::Karrow::DevModeSystem
