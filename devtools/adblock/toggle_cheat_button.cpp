/*
 * Keeps a pair of texts and colours and applies one of each to the button on request. It holds no
 * on/off state, so the owner passes the value each time it changes.
 */
#include "devtools/adblock/toggle_cheat_button.h"

#include "platform/reflect/reflect.h"
#include "platform/scene/game_object.h"
#include "platform/ui/graphic.h"

CLOCKRUN_DEFINE_OBJECT(ToggleCheatButton)

void ToggleCheatButton::Reflect(engine::TypeBuilder<ToggleCheatButton>& t) {
    t.Field("onText", &ToggleCheatButton::onText)
        .Field("offText", &ToggleCheatButton::offText)
        .Field("onColor", &ToggleCheatButton::onColor)
        .Field("offColor", &ToggleCheatButton::offColor)
        .Field("buttonText", &ToggleCheatButton::buttonText)
        .Field("button", &ToggleCheatButton::button);
}

// Only stores the texts; the label changes at the next SetDisplayValue.
void ToggleCheatButton::SetTexts(const std::string& on, const std::string& off) {
    onText = on;
    offText = off;
}

// Label and colour are set independently, so a missing label, button or graphic skips just its own
// part.
void ToggleCheatButton::SetDisplayValue(bool isOn) {
    if (buttonText) buttonText->SetText(isOn ? onText : offText);
    // The button's target graphic is the image on its own object.
    if (button)
        if (auto* graphic = button->gameObject().GetComponent<engine::Graphic>())
            graphic->SetColor(isOn ? onColor : offColor);
}
