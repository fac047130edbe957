/*
 * Converts colours to and from text. Hex parsing and formatting both go through Color32, so values
 * outside 0..1 are clamped and the rest rounded to 8 bits, while the stream output prints the raw
 * floats.
 */
#include "platform/math/color.h"

#include <cstdio>
#include <optional>
#include <ostream>

namespace engine {
namespace {

std::optional<int> HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return std::nullopt;
}

}  // namespace

bool Approximately(const Color& a, const Color& b, float tolerance) {
    return Mathf::Approximately(a.r, b.r, tolerance) && Mathf::Approximately(a.g, b.g, tolerance) &&
           Mathf::Approximately(a.b, b.b, tolerance) && Mathf::Approximately(a.a, b.a, tolerance);
}

bool ParseHtmlColor(std::string_view text, Color& out) {
    if (text.empty() || text.front() != '#') return false;
    const std::string_view digits = text.substr(1);
    const size_t length = digits.size();
    if (length != 3 && length != 4 && length != 6 && length != 8) return false;

    // Short forms repeat each digit: #F80 is #FF8800.
    const bool shortForm = length <= 4;
    const size_t channels = shortForm ? length : length / 2;
    // Alpha starts at 255, so forms with three channels come out opaque.
    uint8_t bytes[4] = {0, 0, 0, 255};
    for (size_t i = 0; i < channels; ++i) {
        // A short form reads the same digit as high and low: '8' gives 8 * 16 + 8 = 136.
        const auto high = HexDigit(digits[shortForm ? i : i * 2]);
        const auto low = HexDigit(digits[shortForm ? i : i * 2 + 1]);
        if (!high || !low) return false;
        bytes[i] = static_cast<uint8_t>(*high * 16 + *low);
    }
    // Written only once every digit has parsed, so a failure halfway leaves the caller's colour
    // alone.
    out = Color32(bytes[0], bytes[1], bytes[2], bytes[3]);
    return true;
}

std::string ToHtmlRGB(const Color& color) {
    // A channel of 0.5 becomes 128 here and prints as 80.
    const Color32 c(color);
    // Exactly '#', six digits and the terminator; the RGBA form needs two more.
    char text[8];
    std::snprintf(text, sizeof text, "#%02X%02X%02X", c.r, c.g, c.b);
    return text;
}

std::string ToHtmlRGBA(const Color& color) {
    const Color32 c(color);
    char text[10];
    std::snprintf(text, sizeof text, "#%02X%02X%02X%02X", c.r, c.g, c.b, c.a);
    return text;
}

std::ostream& operator<<(std::ostream& out, const Color& c) {
    char text[96];
    std::snprintf(text, sizeof text, "RGBA(%.3f, %.3f, %.3f, %.3f)", c.r, c.g, c.b, c.a);
    return out << text;
}

}  // namespace engine
