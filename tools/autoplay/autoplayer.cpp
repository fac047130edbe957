#include "tools/autoplay/autoplayer.h"

#include <algorithm>
#include <cmath>

#include "framework/core/event_bus.h"
#include "framework/flow/menu_manager.h"
#include "game/menus.h"
#include "game/move_forward.h"
#include "platform/core/log.h"
#include "platform/core/time.h"
#include "platform/input/input_injector.h"
#include "platform/input/screen.h"
#include "platform/physics/collider.h"
#include "platform/text/format.h"
#include "platform/ui/button.h"
#include "platform/ui/event_system.h"
#include "platform/ui/ui_automation.h"
#include "tools/autoplay/ending_reading.h"
#include "upgrades/ui/upgrade_button.h"
#if CLOCKRUN_AUTOPLAY_HAS_OPS
#include "ops/fake_ad_screens.h"
#include "platform/publisher/publisher_sdk.h"
#endif

namespace tools::autoplay {

using Tovrin::Karrow::Common::EventBus;
using Tovrin::Karrow::Common::MenuManager;
namespace events = Tovrin::Karrow::Common::LevelManagement::Events;
namespace game = Tovrin::Game;

namespace {

// Frames a runner may stay away from where it is steered before the finger is put down afresh:
// longer than any glide across the track takes.
constexpr int kOffTargetFrames = 45;
constexpr float kOffTargetDistance = 0.2f;

// The ending screen's button that calls EndingMenu.NextLevel, or its first button.
engine::Button* NextLevelButton(game::EndingMenu& menu) {
    const std::vector<engine::Button*> buttons = menu.GetComponentsInChildren<engine::Button>();
    for (engine::Button* button : buttons)
        for (const engine::PersistentCall& call : button->onClick.persistentCalls())
            if (call.method == "NextLevel") return button;
    return buttons.empty() ? nullptr : buttons.front();
}

#if CLOCKRUN_AUTOPLAY_HAS_OPS
namespace ads = Tovrin::Karrow::Common::AdManagement;

// The fake rewarded screen's button that watches at once.
engine::Button* QuickWatchButton(ads::FakeRewardedAd& screen) {
    for (engine::Button* button : screen.GetComponentsInChildren<engine::Button>())
        for (const engine::PersistentCall& call : button->onClick.persistentCalls())
            if (call.method == "OnQuickWatchButtonClicked") return button;
    return nullptr;
}
#endif

}  // namespace

Autoplayer& Autoplayer::Install(engine::Engine& engine, PlannerSettings planner) {
    engine::EventSystem::Install(engine);
    return engine.AddSystem(std::make_unique<Autoplayer>(planner));
}

Autoplayer::Autoplayer(PlannerSettings planner) : planner_(planner) {
    EventBus<events::LevelLoadCompletedEvent>::AddListener({this, &Autoplayer::OnLevelLoadCompleted});
    EventBus<game::FinishLineCrossedEvent>::AddListener({this, &Autoplayer::OnFinishLineCrossed});
}

Autoplayer::~Autoplayer() {
    EventBus<events::LevelLoadCompletedEvent>::RemoveListener({this, &Autoplayer::OnLevelLoadCompleted});
    EventBus<game::FinishLineCrossedEvent>::RemoveListener({this, &Autoplayer::OnFinishLineCrossed});
}

void Autoplayer::OnLevelLoadCompleted(engine::Object*, const events::LevelLoadCompletedEvent&) {
    framesOnScreen_ = 0;
    cooldown_ = 0;
    finished_ = false;
    runner_ = nullptr;
    piecesCollected_ = false;
    steeringX_ = 0;
    LiftFinger();
}

void Autoplayer::OnFinishLineCrossed(engine::Object*, const game::FinishLineCrossedEvent&) {
    finished_ = true;
    LiftFinger();
}

void Autoplayer::EndOfFrame() {
    if (cooldown_ > 0) --cooldown_;
    if (HandleAdOnScreen()) return LiftFinger();
    adFramesOnScreen_ = 0;
    MenuManager* menus = MenuManager::Instance();
    const auto* open = menus ? menus->ActiveMenu() : nullptr;
    if (open != screen_) screen_ = open, framesOnScreen_ = 0, purchasesOnScreen_ = 0;
    ++framesOnScreen_;
    if (!open) return LiftFinger();
    if (open == game::TutorialMenu::Instance()) {
        LiftFinger();
        if (framesOnScreen_ > kStartScreenFrames && cooldown_ == 0 && !TapCheapestUpgrade()) TapStart();
    } else if (open == game::EndingMenu::Instance()) {
        LiftFinger();
        // The ending's last pay comes in before the next level: a watcher sees it on the screen.
        if (framesOnScreen_ > kEndingScreenFrames && cooldown_ == 0 && EndingPaidOut()) TapNextLevel();
    } else if (open == game::AlwaysOpenMenu::Instance() && !finished_) {
        // A level's pieces are all there once it runs (only bullets and clock hands come later),
        // so they are looked up once per level.
        if (!piecesCollected_) pieces_.Collect(), piecesCollected_ = true;
        if (!runner_) runner_ = engine::FindObjectOfType<RunnerController>();
        if (runner_) Steer(*runner_);
    } else {
        LiftFinger();
    }
}

bool Autoplayer::HandleAdOnScreen() {
#if CLOCKRUN_AUTOPLAY_HAS_OPS
    // The screens are looked up now and then (a search every frame would cost more than the frame).
    if ((!interstitialScreen_ || !rewardedScreen_) && ++framesSinceAdLookup_ >= kCollectFramesForAds) {
        framesSinceAdLookup_ = 0;
        interstitialScreen_ = engine::FindObjectOfType<ads::FakeInterstitialAd>(true);
        rewardedScreen_ = engine::FindObjectOfType<ads::FakeRewardedAd>(true);
    }
    const auto shown = [](const engine::Component* screen) {
        return screen && screen->gameObject().activeInHierarchy();
    };
    auto* rewarded =
        shown(rewardedScreen_.Get()) ? static_cast<ads::FakeRewardedAd*>(rewardedScreen_.Get()) : nullptr;
    const bool interstitial = shown(interstitialScreen_.Get()) ||
                              engine::publisher::PublisherSdk::Instance().Mediation().IsShowingAd();
    if (!rewarded && !interstitial) return false;
    ++adFrames_;
    ++adFramesOnScreen_;
    if (rewarded && adFramesOnScreen_ > kStartScreenFrames && cooldown_ == 0) {
        if (engine::Button* watch = QuickWatchButton(*rewarded)) {
            cooldown_ = kRetryFrames;
            engine::UiAutomation::Click(watch->gameObject(), kTapPointer);
        }
    }
    return true;
#else
    return false;
#endif
}

void Autoplayer::TapStart() {
    game::TutorialMenu* menu = game::TutorialMenu::Instance();
    if (!menu || !menu->StartGameButton || !menu->StartGameButton->AcceptsPresses()) return;
    cooldown_ = kRetryFrames;
    if (engine::UiAutomation::Click(menu->StartGameButton->gameObject(), kTapPointer)) ++startTaps_;
}

bool Autoplayer::TapCheapestUpgrade() {
    using Tovrin::Karrow::UpgradeSystem::UI::UpgradeButton;
    if (purchasesOnScreen_ >= kMaxPurchasesPerScreen) return false;
    UpgradeButton* cheapest = nullptr;
    for (UpgradeButton* card : engine::FindObjectsOfType<UpgradeButton>()) {
        if (card->look() != UpgradeButton::Look::Affordable || !card->button ||
            !card->button->IsInteractable())
            continue;
        // The lower ID between equal prices, so a run does not depend on the cards' order.
        if (!cheapest || card->shownPrice() < cheapest->shownPrice() ||
            (card->shownPrice() == cheapest->shownPrice() && card->upgradeID < cheapest->upgradeID))
            cheapest = card;
    }
    if (!cheapest) return false;
    ++purchasesOnScreen_;
    cooldown_ = kPurchaseFrames;
    if (!engine::UiAutomation::Click(cheapest->button->gameObject(), kTapPointer)) return false;
    ++upgradeTaps_;
    engine::Log::Info(engine::Format("Autoplayer: buying upgrade {0} for {1}", cheapest->upgradeID,
                                     cheapest->shownPrice()));
    return true;
}

void Autoplayer::TapNextLevel() {
    game::EndingMenu* menu = game::EndingMenu::Instance();
    engine::Button* button = menu ? NextLevelButton(*menu) : nullptr;
    if (!button) return;
    cooldown_ = kRetryFrames;
    if (engine::UiAutomation::Click(button->gameObject(), kTapPointer)) ++nextLevelTaps_;
}

engine::Vector2 Autoplayer::RestPoint() {
    return {0.5f * engine::Screen::width(), 0.42f * engine::Screen::height()};
}

void Autoplayer::Steer(RunnerController& runner) {
    const engine::Transform& t = runner.transform();
    const engine::Vector3 position = t.position();
    const float localX = t.localPosition().x;
    // The controller steers the local x; the track is read in world x. Levels do not turn runners.
    const float toWorld = position.x - localX;

    RunnerState state;
    state.x = position.x;
    state.z = position.z;
    state.steeringX = fingerDown_ ? steeringX_ : position.x;
    const auto* run = runner.GetComponent<game::MoveForward>();
    state.forwardSpeed = std::max(run ? run->CurrentSpeed() : 0.0f, 0.1f);
    if (const auto* body = runner.GetComponent<engine::CapsuleCollider>())
        state.radius = body->WorldShape(t.lossyScale()).radius;
    state.followRate = runner.lerpSpeed;
    state.frameTime = engine::Time::deltaTime() > 0 ? engine::Time::deltaTime() : 1.0f / 60.0f;
    state.minX = runner.platformLimits.x + toWorld;
    state.maxX = runner.platformLimits.y + toWorld;
    const TrackView view = pieces_.View(state, planner_.settings());
    steeringX_ = planner_.ChooseX(state, view.hazards, view.belts, view.rewards);

    if (!fingerDown_) {
        pressedAt_ = RestPoint();
        engine::InputInjector::PointerDown(kSteeringPointer, pressedAt_);
        fingerDown_ = true;
        dragging_ = false;
        fingerX_ = pressedAt_.x;
        pivotX_ = localX;  // what the controller takes as its pivot when the press lands
        offTargetFrames_ = 0;
        return;
    }

    // Once dragging, the controller aims at pivot + drag in inches x sensitivity.
    float wanted =
        pressedAt_.x + (steeringX_ - toWorld - pivotX_) * engine::Screen::dpi() / runner.inputSensitivity;
    const float margin = 0.02f * engine::Screen::width();
    if (wanted < margin || wanted > engine::Screen::width() - margin)
        return LiftFinger();  // re-pivot next frame
    if (!dragging_) {
        const float offset = wanted - pressedAt_.x;
        if (std::fabs(offset) < 0.5f) return;
        // A drag starts only past the threshold: overshoot once, the next move corrects it.
        const float threshold = engine::EventSystem::Get().pixelDragThreshold() + 1;
        if (std::fabs(offset) < threshold) wanted = pressedAt_.x + std::copysign(threshold, offset);
        dragging_ = true;
    }
    if (std::fabs(wanted - fingerX_) > 0.01f) {
        engine::InputInjector::PointerMove(kSteeringPointer, {wanted, pressedAt_.y});
        fingerX_ = wanted;
    }

    // Closed on the runner's x: one that stays away from where it is steered is given a fresh press.
    offTargetFrames_ = std::fabs(position.x - steeringX_) > kOffTargetDistance ? offTargetFrames_ + 1 : 0;
    if (offTargetFrames_ > kOffTargetFrames) LiftFinger();
}

void Autoplayer::LiftFinger() {
    if (!fingerDown_) return;
    engine::InputInjector::PointerUp(kSteeringPointer);
    fingerDown_ = false;
}

}  // namespace tools::autoplay
