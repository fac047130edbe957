#pragma once
// Rich-text labels: splits text with <b>, <i>, <color=...>, <#RRGGBB>, <size=...>, <lowercase> and
// <uppercase> tags into runs of one style each, for the text renderer to draw. Tags nest; anything
// that is not a well-formed, known tag (or closes nothing) shows as the literal text it is.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/math/color.h"

namespace engine {

struct TextStyle {
    enum class Case { None, Lower, Upper };

    bool bold = false;
    bool italic = false;
    std::optional<Color> color;  // empty: the label's own colour
    // <size=N> (or Npx) sets pixels; <size=N%> and <size=Nem> scale the label's own size instead.
    std::optional<float> sizePixels;
    float sizeScale = 1.0f;
    Case textCase = Case::None;

    float FontSize(float labelSize) const { return sizePixels ? *sizePixels : labelSize * sizeScale; }
    bool operator==(const TextStyle&) const = default;
};

struct TextRun {
    std::string text;  // case tags already applied
    TextStyle style;

    bool operator==(const TextRun&) const = default;
};

// Consecutive text of the same style forms one run; no run is empty.
std::vector<TextRun> ParseRichText(std::string_view text);
// The text as shown, without its tags (case tags applied).
std::string StripRichText(std::string_view text);

// The colour names <color=...> knows besides "#RRGGBB[AA]": black, blue, green, orange, purple, red,
// white, yellow (any case).
bool ParseNamedColor(std::string_view name, Color& out);

}  // namespace engine
