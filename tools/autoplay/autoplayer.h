#pragma once
// A bot that plays the game the way a player would, through the UI event system and injected
// pointers only: on the start screen it taps the cheapest upgrade card it can pay for, one at a
// time, until none is left, then taps the start button (once the level has had its first frame); holds a
// finger on the steering surface and drags it so the runner heads for the safest lane ahead (LanePlanner),
// lifts it at the finish, and taps the next-level button when the ending screen is open. While an
// advertisement is on screen it waits the interstitial out and watches a rewarded ad at once (its
// quick-watch button). It acts at the end of each frame, on what that frame left behind; its input
// lands in the next frame.
#include "framework/core/game_events.h"
#include "framework/core/level_management_events.h"
#include "game/input/runner_controller.h"
#include "platform/math/math.h"
#include "platform/runtime/engine_system.h"
#include "tools/autoplay/lane_planner.h"
#include "tools/autoplay/track_scan.h"

namespace tools::autoplay {

class Autoplayer final : public engine::EngineSystem {
public:
    engine::SystemOrder order() const override { return engine::SystemOrder::Tools; }
    // Pointer ids of their own, apart from the mouse (kMousePointerId) of a windowed run.
    static constexpr int kTapPointer = 41;
    static constexpr int kSteeringPointer = 42;
    // Frames a screen stays before its button is tapped, so a watcher sees it (the level's first
    // frame must have run before the start, or the runner's own first frame would undo it).
    static constexpr int kStartScreenFrames = 30;
    static constexpr int kEndingScreenFrames = 60;
    // A tap that changed nothing is repeated after this many frames.
    static constexpr int kRetryFrames = 60;
    // Frames between two look-ups of the ad screens while the game has none.
    static constexpr int kCollectFramesForAds = 60;
    // Frames between two purchases, and the most bought on one start screen (an upgrade that
    // keeps selling at its last stage must not hold the bot there for ever).
    static constexpr int kPurchaseFrames = 10;
    static constexpr int kMaxPurchasesPerScreen = 12;

    // Adds the autoplayer to the engine (after its event system) and returns it.
    static Autoplayer& Install(engine::Engine& engine, PlannerSettings planner = {});

    explicit Autoplayer(PlannerSettings planner = {});
    ~Autoplayer() override;
    Autoplayer(const Autoplayer&) = delete;
    Autoplayer& operator=(const Autoplayer&) = delete;

    void EndOfFrame() override;

    int startTaps() const { return startTaps_; }
    // Frames it has spent waiting for an advertisement to leave the screen.
    int adFrames() const { return adFrames_; }
    int nextLevelTaps() const { return nextLevelTaps_; }
    int upgradeTaps() const { return upgradeTaps_; }
    // The world x the runner is being steered to.
    float steeringX() const { return steeringX_; }

    void OnLevelLoadCompleted(
        engine::Object* sender,
        const Tovrin::Karrow::Common::LevelManagement::Events::LevelLoadCompletedEvent& e);
    void OnFinishLineCrossed(engine::Object* sender, const Tovrin::Game::FinishLineCrossedEvent& e);

private:
    using RunnerController = Tovrin::Common::Input::Demo::Drag::RunnerController;

    void TapStart();
    // Taps the cheapest upgrade card drawn as affordable; false when there is none.
    bool TapCheapestUpgrade();
    void TapNextLevel();
    // An ad on screen: waits, or taps a rewarded ad's quick-watch button. False when there is none.
    bool HandleAdOnScreen();
    void Steer(RunnerController& runner);
    void LiftFinger();
    // Where a finger rests on the steering surface: mid-screen, below the level label.
    static engine::Vector2 RestPoint();

    LanePlanner planner_;
    engine::Ref<RunnerController> runner_;
    TrackPieces pieces_;
    bool piecesCollected_ = false;  // for the level loaded last
    int framesOnScreen_ = 0;  // frames the open screen has been open
    const void* screen_ = nullptr;
    int cooldown_ = 0;       // frames until a tap may be repeated
    bool finished_ = false;  // the runner has crossed the finish line
    int startTaps_ = 0;
    int nextLevelTaps_ = 0;
    int upgradeTaps_ = 0;
    int purchasesOnScreen_ = 0;
    int adFrames_ = 0;
    int adFramesOnScreen_ = 0;  // of the ad on screen now
    // The ad screens of the operations layer, when the game has them.
    engine::Ref<engine::Component> interstitialScreen_;
    engine::Ref<engine::Component> rewardedScreen_;
    int framesSinceAdLookup_ = kCollectFramesForAds;

    // The steering finger.
    bool fingerDown_ = false;
    bool dragging_ = false;  // moved past the drag threshold since it went down
    engine::Vector2 pressedAt_;
    float fingerX_ = 0;
    float pivotX_ = 0;  // the runner's local x when the finger went down
    float steeringX_ = 0;
    int offTargetFrames_ = 0;
};

}  // namespace tools::autoplay
