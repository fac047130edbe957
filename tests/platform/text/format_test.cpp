/*
 * Pins down the exact text produced for numbers, booleans, strings and composite format strings.
 * Number cases are tables of value, format and expected text passed through ExpectAll; composite
 * cases call Format directly, and invalid input must throw std::invalid_argument. The same value
 * can format differently as float, double or a narrower integer, so the literal suffixes and casts
 * in the tables are part of each case.
 */
#include "platform/text/format.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace engine {
namespace {

// FormatArg remembers the type it was built from. That is why int16_t(-1) gives "FFFF" under X
// while the int -1 gives "FFFFFFFF".
struct NumberCase {
    FormatArg value;
    const char* format;
    const char* expected;
};

void ExpectAll(const std::vector<NumberCase>& cases) {
    for (const NumberCase& c : cases) {
        // EXPECT lets the remaining rows run after a mismatch, and the format is printed to help
        // find the row.
        EXPECT_EQ(FormatNumber(c.value, c.format), c.expected) << "format \"" << c.format << "\"";
    }
}

TEST(Format, GeneralIsTheShortestRoundTripText) {
    const float inf = std::numeric_limits<float>::infinity();
    // The exponent form starts below 0.0001 at the small end. At the large end it depends on the
    // type: 1e7f already uses it, while a double stays plain up to 1e14 and switches at 1e15.
    // Booleans and text ignore a numeric format such as "0.0".
    ExpectAll({
        {2.5f, "", "2.5"},
        {10.0f, "", "10"},
        {0.1f, "", "0.1"},
        {0.1, "", "0.1"},
        {0.1f + 0.2f, "", "0.3"},
        {0.1 + 0.2, "", "0.30000000000000004"},
        {1e-7, "", "1E-07"},
        {0.0001, "", "0.0001"},
        {0.00001f, "", "1E-05"},
        {1e7f, "", "1E+07"},
        {1234567.0f, "", "1234567"},
        {1e15, "", "1E+15"},
        {1e14, "", "100000000000000"},
        {-0.0f, "", "-0"},
        {std::nanf(""), "", "NaN"},
        {inf, "", "Infinity"},
        {-inf, "F2", "-Infinity"},
        {-42, "", "-42"},
        {std::numeric_limits<int64_t>::min(), "", "-9223372036854775808"},
        {std::numeric_limits<uint64_t>::max(), "G", "18446744073709551615"},
        {123.456, "G4", "123.5"},
        {123456, "G2", "1.2E+05"},
        {0.5, "R", "0.5"},
        {true, "0.0", "True"},
        {"text", "0.0", "text"},
    });
    EXPECT_EQ(ToString(150.0f), "150");
    EXPECT_EQ(ToString(-2), "-2");
    EXPECT_EQ(ToString(false), "False");
}

TEST(Format, StandardFormatsRoundHalfAwayFromZeroOnTheExactValue) {
    // Rounding looks at the exact binary value, so 0.05f, stored slightly above 0.05, gives 0.1. A
    // negative that rounds to zero keeps its sign here, and a carry may open a new group, as
    // 999.999 becomes 1,000.00.
    ExpectAll({
        {2.25, "F1", "2.3"},  // exact in binary: a true midpoint
        {-2.25, "F1", "-2.3"},
        {0.125, "F2", "0.13"},
        {2.675, "F2", "2.67"},  // 2.67499999... in binary
        {0.05f, "F1", "0.1"},
        {1.005f, "F2", "1.00"},  // 1.00499995...
        {2.5, "F0", "3"},
        {7, "F", "7.00"},
        {-0.001, "F2", "-0.00"},
        {1234.5, "n2", "1,234.50"},
        {-1234567.891, "N1", "-1,234,567.9"},
        {999.999, "N2", "1,000.00"},
        {12, "N0", "12"},
        {0.125, "P1", "12.5 %"},
        {1, "P0", "100 %"},
        {42, "D5", "00042"},
        {-42, "D3", "-042"},
        {255, "X", "FF"},
        {255, "x4", "00ff"},
        {-1, "X", "FFFFFFFF"},
        {int16_t(-1), "X", "FFFF"},
        {1234.5, "E2", "1.23E+003"},
        {0.0, "e", "0.000000e+000"},
    });
    // D and X take integers only, and an unknown letter is refused for any number.
    EXPECT_THROW(FormatNumber(1.5, "D2"), std::invalid_argument);
    EXPECT_THROW(FormatNumber(1.5, "X"), std::invalid_argument);
    EXPECT_THROW(FormatNumber(1, "Q"), std::invalid_argument);
}

TEST(Format, CustomFormats) {
    // Custom formats first cut the value to 15 significant digits, or 7 for a float, and then
    // round. So 1.005f becomes 1.005 and shows as 1.01, where F2 above gives 1.00. Each trailing
    // comma divides by 1000 (1234567 with "0,," shows 1), and % multiplies by 100 (0.125 becomes
    // 12.5, shown as 13%). Up to three sections serve positive, negative and zero; an empty second
    // one falls back to the first with a minus sign.
    ExpectAll({
        {1.5, "0.#", "1.5"},
        {2.0, "0.#", "2"},
        {1.25, "0.#", "1.3"},
        {1.04, "0.#", "1"},
        {1.45, "0.#", "1.5"},  // rounded to 15 digits first, as .NET does
        {0.96f, "0.#", "1"},
        {-1.04, "0.#", "-1"},
        {-0.04, "0.#", "0"},  // no sign on a value shown as zero
        {2.5f, "0.##", "2.5"},
        {1.005f, "0.##", "1.01"},  // 1.00499995 seen as 7 digits
        {1234567, "#,0", "1,234,567"},
        {12, "#,0", "12"},
        {0, "#,0", "0"},
        {1234.5, "#,0.00", "1,234.50"},
        {5, "00", "05"},
        {123, "00", "123"},
        {0.5, "0.00", "0.50"},
        {0.5, "#.##", ".5"},
        {0, "#", ""},
        {5551234567, "(###) ###-####", "(555) 123-4567"},
        {0.125, "0%", "13%"},
        {1234567, "0,,", "1"},
        {12.5, ".00", "12.50"},
        {3, "'Lvl' 0", "Lvl 3"},
        {3, "\\#0", "#3"},
        {3, "+0;-0;zero", "+3"},
        {-3, "+0;-0;zero", "-3"},
        {0, "+0;-0;zero", "zero"},
        {-0.01, "0.0;(0.0)", "0.0"},  // the negative rounds to zero: shown by the first section
        {-3, "0;;zero", "-3"},
    });
}

TEST(Format, CompositeItems) {
    EXPECT_EQ(Format("{0:00}:{1:00}", 1, 15), "01:15");
    EXPECT_EQ(Format("{0}", 0.1f), "0.1");
    EXPECT_EQ(Format("Lvl {0}", 3), "Lvl 3");
    // The width is a minimum: positive aligns right, negative aligns left, and longer text such as
    // "wide" in a width of 2 is not cut.
    EXPECT_EQ(Format("{0,5}|{0,-5}|{1,2}", 1, "wide"), "    1|1    |wide");
    EXPECT_EQ(Format("{0,4}", "né"), "  né");  // padded by characters, not bytes
    // Doubled braces are literal, so this reads as an opening brace, the item, a closing brace, a
    // space, then one closing and one opening brace.
    EXPECT_EQ(Format("{{{0}}} }}{{", -7), "{-7} }{");
    EXPECT_EQ(Format("{1} {0} {1}", "a", std::string("b")), "b a b");
    EXPECT_EQ(Format("{0:F1} {0:0.#} {0:n2}", 1234.25), "1234.3 1234.3 1,234.25");
    EXPECT_EQ(Format("no items"), "no items");
    // Angle-bracket tags mean nothing to Format and pass through untouched, so its result can go
    // on to the rich text parser.
    EXPECT_EQ(Format("<#004DFF>+{0}</color> {1}", "10%", "Speed"), "<#004DFF>+10%</color> Speed");

    // The arguments can also come as a vector, for callers that know their number only at run
    // time.
    const std::vector<FormatArg> args = {2.5f, true};
    EXPECT_EQ(Format("{0} {1}", args), "2.5 True");
}

TEST(Format, MalformedCompositesThrowWithTheReason) {
    struct Case {
        const char* composite;
        const char* reason;
    };
    // Each composite gets a single argument, which is why {1} is out of range. The reason need
    // only occur somewhere in the message.
    const Case cases[] = {
        {"{0", "unclosed '{'"},   {"{0:00", "unclosed '{'"}, {"x }", "unmatched '}'"},
        {"{}", "argument index"}, {"{a}", "argument index"}, {"{1}", "out of range (1 given)"},
        {"{0,}", "alignment"},    {"{0:{}", "'{' inside"},
    };
    for (const Case& c : cases) {
        try {
            Format(c.composite, 1);
            // Reached only when Format returned normally. An exception of another type passes the
            // catch below and fails the test.
            ADD_FAILURE() << c.composite << " did not throw";
        } catch (const std::invalid_argument& e) {
            EXPECT_NE(std::string(e.what()).find(c.reason), std::string::npos)
                << c.composite << ": " << e.what();
        }
    }
}

}  // namespace
}  // namespace engine
