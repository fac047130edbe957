#pragma once
// The hidden gesture that opens a developer menu: a number of taps close to one screen corner within
// a few seconds, timed on unscaled time so it works while the game is paused.
#include <deque>

#include "platform/core/enum_names.h"
#include "platform/math/vector2.h"

namespace Tovrin::Common::Cheat {

enum class Pivot : int { TopLeft = 0, TopRight = 1, BottomLeft = 2, BottomRight = 3 };

// The corner in screen pixels, origin at the bottom left.
engine::Vector2 PivotPosition(Pivot pivot);

// The times of the taps that still count, oldest first.
class CornerTaps {
public:
    // Polls this frame's press: a press strictly closer than `radius` to the corner is recorded.
    // True when that makes exactly `clickCount` recorded taps.
    bool PollPress(Pivot pivot, float radius, int clickCount);
    // Forgets the taps that are `duration` seconds old or older.
    void Expire(float duration);
    void Clear() { times_.clear(); }
    int count() const { return static_cast<int>(times_.size()); }

private:
    std::deque<float> times_;
};

}  // namespace Tovrin::Common::Cheat

CLOCKRUN_ENUM_NAMES(Tovrin::Common::Cheat::Pivot, {0, "TopLeft"}, {1, "TopRight"}, {2, "BottomLeft"},
                    {3, "BottomRight"})
