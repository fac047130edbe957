/*
 * Rolls a label's number from 0 to the value found in its own text. OnEnable splits the text into
 * prefix, goal and suffix, and Update eases the number towards the goal, writing through Show.
 * Show remembers the exact string it wrote, which is how Update tells its own text from a value
 * written by other code. Once the goal is reached, Update leaves the label alone until the next
 * enable.
 */
#include "game/feel/ui_count_up.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "platform/audio/audio_source.h"
#include "platform/core/time.h"
#include "platform/reflect/reflect.h"
#include "platform/scene/game_object.h"

namespace Tovrin::Game {
namespace {

double Now() {
    return engine::Time::State().unscaledTime;
}

}  // namespace

CLOCKRUN_DEFINE_OBJECT(UiCountUp)

void UiCountUp::Reflect(engine::TypeBuilder<UiCountUp>& t) {
    t.Field("delay", &UiCountUp::delay)
        .Field("duration", &UiCountUp::duration)
        .Field("tick", &UiCountUp::tick)
        .Field("tickInterval", &UiCountUp::tickInterval);
}

engine::Text* UiCountUp::Label() const {
    if (auto* own = GetComponent<engine::Text>()) return own;
    return GetComponentInChildren<engine::Text>(true);
}

// Takes the first run of digits outside tags: "<size=90>+120</size>" gives the prefix
// "<size=90>+", the goal 120 and the suffix "</size>". With no such digits it returns false and
// leaves the earlier goal and text as they were.
bool UiCountUp::ReadGoal(const std::string& text) {
    // Digits inside a tag ("<size=90>") are not the number: skip tags.
    bool inTag = false;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '<') inTag = true;
        if (c == '>') inTag = false;
        if (inTag || !std::isdigit(static_cast<unsigned char>(c))) continue;
        size_t end = i;
        while (end < text.size() && std::isdigit(static_cast<unsigned char>(text[end]))) ++end;
        before_ = text.substr(0, i);
        after_ = text.substr(end);
        // Twelve digits always fit a long long, so stoll cannot go out of range, and the cap of
        // 1000000000 then fits an int.
        goal_ = static_cast<int>(
            std::min<long long>(std::stoll(text.substr(i, std::min<size_t>(end - i, 12))), 1000000000));
        return true;
    }
    return false;
}

void UiCountUp::Show(engine::Text& label, int value) {
    shown_ = value;
    written_ = before_ + std::to_string(value) + after_;
    label.SetText(written_);
}

void UiCountUp::OnEnable() {
    counting_ = false;
    engine::Text* label = Label();
    if (!label || !ReadGoal(label->text())) return;
    counting_ = true;
    startedAt_ = Now();
    lastTick_ = -1;
    Show(*label, 0);
}

void UiCountUp::Update() {
    if (!counting_) return;
    engine::Text* label = Label();
    if (!label) return;
    // Someone wrote a new value: count on towards it.
    if (label->text() != written_ && !ReadGoal(label->text())) return;
    const double elapsed = Now() - startedAt_ - delay;
    if (elapsed < 0) return;
    // A duration of zero or less jumps straight to the goal once the delay is over.
    const float t = duration > 0 ? static_cast<float>(std::min(1.0, elapsed / duration)) : 1.0f;
    // Ease-out: fast at first, slow near the goal. Half way through, eased is 0.75, so a goal of
    // 120 shows 90.
    const float eased = 1.0f - (1.0f - t) * (1.0f - t);
    const int value = static_cast<int>(std::lround(static_cast<float>(goal_) * eased));
    // The text check also rewrites the label when other code has replaced the text but the number
    // due is unchanged; that case makes no tick.
    if (value != shown_ || label->text() != written_) {
        if (value != shown_ && tick && Now() - lastTick_ >= tickInterval) {
            lastTick_ = Now();
            auto* source = GetComponent<engine::AudioSource>();
            if (!source) {
                source = &gameObject().AddComponent<engine::AudioSource>();
                source->playOnAwake = false;
            }
            source->PlayOneShot(tick.Get(), 0.7f);
        }
        Show(*label, value);
    }
    // Cleared only after the last Show, so the final value is written before counting stops.
    counting_ = t < 1.0f;
}

}  // namespace Tovrin::Game
