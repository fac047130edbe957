/*
 * Draws random values under exclusions, either by redrawing until a value passes or by filtering
 * the choices first.
 */
#include "framework/core/random_utils.h"

#include <algorithm>

#include "platform/core/random.h"

namespace Tovrin::Karrow::Common::Utils {

// With range 0 to 3 and except 1, a drawn 1 is thrown away and drawn again, which leaves 0 and 2
// equally likely.
int GetRandomIntExcept(int minInclusive, int maxExclusive, int except) {
    return ConditionalGenerate<int>([except](int v) { return v != except; },
                                    [=] { return engine::Random::Range(minInclusive, maxExclusive); });
}

int GetRandomIntExcept(int minInclusive, int maxExclusive, std::span<const int> except) {
    return ConditionalGenerate<int>(
        [except](int v) { return std::find(except.begin(), except.end(), v) == except.end(); },
        [=] { return engine::Random::Range(minInclusive, maxExclusive); });
}

// Filtering first needs just one draw. At least one capital must remain allowed; lower-case
// letters in except exclude nothing.
char GetRandomUppercaseEnglishLetter(std::string_view except) {
    std::string allowed;
    for (char letter : std::string_view("ABCDEFGHIJKLMNOPQRSTUVWXYZ"))
        if (except.find(letter) == std::string_view::npos) allowed += letter;
    return allowed[engine::Random::Range(0, static_cast<int>(allowed.size()))];
}

// A length of zero or less gives an empty string.
std::string GetRandomUppercaseString(int length, std::string_view excludedLetters) {
    std::string text;
    for (int i = 0; i < length; ++i) text += GetRandomUppercaseEnglishLetter(excludedLetters);
    return text;
}

}  // namespace Tovrin::Karrow::Common::Utils
