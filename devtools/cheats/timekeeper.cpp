/*
 * Keeps a stopwatch driven by button presses, menu events and per-frame updates. Subscribe must
 * run before the buttons or the closing menu can reach it, and Unsubscribe takes the same
 * listeners away. A press switches the running flag, and while that flag is set Update adds the
 * frame's time and rewrites the label. Closing the menu goes through the same path as a press, so
 * it pauses a watch that is already running.
 */
#include "devtools/cheats/timekeeper.h"

#include <cmath>

#include "framework/core/event_bus.h"
#include "platform/core/time.h"
#include "platform/math/mathf.h"
#include "platform/reflect/reflect.h"
#include "platform/text/format.h"

namespace Tovrin::Karrow::Cheats {

CLOCKRUN_DEFINE_OBJECT(Timekeeper)

using Common::EventBus;

void Timekeeper::Reflect(engine::TypeBuilder<Timekeeper>& t) {
    t.Field("timeLabel", &Timekeeper::timeLabel)
        .Field("startPauseButton", &Timekeeper::startPauseButton)
        .Field("startPauseText", &Timekeeper::startPauseText)
        .Field("clearButton", &Timekeeper::clearButton)
        .Field("startWhenMenuClosedToggle", &Timekeeper::startWhenMenuClosedToggle);
}

void Timekeeper::Subscribe() {
    EventBus<Events::CheatMenuOpenedEvent>::AddListener({this, &Timekeeper::OnCheatMenuOpened});
    EventBus<Events::CheatMenuClosedEvent>::AddListener({this, &Timekeeper::OnCheatMenuClosed});
    if (startPauseButton) startPauseButton->onClick.AddListener(this, &Timekeeper::OnStartPauseClicked);
    if (clearButton) clearButton->onClick.AddListener(this, &Timekeeper::OnClearClicked);
}

void Timekeeper::Unsubscribe() {
    // Mirrors Subscribe pair by pair: a listener added there needs its removal here, or it could
    // still be called on a destroyed watch.
    EventBus<Events::CheatMenuOpenedEvent>::RemoveListener({this, &Timekeeper::OnCheatMenuOpened});
    EventBus<Events::CheatMenuClosedEvent>::RemoveListener({this, &Timekeeper::OnCheatMenuClosed});
    if (startPauseButton) startPauseButton->onClick.RemoveListener(this, &Timekeeper::OnStartPauseClicked);
    if (clearButton) clearButton->onClick.RemoveListener(this, &Timekeeper::OnClearClicked);
}

std::string Timekeeper::FormatTime(float seconds) {
    // Both parts are rounded down, so the seconds stay within 0 to 59: 59.9 gives "00 : 59".
    // Minutes do not roll over into hours, so 3600 s gives "60 : 00".
    const int minutes = static_cast<int>(std::floor(seconds / 60));
    const int rest = static_cast<int>(std::floor(std::fmod(seconds, 60.0f)));
    return engine::Format("{0:00} : {1:00}", minutes, rest);
}

void Timekeeper::Update() {
    if (!_isRunning) return;
    _timeInSeconds += engine::Time::unscaledDeltaTime();
    if (timeLabel) timeLabel->SetText(FormatTime(_timeInSeconds));
}

void Timekeeper::OnStartPauseClicked() {
    // The counter is read before it is incremented: 0 starts, 1 pauses, 2 resumes with the time
    // kept.
    _isRunning = _startPauseCounter % 2 == 0;
    if (startPauseText) startPauseText->SetText(_isRunning ? "PAUSE" : "START");
    ++_startPauseCounter;
}

void Timekeeper::OnClearClicked() {
    if (engine::Mathf::Approximately(_timeInSeconds, 0)) return;
    // Back to an even count, so that the next press starts the watch. Left at 1, that press would
    // count as a pause.
    _startPauseCounter = 0;
    _timeInSeconds = 0;
    _isRunning = false;
    if (startPauseText) startPauseText->SetText("START");
    if (timeLabel) timeLabel->SetText("00 : 00");
}

void Timekeeper::OnCheatMenuOpened(engine::Object*, const Events::CheatMenuOpenedEvent&) {}

void Timekeeper::OnCheatMenuClosed(engine::Object*, const Events::CheatMenuClosedEvent&) {
    if (startWhenMenuClosedToggle && startWhenMenuClosedToggle->isOn()) OnStartPauseClicked();
}

}  // namespace Tovrin::Karrow::Cheats
