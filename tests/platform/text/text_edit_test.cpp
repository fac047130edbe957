/*
 * Drives a text-editing model through its public calls and compares the resulting text and caret.
 * The caret is a byte offset into UTF-8 text, while moves and deletions work on whole characters.
 * Typed text passes through a content type and a character limit, and the bool from an edit tells
 * whether it changed anything.
 */
#include "platform/text/text_edit.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

using ContentType = TextEditModel::ContentType;

TEST(TextEdit, EditsAtTheCaret) {
    TextEditModel edit;
    EXPECT_TRUE(edit.Insert("hllo"));
    edit.Home();
    edit.MoveRight();
    edit.Insert("e");
    EXPECT_EQ(edit.text(), "hello");
    EXPECT_EQ(edit.caret(), 2u);

    // From caret 2, Backspace takes the e and steps back to 1; Delete then takes the l after the
    // caret without moving it: hello, hllo, hlo.
    EXPECT_TRUE(edit.Backspace());
    EXPECT_TRUE(edit.Delete());
    EXPECT_EQ(edit.text(), "hlo");
    EXPECT_EQ(edit.caret(), 1u);

    edit.End();
    EXPECT_FALSE(edit.Delete());
    edit.Home();
    EXPECT_FALSE(edit.Backspace());
    edit.MoveLeft();
    EXPECT_EQ(edit.caret(), 0u);
    EXPECT_EQ(edit.text(), "hlo");
}

TEST(TextEdit, CaretStepsOverWholeUtf8Characters) {
    TextEditModel edit;
    edit.Insert("aé€😀");  // 1, 2, 3 and 4 bytes
    EXPECT_EQ(edit.caret(), 10u);
    edit.MoveLeft();
    EXPECT_EQ(edit.caret(), 6u);
    edit.MoveLeft();
    EXPECT_EQ(edit.caret(), 3u);
    // The caret stands at 3, between é and €. Backspace removes the two bytes of é, Delete the
    // three of €, so the emoji now starts at byte 1 and ends at 5.
    EXPECT_TRUE(edit.Backspace());
    EXPECT_EQ(edit.text(), "a€😀");
    EXPECT_TRUE(edit.Delete());
    EXPECT_EQ(edit.text(), "a😀");
    edit.MoveRight();
    EXPECT_EQ(edit.caret(), 5u);

    edit.SetCaret(3);  // inside the emoji: backs off to its start
    EXPECT_EQ(edit.caret(), 1u);
    edit.SetCaret(99);
    EXPECT_EQ(edit.caret(), 5u);

    // Malformed bytes never reach the text.
    edit.SetText("x\xC3y\xE2\x82z\xF8");
    // C3 and E2 82 are cut short and F8 cannot start a character. Dropping them must not swallow
    // the letters next to them.
    EXPECT_EQ(edit.text(), "xyz");
}

TEST(TextEdit, CharacterLimitCountsCharacters) {
    TextEditModel edit(ContentType::Standard, 3);
    EXPECT_TRUE(edit.Insert("éé"));
    // Two of the three characters are used, so € fits and xyz is cut. A partial insert still
    // returns true; the next one adds nothing and returns false.
    EXPECT_TRUE(edit.Insert("€xyz"));
    EXPECT_EQ(edit.text(), "éé€");
    EXPECT_FALSE(edit.Insert("a"));

    edit.SetText("abcdef");
    EXPECT_EQ(edit.text(), "abc");
    edit.SetCharacterLimit(2);
    EXPECT_EQ(edit.text(), "ab");
    // Zero lifts the limit. The insert then lands after the b, where the cut left the caret.
    edit.SetCharacterLimit(0);
    edit.Insert("cdef");
    EXPECT_EQ(edit.text(), "abcdef");
}

TEST(TextEdit, ContentTypesFilterWhatIsTyped) {
    struct Case {
        ContentType type;
        const char* typed;
        const char* kept;
    };
    const Case cases[] = {
        {ContentType::Standard, "a b\tc\nd", "a bcd"},   {ContentType::Alphanumeric, "Ab-1 é_2", "Ab12"},
        {ContentType::IntegerNumber, "-1-2.5x", "-125"}, {ContentType::IntegerNumber, "--3", "-3"},
        {ContentType::DecimalNumber, "-1.2.5", "-1.25"}, {ContentType::DecimalNumber, ".5", ".5"},
    };
    for (const Case& c : cases) {
        TextEditModel edit(c.type);
        edit.Insert(c.typed);
        EXPECT_EQ(edit.text(), c.kept) << c.typed;
    }

    // Position matters: a minus only goes first, and nothing goes in front of it.
    TextEditModel number(ContentType::IntegerNumber);
    number.Insert("12");
    number.Home();
    EXPECT_TRUE(number.Insert("-"));
    number.Home();
    // The caret is in front of the minus, where even a digit is refused.
    EXPECT_FALSE(number.Insert("9"));
    EXPECT_EQ(number.text(), "-12");

    // A new content type applies to the text already there.
    TextEditModel edit;
    edit.SetText("a1b2");
    edit.SetContentType(ContentType::IntegerNumber);
    EXPECT_EQ(edit.text(), "12");
}

TEST(TextEdit, SubmitReturnsTheTextUntilItChanges) {
    TextEditModel edit;
    edit.SetText("name");
    EXPECT_FALSE(edit.submitted());
    EXPECT_EQ(edit.Submit(), "name");
    EXPECT_TRUE(edit.submitted());
    edit.MoveLeft();
    EXPECT_TRUE(edit.submitted());
    // Moving the caret kept the submitted state; removing a character clears it.
    edit.Backspace();
    EXPECT_FALSE(edit.submitted());
}

}  // namespace
}  // namespace engine
