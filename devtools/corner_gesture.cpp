/*
 * Collects the times of presses near a screen corner and reports when enough are held. The caller
 * polls and expires once a frame, and clears the taps itself after a success.
 */
#include "devtools/corner_gesture.h"

#include "platform/core/time.h"
#include "platform/input/input.h"
#include "platform/input/screen.h"

namespace Tovrin::Common::Cheat {

engine::Vector2 PivotPosition(Pivot pivot) {
    const auto width = static_cast<float>(engine::Screen::width());
    const auto height = static_cast<float>(engine::Screen::height());
    switch (pivot) {
        case Pivot::TopLeft:
            return {0, height};
        case Pivot::TopRight:
            return {width, height};
        case Pivot::BottomLeft:
            return {0, 0};
        case Pivot::BottomRight:
            return {width, 0};
    }
    return {0, 0};
}

bool CornerTaps::PollPress(Pivot pivot, float radius, int clickCount) {
    if (!engine::Input::GetMouseButtonDown(0)) return false;
    if (engine::Vector2::Distance(engine::Input::mousePosition(), PivotPosition(pivot)) >= radius)
        return false;
    times_.push_back(engine::Time::unscaledTime());
    // Equality makes this true only on the press that reaches the number: with clickCount 3, a
    // fourth uncleared tap returns false.
    return count() == clickCount;
}

void CornerTaps::Expire(float duration) {
    // Taps are appended in time order, so the loop can stop at the first young one. At now 10 and
    // duration 2, a tap at 8 goes and one at 8.5 stays.
    const float now = engine::Time::unscaledTime();
    while (!times_.empty() && now - times_.front() >= duration) times_.pop_front();
}

}  // namespace Tovrin::Common::Cheat
