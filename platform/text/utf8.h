#pragma once
// UTF-8 helpers for text that is stored as bytes but counted, padded and edited by character (code
// point). Malformed bytes are never produced here; readers step over them one byte at a time.
#include <cstddef>
#include <string_view>

namespace engine {

// The length of the well-formed sequence starting at `pos` (1 to 4), or 0 if the bytes there are
// malformed: a stray continuation byte, an overlong form, a surrogate or a cut-off sequence.
size_t Utf8SequenceLength(std::string_view text, size_t pos);
// The code point of the well-formed sequence at `pos`, or U+FFFD where the bytes are malformed.
char32_t Utf8Decode(std::string_view text, size_t pos);
bool IsValidUtf8(std::string_view text);
// Characters in the text; every malformed byte counts as one.
size_t Utf8Length(std::string_view text);

// The character boundaries next to `pos`, clamped to the text.
size_t Utf8NextBoundary(std::string_view text, size_t pos);
size_t Utf8PreviousBoundary(std::string_view text, size_t pos);

}  // namespace engine
