/*
 * Turns the runner's hit count into stars and reveals them over unscaled time. OnEnable fixes the
 * earned number and the start time, so hits taken later do not change a card already showing.
 * Update then works out from the clock how many should be lit and redraws through Show only when
 * that number changes.
 */
#include "game/feel/run_stars.h"

#include <algorithm>

#include "game/feel/runner_feel.h"
#include "platform/core/time.h"
#include "platform/reflect/reflect.h"
#include "platform/runtime/engine.h"
#include "platform/scene/game_object.h"
#include "platform/tween/tweens.h"

namespace Tovrin::Game {

CLOCKRUN_DEFINE_OBJECT(RunStars)

void RunStars::Reflect(engine::TypeBuilder<RunStars>& t) {
    t.Field("firstDelay", &RunStars::firstDelay).Field("starInterval", &RunStars::starInterval);
}

int RunStars::StarsFor(int hits) {
    return std::clamp(kMaxStars - hits, 1, kMaxStars);
}

void RunStars::OnEnable() {
    // The runner of the level being played; an old level lingering for a frame has none enabled.
    const RunnerFeel* runner = engine::FindObjectOfType<RunnerFeel>();
    // Without a runner the card counts zero hits and awards all the stars.
    stars_ = StarsFor(runner ? runner->hitsTaken() : 0);
    startedAt_ = engine::Time::State().unscaledTime;
    shownLit_ = -1;
    Show(0);
}

void RunStars::Update() {
    const double elapsed = engine::Time::State().unscaledTime - startedAt_ - firstDelay;
    // With an interval of 0.22, 0.3 seconds past the first delay gives 1 + 1 = 2 lit stars, capped
    // at those earned.
    const int lit = elapsed < 0 ? 0 : std::min(stars_, 1 + static_cast<int>(elapsed / starInterval));
    // Keeps the punch to one per change; without it the tween would restart every frame.
    if (lit == shownLit_) return;
    Show(lit);
    engine::Tweens::PunchScale(transform(), {0.18f, 0.18f, 0}, 0.25f, 6).SetUpdate(true);
}

void RunStars::Show(int lit) {
    shownLit_ = lit;
    auto* label = GetComponent<engine::Text>();
    if (!label) return;
    std::string text;
    for (int i = 0; i < kMaxStars; ++i) {
        if (i) text += ' ';
        text += i < lit ? "<color=#FFD21F>\u2605</color>" : "<color=#FFFFFF40>\u2605</color>";
    }
    label->SetText(text);
}

}  // namespace Tovrin::Game
