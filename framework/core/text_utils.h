#pragma once
// Number and text formatting for game texts: abbreviated counts (1.5K, 1aa), values snapped to an
// integer when close to one, timers (01:15), signed numbers, colours as hex and level names.
#include <string>

#include "platform/math/color.h"

namespace Tovrin::Karrow::Common {

namespace Utils {
// Below 1 "0"; otherwise the value in its power of 1000 ("", K, M, B, T, then aa, ab, ...) with at
// most one decimal: 1500 gives 1.5K, 999999 gives 1000K, 10^15 gives 1aa.
std::string FormatNumber(double value);
// The nearest integer (halves to even) when value lies within minDistance of it, otherwise the
// value with two decimals and group separators: (2.04, 0.05) gives 2, (2.04, 0.01) gives 2.04.
std::string FormatClampIntegerIfTooClose(float value, float minDistance);
// The red, green and blue bytes as lower-case hex: (255, 128, 0) gives ff8000; alpha is ignored.
std::string ColorToHex(const engine::Color32& color);
std::string ColorToHex(const engine::Color& color);
// "Level_3".
std::string GetLevelName(int levelIndex);

template <typename T>
T Identity(T x) {
    return x;
}
}  // namespace Utils

namespace Extensions {
// "mm:ss" with at least two digits each; negative values count as 0: 75.5 gives 01:15.
std::string FormatTimer(float seconds);
// "+3" for positive values, otherwise the plain text: 0, -2.
std::string ToNumberWithSign(int value);
std::string ToNumberWithSign(float value);
std::string ToNumberWithSign(double value);
}  // namespace Extensions

}  // namespace Tovrin::Karrow::Common
