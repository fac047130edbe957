#pragma once
// A label on a canvas. With richText on (the default) the text may carry <b>, <i>, <color=...>,
// <#RRGGBB>, <size=N>, <lowercase> and <uppercase> tags, drawn as styled runs; a tag that is not
// well formed shows as the literal text it is.
#include <string>
#include <vector>

#include "platform/render/render_frame.h"
#include "platform/text/rich_text.h"
#include "platform/ui/graphic.h"

namespace engine {

class Text final : public Graphic {
    CLOCKRUN_OBJECT(Text, Graphic)
public:
    const std::string& text() const { return text_; }
    void SetText(std::string text);
    // Canvas units (scaled to pixels with the canvas).
    int fontSize() const { return fontSize_; }
    void SetFontSize(int size) { fontSize_ = size; }
    TextAnchor alignment() const { return alignment_; }
    void SetAlignment(TextAnchor alignment) { alignment_ = alignment; }
    bool bold() const { return bold_; }
    void SetBold(bool value) { bold_ = value; }
    bool italic() const { return italic_; }
    void SetItalic(bool value) { italic_ = value; }
    bool richText() const { return richText_; }
    void SetRichText(bool value);
    // Wrap at word boundaries to the rect's width; otherwise lines run past it.
    bool wrap() const { return wrap_; }
    void SetWrap(bool value) { wrap_ = value; }
    float lineSpacing() const { return lineSpacing_; }
    void SetLineSpacing(float spacing) { lineSpacing_ = spacing; }
    // Best fit: a text too big for its rect is drawn smaller as a whole, fontSize being the most it
    // takes and minFontSize the least (a label whose length grows, like an amount, stays inside).
    bool bestFit() const { return bestFit_; }
    void SetBestFit(bool value) { bestFit_ = value; }
    int minFontSize() const { return minFontSize_; }
    void SetMinFontSize(int size) { minFontSize_ = size; }

    // The styled runs of the text (one plain run without rich text).
    const std::vector<TextRun>& runs() const;
    // The text as shown, without tags.
    std::string shownText() const;

    // Input fields show their caret in their label: a byte index into the text, or -1 for none.
    void SetCaret(int byteIndex) { caret_ = byteIndex; }
    int caret() const { return caret_; }

    void AppendCommands(const GraphicPlacement& placement, std::vector<UiCommand>& out) const override;

    static void Reflect(TypeBuilder<Text>& t);

private:
    std::string text_;
    int fontSize_ = 40;
    TextAnchor alignment_ = TextAnchor::UpperLeft;
    bool bold_ = false;
    bool italic_ = false;
    bool richText_ = true;
    bool wrap_ = true;
    float lineSpacing_ = 1;
    bool bestFit_ = false;
    int minFontSize_ = 10;

    mutable std::vector<TextRun> runs_;
    mutable std::string parsedText_;
    mutable bool parsed_ = false;
    int caret_ = -1;
};

}  // namespace engine
