/*
 * Parses tagged label text in one pass. RichTextParser collects plain characters in pending_ and
 * keeps the open tags in counters and stacks, one per kind. When a tag is accepted, the text so
 * far is flushed as a run in the old style before the state changes. A refused tag changes nothing
 * and is read as text.
 */
#include "platform/text/rich_text.h"

#include <algorithm>
#include <charconv>

namespace engine {
namespace {

// Works on ASCII bytes regardless of locale, which leaves multi-byte UTF-8 characters intact.
std::string Lowered(std::string_view text) {
    std::string out(text);
    for (char& c : out) {
        if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
    }
    return out;
}

// Case tags change ASCII letters only; other scripts pass through unchanged.
std::string ApplyCase(std::string text, TextStyle::Case textCase) {
    for (char& c : text) {
        if (textCase == TextStyle::Case::Lower && c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
        if (textCase == TextStyle::Case::Upper && c >= 'a' && c <= 'z') c = char(c - 'a' + 'A');
    }
    return text;
}

std::string_view Unquoted(std::string_view value) {
    // The length check keeps a lone quote from serving as both the opening and the closing one.
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
        value.back() == value.front()) {
        return value.substr(1, value.size() - 2);
    }
    return value;
}

// Either pixels is set or scale applies. The scale refers to the label's size, not to an enclosing
// tag, so "50%" inside "50%" is still 0.5.
struct SizeEntry {
    std::optional<float> pixels;
    float scale = 1.0f;
};

// "40", "40px", "50%" or "1.5em"; negative or malformed sizes are refused.
bool ParseSize(std::string_view text, SizeEntry& out) {
    // std::from_chars stops at the first character that is not part of the number, and the rest is
    // the unit: "1.5em" leaves "em". On failure `out` is left as it was.
    float number = 0.0f;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc() || end == text.data() || number < 0.0f) return false;
    const std::string unit = Lowered(std::string_view(end, size_t(text.data() + text.size() - end)));
    if (unit.empty() || unit == "px") {
        out = {number, 1.0f};
    } else if (unit == "%") {
        out = {std::nullopt, number / 100.0f};
    } else if (unit == "em") {
        out = {std::nullopt, number};
    } else {
        return false;
    }
    return true;
}

class RichTextParser {
public:
    std::vector<TextRun> Parse(std::string_view text) {
        for (size_t pos = 0; pos < text.size();) {
            if (text[pos] == '<') {
                const size_t close = text.find('>', pos + 1);
                const std::string_view tag = close == std::string_view::npos
                                                 ? std::string_view()
                                                 : text.substr(pos + 1, close - pos - 1);
                // A '<' inside means this one is a plain character and the next may open a tag.
                if (close != std::string_view::npos && tag.find('<') == std::string_view::npos &&
                    ApplyTag(tag)) {
                    pos = close + 1;
                    continue;
                }
            }
            // Searching from pos + 1 consumes at least the current character, so a refused '<'
            // cannot stall the loop. In "a < b <b>c" the first '<' is refused and "< b " is added
            // as text, then "<b>" is applied.
            const size_t next = std::min(text.find('<', pos + 1), text.size());
            pending_.append(text.substr(pos, next - pos));
            pos = next;
        }
        Flush();
        // Empties the parser's result, so one parser serves one text.
        return std::move(runs_);
    }

private:
    // Returns false for a tag that must stay visible. Values are checked before Change is called,
    // so a refusal neither flushes nor alters the style. Kinds are tracked separately, so
    // "<b><i></b>" may close out of order.
    bool ApplyTag(std::string_view tag) {
        if (!tag.empty() && tag.front() == '#') return PushColor(tag);
        const size_t equals = tag.find('=');
        const std::string name = Lowered(tag.substr(0, equals));
        if (equals != std::string_view::npos) {
            const std::string_view value = Unquoted(tag.substr(equals + 1));
            if (name == "color") return PushColor(value);
            if (name == "size") {
                SizeEntry size;
                if (!ParseSize(value, size)) return false;
                return Change([&] { sizes_.push_back(size); });
            }
            return false;
        }
        if (name == "b") return Change([&] { ++bold_; });
        if (name == "i") return Change([&] { ++italic_; });
        if (name == "lowercase") return Change([&] { cases_.push_back(TextStyle::Case::Lower); });
        if (name == "uppercase") return Change([&] { cases_.push_back(TextStyle::Case::Upper); });
        if (name == "/b") return bold_ > 0 && Change([&] { --bold_; });
        if (name == "/i") return italic_ > 0 && Change([&] { --italic_; });
        if (name == "/color") return !colors_.empty() && Change([&] { colors_.pop_back(); });
        if (name == "/size") return !sizes_.empty() && Change([&] { sizes_.pop_back(); });
        if (name == "/lowercase") return CloseCase(TextStyle::Case::Lower);
        if (name == "/uppercase") return CloseCase(TextStyle::Case::Upper);
        return false;
    }

    bool PushColor(std::string_view value) {
        Color color;
        const bool valid =
            value.starts_with('#') ? ParseHtmlColor(value, color) : ParseNamedColor(value, color);
        return valid && Change([&] { colors_.push_back(color); });
    }

    // Closes the innermost tag of this case, even if the other case tag opened after it.
    bool CloseCase(TextStyle::Case textCase) {
        const auto open = std::find(cases_.rbegin(), cases_.rend(), textCase);
        if (open == cases_.rend()) return false;
        // A reverse iterator's base() is the element after it, so it is advanced first to erase
        // the one found. Closing Lower in [Lower, Upper] leaves Upper in force.
        return Change([&] { cases_.erase(std::next(open).base()); });
    }

    // Text so far keeps the style it was written in; the change applies from here on.
    template <class F>
    bool Change(F&& change) {
        // Has to run before the change, because Flush reads the current tags to style the pending
        // text.
        Flush();
        change();
        return true;
    }

    // The innermost tag of a kind wins, and closing it brings back the one around it.
    TextStyle CurrentStyle() const {
        TextStyle style;
        style.bold = bold_ > 0;
        style.italic = italic_ > 0;
        if (!colors_.empty()) style.color = colors_.back();
        if (!sizes_.empty()) {
            style.sizePixels = sizes_.back().pixels;
            style.sizeScale = sizes_.back().scale;
        }
        if (!cases_.empty()) style.textCase = cases_.back();
        return style;
    }

    void Flush() {
        // Tags with no text between them add no run.
        if (pending_.empty()) return;
        const TextStyle style = CurrentStyle();
        std::string text = ApplyCase(std::move(pending_), style.textCase);
        // A moved-from string has unspecified content, so it is cleared before reuse.
        pending_.clear();
        // Joins text across tags that cancel out: "a<b></b>b" gives the single run "ab".
        if (!runs_.empty() && runs_.back().style == style) {
            runs_.back().text += text;
        } else {
            runs_.push_back({std::move(text), style});
        }
    }

    std::vector<TextRun> runs_;
    std::string pending_;
    // Counts nesting, so in "<b><b>x</b>y</b>" the y is still bold.
    int bold_ = 0;
    int italic_ = 0;
    std::vector<Color> colors_;
    std::vector<SizeEntry> sizes_;
    std::vector<TextStyle::Case> cases_;
};

}  // namespace

// The whole name must match, so surrounding spaces make it unknown. `out` is written only on
// success.
bool ParseNamedColor(std::string_view name, Color& out) {
    struct Named {
        std::string_view name;
        Color color;
    };
    static constexpr Named colors[] = {
        {"black", Color(0.0f, 0.0f, 0.0f)},
        {"blue", Color(0.0f, 0.0f, 1.0f)},
        {"green", Color(0.0f, 1.0f, 0.0f)},
        {"orange", Color(1.0f, 128.0f / 255.0f, 0.0f)},
        {"purple", Color(160.0f / 255.0f, 32.0f / 255.0f, 240.0f / 255.0f)},
        {"red", Color(1.0f, 0.0f, 0.0f)},
        {"white", Color(1.0f, 1.0f, 1.0f)},
        {"yellow", Color(1.0f, 1.0f, 0.0f)},
    };
    const std::string lowered = Lowered(name);
    for (const Named& named : colors) {
        if (named.name == lowered) {
            out = named.color;
            return true;
        }
    }
    return false;
}

// A new parser for each call, so tags left open in one text do not affect the next.
std::vector<TextRun> ParseRichText(std::string_view text) {
    return RichTextParser().Parse(text);
}

// Goes through the full parser, so refused tags stay in the result just as they do in the runs.
std::string StripRichText(std::string_view text) {
    std::string plain;
    for (const TextRun& run : ParseRichText(text)) plain += run.text;
    return plain;
}

}  // namespace engine
