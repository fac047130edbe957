#pragma once
// An on/off button of the developer menus: its label shows the on or the off text and its graphic
// takes the on colour (green) or the off colour (red).
#include <string>

#include "platform/math/color.h"
#include "platform/scene/behaviour.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"

class ToggleCheatButton : public engine::Behaviour {
    CLOCKRUN_OBJECT(ToggleCheatButton, engine::Behaviour)
public:
    std::string onText;
    std::string offText;
    engine::Color onColor{0, 1, 0, 1};
    engine::Color offColor{1, 0, 0, 1};
    engine::Ref<engine::Text> buttonText;
    engine::Ref<engine::Button> button;

    void SetTexts(const std::string& on, const std::string& off);
    void SetDisplayValue(bool isOn);

    static void Reflect(engine::TypeBuilder<ToggleCheatButton>& t);
};
