#pragma once
// The bridge between the level cycle and the publisher's SDK: it reports level starts and
// completions to the publisher's analytics, and loads the next level when the interstitial pacing
// answers a completion, either by displaying an interstitial or by emitting InterWillNotShowEvent.
// It is the only part of the game flow that loads the next level after the ending screen, and every
// completion leads to exactly one load: when the pacing will not answer (switched off remotely,
// never started because the mediation never initialised, incremental or unknown display logic) the
// bridge loads at once, and an answer that comes with no completion waiting loads nothing. One
// completion is reported per level started, so a double tap on the next-level button sends one.
#include "framework/core/ad_events.h"
#include "framework/core/common_events.h"
#include "framework/core/game_events.h"
#include "platform/singleton/global_singleton.h"

namespace Tovrin::Ops {

class BrennickSDK : public engine::GlobalSingleton<BrennickSDK> {
    CLOCKRUN_OBJECT(BrennickSDK, engine::GlobalSingleton<BrennickSDK>)
public:
    void OnLevelStarted(engine::Object* sender, const Karrow::Common::LevelStartEvent& e);
    void OnNextLevelRequested(engine::Object* sender, const Game::Events::NextLevelButtonClickedEvent& e);
    // The active level loader's LoadNextLevel.
    void LoadNextLevel();
    // The pacing's answer: loads the next level if a completion waits for one.
    void LoadNextLevel(engine::Object* sender, const InterWillNotShowEvent& e);
    void OnInterstitialShown();

    bool IsAwaitingAnswer() const { return awaitingAnswer_; }

    static void Reflect(engine::TypeBuilder<BrennickSDK>& t);

protected:
    void OnInstanceAwake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    // Every completion reported to the SDK, by this bridge or anyone else.
    void OnCompletionReported();
    void AnswerCompletion(const char* answer);

    bool awaitingAnswer_ = false;
    bool completionSent_ = false;  // for the level last started
};

}  // namespace Tovrin::Ops
