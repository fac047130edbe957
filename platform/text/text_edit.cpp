/*
 * Edits a line of UTF-8 text and its caret under a content filter and an optional character limit.
 * Typed and replacement text both go through Insert, which takes one character at a time, asks
 * Accepts about it and moves the caret past what it keeps. Changing a rule feeds the current text
 * back through the same path. Changes to the text end in Changed, which clears the submitted flag,
 * while caret moves leave the flag alone.
 */
#include "platform/text/text_edit.h"

#include <algorithm>

#include "platform/text/utf8.h"

namespace engine {
namespace {

bool IsDigit(char32_t c) {
    return c >= '0' && c <= '9';
}

bool IsContinuation(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

}  // namespace

TextEditModel::TextEditModel(ContentType contentType, size_t characterLimit)
    : contentType_(contentType), characterLimit_(characterLimit) {}

void TextEditModel::SetContentType(ContentType contentType) {
    contentType_ = contentType;
    // Passes a copy because SetText clears text_ before it reads its argument; a view of text_
    // itself would lose its contents. The caret ends up behind the last kept character.
    SetText(std::string(text_));
}

void TextEditModel::SetCharacterLimit(size_t characterLimit) {
    characterLimit_ = characterLimit;
    SetText(std::string(text_));
}

void TextEditModel::SetText(std::string_view text) {
    text_.clear();
    caret_ = 0;
    Insert(text);
    Changed();
}

void TextEditModel::SetCaret(size_t byteIndex) {
    caret_ = std::min(byteIndex, text_.size());
    // The text is always well-formed, so backing off continuation bytes lands on a boundary.
    while (caret_ > 0 && caret_ < text_.size() && IsContinuation(text_[caret_])) --caret_;
}

// Judges c against the text as it stands, so the answer depends on what was accepted earlier: a
// decimal field turns "1.2.3" into "1.23", and "12-3" becomes "123" because the minus is not at
// index 0.
bool TextEditModel::Accepts(char32_t c, size_t at) const {
    switch (contentType_) {
        case ContentType::Standard:
            return c >= 0x20 && c != 0x7F && !(c >= 0x80 && c < 0xA0);
        case ContentType::Alphanumeric:
            return IsDigit(c) || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
        case ContentType::IntegerNumber:
        case ContentType::DecimalNumber: {
            // Nothing may go in front of a leading minus.
            if (at == 0 && !text_.empty() && text_.front() == '-') return false;
            if (IsDigit(c)) return true;
            if (c == '-') return at == 0;
            return c == '.' && contentType_ == ContentType::DecimalNumber &&
                   text_.find('.') == std::string::npos;
        }
    }
    return false;
}

bool TextEditModel::Insert(std::string_view utf8) {
    size_t length = characterLimit_ > 0 ? Utf8Length(text_) : 0;
    bool changed = false;
    for (size_t pos = 0; pos < utf8.size();) {
        const size_t size = Utf8SequenceLength(utf8, pos);
        if (size == 0) {
            ++pos;
            continue;
        }
        // Stops at the limit in characters: with a limit of 3, "ab€d" keeps "ab€", which is 5
        // bytes.
        if (characterLimit_ > 0 && length >= characterLimit_) break;
        if (Accepts(Utf8Decode(utf8, pos), caret_)) {
            text_.insert(caret_, utf8.substr(pos, size));
            caret_ += size;
            ++length;
            changed = true;
        }
        pos += size;
    }
    if (changed) Changed();
    return changed;
}

bool TextEditModel::Backspace() {
    if (caret_ == 0) return false;
    // Relies on caret_ being a boundary, so the erased range is one whole character.
    const size_t start = Utf8PreviousBoundary(text_, caret_);
    text_.erase(start, caret_ - start);
    caret_ = start;
    Changed();
    return true;
}

bool TextEditModel::Delete() {
    if (caret_ >= text_.size()) return false;
    text_.erase(caret_, Utf8NextBoundary(text_, caret_) - caret_);
    Changed();
    return true;
}

void TextEditModel::MoveLeft() {
    caret_ = Utf8PreviousBoundary(text_, caret_);
}

void TextEditModel::MoveRight() {
    caret_ = Utf8NextBoundary(text_, caret_);
}

std::string TextEditModel::Submit() {
    submitted_ = true;
    return text_;
}

}  // namespace engine
