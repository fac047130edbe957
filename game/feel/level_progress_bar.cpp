/*
 * Measures the run along world z and shows it as a fill amount. Start looks up the runner and the
 * finish line once and keeps the runner and both z values; progress() and distanceToFinish() work
 * from those, and Update feeds progress() to the image. The level start event fades the group in,
 * and the finish event latches finished_, which from then on overrides the measured position.
 */
#include "game/feel/level_progress_bar.h"

#include "framework/core/event_bus.h"
#include "game/finish_line.h"
#include "game/player.h"
#include "platform/math/mathf.h"
#include "platform/reflect/reflect.h"
#include "platform/scene/game_object.h"
#include "platform/tween/tweens.h"

namespace Tovrin::Game {

CLOCKRUN_DEFINE_OBJECT(LevelProgressBar)

void LevelProgressBar::Reflect(engine::TypeBuilder<LevelProgressBar>& t) {
    t.Field("fill", &LevelProgressBar::fill).Field("group", &LevelProgressBar::group);
}

void LevelProgressBar::OnEnable() {
    Karrow::Common::EventBus<Karrow::Common::LevelStartEvent>::AddListener(
        {this, &LevelProgressBar::OnLevelStart});
    Karrow::Common::EventBus<FinishLineCrossedEvent>::AddListener(
        {this, &LevelProgressBar::OnFinishLineCrossed});
}

void LevelProgressBar::OnDisable() {
    Karrow::Common::EventBus<Karrow::Common::LevelStartEvent>::RemoveListener(
        {this, &LevelProgressBar::OnLevelStart});
    Karrow::Common::EventBus<FinishLineCrossedEvent>::RemoveListener(
        {this, &LevelProgressBar::OnFinishLineCrossed});
}

void LevelProgressBar::OnFinishLineCrossed(engine::Object*, const FinishLineCrossedEvent&) {
    finished_ = true;
}

void LevelProgressBar::OnLevelStart(engine::Object*, const Karrow::Common::LevelStartEvent&) {
    if (group) engine::Tweens::Fade(*group, 1, 0.3f);
}

void LevelProgressBar::Start() {
    if (group) group->SetAlpha(0);
    // Climbs to the topmost ancestor so that both searches stay within this bar's own hierarchy.
    engine::Transform* level = &transform();
    while (level->parent()) level = level->parent();
    auto* player = level->gameObject().GetComponentInChildren<Player>();
    auto* finish = level->gameObject().GetComponentInChildren<FinishLine>();
    // Leaves runner_ unset, which progress() and distanceToFinish() take as nothing to measure.
    if (!player || !finish) return;
    runner_ = &player->transform();
    startZ_ = runner_->position().z;
    finishZ_ = finish->transform().position().z;
    // Update only ever raises the fill, so an amount already on the image would otherwise act as a
    // floor.
    if (fill) fill->SetFillAmount(0);
}

float LevelProgressBar::progress() const {
    if (finished_) return 1;
    if (!runner_ || finishZ_ <= startZ_) return 0;
    // From a start at z 10 to a finish at z 110, a runner at z 35 gives 25 / 100 = 0.25; the check
    // above keeps the divisor positive.
    return engine::Mathf::Clamp01((runner_->position().z - startZ_) / (finishZ_ - startZ_));
}

float LevelProgressBar::distanceToFinish() const {
    if (finished_) return 0;
    if (!runner_ || finishZ_ <= startZ_) return engine::Mathf::Infinity;
    return std::max(0.0f, finishZ_ - runner_->position().z);
}

void LevelProgressBar::Update() {
    // Never backwards: a knock-back should not read as lost progress.
    if (fill) fill->SetFillAmount(std::max(fill->fillAmount(), progress()));
}

}  // namespace Tovrin::Game
