/*
 * Checks the JSON text form of a random generator's state. Converting to text and back must keep
 * all four 32-bit words, and a restored generator must continue with the same draws. Text that
 * does not hold four numeric words gives an empty result.
 */
#include "framework/levels/random_state_text.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace {

namespace lm = Tovrin::Karrow::Common::LevelManagement;

TEST(RandomStateTextTest, RoundTripsEveryWordAsAnObjectMember) {
    // Two of the words lie above the signed 32-bit maximum, where a conversion through int would
    // change the stored number.
    const engine::RandomState state{1u, 0x80000000u, 0xFFFFFFFFu, 42u};
    const std::string text = lm::RandomStateToJson(state);
    const nlohmann::json j = nlohmann::json::parse(text);
    EXPECT_EQ(j.at("s1").get<uint32_t>(), 0x80000000u);
    EXPECT_EQ(lm::RandomStateFromJson(text), state);
}

TEST(RandomStateTextTest, RestoringRepeatsTheDraws) {
    engine::Xorshift128 generator;
    generator.Seed(5);
    const std::string saved = lm::RandomStateToJson(generator.State());
    // The state was saved before these draws, so restoring it rewinds the generator by two steps.
    const int first = generator.Range(0, 1000), second = generator.Range(0, 1000);
    generator.SetState(*lm::RandomStateFromJson(saved));
    EXPECT_EQ(generator.Range(0, 1000), first);
    EXPECT_EQ(generator.Range(0, 1000), second);
}

TEST(RandomStateTextTest, AcceptsWordsWrittenSignedAndRejectsOtherTexts) {
    // A word written as -1 wraps to 0xFFFFFFFF, the same 32 bits read as unsigned.
    EXPECT_EQ(lm::RandomStateFromJson(R"({"s0": -1, "s1": 2, "s2": 3, "s3": 4})"),
              (engine::RandomState{0xFFFFFFFFu, 2, 3, 4}));
    // In order: no text, an array instead of an object, a missing s3, and a number given as a
    // string.
    for (const char* text :
         {"", "[1,2,3,4]", R"({"s0": 1, "s1": 2, "s2": 3})", R"({"s0": "1", "s1": 2, "s2": 3, "s3": 4})"})
        EXPECT_FALSE(lm::RandomStateFromJson(text).has_value()) << text;
}

}  // namespace
