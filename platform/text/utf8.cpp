/*
 * Finds, checks and decodes UTF-8 sequences inside a byte string. Utf8SequenceLength holds the
 * rules of well-formedness, and decoding, validation and both boundary searches depend on its
 * answer. Counting walks forward with Utf8NextBoundary, so it takes a malformed byte as one step,
 * just as cursor movement does.
 */
#include "platform/text/utf8.h"

namespace engine {
namespace {

bool IsContinuation(unsigned char byte) {
    return (byte & 0xC0) == 0x80;
}

}  // namespace

size_t Utf8SequenceLength(std::string_view text, size_t pos) {
    if (pos >= text.size()) return 0;
    const auto lead = static_cast<unsigned char>(text[pos]);
    if (lead < 0x80) return 1;

    size_t length = 0;
    // The second byte's range rules out overlong forms, surrogates and code points past U+10FFFF.
    unsigned char low = 0x80, high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        if (lead == 0xE0) low = 0xA0;
        if (lead == 0xED) high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0) low = 0x90;
        if (lead == 0xF4) high = 0x8F;
    } else {
        // Bytes 0x80 to 0xBF only continue a sequence, 0xC0 and 0xC1 could only start overlong
        // forms, and 0xF5 upwards would exceed U+10FFFF.
        return 0;
    }
    // Must come before the reads below, which would otherwise run past the end on a cut-off
    // sequence.
    if (pos + length > text.size()) return 0;
    const auto second = static_cast<unsigned char>(text[pos + 1]);
    if (second < low || second > high) return 0;
    for (size_t i = 2; i < length; ++i) {
        if (!IsContinuation(static_cast<unsigned char>(text[pos + i]))) return 0;
    }
    return length;
}

char32_t Utf8Decode(std::string_view text, size_t pos) {
    const size_t length = Utf8SequenceLength(text, pos);
    if (length == 0) return U'\uFFFD';
    const auto lead = static_cast<unsigned char>(text[pos]);
    if (length == 1) return lead;
    // The shift leaves just the payload bits of the lead byte. For E2 82 AC the length is 3, the
    // mask 0x0F and the code starts at 2; the next bytes make it 0x82 and then 0x20AC, the euro
    // sign.
    char32_t code = lead & (0x7F >> length);
    for (size_t i = 1; i < length; ++i)
        code = (code << 6) | (static_cast<unsigned char>(text[pos + i]) & 0x3F);
    return code;
}

bool IsValidUtf8(std::string_view text) {
    for (size_t pos = 0; pos < text.size();) {
        const size_t length = Utf8SequenceLength(text, pos);
        if (length == 0) return false;
        pos += length;
    }
    return true;
}

size_t Utf8Length(std::string_view text) {
    size_t count = 0;
    for (size_t pos = 0; pos < text.size(); pos = Utf8NextBoundary(text, pos)) ++count;
    return count;
}

size_t Utf8NextBoundary(std::string_view text, size_t pos) {
    if (pos >= text.size()) return text.size();
    const size_t length = Utf8SequenceLength(text, pos);
    return pos + (length == 0 ? 1 : length);
}

size_t Utf8PreviousBoundary(std::string_view text, size_t pos) {
    if (pos > text.size()) return text.size();
    if (pos == 0) return 0;
    // Step back over at most three continuation bytes to a lead byte that claims them.
    for (size_t back = 1; back <= 4 && back <= pos; ++back) {
        const size_t start = pos - back;
        if (!IsContinuation(static_cast<unsigned char>(text[start])) || back == 4) {
            // The lead byte must claim exactly the bytes stepped over; otherwise the last byte is
            // malformed and counts alone. From index 4 of "a€" this gives 1, while from index 2 of
            // 'a' plus a stray 0x80 it also gives 1, since 'a' claims one byte, not two.
            return Utf8SequenceLength(text, start) == back ? start : pos - 1;
        }
    }
    return pos - 1;
}

}  // namespace engine
