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
    engine::Ref<BrennickSDK> self(this);
    InterstitialDisplayManager::OnBrennickAdsInterstitialShownEvent().Subscribe([self] {
        if (self) self->LoadNextLevel();
    });
}

void BrennickSDK::OnEnable() {
    EventBus<LevelStartEvent>::AddListener({this, &BrennickSDK::OnLevelStarted});
    EventBus<NextLevelButtonClickedEvent>::AddListener({this, &BrennickSDK::OnNextLevelRequested});
    EventBus<InterWillNotShowEvent>::AddListener({this, kLoadNextLevelOnWillNotShow});
}

void BrennickSDK::OnDisable() {
    EventBus<LevelStartEvent>::RemoveListener({this, &BrennickSDK::OnLevelStarted});
    EventBus<NextLevelButtonClickedEvent>::RemoveListener({this, &BrennickSDK::OnNextLevelRequested});
    EventBus<InterWillNotShowEvent>::RemoveListener({this, kLoadNextLevelOnWillNotShow});
}

void BrennickSDK::OnLevelStarted(engine::Object*, const LevelStartEvent&) {
    // The event's fields are sent as 0 by the start button; the loader knows the level.
    engine::Log::Info("Level Started. Notifying velkor");
    engine::publisher::PublisherSdk::Instance().Analytics().ReportLevelStarted(
        ActiveLoader().VirtualCurrentLevelIndex());
}

void BrennickSDK::OnNextLevelRequested(engine::Object*, const NextLevelButtonClickedEvent&) {
    engine::Log::Info("Level Completed. Notifying velkor");
    // Still the level just played; the pacing answers inside this report.
    engine::publisher::PublisherSdk::Instance().Analytics().ReportLevelCompleted(
        ActiveLoader().VirtualCurrentLevelIndex());
}

void BrennickSDK::LoadNextLevel() {
    ActiveLoader().LoadNextLevel();
}

void BrennickSDK::LoadNextLevel(engine::Object*, const InterWillNotShowEvent&) {
    LoadNextLevel();
}

}  // namespace Tovrin::Ops
