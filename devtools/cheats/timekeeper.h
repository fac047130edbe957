#pragma once
// The cheat menu's stopwatch, on unscaled time so it runs while the menu pauses the game: a
// start/pause button that alternates (closing the menu with the toggle on presses it), a clear
// button and a "mm : ss" label.
#include "framework/core/cheat_events.h"
#include "platform/scene/behaviour.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "platform/ui/toggle.h"

namespace Tovrin::Karrow::Cheats {

class Timekeeper : public engine::Behaviour {
    CLOCKRUN_OBJECT(Timekeeper, engine::Behaviour)
public:
    engine::Ref<engine::Text> timeLabel;
    engine::Ref<engine::Button> startPauseButton;
    engine::Ref<engine::Text> startPauseText;
    engine::Ref<engine::Button> clearButton;
    engine::Ref<engine::Toggle> startWhenMenuClosedToggle;

    // Done by the cheat menu when it is created and destroyed.
    void Subscribe();
    void Unsubscribe();

    void OnStartPauseClicked();
    void OnClearClicked();
    void OnCheatMenuOpened(engine::Object* sender, const Events::CheatMenuOpenedEvent& e);
    void OnCheatMenuClosed(engine::Object* sender, const Events::CheatMenuClosedEvent& e);

    bool isRunning() const { return _isRunning; }
    float timeInSeconds() const { return _timeInSeconds; }
    // 75.9 s -> "01 : 15".
    static std::string FormatTime(float seconds);

    static void Reflect(engine::TypeBuilder<Timekeeper>& t);

protected:
    void Update() override;

private:
    int _startPauseCounter = 0;
    bool _isRunning = false;
    float _timeInSeconds = 0;
};

}  // namespace Tovrin::Karrow::Cheats
