#include "platform/text/utf8.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(Utf8, RefusesMalformedSequences) {
    struct Case {
        const char* bytes;
        size_t length;
    };
    const Case cases[] = {
        {"A", 1},
        {"\xC3\xA9", 2},
        {"\xE2\x82\xAC", 3},
        {"\xF0\x9F\x98\x80", 4},
        {"\x80", 0},      // a stray continuation byte
        {"\xC0\xAF", 0},  // overlong '/'
        {"\xE0\x80\xAF", 0},
        {"\xED\xA0\x80", 0},      // overlong, surrogate
        {"\xF4\x90\x80\x80", 0},  // past U+10FFFF
        {"\xE2\x82", 0},          // cut off
    };
    for (const Case& c : cases) EXPECT_EQ(Utf8SequenceLength(c.bytes, 0), c.length) << c.bytes;

    EXPECT_EQ(Utf8Decode("\xF0\x9F\x98\x80", 0), U'\U0001F600');
    EXPECT_EQ(Utf8Length("a\xC3\xA9\x80"), 3u);
    EXPECT_EQ(Utf8PreviousBoundary("a\xE2\x82\xAC", 4), 1u);
    EXPECT_EQ(Utf8PreviousBoundary("a\x80\x80", 3), 2u);  // malformed bytes step one at a time
}

}  // namespace
}  // namespace engine
