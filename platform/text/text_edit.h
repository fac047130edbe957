#pragma once
// The editing model behind a one-line input field: text, a caret and the edits that keys make,
// free of any UI so it can be driven and tested directly. The caret is a byte index that always
// sits on a UTF-8 character boundary; limits count characters, not bytes.
#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

class TextEditModel {
public:
    // What the field accepts; characters that don't fit are dropped as they are typed.
    enum class ContentType {
        Standard,       // anything but control characters (a single line)
        IntegerNumber,  // digits, with one leading '-'
        DecimalNumber,  // digits, one leading '-' and one '.'
        Alphanumeric,   // ASCII letters and digits
    };

    TextEditModel() = default;
    // A characterLimit of 0 means no limit.
    explicit TextEditModel(ContentType contentType, size_t characterLimit = 0);

    const std::string& text() const { return text_; }
    size_t caret() const { return caret_; }
    ContentType contentType() const { return contentType_; }
    size_t characterLimit() const { return characterLimit_; }
    // True from Submit until the text changes again.
    bool submitted() const { return submitted_; }

    // The new rules apply to the current text too, so the model never holds text they refuse.
    void SetContentType(ContentType contentType);
    void SetCharacterLimit(size_t characterLimit);

    // Replaces the text as if it were typed into an empty field (filtered, cut to the limit);
    // the caret goes to the end.
    void SetText(std::string_view text);
    // Clamped to the text and moved back to a character boundary.
    void SetCaret(size_t byteIndex);

    // Inserts at the caret what fits of the UTF-8 text and moves the caret past it. Returns whether
    // the text changed. Malformed bytes are dropped.
    bool Insert(std::string_view utf8);
    // Remove the character before or after the caret; false when there is none.
    bool Backspace();
    bool Delete();

    void MoveLeft();
    void MoveRight();
    void Home() { caret_ = 0; }
    void End() { caret_ = text_.size(); }

    // Enter: marks the edit as submitted and returns the text.
    std::string Submit();

private:
    bool Accepts(char32_t character, size_t at) const;
    void Changed() { submitted_ = false; }

    std::string text_;
    size_t caret_ = 0;
    ContentType contentType_ = ContentType::Standard;
    size_t characterLimit_ = 0;
    bool submitted_ = false;
};

}  // namespace engine
