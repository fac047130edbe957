/*
 * Drives small looping or one-shot UI animations from the unscaled clock. Each behaviour notes the
 * time in OnEnable, and its Update works the pose out afresh from the time elapsed instead of
 * adding to the last one, so uneven frames leave no drift. UiPulse, UiSway and UiPopIn put the
 * element back on disable, while UiTick and UiFadeOut leave it as it stands.
 */
#include "platform/ui/ui_motion.h"

#include <cmath>
#include <numbers>

#include "platform/core/time.h"
#include "platform/reflect/reflect.h"
#include "platform/scene/game_object.h"
#include "platform/tween/ease.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/rect_transform.h"

namespace engine {
namespace {

double Now() {
    return Time::State().unscaledTime;
}

// 0 at the start of a cycle, 1 half way, smooth at both ends.
float Wave(double elapsed, float period) {
    // A period of zero or less holds the wave at 0, which keeps the pulse at scale 1 and avoids a
    // division by zero.
    if (period <= 0) return 0;
    return 0.5f - 0.5f * std::cos(static_cast<float>(elapsed / period) * 2.0f * std::numbers::pi_v<float>);
}

}  // namespace

CLOCKRUN_DEFINE_OBJECT(UiPulse)
CLOCKRUN_DEFINE_OBJECT(UiSway)
CLOCKRUN_DEFINE_OBJECT(UiPopIn)
CLOCKRUN_DEFINE_OBJECT(UiTick)
CLOCKRUN_DEFINE_OBJECT(UiFadeOut)

void UiPulse::Reflect(TypeBuilder<UiPulse>& t) {
    t.Field("scale", &UiPulse::scale).Field("period", &UiPulse::period);
}

void UiPulse::OnEnable() {
    startedAt_ = Now();
}

// Writes scale 1 whatever the element had before, so the pulse suits elements whose rest scale is
// 1.
void UiPulse::OnDisable() {
    transform().SetLocalScale({1, 1, 1});
}

void UiPulse::Update() {
    // With scale 1.08 and period 0.9, 0.225 s in the wave is 0.5 and s is 1.04; at 0.45 s it peaks
    // at 1.08.
    const float s = 1.0f + (scale - 1.0f) * Wave(Now() - startedAt_, period);
    transform().SetLocalScale({s, s, 1});
}

void UiSway::Reflect(TypeBuilder<UiSway>& t) {
    t.Field("distance", &UiSway::distance).Field("period", &UiSway::period);
}

void UiSway::OnEnable() {
    startedAt_ = Now();
    // The rest position is taken once, on the first enable with a RectTransform; later enables
    // sway about that same point.
    if (auto* rect = GetComponent<RectTransform>(); rect && !hasRest_) {
        rest_ = rect->anchoredPosition();
        hasRest_ = true;
    }
}

void UiSway::OnDisable() {
    if (auto* rect = GetComponent<RectTransform>(); rect && hasRest_) rect->SetAnchoredPosition(rest_);
}

void UiSway::Update() {
    auto* rect = GetComponent<RectTransform>();
    if (!rect || !hasRest_) return;
    // A sine from the rest position: right, back, left, back.
    const float phase = static_cast<float>((Now() - startedAt_) / period) * 2.0f * std::numbers::pi_v<float>;
    // With distance 220 and period 1.8, x is 220 right of rest at 0.45 s and 220 left at 1.35 s.
    // Both coordinates are written, so other changes to the position are overwritten.
    rect->SetAnchoredPosition({rest_.x + distance * std::sin(phase), rest_.y});
}

void UiPopIn::Reflect(TypeBuilder<UiPopIn>& t) {
    t.Field("delay", &UiPopIn::delay).Field("duration", &UiPopIn::duration).Field("from", &UiPopIn::from);
}

void UiPopIn::OnEnable() {
    startedAt_ = Now();
    done_ = false;
    // Applied at once, so the element doesn't wait for its next Update at full size.
    Update();
}

void UiPopIn::OnDisable() {
    transform().SetLocalScale({1, 1, 1});
}

void UiPopIn::Update() {
    if (done_) return;
    const double elapsed = Now() - startedAt_ - delay;
    if (elapsed < 0) {
        transform().SetLocalScale({0, 0, 1});
        return;
    }
    const float t = duration > 0 ? static_cast<float>(std::min(1.0, elapsed / duration)) : 1.0f;
    // OutBack passes 1 before settling: an eased value of 1.1 with from 0.4 gives 0.4 + 0.6 * 1.1
    // = 1.06.
    const float s = from + (1.0f - from) * Eases::Evaluate(Ease::OutBack, t);
    transform().SetLocalScale({s, s, 1});
    // Set after the final scale is written; from then on the scale is left alone until the next
    // enable.
    done_ = t >= 1.0f;
}

void UiTick::Reflect(TypeBuilder<UiTick>& t) {
    t.Field("step", &UiTick::step).Field("interval", &UiTick::interval).Field("snap", &UiTick::snap);
}

void UiTick::OnEnable() {
    startedAt_ = Now();
    rest_ = transform().localEulerAngles().z;
}

void UiTick::Update() {
    if (interval <= 0) return;
    const double elapsed = Now() - startedAt_;
    const double ticks = std::floor(elapsed / interval);
    const float into = static_cast<float>(elapsed - ticks * interval);
    if (ticks < 1) return;
    // With interval 1 and snap 0.08, 2.04 s gives ticks 2 and into 0.04, so the ease is read at
    // 0.5. Once jump is 1, a step of -6 stands at rest_ - 12. A snap of 0 jumps at once.
    const float jump = snap > 0 ? Eases::Evaluate(Ease::OutBack, std::min(1.0f, into / snap)) : 1.0f;
    // Tick k turns the hand from k - 1 steps to k steps; before the first it rests.
    const float angle = rest_ + step * (static_cast<float>(ticks) - 1.0f + jump);
    transform().SetLocalRotation(Quaternion::Euler(0, 0, angle));
}

void UiFadeOut::Reflect(TypeBuilder<UiFadeOut>& t) {
    t.Field("after", &UiFadeOut::after).Field("duration", &UiFadeOut::duration);
}

void UiFadeOut::OnEnable() {
    startedAt_ = Now();
    // Brings a group faded out earlier back to full alpha at once, given a positive `after`.
    Update();
}

void UiFadeOut::Update() {
    auto* group = GetComponent<CanvasGroup>();
    if (!group) return;
    const double gone = Now() - startedAt_ - after;
    // With after 3 and duration 0.6, 3.3 s gives gone 0.3 and alpha 0.5. A duration of 0 cuts
    // straight to 0.
    group->SetAlpha(gone <= 0 ? 1.0f : duration > 0 ? 1.0f - static_cast<float>(gone / duration) : 0.0f);
}

}  // namespace engine
