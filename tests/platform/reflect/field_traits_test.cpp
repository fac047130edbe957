// Field values read from data take only what fits the field, and write back as they read.
#include <gtest/gtest.h>

#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/data/object_builder.h"
#include "platform/reflect/reflect.h"

using namespace engine;

namespace {

// Right follows Middle and so is 6, which leaves 1 to 4 as numbers that name no lane.
enum class Lane { Left, Middle = 5, Right };

}  // namespace

// The numbers are written out by hand and must be kept in step with the enum above.
CLOCKRUN_ENUM_NAMES(Lane, {0, "Left"}, {5, "Middle"}, {6, "Right"})

namespace {

// Reads `text` into a T; the error's message when it does not read.
template <typename T>
std::string Read(const std::string& text, T& value) {
    // An empty result means the read succeeded, which is what the tests check for. Only a
    // DataError becomes text; any other exception leaves the function and fails the test.
    ObjectBuilder ctx("test");
    try {
        FieldTraits<T>::Read(value, Json::parse(text), ctx);
        return "";
    } catch (const DataError& e) {
        return e.message();
    }
}

template <typename T>
Json Written(const T& value) {
    Json out;
    FieldTraits<T>::Write(value, out);
    return out;
}

TEST(FieldTraitsTest, WholeNumbersReadOnlyWhenTheyFitTheFieldsType) {
    struct Case {
        const char* text;
        bool fitsInt8, fitsUint8, fitsInt64, fitsUint64;
    };
    // The rows sit on both sides of each type's limits. 1e19 lies between the int64 maximum of
    // about 9.22e18 and the uint64 maximum of about 1.84e19, so it fits only the latter, and
    // -9.3e18 falls just below the int64 minimum.
    const Case cases[] = {
        {"0", true, true, true, true},
        {"127", true, true, true, true},
        {"128", false, true, true, true},
        {"-128", true, false, true, false},
        {"-129", false, false, true, false},
        {"255", false, true, true, true},
        {"256", false, false, true, true},
        {"-1", true, false, true, false},
        {"3.0", true, true, true, true},  // a whole float is a whole number
        {"3.5", false, false, false, false},
        {"9223372036854775807", false, false, true, true},
        {"9223372036854775808", false, false, false, true},
        {"18446744073709551615", false, false, false, true},
        {"1e19", false, false, false, true},
        {"1e20", false, false, false, false},
        {"-9.3e18", false, false, false, false},
        {"\"3\"", false, false, false, false},
        {"true", false, false, false, false},
    };
    for (const Case& c : cases) {
        // Fresh targets for each row, one per width, since the same text may fit one type and not
        // another.
        int8_t i8 = 0;
        uint8_t u8 = 0;
        int64_t i64 = 0;
        uint64_t u64 = 0;
        EXPECT_EQ(Read(c.text, i8).empty(), c.fitsInt8) << c.text;
        EXPECT_EQ(Read(c.text, u8).empty(), c.fitsUint8) << c.text;
        EXPECT_EQ(Read(c.text, i64).empty(), c.fitsInt64) << c.text;
        EXPECT_EQ(Read(c.text, u64).empty(), c.fitsUint64) << c.text;
    }
    int8_t i8 = 0;
    EXPECT_EQ(Read("300", i8), "expected an integer from -128 to 127");
    uint64_t u64 = 0;
    ASSERT_EQ(Read("18446744073709551615", u64), "");
    // A detour through a double would round this value up to 2^64, so the exact match shows that
    // the integer was kept whole.
    EXPECT_EQ(u64, UINT64_MAX);
    EXPECT_EQ(Written(u64).dump(), "18446744073709551615");
    EXPECT_EQ(Written(int64_t{-5}).dump(), "-5");
}

TEST(FieldTraitsTest, EnumsReadByNameOrNamedValueAndWriteTheirName) {
    Lane lane = Lane::Left;
    EXPECT_EQ(Read("\"Right\"", lane), "");
    EXPECT_EQ(lane, Lane::Right);
    EXPECT_EQ(Read("5", lane), "");
    EXPECT_EQ(lane, Lane::Middle);
    // 2 lies within the enum's numeric range but has no name, so it is refused, with the same
    // message as an unknown name.
    EXPECT_EQ(Read("2", lane), "expected one of Left (0), Middle (5), Right (6)");
    EXPECT_EQ(Read("\"Up\"", lane), "expected one of Left (0), Middle (5), Right (6)");
    EXPECT_EQ(Written(Lane::Middle), "Middle");
}

TEST(FieldTraitsTest, FloatsAndVectorsStayFiniteAndRoundTrip) {
    float f = 0;
    // 1e39 is an ordinary double but is above the largest float, about 3.4e38, and would become
    // infinity if simply converted.
    EXPECT_EQ(Read("1e39", f), "expected a number within the range of a float");
    EXPECT_EQ(Read("\"1\"", f), "expected a number");
    Vector3 v;
    // The object form may leave out components; x and z come out as 0.
    EXPECT_EQ(Read("{\"y\": 2}", v), "");
    EXPECT_EQ(v, Vector3(0, 2, 0));
    EXPECT_EQ(Read("[1, 2]", v), "expected [x, y, z]");
    EXPECT_EQ(Read("[1, 2, 1e39]", v), "expected [x, y, z] with numbers within the range of a float");
    std::vector<Vector2> list;
    EXPECT_EQ(Read("[[1, 2], [3, 4.5]]", list), "");
    EXPECT_EQ(Written(list).dump(), "[[1.0,2.0],[3.0,4.5]]");
    // A bad element fails the whole list, with the element's own message.
    EXPECT_EQ(Read("[[1, 2], 3]", list), "expected [x, y]");
    Color c;
    EXPECT_EQ(Read("\"#FF000080\"", c), "");
    // The last two hex digits are alpha: 80 is 128, and 128 / 255 is about 0.502.
    EXPECT_NEAR(c.a, 128 / 255.0f, 1e-6f);
}

}  // namespace
