/*
 * Splits the label's string into styled runs and emits them as a single draw command. The runs are
 * cached and rebuilt on demand, and both shownText and AppendCommands read them through runs().
 * Pixel scale, tint and canvas alpha are applied only to the emitted copy, so changing those never
 * makes the cache stale.
 */
#include "platform/ui/text.h"

#include "platform/graphics/render_enum_names.h"
#include "platform/reflect/reflect.h"

namespace engine {

CLOCKRUN_DEFINE_OBJECT(Text)

void Text::Reflect(TypeBuilder<Text>& t) {
    t.Field("text", &Text::text_)
        .Field("fontSize", &Text::fontSize_)
        .Field("alignment", &Text::alignment_)
        .Field("bold", &Text::bold_)
        .Field("italic", &Text::italic_)
        .Field("richText", &Text::richText_)
        .Field("wrap", &Text::wrap_)
        .Field("lineSpacing", &Text::lineSpacing_)
        .Field("bestFit", &Text::bestFit_)
        .Field("minFontSize", &Text::minFontSize_);
}

void Text::SetText(std::string text) {
    text_ = std::move(text);
}

void Text::SetRichText(bool value) {
    richText_ = value;
    // The check in runs() compares only the text, so a change of mode has to drop the cache here.
    parsed_ = false;
}

// The reference points into the cache: a later call made after the text or mode has changed
// rewrites what it refers to.
const std::vector<TextRun>& Text::runs() const {
    // Designer data and copies write text_ directly, so staleness is checked against the text itself.
    if (parsed_ && parsedText_ == text_) return runs_;
    if (richText_) {
        runs_ = ParseRichText(text_);
    } else {
        runs_.clear();
        if (!text_.empty()) runs_.push_back({text_, {}});
    }
    parsedText_ = text_;
    parsed_ = true;
    return runs_;
}

std::string Text::shownText() const {
    std::string out;
    for (const auto& run : runs()) out += run.text;
    return out;
}

void Text::AppendCommands(const GraphicPlacement& placement, std::vector<UiCommand>& out) const {
    UiText label;
    label.rect = placement.screenRect;
    label.alignment = alignment_;
    label.wrap = wrap_;
    label.lineSpacing = lineSpacing_;
    label.bestFit = bestFit_;
    label.minFontSize = static_cast<float>(minFontSize_) * placement.scale;
    const Color base = drawColor();
    const float size = static_cast<float>(fontSize_) * placement.scale;
    for (const auto& run : runs()) {
        // A colour set by a tag replaces the label's own colour but is still multiplied by the
        // tint.
        Color c = run.style.color ? *run.style.color * tint() : base;
        label.runs.push_back({run.text, c.WithAlpha(c.a * placement.alpha), run.style.FontSize(size),
                              bold_ || run.style.bold, italic_ || run.style.italic});
    }
    // The caret only appears in plain labels (input fields), where byte indices match the runs.
    if (caret_ >= 0 && !richText_) {
        // Empty plain text yields no runs, so one is added to hold the caret.
        if (label.runs.empty())
            label.runs.push_back({"", base.WithAlpha(base.a * placement.alpha), size, bold_, italic_});
        std::string& shown = label.runs.front().text;
        // Caret 1 in "abc" shows "a|bc", and an index past the end, such as 9, shows "abc|". Only
        // the command's copy is edited, so the bar never enters the cached runs.
        shown.insert(std::min(static_cast<size_t>(caret_), shown.size()), "|");
    }
    // The clip stays empty here; BuildUiCommands fills it in for masked elements.
    out.push_back({std::move(label), std::nullopt});
}

}  // namespace engine
