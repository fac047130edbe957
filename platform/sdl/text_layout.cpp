#include "platform/sdl/text_layout.h"

#include <algorithm>

#include <imgui.h>
#include <imgui_internal.h>

#include "platform/sdl/font_set.h"

namespace engine::sdl {
namespace {

// A line's pieces run from firstPiece up to the next line's firstPiece, or to the end of the list
// for the last line.
struct Line {
    size_t firstPiece = 0;
    float inkWidth = 0;  // up to the end of the last word: trailing spaces do not count for alignment
    float ascent = 0;
    float height = 0;
};

// Appends to `out`, which must start empty so that piece indices match ascents_. There is a
// current line from the start, so lines_.back() is valid at once.
class LineBuilder {
public:
    LineBuilder(const TextLayoutOptions& options, TextLayout& out) : options_(options), out_(out) {
        lines_.push_back({});
    }

    // Infinity when wrapping is off or the box has no width; the fit tests then succeed and
    // neither words nor characters are broken.
    float MaxWidth() const { return options_.wrap && options_.box.x > 0 ? options_.box.x : Mathf::Infinity; }
    // Whether the current line began because the previous one ran out of room.
    bool Wrapped() const { return wrapped_; }
    float CursorX() const { return x_; }
    bool LineEmpty() const { return out_.pieces.size() == lines_.back().firstPiece; }

    // The line grows to its tallest style. LayoutText also calls this at a newline, so a blank
    // line gets the height of its own font.
    void NoteStyle(ImFont* font, float size) {
        Line& line = lines_.back();
        line.ascent = Mathf::Max(line.ascent, font->Ascent * size / font->FontSize);
        line.height = Mathf::Max(line.height, size);
    }
    // Both the cursor and inkWidth move here, whereas Advance moves the cursor alone; that is how
    // trailing spaces stay out of the alignment.
    void Place(ImFont* font, float size, const Color& color, std::string_view text, float width) {
        NoteStyle(font, size);
        out_.pieces.push_back({font, size, {x_, 0}, color, text});
        ascents_.push_back(font->Ascent * size / font->FontSize);
        x_ += width;
        lines_.back().inkWidth = x_;
    }
    void Advance(float width) { x_ += width; }
    void Break(bool wrapped) {
        lines_.push_back({out_.pieces.size()});
        x_ = 0;
        wrapped_ = wrapped;
    }

    void Finish(float fallbackSize) {
        float top = 0, widest = 0;
        std::vector<float> lineTops;
        for (Line& line : lines_) {
            // An empty line still takes the height of the text around it.
            if (line.height == 0) {
                line.height = fallbackSize;
                line.ascent = fallbackSize * 0.8f;
            }
            lineTops.push_back(top);
            // Spacing scales the whole line height. Two lines of 20 at spacing 1.5 reach 60, and
            // taking off the last line's extra 10 leaves a block of 50.
            top += line.height * options_.lineSpacing;
            widest = Mathf::Max(widest, line.inkWidth);
        }
        // The last line's spacing below is not part of the block.
        const float height = top - lines_.back().height * (options_.lineSpacing - 1);
        // The alignment value is read as three rows of three: 5 gives column 2 and row 1, which is
        // right-aligned and vertically centred.
        const int column = static_cast<int>(options_.alignment) % 3;
        const int row = static_cast<int>(options_.alignment) / 3;
        const float blockY =
            row == 0 ? 0 : (row == 1 ? (options_.box.y - height) * 0.5f : options_.box.y - height);
        for (size_t i = 0; i < lines_.size(); ++i) {
            const Line& line = lines_[i];
            const size_t end = i + 1 < lines_.size() ? lines_[i + 1].firstPiece : out_.pieces.size();
            const float lineX = column == 0 ? 0
                                            : (column == 1 ? (options_.box.x - line.inkWidth) * 0.5f
                                                           : options_.box.x - line.inkWidth);
            for (size_t p = line.firstPiece; p < end; ++p) {
                // Pieces of different sizes share the line's baseline.
                out_.pieces[p].position = {lineX + out_.pieces[p].position.x,
                                           blockY + lineTops[i] + line.ascent - ascents_[p]};
            }
        }
        out_.size = {widest, height};
        out_.lineCount = static_cast<int>(lines_.size());
    }

private:
    const TextLayoutOptions& options_;
    TextLayout& out_;
    std::vector<Line> lines_;
    // Runs parallel to out_.pieces. A piece of ascent 16 on a line of ascent 24 is moved down by 8
    // to sit on the baseline.
    std::vector<float> ascents_;
    float x_ = 0;
    bool wrapped_ = false;
};

// One stretch of a word inside a single span (a word may cross span boundaries).
struct WordPart {
    ImFont* font;
    float size;
    Color color;
    std::string_view text;
    float width;
};

// The infinite limit and zero wrap width stop ImGui from cutting or wrapping the text itself.
float Measure(ImFont* font, float size, std::string_view text) {
    return font->CalcTextSizeA(size, Mathf::Infinity, 0, text.data(), text.data() + text.size()).x;
}

// A word wider than the whole line is cut between characters, as much as fits on each line.
void PlaceCharacters(LineBuilder& lines, const WordPart& part) {
    const char* cursor = part.text.data();
    const char* end = cursor + part.text.size();
    // With 10-wide characters on a 25-wide line, "abcde" becomes "ab", "cd" and "e".
    while (cursor < end) {
        const char* start = cursor;
        float width = 0;
        while (cursor < end) {
            unsigned int c = 0;
            const int bytes = ImTextCharFromUtf8(&c, cursor, end);
            const float advance =
                part.font->GetCharAdvance(static_cast<ImWchar>(c)) * part.size / part.font->FontSize;
            const bool lineHasRoom = lines.CursorX() + width + advance <= lines.MaxWidth();
            // The first character on an empty line is taken even if it is too wide; otherwise the
            // loop would break lines forever without moving on.
            if (!lineHasRoom && (cursor > start || !lines.LineEmpty())) break;
            width += advance;
            cursor += bytes > 0 ? bytes : 1;
        }
        if (cursor > start)
            lines.Place(part.font, part.size, part.color, {start, static_cast<size_t>(cursor - start)},
                        width);
        if (cursor < end) lines.Break(true);
    }
}

void PlaceWord(LineBuilder& lines, std::vector<WordPart>& word, float spaceBefore) {
    float width = 0;
    // A word's parts are measured together, so a change of style inside a word does not become a
    // place to wrap.
    for (const WordPart& part : word) width += part.width;
    // On a 100-wide line, 60 used plus a space of 5 and a word of 40 makes 105, so the word moves
    // down and starts at 0 without the space.
    if (!lines.LineEmpty() && lines.CursorX() + spaceBefore + width > lines.MaxWidth()) {
        lines.Break(true);
    } else if (!lines.LineEmpty() || !lines.Wrapped()) {
        // Spaces that open a line the writer started are kept; those before a wrap are not.
        lines.Advance(spaceBefore);
    }
    if (width > lines.MaxWidth()) {
        for (const WordPart& part : word) PlaceCharacters(lines, part);
    } else {
        for (const WordPart& part : word)
            lines.Place(part.font, part.size, part.color, part.text, part.width);
    }
    word.clear();
}

}  // namespace

TextLayout LayoutText(const FontSet& fonts, std::span<const TextSpan> spans,
                      const TextLayoutOptions& options) {
    TextLayout layout;
    LineBuilder lines(options, layout);
    std::vector<WordPart> word;
    float pendingSpace = 0;  // spaces since the last word, dropped if the next word wraps
    float lastSize = options.defaultSize;
    const auto flushWord = [&] {
        if (word.empty()) return;
        PlaceWord(lines, word, pendingSpace);
        pendingSpace = 0;
    };

    for (const TextSpan& span : spans) {
        const float size = (span.fontSize > 0 ? span.fontSize : options.defaultSize) * options.sizeScale;
        ImFont* font = fonts.Pick(span.bold, span.italic, size);
        lastSize = size;
        const std::string_view text = span.text;
        size_t i = 0;
        while (i < text.size()) {
            if (text[i] == '\n') {
                flushWord();
                pendingSpace = 0;
                lines.NoteStyle(font, size);
                lines.Break(false);
                ++i;
            } else if (text[i] == ' ' || text[i] == '\t') {
                flushWord();
                pendingSpace += Measure(font, size, " ");
                ++i;
            } else {
                const size_t end = std::min(text.find_first_of(" \t\n", i), text.size());
                const std::string_view piece = text.substr(i, end - i);
                word.push_back({font, size, span.color, piece, Measure(font, size, piece)});
                i = end;
            }
        }
    }
    flushWord();
    lines.Finish(lastSize);
    return layout;
}

float FitScale(const FontSet& fonts, std::span<const TextSpan> spans, const TextLayoutOptions& options,
               float minSize) {
    float largest = 0;
    for (const TextSpan& span : spans) largest = Mathf::Max(largest, span.fontSize > 0 ? span.fontSize : options.defaultSize);
    const float floor = largest > 0 ? Mathf::Min(1.0f, minSize / largest) : 1.0f;
    TextLayoutOptions trial = options;
    trial.sizeScale = 1;
    // Advances grow with the size almost in proportion (the baked fonts differ a little), so the
    // ratio of box to text lands close; a few more tries take up what is left.
    for (int attempt = 0; attempt < 4; ++attempt) {
        const Vector2 size = LayoutText(fonts, spans, trial).size;
        float ratio = 1;
        if (options.box.x > 0 && size.x > options.box.x) ratio = Mathf::Min(ratio, options.box.x / size.x);
        if (options.box.y > 0 && size.y > options.box.y) ratio = Mathf::Min(ratio, options.box.y / size.y);
        if (ratio >= 1 || trial.sizeScale <= floor) break;
        trial.sizeScale = Mathf::Max(floor, trial.sizeScale * ratio * (attempt == 0 ? 1.0f : 0.98f));
    }
    return trial.sizeScale;
}

}  // namespace engine::sdl
