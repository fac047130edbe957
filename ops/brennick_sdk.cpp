/*
 * Passes each level completion through a handshake of two flags and ends it with one load of the
 * next level. A next-level request sets completionSent_ and reports the completion; the SDK's
 * callback then sets awaitingAnswer_, and the first answer to arrive clears it and loads. The bus
 * listeners last while the component is enabled, but the SDK subscriptions made in OnInstanceAwake
 * stay.
 */
#include "ops/brennick_sdk.h"

#include "framework/core/event_bus.h"
#include "framework/levels/level_loader_interface.h"
#include "framework/levels/level_service_locator.h"
#include "ops/interstitial_display_manager.h"
#include "platform/core/log.h"
#include "platform/publisher/publisher_sdk.h"

namespace Tovrin::Ops {

CLOCKRUN_DEFINE_OBJECT(BrennickSDK)

namespace {

using Game::Events::NextLevelButtonClickedEvent;
using Karrow::Common::EventBus;
using Karrow::Common::LevelStartEvent;
namespace lm = Karrow::Common::LevelManagement;

// Looked up at each use and not kept, so a change of active loader takes effect at the next call.
lm::ILevelLoader& ActiveLoader() {
    return lm::RequireService(lm::LevelServiceLocator::Instance().ActiveLoader(), "level loader");
}

// LoadNextLevel is overloaded: these name the two members unambiguously.
constexpr void (BrennickSDK::*kLoadNextLevel)() = &BrennickSDK::LoadNextLevel;
constexpr void (BrennickSDK::*kLoadNextLevelOnWillNotShow)(engine::Object*, const InterWillNotShowEvent&) =
    &BrennickSDK::LoadNextLevel;

}  // namespace

void BrennickSDK::Reflect(engine::TypeBuilder<BrennickSDK>& t) {
    t.Method("LoadNextLevel", kLoadNextLevel);
}

void BrennickSDK::OnInstanceAwake() {
    // Kept for the whole run, also while disabled: a displayed interstitial always moves the cycle on.
    // The completion notification comes first: the pacing subscribes to it only once started.
    engine::Ref<BrennickSDK> self(this);
    engine::publisher::PublisherSdk::Instance().Analytics().SubscribeLevelCompleted([self] {
        if (self) self->OnCompletionReported();
    });
    InterstitialDisplayManager::OnBrennickAdsInterstitialShownEvent().Subscribe([self] {
        if (self) self->OnInterstitialShown();
    });
}

void BrennickSDK::OnEnable() {
    EventBus<LevelStartEvent>::AddListener({this, &BrennickSDK::OnLevelStarted});
    EventBus<NextLevelButtonClickedEvent>::AddListener({this, &BrennickSDK::OnNextLevelRequested});
    EventBus<InterWillNotShowEvent>::AddListener({this, kLoadNextLevelOnWillNotShow});
}

// Undoes OnEnable pair by pair. Completions still arrive from the SDK, which is why
// OnCompletionReported checks isActiveAndEnabled itself.
void BrennickSDK::OnDisable() {
    EventBus<LevelStartEvent>::RemoveListener({this, &BrennickSDK::OnLevelStarted});
    EventBus<NextLevelButtonClickedEvent>::RemoveListener({this, &BrennickSDK::OnNextLevelRequested});
    EventBus<InterWillNotShowEvent>::RemoveListener({this, kLoadNextLevelOnWillNotShow});
}

void BrennickSDK::OnLevelStarted(engine::Object*, const LevelStartEvent&) {
    // The event's fields are sent as 0 by the start button; the loader knows the level.
    completionSent_ = false;
    engine::Log::Info("Level Started. Notifying velkor");
    engine::publisher::PublisherSdk::Instance().Analytics().ReportLevelStarted(
        ActiveLoader().VirtualCurrentLevelIndex());
}

void BrennickSDK::OnNextLevelRequested(engine::Object*, const NextLevelButtonClickedEvent&) {
    // A second request before the next LevelStartEvent stops here, as only OnLevelStarted clears
    // the flag.
    if (completionSent_) {
        engine::Log::Info("BrennickSDK: the level's completion has been reported already");
        return;
    }
    // Set before the report, because the next level can load inside it. Set afterwards, it could
    // overwrite the reset made by a level start in the same call, and the next completion would be
    // dropped.
    completionSent_ = true;
    engine::Log::Info("Level Completed. Notifying velkor");
    // Still the level just played; the pacing answers inside this report.
    engine::publisher::PublisherSdk::Instance().Analytics().ReportLevelCompleted(
        ActiveLoader().VirtualCurrentLevelIndex());
}

void BrennickSDK::LoadNextLevel() {
    ActiveLoader().LoadNextLevel();
}

void BrennickSDK::LoadNextLevel(engine::Object*, const InterWillNotShowEvent&) {
    AnswerCompletion("no interstitial");
}

void BrennickSDK::OnInterstitialShown() {
    AnswerCompletion("an interstitial on screen");
}

void BrennickSDK::OnCompletionReported() {
    // Set before the early return below, since an answer that comes later loads only if it finds
    // this flag.
    awaitingAnswer_ = true;
    const InterstitialDisplayManager* pacing = InterstitialDisplayManager::TryInstance();
    // When the pacing will answer, the flag stays set until it does. A disabled bridge does not
    // load by itself either.
    if ((pacing && pacing->AnswersLevelCompletions()) || !isActiveAndEnabled()) return;
    engine::Log::Info(std::string("BrennickSDK: ") +
                      (!pacing || !pacing->IsStarted() ? "the interstitial pacing is not running"
                                                       : "the interstitial pacing decides on its own clock") +
                      "; loading the next level");
    AnswerCompletion("no pacing");
}

void BrennickSDK::AnswerCompletion(const char* answer) {
    if (!awaitingAnswer_) {
        engine::Log::Info(std::string("BrennickSDK: ") + answer +
                          " with no completion waiting; nothing to load");
        return;
    }
    // Cleared before the load, so a second answer arriving during it finds nothing waiting and
    // cannot skip a level.
    awaitingAnswer_ = false;
    LoadNextLevel();
}

}  // namespace Tovrin::Ops
