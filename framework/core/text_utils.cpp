/*
 * Turns numbers, colours and durations into short display strings, with no state kept between
 * calls. The abbreviating, snapping and timer functions prepare the value first and leave the
 * digits to the engine's formatter, while ColorToHex builds its digits by hand.
 */
#include "framework/core/text_utils.h"

#include <cmath>

#include "platform/text/format.h"

namespace Tovrin::Karrow::Common {

namespace Utils {

std::string FormatNumber(double value) {
    if (value < 1) return "0";
    // The whole part of the base-1000 logarithm: 1500 gives about 1.06, so key is 1 and power is
    // 1000.
    const int key = static_cast<int>(std::log(value) / std::log(1000.0));
    const double power = std::pow(1000.0, key);
    static const char* const named[] = {"", "K", "M", "B", "T"};
    std::string suffix;
    if (key < 5) {
        suffix = named[key];
    } else {
        // Two letters count in base 26 from key 5: key 6 gives ab and key 31 gives ba.
        suffix += static_cast<char>('a' + (key - 5) / 26);
        suffix += static_cast<char>('a' + (key - 5) % 26);
    }
    // Cuts to two decimals before the formatter rounds to one: 999999 becomes 999.999, then
    // 999.99, which prints as 1000 while the suffix stays K because key is already fixed.
    const double number = std::floor(value / power * 100) / 100;
    return engine::FormatNumber(number, "0.#") + suffix;
}

std::string FormatClampIntegerIfTooClose(float value, float minDistance) {
    const float nearest = std::nearbyint(value);  // the default rounding mode sends halves to even
    // A distance equal to minDistance still snaps: (2.5, 0.5) gives 2.
    if (std::fabs(value - nearest) > minDistance) return engine::FormatNumber(value, "n2");
    return engine::ToString(static_cast<long long>(nearest));
}

std::string ColorToHex(const engine::Color32& color) {
    static const char digits[] = "0123456789abcdef";
    std::string hex;
    for (uint8_t channel : {color.r, color.g, color.b}) {
        hex += digits[channel >> 4];
        hex += digits[channel & 15];
    }
    return hex;
}

std::string ColorToHex(const engine::Color& color) {
    return ColorToHex(engine::Color32(color));
}

std::string GetLevelName(int levelIndex) {
    return engine::Format("Level_{0}", levelIndex);
}

}  // namespace Utils

namespace Extensions {

std::string FormatTimer(float seconds) {
    if (seconds < 0) seconds = 0;
    // Minutes do not roll over into hours: 3725 seconds gives 62:05.
    const int minutes = static_cast<int>(std::floor(seconds / 60));
    const int rest = static_cast<int>(std::floor(std::fmod(seconds, 60.0f)));
    return engine::Format("{0:00}:{1:00}", minutes, rest);
}

std::string ToNumberWithSign(int value) {
    return (value > 0 ? "+" : "") + engine::ToString(value);
}
std::string ToNumberWithSign(float value) {
    return (value > 0 ? "+" : "") + engine::ToString(value);
}
std::string ToNumberWithSign(double value) {
    return (value > 0 ? "+" : "") + engine::ToString(value);
}

}  // namespace Extensions

}  // namespace Tovrin::Karrow::Common
