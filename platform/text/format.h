#pragma once
// .NET-style text formatting in the invariant culture: composite strings with numbered placeholders
// ("{0,5:0.#}"), standard and custom numeric formats, and the general ToString of numbers, so game
// texts written as "Lvl {0}" or "{0:00}:{1:00}" read the same as they would on the original platform.
#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

namespace engine {

// Every integer type but bool and char, which format as "True"/"False" and as a character.
template <class T>
concept IntegerArgument = std::integral<T> && !std::same_as<T, bool> && !std::same_as<T, char>;

// One value to format. A float keeps its 32-bit identity, so 0.1f prints "0.1", not 0.100000001.
class FormatArg {
public:
    using Value = std::variant<int64_t, uint64_t, double, float, bool, std::string>;

    template <IntegerArgument T>
    FormatArg(T value) : value_(IntegerValue(value)), integerBits_(int(sizeof(T) * 8)) {}
    FormatArg(char character) : value_(std::string(1, character)) {}
    FormatArg(float value) : value_(value) {}
    FormatArg(double value) : value_(value) {}
    FormatArg(bool value) : value_(value) {}
    FormatArg(const char* text) : value_(std::string(text ? text : "")) {}
    FormatArg(std::string text) : value_(std::move(text)) {}
    FormatArg(std::string_view text) : value_(std::string(text)) {}

    const Value& value() const { return value_; }
    // The width of the integer type it came from; hexadecimal shows negatives in that width.
    int integerBits() const { return integerBits_; }

private:
    template <IntegerArgument T>
    static Value IntegerValue(T value) {
        if constexpr (std::is_signed_v<T>) {
            return static_cast<int64_t>(value);
        } else {
            return static_cast<uint64_t>(value);
        }
    }

    Value value_;
    int integerBits_ = 64;
};

// Replaces each {index[,alignment][:format]} with that argument formatted by FormatNumber and padded
// to |alignment| characters (right-aligned, left-aligned when negative); "{{" and "}}" are braces.
// Throws std::invalid_argument on a malformed item or an index past the arguments.
std::string Format(std::string_view composite, std::span<const FormatArg> args);
std::string Format(std::string_view composite, std::initializer_list<FormatArg> args);

template <class T>
concept Formattable = std::constructible_from<FormatArg, const T&>;

template <Formattable... A>
std::string Format(std::string_view composite, const A&... args) {
    return Format(composite, std::initializer_list<FormatArg>{FormatArg(args)...});
}

// Formats a number with a standard format (G, R, F, N, D, P, X, E with an optional precision, e.g.
// "n2") or a custom one ("00", "0.#", "#,0", "0.00%", sections split by ';', quoted literals).
// Midpoints round away from zero on the exact decimal value; custom formats first round doubles to
// 15 and floats to 7 significant digits. Strings and booleans ignore the format. Throws
// std::invalid_argument for an unknown standard format, or D / X given a non-integer.
std::string FormatNumber(const FormatArg& value, std::string_view formatString);

// The general format: integers in full, floating point as the shortest text that reads back to the
// same value ("2.5", "10", "1E-07", "-0", "NaN", "-Infinity"); booleans as "True" / "False".
std::string ToString(int value);
std::string ToString(unsigned value);
std::string ToString(long value);
std::string ToString(unsigned long value);
std::string ToString(long long value);
std::string ToString(unsigned long long value);
std::string ToString(float value);
std::string ToString(double value);
std::string ToString(bool value);

}  // namespace engine
