#pragma once
// Counts a label's number up from 0 each time it appears ("+120" rolls 0, 7, 15 ... 120), ticking a
// coin sound as it goes. Whoever owns the label keeps writing the real value: the count takes the
// first number in the label's text as its goal and keeps the text around it (rich-text tags, a
// sign), and follows a new value written while it counts. Put it on the label or on a parent of it.
#include <string>

#include "platform/audio/audio_clip.h"
#include "platform/scene/behaviour.h"
#include "platform/ui/text.h"

namespace Tovrin::Game {

class UiCountUp : public engine::Behaviour {
    CLOCKRUN_OBJECT(UiCountUp, engine::Behaviour)
public:
    float delay = 0.3f;     // seconds before counting starts (the card lands first)
    float duration = 1.0f;  // seconds from 0 to the value
    engine::Ref<engine::AudioClip> tick;
    float tickInterval = 0.07f;  // seconds between ticks at most

    // The number shown now, and the one it counts to.
    int shown() const { return shown_; }
    int goal() const { return goal_; }

    static void Reflect(engine::TypeBuilder<UiCountUp>& t);

protected:
    void OnEnable() override;
    void Update() override;

private:
    engine::Text* Label() const;
    // Reads the goal and the text around it from the label; false when it shows no number.
    bool ReadGoal(const std::string& text);
    void Show(engine::Text& label, int value);

    std::string before_, after_, written_;
    int goal_ = 0, shown_ = 0;
    double startedAt_ = 0, lastTick_ = -1;
    bool counting_ = false;
};

}  // namespace Tovrin::Game
