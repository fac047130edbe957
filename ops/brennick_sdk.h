#pragma once
// The bridge between the level cycle and the publisher's SDK: it reports level starts and
// completions to the publisher's analytics, and loads the next level when the interstitial pacing
// answers a completion, either by displaying an interstitial or by emitting InterWillNotShowEvent.
// It is the only part of the game flow that loads the next level after the ending screen.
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
    void LoadNextLevel(engine::Object* sender, const InterWillNotShowEvent& e);

    static void Reflect(engine::TypeBuilder<BrennickSDK>& t);

protected:
    void OnInstanceAwake() override;
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Tovrin::Ops
