/*
 * Runs a countdown coroutine on a screen and passes its end to the subclass through
 * OnCountdownEnd. Display stores the callbacks and starts the countdown; the end hides the screen
 * and runs what was stored. waitingCoroutine is the shared handle through which a newer Display or
 * a button stops a running countdown.
 */
#include "ops/fake_ad_screens.h"

#include "platform/core/log.h"
#include "platform/reflect/reflect.h"
#include "platform/scene/game_object.h"
#include "platform/text/format.h"

namespace Tovrin::Karrow::Common::AdManagement {

CLOCKRUN_DEFINE_OBJECT(FakeAdScreen)
CLOCKRUN_DEFINE_OBJECT(FakeInterstitialAd)
CLOCKRUN_DEFINE_OBJECT(FakeRewardedAd)

void FakeAdScreen::Reflect(engine::TypeBuilder<FakeAdScreen>& t) {
    t.Field("fakeTimeResolution", &FakeAdScreen::fakeTimeResolution)
        .Field("countdownText", &FakeAdScreen::countdownText);
}

void FakeAdScreen::StartCountdown(float duration) {
    StopCountdown();
    // Comes before StartRoutine, because the countdown lasts only while the screen is active.
    gameObject().SetActive(true);
    waitingCoroutine = StartRoutine(Countdown(duration));
}

void FakeAdScreen::StopCountdown() {
    if (waitingCoroutine) StopRoutine(waitingCoroutine);
    waitingCoroutine = {};
}

engine::Routine FakeAdScreen::Countdown(float duration) {
    // A step of 0 or less would never reach the end.
    float step = fakeTimeResolution;
    if (step <= 0) {
        engine::Log::Warning(GetType().name + ": fakeTimeResolution " + engine::ToString(step) +
                             " is not positive; counting in seconds");
        step = 1;
    }
    float remaining = duration;
    while (true) {
        // Written before the test, so the final 0 is shown too: a duration of 5 with a step of 1
        // shows 5, 4, 3, 2, 1, 0 over five seconds.
        if (countdownText) countdownText->SetText(engine::ToString(remaining));
        if (remaining <= 0) break;
        co_await engine::WaitForSeconds{step};
        remaining -= step;
    }
    // Cleared before OnCountdownEnd, whose callback may call Display again; clearing later would
    // lose the new countdown's handle.
    waitingCoroutine = {};
    OnCountdownEnd();
}

// ---- interstitial ----------------------------------------------------------------------------

void FakeInterstitialAd::Display(float duration, std::function<void()> onEnd) {
    onEnd_ = std::move(onEnd);
    StartCountdown(duration);
}

void FakeInterstitialAd::OnCountdownEnd() {
    gameObject().SetActive(false);
    // Moved out before the call, so a callback that calls Display keeps the new onEnd_ it stores.
    std::function<void()> onEnd = std::exchange(onEnd_, nullptr);
    if (onEnd) onEnd();
}

// ---- rewarded --------------------------------------------------------------------------------

void FakeRewardedAd::Reflect(engine::TypeBuilder<FakeRewardedAd>& t) {
    t.Method("OnQuickWatchButtonClicked", &FakeRewardedAd::OnQuickWatchButtonClicked)
        .Method("OnRefuseButtonClicked", &FakeRewardedAd::OnRefuseButtonClicked)
        .Method("HideScreen", &FakeRewardedAd::HideScreen);
}

void FakeRewardedAd::Display(float duration, std::function<void()> watched, std::function<void()> refused) {
    StopCountdown();
    onWatched = std::move(watched);
    onRefused = std::move(refused);
    StartCountdown(duration);
}

std::function<void()> FakeRewardedAd::TakeOutcome(std::function<void()>& chosen) {
    // chosen refers to onWatched or onRefused itself, so it must be emptied into outcome before
    // both are cleared; the other order would return nothing.
    std::function<void()> outcome = std::exchange(chosen, nullptr);
    onWatched = nullptr;
    onRefused = nullptr;
    return outcome;
}

void FakeRewardedAd::OnQuickWatchButtonClicked() {
    HideScreen();
    if (auto watched = TakeOutcome(onWatched)) watched();
}

void FakeRewardedAd::OnRefuseButtonClicked() {
    HideScreen();
    if (auto refused = TakeOutcome(onRefused)) refused();
}

void FakeRewardedAd::HideScreen() {
    gameObject().SetActive(false);
    StopCountdown();
}

void FakeRewardedAd::OnCountdownEnd() {
    std::function<void()> watched;
    // Read before the SetActive(false) below, which would make the test fail at every end. Under
    // an inactive parent no callback is taken or run.
    if (gameObject().activeInHierarchy()) watched = TakeOutcome(onWatched);
    gameObject().SetActive(false);
    if (watched) watched();
}

}  // namespace Tovrin::Karrow::Common::AdManagement
