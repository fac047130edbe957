/*
 * Moves UI elements as a function of the time since they were enabled, not by adding a step each
 * frame, so the motion does not drift with the frame rate. Each component stamps its start in
 * OnEnable, sets the pose in Update and puts the element back at rest in OnDisable.
 */
#include "game/feel/ui_motion.h"

#include <cmath>
#include <numbers>

#include "platform/reflect/reflect.h"
#include "platform/runtime/time.h"
#include "platform/scene/game_object.h"
#include "platform/ui/rect_transform.h"

namespace Tovrin::Game {
namespace {

double Now() {
    return engine::Time::State().unscaledTime;
}

// 0 at the start of a cycle, 1 half way, smooth at both ends.
float Wave(double elapsed, float period) {
    // A period of zero or less holds the rest value and avoids the division.
    if (period <= 0) return 0;
    return 0.5f - 0.5f * std::cos(static_cast<float>(elapsed / period) * 2.0f * std::numbers::pi_v<float>);
}

}  // namespace

CLOCKRUN_DEFINE_OBJECT(UiPulse)
CLOCKRUN_DEFINE_OBJECT(UiSway)

void UiPulse::Reflect(engine::TypeBuilder<UiPulse>& t) {
    t.Field("scale", &UiPulse::scale).Field("period", &UiPulse::period);
}

void UiPulse::OnEnable() {
    startedAt_ = Now();
}

void UiPulse::OnDisable() {
    transform().SetLocalScale({1, 1, 1});
}

void UiPulse::Update() {
    // With scale 1.08 and period 0.9, the factor is 1.04 at 0.225 seconds, 1.08 at 0.45 and 1
    // again at 0.9.
    const float s = 1.0f + (scale - 1.0f) * Wave(Now() - startedAt_, period);
    transform().SetLocalScale({s, s, 1});
}

void UiSway::Reflect(engine::TypeBuilder<UiSway>& t) {
    t.Field("distance", &UiSway::distance).Field("period", &UiSway::period);
}

void UiSway::OnEnable() {
    startedAt_ = Now();
    // The rest position is read only once; later enables sway around that same point, even if the
    // element was moved in between.
    if (auto* rect = GetComponent<engine::RectTransform>(); rect && !hasRest_) {
        rest_ = rect->anchoredPosition();
        hasRest_ = true;
    }
}

void UiSway::OnDisable() {
    if (auto* rect = GetComponent<engine::RectTransform>(); rect && hasRest_)
        rect->SetAnchoredPosition(rest_);
}

void UiSway::Update() {
    auto* rect = GetComponent<engine::RectTransform>();
    if (!rect || !hasRest_) return;
    // A sine from the rest position: right, back, left, back.
    const float phase = static_cast<float>((Now() - startedAt_) / period) * 2.0f * std::numbers::pi_v<float>;
    rect->SetAnchoredPosition({rest_.x + distance * std::sin(phase), rest_.y});
}

}  // namespace Tovrin::Game
