/*
 * Expands a composite string such as "{0,5:x}" in one left-to-right pass. Literal text and doubled
 * braces go straight to the output; an item is parsed as index, optional alignment and optional
 * format string, then its argument is turned into text by FormatNumber and padded. Malformed input
 * throws std::invalid_argument, so a partial result is never returned.
 */
#include "platform/text/format.h"

#include <stdexcept>

#include "platform/text/utf8.h"

namespace engine {
namespace {

[[noreturn]] void ThrowCompositeError(std::string_view composite, size_t position, std::string_view why) {
    throw std::invalid_argument("Format: " + std::string(why) + " at position " + std::to_string(position) +
                                " in \"" + std::string(composite) + "\"");
}

// Reads the digits at `pos`; false if there are none. Stops growing past a million so that a
// runaway number cannot overflow.
bool ReadNumber(std::string_view text, size_t& pos, int& value) {
    const size_t start = pos;
    value = 0;
    while (pos < text.size() && text[pos] >= '0' && text[pos] <= '9') {
        // Digits past the limit are still consumed, just not added, so the caller resumes after
        // the whole number. The largest result is 9,999,999 (999,999 plus one more digit);
        // "12345678" reads as 1234567.
        if (value < 1'000'000) value = value * 10 + (text[pos] - '0');
        ++pos;
    }
    return pos > start;
}

void SkipSpaces(std::string_view text, size_t& pos) {
    while (pos < text.size() && text[pos] == ' ') ++pos;
}

}  // namespace

std::string Format(std::string_view composite, std::span<const FormatArg> args) {
    std::string out;
    out.reserve(composite.size() + 16 * args.size());
    for (size_t pos = 0; pos < composite.size();) {
        const char c = composite[pos];
        if (c == '}') {
            if (pos + 1 < composite.size() && composite[pos + 1] == '}') {
                out += '}';
                pos += 2;
                continue;
            }
            ThrowCompositeError(composite, pos, "unmatched '}'");
        }
        if (c != '{') {
            out += c;
            ++pos;
            continue;
        }
        if (pos + 1 < composite.size() && composite[pos + 1] == '{') {
            out += '{';
            pos += 2;
            continue;
        }

        // Kept so that later errors can point at the opening brace instead of where parsing
        // stopped.
        const size_t itemStart = pos++;
        int index = 0;
        if (!ReadNumber(composite, pos, index))
            ThrowCompositeError(composite, pos, "expected an argument index");
        SkipSpaces(composite, pos);
        int alignment = 0;
        if (pos < composite.size() && composite[pos] == ',') {
            ++pos;
            SkipSpaces(composite, pos);
            // The sign must touch its digits: "{0, -5}" parses, "{0,- 5}" throws.
            const bool left = pos < composite.size() && composite[pos] == '-';
            if (left) ++pos;
            if (!ReadNumber(composite, pos, alignment))
                ThrowCompositeError(composite, pos, "expected an alignment");
            if (left) alignment = -alignment;
            SkipSpaces(composite, pos);
        }
        std::string_view formatString;
        if (pos < composite.size() && composite[pos] == ':') {
            const size_t formatStart = ++pos;
            // The first '}' ends the item, and doubling does not escape it here: "{0:x}}}" is the
            // item "{0:x}" followed by a literal '}'.
            while (pos < composite.size() && composite[pos] != '}') {
                if (composite[pos] == '{') ThrowCompositeError(composite, pos, "'{' inside a format string");
                ++pos;
            }
            formatString = composite.substr(formatStart, pos - formatStart);
        }
        if (pos >= composite.size() || composite[pos] != '}') {
            ThrowCompositeError(composite, itemStart, "unclosed '{'");
        }
        ++pos;
        if (size_t(index) >= args.size()) {
            ThrowCompositeError(composite, itemStart,
                                "argument index " + std::to_string(index) + " is out of range (" +
                                    std::to_string(args.size()) + " given)");
        }

        const std::string text = FormatNumber(args[size_t(index)], formatString);
        const size_t width = size_t(alignment < 0 ? -alignment : alignment);
        const size_t length = Utf8Length(text);
        // Text wider than the field is kept whole, and the test stops the unsigned subtraction
        // from wrapping. With "{0,-6}" and a text of length 2, alignment is -6, width is 6 and
        // four spaces follow the text.
        const size_t padding = length < width ? width - length : 0;
        if (alignment > 0) out.append(padding, ' ');
        out += text;
        if (alignment < 0) out.append(padding, ' ');
    }
    return out;
}

std::string Format(std::string_view composite, std::initializer_list<FormatArg> args) {
    // The list's array outlives this call, so the span stays valid throughout.
    return Format(composite, std::span<const FormatArg>(args.begin(), args.size()));
}

}  // namespace engine
