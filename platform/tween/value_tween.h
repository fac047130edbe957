#pragma once
// A tween of one value read through a getter and written through a setter: floats, ints,
// vectors and colours. The start is read when the tween starts, so a tween created now moves
// from wherever the value stands when its delay (or its place in a sequence) is over.
#include <cmath>
#include <concepts>
#include <functional>

#include "platform/math/math.h"
#include "platform/tween/tween.h"

namespace engine {

template <typename T>
concept TweenableValue = std::same_as<T, float> || std::same_as<T, int> || std::same_as<T, Vector2> ||
    std::same_as<T, Vector3> || std::same_as<T, Vector4> || std::same_as<T, Color>;

namespace detail {
inline float Distance(float change) {
    return std::abs(change);
}
inline float Distance(const Vector2& change) {
    return change.Magnitude();
}
inline float Distance(const Vector3& change) {
    return change.Magnitude();
}
inline float Distance(const Vector4& change) {
    return change.Magnitude();
}
inline float Distance(const Color& c) {
    return std::sqrt(c.r * c.r + c.g * c.g + c.b * c.b + c.a * c.a);
}

inline float Snap(float v) {
    return std::round(v);
}
inline Vector2 Snap(const Vector2& v) {
    return {std::round(v.x), std::round(v.y)};
}
inline Vector3 Snap(const Vector3& v) {
    return {std::round(v.x), std::round(v.y), std::round(v.z)};
}
inline Vector4 Snap(const Vector4& v) {
    return {std::round(v.x), std::round(v.y), std::round(v.z), std::round(v.w)};
}
inline Color Snap(const Color& c) {
    return {std::round(c.r), std::round(c.g), std::round(c.b), std::round(c.a)};
}
}  // namespace detail

template <TweenableValue T>
class ValueTween final : public Tween {
public:
    // Ints are tweened as floats and rounded to the nearest whole number when written.
    using Stored = std::conditional_t<std::same_as<T, int>, float, T>;

    ValueTween(std::function<T()> getter, std::function<void(T)> setter, T end, float duration)
        : Tween(duration), getter_(std::move(getter)), setter_(std::move(setter)), end_(Stored(end)) {}

private:
    bool Startup() override {
        if (!getter_ || !setter_) return false;
        start_ = Stored(getter_());
        if (relative()) end_ = start_ + end_;
        change_ = end_ - start_;
        return true;
    }

    void Render(int loop, float eased) override {
        const int increment = Increment(loop);
        // Lands exactly on the end value rather than within a rounding error of it.
        Stored v = eased == 1.0f && increment == 0
                       ? end_
                       : start_ + change_ * (eased + static_cast<float>(increment));
        if constexpr (std::same_as<T, int>) {
            setter_(static_cast<int>(std::lround(v)));
        } else {
            setter_(snapping() ? detail::Snap(v) : v);
        }
    }

    float SpeedDistance() const override { return detail::Distance(change_); }

    std::function<T()> getter_;
    std::function<void(T)> setter_;
    Stored start_{}, end_{}, change_{};
};

}  // namespace engine
