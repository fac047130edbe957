/*
 * Turns numbers into text by working on a string of decimal digits instead of doing floating-point
 * arithmetic. FormatNumber unpacks the argument into a Number, then FormatAny settles NaN and the
 * infinities and picks StandardFormat or CustomFormat. Both take a Decimal from the Number, scale
 * and round it as the format asks, and pass it to a text builder. A custom section is scanned
 * twice by ScanSection: first to count its placeholders, since scaling and rounding depend on
 * them, then to write the output. No state is kept between calls.
 */
#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <type_traits>
#include <vector>

#include "platform/text/format.h"

namespace engine {
namespace {

// A magnitude as decimal digits, value = 0.d1d2d3... × 10^point, with the sign apart. Digits carry no
// leading or trailing zeros, so zero has none.
struct Decimal {
    // Outlives rounding to zero, so -0.004 under "F2" prints "-0.00"; CustomFormat drops that sign
    // itself.
    bool negative = false;
    std::string digits;
    // Can be negative or larger than the digit count: 1200 is "12" with point 4, and 0.0625 is
    // "625" with point -1.
    int point = 0;

    bool IsZero() const { return digits.empty(); }
    // Clamped because whole numbers can have point past the last digit: "12" with point 4 would
    // give -2.
    int FractionLength() const { return std::max(0, int(digits.size()) - point); }
};

// Restores the form that IsZero and FractionLength rely on. The point counts from the front, so
// dropping digits at the back leaves it valid; a zero gets point 0 so that IntegerDigits returns
// no digits for it.
void TrimTrailingZeros(Decimal& d) {
    while (!d.digits.empty() && d.digits.back() == '0') d.digits.pop_back();
    if (d.digits.empty()) d.point = 0;
}

Decimal FromMagnitude(uint64_t magnitude, bool negative) {
    Decimal d;
    d.negative = negative;
    if (magnitude == 0) return d;
    // The largest uint64_t has 20 digits, so the conversion cannot run out of room.
    char text[24];
    const auto end = std::to_chars(text, text + sizeof text, magnitude).ptr;
    d.digits.assign(text, end);
    d.point = int(d.digits.size());
    TrimTrailingZeros(d);
    return d;
}

// Reads the "d.ddde+x" text that std::to_chars writes in scientific form.
Decimal FromScientificText(std::string_view text, bool negative) {
    Decimal d;
    d.negative = negative;
    const size_t e = text.find('e');
    for (char c : text.substr(0, e)) {
        if (c != '.') d.digits += c;
    }
    std::string_view exponentText = text.substr(e + 1);
    const bool exponentNegative = exponentText.front() == '-';
    // std::from_chars does not accept a leading '+', so the sign is taken off here and applied
    // below.
    if (exponentText.front() == '-' || exponentText.front() == '+') exponentText.remove_prefix(1);
    int exponent = 0;
    std::from_chars(exponentText.data(), exponentText.data() + exponentText.size(), exponent);
    // The text has one digit before its point where Decimal has none, hence the extra 1: "1.5e+02"
    // becomes "15" with point 3.
    d.point = (exponentNegative ? -exponent : exponent) + 1;
    TrimTrailingZeros(d);
    return d;
}

// Reads the "ddd.ddd" text that std::to_chars writes in fixed form.
Decimal FromFixedText(std::string_view text, bool negative) {
    Decimal d;
    d.negative = negative;
    // Text without a dot counts as all integer part.
    const size_t dot = std::min(text.find('.'), text.size());
    d.digits.assign(text.substr(0, dot));
    if (dot < text.size()) d.digits.append(text.substr(dot + 1));
    d.point = int(dot);
    // Each leading zero removed moves the point one place left: "0.0625" gives "00625" with point
    // 1, then "625" with point -1.
    const size_t leadingZeros = std::min(d.digits.find_first_not_of('0'), d.digits.size());
    d.digits.erase(0, leadingZeros);
    d.point -= int(leadingZeros);
    TrimTrailingZeros(d);
    return d;
}

// Every digit of the binary value. A binary fraction m / 2^n ends after exactly n decimals, so asking
// std::to_chars for n decimals is exact and costs no more digits than the value has.
template <class F>
Decimal ExactDigits(F value) {
    // Zero has to leave here, because the loop below would never end on a mantissa of 0. NaN and
    // infinities are kept out by FormatAny.
    if (value == 0) return Decimal{std::signbit(value), {}, 0};
    const double magnitude = std::fabs(double(value));
    int exponent = 0;
    const double fraction = std::frexp(magnitude, &exponent);
    constexpr int mantissaBits = std::numeric_limits<double>::digits;
    // The fraction lies in [0.5, 1), so scaling by 2^53 gives a whole number without loss. For 2.5
    // that is 5 × 2^50 with binary exponent -51; stripping the zero bits leaves 5 and -1, so one
    // decimal is requested.
    auto mantissa = uint64_t(std::ldexp(fraction, mantissaBits));
    int binaryExponent = exponent - mantissaBits;
    while ((mantissa & 1) == 0) {
        mantissa >>= 1;
        ++binaryExponent;
    }
    // Up to 309 integer digits, or up to 1074 decimals for the smallest subnormal.
    char text[1400];
    const auto end = std::to_chars(text, text + sizeof text, magnitude, std::chars_format::fixed,
                                   std::max(0, -binaryExponent))
                         .ptr;
    return FromFixedText({text, end}, std::signbit(value));
}

// The fewest digits that read back to the same value of this width.
template <class F>
Decimal ShortestDigits(F value) {
    if (value == 0) return Decimal{std::signbit(value), {}, 0};
    char text[64];
    // std::fabs keeps the type F, so a float is converted at 32-bit width and 0.1f yields the
    // single digit "1".
    const auto end =
        std::to_chars(text, text + sizeof text, std::fabs(value), std::chars_format::scientific).ptr;
    return FromScientificText({text, end}, std::signbit(value));
}

// Keeps the first `count` digits, rounding the dropped tail half away from zero.
void KeepDigits(Decimal& d, int count) {
    if (count >= int(d.digits.size())) return;
    // The first digit lies beyond the place after the rounding position, so the value is less than
    // a tenth of a unit and becomes zero: "4" with point -2, rounded to one decimal, gives count
    // -1.
    if (count < 0) {
        d.digits.clear();
        d.point = 0;
        return;
    }
    // The first dropped digit alone decides, as ties go away from zero. A count of 0 is valid: 0.5
    // rounded to no decimals looks at the 5 and becomes 1.
    const bool up = d.digits[count] >= '5';
    d.digits.resize(count);
    // A carry turns trailing nines into zeros, which are not stored, so they are simply removed.
    // If nothing is left, the number gains a place: "996" with point 1 cut to two digits becomes
    // "1" with point 2, that is 9.96 to 10.
    if (up) {
        while (!d.digits.empty() && d.digits.back() == '9') d.digits.pop_back();
        if (d.digits.empty()) {
            d.digits = "1";
            d.point += 1;
        } else {
            d.digits.back()++;
        }
    }
    TrimTrailingZeros(d);
}

// The point plus the decimals is the number of digits to keep: 12.345 to two decimals keeps 2 + 2
// digits.
void RoundToDecimals(Decimal& d, int decimals) {
    if (!d.IsZero()) KeepDigits(d, d.point + decimals);
}

// Moving the point multiplies without rounding error. Zero keeps point 0; with point 2,
// IntegerDigits would return "00" for it.
void Scale(Decimal& d, int powerOfTen) {
    if (!d.IsZero()) d.point += powerOfTen;
}

// Empty for values below 1, which leaves it to the caller whether a "0" is shown. Trimmed zeros
// are put back: "12" with point 4 gives "1200".
std::string IntegerDigits(const Decimal& d) {
    if (d.point <= 0) return {};
    std::string text = d.digits.substr(0, size_t(d.point));
    text.append(size_t(std::max(0, d.point - int(d.digits.size()))), '0');
    return text;
}

// Index 0 is the first decimal. Places outside the stored digits read as '0', both before them, as
// in 0.0625 at index 0, and after them.
char FractionDigit(const Decimal& d, int index) {
    const int at = d.point + index;
    return at >= 0 && at < int(d.digits.size()) ? d.digits[size_t(at)] : '0';
}

// A comma goes in wherever a multiple of three digits remains: "1234567" becomes "1,234,567". The
// test on i keeps "123456" from starting with one.
std::string Grouped(const std::string& digits) {
    std::string text;
    for (size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0) text += ',';
        text += digits[i];
    }
    return text;
}

// minDigits pads but does not cut: with a minimum of 2, -7 gives "E-07" and 100 gives "E+100".
std::string ExponentText(int exponent, char symbol, int minDigits, bool plusSign) {
    std::string text(1, symbol);
    if (exponent < 0) {
        text += '-';
    } else if (plusSign) {
        text += '+';
    }
    const std::string digits = std::to_string(std::abs(exponent));
    text.append(size_t(std::max(0, minDigits - int(digits.size()))), '0');
    return text + digits;
}

// Cuts at `decimals` without rounding, so the caller must run RoundToDecimals first.
std::string FixedText(const Decimal& d, int decimals, bool groups) {
    std::string text = d.negative ? "-" : "";
    std::string whole = IntegerDigits(d);
    if (whole.empty()) whole = "0";
    text += groups ? Grouped(whole) : whole;
    if (decimals > 0) {
        text += '.';
        for (int i = 0; i < decimals; ++i) text += FractionDigit(d, i);
    }
    return text;
}

// Positional unless the number is too large for `maxDigits` or smaller than 0.0001.
std::string GeneralText(const Decimal& d, int maxDigits, char exponentSymbol) {
    std::string text = d.negative ? "-" : "";
    if (d.IsZero()) return text + "0";
    // 0.0001 has point -3 and stays positional, while 0.00001 has point -4 and becomes "1E-05".
    // The printed exponent is one less than the point because a digit now stands before the dot.
    if (d.point > maxDigits || d.point < -3) {
        text += d.digits.front();
        if (d.digits.size() > 1) text += '.' + d.digits.substr(1);
        return text + ExponentText(d.point - 1, exponentSymbol, 2, true);
    }
    const std::string whole = IntegerDigits(d);
    text += whole.empty() ? "0" : whole;
    if (d.FractionLength() > 0) {
        text += '.';
        for (int i = 0; i < d.FractionLength(); ++i) text += FractionDigit(d, i);
    }
    return text;
}

// Expects at most decimals + 1 digits, rounded by KeepDigits; missing ones are filled with zeros,
// so 1500 with two decimals gives "1.50E+003".
std::string ScientificText(const Decimal& d, int decimals, char exponentSymbol) {
    std::string text = d.negative ? "-" : "";
    text += d.IsZero() ? '0' : d.digits.front();
    if (decimals > 0) {
        text += '.';
        for (int i = 1; i <= decimals; ++i) text += i < int(d.digits.size()) ? d.digits[size_t(i)] : '0';
    }
    return text + ExponentText(d.IsZero() ? 0 : d.point - 1, exponentSymbol, 3, true);
}

// The number being formatted, whatever its type.
struct Number {
    // Says which of the value fields counts. A float is held widened in `floating`, which is
    // exact, and is narrowed back before its digits are taken.
    enum class Kind { Signed, Unsigned, Double, Single } kind;
    int64_t signedValue = 0;
    uint64_t unsignedValue = 0;
    double floating = 0.0;
    int integerBits = 64;

    bool IsInteger() const { return kind == Kind::Signed || kind == Kind::Unsigned; }

    Decimal Exact() const {
        switch (kind) {
            case Kind::Signed:
                // Negating in unsigned arithmetic also works for the lowest int64_t, whose
                // magnitude does not fit the signed type.
                return FromMagnitude(signedValue < 0 ? 0 - uint64_t(signedValue) : uint64_t(signedValue),
                                     signedValue < 0);
            case Kind::Unsigned:
                return FromMagnitude(unsignedValue, false);
            case Kind::Single:
                return ExactDigits(float(floating));
            case Kind::Double:
                break;
        }
        return ExactDigits(floating);
    }
    // Integers have no shorter form that reads back the same, so they use their full digits.
    Decimal Shortest() const {
        if (kind == Kind::Single) return ShortestDigits(float(floating));
        if (kind == Kind::Double) return ShortestDigits(floating);
        return Exact();
    }
};

// A 64-bit value skips the mask, since shifting by 64 is undefined. A 32-bit -1 gives "FFFFFFFF",
// and a minDigits of -1, meaning no precision, adds no padding.
std::string HexText(const Number& n, bool upper, int minDigits) {
    uint64_t bits = n.kind == Number::Kind::Signed ? uint64_t(n.signedValue) : n.unsignedValue;
    // Negatives show their two's complement in the width of the type they came from.
    if (n.integerBits < 64) bits &= (uint64_t{1} << n.integerBits) - 1;
    char text[24];
    const auto end = std::to_chars(text, text + sizeof text, bits, 16).ptr;
    std::string digits(text, end);
    if (upper)
        std::transform(digits.begin(), digits.end(), digits.begin(),
                       [](char c) { return char(std::toupper(static_cast<unsigned char>(c))); });
    return std::string(size_t(std::max(0, minDigits - int(digits.size()))), '0') + digits;
}

[[noreturn]] void ThrowFormatError(std::string_view format, std::string_view why) {
    throw std::invalid_argument("FormatNumber: format \"" + std::string(format) + "\" " + std::string(why));
}

// A precision of -1 means none was written. `format` serves only the error messages.
std::string StandardFormat(const Number& n, char letter, int precision, std::string_view format) {
    const char upper = char(std::toupper(static_cast<unsigned char>(letter)));
    const bool lower = letter != upper;
    switch (upper) {
        case 'G':
        case 'R': {
            if (n.IsInteger() && precision <= 0) return FixedText(n.Exact(), 0, false);
            if (upper == 'R' || precision <= 0) {
                const Decimal d = n.Shortest();
                // With at least 15 places allowed, the double 1E+14 (point 15) prints in full and
                // 1E+15 (point 16) switches to the exponent form.
                const int roundTripDigits = n.kind == Number::Kind::Single ? 7 : 15;
                return GeneralText(d, std::max(int(d.digits.size()), roundTripDigits), lower ? 'e' : 'E');
            }
            Decimal d = n.Exact();
            // The precision counts significant digits and also limits the positional form: 1234.5
            // under "G3" keeps "123" with point 4, which exceeds 3 and prints "1.23E+03".
            KeepDigits(d, precision);
            return GeneralText(d, precision, lower ? 'e' : 'E');
        }
        case 'F':
        case 'N':
        case 'P': {
            const int decimals = precision < 0 ? 2 : precision;
            Decimal d = n.Exact();
            // Scaling must come before rounding: 0.125 under "P1" gives 12.5, but rounding first
            // would give 10.0.
            if (upper == 'P') Scale(d, 2);
            RoundToDecimals(d, decimals);
            const std::string text = FixedText(d, decimals, upper != 'F');
            return upper == 'P' ? text + " %" : text;
        }
        case 'E': {
            const int decimals = precision < 0 ? 6 : precision;
            Decimal d = n.Exact();
            // One digit more than the decimals, for the one before the point.
            KeepDigits(d, decimals + 1);
            return ScientificText(d, decimals, lower ? 'e' : 'E');
        }
        case 'D': {
            if (!n.IsInteger()) ThrowFormatError(format, "needs an integer");
            const Decimal d = n.Exact();
            const std::string digits = IntegerDigits(d);
            // At least 1, so that zero, whose digit string is empty, prints "0". The sign is not
            // part of the width: -5 under "D3" is "-005".
            const size_t width = size_t(std::max(precision, 1));
            const std::string padding(digits.size() < width ? width - digits.size() : 0, '0');
            return (d.negative ? "-" : "") + padding + digits;
        }
        case 'X': {
            if (!n.IsInteger()) ThrowFormatError(format, "needs an integer");
            return HexText(n, !lower, precision);
        }
        default:
            ThrowFormatError(format, "is not a standard numeric format");
    }
}

// --- Custom formats ------------------------------------------------------------------------------

// Calls syntax(c) for every character that is format syntax, and literal(text) for quoted
// or escaped text, so the analysis and the output agree on what is literal.
template <class Syntax, class Literal>
void ScanSection(std::string_view section, Syntax&& syntax, Literal&& literal) {
    for (size_t i = 0; i < section.size(); ++i) {
        const char c = section[i];
        if (c == '\\') {
            // The escaped character is skipped as syntax; a backslash at the very end produces
            // nothing.
            if (i + 1 < section.size()) literal(section.substr(++i, 1));
        } else if (c == '\'' || c == '"') {
            const size_t close = section.find(c, i + 1);
            // A quote that is not closed runs to the end of the section.
            const size_t end = close == std::string_view::npos ? section.size() : close;
            literal(section.substr(i + 1, end - i - 1));
            i = end;
        } else {
            syntax(c);
        }
    }
}

// Skips quotes and escapes by the same rules as ScanSection, so a ';' inside them does not split.
// The result has at least one section, even for empty text, and CustomFormat relies on that for
// index 0. The views point into `format` and must not outlive it.
std::vector<std::string_view> SplitSections(std::string_view format) {
    std::vector<std::string_view> sections;
    size_t start = 0;
    for (size_t i = 0; i < format.size(); ++i) {
        const char c = format[i];
        if (c == '\\') {
            ++i;
        } else if (c == '\'' || c == '"') {
            const size_t close = format.find(c, i + 1);
            i = close == std::string_view::npos ? format.size() : close;
        } else if (c == ';') {
            sections.push_back(format.substr(start, i - start));
            start = i + 1;
        }
    }
    sections.push_back(format.substr(std::min(start, format.size())));
    return sections;
}

// What one section asks for. "#,##0.0#" gives four integer placeholders with at least one digit,
// two decimal placeholders with at least one decimal, and grouping.
struct Picture {
    int integerPlaceholders = 0;
    int minIntegerDigits = 0;  // placeholders from the first '0' to the point
    int decimalPlaceholders = 0;
    int minDecimals = 0;  // placeholders up to the last '0' after the point
    bool grouping = false;
    int thousandsScale = 0;  // commas just before the point each divide by 1000
    int percents = 0;
};

Picture Analyze(std::string_view section) {
    Picture p;
    bool afterPoint = false;
    int firstZero = -1;
    int pendingCommas = 0;  // commas after the last integer placeholder
    ScanSection(
        section,
        [&](char c) {
            if (c == '0' || c == '#') {
                if (afterPoint) {
                    ++p.decimalPlaceholders;
                    if (c == '0') p.minDecimals = p.decimalPlaceholders;
                    return;
                }
                // A comma's meaning depends on what follows: another integer placeholder makes it
                // grouping, while the point or the end of the section makes it scaling. "#,0,,"
                // both groups and divides by 1000 twice.
                if (pendingCommas > 0) p.grouping = true;
                pendingCommas = 0;
                if (c == '0' && firstZero < 0) firstZero = p.integerPlaceholders;
                ++p.integerPlaceholders;
            } else if (c == ',' && !afterPoint && p.integerPlaceholders > 0) {
                ++pendingCommas;
            } else if (c == '.' && !afterPoint) {
                afterPoint = true;
                p.thousandsScale = pendingCommas;
                pendingCommas = 0;
            } else if (c == '%') {
                ++p.percents;
            }
        },
        [](std::string_view) {});
    if (!afterPoint) p.thousandsScale = pendingCommas;
    // Placeholders after the first '0' count even when they are '#', so "0#" requires two digits
    // and "#0" one.
    p.minIntegerDigits = firstZero < 0 ? 0 : p.integerPlaceholders - firstZero;
    return p;
}

// Percent signs and scaling commas apply before rounding: 1234567 under "0,,.0" becomes 1.234567,
// then 1.2.
Decimal RoundForPicture(Decimal d, const Picture& p) {
    Scale(d, 2 * p.percents - 3 * p.thousandsScale);
    RoundToDecimals(d, p.decimalPlaceholders);
    return d;
}

// Expects d from RoundForPicture and p from Analyze of the same section; other counts would put
// digits under the wrong placeholders. The sign goes first, ahead of literal text.
std::string RenderPicture(std::string_view section, const Picture& p, const Decimal& d, bool sign) {
    std::string whole = IntegerDigits(d);
    if (int(whole.size()) < p.minIntegerDigits)
        whole.insert(0, size_t(p.minIntegerDigits) - whole.size(), '0');
    const int digitCount = int(whole.size());
    // Shows the digits present, but no fewer than the zeros demand and no more than there are
    // placeholders: 2.5 under "0.0##" shows one decimal.
    const int shownDecimals = std::min(std::max(d.FractionLength(), p.minDecimals), p.decimalPlaceholders);

    std::string text = sign ? "-" : "";
    // Commas follow from a digit's distance to the right end, so they fall correctly when the
    // digits are written over several calls.
    auto emitWholeDigits = [&](int from, int to) {
        for (int k = from; k < to; ++k) {
            text += whole[size_t(k)];
            const int fromRight = digitCount - 1 - k;
            if (p.grouping && fromRight > 0 && fromRight % 3 == 0) text += ',';
        }
    };
    int placeholder = 0;
    int decimal = 0;
    bool afterPoint = false;
    ScanSection(
        section,
        [&](char c) {
            if ((c == '0' || c == '#') && !afterPoint) {
                // Digits sit right-aligned under the placeholders; the first one takes any surplus.
                const int fromRight = p.integerPlaceholders - 1 - placeholder;
                // 1234567 under "#,0" has index 5 at the first placeholder, which writes
                // "1,234,56", and the second adds "7". A negative index means there is no digit
                // for this placeholder.
                const int index = digitCount - 1 - fromRight;
                if (placeholder == 0) {
                    emitWholeDigits(0, index + 1);
                } else if (index >= 0) {
                    emitWholeDigits(index, index + 1);
                }
                ++placeholder;
            } else if (c == '0' || c == '#') {
                if (decimal < shownDecimals) text += FractionDigit(d, decimal);
                ++decimal;
            } else if (c == '.' && !afterPoint) {
                afterPoint = true;
                // Without integer placeholders there is nowhere else to write the whole part: 12.5
                // under ".00" gives "12.50".
                if (p.integerPlaceholders == 0) emitWholeDigits(0, digitCount);
                // The point goes away together with the decimals, so 3 under "0.#" is "3".
                if (shownDecimals > 0) text += '.';
            } else if (c != ',') {
                text += c;
            }
        },
        [&](std::string_view literal) { text += literal; });
    return text;
}

std::string CustomFormat(const Number& n, std::string_view format) {
    Decimal value = n.Exact();
    // Like .NET, floating point shows at most the digits its type holds reliably.
    if (n.kind == Number::Kind::Double) KeepDigits(value, 15);
    if (n.kind == Number::Kind::Single) KeepDigits(value, 7);

    // Sections: positive and zero; negative; zero. An empty section falls back to the first.
    const std::vector<std::string_view> sections = SplitSections(format);
    auto usable = [&](size_t i) { return i < sections.size() && !sections[i].empty(); };
    size_t chosen = 0;
    // The sections are picked by the value before the picture rounds it; the zero case is checked
    // again below.
    if (value.IsZero() && usable(2)) chosen = 2;
    if (!value.IsZero() && value.negative && usable(1)) chosen = 1;

    Picture picture = Analyze(sections[chosen]);
    Decimal rounded = RoundForPicture(value, picture);
    // A value can become zero only through the picture's rounding: 0.2 under "0;-0;'none'" starts
    // in the first section and ends as "none". A negative one leaves its own section too, so -0.01
    // under "0.0;(0.0)" prints "0.0".
    if (rounded.IsZero()) {
        const size_t zeroSection = usable(2) ? 2 : 0;
        if (zeroSection != chosen) {
            chosen = zeroSection;
            picture = Analyze(sections[chosen]);
            rounded = Decimal{};
        }
    }
    // The negative section writes its own marks, so -5 under "0;(0)" is "(5)". The minus is added
    // only in the first section, and not to a zero.
    const bool sign = chosen == 0 && rounded.negative && !rounded.IsZero();
    return RenderPicture(sections[chosen], picture, rounded, sign);
}

// A letter with up to two digits of precision, like "F", "n2" or "D08".
bool IsStandardFormat(std::string_view format, char& letter, int& precision) {
    // The length limit keeps the precision at 99 or less; longer texts are treated as custom
    // formats.
    if (format.empty() || format.size() > 3 || !std::isalpha(static_cast<unsigned char>(format[0])))
        return false;
    // Keeps "F", which takes the default decimals, apart from "F0", which asks for none.
    precision = -1;
    if (format.size() > 1) {
        precision = 0;
        for (char c : format.substr(1)) {
            if (c < '0' || c > '9') return false;
            precision = precision * 10 + (c - '0');
        }
    }
    letter = format[0];
    return true;
}

std::string FormatAny(const Number& n, std::string_view format) {
    // Must come before the digits are extracted, as neither value has any. The format is not
    // looked at, so even an unknown letter does not throw here.
    if (!n.IsInteger() && std::isnan(n.floating)) return "NaN";
    if (!n.IsInteger() && std::isinf(n.floating)) return n.floating < 0 ? "-Infinity" : "Infinity";
    char letter = 'G';
    int precision = -1;
    if (format.empty() || IsStandardFormat(format, letter, precision)) {
        return StandardFormat(n, letter, precision, format);
    }
    return CustomFormat(n, format);
}

}  // namespace

// The variant's type selects the kind, and the bit width matters only to integers in hexadecimal.
std::string FormatNumber(const FormatArg& value, std::string_view formatString) {
    struct Visitor {
        std::string_view format;
        int bits;
        std::string operator()(int64_t v) const {
            return FormatAny({Number::Kind::Signed, v, 0, 0.0, bits}, format);
        }
        std::string operator()(uint64_t v) const {
            return FormatAny({Number::Kind::Unsigned, 0, v, 0.0, bits}, format);
        }
        std::string operator()(double v) const { return FormatAny({Number::Kind::Double, 0, 0, v}, format); }
        std::string operator()(float v) const { return FormatAny({Number::Kind::Single, 0, 0, v}, format); }
        std::string operator()(bool v) const { return v ? "True" : "False"; }
        std::string operator()(const std::string& v) const { return v; }
    };
    return std::visit(Visitor{formatString, value.integerBits()}, value.value());
}

// An empty format makes FormatAny use its preset 'G' without precision.
std::string ToString(int value) {
    return FormatNumber(value, {});
}
std::string ToString(unsigned value) {
    return FormatNumber(value, {});
}
std::string ToString(long value) {
    return FormatNumber(value, {});
}
std::string ToString(unsigned long value) {
    return FormatNumber(value, {});
}
std::string ToString(long long value) {
    return FormatNumber(value, {});
}
std::string ToString(unsigned long long value) {
    return FormatNumber(value, {});
}
// Stays a float up to FormatArg; widening it to double first would print the extra digits of the
// wider value.
std::string ToString(float value) {
    return FormatNumber(value, {});
}
std::string ToString(double value) {
    return FormatNumber(value, {});
}
std::string ToString(bool value) {
    return value ? "True" : "False";
}

}  // namespace engine
