#pragma once
// The full-screen placeholders the simulated ad service shows instead of real advertisements: a
// screen that counts down in whole steps on its label (5, 4, ... 0) and then ends. The interstitial
// ends by itself; the rewarded one can also be watched at once or refused with its two buttons.
// A screen deactivated from outside stops its countdown and calls nothing. A second Display while
// a countdown runs replaces the first: the old countdown stops and only the new ad's callbacks run.
#include <functional>

#include "platform/scene/behaviour.h"
#include "platform/ui/text.h"

namespace Tovrin::Karrow::Common::AdManagement {

class FakeAdScreen : public engine::Behaviour {
    CLOCKRUN_OBJECT(FakeAdScreen, engine::Behaviour)
public:
    float fakeTimeResolution = 1;  // seconds per countdown step
    engine::Ref<engine::Text> countdownText;

    bool IsCountingDown() const { return IsRoutineRunning(waitingCoroutine); }

    static void Reflect(engine::TypeBuilder<FakeAdScreen>& t);

protected:
    // Activates the screen and starts the countdown, stopping one that runs.
    void StartCountdown(float duration);
    void StopCountdown();
    // The countdown reached 0 with the screen still up.
    virtual void OnCountdownEnd() = 0;

    engine::RoutineId waitingCoroutine;

private:
    engine::Routine Countdown(float duration);
};

class FakeInterstitialAd final : public FakeAdScreen {
    CLOCKRUN_OBJECT(FakeInterstitialAd, FakeAdScreen)
public:
    // At the end the screen goes away, then onEnd runs.
    void Display(float duration, std::function<void()> onEnd);

protected:
    void OnCountdownEnd() override;

private:
    std::function<void()> onEnd_;
};

class FakeRewardedAd final : public FakeAdScreen {
    CLOCKRUN_OBJECT(FakeRewardedAd, FakeAdScreen)
public:
    // Stored by Display; each Display's callbacks run at most once, for one outcome.
    std::function<void()> onWatched;
    std::function<void()> onRefused;

    void Display(float duration, std::function<void()> onWatched, std::function<void()> onRefused);
    // Watching cut short still counts as watched.
    void OnQuickWatchButtonClicked();
    void OnRefuseButtonClicked();
    // Deactivates the screen and stops the countdown.
    void HideScreen();

    static void Reflect(engine::TypeBuilder<FakeRewardedAd>& t);

protected:
    void OnCountdownEnd() override;

private:
    // Takes one stored callback and forgets both, so a later click or countdown calls nothing.
    std::function<void()> TakeOutcome(std::function<void()>& chosen);
};

}  // namespace Tovrin::Karrow::Common::AdManagement
