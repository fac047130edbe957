#pragma once
// Random values on the platform's shared generator: integers avoiding some values, upper-case
// letters and strings, and repeated generation until a condition holds.
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Tovrin::Karrow::Common::Utils {

// Calls generator until passCondition accepts its result, with no limit on the attempts.
template <typename T, typename Pass, typename Generate>
T ConditionalGenerate(Pass passCondition, Generate generator) {
    for (;;) {
        T value = generator();
        if (passCondition(value)) return value;
    }
}

// Uniform in [minInclusive, maxExclusive) without the excluded values; the range must hold at
// least one allowed value.
int GetRandomIntExcept(int minInclusive, int maxExclusive, int except);
int GetRandomIntExcept(int minInclusive, int maxExclusive, std::span<const int> except);
inline int GetRandomIntExcept(int minInclusive, int maxExclusive, const std::vector<int>& except) {
    return GetRandomIntExcept(minInclusive, maxExclusive, std::span<const int>(except));
}

// A letter of A..Z chosen uniformly among those not in except.
char GetRandomUppercaseEnglishLetter(std::string_view except = {});
// length letters drawn independently, none of them in excludedLetters.
std::string GetRandomUppercaseString(int length, std::string_view excludedLetters = {});

}  // namespace Tovrin::Karrow::Common::Utils
